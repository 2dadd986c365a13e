// The mission screen: which tab it opens on, the order and look of the rows
// of each family, a take from a row and from the take-all button, the taken
// mark, the reset countdown and the badges.
#include "economy_fixture.h"

#include <functional>

#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/economy/mission/manage/mission_manage.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/ui/widget/widgets.h"

namespace {

namespace manage = ns_mission::manage;
namespace daily = ns_mission::daily;
namespace repeat = ns_mission::repeat;
using D = daily::index_t;
using R = repeat::index_t;
using A = ns_achievement::index_t;
using state = manage::list_quest_mission::state;
using tab = manage::mission_manage::type;

// Three daily missions (the first needs 2), two repeat missions of 10 and
// two achievements of two levels.
const char* DAILY = R"({"infos": [
{"i": 0, "n": "MISSION_DAILY_LOGIN", "c_c": 2, "r_t": 0, "r_i": 0, "r_v": 300},
{"i": 1, "n": "MISSION_DAILY_MONSTER_HUNT", "c_c": 3, "r_t": 0, "r_i": 0, "r_v": 800},
{"i": 2, "n": "MISSION_DAILY_PICK", "c_c": 3, "r_t": 0, "r_i": 1, "r_v": 10}]})";
// Every 10 units of progress make one completion. The first mission pays 1,000 gold for each, the
// second 20 rubies.
const char* REPEAT = R"({"infos": [
{"i": 0, "n": "MISSION_REPEAT_MONSTER_HUNT", "c_c": 10, "r_t": 0, "r_i": 0, "r_v": 1000},
{"i": 1, "n": "MISSION_REPEAT_PICK_EQUIPMENT", "c_c": 10, "r_t": 0, "r_i": 1, "r_v": 20}]})";
// An achievement row holds just a name. Its goals and rewards come from the detail rows, joined by
// "b_i".
const char* ACHIEVEMENT = R"({"infos": [{"i": 0, "n": "ACHIEVEMENT_TEAM_LV"}, {"i": 1, "n": "ACHIEVEMENT_HERO_LV"}]})";
// "b_i" names the achievement and "l" the level. The first achievement has goals of 5 and 10, the
// second of 10 and 20, and progress is one running total, so 12 covers both levels of the first.
const char* ACHIEVEMENT_DETAIL = R"({"infos": [
{"i": 0, "b_i": 0, "l": 1, "c_c": 5, "r_t": 0, "r_i": 0, "r_v": 500},
{"i": 1, "b_i": 0, "l": 2, "c_c": 10, "r_t": 0, "r_i": 1, "r_v": 30},
{"i": 2, "b_i": 1, "l": 1, "c_c": 10, "r_t": 0, "r_i": 0, "r_v": 700},
{"i": 3, "b_i": 1, "l": 2, "c_c": 20, "r_t": 0, "r_i": 1, "r_v": 40}]})";

// The tables and progress stores are singletons that outlive a test, so the stores are emptied
// both before and after each one.
struct mission_screens : economy_fixture {
  void SetUp() override {
    economy_fixture::SetUp();
    load(daily::local_data::instance(), DAILY);
    load(repeat::local_data::instance(), REPEAT);
    load(ns_achievement::local_data::instance(), ACHIEVEMENT);
    // The details go in after the achievements, because a level whose achievement is not loaded is
    // dropped.
    load(ns_achievement::local_detail_data::instance(), ACHIEVEMENT_DETAIL);
    // Each store starts empty, so any progress a test sees is progress it reported itself.
    daily_store().init();
    repeat_store().init();
    achievement_store().init();
  }
  void TearDown() override {
    daily_store().init();
    repeat_store().init();
    achievement_store().init();
    economy_fixture::TearDown();
  }
  // The rows are wrapped in a text asset and passed to the table's own load_data. A failed
  // assertion returns from this helper and marks the test as failed, but does not stop SetUp.
  static void load(local_json_data::local_data_base& in_table, const char* in_rows) {
    const engine::text_asset asset(in_rows);
    ASSERT_TRUE(in_table.load_data(&asset));
  }
  static daily::mission_daily_info_mgr& daily_store() { return daily::mission_daily_info_mgr::instance(); }
  static repeat::mission_repeat_info_mgr& repeat_store() { return repeat::mission_repeat_info_mgr::instance(); }
  static ns_achievement::achievement_info_mgr& achievement_store() {
    return ns_achievement::achievement_info_mgr::instance();
  }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

  // Shows the screen and runs 20 frames so that it and its rows are built before a test looks at
  // them. The cast gives null if no mission screen is there, which callers check.
  manage::mission_manage* open() {
    pm().show_using_params(ns_popup::popup_enum::index::MISSION_MANAGE, {});
    step(20);
    return dynamic_cast<manage::mission_manage*>(pm().get_popup(ns_popup::popup_enum::index::MISSION_MANAGE));
  }
  // Paths are relative to the screen's "panel" object. A null screen gives null, so a test can
  // assert on the result.
  static engine::game_object* child(manage::mission_manage* in_p, const std::string& in_path) {
    return in_p ? in_p->owner().find_child("panel/" + in_path) : nullptr;
  }
  template <class List>
  static List* list_of(manage::mission_manage* in_p, const char* in_part) {
    // The list component sits on the "list_bg" object of its part. If that object is absent the
    // result is null, which rows() turns into an empty vector.
    auto* o = child(in_p, std::string("parts/") + in_part + "/list_bg");
    return o ? o->get_component<List>() : nullptr;
  }
  // The row widgets of a list, top to bottom.
  static std::vector<manage::list_quest_mission*> rows(manage::list_abstract* in_list) {
    // A null list gives an empty vector, so a test fails on its size check instead of reading
    // through a null pointer. The pointers belong to the list, so they should be fetched again
    // after it is rebuilt.
    std::vector<manage::list_quest_mission*> out;
    for (int k = 0; in_list && k < in_list->item_count(); ++k) out.push_back(in_list->get_item(k)->item_.get());
    return out;
  }
  static std::string title(manage::list_quest_mission* in_row) {
    // A missing row or text gives an empty string, which then fails the comparison in the test.
    return in_row && in_row->txt_title_.get() ? in_row->txt_title_->get_text() : std::string();
  }
  static std::string gauge_text(manage::list_quest_mission* in_row) {
    auto* g = in_row ? in_row->progress_gauge_.get() : nullptr;
    return g && g->txt.get() ? g->txt->get_text() : std::string();
  }
  // This reads the object's own active flag and says nothing about whether its parents are active.
  static bool shown(const engine::ref<engine::game_object>& in_obj) {
    return in_obj.get() && in_obj->active_self();
  }
};

TEST_F(mission_screens, the_screen_opens_on_the_first_family_with_a_reward_to_take) {
  // progress runs on emptied stores before the screen opens, and expected is the tab it should
  // open on.
  struct kase {
    const char* what;
    std::function<void()> progress;
    tab expected;
  };
  // Each report just reaches a goal: 10 for the repeat mission, 5 for the first achievement level,
  // 2 for the daily login. The last case reports the achievement first, to show that the order of
  // reports does not decide the tab.
  const kase cases[] = {
      {"nothing to take: daily", [] {}, tab::DAILY},
      {"only a repeat mission", [] { repeat_store().add_value(R::MONSTER_HUNT, 10); }, tab::REPEAT},
      {"only an achievement", [] { achievement_store().add_value(A::TEAM_LV, 5); }, tab::ACHIEVEMENT},
      {"daily before the others",
       [] {
         achievement_store().add_value(A::TEAM_LV, 5);
         daily_store().add_value(D::LOGIN, 2);
       },
       tab::DAILY},
  };
  for (const auto& k : cases) {
    // Without this, a reward left unclaimed by an earlier case could decide the tab of the next
    // one.
    daily_store().init();
    repeat_store().init();
    achievement_store().init();
    k.progress();
    auto* p = open();
    ASSERT_NE(p, nullptr) << k.what;
    EXPECT_EQ(p->current_type(), k.expected) << k.what;
    // The tab is chosen as the screen opens, so it has to be closed before the next case. The
    // frames after it let the closing finish.
    pm().hide(ns_popup::popup_enum::index::MISSION_MANAGE, false, false);
    step(5);
  }
}

TEST_F(mission_screens, daily_rows_list_claimable_then_unreported_then_in_progress_then_taken) {
  daily_store().add_value(D::PICK, 1);       // in progress
  daily_store().add_value(D::MONSTER_HUNT, 3);  // claimable, then taken
  // The reward is taken through the manager before the screen opens, so the first build of the
  // list already has one row in each of three states.
  ASSERT_TRUE(daily::mission_daily_mgr::instance().take_reward(D::MONSTER_HUNT));
  daily_store().add_value(D::LOGIN, 5);         // claimable past its goal
  auto* p = open();
  // The expected order is login, pick, hunt, which differs from the table order of login, hunt,
  // pick, so it can only come from sorting.
  auto r = rows(list_of<manage::daily::list>(p, "partDaily"));
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(title(r[0]), text("MISSION_DAILY_LOGIN"));
  EXPECT_EQ(r[0]->current_state(), state::COMPLETE);
  EXPECT_EQ(gauge_text(r[0]), "5/2") << "the progress is shown whole";
  EXPECT_TRUE(shown(r[0]->game_obj_btn_take_));
  // The mission's goal of 3 is filled into its text.
  EXPECT_EQ(title(r[1]), "Draw 3 times");
  EXPECT_EQ(r[1]->current_state(), state::ING);
  EXPECT_EQ(gauge_text(r[1]), "1/3");
  EXPECT_FALSE(shown(r[1]->game_obj_btn_take_));
  EXPECT_EQ(title(r[2]), "Defeat 3 creatures");
  EXPECT_EQ(r[2]->current_state(), state::RECEIVED);
  EXPECT_TRUE(shown(r[2]->game_obj_complete_));
  EXPECT_FALSE(r[2]->progress_gauge_->owner().active_self());
  // A mission nobody reported today sits before the ones in progress.
  daily_store().reset_items();
  daily_store().add_value(D::LOGIN, 1);
  step(3);
  // The refresh reaches the list in a later frame and can replace its rows, so they are read
  // again.
  r = rows(list_of<manage::daily::list>(p, "partDaily"));
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(title(r[0]), "Defeat 3 creatures");
  EXPECT_EQ(gauge_text(r[0]), "0/3");
  EXPECT_EQ(title(r[2]), text("MISSION_DAILY_LOGIN")) << "the reported one comes after the others";
  EXPECT_EQ(gauge_text(r[2]), "1/2");
}

TEST_F(mission_screens, a_take_pays_rebuilds_the_list_and_ignores_a_scrolling_list) {
  daily_store().add_value(D::LOGIN, 2);
  auto* p = open();
  auto* l = list_of<manage::daily::list>(p, "partDaily");
  auto r = rows(l);
  ASSERT_FALSE(r.empty());
  ASSERT_EQ(r[0]->current_state(), state::COMPLETE);
  // This button is pressed twice. The first press takes nothing, so the list is not rebuilt and
  // the pointer still holds for the second.
  engine::game_object* take = r[0]->game_obj_btn_take_.get();

  // The scrolling flag is global. It is cleared again before the second press, which would
  // otherwise be ignored too.
  game_info_mgr::instance().set_is_scrolling(true);
  click(take);
  step(3);
  game_info_mgr::instance().set_is_scrolling(false);
  EXPECT_EQ(wallet().gold(), 0) << "a press while the list scrolls takes nothing";

  click(take);
  step(3);
  EXPECT_EQ(wallet().gold(), 300);
  // A successful take rebuilds the list, so the earlier row pointers are not used again.
  r = rows(l);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r.back()->current_state(), state::RECEIVED) << "the taken row went last";
  EXPECT_EQ(title(r.back()), text("MISSION_DAILY_LOGIN"));
}

TEST_F(mission_screens, a_repeat_row_shows_every_completion_and_take_all_pays_them) {
  // A progress of 25 against a goal of 10 makes two completions with 5 left over.
  repeat_store().add_value(R::MONSTER_HUNT, 25);
  auto* p = open();
  ASSERT_EQ(p->current_type(), tab::REPEAT);
  auto* l = list_of<manage::repeat::list>(p, "partRepeat");
  auto r = rows(l);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0]->current_state(), state::COMPLETE);
  EXPECT_EQ(gauge_text(r[0]), "25/10");
  // 25/10 would be 2.5, but the bar stops at full while the text shows the real numbers.
  EXPECT_FLOAT_EQ(r[0]->progress_gauge_->img_gauge->fill_amount(), 1.0f);
  ASSERT_NE(r[0]->reward_item_->reward_data(), nullptr);
  // The row shows the reward already multiplied: 2 times 1,000 gold.
  EXPECT_EQ(r[0]->reward_item_->reward_data()->value(), 2000) << "two completions";
  EXPECT_EQ(r[0]->txt_reward_value_->get_text(), "x2,000");
  EXPECT_EQ(r[1]->current_state(), state::ING);

  click(child(p, "btn_take_all"));
  step(3);
  EXPECT_EQ(wallet().gold(), 2000);
  r = rows(l);
  ASSERT_EQ(r.size(), 2u);
  // The take uses up 2 times 10 of the 25 and leaves 5.
  EXPECT_EQ(gauge_text(r[0]), "5/10") << "what is left of the progress";
  // The level starts at 1 and rises by one for each completion paid, so two of them give 3.
  EXPECT_EQ(repeat_store().get_item(R::MONSTER_HUNT, false)->level, 3);

  // What it paid shows over the screen; with that closed, nothing more to
  // take: the family's toast.
  EXPECT_TRUE(pm().is_show(ns_popup::popup_enum::index::REWARD_TAKE_RESULT));
  pm().hide(ns_popup::popup_enum::index::REWARD_TAKE_RESULT, false, false);
  step(3);
  click(child(p, "btn_take_all"));
  EXPECT_EQ(toast_text(), text("REWARD_TAKE_NONE"));
}

TEST_F(mission_screens, an_achievement_with_every_level_taken_shows_its_last_level_as_taken) {
  // 12 passes both goals of this achievement, 5 and 10, so the two takes below can succeed one
  // after the other.
  achievement_store().add_value(A::TEAM_LV, 12);
  auto& mgr = ns_achievement::achievement_mgr::instance();
  auto info = achievement_store().get_item(A::TEAM_LV, false);
  // Each call pays one level. The first moves the record on to level 2, and the second pays that
  // last level.
  ASSERT_TRUE(mgr.take_reward(mgr.get_data(A::TEAM_LV).get(), info.get()));
  ASSERT_TRUE(mgr.take_reward(mgr.get_data(A::TEAM_LV).get(), info.get()));
  achievement_store().add_value(A::HERO_LV, 3);
  auto* p = open();
  // Nothing is left to take, so the screen opens on the daily tab and the achievement tab has to
  // be chosen by hand.
  p->onTabClick(tab::ACHIEVEMENT);
  step(3);
  auto r = rows(list_of<manage::achievement::list>(p, "partAchievement"));
  ASSERT_EQ(r.size(), 2u);
  // The pet achievement comes second in the table but is listed first, because the other one is
  // finished.
  EXPECT_EQ(title(r[0]), "Raise a pet to level 10") << "not complete: before the complete one";
  EXPECT_EQ(r[0]->current_state(), state::ING);
  EXPECT_EQ(gauge_text(r[0]), "3/10");
  EXPECT_EQ(title(r[1]), "Reach trainer level 10") << "the last level's title";
  EXPECT_EQ(r[1]->current_state(), state::RECEIVED);
  // 30 is the reward of level 2. Level 1 would show 500.
  EXPECT_EQ(r[1]->reward_item_->reward_data()->value(), 30) << "the last level's reward";
}

TEST_F(mission_screens, a_hidden_tab_rebuilds_when_shown_again_and_the_daily_tab_counts_down) {
  auto* p = open();
  ASSERT_EQ(p->current_type(), tab::DAILY);
  // Another tab is shown first, so that the daily list is hidden when the next report arrives.
  p->onTabClick(tab::REPEAT);
  step(3);
  daily_store().add_value(D::LOGIN, 2);  // heard while the daily tab is hidden
  step(3);
  p->onTabClick(tab::DAILY);
  step(3);
  // Login now stands at 2 of 2. Seeing it complete shows that the refresh heard while hidden was
  // not lost.
  auto r = rows(list_of<manage::daily::list>(p, "partDaily"));
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0]->current_state(), state::COMPLETE);

  auto* time = child(p, "parts/partDaily/txt_time");
  ASSERT_NE(time, nullptr);
  // The countdown is sent directly instead of waiting for a real one. 3,725 seconds are 1 hour, 2
  // minutes and 5 seconds. The search allows for other words around the time.
  reset_daily_cooltime_mgr::instance().dispatch_cooltime_refresh(3725.0f);
  EXPECT_TRUE(time->active_self());
  EXPECT_NE(time->get_component<engine::ui::text>()->get_text().find("01:02:05"), std::string::npos);
  reset_daily_cooltime_mgr::instance().dispatch_cooltime_refresh(0.0f);
  EXPECT_FALSE(time->active_self()) << "no time left: hidden";
}

TEST_F(mission_screens, each_badge_shows_while_its_family_has_a_reward_to_take) {
  auto* p = open();
  auto* daily_dot = child(p, "tabs/tabDaily/alarm");
  auto* repeat_dot = child(p, "tabs/tabRepeat/alarm");
  ASSERT_NE(daily_dot, nullptr);
  // The badges do not change in the same frame as the stores, so each check is preceded by ten
  // frames.
  step(10);
  EXPECT_FALSE(daily_dot->active_self());
  EXPECT_FALSE(repeat_dot->active_self());
  // 10 reaches the goal of this mission, so the repeat family alone has something to take.
  repeat_store().add_value(R::PICK_EQUIPMENT, 10);
  step(10);
  EXPECT_FALSE(daily_dot->active_self());
  EXPECT_TRUE(repeat_dot->active_self());
  EXPECT_TRUE(repeat_dot->find_child("reward")->active_self());
  // The reward is taken through the manager and not by a press on the screen, so the badge has to
  // follow the state of the missions to go out.
  ASSERT_TRUE(repeat::mission_repeat_mgr::instance().take_reward_all());
  step(10);
  EXPECT_FALSE(repeat_dot->active_self());
}

}  // namespace
