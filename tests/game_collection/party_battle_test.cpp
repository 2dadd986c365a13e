// The party as the battle sees it: pets join and leave the party through
// the creature manager and the party stores it reaches by its hooks, and
// two pets of the roster set in the parties fight turns on a headless field
// with the battle's own play data and rules until the states settle.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/seam_answers.h"
#include "game/units/rules/property/local_data.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_data.h"
#include "engine/core/resources.h"
#include "game/core/game_info_mgr.h"
#include "game/core/seam/seam.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/random/random_source.h"
#include "game/startup/startup.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/local_data.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data.h"
#include "game/units/unit/unit_play_data_view.h"
#include "game/units/unit/unit_result_data.h"
#include "game/units/unit/util_hurt.h"
#include "tests/game_core/scene_stub.h"
#include "tests/game_units/side_stub.h"
#include "tests/support/game_runtime.h"

namespace {

using team = ns_team::team_enum::team_type;
using st = ns_unit::unit_enum::state_type;
using ns_battle::battle_enum;
using ns_unit::pet::pet_mgr;
// pet_mgr takes the scene as a plain int. The value has to select the same preset as
// scene_enum::type::GAME, through which game_party() finds the party that the pets join.
constexpr int GAME = 1;

// Builds the full game runtime on a manual clock, with real tables and stores, and replaces just
// the battle side's answers. The stores are singletons, so they are cleared both before and after
// each test.
struct party_battle : ::testing::Test {
  // One thirty-second has an exact binary form, so adding up frames brings no rounding error: 48
  // frames are exactly 1.5 s.
  static constexpr double FRAME = 1.0 / 32.0;
  std::filesystem::path data_dir;
  // Filled in by make_game_runtime(), so frames() can be used only once SetUp has got that far.
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  // The battle side: the list indexes it holds play data for, and its fighter.
  std::vector<int> play_data;
  int fighter_removed = 0;
  int refreshes = 0;
  // Only the battle side's answers are the test's; the fighter of the moment
  // is the battle's own record.
  class side_answers final : public ns_unit::battle_side_questions {
   public:
    explicit side_answers(party_battle& in_test) : test_(in_test) {}
    bool has_battle_side(int) const override { return true; }
    bool add_play_data(int, int in_list_index) override {
      test_.play_data.push_back(in_list_index);
      return true;
    }
    bool remove_play_data(int, int in_list_index) override {
      // Removes every entry with this index, so a pet that had been added twice would vanish in
      // one go.
      std::erase(test_.play_data, in_list_index);
      return true;
    }
    int fighter_list_index(int in_team) const override {
      // The negative case is answered before the cast, so the battle record is not asked about a
      // side that does not exist.
      return in_team < 0 ? -1 : ns_battle::battle_info_mgr::instance().get_pet_list_index(static_cast<team>(in_team));
    }
    void remove_fighter(int in_team) override {
      ++test_.fighter_removed;
      // Clearing the slot is part of the answer. The current slot read back as -1 after a fighter
      // leaves comes from here.
      ns_battle::battle_info_mgr::instance().set_current_party_slot(static_cast<team>(in_team), -1);
    }

   private:
    // A reference to the fixture, so these answers have to be uninstalled before the fixture is
    // destroyed. TearDown does that by resetting sides.
    party_battle& test_;
  };
  // Optional, so that the answers can be installed late in SetUp, once the runtime is up, and
  // withdrawn early in TearDown.
  std::optional<ns_seam::scoped_answer<ns_unit::battle_side_questions>> sides;

  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's files.
    data_dir = std::filesystem::temp_directory_path() /
               ("cm_party_battle_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a directory left by an earlier run that broke off may still be
    // there.
    std::filesystem::remove_all(data_dir);
    std::filesystem::create_directories(data_dir);
    // Set before the runtime is made, so that start-up already works in the test's own directory.
    engine::storage::set_data_dir(data_dir);
    rt = cm_test::make_game_runtime(clock, 0);
    // The tables are singletons too. Each is disposed and loaded afresh, so rows that another test
    // put in do not carry over. The element type is spelled out because the pointers are of
    // different classes.
    for (local_json_data::local_data_base* t : std::initializer_list<local_json_data::local_data_base*>{
             &ns_unit::pet::local_data::instance(), &ns_unit::pet::local_data_lv::instance(),
             &ns_skill::local_data::instance(), &ns_skill::local_data_lv::instance(),
             &ns_property::local_data::instance(), &ns_property::local_data_result::instance()}) {
      t->dispose();
      ASSERT_TRUE(t->load_data(false));
    }
    ns_unit::pet::register_pet_templates(rt->templates());
    // The fight below draws its answers from this source. The fixed seed is what lets that test
    // insist on a finished fight.
    game_random::seed(23);
    init_stores();
    // -1 means that no party slot is fighting. The battle record is shared between tests, so both
    // sides are cleared here and again at the end.
    ns_battle::battle_info_mgr::instance().set_current_party_slot(team::MY_TEAM, -1);
    ns_battle::battle_info_mgr::instance().set_current_party_slot(team::ENEMY_TEAM, -1);
    // The party's answers are the ones start-up installed.
    sides.emplace(std::make_unique<side_answers>(*this));
    // Counts refreshes under the fixture's address as the key, which TearDown uses to take the
    // listener off again.
    ns_party::party_mgr::instance().event_refresh.add(this, [this](team, int, int) { ++refreshes; });
  }
  void TearDown() override {
    // The party manager outlives the fixture, and the listener holds this, so it has to go before
    // the fixture does.
    ns_party::party_mgr::instance().event_refresh.remove(this);
    sides.reset();
    ns_battle::battle_info_mgr::instance().set_current_party_slot(team::MY_TEAM, -1);
    ns_battle::battle_info_mgr::instance().set_current_party_slot(team::ENEMY_TEAM, -1);
    rt.reset();
    ns_popup::popup_mgr::instance().reset();
    init_stores();
    // Drops the seeded source, so that a later test does not continue its sequence.
    game_random::set_global(nullptr);
    // Storage is pointed away from the directory before the directory is deleted.
    engine::storage::set_data_dir({});
    std::filesystem::remove_all(data_dir);
  }
  // Both sides of all three kinds of store are reset together. Parties refer to pets by list
  // index, so an emptied roster beside an old party would leave indexes that lead nowhere.
  static void init_stores() {
    ns_unit::pet::pet_info_mgr_my::instance().init();
    ns_unit::pet::pet_info_mgr_enemy::instance().init();
    ns_party::party_info_mgr_my::instance().init();
    ns_party::party_info_mgr_enemy::instance().init();
    ns_party_preset::party_preset_info_mgr_my::instance().init();
    ns_party_preset::party_preset_info_mgr_enemy::instance().init();
  }
  void frames(int n) {
    // The clock moves before the step, so each step sees a time one frame later than the one
    // before.
    for (int i = 0; i < n; ++i) {
      clock->advance(FRAME);
      rt->step();
    }
  }
  // Looks the party up through the current preset at the moment of the call, the same way for
  // every test that asks.
  static std::shared_ptr<ns_party::party_info> game_party() {
    return ns_party::party_info_mgr_my::instance().get_item(
        ns_party_preset::party_preset_info_mgr::get_current_preset(team::MY_TEAM, ns_scene::scene_enum::type::GAME));
  }
};

TEST_F(party_battle, a_pet_joins_the_party_until_it_is_full_and_leaves_it_again) {
  auto& mgr = pet_mgr::instance();
  std::vector<std::shared_ptr<ns_unit::pet::pet_info>> pets;
  // Seven pets are one more than the party's six slots. Their kinds repeat after three, so the
  // list index, not the pet index, is what tells them apart.
  for (int i = 0; i < 7; ++i) pets.push_back(mgr.add_pet_info(GAME, team::MY_TEAM, i % 3, false, 3, 1));
  auto party = game_party();
  ASSERT_TRUE(party);
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(mgr.do_add_party_battle(GAME, pets[i].get())) << i;
    // Slots fill from 0 upwards in the order of joining.
    EXPECT_EQ(party->get_item(i), pets[i]->list_index());
  }
  // One refresh a frame later, however many joined.
  EXPECT_EQ(refreshes, 0);
  // The refresh is put off to a later frame, and that is what folds six joins into one event.
  frames(2);
  EXPECT_EQ(refreshes, 1);
  // Every join also asked the battle side for play data, one entry for each pet.
  EXPECT_EQ(play_data.size(), 6u);
  // A full party refuses and changes nothing.
  EXPECT_FALSE(mgr.do_add_party_battle(GAME, pets[6].get()));
  EXPECT_EQ(play_data.size(), 6u);
  EXPECT_FALSE(party->is_equipped(pets[6]->list_index()));

  // The battle reads who stands in the side's current slot through its hooks.
  auto& info = ns_battle::battle_info_mgr::instance();
  info.set_current_party_slot(team::MY_TEAM, 2);
  EXPECT_EQ(info.get_pet_info(team::MY_TEAM), pets[2]);
  EXPECT_EQ(info.get_pet_index(team::MY_TEAM), pets[2]->pet_index());

  // A benched pet leaves: its slot, play data and record go; the fighter stays.
  const int benched = pets[4]->list_index();
  EXPECT_TRUE(mgr.do_remove_battle(GAME, team::MY_TEAM, pets[4].get()));
  EXPECT_EQ(fighter_removed, 0);
  EXPECT_EQ(party->get_item(4), -1);
  // Leaving the battle also deletes the pet from the roster. The test's own shared pointers keep
  // the objects alive for the later steps.
  EXPECT_FALSE(mgr.get_pet_info(GAME, team::MY_TEAM, benched));
  EXPECT_EQ(std::count(play_data.begin(), play_data.end(), benched), 0);
  // The fighter leaves the field as well, once.
  EXPECT_TRUE(mgr.do_remove_battle(GAME, team::MY_TEAM, pets[2].get()));
  EXPECT_EQ(fighter_removed, 1);
  EXPECT_EQ(party->get_item(2), -1);
  EXPECT_EQ(info.get_current_party_slot(team::MY_TEAM), -1);
  // Six entries less the benched pet and the fighter leave four.
  EXPECT_EQ(play_data.size(), 4u);
  // The freed slot takes the pet that was refused.
  EXPECT_TRUE(mgr.do_add_party_battle(GAME, pets[6].get()));
  // Slots 2 and 4 are both free at this point, and the lower one is taken.
  EXPECT_EQ(party->get_item(2), pets[6]->list_index());
}

TEST_F(party_battle, two_roster_pets_from_the_parties_fight_until_the_states_settle) {
  // The stage battle: both sides rest READY between hits.
  using scene_type = ns_scene::scene_enum::type;
  cm_test::scene_stub scene(scene_type::GAME_CONTROL);
  auto& mgr = pet_mgr::instance();
  const int stage_battle = static_cast<int>(scene_type::GAME_CONTROL);
  auto mine = mgr.add_pet_info(stage_battle, team::MY_TEAM, 1, false, 6, 3);
  auto theirs = mgr.add_pet_info(stage_battle, team::ENEMY_TEAM, 2, false, 6, 3);
  ASSERT_TRUE(mine && theirs);
  for (auto [side, rec] : {std::pair{team::MY_TEAM, mine.get()}, std::pair{team::ENEMY_TEAM, theirs.get()}}) {
    // Each side has its own current preset for this scene. A negative one would mean that there is
    // no party to put the pet into.
    const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(side, scene_type::GAME_CONTROL);
    ASSERT_GE(preset, 0);
    // The battle finds its fighter from the current slot, through the party, to the list index and
    // the record. Both the pet in slot 0 and the choice of slot 0 are therefore needed before the
    // lookups below.
    ASSERT_TRUE(ns_party::party_mgr::instance().equip_set(side, preset, 0, rec->list_index(), false, false));
    ns_battle::battle_info_mgr::instance().set_current_party_slot(side, 0);
  }
  // Each side's fighter, found as the battle finds it: its current slot.
  auto& info = ns_battle::battle_info_mgr::instance();
  ASSERT_EQ(info.get_pet_info(team::MY_TEAM), mine);
  ASSERT_EQ(info.get_pet_info(team::ENEMY_TEAM), theirs);
  // Keyed by the team's number, 0 for the player's side and 1 for the enemy's. The unique pointers
  // keep the objects at fixed addresses, because the views and the fighters refer to them.
  std::map<int, std::unique_ptr<ns_unit::unit_play_data>> plays;
  std::map<int, std::unique_ptr<ns_unit::unit_play_data_view>> views;
  for (team side : {team::MY_TEAM, team::ENEMY_TEAM}) {
    const int t = static_cast<int>(side);
    plays[t] = std::make_unique<ns_unit::unit_play_data>(side, info.get_pet_list_index(side));
    ASSERT_TRUE(plays[t]->reset_stat(true));
    ASSERT_TRUE(plays[t]->is_alive());
    // The view reads the play data through a plain pointer. The plays are declared first, so they
    // are destroyed after the views.
    views[t] = std::make_unique<ns_unit::unit_play_data_view>(plays[t].get());
  }

  std::map<int, engine::ref<ns_unit::unit>> fighting;
  cm_test::side_stub fighters(fighting);
  // Both sides have to be standing before any unit is made, as the units ask this stub for their
  // side's play data.
  for (const auto& [t, play] : plays) fighters.stand(t, play->list_index(), views[t].get());
  ns_unit::pet::pet_list_my list_my;
  ns_unit::pet::pet_list_enemy list_enemy;
  for (auto* list : std::initializer_list<ns_unit::pet::pet_list_abstract*>{&list_my, &list_enemy}) {
    auto md = list->make_normal_data(info.get_pet_info(static_cast<team>(list->team())).get());
    ASSERT_TRUE(md);
    ns_unit::unit* u = list->make_item(md.get(), false, true);
    ASSERT_TRUE(u);
    // The map shares ownership through the reference, so the unit stays valid for as long as the
    // test looks at it.
    fighting[list->team()] = engine::ref<ns_unit::unit>(u);
    u->reset_state();
    ASSERT_TRUE(ns_unit::unit_mgr::instance().battle_start(u));
    EXPECT_EQ(u->current_state_type(), static_cast<int>(st::READY));
    // Starting the battle reaches the play data through the stub and marks it there, which shows
    // that unit and play data are connected.
    EXPECT_TRUE(plays[list->team()]->did_battle());
  }

  auto& units = ns_unit::unit_mgr::instance();
  auto& rules = ns_battle::battle_mgr::instance();
  // The loop plays one exchange per turn with sides alternating. The switch is in the loop header,
  // so turns that end early in a continue change the attacker too. Eighty turns is the limit if
  // nobody falls.
  int hits = 0;
  team attacker = team::ENEMY_TEAM;
  for (int turn = 0; turn < 80 && fighting[0] && fighting[1] && !fighting[0]->is_dead() && !fighting[1]->is_dead();
       ++turn, attacker = attacker == team::MY_TEAM ? team::ENEMY_TEAM : team::MY_TEAM) {
    ns_unit::unit* atk = fighting[static_cast<int>(attacker)].get();
    // The opposite number of the attacker: 1 when the player's side attacks, 0 when the enemy
    // does.
    ns_unit::unit* def = fighting[attacker == team::MY_TEAM ? 1 : 0].get();
    auto* attack = units.find_skill(atk, def, nullptr, atk->team(), false);
    // The player answers with any usable skill, not always the suggested one.
    auto usable = def->make_skill_enable_list(true);
    // The drawn number is used directly as an index, so size() itself has to stay outside the
    // range. Without an attack or a list of usable skills the answer stays null and the turn is
    // spent on regaining MP.
    auto* answer = attack && usable ? (*usable)[static_cast<std::size_t>(
                                          game_random::global().range_int(0, static_cast<int>(usable->size())))]
                                    : nullptr;
    if (!attack || !answer) {  // out of MP: the side waits and regains some
      // Both sides regain MP, whichever ran out. With no gain here, a fight in which neither side
      // can pay would idle through the remaining turns.
      atk->add_mp(10);
      def->add_mp(10);
      continue;
    }
    // The cost is paid before the result is known, so a draw uses up MP on both sides without
    // hurting anyone.
    atk->sub_mp(attack->mp());
    def->sub_mp(answer->mp());
    const auto result = rules.calc_skill_result(attack, answer, atk->property(), def->property());
    if (result == battle_enum::turn_result::DRAW) continue;
    // The defender's win turns the blow around: the attacker is hurt, and by the answering skill.
    // In the other case the defender is hurt by the attack.
    ns_unit::unit* hurt = result == battle_enum::turn_result::WIN_DEF ? atk : def;
    ns_unit::unit* from = hurt == atk ? def : atk;
    const auto* skill = hurt == atk ? answer : attack;
    // Worked out before the hit, from the state the hit will start from. The check on hit points
    // then requires that the same input gives the same damage a second time.
    const auto expected = rules.calc_damage(from->stat(), hurt->stat(), skill, hurt->property(), false);
    ASSERT_TRUE(expected);
    const int before = hurt->hp();
    ASSERT_EQ(ns_unit::util_hurt::instance().hurt_skill(from, hurt, skill, battle_enum::command_type::SKILL, false,
                                                        false),
              battle_enum::hurt_result::NORMAL);
    ++hits;
    // Hit points stop at zero: a blow of 30 against 20 leaves 0, not -10.
    EXPECT_EQ(hurt->hp(), std::max(0, before - expected->damage()));
    // Within 1.5 s the hurt one is back at rest or has fallen: no state waits for ever.
    frames(48);
    // Both units are checked, because the one that struck also has to find its way back to rest.
    for (auto* u : {atk, def}) {
      const int s = u->current_state_type();
      if (u->is_dead())
        EXPECT_EQ(s, static_cast<int>(st::DEAD)) << turn;
      else
        EXPECT_EQ(s, static_cast<int>(st::READY)) << turn;
    }
  }
  // With a single hit the fight would be over at once, and nothing would show that a hurt unit can
  // return to READY and go on.
  EXPECT_GT(hits, 1);
  // The seeded fight ends with one side fallen; it was credited to the
  // other side once, and is hidden.
  ASSERT_NE(fighting[0]->is_dead(), fighting[1]->is_dead());
  for (int t : {0, 1}) {
    if (!fighting[t]->is_dead()) continue;
    EXPECT_FALSE(fighting[t]->is_visible());
    // The kill is looked up in the play data of the side opposite the fallen one.
    EXPECT_EQ(plays[t == 0 ? 1 : 0]->kill_count(), 1);
  }
}

TEST_F(party_battle, a_fallen_member_revives_with_a_toast_and_one_event) {
  auto pet = pet_mgr::instance().add_pet_info(GAME, team::MY_TEAM, 1, false, 4, 1);
  ASSERT_TRUE(pet);
  ns_unit::unit_play_data play(team::MY_TEAM, pet->list_index());
  ASSERT_TRUE(play.reset_stat(true));
  // The interface's toast, on a layer of its own.
  rt->create_object("notice_layer")->set_tag("notice");
  // Gives an empty text when there is no notice popup, when the popup is of another class, or when
  // it has no label. An empty result therefore stands for no toast.
  auto toast = [] {
    auto* p = dynamic_cast<ns_notice::notice*>(ns_popup::popup_mgr::instance().get_popup(ns_popup::popup_enum::index::NOTICE));
    return p && p->txt_desc.get() ? p->txt_desc->get_text() : std::string();
  };
  // The toast's line and the creature's name, as the language table words them.
  lang_mgr::instance().add_item("REBIRTH_SUCC_NOTI", "{0} is back on its feet!", false);
  const auto row = pet->get_pet_data();
  lang_mgr::instance().add_item(row->name_lang(), "Emberpup", false);
  // Called after the name is entered in the language table, so that the row words its name from
  // the new entry.
  row->reset_str();
  int revivals = 0;
  // join() hands back a key, which is needed to leave again. The listener counts into a local
  // variable, so it must not stay joined past the end of the test.
  const int key = pet_mgr::instance().event_rebirth_succ.join([&] { ++revivals; });
  play.set_hp(0);
  EXPECT_FALSE(play.add_hp_ratio(20.0f, false));  // no heal for the fallen without force
  ASSERT_TRUE(play.do_rebirth(20.0f));
  // Twenty percent of the maximum, rounded up: a maximum of 101 gives 20.2 and so 21. The factors
  // are multiplied as floats in this order because a tiny rounding difference near a whole number
  // would move the result by one.
  EXPECT_EQ(play.hp(), static_cast<int>(std::ceil(20.0f * 0.01f * static_cast<float>(play.hp_max()))));
  // The hit points change at once, whereas the event waits for the frames that follow.
  EXPECT_EQ(revivals, 0);
  frames(12);
  EXPECT_EQ(revivals, 1);
  EXPECT_EQ(toast(), "Emberpup is back on its feet!");
  // A refused revival shows and raises nothing.
  ns_notice::notice_mgr::instance().hide_notice();
  // Leaves 1.25 s for the old toast to go. It has to be gone first, or the empty text expected
  // afterwards would prove nothing.
  frames(40);
  ASSERT_EQ(toast(), "");
  EXPECT_FALSE(play.do_rebirth(0.0f));
  frames(2);
  EXPECT_EQ(toast(), "");
  EXPECT_EQ(revivals, 1);
  pet_mgr::instance().event_rebirth_succ.leave(key);
}

TEST_F(party_battle, battle_results_read_trainer_levels_and_the_stored_pet) {
  auto& levels = ns_trainer::local_data_lv::instance();
  levels.dispose();
  // Level thresholds of the small table: 0 experience for level 1, 10 for level 2 and 20 for level
  // 3.
  const engine::text_asset rows(R"({"infos": [{"l": 1, "e": 0}, {"l": 2, "e": 10}, {"l": 3, "e": 20}]})");
  ASSERT_TRUE(levels.load_data(&rows));
  ns_unit::trainer_data_result trainer;
  // exp_add, exp_new: levels before and after.
  const int table[][4] = {{10, 25, 2, 3}, {5, 25, 3, 3}, {0, 20, 3, 3}, {25, 25, 1, 3}};
  // In the first row 25 less 10 is 15, level 2, and 25 is level 3. The second starts from 20,
  // already level 3, because reaching a threshold counts. The last climbs from 0 to 25, two levels
  // in one go.
  for (const auto& r : table) {
    trainer.set_exp_add(r[0]);
    trainer.set_exp_new(r[1]);
    EXPECT_EQ(trainer.exp_prev(), r[1] - r[0]);
    EXPECT_EQ(trainer.lv_prev(), r[2]) << r[0];
    EXPECT_EQ(trainer.lv_new(), r[3]) << r[0];
    EXPECT_EQ(trainer.did_levelup(), r[2] < r[3]) << r[0];
  }
  // The fixture does not reload this table, so the three rows are dropped here and do not reach
  // later tests.
  levels.dispose();

  auto pet = pet_mgr::instance().add_pet_info(GAME, team::MY_TEAM, 1, false, 4, 1);
  ASSERT_TRUE(pet);
  ns_unit::unit_play_result_data result(team::MY_TEAM, pet->list_index());
  result.set_exp_add(7);
  EXPECT_EQ(result.pet_info(), pet);
  // The stored pet's present experience counts as the new value. The amount gained is taken off to
  // get the earlier one, not added on top.
  EXPECT_EQ(result.exp_new(), static_cast<int>(pet->exp()));
  EXPECT_EQ(result.exp_prev(), static_cast<int>(pet->exp()) - 7);
  // The roster was emptied in SetUp and holds one pet, so an index 50 higher belongs to nobody.
  // The result then reports zero experience.
  ns_unit::unit_play_result_data missing(team::MY_TEAM, pet->list_index() + 50);
  EXPECT_EQ(missing.exp_new(), 0);
}

}  // namespace
