// Leaving the clash on the player's turn: a capsule thrown at the enemy, an
// escape, and a change of the fighting pet, played on the sample battle with
// the one draw that decides each outcome forced.
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/core/enums/scene_enum.h"
#include "game/fx/unit/model_obj.h"
#include "game/turn_battle/frame/controller_abstract.h"
#include "game/turn_battle/states/capture.h"
#include "game/turn_battle/states/escape_change.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit_play_view.h"
#include "tests/game_turn_battle/battle_fixture.h"

namespace turn_battle_test {

namespace {

using sample_scene = ns_scene_sample::turn_battle_sample_scene;
using sample_controller = ns_scene_sample::turn_battle_sample_controller;
using scene_type = ns_scene::scene_enum::type;

// A plain stage of the maze lets the player run.
class escaping_controller final : public sample_controller {
 public:
  using sample_controller::sample_controller;
  bool is_escape_enable() const override { return true; }
};
class escaping_scene final : public sample_scene {
 protected:
  std::unique_ptr<ns_scene_control::controller_control_abstract> make_controller() override {
    return std::make_unique<escaping_controller>(this);
  }
};
constexpr const char* ESCAPE_SCENE = "turn_battle_escaping";

class leave_clash_fixture : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    rt_->register_scene(ESCAPE_SCENE, [](engine::runtime& r) {
      ns_scene_sample::build_turn_battle_sample(r, [](engine::game_object& o) { return o.add_component<escaping_scene>(); });
    });
  }

  // The battle from the seed, up to the player's first attack turn.
  void start_to_my_attack(std::uint64_t in_seed, const char* in_scene = sample_scene::SCENE_NAME) {
    start(in_seed, {.stage = 3, .pet_index = -1, .player_lv = 30, .player_skill_lv = 3}, in_scene);
    ASSERT_TRUE(play_to_my_attack());
  }

  int maze_pets() const { return ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().count(); }
  int kills() const { return scene()->controller() ? scene()->controller()->enemy_kill_count() : -1; }
  // The creature is drawn on the field, whole: shown, and no fade running.
  static bool stands_drawn(ns_unit::unit* in_unit) {
    if (!in_unit || !in_unit->owner().active_in_hierarchy() || !in_unit->is_visible()) return false;
    const auto* look = dynamic_cast<const ns_unit::model_obj*>(in_unit->model_obj());
    return look && !look->is_ani_ing_alpha();
  }
};

int maze_preset() {
  return ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM, scene_type::DUNGEON_MAZE);
}

// Another pet of the maze, of the kind of the player's creature, put into the
// party's slot (-1: kept out of the party).
std::shared_ptr<ns_unit::pet::pet_info> add_party_pet(int in_slot) {
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  ns_unit::unit* mine = ns_unit::unit_mgr::instance().get_alive_unit(0);
  auto record = store.add_item(mine ? mine->unit_index() : 1, false, 20, 2);
  if (record && in_slot >= 0) ns_party::party_info_mgr_my::instance().equip_set(maze_preset(), in_slot, record->list_index());
  return record;
}

}  // namespace

TEST(capture_and_escape_chances, follow_the_hp_of_the_enemy) {
  struct row {
    float hp, capture, escape;
  };
  // Below a fifth of its HP a creature is easier to hold, below a tenth easier still.
  const row rows[] = {{1.0f, 0.05f, 0.05f},   {0.5f, 0.375f, 0.425f},  {0.2f, 0.57f, 0.65f},
                      {0.15f, 0.6525f, 0.6875f}, {0.1f, 0.685f, 0.725f}, {0.05f, 0.7675f, 0.7625f},
                      {0.0f, 0.8f, 0.8f}};
  for (const row& r : rows) {
    EXPECT_NEAR(ns_scene_control::capture_prob(r.hp), r.capture, 1e-6f) << "hp " << r.hp;
    EXPECT_NEAR(ns_scene_control::escape_prob(r.hp), r.escape, 1e-6f) << "hp " << r.hp;
  }
}

TEST_F(leave_clash_fixture, a_capsule_that_holds_makes_the_enemy_a_pet_of_the_maze) {
  using idx = ns_popup::popup_enum::index;
  auto& popups = ns_popup::popup_mgr::instance();
  auto& party = ns_party::party_info_mgr_my::instance();
  // The new pet joins the maze party where a slot is free; with the party
  // full it stays in the store and the player is told it was dismissed.
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "party full" : "a free slot");
    trace.clear();
    start_to_my_attack(7);
    if (full) {
      for (int slot = 1; slot < ns_party::party_enum::SLOT_COUNT_MAX; ++slot) ASSERT_TRUE(add_party_pet(slot));
    }
    const int pets = maze_pets();
    ns_unit::unit* enemy = unit_of(team_type::ENEMY_TEAM);
    ASSERT_NE(enemy, nullptr);
    const int species = enemy->unit_index();
    ns_battle::battle_event_mgr::instance().dispatch_capture_state_refresh(E::capture_state::START);
    ASSERT_TRUE(in_state(state_type::CAPTURE_START));
    source->next_ = 0.0f;
    ASSERT_TRUE(play_until(state_type::CAPTURE_SUCC, 32 * 10));
    EXPECT_TRUE(saw("\"event\":\"capture_rolled\""));
    EXPECT_TRUE(saw("\"held\":true"));
    ASSERT_EQ(maze_pets(), pets + 1);
    EXPECT_EQ(unit_of(team_type::ENEMY_TEAM), nullptr);
    EXPECT_EQ(kills(), 1);
    EXPECT_TRUE(ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance().is_exist(species));
    auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
    const auto caught = store.get_item_using_list_order(store.count() - 1);
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->pet_index(), species);
    EXPECT_EQ(party.get_slot(maze_preset(), caught->list_index()) >= 0, !full);
    int dismissals_queued = 0;
    for (const auto& entry : ns_popup::popup_reserve_mgr::instance().items())
      dismissals_queued += entry->type() == ns_popup::popup_enum::reserve_type::PET_DISMISS_CAPTURE;
    EXPECT_EQ(dismissals_queued, full ? 1 : 0);
    // The captured popup comes from the queue; the battle, with no enemy
    // left, is won once the player has closed the popups.
    for (int i = 0; i < 32 * 4 && !popups.is_show(idx::PET_CAPTURE_SUCC); ++i) step();
    ASSERT_TRUE(popups.is_show(idx::PET_CAPTURE_SUCC));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_FALSE(in_state(state_type::CLEAR));
    popups.hide(idx::PET_CAPTURE_SUCC, false, false);
    // The player closes what follows: the dismissal with its help where the
    // party was full, and the offer to replace a starting pet of that kind
    // (the first case made it one).
    for (int i = 0; i < 32 * 6 && !in_state(state_type::CLEAR); ++i) {
      for (idx shown : {idx::COMMON_POPUP, idx::PET_DISMISS_CAPTURE, idx::PET_REPLACE_STARTING})
        if (popups.is_show(shown)) popups.hide(shown, false, false);
      play_frame();
    }
    EXPECT_TRUE(in_state(state_type::CLEAR));
    int dismissals_shown = 0;
    for (const auto& e : trace.events("popup_show"))
      dismissals_shown += e.value("index", -1) == static_cast<int>(idx::PET_DISMISS_CAPTURE);
    EXPECT_EQ(dismissals_shown, full ? 1 : 0);
    rt_->load_scene_now("ui_popup_sample");  // the battle scene goes
    step();
  }
}

TEST_F(leave_clash_fixture, a_capsule_that_breaks_passes_the_turn_and_angers_the_creature) {
  start_to_my_attack(7);
  const int pets = maze_pets();
  ns_battle::battle_event_mgr::instance().dispatch_capture_state_refresh(E::capture_state::START);
  source->next_ = 1.0f;
  ASSERT_TRUE(play_until(state_type::CAPTURE_FAIL, 32 * 10));
  EXPECT_TRUE(saw("\"held\":false"));
  for (int i = 0; i < 32 * 10 && in_state(state_type::CAPTURE_FAIL); ++i) play_frame();
  // Out of the capsule the creature is enraged (the rage skill's buff, row 2).
  ns_unit::unit* enemy = unit_of(team_type::ENEMY_TEAM);
  ASSERT_NE(enemy, nullptr);
  EXPECT_TRUE(enemy->unit_play_data()->has_buff(2));
  EXPECT_TRUE(in_state(state_type::TURN_ENEMY_READY) || in_state(state_type::TURN_ENEMY));
  // It came back out of the capsule and stands drawn for the turn it takes.
  EXPECT_TRUE(stands_drawn(enemy));
  EXPECT_EQ(maze_pets(), pets);
  EXPECT_EQ(kills(), 0);
}

TEST_F(leave_clash_fixture, a_capture_that_cannot_be_recorded_leaves_the_creature_on_the_field) {
  start_to_my_attack(7);
  const int pets = maze_pets();
  ns_unit::unit* enemy = unit_of(team_type::ENEMY_TEAM);
  ASSERT_NE(enemy, nullptr);
  ns_battle::battle_event_mgr::instance().dispatch_capture_state_refresh(E::capture_state::START);
  source->next_ = 0.0f;
  ASSERT_TRUE(play_until(state_type::CAPTURE_ING, 32 * 10));
  // The player's store can take no record (a broken saved counter).
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  const int index_last = store.index_last();
  store.set_index_last(-1);
  ASSERT_TRUE(play_until(state_type::CAPTURE_FAIL, 32 * 10));
  EXPECT_EQ(maze_pets(), pets);
  EXPECT_EQ(kills(), 0);
  ASSERT_TRUE(play_until(state_type::TURN_ENEMY_READY, 32 * 10));
  EXPECT_NE(unit_of(team_type::ENEMY_TEAM), nullptr);
  store.set_index_last(index_last);
}

TEST_F(leave_clash_fixture, a_throw_without_a_capsule_player_still_passes_the_turn) {
  start_to_my_attack(7);
  for (auto* c : rt_->find_components<ns_scene_control::capture_controller>()) rt_->destroy_immediate(&c->owner());
  ns_battle::battle_event_mgr::instance().dispatch_capture_state_refresh(E::capture_state::START);
  EXPECT_TRUE(in_state(state_type::CAPTURE_FAIL));
  EXPECT_TRUE(play_until(state_type::TURN_ENEMY_READY, 32 * 10));
}

TEST_F(leave_clash_fixture, an_escape_brings_a_new_enemy_or_gives_the_turn_away) {
  struct row {
    float draw;
    state_type next;
  };
  for (const row r : {row{0.0f, state_type::MAKE_ENEMY_TEAM}, row{1.0f, state_type::TURN_ENEMY_READY}}) {
    SCOPED_TRACE(r.draw);
    trace.lines.clear();
    start_to_my_attack(11, ESCAPE_SCENE);
    ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, E::command_type::ESCAPE,
                                                                     nullptr);
    ASSERT_TRUE(in_state(state_type::ESCAPE));
    source->next_ = r.draw;
    EXPECT_TRUE(play_until(r.next, 32 * 10));
    EXPECT_TRUE(saw("\"event\":\"escape\""));
  }
}

TEST_F(leave_clash_fixture, escape_is_refused_where_the_stage_forbids_it) {
  start_to_my_attack(11);
  ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, E::command_type::ESCAPE,
                                                                   nullptr);
  for (int i = 0; i < 32 * 3; ++i) step();
  EXPECT_TRUE(in_state(state_type::TURN_MY));
  EXPECT_FALSE(saw("\"event\":\"escape\""));
}

TEST_F(leave_clash_fixture, a_chosen_pet_comes_out_and_the_turn_passes) {
  start_to_my_attack(7);
  ns_unit::unit* before = unit_of(team_type::MY_TEAM);
  ASSERT_NE(before, nullptr);
  auto record = add_party_pet(1);
  ASSERT_NE(record, nullptr);
  const int before_hp_max = before->hp_max();
  // What the side's HP gauge on the HUD is told while the change plays.
  std::vector<int> hp_max_told;
  auto& pets = ns_unit::pet::pet_mgr::instance();
  const int key = pets.join_hp_refresh([&](int in_team, int, int, int in_max) {
    if (in_team == static_cast<int>(team_type::MY_TEAM)) hp_max_told.push_back(in_max);
  });
  pets.dispatch_change_state_start(record);
  ASSERT_TRUE(in_state(state_type::PET_CHANGE_ANI));
  ASSERT_TRUE(play_until_trace("\"event\":\"pet_change\"", 32 * 12));
  pets.leave_hp_refresh(key);
  EXPECT_TRUE(saw("\"result\":\"succ\""));
  ns_unit::unit* after = unit_of(team_type::MY_TEAM);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->unit_list_index(), record->list_index());
  // The battle goes on with the new creature standing drawn on the field;
  // until then the gauge heard only of the creature that was fighting.
  EXPECT_TRUE(stands_drawn(after));
  for (int told : hp_max_told) EXPECT_EQ(told, before_hp_max);
  EXPECT_EQ(ns_battle::battle_info_mgr::instance().current_party_slot_my, 1);
  EXPECT_TRUE(play_until(state_type::TURN_ENEMY_READY, 32 * 4));
}

TEST_F(leave_clash_fixture, a_pet_change_that_cannot_be_made_gives_the_turn_back_with_the_same_creature) {
  start_to_my_attack(7);
  ns_unit::unit* before = unit_of(team_type::MY_TEAM);
  ASSERT_NE(before, nullptr);
  const int before_list_index = before->unit_list_index();
  auto record = add_party_pet(-1);  // not in the party
  ASSERT_NE(record, nullptr);
  ns_unit::pet::pet_mgr::instance().dispatch_change_state_start(record);
  for (int i = 0; i < 4; ++i) step();
  EXPECT_TRUE(in_state(state_type::TURN_MY));
  EXPECT_TRUE(saw("\"result\":\"fail\""));
  ns_unit::unit* after = unit_of(team_type::MY_TEAM);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->unit_list_index(), before_list_index);
  EXPECT_EQ(ns_battle::battle_info_mgr::instance().pet_change_target, nullptr);
}

TEST_F(leave_clash_fixture, a_summon_circle_that_never_signals_does_not_hold_the_new_creature_back) {
  start_to_my_attack(7);
  for (auto* c : rt_->find_components<ns_scene_control::pet_change_controller>()) c->set_summon_circle(nullptr);
  auto record = add_party_pet(1);
  ASSERT_NE(record, nullptr);
  ns_unit::pet::pet_mgr::instance().dispatch_change_state_start(record);
  ASSERT_TRUE(play_until_trace("\"event\":\"pet_change\"", 32 * 15));
  EXPECT_TRUE(saw("\"event\":\"timeout\""));
  EXPECT_TRUE(saw("\"result\":\"succ\""));
}

}  // namespace turn_battle_test
