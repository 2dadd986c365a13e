// The tutorial manager, its overlay and its scripts on a headless game: the
// start with and without an overlay, the steps on the tutorial timer, the
// mask's touches and geometry, the skip question and the scripts' speakers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/motion/skeleton_renderer.h"
#include "game/battle/trainer/trainer_enum.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/boot.h"
#include "game/fx/unit/unit_ui.h"
#include "game/turn_battle/ui/battle_talk.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/game_mgr.h"
#include "game/net_save/setting/setting_info_mgr.h"
#include "game/scenes/tutorial/tuto_types.h"
#include "game/ui/screen/screen_root.h"
#include "game/scenes/tutorial/tutorial_info_mgr.h"
#include "game/scenes/tutorial/tutorial_mgr.h"
#include "game/scenes/tutorial/tutorial_overlay.h"
#include "game/units/unit/unit_mgr.h"
#include "tests/game_core/core_fixture.h"

namespace {

using namespace ns_tutorial;
using index = tutorial_enum::index;
namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

class tutorial_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    ASSERT_TRUE(ns_core::load_local_tables(*rt_));
    tutorial_mgr::instance().reset_for_boot();
    tutorial_info_mgr::instance().init();
    game_info_mgr::instance().set_is_pause_but_time_passed(false);
    mgr().event_end.add(this, [this](index i, bool skip) { ends_.push_back({static_cast<int>(i), skip}); });
  }
  void TearDown() override {
    mgr().reset_for_boot();
    core_fixture::TearDown();
  }
  static tutorial_mgr& mgr() { return tutorial_mgr::instance(); }

  // A scene's tutorial layer on a canvas of that size.
  tutorial_controller* make_layer(engine::vec2 in_size = {1280, 720}) {
    auto* canvas = factory::make_canvas(*rt_, "hud", in_size, 0.5f);
    auto* area = factory::make_rect(canvas->owner(), "area", {anchor_preset::middle_center, {0, 0}, in_size, true});
    ns_ui::screen::make_popup_layers(canvas->owner());
    engine::game_object* layer = make_tutorial_layer(*rt_, area->owner());
    return layer->get_component<tutorial_controller>();
  }

  std::vector<std::pair<int, bool>> ends_;
};

TEST_F(tutorial_test, a_start_that_no_overlay_hears_is_undone) {
  // No scene object listens: the pause must not stay on, and the end must
  // carry the index so a battle waiting on its talk moves on.
  EXPECT_FALSE(mgr().start(index::TRAINER_BATTLE_1, true));
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  EXPECT_EQ(mgr().current_state(), tutorial_mgr::state::END);
  EXPECT_FALSE(mgr().is_playing_anything());
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_EQ(ends_[0], std::make_pair(1, false));
  // The next start is heard again.
  make_layer();
  frames(1);
  EXPECT_TRUE(mgr().start(index::INTRO, true));
  EXPECT_TRUE(game_info_mgr::instance().is_pause_but_time_passed());
}

TEST_F(tutorial_test, refused_starts_end_at_most_once) {
  // NONE before any tutorial: one end with -1; right after, nothing more.
  EXPECT_FALSE(mgr().start(index::NONE, false));
  EXPECT_FALSE(mgr().start(index::NONE, false));
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_EQ(ends_[0].first, -1);
  // A recorded tutorial is refused unless forced.
  make_layer();
  frames(1);
  tutorial_info_mgr::instance().push_data(static_cast<int>(index::INTRO), false);
  EXPECT_FALSE(mgr().start(index::INTRO, false));
  EXPECT_FALSE(mgr().is_playing_anything());
  EXPECT_TRUE(mgr().start(index::INTRO, true));
  EXPECT_TRUE(mgr().is_playing({static_cast<int>(index::INTRO)}));
  // While one plays another start is refused and changes nothing.
  EXPECT_FALSE(mgr().start(index::ELITE_BATTLE_1, true));
  EXPECT_EQ(mgr().current_index(), index::INTRO);
}

TEST_F(tutorial_test, the_intro_is_played_by_touches_to_its_end) {
  ns_setting::setting_info_mgr::instance().set_is_mode_horizontal(true);
  auto* controller = make_layer();
  frames(1);
  ASSERT_TRUE(mgr().start(index::INTRO, true));
  tutorial_ui* ui = controller->overlay();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(mgr().current_step(), 0);
  // Recorded from its first step.
  EXPECT_TRUE(tutorial_info_mgr::instance().is_exist(0));
  seconds(0.5);
  frames(1);
  ASSERT_EQ(mgr().current_step(), 1);
  ASSERT_TRUE(ui->talk_btm_left_->owner().active_in_hierarchy());
  EXPECT_FALSE(ui->talk_btm_right_->owner().active_in_hierarchy());
  EXPECT_FALSE(ui->talk_btm_left_->txt_desc_->get_text().empty());
  EXPECT_EQ(ui->talk_btm_left_->ani_name(), talk::ANI_NAME_TOUGH);
  EXPECT_EQ(ui->mask_->touch_enable_type(), tutorial_enum::mask_touch_type::ALL);

  // Two fast touches advance one step; a touch on the hole counts only in CENTER.
  ui->mask_->onCircleClick();
  ui->mask_->onClick();
  ui->mask_->onClick();
  frames(2);
  EXPECT_EQ(mgr().current_step(), 2);
  EXPECT_TRUE(ui->talk_btm_right_->owner().active_in_hierarchy());
  EXPECT_FALSE(ui->talk_btm_left_->owner().active_in_hierarchy());

  // Through the talks, the shake and the fade: the tutorial ends itself.
  for (int step = 3; step <= 8; ++step) {
    ui->mask_->onClick();
    frames(2);
    ASSERT_EQ(mgr().current_step(), step);
  }
  EXPECT_EQ(ui->talk_btm_left_->ani_name(), talk::ANI_NAME_ANGRY);
  ui->mask_->onClick();
  frames(2);
  EXPECT_EQ(mgr().current_step(), 8);  // the shake: no touch wanted
  ui->mask_->onClick();
  seconds(1.0);
  frames(1);
  EXPECT_EQ(mgr().current_step(), 9);
  seconds(1.3);
  frames(2);
  EXPECT_FALSE(mgr().is_playing_anything());
  EXPECT_EQ(mgr().prev_index(), index::INTRO);
  ASSERT_EQ(ends_.size(), 1u);
  EXPECT_EQ(ends_[0], std::make_pair(0, false));
  EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  EXPECT_EQ(controller->overlay(), nullptr);
}

// Each talk box shows its speaker's rigged figure: on the left Miro, the
// player's own trainer, in the look the player picked (Miro's own before a
// pick, as in a new player's intro); on the right Brakki, the warden of the
// boss battles, as he stands on the field.
TEST_F(tutorial_test, the_talk_boxes_show_their_speakers_figures) {
  auto& mine = ns_trainer::trainer_info_mgr_my::instance();
  ASSERT_TRUE(mine.item());
  mine.item()->set_index(-1);
  const auto rig_of = [](const talk* in_box) -> std::string {
    const auto* figure = in_box ? dynamic_cast<const ns_unit::unit_ui_skeleton*>(in_box->unit_) : nullptr;
    return figure && figure->model_obj_ ? figure->model_obj_->rig_path : std::string();
  };
  auto* controller = make_layer();
  frames(1);
  ASSERT_TRUE(mgr().start(index::INTRO, true));
  ASSERT_NE(controller->overlay(), nullptr);
  EXPECT_EQ(rig_of(controller->overlay()->talk_btm_left_), "rig/trainer/talk_miro");
  EXPECT_EQ(rig_of(controller->overlay()->talk_btm_right_), "rig/trainer/trainer_warden");
  mgr().end(false);
  frames(1);

  mine.item()->set_index(ns_trainer::trainer_enum::INDEX_CUSTOM_FEMAIL);
  ASSERT_TRUE(mine.is_valid());
  ASSERT_TRUE(mgr().start(index::ELITE_BATTLE_1, true));
  ASSERT_NE(controller->overlay(), nullptr);
  EXPECT_EQ(rig_of(controller->overlay()->talk_btm_left_), "rig/trainer/trainer_girl");
  const auto miro = ns_scene_control::find_talk_speaker(ns_scene_control::SPEAKER_MIRO);
  ASSERT_TRUE(miro);
  EXPECT_EQ(miro->portrait, "profile_trainer_1");
  mine.item()->set_index(-1);
}

TEST_F(tutorial_test, next_step_completes_a_pending_advance_first) {
  make_layer();
  frames(1);
  ASSERT_TRUE(mgr().start(index::INTRO, true));
  ASSERT_EQ(mgr().current_step(), 0);  // its own advance waits 0.5 s
  EXPECT_TRUE(mgr().next_step(5.0f, nullptr));
  EXPECT_EQ(mgr().current_step(), 1);  // the pending one ran at once
  EXPECT_TRUE(mgr().next_step(-1.0f, nullptr));
  EXPECT_EQ(mgr().current_step(), 3);  // the 5 s one ran, then this one at once
  EXPECT_FALSE(mgr().end(false) && mgr().end(false));  // a second end answers false
  EXPECT_EQ(ends_.size(), 1u);
}

TEST_F(tutorial_test, every_step_hides_the_units_talk_icons_and_the_end_removes_them) {
  make_layer();
  frames(1);
  auto& units = ns_unit::unit_mgr::instance();
  int hides = 0, disposes = 0;
  units.event_talk_icon_hide.add(&hides, [&] { ++hides; });
  units.event_talk_icon_dispose.add(&disposes, [&] { ++disposes; });
  ASSERT_TRUE(mgr().start(index::INTRO, true));
  EXPECT_TRUE(mgr().next_step(-1.0f, nullptr));
  EXPECT_EQ(hides, mgr().current_step() + 1);  // one for each step shown
  EXPECT_EQ(disposes, 0);
  ASSERT_TRUE(mgr().end(false));
  EXPECT_EQ(disposes, 1);
  EXPECT_FALSE(mgr().end(false));
  EXPECT_EQ(disposes, 1);
  units.event_talk_icon_hide.remove(&hides);
  units.event_talk_icon_dispose.remove(&disposes);
}

TEST_F(tutorial_test, the_skip_question_pauses_and_closes_again) {
  make_layer();
  frames(1);
  ASSERT_TRUE(mgr().start(index::INTRO, true));
  seconds(0.5);
  frames(1);
  const int step = mgr().current_step();
  EXPECT_TRUE(mgr().skip_confirm());
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  frames(2);
  // The back key again closes it, and the tutorial goes on at the same step.
  mgr().skip_confirm();
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_EQ(mgr().current_step(), step);
  EXPECT_TRUE(mgr().is_playing_anything());
}

struct hole_case {
  const char* what;
  float x, y, w, h;
  // size of the items top, left, right, bottom, circle; {0,0}: hidden
  std::vector<engine::vec2> sizes;
};

TEST_F(tutorial_test, the_mask_tints_around_its_hole) {
  auto* controller = make_layer({720, 1280});
  frames(1);
  ASSERT_TRUE(mgr().start(index::INTRO, true));
  tutorial_mask* mask = controller->overlay()->mask_;
  const std::vector<hole_case> cases = {
      {"a hole inside", 100, 200, 50, 40, {{720, 200}, {100, 40}, {570, 40}, {720, 1040}, {50, 40}}},
      {"a hole on the left edge", 0, 200, 50, 40, {{720, 200}, {0, 0}, {670, 40}, {720, 1040}, {50, 40}}},
      {"no hole", 0, 0, 0, 0, {{720, 1280}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(mask->set_info(c.x, c.y, c.w, c.h, 0.5f, -1, 0));
    const tutorial_mask_item* items[] = {mask->item_top_, mask->item_left_, mask->item_right_, mask->item_bottom_,
                                         mask->item_circle_};
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const auto& o = items[i]->owner();
      const engine::vec2 want = c.sizes[static_cast<std::size_t>(i)];
      EXPECT_EQ(o.active_self(), want.x > 0);
      if (want.x > 0) {
        const auto got = o.get_component<engine::ui::rect_transform>()->size_delta();
        EXPECT_FLOAT_EQ(got.x, want.x);
        EXPECT_FLOAT_EQ(got.y, want.y);
      }
    }
  }
}

TEST_F(tutorial_test, scripts_and_speakers) {
  // The player's own trainer (either look) speaks as Miro, the boss battles'
  // warden as Brakki; no other trainer has a voice.
  const std::vector<std::pair<int, tutorial_enum::talk_index>> speakers = {
      {0, tutorial_enum::talk_index::MIRO},   {1, tutorial_enum::talk_index::MIRO},
      {2, tutorial_enum::talk_index::NONE},   {3, tutorial_enum::talk_index::BRAKKI},
      {4, tutorial_enum::talk_index::NONE},   {-1, tutorial_enum::talk_index::NONE},
  };
  for (const auto& [trainer, speaker] : speakers) EXPECT_EQ(tuto_type_abstract::get_talk_index(trainer), speaker) << trainer;

  tuto_type_factory f;
  EXPECT_EQ(f.make(index::NONE), nullptr);
  EXPECT_EQ(f.make(index::END), nullptr);
  const std::vector<std::pair<index, int>> steps = {{index::TRAINER_BATTLE_1, 3}, {index::TRAINER_BATTLE_5, 2},
                                                    {index::ELITE_BATTLE_1, 2},  {index::ELITE_BATTLE_5, 2}};
  for (const auto& [i, n] : steps) {
    auto s = f.make(i);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->step_end(), n);
    EXPECT_EQ(s->index(), i);
    EXPECT_TRUE(s->is_story());
  }
  // Every line the scripts speak has its English and Korean text.
  std::vector<std::string> keys = {"TUTO", "TUTO_SKIP", "TRAINER", "CHARACTER_MIRO", "CHARACTER_BRAKKI",
                                   "CHARACTER_TOLU", "TRAINER_BATTLE_1_TALK_2"};
  for (const char* k : {"1", "2", "2_1", "3", "4", "5", "6"}) keys.push_back(std::string("TUTO_INTRO_TALK_") + k);
  for (const char* k : {"1", "1_2", "2", "2_1", "2_2", "3", "4", "5", "6"})
    keys.push_back(std::string("TUTO_INTRO_M_TALK_") + k);
  for (int n = 1; n <= 5; ++n) {
    keys.push_back("TRAINER_BATTLE_" + std::to_string(n) + "_TALK_1");
    keys.push_back("ELITE_BATTLE_" + std::to_string(n) + "_TALK_1");
  }
  for (auto lang : {lang_enum::lang_type::ENG, lang_enum::lang_type::KR}) {
    game_info_mgr::instance().set_lang_type(lang);
    ASSERT_TRUE(ns_core::load_local_tables(*rt_));
    for (const auto& k : keys) EXPECT_FALSE(lang_mgr::instance().get_text(k).empty()) << k;
  }
  EXPECT_EQ(tuto_type_intro().step_end(), 10);
  EXPECT_EQ(tuto_type_intro_m().step_end(), 12);
}

TEST_F(tutorial_test, a_battle_talk_without_a_speaking_trainer_ends_after_its_start) {
  // No battle stands here: neither the boss's side nor the last elite's
  // enemy side has a trainer, so no talk shows and each ends after START.
  make_layer();
  frames(1);
  int shown = 0;
  mgr().event_talk_show.add(this, [&shown](const std::string&, tutorial_enum::msg_type, const std::string&,
                                           const engine::sprite*, tutorial_enum::talk_dir,
                                           tutorial_enum::UNIT_ANI_TYPE) { ++shown; });
  for (const index i : {index::TRAINER_BATTLE_2, index::ELITE_BATTLE_5}) {
    SCOPED_TRACE(static_cast<int>(i));
    ends_.clear();
    ASSERT_TRUE(mgr().start(i, true));
    EXPECT_TRUE(game_info_mgr::instance().is_pause_but_time_passed());
    seconds(0.5);
    frames(2);
    EXPECT_FALSE(mgr().is_playing_anything());
    ASSERT_EQ(ends_.size(), 1u);
    EXPECT_EQ(ends_[0], std::make_pair(static_cast<int>(i), false));
    EXPECT_FALSE(game_info_mgr::instance().is_pause_but_time_passed());
  }
  EXPECT_EQ(shown, 0);
  mgr().event_talk_show.remove(this);
}

}  // namespace
