// A battle side's registry, queue and party data, its utility's positions
// and group operations, the trainer figure, and the battle manager's
// side look-ups and scene change.
#include <gtest/gtest.h>

#include "game/battle/battle_event_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/battle/trainer/trainer.h"
#include "game/units/pet/pet_info.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_play_data.h"
#include "game/units/unit/unit_play_view.h"
#include "tests/game_core/scene_stub.h"
#include "team_fixture.h"

namespace {

using namespace team_test;
using ns_team::util_pos_game;
using ns_team::util_team_enemy;
using ns_team::util_team_my;

struct sides : maze_field {
  void SetUp() override {
    maze_field::SetUp();
    ASSERT_TRUE(ns_battle::battle_mgr::instance().init_team());
  }
  ns_team::team_abstract* my() const { return ns_battle::battle_mgr::instance().team_my(); }
  ns_team::team_abstract* enemy() const { return ns_battle::battle_mgr::instance().team_enemy(); }
  // My fighting creature, made through my side's queue.
  ns_unit::unit* make_mine() {
    if (!my()->make_reserved_items(true)) return nullptr;
    return my()->make_reserved_item(true);
  }
};

TEST_F(sides, the_registry_keeps_one_unit_per_id_and_only_its_own_side) {
  ns_unit::unit* mine = make_mine();
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(my()->is_exist_unit(mine));
  EXPECT_EQ(my()->get_unit(mine->id()), mine);
  EXPECT_EQ(my()->get_unit_using_unit_list_index(mine->unit_list_index()), mine);
  EXPECT_EQ(my()->get_unit(-1), nullptr);
  // A unit of the other side raised on the event is left alone.
  ns_battle::battle_event_mgr::instance().dispatch_unit_add(mine);
  EXPECT_EQ(my()->unit_count(), 1);
  EXPECT_EQ(enemy()->unit_count(), 0);
  // Play data: one per list index, made once.
  auto* a = my()->add_unit_play_data(mine->unit_list_index());
  EXPECT_EQ(a, my()->add_unit_play_data(mine->unit_list_index()));
  EXPECT_EQ(my()->add_unit_play_data(-1), nullptr);
  EXPECT_EQ(my()->unit_play_data_count(), 1);
  // MP for the whole party; nothing for 0.
  a->set_mp(0);
  EXPECT_FALSE(ns_team::team_mgr::instance().mp_add(team_type::MY_TEAM, 0));
  EXPECT_TRUE(ns_team::team_mgr::instance().mp_add(team_type::MY_TEAM, 2));
  EXPECT_EQ(a->mp(), 2);
  a->set_hp(0);
  EXPECT_FALSE(ns_team::team_mgr::instance().mp_add(team_type::MY_TEAM, 2));
  EXPECT_EQ(ns_team::team_mgr::str_team_for_name(team_type::NONE), "n");
  // A reset destroys the units and the trainer; the queue and data go.
  EXPECT_TRUE(my()->reset());
  EXPECT_EQ(my()->unit_count(), 0);
  EXPECT_EQ(my()->unit_play_data_count(), 0);
  EXPECT_EQ(my()->trainer(), nullptr);
}

TEST_F(sides, a_side_destroyed_without_dispose_hears_no_more_events) {
  auto side = std::make_unique<ns_team::team_my>();
  EXPECT_TRUE(side->did_add_event());
  side.reset();
  // Under the sanitizers a call into the gone side would be reported here.
  ns_battle::battle_event_mgr::instance().dispatch_unit_add(nullptr);
  EXPECT_EQ(my()->unit_count(), 0);
}

TEST_F(sides, dead_units_leave_at_most_ten_per_update) {
  // Twelve dead creatures registered on the enemy side.
  auto* list = enemy()->pet_list();
  ASSERT_NE(list, nullptr);
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_enemy::instance();
  store.reset();
  int dead_events = 0;
  int key = 0;
  ns_battle::battle_event_mgr::instance().event_unit_dead.add(&key, [&](const ns_unit::unit_dead_data&) { ++dead_events; });
  for (int i = 0; i < 12; ++i) {
    auto record = store.add_item(i % 10, false, 1, 1);
    ASSERT_TRUE(record);
    enemy()->add_unit_play_data(record->list_index());
    auto data = list->make_normal_data(record.get());
    ASSERT_TRUE(enemy()->add_make_reserved_item(std::move(data)));
  }
  while (enemy()->make_reserved_item(false)) {
  }
  ASSERT_EQ(enemy()->unit_count(), 12);
  for (int i = 0; i < 12; ++i) {
    ns_unit::unit* u = enemy()->get_unit_using_list_index(i);
    enemy()->get_unit_play_data(u->unit_list_index())->set_hp(0);
    u->set_state_dead();
  }
  enemy()->update(0.01f, false);
  EXPECT_EQ(enemy()->unit_count(), 2);
  EXPECT_EQ(dead_events, 10);
  enemy()->update(0.01f, false);
  EXPECT_EQ(enemy()->unit_count(), 0);
  EXPECT_EQ(dead_events, 12);
  ns_battle::battle_event_mgr::instance().event_unit_dead.remove(&key);
}

// The living count the end of a battle stands on: a creature at 0 HP is out
// as soon as its HP is gone, before its death animation starts; the dying
// count only when asked; a hidden creature never counts.
TEST_F(sides, the_living_count_leaves_out_the_fallen_and_counts_the_dying_only_when_asked) {
  auto* list = enemy()->pet_list();
  ASSERT_NE(list, nullptr);
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_enemy::instance();
  store.reset();
  for (int i = 0; i < 5; ++i) {
    auto record = store.add_item(i, false, 1, 1);
    ASSERT_TRUE(record);
    enemy()->add_unit_play_data(record->list_index());
    ASSERT_TRUE(enemy()->add_make_reserved_item(list->make_normal_data(record.get())));
  }
  while (enemy()->make_reserved_item(false)) {
  }
  ASSERT_EQ(enemy()->unit_count(), 5);
  auto unit_at = [&](int i) {
    ns_unit::unit* u = enemy()->get_unit_using_list_index(i);
    EXPECT_NE(u, nullptr) << "unit " << i;
    return u;
  };
  auto fall = [&](int i) {
    ns_unit::unit* u = unit_at(i);
    if (u) enemy()->get_unit_play_data(u->unit_list_index())->set_hp(0);
    return u;
  };
  EXPECT_EQ(enemy()->get_alive_unit_count(false), 5);
  // 0: fighting. 1: HP gone, no animation yet. 2: in its death animation.
  // 3: hidden. 4: fighting.
  ASSERT_NE(fall(1), nullptr);
  ns_unit::unit* dying = fall(2);
  ASSERT_NE(dying, nullptr);
  ASSERT_TRUE(dying->set_state_dead_ani());
  ns_unit::unit* hidden = unit_at(3);
  ASSERT_NE(hidden, nullptr);
  hidden->set_visible(false);
  EXPECT_EQ(enemy()->get_alive_unit_count(false), 2);
  EXPECT_EQ(enemy()->get_alive_unit_count(true), 4);
  EXPECT_EQ(my()->get_alive_unit_count(true), 0);
}

TEST_F(sides, the_utilities_place_creatures_by_layout_and_camera) {
  auto& m = util_team_my::instance();
  auto& e = util_team_enemy::instance();
  struct row {
    bool horizontal;
    float my_x, my_y, enemy_x, enemy_y;
  };
  for (const row& r : {row{false, -3.0f, -3.5f, 3.0f, -1.0f}, row{true, -6.0f, -2.5f, 6.0f, -1.0f}}) {
    horizontal = r.horizontal;
    EXPECT_EQ(m.get_pos_base_pet().x, r.my_x);
    EXPECT_EQ(m.get_pos_base_pet().y, r.my_y);
    EXPECT_EQ(e.get_pos_base_pet().x, r.enemy_x);
    EXPECT_EQ(e.get_pos_base_pet().y, r.enemy_y);
    // Five units beyond the view's edges (no camera: edges at 0).
    EXPECT_EQ(m.get_pos_hide_pet().x, -5.0f);
    EXPECT_EQ(m.get_pos_hide_pet().y, r.my_y);
    EXPECT_EQ(e.get_pos_hide_pet().x, 5.0f);
  }
  // Captured creatures of the GAME scene by capture index.
  horizontal = false;
  const float capture[][3] = {{0, -2, 9}, {1, 0, 6}, {2, 2, 8}, {3, 0, 0}, {-1, 0, 0}};
  for (const auto& c : capture) {
    EXPECT_EQ(util_pos_game::get_pos(static_cast<int>(c[0])).x, c[1]);
    EXPECT_EQ(util_pos_game::get_pos(static_cast<int>(c[0])).y, c[2]);
  }
  horizontal = true;
  EXPECT_EQ(util_pos_game::get_pos(0).x, -4.0f);
  EXPECT_EQ(util_pos_game::get_pos(2).y, 3.0f);
}

TEST_F(sides, the_fighting_creature_walks_in_from_its_hiding_point) {
  ns_unit::unit* mine = make_mine();
  ASSERT_NE(mine, nullptr);
  auto& m = util_team_my::instance();
  m.set_pos_hide({-9.0f, -3.0f, 0.0f});
  m.set_pos_base({-3.0f, -3.5f, 0.0f});
  EXPECT_EQ(m.get_alive_unit(), mine);
  EXPECT_EQ(m.alive_unit_count(), 1);
  ASSERT_TRUE(m.do_unit_appear(0.5f, 0.0f));
  EXPECT_FLOAT_EQ(mine->transform().position().x, -9.0f);
  for (int i = 0; i < 20; ++i) step();
  EXPECT_FLOAT_EQ(mine->transform().position().x, -3.0f);
  EXPECT_FLOAT_EQ(mine->transform().position().y, -3.5f);
  // A dead party member is not counted; an empty current slot has no
  // fighting creature and no walk.
  my()->get_unit_play_data(mine->unit_list_index())->set_hp(0);
  EXPECT_EQ(m.alive_unit_count(), 0);
  ns_battle::battle_info_mgr::instance().current_party_slot_my = 1;
  EXPECT_EQ(m.get_alive_unit(), nullptr);
  EXPECT_FALSE(m.do_unit_appear(0.5f, 0.0f));
  EXPECT_FALSE(m.do_unit_disappear(0.5f, 0.0f));
}

TEST_F(sides, the_trainer_figure_faces_and_walks) {
  ASSERT_TRUE(my()->make_reserved_items(true));
  ns_trainer::trainer* t = my()->trainer();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->trainer_index(), 0);
  EXPECT_FALSE(t->init(team_type::ENEMY_TEAM, 2));  // bound once
  EXPECT_EQ(t->team(), team_type::MY_TEAM);
  EXPECT_FLOAT_EQ(t->position_world().x, -8.0f);  // at my anchor
  EXPECT_EQ(t->dir_default(), game_enum::dir::RIGHT);
  auto* model = t->game_obj_parent();
  model->transform().set_local_scale({-2.0f, 2.0f, 1.0f});
  EXPECT_FALSE(t->set_dir(game_enum::dir::UP));
  EXPECT_EQ(model->transform().local_scale().x, -2.0f);
  EXPECT_TRUE(t->set_dir(game_enum::dir::RIGHT));
  EXPECT_EQ(model->transform().local_scale().x, 2.0f);
  EXPECT_TRUE(t->set_dir(game_enum::dir::LEFT));
  EXPECT_EQ(model->transform().local_scale().x, -2.0f);
  EXPECT_EQ(model->transform().local_scale().y, 2.0f);
  // In from the hiding point to the base, shown.
  auto& m = util_team_my::instance();
  m.set_pos_trainer_hide({-12.0f, -2.0f, 0.0f});
  m.set_pos_base({-7.0f, -2.0f, 0.0f});
  ASSERT_TRUE(m.do_trainer_appear(0.25f, 0.0f));
  EXPECT_TRUE(t->owner().active_self());
  EXPECT_FLOAT_EQ(t->position_world().x, -12.0f);
  for (int i = 0; i < 10; ++i) step();
  EXPECT_FLOAT_EQ(t->position_world().x, -7.0f);
  EXPECT_EQ(ns_trainer::trainer_factory().make(team_type::NONE, 0), nullptr);
  EXPECT_EQ(ns_trainer::trainer_factory().make(team_type::MY_TEAM, 9), nullptr);
}

TEST_F(sides, the_trainer_figure_walks_while_it_moves_and_plays_its_gestures) {
  ASSERT_TRUE(my()->make_reserved_items(true));
  ns_trainer::trainer* t = my()->trainer();
  ASSERT_NE(t, nullptr);
  using te = ns_trainer::trainer_enum;
  EXPECT_EQ(t->current_ani(), te::ANI_IDLE);  // the rig stands idle from the start
  auto& m = util_team_my::instance();
  m.set_pos_trainer_hide({-12.0f, -2.0f, 0.0f});
  m.set_pos_base({-7.0f, -2.0f, 0.0f});
  ASSERT_TRUE(m.do_trainer_appear(0.5f, 0.1f));
  for (int i = 0; i < 2; ++i) step();
  EXPECT_EQ(t->current_ani(), te::ANI_IDLE);  // still waiting out the delay
  for (int i = 0; i < 6; ++i) step();
  EXPECT_EQ(t->current_ani(), te::ANI_WALK);
  for (int i = 0; i < 16; ++i) step();
  EXPECT_FLOAT_EQ(t->position_world().x, -7.0f);
  EXPECT_EQ(t->current_ani(), te::ANI_IDLE);
  // A throw plays once and settles back into idle; losing stays down.
  EXPECT_TRUE(t->play_ani(te::ANI_THROW, false));
  EXPECT_EQ(t->current_ani(), te::ANI_THROW);
  for (int i = 0; i < 40; ++i) step();
  EXPECT_EQ(t->current_ani(), te::ANI_IDLE);
  EXPECT_TRUE(t->play_ani(te::ANI_LOSE, false));
  for (int i = 0; i < 80; ++i) step();
  EXPECT_EQ(t->current_ani(), te::ANI_LOSE);
  for (const char* a : {te::ANI_IDLE_TOUGH, te::ANI_IDLE_ANGRY, te::ANI_TALK, te::ANI_COMMAND, te::ANI_WIN})
    EXPECT_TRUE(t->play_ani(a, false)) << a;
  EXPECT_FALSE(t->play_ani("dance", true));
  EXPECT_FALSE(t->play_ani("", true));
}

TEST_F(sides, a_dodge_jumps_the_defender_to_its_dodge_point) {
  ns_unit::unit* mine = make_mine();
  ASSERT_TRUE(enemy()->make_reserved_items(true));
  ns_unit::unit* theirs = enemy()->make_reserved_item(false);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(theirs, nullptr);
  ns_skill::skill_info* skill = mine->unit_play_data()->get_skill_info_using_order(0);
  ASSERT_NE(skill, nullptr);
  auto& mgr = ns_battle::battle_mgr::instance();
  EXPECT_FALSE(mgr.do_battle_ani_win(nullptr, theirs, false, skill, nullptr));
  EXPECT_FALSE(mgr.do_battle_ani_win(mine, theirs, true, skill, nullptr));  // after the battle: both skills
  EXPECT_TRUE(mgr.do_battle_ani_win(mine, theirs, false, skill, nullptr));
  EXPECT_FALSE(mgr.do_battle_ani_draw(mine, theirs, skill, nullptr));
  EXPECT_TRUE(mgr.do_battle_ani_lose(mine, skill));
  theirs->transform().set_position({3.0f, -1.0f, -1.0f});
  util_team_enemy::instance().set_pos_dodge({4.5f, -1.0f, -1.0f});
  ASSERT_TRUE(mgr.do_battle_ani_dodge(mine, theirs, skill));
  for (int i = 0; i < 20; ++i) step();  // 0.27 s wait, then 0.21 s
  EXPECT_FLOAT_EQ(theirs->transform().position().x, 4.5f);
  EXPECT_FALSE(mgr.do_battle_ani_dodge(mine, theirs, nullptr));
}

TEST_F(sides, a_battle_scene_change_is_one_request_at_a_time) {
  using index = ns_scene::scene_enum::index;
  cm_test::scene_stub scenes(ns_scene::scene_enum::type::DUNGEON_MAZE);
  auto& mgr = ns_battle::battle_mgr::instance();
  EXPECT_FALSE(mgr.next_battle_scene(0, false));  // the login scene is no battle scene
  ASSERT_TRUE(mgr.next_battle_scene(3, false));
  EXPECT_FALSE(mgr.next_battle_scene(3, false));  // one is pending
  for (int i = 0; i < 8; ++i) step();
  EXPECT_FALSE(mgr.is_scene_packet_send());
  // The maze into the maze again: through the pass-through scene.
  EXPECT_EQ(scenes.changes, std::vector<index>{index::BATTLE_DELAY});
  EXPECT_EQ(scenes.reserved, index::DUNGEON_MAZE_M);
}

}  // namespace
