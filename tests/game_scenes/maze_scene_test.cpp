// The dungeon-maze scene played as a player plays it: stage after stage in
// one scene, the trainers before an elite and a boss, the result popup, the
// boss reward, the next chapter, a saved run resumed, and a loss.
#include "maze_fixture.h"

#include <algorithm>

#include "game/battle/battle_mgr.h"
#include "game/collection/pet_screens/pet_change.h"
#include "game/battle/team/team.h"
#include "game/units/unit/unit_play_data.h"
#include "game/core/lang/lang_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/seam/seam.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/scenes/tutorial/tutorial_mgr.h"
#include "game/turn_battle/frame/battle_mode_questions.h"
#include "game/turn_battle/ui/battle_talk.h"
#include "game/turn_battle/ui/narration.h"

namespace maze_test {
namespace {

using stage_type = dungeon_maze_enum::stage_type;

class maze_scene_test : public maze_fixture {};

int count_of(const std::vector<std::string>& in_list, const std::string& in_name) {
  return static_cast<int>(std::count(in_list.begin(), in_list.end(), in_name));
}

TEST_F(maze_scene_test, a_chapter_is_played_from_its_first_stage_into_the_next_chapter) {
  new_run(1, 7, 50, 5);
  using talk_dir = ns_tutorial::tutorial_enum::talk_dir;
  std::vector<std::pair<std::string, talk_dir>> speakers;
  auto& tutorials = ns_tutorial::tutorial_mgr::instance();
  tutorials.event_talk_show.add(this, [&speakers](const std::string&, ns_tutorial::tutorial_enum::msg_type,
                                                  const std::string& in_name, const engine::sprite*,
                                                  talk_dir in_dir, ns_tutorial::tutorial_enum::UNIT_ANI_TYPE) {
    speakers.push_back({in_name, in_dir});
  });
  enter(29);
  const bool reached = play_until_stage(11, 32 * 60 * 30);
  tutorials.event_talk_show.remove(this);
  ASSERT_TRUE(reached) << "stage reached " << stage() << "\n" << tail();
  EXPECT_EQ(stage(), 11);
  EXPECT_EQ(dungeon_maze_info_mgr::instance().last_stage(), 11);
  // Every stage was entered once, in order, in the same scene.
  const auto entered = trace.events("maze_stage");
  ASSERT_EQ(entered.size(), 11u);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(entered[i].value("stage", 0), i + 1);
  EXPECT_EQ(entered[4].value("type", std::string()), "ELITE");
  EXPECT_EQ(entered[9].value("type", std::string()), "BOSS");
  EXPECT_EQ(entered[10].value("chapter", 0), 2);
  EXPECT_EQ(trace.events("scene").size(), 1u);
  EXPECT_EQ(trace.events("maze_clear").size(), 10u);
  // The elite and the boss open with both trainers and their talk.
  const auto s = states();
  EXPECT_EQ(count_of(s, "APPEAR_TRAINER_MY"), 2);
  EXPECT_EQ(count_of(s, "TALK"), 2);
  EXPECT_EQ(count_of(s, "APPEAR_ENEMY"), 8);
  EXPECT_EQ(count_of(s, "NEXT_STAGE"), 10);
  // Each talk played on the tutorial overlay, line by line, to its end.
  std::vector<int> talks;
  for (const auto& e : trace.events("tutorial_end")) talks.push_back(e.value("index", -1));
  EXPECT_EQ(talks, (std::vector<int>{6, 1}));
  int lines = 0;
  for (const auto& e : trace.events("tutorial_step")) lines += e.value("step", 0) > 0 ? 1 : 0;
  EXPECT_EQ(lines, 3);  // the elite's one line, the boss's two
  // The player's own trainer (the girl here) speaks as Miro on the left
  // before the elite; the boss's warden, trainer 3, as Brakki on the right.
  auto& lang = lang_mgr::instance();
  const std::string miro = lang.get_text("CHARACTER_MIRO"), brakki = lang.get_text("CHARACTER_BRAKKI");
  EXPECT_EQ(speakers, (std::vector<std::pair<std::string, talk_dir>>{
                          {miro, talk_dir::BTM_LEFT}, {brakki, talk_dir::BTM_RIGHT}, {brakki, talk_dir::BTM_RIGHT}}));
  // Only the boss's result leads to the reward.
  int reward_popups = 0;
  for (const auto& e : trace.events("popup_show"))
    if (e.value("index", -1) == static_cast<int>(popup_index::DUNGEON_MAZE_REWARD_TRAINER_BATTLE)) ++reward_popups;
  EXPECT_EQ(reward_popups, 1);
  ASSERT_EQ(trace.events("maze_reward").size(), 1u);
  EXPECT_EQ(trace.events("maze_reward")[0].value("type", std::string()), "HP_ADD");
}

TEST_F(maze_scene_test, without_a_tutorial_the_battle_speaks_the_talk_itself) {
  // No mode above answers: the battle's own talk player speaks the lines.
  ns_seam::scoped_answer<ns_scene_control::battle_mode_questions> none(
      std::make_unique<ns_scene_control::battle_mode_questions>());
  new_run(5, 7, 50, 5);
  enter(4);
  ASSERT_TRUE(play_until_trace({"\"name\":\"TALK\""}, 32 * 60 * 2)) << tail();
  ns_scene_control::battle_talk_player* player = nullptr;
  for (std::size_t i = 0; i < rt_->root_count() && !player; ++i)
    player = rt_->root(i)->get_component_in_children<ns_scene_control::battle_talk_player>(true);
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->is_playing());
  EXPECT_EQ(state(), static_cast<int>(state_type::TALK));
  const auto lines = ns_scene_control::battle_talk_lines(6).size();  // chapter 1's elite talk
  ASSERT_GT(lines, 0u);
  for (std::size_t i = 0; i < lines; ++i) EXPECT_TRUE(player->next());
  EXPECT_FALSE(player->is_playing());
  ASSERT_TRUE(play_until_trace({"\"name\":\"DISAPPEAR_TRAINER_BOTH\""}, 30)) << tail();
}

TEST_F(maze_scene_test, the_back_key_in_a_talk_asks_to_skip_it_and_again_goes_back_to_the_same_line) {
  new_run(5, 7, 50, 5);
  enter(4);
  ASSERT_TRUE(play_until_trace({"\"event\":\"tutorial_step\"", "\"index\":6", "\"step\":1"}, 32 * 60 * 2)) << tail();
  auto* back = ns_input_checker::esc_input_checker::instance();
  ASSERT_NE(back, nullptr);
  auto& tutorials = ns_tutorial::tutorial_mgr::instance();
  auto& popups = ns_popup::popup_mgr::instance();
  back->check_cancel();
  // The question opens once its popup has loaded.
  for (int i = 0; i < 30 && !popups.is_show(popup_index::COMMON_POPUP); ++i) step(FRAME);
  ASSERT_TRUE(popups.is_show(popup_index::COMMON_POPUP));
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  // The question holds the talk: nothing advances behind it.
  for (int i = 0; i < 60; ++i) step(FRAME);
  EXPECT_EQ(tutorials.current_step(), 1);
  EXPECT_EQ(state(), static_cast<int>(state_type::TALK));
  back->check_cancel();
  for (int i = 0; i < 30; ++i) step(FRAME);
  EXPECT_FALSE(popups.is_show(popup_index::COMMON_POPUP));
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  EXPECT_TRUE(tutorials.is_playing_anything());
  EXPECT_EQ(tutorials.current_step(), 1);
  // The line is tapped away and the battle goes on.
  ASSERT_TRUE(play_until_trace({"\"name\":\"DISAPPEAR_TRAINER_BOTH\""}, 32 * 60)) << tail();
  ASSERT_EQ(trace.events("tutorial_end").size(), 1u);
}

TEST_F(maze_scene_test, only_the_box_that_speaks_shows_its_line_on_its_own_side) {
  new_run(1, 7, 50, 5);
  enter(3);
  ASSERT_TRUE(play_until_trace({"\"name\":\"APPEAR_ENEMY\""}, 32 * 60)) << tail();
  step(FRAME);
  auto* group = rt_->find_component<ns_scene_control::obj_battle_desc_group>();
  ASSERT_NE(group, nullptr);
  // The enemy's entrance is told in the enemy's box alone, with its name.
  auto* enemy = ns_unit::unit_mgr::instance().get_alive_unit(1);
  ASSERT_NE(enemy, nullptr);
  EXPECT_TRUE(group->desc_team_enemy->owner().active_self());
  EXPECT_NE(group->desc_team_enemy->text().find(enemy->unit_name()), std::string::npos);
  EXPECT_FALSE(group->desc_team_my->owner().active_self());
  EXPECT_FALSE(group->desc_normal->owner().active_self());
  // Each side speaks under its own creature: the player's on the left, the
  // enemy's on the right, apart from each other.
  const auto rect = [](ns_scene_control::obj_battle_desc* in_box) {
    return engine::ui::rect_of(&in_box->owner())->world_rect();
  };
  const engine::rect mine = rect(group->desc_team_my), theirs = rect(group->desc_team_enemy);
  EXPECT_LT(mine.x_max(), theirs.x) << mine.x << ".." << mine.x_max() << " / " << theirs.x << ".." << theirs.x_max();
}

TEST_F(maze_scene_test, escape_is_offered_only_in_plain_stages) {
  struct row {
    int stage;
    bool escape;
    state_type appear;
  };
  new_run(1, 7, 50, 5);
  enter(3);
  ASSERT_TRUE(play_until_stage(1));
  auto* c = dynamic_cast<ns_scene_dungeon_maze::controller*>(scene()->controller());
  ASSERT_NE(c, nullptr);
  for (const row r : {row{4, true, state_type::APPEAR_ENEMY}, row{5, false, state_type::UNIT_HOME_MY},
                      row{10, false, state_type::UNIT_HOME_MY}, row{11, true, state_type::APPEAR_ENEMY}}) {
    dungeon_maze_info_mgr::instance().set_current_stage(r.stage);
    EXPECT_EQ(c->is_escape_enable(), r.escape) << r.stage;
    EXPECT_EQ(c->state_type_appear(), r.appear) << r.stage;
  }
  // Closing a result while no battle has ended does nothing.
  const int before = state();
  dungeon_maze_mgr::instance().dispatch_result_popup_hide_succ(stage_type::NORMAL);
  EXPECT_EQ(state(), before);
}

TEST_F(maze_scene_test, a_boss_reward_reaches_the_pets_records_before_they_are_written) {
  new_run(10, 7, 50, 5);
  enter(11);
  // The warden's creature is worn down before the fight, so the clear comes quickly.
  ASSERT_TRUE(play_until_trace({"\"name\":\"READY\""}, 32 * 60 * 2)) << tail();
  auto* enemy = ns_battle::battle_mgr::instance().get_team(team_type::ENEMY_TEAM);
  ASSERT_NE(enemy, nullptr);
  ASSERT_NE(enemy->get_unit_play_data_using_order(0), nullptr);
  enemy->get_unit_play_data_using_order(0)->set_hp(1);
  ASSERT_TRUE(play_until_trace({"\"event\":\"popup_show\"", "\"index\":52"}, 32 * 60 * 10)) << tail(30);
  // The pet is hurt before the reward is taken.
  auto* team = ns_battle::battle_mgr::instance().get_team(team_type::MY_TEAM);
  ASSERT_NE(team, nullptr);
  auto* d = team->get_unit_play_data_using_order(0);
  ASSERT_NE(d, nullptr);
  d->set_hp(std::max(1, d->hp_max() / 2));
  const int hurt = d->hp();
  ASSERT_TRUE(play_until_trace({"\"event\":\"maze_reward\""}));
  const int healed = d->hp();
  EXPECT_GT(healed, hurt);
  auto pet = d->pet_info();
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->hp_backup(), healed);
  // What is on disk holds it too.
  auto* saves = ns_save_data::save_data_mgr::instance();
  saves->flush();
  pet->set_hp_backup(0);
  ASSERT_TRUE(saves->load(ns_save_data::save_data_enum::type::PET_DUNGEON_MAZE));
  auto reread = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().get_item(pet->list_index());
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->hp_backup(), healed);
  ASSERT_TRUE(play_until_stage(11));
}

TEST_F(maze_scene_test, only_the_pets_alive_at_a_clear_gain_experience_and_are_healed_by_the_reward) {
  new_run(10, 7, 30, 3);
  const auto fainted = add_party_pet(1, 3, 30, 3);
  const auto bench = add_party_pet(2, 5, 30, 3);
  ASSERT_TRUE(fainted && bench);
  enter(11);
  ASSERT_TRUE(play_until_trace({"\"name\":\"READY\""}, 32 * 60 * 2)) << tail();
  auto* team = ns_battle::battle_mgr::instance().get_team(team_type::MY_TEAM);
  ASSERT_NE(team, nullptr);
  const auto lead = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().get_item_using_list_order(0);
  ASSERT_TRUE(lead);
  auto* lead_data = team->get_unit_play_data(lead->list_index());
  auto* fainted_data = team->get_unit_play_data(fainted->list_index());
  auto* bench_data = team->get_unit_play_data(bench->list_index());
  ASSERT_TRUE(lead_data && fainted_data && bench_data);
  // The lead fought and defeated two, the second fought one and fainted,
  // the third never came in.
  lead_data->set_kill_count(2);
  fainted_data->set_did_battle(true);
  fainted_data->set_kill_count(1);
  fainted_data->set_hp(0);
  ASSERT_FALSE(fainted_data->is_alive());
  bench_data->set_did_battle(false);
  struct row {
    std::shared_ptr<ns_unit::pet::pet_info> pet;
    int exp;  // -1: no result row
  };
  const row rows[] = {{lead, 10 + 3 * 2}, {fainted, -1}, {bench, 5}};
  std::vector<int> exp_before;
  for (const row& r : rows) exp_before.push_back(r.pet->exp());
  const auto result = dungeon_maze_mgr::instance().get_util_result()->make_result_data(stage_type::BOSS);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->pet_result_list().size(), 2u);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const row& r = rows[i];
    SCOPED_TRACE(r.pet->list_index());
    const auto* entry = result->get_pet_result_data(r.pet->list_index());
    ASSERT_EQ(entry != nullptr, r.exp >= 0);
    if (entry) {
      EXPECT_EQ(entry->exp_add(), r.exp);
    }
    EXPECT_EQ(r.pet->exp(), exp_before[i] + std::max(r.exp, 0));
  }

  // The boss's HP reward: a fifth of each living pet's HP, rounded up and
  // no more than its maximum; the fainted pet stays down.
  lead_data->set_hp_max(201);
  lead_data->set_hp(1);
  bench_data->set_hp_max(150);
  bench_data->set_hp(149);
  fainted_data->set_hp_max(100);
  ASSERT_TRUE(dungeon_maze_mgr::instance().take_reward(dungeon_maze_enum::reward_type::HP_ADD, 20));
  EXPECT_EQ(lead_data->hp(), 1 + 41);
  EXPECT_EQ(bench_data->hp(), 150);
  EXPECT_EQ(fainted_data->hp(), 0);
  EXPECT_FALSE(fainted_data->is_alive());
  EXPECT_EQ(fainted->hp_backup(), 0);
}

TEST_F(maze_scene_test, a_saved_run_resumes_at_its_stage_with_its_pets_hp_and_mp) {
  new_run(1, 7, 50, 5);
  enter(5);
  ASSERT_TRUE(play_until_stage(4, 32 * 60 * 15));
  auto* saves = ns_save_data::save_data_mgr::instance();
  saves->flush();
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  const int list_index = store.index_list()->front();
  const auto pet = store.get_item(list_index);
  ASSERT_TRUE(pet);
  const int hp = pet->hp_backup(), mp = pet->mp_backup(), exp = pet->exp();
  ASSERT_GT(hp, 0);
  // The process ends; a new one reads what was saved.
  rt_->load_scene_now("ui_sample");
  dungeon_maze_info_mgr::instance().init();
  store.init();
  ASSERT_TRUE(saves->load_all());
  EXPECT_EQ(stage(), 4);
  EXPECT_TRUE(dungeon_maze_mgr::instance().is_data_exist());
  const auto back = store.get_item(list_index);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->hp_backup(), hp);
  EXPECT_EQ(back->mp_backup(), mp);
  EXPECT_EQ(back->exp(), exp);
  clear_trace();
  enter(6);
  ASSERT_TRUE(play_until_trace({"\"name\":\"READY\""}));
  EXPECT_EQ(trace.events("maze_stage").at(0).value("stage", 0), 4);
  ns_unit::unit* mine = ns_unit::unit_mgr::instance().get_alive_unit(0);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->hp(), hp);
  EXPECT_EQ(mine->mp(), mp);
}

TEST_F(maze_scene_test, a_fainted_pet_must_be_replaced_and_the_fight_goes_on_with_the_one_chosen) {
  new_run(2, 7, 30, 3);
  const auto second = add_party_pet(1, 3, 30, 3);
  ASSERT_TRUE(second);
  std::vector<std::pair<int, bool>> change_lines;  // the side and whether the pet is sent out
  ns_battle::battle_event_mgr::instance().event_pet_change_state_desc.add(
      this, [&change_lines](team_type in_team, int, bool in_is_new) {
        change_lines.emplace_back(static_cast<int>(in_team), in_is_new);
      });
  // The lead comes in worn out and the player only waits: the first blow fells it.
  answer = [] { answer_wait(); };
  enter(31);
  ASSERT_TRUE(play_until_trace({"\"name\":\"READY\""}, 32 * 60 * 2)) << tail();
  auto* team = ns_battle::battle_mgr::instance().get_team(team_type::MY_TEAM);
  ASSERT_NE(team, nullptr);
  ASSERT_NE(team->get_unit_play_data_using_order(0), nullptr);
  team->get_unit_play_data_using_order(0)->set_hp(1);
  ASSERT_TRUE(play_until_trace({"\"event\":\"popup_show\"", "\"index\":41"}, 32 * 60 * 2)) << tail(30);
  EXPECT_EQ(state(), static_cast<int>(state_type::PET_CHANGE_MY));
  auto& popups = ns_popup::popup_mgr::instance();
  auto* popup = dynamic_cast<ns_pet::change::pet_change*>(popups.get_popup(popup_index::PET_CHANGE));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->is_force());
  // Neither the back key nor time takes the choice away: the key asks
  // whether to leave the game, and again closes that question.
  auto* back = ns_input_checker::esc_input_checker::instance();
  back->check_cancel();
  steps(32);
  EXPECT_TRUE(popups.is_show(popup_index::PET_CHANGE));
  EXPECT_TRUE(popups.is_show(popup_index::EXIT_CONFIRM));
  back->check_cancel();
  steps(32);
  EXPECT_FALSE(popups.is_show(popup_index::EXIT_CONFIRM));
  EXPECT_TRUE(popups.is_show(popup_index::PET_CHANGE));
  EXPECT_EQ(state(), static_cast<int>(state_type::PET_CHANGE_MY));
  answer = [this] { answer_command(); };
  // The player picks the second pet in the list and sends it in.
  auto* list = popup->list_ref.get();
  ASSERT_NE(list, nullptr);
  ns_pet::list_have::item* row = nullptr;
  for (auto* it : list->items())
    if (it && it->list_index() == second->list_index()) row = it;
  ASSERT_NE(row, nullptr);
  list->onItemSelect(row);
  popup->onChangeClick();
  ASSERT_TRUE(play_until_trace({"\"event\":\"pet_change\"", "\"result\":\"succ\""}, 32 * 60)) << tail();
  ns_battle::battle_event_mgr::instance().event_pet_change_state_desc.remove(this);
  const auto changes = trace.events("pet_change");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].value("replaced_dead", false));
  // No recall of the fallen pet: only the new one is sent out.
  EXPECT_EQ(change_lines, (std::vector<std::pair<int, bool>>{{0, true}}));
  ns_unit::unit* mine = ns_unit::unit_mgr::instance().get_alive_unit(0);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->unit_index(), second->pet_index());
  const auto s = states();
  const auto at = std::find(s.begin(), s.end(), "PET_CHANGE_MY");
  ASSERT_NE(at, s.end());
  ASSERT_NE(at + 1, s.end());
  EXPECT_EQ(*(at + 1), "PET_CHANGE_ANI");
  // The fight goes on with the new pet and is won; the fallen one stays down.
  ASSERT_TRUE(play_until_stage(3)) << tail();
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  const auto lead = store.get_item_using_list_order(0);
  ASSERT_TRUE(lead);
  EXPECT_EQ(lead->hp_backup(), 0);
  EXPECT_GT(store.get_item(second->list_index())->hp_backup(), 0);
}

TEST_F(maze_scene_test, a_lost_stage_ends_the_run) {
  new_run(30, 0, 1, 1);
  enter(7);
  ASSERT_TRUE(play_until_trace({"\"event\":\"maze_fail\""}, 32 * 60 * 10));
  EXPECT_EQ(stage(), 1);
  EXPECT_EQ(dungeon_maze_info_mgr::instance().last_stage(), 30);
  EXPECT_FALSE(dungeon_maze_mgr::instance().is_data_exist());
  EXPECT_EQ(trace.events("maze_clear").size(), 0u);
}

}  // namespace
}  // namespace maze_test
