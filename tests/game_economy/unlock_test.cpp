// Content unlock: which rows a rise of the stage or of the team level opens,
// the use check with its notices, the refusal text for a low team level, the
// announcement a queued unlock opens, and the new-content badge.
#include "economy_fixture.h"

#include "engine/core/resources.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/economy/unlock/contents_unlock_mgr.h"
#include "game/economy/unlock/unlock_popup.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/ui/widget/widgets.h"
#include "tests/game_core/scene_stub.h"

namespace {

using namespace ns_contents_unlock;
using T = contents_unlock_enum::type;
using scene_type = ns_scene::scene_enum::type;

// Runs the content unlock manager against small tables loaded from text and checks what it queues,
// answers and shows. A test loads its rows, puts a stub scene in place where the scene matters,
// reports a rise from an old value to a new one, and then reads the popup queue and the event
// count. The manager, the table and the queue are singletons that outlive a test, so the fixture
// empties the queue at both ends and takes its listener off again. The later tests go on from the
// queue to the announcement popup and to the badge that listens for the same unlock event.
struct unlock_fixture : economy_fixture {
  int unlock_events = 0;

  void SetUp() override {
    economy_fixture::SetUp();
    queue().reset();
    mgr().unlock_succ.add(this, [this] { ++unlock_events; });
  }
  void TearDown() override {
    // The listener is keyed by this fixture and captures it, so it has to go before the fixture is
    // destroyed or the next unlock would call into a dead object.
    mgr().unlock_succ.remove(this);
    queue().reset();
    economy_fixture::TearDown();
  }
  static contents_unlock_mgr& mgr() { return contents_unlock_mgr::instance(); }
  static ns_popup::popup_reserve_mgr& queue() { return ns_popup::popup_reserve_mgr::instance(); }
  static void load(const std::string& in_rows) {
    // A failed ASSERT leaves only this helper, not the test that called it, so a bad table shows
    // up here first and then as failures further down.
    const engine::text_asset asset(in_rows);
    ASSERT_TRUE(local_data::instance().load_data(&asset));
  }
  // The row positions queued for their announcement, in order.
  static std::vector<int> queued() {
    std::vector<int> out;
    // Entries of another kind fail the cast and are passed over, so the tests compare unlock rows
    // alone.
    for (const auto& e : queue().items())
      if (auto* d = dynamic_cast<const ns_popup::reserve_data_contents_unlock*>(e.get())) out.push_back(d->index());
    return out;
  }
};

// Two stage rows (10 and 20 stages cleared), an ordeal and a PvP row at team
// level 5.
const char* DETECTION_ROWS = R"({"infos": [
{"i": 0, "t": 0, "c_t": 0, "c_v": 10},
{"i": 1, "t": 2, "c_t": 0, "c_v": 20},
{"i": 2, "t": 14, "c_t": 1, "c_v": 5},
{"i": 3, "t": 12, "c_t": 1, "c_v": 5}
]})";

TEST_F(unlock_fixture, a_rise_queues_the_rows_it_crossed_and_raises_one_event_in_the_game_scene) {
  load(DETECTION_ROWS);
  cm_test::scene_stub scene(scene_type::GAME);
  struct kase {
    const char* what;
    bool by_stage;
    int now, prev;
    std::vector<int> found;
  };
  // A stage counts as cleared once the next one is reached, so a stage row opens when prev <=
  // value < now: 21 after 10 takes 10 and 20, while 21 after 11 takes only 20. A team level counts
  // as soon as it is reached, so there the rule is prev < value <= now: 5 after 4 opens a row at
  // 5, 6 after 5 does not.
  const kase cases[] = {
      {"stage 21 after 10 crosses both stage rows", true, 21, 10, {0, 1}},
      {"stage 21 after 11 crosses the second", true, 21, 11, {1}},
      {"stage 11 after 10 crosses the first", true, 11, 10, {0}},
      {"stage 12 after 11 crosses none", true, 12, 11, {}},
      {"stage 1 is no rise", true, 1, 0, {}},
      {"team level 5 after 4: the ordeal is left out", false, 5, 4, {3}},
      {"team level 6 after 5 crosses none", false, 6, 5, {}},
  };
  for (const auto& k : cases) {
    // Without this reset the second case would still see rows 0 and 1 left by the first.
    queue().reset();
    unlock_events = 0;
    const bool any = k.by_stage ? mgr().check_unlock_using_stage(k.now, k.prev)
                                : mgr().check_unlock_using_team_lv(k.now, k.prev);
    EXPECT_EQ(any, !k.found.empty()) << k.what;
    EXPECT_EQ(queued(), k.found) << k.what;
    // The event is raised once for a call, not once for a row: the first case queues two rows and
    // still counts 1.
    EXPECT_EQ(unlock_events, k.found.empty() ? 0 : 1) << k.what;
  }

  // A row already waiting is not queued twice.
  queue().reset();
  EXPECT_TRUE(mgr().check_unlock_using_stage(11, 10));
  // The answer reports that a row was crossed, not that an entry was added, so the repeat is true
  // as well while the queue keeps a single row 0.
  EXPECT_TRUE(mgr().check_unlock_using_stage(11, 10));
  EXPECT_EQ(queued(), std::vector<int>{0});

  // Outside the GAME scene nothing opens.
  queue().reset();
  // In the GAME scene these two calls would find row 1 and row 3, so the scene alone makes them
  // answer false.
  scene.set_type(scene_type::DUNGEON_MAZE);
  EXPECT_FALSE(mgr().check_unlock_using_stage(21, 11));
  EXPECT_FALSE(mgr().check_unlock_using_team_lv(5, 4));
  EXPECT_TRUE(queued().empty());
}

TEST_F(unlock_fixture, the_use_check_allows_team_level_rows_and_says_so_only_for_a_missing_row) {
  struct kase {
    const char* what;
    const char* rows;
    bool allowed;
    bool toast;
  };
  // All four cases ask for content 7, the trophies. A stage row refuses without a word; the notice
  // is kept for a table that has no usable row, which includes a row whose condition is neither
  // stage nor team level.
  const kase cases[] = {
      {"a stage row", R"({"infos": [{"i": 0, "t": 7, "c_t": 0, "c_v": 30}]})", false, false},
      {"a team-level row", R"({"infos": [{"i": 0, "t": 7, "c_t": 1, "c_v": 5}]})", true, false},
      {"no row of the content", R"({"infos": [{"i": 0, "t": 5, "c_t": 1, "c_v": 5}]})", false, true},
      {"a row of another condition", R"({"infos": [{"i": 0, "t": 7, "c_t": 4, "c_v": 5}]})", false, true},
  };
  for (const auto& k : cases) {
    load(k.rows);
    EXPECT_EQ(mgr().check_use_enable(T::TROPHY, -1, true), k.allowed) << k.what;
    EXPECT_EQ(toast_text(), k.toast ? lang_mgr::instance().get_text("ERROR_NONE") : std::string()) << k.what;
    // The notice is closed and a step is run between cases, so that text left by one case is not
    // read as the next one's.
    pm().hide(ns_popup::popup_enum::index::NOTICE, false, false);
    step();
  }
  // Not asked to tell: no toast.
  EXPECT_FALSE(mgr().check_use_enable(T::TROPHY, -1, false));
  EXPECT_EQ(toast_text(), std::string());

  // In the error state every check answers false, silently.
  load(R"({"infos": [{"i": 0, "t": 7, "c_t": 1, "c_v": 5}]})");
  game_info_mgr::instance().set_is_error(true);
  // The row just loaded is of the kind allowed above, so only the error flag can turn the answer
  // to false.
  EXPECT_FALSE(mgr().check_use_enable(T::TROPHY, -1, true));
  game_info_mgr::instance().set_is_error(false);
  EXPECT_EQ(toast_text(), std::string());
  EXPECT_FALSE(mgr().check_use_enable(T::NONE, -1, true));
}

TEST_F(unlock_fixture, a_sub_type_picks_its_own_row_and_the_low_level_text_has_two_parts) {
  load(R"({"infos": [
{"i": 0, "t": 8, "t_s": 1, "c_t": 1, "c_v": 10},
{"i": 1, "t": 8, "t_s": 2, "c_t": 1, "c_v": 20}
]})");
  ASSERT_NE(mgr().get_data(T::SKILL_SLOT, 2), nullptr);
  EXPECT_EQ(mgr().get_data(T::SKILL_SLOT, 2)->condition_value(), 20);
  // Sub type -1 means no preference and yields the first row of the content, here the one with 10.
  // A sub type that is given must match exactly: 3 finds nothing and does not fall back to another
  // row.
  EXPECT_EQ(mgr().get_data(T::SKILL_SLOT, -1)->condition_value(), 10);
  EXPECT_EQ(mgr().get_data(T::SKILL_SLOT, 3), nullptr);
  EXPECT_EQ(mgr().get_data(T::NONE, -1), nullptr);

  // The first number is the player's level and the second the level needed.
  const std::string low = mgr().str_fail_team_lv(3, 1);
  EXPECT_NE(low.find("<color=#FFF999>1</color>"), std::string::npos) << low;
  EXPECT_EQ(low.substr(low.size() - 2), "\n\n") << "no second part below level 2";
  const std::string high = mgr().str_fail_team_lv(3, 5);
  EXPECT_NE(high.find("\n\nReaching team level 5 takes 400 experience."), std::string::npos) << high;
  EXPECT_NE(high.find("(your level: 3)"), std::string::npos) << high;
}

// The shipped table: read at login, every row a content and a condition,
// and the trophies open by team level.
TEST_F(unlock_fixture, the_games_table_names_a_content_and_a_condition_in_every_row) {
  ASSERT_TRUE(local_data::instance().load_data(false));
  // An empty table would let the loop below pass without checking anything.
  ASSERT_GT(local_data::instance().item_count(), 0);
  for (int pos : *local_data::instance().index_list()) {
    const auto d = mgr().get_data(pos);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->index(), pos);
    EXPECT_FALSE(mgr().str_contents_desc(d->type()).empty() && d->type() != T::SOLDIER_SKIN) << "row " << pos;
    EXPECT_TRUE(d->condition() == contents_unlock_enum::condition::STAGE_CLEAR ||
                d->condition() == contents_unlock_enum::condition::TEAM_LV)
        << "row " << pos;
    EXPECT_GT(d->condition_value(), 0) << "row " << pos;
  }
  EXPECT_TRUE(mgr().check_use_enable(T::TROPHY, -1, false));
}

TEST_F(unlock_fixture, a_queued_unlock_opens_its_announcement_which_closes_only_after_its_guard) {
  load(R"({"infos": [{"i": 0, "t": 0, "c_t": 0, "c_v": 10}, {"i": 1, "t": 7, "c_t": 1, "c_v": 5}]})");
  cm_test::scene_stub scene(scene_type::GAME);
  ASSERT_TRUE(mgr().check_unlock_using_team_lv(5, 4));
  contents_unlock_popup* p = nullptr;
  // The queue opens its popup some steps later, so the test polls for at most 512 steps. It stops
  // at the first step that finds the popup, which keeps the checks below well inside the guard
  // time.
  for (int k = 0; k < 64 * 8 && !p; ++k) {
    step();
    p = dynamic_cast<contents_unlock_popup*>(pm().get_popup(ns_popup::popup_enum::index::CONTENTS_UNLOCK));
  }
  ASSERT_NE(p, nullptr) << "the queue opened the announcement";
  // The entry leaves the queue when its popup opens.
  EXPECT_TRUE(queued().empty());
  EXPECT_EQ(p->txt_name_->get_text(), lang_mgr::instance().get_text("TROPHY"));
  EXPECT_EQ(p->txt_desc_->get_text(), lang_mgr::instance().get_text("TROPHY_GUIDE_DEFAULT_1"));
  EXPECT_EQ(p->img_icon_->get_sprite(), mgr().get_pic(T::TROPHY)) << "the content's icon";
  EXPECT_EQ(p->animator_->current_state(), contents_unlock_popup::ANI_NAME_SHOW);
  EXPECT_FALSE(p->is_hide_when_click_dark_layer()) << "too early to close";
  EXPECT_FALSE(p->game_obj_close_msg_->active_self());
  // The cast drops any fraction of a step, and the two extra steps carry the popup past the end of
  // the guard.
  step(static_cast<int>(contents_unlock_popup::CLOSE_GUARD_SEC * 64) + 2);
  EXPECT_TRUE(p->is_hide_when_click_dark_layer());
  EXPECT_TRUE(p->game_obj_close_msg_->active_self());

  // The table holds rows 0 and 1 only.
  EXPECT_FALSE(mgr().show_unlock_popup(7)) << "no such row";
  EXPECT_FALSE(mgr().show_unlock_popup(-1));
}

// A badge that counts as new while its flag is set.
class flag_new : public new_obj {
 public:
  // Static, so a test can set it before the component exists; the value stays between tests, so
  // each one must set it first.
  static inline bool flag = false;
  bool is_new() const override { return flag; }
};

TEST_F(unlock_fixture, a_new_badge_hears_every_unlock_while_it_lives) {
  engine::game_object* o = rt_->create_object("badge", nullptr);
  flag_new::flag = false;
  o->add_component<flag_new>();
  step();
  EXPECT_FALSE(o->active_self());
  flag_new::flag = true;
  // No step runs between setting the flag and this call, so it is the event, not a frame update,
  // that shows the badge.
  EXPECT_TRUE(mgr().dispatch_unlock_succ());
  EXPECT_TRUE(o->active_self()) << "the unlock shows the badge";
  rt_->destroy_immediate(o);
  step();
  // The fixture listens too, and its listener would make the dispatch answer true. With it gone
  // the answer depends on the badge alone.
  mgr().unlock_succ.remove(this);
  EXPECT_FALSE(mgr().dispatch_unlock_succ()) << "a destroyed badge no longer listens";
}

}  // namespace
