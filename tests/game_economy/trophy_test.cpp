// Trophies: the owned-trophy store, the pick (two fixed trophies, then the
// tiers in turn), what a refused pick leaves behind, the refund cost, the
// list orders, the delayed refresh, the team bonuses, the pick-again count
// and the pick screen.
#include "economy_fixture.h"

#include <set>
#include <sstream>

#include "engine/core/resources.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/random/random_source.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/economy/trophy/trophy_mgr.h"
#include "game/economy/trophy/trophy_pick_popup.h"
#include "game/economy/unlock/contents_unlock_mgr.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/ui/popup/popup_reserve_mgr.h"

namespace {

using namespace ns_trophy;
using team_type = ns_team::team_enum::team_type;

// Trophy rows by position: the index and tier of each trophy; every other
// position up to the highest holds a row without a type (no trophy).
std::string trophy_rows(const std::vector<std::pair<int, int>>& in_trophies) {
  // Starting from 0 means that an empty list still gives one row, at position 0 and without a
  // type.
  int last = 0;
  for (const auto& [i, tier] : in_trophies) last = std::max(last, i);
  std::ostringstream s;
  s << R"({"infos": [)";
  // A row is written for every position because a trophy's index must match its place in the
  // array. The list SMALL gives 46 rows, of which 6 are trophies and 40 are gaps.
  for (int pos = 0; pos <= last; ++pos) {
    if (pos) s << ",";
    // Tier -1 marks a gap. The search below does not stop at a match, so for an index listed twice
    // the last tier counts.
    int tier = -1;
    for (const auto& [i, t] : in_trophies)
      if (i == pos) tier = t;
    if (tier < 0)
      s << R"({"i": )" << pos << "}";
    else
      s << R"({"i": )" << pos << R"(, "n": "TROPHY_NAME_)" << pos << R"(", "t": 0, "tr": )" << tier
        << R"(, "m_l": 10, "ab_i": 0, "ab_r": 0.02, "ab_p": 1})";
  }
  s << "]}";
  return s.str();
}

// Sets the shared trophy manager and the player's store to a known state for each test and notes
// the refresh events. picked stays empty unless a test listens to pick_complete itself.
struct trophy_fixture : economy_fixture {
  std::vector<int> picked;
  std::vector<std::pair<int, bool>> refreshed;

  void SetUp() override {
    economy_fixture::SetUp();
    mine().init();
    // These flags and the last pick live in a shared manager. A draw flag left on by another test
    // would have every pick here refused.
    mgr().set_is_pick_ing(false);
    mgr().set_is_pick_ani_ing(false);
    mgr().set_trophy_index_pick_last(-1);
    // This row leaves the trophies open. The same row with "c_t" at 0 closes them, which the test
    // of refused picks uses.
    const engine::text_asset open(R"({"infos": [{"i": 0, "t": 7, "c_t": 1, "c_v": 5}]})");
    ASSERT_TRUE(ns_contents_unlock::local_data::instance().load_data(&open));
    mgr().refresh.add(this, [this](int in_index, bool in_is_add) { refreshed.emplace_back(in_index, in_is_add); });
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture object, which is gone after the test. A test
    // may have removed it already, and pick_complete may have had no listener at all, so remove()
    // has to accept both.
    mgr().refresh.remove(this);
    mgr().pick_complete.remove(this);
    mine().init();
    economy_fixture::TearDown();
  }
  static trophy_mgr& mgr() { return trophy_mgr::instance(); }
  static trophy_info_mgr& mine() { return trophy_info_mgr_my::instance(); }
  static void load(const std::vector<std::pair<int, int>>& in_trophies) {
    const engine::text_asset asset(trophy_rows(in_trophies));
    // A failed assertion in here ends just this helper; the calling test carries on with its next
    // line.
    ASSERT_TRUE(local_data::instance().load_data(&asset));
  }
  static std::vector<int> list(int in_except) {
    auto l = mgr().get_util_pick()->make_trophy_list(in_except);
    // A missing list and an empty one look the same to the tests: no candidates.
    return l ? *l : std::vector<int>{};
  }
  // Puts trophies straight into the store without a pick, so a test that needs a last pick sets
  // that index by hand.
  static void own(std::initializer_list<int> in_indexes) {
    for (int i : in_indexes) mine().add_item(i, false, false);
  }
};

// Two fixed trophies, two of tier 1, one of tier 2, none valid in tier 3,
// one of tier 4.
const std::vector<std::pair<int, int>> SMALL = {{44, 1}, {45, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 4}};

TEST_F(trophy_fixture, the_store_keeps_one_record_per_trophy_and_an_empty_table_has_none) {
  const engine::text_asset none(R"({"infos": [{"i": 0, "n": "TROPHY_NAME_0", "t": -1, "ab_i": 0}, {"i": 1, "t": 0}]})");
  ASSERT_TRUE(local_data::instance().load_data(&none));
  EXPECT_EQ(local_data::instance().count_total(), 0) << "rows without a type or an ability are no trophies";
  // With no trophies in the table there is nothing missing, so having them all is true.
  EXPECT_TRUE(mine().is_have_all());
  EXPECT_TRUE(mgr().is_exist_all(1)) << "a tier without trophies is complete";
  // Tier 0 has no trophies either, yet it does not count as complete as tier 1 does.
  EXPECT_FALSE(mgr().is_exist_all(0));
  // Lookups of a trophy that is not in the table give an empty name, a null picture or false.
  EXPECT_EQ(mgr().str_name(3), "");
  EXPECT_EQ(mgr().get_pic(-1), nullptr);
  EXPECT_FALSE(mgr().is_atk_buff_equipment(3));
  EXPECT_EQ(mgr().get_pic_bg(static_cast<trophy_enum::type>(3)), nullptr);
  EXPECT_EQ(trophy_info_mgr::get_info_mgr(static_cast<team_type>(2)), nullptr);

  load(SMALL);
  EXPECT_EQ(local_data::instance().count_total(), 6);
  EXPECT_EQ(mgr().str_name(44), "Shortcut Charm");
  EXPECT_TRUE(mine().add_item(5, false, true));
  EXPECT_FALSE(mine().add_item(5, false, true)) << "owned already";
  EXPECT_FALSE(mine().add_item(-1, false, true));
  step();
  step();
  // The first add asked for the refresh; the two refused ones left no event of their own.
  EXPECT_EQ(refreshed, (std::vector<std::pair<int, bool>>{{5, true}})) << "one refresh, a frame later";
  auto t = mine().get_item(5);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->lv(), 1);
  t->set_lv(0);
  EXPECT_EQ(t->lv(), 1) << "a level of 0 is ignored";
  // The setter accepts 12 although the rows allow 10. check_exception() makes the correction and
  // returns true when it had to.
  t->set_lv(12);
  EXPECT_TRUE(t->check_exception());
  EXPECT_EQ(t->lv(), 10) << "brought down to the cap";
  EXPECT_TRUE(mine().is_lv_max(5));
  // Each team has its own store, so a trophy owned by the player is not found on the enemy's side.
  EXPECT_EQ(trophy_info_mgr::get_item(team_type::ENEMY_TEAM, 5), nullptr);
  EXPECT_TRUE(mine().remove_item(5, false));
  EXPECT_FALSE(mine().remove_item(5, false));
}

TEST_F(trophy_fixture, picks_give_the_two_fixed_trophies_then_fill_each_tier_in_turn) {
  load(SMALL);
  // Trophies 45, 0 and 1 are also of tier 1, but the first fixed trophy is the sole candidate
  // until it is owned.
  EXPECT_EQ(list(-1), std::vector<int>{44});
  mgr().pick_complete.add(this, [this](int in_index) { picked.push_back(in_index); });
  // The seed makes the draws repeatable; the checks still allow either order within tier 1.
  game_random::seed(7);
  for (int n = 0; n < 6; ++n) {
    ASSERT_TRUE(mgr().do_pick()) << "pick " << n;
    // The pick itself is over when do_pick() returns. The draw flag stays on because this test
    // listens to pick_complete, and it blocks the next pick.
    EXPECT_FALSE(mgr().is_pick_ing());
    EXPECT_TRUE(mgr().is_pick_ani_ing()) << "the screen that listens plays the draw";
    EXPECT_FALSE(mgr().do_pick()) << "not while the draw plays";
    // The test does what the screen would do at the end of its draw, or the next round's pick
    // would be refused.
    mgr().set_is_pick_ani_ing(false);
  }
  ASSERT_EQ(picked.size(), 6u);
  EXPECT_EQ(picked[0], 44);
  EXPECT_EQ(picked[1], 45);
  // The third and fourth picks are compared as a set, since either of the two trophies may come
  // first.
  EXPECT_EQ(std::set<int>(picked.begin() + 2, picked.begin() + 4), (std::set<int>{0, 1})) << "tier 1 first";
  EXPECT_EQ(picked[4], 2) << "then tier 2";
  EXPECT_EQ(picked[5], 5) << "tier 3 has no trophy and counts as complete";
  EXPECT_EQ(mgr().trophy_index_pick_last(), 5);
  EXPECT_TRUE(mgr().did_pick_all());

  // Every tier complete: nothing left to draw.
  EXPECT_TRUE(list(-1).empty());
  EXPECT_FALSE(mgr().do_pick());
  EXPECT_EQ(toast_text(), lang_mgr::instance().get_text("ERROR_NONE"));
}

TEST_F(trophy_fixture, a_pick_again_gives_back_the_last_pick_and_draws_from_its_tier) {
  load(SMALL);
  EXPECT_FALSE(mgr().do_pick_again()) << "nothing to give back";
  EXPECT_EQ(toast_text(), lang_mgr::instance().get_text("ERROR_NONE"));
  // The error toast is closed so that it does not stand over the picks that follow.
  pm().hide(ns_popup::popup_enum::index::NOTICE, false, false);

  // Both fixed trophies and the rest of tier 1 are owned, so tier 2 is next in turn.
  own({44, 45, 0, 1});
  EXPECT_EQ(list(-1), std::vector<int>{2}) << "the one tier-2 trophy left";
  ASSERT_TRUE(mgr().do_pick());
  EXPECT_EQ(mgr().trophy_index_pick_last(), 2);
  // The replaced trophy is the only one of its tier: it comes back.
  ASSERT_TRUE(mgr().do_pick_again());
  EXPECT_EQ(mgr().trophy_index_pick_last(), 2);
  // Four owned and one picked make 5; the pick-again takes one away and adds one, so the number
  // holds.
  EXPECT_EQ(mine().count(), 5);

  // Giving back a fixed trophy gives the same trophy again; with nobody
  // showing the draw, nothing is left waiting.
  mine().init();
  // The store and the last pick have to agree, because the pick-again takes the trophy at that
  // index out of the store.
  own({44});
  mgr().set_trophy_index_pick_last(44);
  ASSERT_TRUE(mgr().do_pick_again());
  EXPECT_EQ(mgr().trophy_index_pick_last(), 44);
  EXPECT_EQ(mine().count(), 1);
  // No one listens to pick_complete in this test, so no screen would ever end the draw and the
  // flag must not stay on.
  EXPECT_FALSE(mgr().is_pick_ani_ing());
}

// A refused pick must leave the back key and the deferred popups working.
TEST_F(trophy_fixture, a_refused_pick_releases_the_back_key_and_the_popup_queue) {
  load({{44, 1}, {45, 1}});
  own({44, 45});
  const engine::text_asset shut(R"({"infos": [{"i": 0, "t": 7, "c_t": 0, "c_v": 5}]})");
  ASSERT_TRUE(ns_contents_unlock::local_data::instance().load_data(&shut));
  // This refusal comes from the closed unlock row; the later one comes from the lack of
  // candidates. Both have to end with the two flags off.
  EXPECT_FALSE(mgr().do_pick()) << "not open yet";
  EXPECT_FALSE(mgr().is_pick_ing());
  EXPECT_FALSE(mgr().is_pick_ani_ing());

  const engine::text_asset open(R"({"infos": [{"i": 0, "t": 7, "c_t": 1, "c_v": 5}]})");
  ASSERT_TRUE(ns_contents_unlock::local_data::instance().load_data(&open));
  // Every trophy owned: no candidate, so the pick is refused after it began.
  EXPECT_FALSE(mgr().do_pick());
  EXPECT_EQ(toast_text(), lang_mgr::instance().get_text("ERROR_NONE"));
  EXPECT_FALSE(mgr().is_pick_ing());
  EXPECT_FALSE(mgr().is_pick_ani_ing());

  // The entry serves just to ask the queue whether it may go on now.
  const ns_popup::reserve_data_contents_unlock entry(0);
  EXPECT_TRUE(ns_popup::popup_reserve_mgr::instance().is_process_enable(entry));
  int back = 0;
  game_event_mgr::instance().event_touch_back_btn.add(this, [&back] { ++back; });
  auto* checker = ns_input_checker::esc_input_checker::instance();
  ASSERT_NE(checker, nullptr);
  checker->check_cancel();
  EXPECT_EQ(back, 1);

  // While a draw plays, both wait.
  mgr().set_is_pick_ani_ing(true);
  // The draw flag alone holds up both the popup queue and the back key: the entry is refused and
  // the count of back presses stays at 1.
  EXPECT_FALSE(ns_popup::popup_reserve_mgr::instance().is_process_enable(entry));
  checker->check_cancel();
  EXPECT_EQ(back, 1);
  mgr().set_is_pick_ani_ing(false);
  // The listener refers to the local counter, so it is removed before the test returns.
  game_event_mgr::instance().event_touch_back_btn.remove(this);
}

TEST_F(trophy_fixture, the_refund_cost_grows_with_the_trophies_owned) {
  // The costs for 1 to 12 owned trophies, so the entry for n is at n - 1.
  const std::int64_t expected[] = {100, 110, 130, 140, 160, 180, 200, 230, 260, 300, 350, 400};
  for (int n = 1; n <= 12; ++n) {
    const auto cost = mgr().calc_refund_cost(n);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->value(), expected[n - 1]) << n << " owned";
    EXPECT_EQ(cost->index(), 1) << "rubies";
  }
  // An argument of 0 stands for the number the player owns. With none owned there is no cost; with
  // five it is 160, the same as asking for 5.
  EXPECT_EQ(mgr().calc_refund_cost(0), nullptr) << "none owned";
  own({1, 2, 3, 4, 5});
  ASSERT_NE(mgr().calc_refund_cost(0), nullptr);
  EXPECT_EQ(mgr().calc_refund_cost(0)->value(), 160) << "the player's count";
}

TEST_F(trophy_fixture, lists_sort_by_ownership_or_level_then_by_index) {
  load({{1, 1}, {2, 1}, {5, 1}});
  own({5, 1});
  // Trophies 5 and 1 get equal levels, so the level order has to fall back on the index, and both
  // orders give 1, 5, 2 with the unowned trophy last.
  mine().get_item(5)->set_lv(3);
  mine().get_item(1)->set_lv(3);
  const auto row = [](int i) { return local_data::instance().get_data_using_index(i); };
  auto* sort = mgr().get_util_sort();
  const auto order = [](const util_sort::row_list& l) {
    std::vector<int> out;
    for (const auto& r : l) out.push_back(r ? r->index() : -1);
    return out;
  };
  for (auto type : {ns_sort::sort_enum::type::HAVE, ns_sort::sort_enum::type::LV}) {
    // The list is built anew in each round, as sort() changes it in place and the second order
    // would otherwise start from a sorted list.
    util_sort::row_list l = {row(2), row(5), row(1)};
    ASSERT_NE(sort->sort(&l, type, team_type::MY_TEAM), nullptr);
    EXPECT_EQ(order(l), (std::vector<int>{1, 5, 2})) << static_cast<int>(type);
  }
  util_sort::row_list l = {row(2), row(5), row(1)};
  sort->sort(&l, ns_sort::sort_enum::type::GRADE, team_type::MY_TEAM);
  EXPECT_EQ(order(l), (std::vector<int>{2, 5, 1})) << "another order leaves the list";
  util_sort::row_list empty;
  // An empty list gives null, whereas a sorted one gives a result that is not null.
  EXPECT_EQ(sort->sort(&empty, ns_sort::sort_enum::type::LV, team_type::MY_TEAM), nullptr);
  // Level beats ownership in LV order once levels differ.
  mine().get_item(1)->set_lv(1);
  // Trophy 5 is at level 3, trophy 1 at level 1 and trophy 2 is not owned, so the order is 5, 1, 2
  // although 1 has the lower index.
  l = {row(1), row(2), row(5)};
  sort->sort(&l, ns_sort::sort_enum::type::LV, team_type::MY_TEAM);
  EXPECT_EQ(order(l), (std::vector<int>{5, 1, 2}));
  EXPECT_LT(sort->sort_lv(nullptr, row(1).get(), team_type::MY_TEAM), 0) << "a missing entry first";
}

TEST_F(trophy_fixture, refresh_requests_of_one_frame_arrive_once_with_the_newest_arguments) {
  // The last argument false puts the event off to a later frame, and a second request before then
  // replaces the first: only 4 with false arrives.
  EXPECT_TRUE(mgr().dispatch_refresh(3, true, false));
  EXPECT_TRUE(mgr().dispatch_refresh(4, false, false));
  EXPECT_TRUE(refreshed.empty()) << "not before the next frame";
  step(2);
  EXPECT_EQ(refreshed, (std::vector<std::pair<int, bool>>{{4, false}}));
  step(3);
  EXPECT_EQ(refreshed.size(), 1u) << "nothing left pending";
  EXPECT_TRUE(mgr().dispatch_refresh(7, true, true));
  EXPECT_EQ(refreshed.back(), (std::pair<int, bool>{7, true})) << "a direct request arrives at once";
  mgr().refresh.remove(this);
  EXPECT_FALSE(mgr().dispatch_refresh(8, true, false)) << "nobody listens";
}

TEST_F(trophy_fixture, team_bonuses_refresh_once_per_scene_unless_forced) {
  load(SMALL);
  auto& buffs = ns_global_buff::global_buff_mgr::instance();
  const auto scene = ns_scene::scene_enum::index::GAME_M;
  EXPECT_FALSE(mgr().refresh_global_buff(static_cast<ns_scene::scene_enum::index>(-1), team_type::MY_TEAM, true));
  buffs.set_need_refresh(false);
  // Without trophies even a forced refresh returns false and leaves the flag of the bonuses alone.
  EXPECT_FALSE(mgr().refresh_global_buff(scene, team_type::MY_TEAM, true)) << "no trophy owned";
  EXPECT_FALSE(buffs.need_refresh());
  own({44, 0});
  EXPECT_TRUE(mgr().refresh_global_buff(scene, team_type::MY_TEAM, true));
  EXPECT_TRUE(buffs.need_refresh()) << "the bonuses are worked out again";
  // The flag is cleared by hand between the calls, so that each check sees what the latest call
  // did.
  buffs.set_need_refresh(false);
  EXPECT_FALSE(mgr().refresh_global_buff(scene, team_type::MY_TEAM, false)) << "this scene had its refresh";
  EXPECT_FALSE(buffs.need_refresh());
  // Forcing gets past the once-per-scene rule that stopped the call before.
  EXPECT_TRUE(mgr().refresh_global_buff(scene, team_type::MY_TEAM, true));
  EXPECT_FALSE(mgr().refresh_global_buff(scene, static_cast<team_type>(2), true)) << "no such side";
}

TEST_F(trophy_fixture, the_pick_again_count_starts_at_its_maximum_and_each_pick_uses_one) {
  load(SMALL);
  // With a maximum of 0 the subtractions below would prove nothing.
  ASSERT_GT(mgr().ad_watch_count_max(), 0);
  mgr().set_ad_watch_count_remain(0);
  EXPECT_TRUE(mgr().ad_watch_count_reset());
  const int max = mgr().ad_watch_count_max();
  EXPECT_EQ(mgr().ad_watch_count_remain(), max);
  ASSERT_TRUE(mgr().do_pick());
  EXPECT_EQ(mgr().ad_watch_count_remain(), max - 1);
  // This can follow the first pick directly because nobody listens to pick_complete, so no draw is
  // left playing.
  ASSERT_TRUE(mgr().do_pick_again());
  EXPECT_EQ(mgr().ad_watch_count_remain(), max - 2) << "a pick-again is a pick too";
}

TEST_F(trophy_fixture, the_pick_screen_shows_the_draw_and_then_lets_the_back_key_close_it) {
  load(SMALL);
  mgr().ad_watch_count_reset();
  pm().show_using_params(ns_popup::popup_enum::index::TROPHY_PICK, {});
  step(20);
  auto* p = dynamic_cast<trophy_pick_popup*>(pm().get_popup(ns_popup::popup_enum::index::TROPHY_PICK));
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->game_obj_card_->active_self()) << "nothing drawn yet";
  EXPECT_FALSE(p->game_obj_btn_pick_again_->active_self()) << "nothing to give back";
  // Before the first draw the help text already names the fixed trophy that will come.
  EXPECT_NE(p->txt_help_->get_text().find(mgr().str_name(44)), std::string::npos);
  EXPECT_EQ(p->txt_count_->get_text(), "Trophies collected: 0/6");

  click(p->game_obj_btn_pick_.get());
  // A single frame handles the click and leaves the draw still running for the checks below.
  step(1);
  ASSERT_TRUE(mine().get_item(44)) << "the first pick is the fixed trophy";
  EXPECT_TRUE(mgr().is_pick_ani_ing()) << "the draw plays";
  EXPECT_TRUE(p->game_obj_card_->active_self());
  EXPECT_EQ(p->txt_name_->get_text(), mgr().str_name(44));
  auto* checker = ns_input_checker::esc_input_checker::instance();
  ASSERT_NE(checker, nullptr);
  checker->check_cancel();
  step(10);
  EXPECT_NE(pm().get_popup(ns_popup::popup_enum::index::TROPHY_PICK), nullptr) << "the back key waits for the draw";

  // Turns the length of the draw into frames at 64 to the second, with 4 to spare for the fraction
  // cut off by the cast.
  step(static_cast<int>(trophy_pick_popup::PICK_ANI_SEC * 64) + 4);
  EXPECT_FALSE(mgr().is_pick_ani_ing());
  EXPECT_EQ(p->txt_count_->get_text(), "Trophies collected: 1/6");
  EXPECT_TRUE(p->game_obj_btn_pick_again_->active_self());
  // The same key press that did nothing during the draw now closes the screen.
  checker->check_cancel();
  step(20);
  EXPECT_EQ(pm().get_popup(ns_popup::popup_enum::index::TROPHY_PICK), nullptr) << "the back key closes it now";

  pm().show_using_params(ns_popup::popup_enum::index::TROPHY_PICK, {});
  step(20);
  // The screen was closed and shown again, so the pointer is fetched anew and the old one is not
  // used.
  p = dynamic_cast<trophy_pick_popup*>(pm().get_popup(ns_popup::popup_enum::index::TROPHY_PICK));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txt_name_->get_text(), mgr().str_name(44)) << "the last draw is on show again";
  // Closed in the middle of a draw: nothing stays held.
  click(p->game_obj_btn_pick_.get());
  step(1);
  ASSERT_TRUE(mgr().is_pick_ani_ing());
  pm().hide(ns_popup::popup_enum::index::TROPHY_PICK, false, false);
  step(3);
  EXPECT_EQ(pm().get_popup(ns_popup::popup_enum::index::TROPHY_PICK), nullptr);
  // Closing the screen has to end the draw as well, or the flag would go on blocking picks, the
  // back key and the popup queue.
  EXPECT_FALSE(mgr().is_pick_ani_ing());
}

}  // namespace
