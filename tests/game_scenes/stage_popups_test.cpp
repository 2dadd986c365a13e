// The stage mode's popups: the result with its rows and its close lock, the
// outcome texts in both languages, and the retry choice with its click lock,
// its three ways out and its refusal of the back key and the dark layer.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/factory.h"
#include "engine/ui/text.h"
#include "game/battle/battle_mgr.h"
#include "game/core/boot.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/scenes/stage/stage_popups.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "tests/game_core/core_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_popup::popup_enum;
using ns_stage::stage_data_result;
using result_type = ns_battle::battle_enum::battle_result;

class stage_popups_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_core::load_local_tables(*rt_);
    auto* canvas = engine::ui::factory::make_canvas(*rt_, "hud", {1280, 720}, 0.5f);
    ns_ui::screen::make_popup_layers(canvas->owner());
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // The popup once it stands, a few frames after it was asked for.
  template <class P>
  P* shown(popup_enum::index in_index) {
    for (int i = 0; i < 8 && !popups().get_popup(in_index); ++i) step();
    return dynamic_cast<P*>(popups().get_popup(in_index));
  }
  // Plays until a scene of that index is loaded (true) or 3 s have passed.
  bool play_until_scene(ns_scene::scene_enum::index in_index) {
    for (int i = 0; i < 96; ++i) {
      for (const auto& e : trace.events("scene"))
        if (e.value("index", -2) == static_cast<int>(in_index)) return true;
      step();
    }
    return false;
  }
  trace_capture trace;
  ns_stage::retry::stage_retry* open_retry() {
    EXPECT_TRUE(ns_stage::stage_mgr::instance().show_retry());
    auto* p = shown<ns_stage::retry::stage_retry>(popup_enum::index::STAGE_RETRY);
    seconds(0.5);  // past the opening tween, which locks the buttons
    return p;
  }
};

TEST_F(stage_popups_test, the_result_shows_its_outcome_and_rows_and_closes_on_a_tap_only_after_a_while) {
  auto result = std::make_shared<stage_data_result>(result_type::WIN);
  ASSERT_TRUE(result->add_unit_result_data(0, 22));
  ASSERT_TRUE(ns_stage::stage_mgr::instance().show_result(result));
  auto* p = shown<ns_stage::result::stage_result>(popup_enum::index::STAGE_RESULT);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txt_result_.get()->get_text(), lang_mgr::instance().get_text("WIN"));
  // The one entry has a row, even without a pet record behind it.
  ASSERT_EQ(p->list_.get()->items().size(), 1u);
  EXPECT_FALSE(p->game_obj_close_msg_.get()->active_self());
  p->onBgClick();
  seconds(0.3);
  ASSERT_TRUE(popups().is_show(popup_enum::index::STAGE_RESULT)) << "closed within the lock";
  seconds(0.5);
  EXPECT_TRUE(p->game_obj_close_msg_.get()->active_self());
  p->onBgClick();
  seconds(0.5);
  EXPECT_FALSE(popups().is_show(popup_enum::index::STAGE_RESULT));
}

TEST_F(stage_popups_test, a_result_without_entries_shows_its_outcome_and_no_rows) {
  ASSERT_TRUE(ns_stage::stage_mgr::instance().show_result(std::make_shared<stage_data_result>(result_type::DRAW)));
  auto* p = shown<ns_stage::result::stage_result>(popup_enum::index::STAGE_RESULT);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txt_result_.get()->get_text(), "DRAW");
  EXPECT_TRUE(p->list_.get()->items().empty());
  EXPECT_FALSE(p->set_info(util_mgr::instance().make_obj_list({obj(5)})));  // not a stage result
}

TEST_F(stage_popups_test, outcome_texts_in_both_languages) {
  using ns_stage::result::stage_result;
  for (auto lang : {lang_enum::lang_type::ENG, lang_enum::lang_type::KR}) {
    ASSERT_TRUE(lang_mgr::instance().init_base(true, lang));
    ASSERT_TRUE(lang_mgr::instance().init_asset_using_resource(lang));
    EXPECT_EQ(stage_result::str_text_result(0), lang_mgr::instance().get_text("WIN"));
    EXPECT_EQ(stage_result::str_text_result(1), lang_mgr::instance().get_text("LOSE"));
    EXPECT_EQ(stage_result::str_text_result(2), "DRAW");
    EXPECT_EQ(stage_result::str_text_result(3), "");
  }
  EXPECT_EQ(stage_result::str_text_result(0), "승리");
}

TEST_F(stage_popups_test, retry_starts_one_stage_battle_however_often_it_is_pressed) {
  auto* p = open_retry();
  ASSERT_NE(p, nullptr);
  p->onRetryClick();
  p->onRetryClick();
  EXPECT_TRUE(p->did_click());
  seconds(0.3);
  EXPECT_FALSE(popups().is_show(popup_enum::index::STAGE_RETRY));
  // The change waits a tenth of a second, then passes through the loading
  // scene to the stage battle.
  auto* scenes = ns_scene::scene_mgr::instance();
  ASSERT_NE(scenes, nullptr);
  EXPECT_TRUE(play_until_scene(scenes->get_scene_index(ns_scene::scene_enum::type::GAME_CONTROL)));
}

TEST_F(stage_popups_test, the_retry_popup_stays_under_the_back_key_and_the_dark_layer_and_its_close_quits) {
  auto* p = open_retry();
  ASSERT_NE(p, nullptr);
  p->onBgClick();
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->check_cancel();
  seconds(0.5);
  ASSERT_TRUE(popups().is_show(popup_enum::index::STAGE_RETRY));
  // Quitting cannot be undone in a process: the close button runs in a child.
  EXPECT_EXIT(
      {
        p->onCloseClick();
        std::exit(game_mgr::instance().did_quit() && rt_->quit_requested() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(stage_popups_test, go_first_starts_over_in_the_setting_scene) {
  auto* p = open_retry();
  ASSERT_NE(p, nullptr);
  p->onGoFirstClick();
  auto* scenes = ns_scene::scene_mgr::instance();
  ASSERT_NE(scenes, nullptr);
  EXPECT_TRUE(scenes->is_changing());
  EXPECT_TRUE(play_until_scene(scenes->get_scene_index(ns_scene::scene_enum::type::SETTING)));
}

}  // namespace
