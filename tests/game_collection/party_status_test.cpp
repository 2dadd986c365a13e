// The party markers of a battle screen and the party manager's deferred
// refresh: markers read the side's current party and the pets' battle data;
// the refresh reaches listeners one frame after the request, a repeated
// request in the wait delivers once with the last arguments, and the row
// rebuilds only for its own side or for no side.
#include "tests/game_ui/ui_fixture.h"

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "game/collection/party/party_status.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_play_view.h"
#include "tests/game_core/scene_stub.h"

namespace {

using team_type = ns_team::team_enum::team_type;
using status = ns_party::party_enum::status;

// Only what the markers read: alive or not.
struct play_state : ns_unit::unit_play_view {
  int hp_ = 10;
  int hp() const override { return hp_; }
  int hp_prev() const override { return hp_; }
  int hp_max() const override { return 10; }
  void set_hp(int v) override { hp_ = v; }
  int mp() const override { return 0; }
  int mp_max() const override { return 10; }
  bool is_alive() const override { return hp_ > 0; }
  bool add_hp(int, bool) override { return false; }
  bool add_hp_ratio(float, bool) override { return false; }
  bool sub_hp(int) override { return false; }
  bool add_mp(int) override { return false; }
  bool sub_mp(int) override { return false; }
  bool do_kill() override { return false; }
  int kill_count() const override { return 0; }
  int lv() const override { return 1; }
  ns_unit::unit_stat* stat() const override { return nullptr; }
  void set_did_battle(bool) override {}
  bool has_buff(int) const override { return false; }
  std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool) const override { return nullptr; }
  ns_skill::skill_info* get_skill_info_using_order(int) const override { return nullptr; }
};

struct party_status_fixture : ui_fixture {
  std::map<std::pair<int, int>, play_state> plays;
  std::shared_ptr<ns_party::party_info> party;
  std::unique_ptr<ns_party::party_info> party_before;

  // The battle sides hold the test's battle data of each pet.
  struct side_answers final : ns_unit::battle_side_questions {
    explicit side_answers(party_status_fixture& in_f) : f(in_f) {}
    ns_unit::unit_play_view* find_play_data(int t, int i) const override {
      auto it = f.plays.find({t, i});
      return it == f.plays.end() ? nullptr : &it->second;
    }
    party_status_fixture& f;
  };
  std::optional<ns_seam::scoped_answer<ns_unit::battle_side_questions>> sides;

  void SetUp() override {
    ui_fixture::SetUp();
    sides.emplace(std::make_unique<side_answers>(*this));
    party = ns_party::party_info_mgr::get_item(team_type::MY_TEAM, ns_party::scene_type::GAME);
    ASSERT_TRUE(party);
    party_before = std::make_unique<ns_party::party_info>(*party);
    party->reset();
  }
  void TearDown() override {
    if (party && party_before) party->clone(party_before.get());
    ns_party::party_mgr::instance().event_refresh.remove(this);
    sides.reset();
    ui_fixture::TearDown();
  }

  ns_party::party_status_list* make_row(team_type in_team) {
    return ns_party::make_party_status_list(*rt_->find("ui_popup_sample"),
                                            {engine::ui::anchor_preset::middle_center, {0, 0}, {340, 48}, true}, in_team);
  }
  static std::vector<status> shown(const ns_party::party_status_list* in_row) {
    std::vector<status> out;
    for (auto* i : in_row->items()) out.push_back(i->get_status());
    return out;
  }
};

TEST_F(party_status_fixture, markers_show_each_slot_of_the_current_party) {
  party->equip_set(0, 0);
  party->equip_set(1, 1);
  party->equip_set(2, 7);  // a pet without battle data
  plays[{0, 0}].hp_ = 10;
  plays[{0, 1}].hp_ = 0;
  auto* row = make_row(team_type::MY_TEAM);
  step();
  const std::vector<status> want = {status::NORMAL, status::DEAD, status::EMPTY, status::EMPTY, status::EMPTY,
                                    status::EMPTY};
  EXPECT_EQ(shown(row), want);
  ASSERT_EQ(row->items().size(), 6u);
  auto bg_of = [](ns_party::party_status_item* in_item) { return in_item->img_bg_.get()->get_sprite(); };
  EXPECT_EQ(bg_of(row->items()[0]), row->items()[0]->sprite_bg_left_);
  EXPECT_EQ(bg_of(row->items()[1]), row->items()[1]->sprite_bg_normal_);
  EXPECT_EQ(bg_of(row->items()[5]), row->items()[5]->sprite_bg_right_);
  EXPECT_EQ(row->items()[1]->img_icon_.get()->get_sprite(), row->items()[1]->sprite_icon_dead_);

  // A click on an empty marker names its state.
  EXPECT_EQ(row->items()[2]->str_status(), "Empty slot");
  EXPECT_EQ(row->items()[0]->str_status(), "Ready to fight");
  EXPECT_EQ(row->items()[1]->str_status(), "Fainted");
}

TEST_F(party_status_fixture, the_refresh_arrives_one_frame_later_with_the_last_request) {
  std::vector<std::tuple<team_type, int, int>> heard;
  ns_party::party_mgr::instance().event_refresh.add(
      this, [&heard](team_type t, int p, int s) { heard.emplace_back(t, p, s); });
  auto& mgr = ns_party::party_mgr::instance();
  ASSERT_TRUE(mgr.dispatch_refresh(team_type::MY_TEAM, 1, 2));
  EXPECT_TRUE(heard.empty());
  // A second request in the wait replaces the first.
  ASSERT_TRUE(mgr.dispatch_refresh(team_type::ENEMY_TEAM, 3, 4));
  step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::make_tuple(team_type::ENEMY_TEAM, 3, 4));
  step(3);
  EXPECT_EQ(heard.size(), 1u);
  // Each later request is delivered once more.
  ASSERT_TRUE(mgr.dispatch_refresh(team_type::MY_TEAM, -1, -1));
  step();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], std::make_tuple(team_type::MY_TEAM, -1, -1));
  // The wait stands still while the game is paused.
  game_info_mgr::instance().set_is_pause(true);
  ASSERT_TRUE(mgr.dispatch_refresh(team_type::MY_TEAM, 5, 5));
  step(3);
  EXPECT_EQ(heard.size(), 2u);
  game_info_mgr::instance().set_is_pause(false);
  step();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2], std::make_tuple(team_type::MY_TEAM, 5, 5));
  // Nobody listening: refused.
  ns_party::party_mgr::instance().event_refresh.remove(this);
  EXPECT_FALSE(mgr.dispatch_refresh(team_type::MY_TEAM, -1, -1));
}

TEST_F(party_status_fixture, the_row_rebuilds_on_the_deferred_refresh_of_its_side) {
  party->equip_set(0, 0);
  party->equip_set(1, 1);
  plays[{0, 0}].hp_ = 10;
  plays[{0, 1}].hp_ = 10;
  auto* row = make_row(team_type::MY_TEAM);
  step();
  ASSERT_EQ(shown(row)[1], status::NORMAL);

  // The second pet faints; the row shows it only after the refresh.
  plays[{0, 1}].hp_ = 0;
  auto& mgr = ns_party::party_mgr::instance();
  ASSERT_TRUE(mgr.dispatch_refresh(team_type::ENEMY_TEAM, -1, -1));
  step(2);
  EXPECT_EQ(shown(row)[1], status::NORMAL);
  ASSERT_TRUE(mgr.dispatch_refresh(team_type::MY_TEAM, -1, -1));
  EXPECT_EQ(shown(row)[1], status::NORMAL);
  step();
  EXPECT_EQ(shown(row)[1], status::DEAD);

  // A refresh naming no side rebuilds it too.
  plays[{0, 0}].hp_ = 0;
  ASSERT_TRUE(mgr.dispatch_refresh(team_type::NONE, -1, -1));
  step();
  EXPECT_EQ(shown(row)[0], status::DEAD);

  // A hidden row does not follow; it rebuilds when shown again.
  plays[{0, 0}].hp_ = 5;
  row->owner().set_active(false);
  mgr.dispatch_refresh(team_type::MY_TEAM, -1, -1);
  step();
  row->owner().set_active(true);
  EXPECT_EQ(shown(row)[0], status::NORMAL);
}

TEST_F(party_status_fixture, a_one_slot_party_shows_no_markers) {
  // The enemy's parties hold six slots outside the maze; the row needs at
  // least two to show anything.
  auto enemy = ns_party::party_info_mgr::get_item(team_type::ENEMY_TEAM, ns_party::scene_type::GAME);
  ASSERT_TRUE(enemy);
  auto* row = make_row(team_type::ENEMY_TEAM);
  step();
  EXPECT_EQ(row->items().size(), static_cast<std::size_t>(enemy->count_max()));
  cm_test::scene_stub maze_scene(ns_party::scene_type::DUNGEON_MAZE);
  auto maze = ns_party::party_info_mgr::get_item(team_type::ENEMY_TEAM, ns_party::scene_type::DUNGEON_MAZE);
  ASSERT_TRUE(maze);
  EXPECT_EQ(maze->count_max(), 1);
  EXPECT_FALSE(row->make_items());
  EXPECT_TRUE(row->items().empty());
}

}  // namespace
