// The creature manager: routing of record requests, which kinds may be
// chosen, names, popups and their refusals, the deferred events, the
// interface model request, joining and leaving the party, and the team-wide
// buff refresh.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/core/core_env.h"
#include "game/core/game_info_mgr.h"
#include "game/core/seam/seam.h"
#include "game/core/text/text_form.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/startup/startup.h"
#include "game/units/pet/party_questions.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit_look_questions.h"
#include "game/units/unit/unit_mgr.h"
#include "tests/game_units/saved_world_fixture.h"
#include "tests/support/popup_probe.h"

namespace {

using namespace ns_unit::pet;
using ns_unit::battle_side_questions;
using team = ns_team::team_enum::team_type;
using popup_index = ns_popup::popup_enum::index;
constexpr int GAME = 1;
constexpr int MAZE = 3;

// A party of one side with one preset of three slots, and a battle side
// that keeps the list indexes it holds play data for.
struct fake_party {
  // Holds list indexes of records, with -1 for an empty slot.
  std::vector<int> slots{-1, -1, -1};
  std::vector<int> play_data;
  int fighter = -1;
  int fighter_removed = 0;
  int refreshes = 0;
};

class pet_mgr_test : public pet_test::saved_world {
 protected:
  void SetUp() override {
    saved_world::SetUp();
    // Registration comes first, then init(). The stores are shared instances, so they are
    // initialised again in TearDown() to keep the records of one test out of the next.
    ASSERT_TRUE(register_saved_stores(registrar()));
    for (pet_info_mgr_abstract* s : stores()) s->init();
    // Built here and not with the fixture, because the probe needs the runtime that
    // saved_world::SetUp() provides.
    popups_.emplace(*rt_, std::initializer_list<popup_index>{popup_index::PET_SELECT, popup_index::PET_CHANGE,
                                                             popup_index::PET_OVERVIEW, popup_index::PET_REBIRTH_SELECT});
    install_party();
  }
  void TearDown() override {
    // The probe and the answers go first, while the runtime they were set up with is still there;
    // the base is torn down last.
    popups_.reset();
    sides_answer_.reset();
    party_answer_.reset();
    for (pet_info_mgr_abstract* s : stores()) s->init();
    saved_world::TearDown();
  }

  // The party of one side, as the collection would answer for it.
  class party_answers final : public party_questions {
   public:
    explicit party_answers(fake_party& in_party) : party_(in_party) {}
    // Scene type -1 has no preset; other scene types share preset 0.
    int party_preset(int in_scene_type, int) const override { return in_scene_type == -1 ? -1 : 0; }
    bool has_party(int in_team) const override { return in_team == 0; }
    int party_empty_slot(int, int) const override { return slot_of(-1); }
    int party_slot_of(int, int, int in_list_index) const override { return slot_of(in_list_index); }
    // Overwrites whatever the slot held and reports success. at() throws on a slot out of range,
    // so a wrong slot from the manager fails the test instead of writing past the end.
    bool party_equip_set(int, int, int in_slot, int in_list_index, bool, bool) override {
      party_.slots.at(in_slot) = in_list_index;
      return true;
    }
    void party_dispatch_refresh(int, int, int) override { ++party_.refreshes; }

   private:
    // Finds the first slot that holds the given value. Since empty slots hold -1, a search for -1
    // finds a free one: {7, -1, 9} gives 1, while {7, 8, 9} gives -1, here meaning none.
    int slot_of(int in_list_index) const {
      for (int i = 0; i < static_cast<int>(party_.slots.size()); ++i)
        if (party_.slots[i] == in_list_index) return i;
      return -1;
    }
    fake_party& party_;
  };

  // A battle side that keeps the list indexes it holds play data for.
  class side_answers final : public battle_side_questions {
   public:
    side_answers(fake_party& in_party, int& in_buff_refreshes) : party_(in_party), buff_refreshes_(in_buff_refreshes) {}
    bool has_battle_side(int) const override { return true; }
    bool add_play_data(int, int in_list_index) override {
      party_.play_data.push_back(in_list_index);
      return true;
    }
    bool remove_play_data(int, int in_list_index) override {
      // Removes all entries equal to the index and answers true even if there was none, so tests
      // check the list itself and not this result.
      std::erase(party_.play_data, in_list_index);
      return true;
    }
    int fighter_list_index(int) const override { return party_.fighter; }
    void remove_fighter(int) override { ++party_.fighter_removed; }
    void global_buff_need_refresh() override { ++buff_refreshes_; }

   private:
    fake_party& party_;
    int& buff_refreshes_;
  };

  void install_party() {
    // The answers keep references to party_ and buff_refreshes_, so a change a test makes to
    // party_ is seen by the manager's next question.
    party_answer_ = std::make_unique<ns_seam::scoped_answer<party_questions>>(std::make_unique<party_answers>(party_));
    sides_answer_ = std::make_unique<ns_seam::scoped_answer<battle_side_questions>>(
        std::make_unique<side_answers>(party_, buff_refreshes_));
  }

  static std::vector<pet_info_mgr_abstract*> stores() { return pet_test::all_pet_stores(); }
  static pet_mgr& mgr() { return pet_mgr::instance(); }

  // TearDown() resets the probe and both answers explicitly, so their lifetime does not depend on
  // the order of these members.
  std::optional<cm_test::popup_probe> popups_;
  fake_party party_;
  std::unique_ptr<ns_seam::scoped_answer<party_questions>> party_answer_;
  std::unique_ptr<ns_seam::scoped_answer<battle_side_questions>> sides_answer_;
  int buff_refreshes_ = 0;
};

TEST_F(pet_mgr_test, records_are_routed_by_scene_type_and_side) {
  auto general = mgr().add_pet_info(GAME, team::MY_TEAM, 0, false, 2, 1);
  auto maze = mgr().add_pet_info(MAZE, team::MY_TEAM, 3, false, 1, 1);
  ASSERT_TRUE(general && maze);
  // Looks in the stores directly, past the manager, to show that scene type and side together
  // choose where a record goes.
  EXPECT_EQ(pet_info_mgr_my::instance().get_item(general->list_index()), general);
  EXPECT_EQ(pet_info_mgr_dungeon_maze_my::instance().get_item(maze->list_index()), maze);
  EXPECT_EQ(mgr().get_pet_info(GAME, team::MY_TEAM, general->list_index()), general);
  EXPECT_EQ(mgr().get_pet_info(MAZE, team::MY_TEAM, maze->list_index()), maze);
  // This form copies an existing record: kind 3 crosses from the maze store to the enemy store,
  // and the maze keeps its own, as the last line of the test confirms.
  auto copy = mgr().add_pet_info(GAME, team::ENEMY_TEAM, maze.get(), true);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->pet_index(), 3);
  EXPECT_EQ(pet_info_mgr_enemy::instance().get_item(copy->list_index()), copy);

  // Refusals.
  EXPECT_FALSE(mgr().add_pet_info(-1, team::MY_TEAM, 0, false, 1, 1));
  EXPECT_FALSE(mgr().add_pet_info(GAME, team::NONE, 0, false, 1, 1));
  EXPECT_FALSE(mgr().add_pet_info(GAME, team::MY_TEAM, -1, false, 1, 1));
  EXPECT_FALSE(mgr().add_pet_info(GAME, team::MY_TEAM, 0, false, 0, 1));
  EXPECT_FALSE(mgr().add_pet_info(GAME, team::MY_TEAM, 0, false, 1, 0));
  EXPECT_FALSE(mgr().add_pet_info(GAME, team::MY_TEAM, nullptr, false));
  EXPECT_FALSE(mgr().get_pet_info(-1, team::MY_TEAM, general->list_index()));
  EXPECT_FALSE(mgr().get_pet_info(GAME, team::MY_TEAM, -1));
  EXPECT_FALSE(mgr().remove_pet_info(GAME, team::NONE, general->list_index()));

  EXPECT_TRUE(mgr().remove_pet_info(GAME, team::MY_TEAM, general->list_index()));
  // The store has let go of the record, but the shared pointer held here keeps it alive, so its
  // list index can still be read.
  EXPECT_FALSE(mgr().get_pet_info(GAME, team::MY_TEAM, general->list_index()));
  // Removal reaches one store only: the maze record stays, even if both records have the same list
  // index.
  EXPECT_EQ(mgr().get_pet_info(MAZE, team::MY_TEAM, maze->list_index()), maze);
}

TEST_F(pet_mgr_test, maze_kinds_unlock_through_the_starting_store) {
  // The lock concerns the player's own side in the maze. The enemy there, and the player in the
  // general scene, may use kind 3 without a starting record.
  EXPECT_FALSE(mgr().is_unlock(MAZE, team::MY_TEAM, 3));
  EXPECT_TRUE(mgr().is_lock(MAZE, team::MY_TEAM, 3));
  EXPECT_TRUE(mgr().is_unlock(MAZE, team::ENEMY_TEAM, 3));
  EXPECT_TRUE(mgr().is_unlock(GAME, team::MY_TEAM, 3));
  ASSERT_TRUE(pet_info_mgr_dungeon_maze_starting::instance().add_item(3, false, 1, 1));
  EXPECT_TRUE(mgr().is_unlock(MAZE, team::MY_TEAM, 3));
  // A starting record opens its own kind and no other, so kind 0 stays locked.
  EXPECT_FALSE(mgr().is_unlock(MAZE, team::MY_TEAM, 0));
  EXPECT_FALSE(mgr().is_unlock(-1, team::MY_TEAM, 3));
  EXPECT_FALSE(mgr().is_unlock(GAME, team::NONE, 3));
  EXPECT_FALSE(mgr().is_unlock(GAME, team::MY_TEAM, -1));
}

TEST_F(pet_mgr_test, selection_records_stay_outside_the_stores) {
  auto row = mgr().get_data(0);
  ASSERT_TRUE(row);
  auto record = mgr().make_pet_info(row.get(), true, 2, team::MY_TEAM);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->pet_index(), 0);
  // A list index of -1 marks a record that is in no store. The lookup of kind 0 below confirms
  // that making it added nothing.
  EXPECT_EQ(record->list_index(), -1);
  EXPECT_TRUE(record->is_special());
  EXPECT_EQ(record->exp(), 0);
  EXPECT_FALSE(pet_info_mgr_my::instance().get_item_using_pet_index(0));
  EXPECT_FALSE(mgr().make_pet_info(nullptr, false, 1, team::MY_TEAM));
  EXPECT_FALSE(mgr().make_pet_info(row.get(), false, 0, team::MY_TEAM));
  EXPECT_FALSE(mgr().make_pet_info(row.get(), false, 1, team::NONE));
}

TEST_F(pet_mgr_test, names_with_and_without_level) {
  auto row = mgr().get_data(0);
  ASSERT_TRUE(row);
  const std::string name = mgr().str_name(0);
  EXPECT_EQ(mgr().str_name(row.get()), name);
  // An unknown kind gives an empty name, not a failure, and a null row does the same below.
  EXPECT_EQ(mgr().str_name(99), "");
  EXPECT_EQ(mgr().str_name_with_lv(nullptr, 7), "");
  // Level 0 means no level is shown, so the plain name comes back without a trailing space.
  EXPECT_EQ(mgr().str_name_with_lv(row.get(), 0), name);
  // The expected text is built from the same table entry the game uses, with 7 put in place of
  // {0}, so the check does not depend on the wording of a language.
  EXPECT_EQ(mgr().str_name_with_lv(row.get(), 7),
            name + " " + core_text::replace_all(core_env::get_text("LV"), "{0}", "7"));
  EXPECT_EQ(mgr().get_property(0), 1);
  EXPECT_EQ(mgr().get_property(99), -1);
  EXPECT_EQ(mgr().get_ui_path(0, 0), "prefab/unit/pet/ui/emberpup");
  // A second number above 0 is added as a suffix, here _2, while 0 leaves the path bare. An empty
  // path stays empty and does not become just the suffix.
  EXPECT_EQ(mgr().get_ui_path(0, 2), "prefab/unit/pet/ui/emberpup_2");
  EXPECT_EQ(pet_mgr::get_ui_path(std::string(), 2), "");
  EXPECT_EQ(mgr().get_ui_path(99, 0), "");
}

TEST_F(pet_mgr_test, popups_carry_their_arguments_and_refuse_bad_ones) {
  auto mine = mgr().add_pet_info(GAME, team::MY_TEAM, 0, false, 1, 1);
  auto enemy = mgr().add_pet_info(GAME, team::ENEMY_TEAM, 0, false, 1, 1);
  ASSERT_TRUE(mine && enemy);
  EXPECT_FALSE(mgr().show_select(-1));
  EXPECT_FALSE(mgr().show_dismiss_capture(nullptr));
  EXPECT_FALSE(mgr().show_capture_succ(nullptr));
  EXPECT_FALSE(mgr().show_replace_starting(nullptr));
  EXPECT_FALSE(mgr().show_overview(nullptr));
  // A good record of the wrong side: the overview is refused for the enemy's creatures.
  EXPECT_FALSE(mgr().show_overview(enemy));
  // An accepted request opens its popup some frames later, so an empty list means something only
  // after waiting.
  frames(8);
  EXPECT_TRUE(popups_->opened().empty());

  // One request a frame: the popup manager opens each after its template
  // has loaded.
  for (const auto& ask : std::vector<std::function<bool()>>{[] { return mgr().show_select(MAZE); },
                                                            [] { return mgr().show_change(true); },
                                                            [&] { return mgr().show_overview(mine); },
                                                            [] { return mgr().show_rebirth_select(); }}) {
    EXPECT_TRUE(ask());
    frames(8);
  }
  const auto& opened = popups_->opened();
  ASSERT_EQ(popups_->opened_indexes(), (std::vector<popup_index>{popup_index::PET_SELECT, popup_index::PET_CHANGE,
                                                                  popup_index::PET_OVERVIEW,
                                                                  popup_index::PET_REBIRTH_SELECT}));
  // std::get throws if the argument has another type, so these lines check the type as well as the
  // value.
  EXPECT_EQ(std::get<std::int32_t>(opened[0].args->at(0).value()), MAZE);
  EXPECT_TRUE(std::get<bool>(opened[1].args->at(0).value()));
  const auto& ref = std::get<obj_ref>(opened[2].args->at(0).value());
  // any_cast needs the exact stored type, a shared pointer to pet_info, and the comparison is by
  // identity: the popup gets the very record and not a copy.
  EXPECT_EQ(std::any_cast<std::shared_ptr<pet_info>>(ref.value), mine);
}

TEST_F(pet_mgr_test, deferred_events_are_raised_once_a_frame_later) {
  EXPECT_FALSE(mgr().dispatch_rebirth_succ());  // nobody listens: nothing scheduled
  int raised = 0;
  const int key = mgr().event_rebirth_succ.join([&] { ++raised; });
  EXPECT_TRUE(mgr().dispatch_rebirth_succ());
  // A second request while the first is still waiting is accepted but merged with it, so the
  // listener runs once, and not before a frame has passed.
  EXPECT_TRUE(mgr().dispatch_rebirth_succ());
  EXPECT_EQ(raised, 0);
  frames(3);
  EXPECT_EQ(raised, 1);
  // The manager outlives the test and the listener refers to a local counter, so it has to leave
  // before the test ends.
  EXPECT_TRUE(mgr().event_rebirth_succ.leave(key));

  EXPECT_FALSE(mgr().dispatch_select(nullptr));
  int selected = 0;
  const int key2 = mgr().event_select.join([&](const std::shared_ptr<pet_info>&) { ++selected; });
  // Asked again now that somebody listens, so the refusal comes from the null record and not from
  // a lack of listeners.
  EXPECT_FALSE(mgr().dispatch_select(nullptr));
  EXPECT_TRUE(mgr().dispatch_select(std::make_shared<pet_info>(0, team::MY_TEAM, false)));
  // This event is raised inside the call: the count is already 1 without a frame having run.
  EXPECT_EQ(selected, 1);
  mgr().event_select.leave(key2);
}

// The effects' maker, standing in: it keeps the request and answers with
// the slot.
struct recording_maker final : ns_unit::unit_look_questions {
  explicit recording_maker(std::vector<ns_unit::unit_ui_request>& in_asked) : asked(in_asked) {}
  engine::game_object* make_unit_ui(const ns_unit::unit_ui_request& in_request) override {
    asked.push_back(in_request);
    // Returning the parent gives the caller a result that is not null and can be recognised,
    // without building a model.
    return in_request.parent;
  }
  std::vector<ns_unit::unit_ui_request>& asked;
};

TEST_F(pet_mgr_test, interface_model_is_asked_at_the_interface_scale) {
  std::vector<ns_unit::unit_ui_request> asked;
  ns_seam::scoped_answer<ns_unit::unit_look_questions> maker(std::make_unique<recording_maker>(asked));
  engine::game_object* parent = rt_->create_object("pet_slot");
  // Starts switched off, so the test can tell that refused calls leave the parent alone and that
  // an accepted one turns it on.
  parent->set_active(false);
  EXPECT_FALSE(mgr().make_unit_ui(-1, 1.0f, parent));
  EXPECT_FALSE(mgr().make_unit_ui(0, 0.0f, parent));
  EXPECT_FALSE(mgr().make_unit_ui(0, 1.0f, nullptr));
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(parent->active_self());

  // A scale of 0 was refused above, but the 1.25 given here does not appear in the request, whose
  // three scales are all 1.
  EXPECT_EQ(mgr().make_unit_ui(4, 1.25f, parent), parent);
  EXPECT_TRUE(parent->active_self());
  ASSERT_EQ(asked.size(), 1u);
  const auto& r = asked[0];
  EXPECT_EQ(r.unit_type, ns_unit::unit_enum::unit_type::PET);
  EXPECT_EQ(r.unit_index, 4);
  EXPECT_EQ(r.scale_x, 1.0f);
  EXPECT_EQ(r.scale_y, 1.0f);
  EXPECT_EQ(r.scale_z, 1.0f);
  EXPECT_EQ(r.anchor_min, logic::enums::get_anchor_min(logic::enums::ANCHOR_PRESET::CENTER_TOP));
  EXPECT_EQ(r.anchor_max, logic::enums::get_anchor_max(logic::enums::ANCHOR_PRESET::CENTER_TOP));
  EXPECT_FALSE(r.is_touch_enable);
  EXPECT_EQ(r.weapon_index, -1);
  EXPECT_EQ(r.rect_height, -1.0f);
}

TEST_F(pet_mgr_test, a_full_party_refuses_and_changes_nothing) {
  auto record = mgr().add_pet_info(GAME, team::MY_TEAM, 0, false, 1, 1);
  ASSERT_TRUE(record);
  party_.slots = {7, 8, 9};
  EXPECT_FALSE(mgr().do_add_party_battle(GAME, record.get()));
  // The refusal must come before anything is written: slots, play data, refresh count and the
  // stored record are all as they were.
  EXPECT_EQ(party_.slots, (std::vector<int>{7, 8, 9}));
  EXPECT_TRUE(party_.play_data.empty());
  EXPECT_EQ(party_.refreshes, 0);
  EXPECT_EQ(mgr().get_pet_info(GAME, team::MY_TEAM, record->list_index()), record);
  EXPECT_FALSE(mgr().do_add_party_battle(-1, record.get()));
  EXPECT_FALSE(mgr().do_add_party_battle(GAME, nullptr));

  party_.slots = {7, -1, 9};
  EXPECT_TRUE(mgr().do_add_party_battle(GAME, record.get()));
  // The one free slot is taken, the middle one, and the same list index goes into the play data.
  // One refresh follows.
  EXPECT_EQ(party_.slots[1], record->list_index());
  EXPECT_EQ(party_.play_data, std::vector<int>{record->list_index()});
  EXPECT_EQ(party_.refreshes, 1);

  // The enemy side has no party store.
  auto enemy = mgr().add_pet_info(GAME, team::ENEMY_TEAM, 0, false, 1, 1);
  // The slots are emptied first, so this refusal is due to the side and not to a full party.
  party_.slots = {-1, -1, -1};
  EXPECT_FALSE(mgr().do_add_party_battle(GAME, enemy.get()));
}

TEST_F(pet_mgr_test, leaving_the_battle_clears_slot_play_data_and_record) {
  auto benched = mgr().add_pet_info(GAME, team::MY_TEAM, 0, false, 1, 1);
  auto fighter = mgr().add_pet_info(GAME, team::MY_TEAM, 3, false, 1, 1);
  ASSERT_TRUE(benched && fighter);
  // Both creatures have a slot and play data, but one of them is also on the field; the test
  // removes the other first.
  party_.slots = {fighter->list_index(), benched->list_index(), -1};
  party_.play_data = {fighter->list_index(), benched->list_index()};
  party_.fighter = fighter->list_index();

  EXPECT_TRUE(mgr().do_remove_battle(GAME, team::MY_TEAM, benched.get()));
  EXPECT_EQ(party_.fighter_removed, 0);  // the fighter stays on the field
  // The freed slot becomes -1 in place. The rest do not move up, so the fighter keeps slot 0.
  EXPECT_EQ(party_.slots, (std::vector<int>{fighter->list_index(), -1, -1}));
  EXPECT_EQ(party_.play_data, std::vector<int>{fighter->list_index()});
  EXPECT_FALSE(mgr().get_pet_info(GAME, team::MY_TEAM, benched->list_index()));
  EXPECT_EQ(party_.refreshes, 1);

  // Taking out the creature on the field also removes the fighter itself, besides clearing slot,
  // play data and record.
  EXPECT_TRUE(mgr().do_remove_battle(GAME, team::MY_TEAM, fighter.get()));
  EXPECT_EQ(party_.fighter_removed, 1);
  EXPECT_TRUE(party_.play_data.empty());
  EXPECT_FALSE(mgr().do_remove_battle(GAME, team::MY_TEAM, nullptr));
  EXPECT_FALSE(mgr().do_remove_battle(-1, team::MY_TEAM, fighter.get()));
}

TEST_F(pet_mgr_test, team_wide_buffs_refresh_once_per_scene_unless_forced) {
  EXPECT_FALSE(mgr().refresh_global_buff(true, true, false));
  // A scene type or index of -1 is refused even with the force flag set, and the battle side is
  // not asked.
  EXPECT_FALSE(mgr().refresh_global_buff(-1, 0, true, true, false));
  EXPECT_FALSE(mgr().refresh_global_buff(30, -1, true, true, false));
  EXPECT_EQ(buff_refreshes_, 0);
  // The first call for scene 30, 0 goes through without force, and the repeat is turned down. The
  // fourth argument forces another refresh, so the count goes 1, 1, 2.
  EXPECT_TRUE(mgr().refresh_global_buff(30, 0, false, false, false));
  EXPECT_FALSE(mgr().refresh_global_buff(30, 0, true, false, false));
  EXPECT_EQ(buff_refreshes_, 1);
  EXPECT_TRUE(mgr().refresh_global_buff(30, 0, true, true, false));
  EXPECT_EQ(buff_refreshes_, 2);
}

// Every long form of the model request carries what it is given and leaves
// the rest at the request's defaults.
TEST_F(pet_mgr_test, every_form_of_the_model_request_carries_what_it_is_given) {
  using ns_unit::unit_ui_request;
  using ut = ns_unit::unit_enum::unit_type;
  using mt = ns_unit::unit_enum::model_type;
  using ap = logic::enums::ANCHOR_PRESET;
  std::vector<unit_ui_request> asked;
  ns_seam::scoped_answer<ns_unit::unit_look_questions> maker(std::make_unique<recording_maker>(asked));
  engine::game_object* parent = rt_->create_object("holder");
  auto& u = ns_unit::unit_mgr::instance();
  // Neighbouring numbers in a call differ, so two arguments swapped on the way into the request
  // would show up in the comparison below.
  u.make_unit_ui(ut::PET, 3, parent, ap::RIGHT_BOTTOM, true, 5, 6, 1.5f, 2.5f, 0.5f, 0.25f, 0.75f, mt::FRONT);
  u.make_unit_ui(ut::PET, 4, parent, 7.0f, 8.0f, 2.0f, 3.0f, 4.0f, true);
  u.make_unit_ui(ut::PET, 5, parent, 9.0f, 10.0f, ap::LEFT_MIDDLE, true, 40.0f, 2.0f);

  // Starts from a default request and fills in what the three calls have in common. Fields not set
  // here or below keep their defaults and are still compared, so a form that touches one it was
  // not given fails.
  auto placed = [&](int in_index, float in_x, float in_y) {
    unit_ui_request r;
    r.unit_type = ut::PET;
    r.unit_index = in_index;
    r.parent = parent;
    r.is_touch_enable = true;
    r.pos_x = in_x;
    r.pos_y = in_y;
    return r;
  };
  std::vector<unit_ui_request> want{placed(3, 1.5f, 2.5f), placed(4, 7.0f, 8.0f), placed(5, 9.0f, 10.0f)};
  want[0].anchor_min = logic::enums::get_anchor_min(ap::RIGHT_BOTTOM);
  want[0].anchor_max = logic::enums::get_anchor_max(ap::RIGHT_BOTTOM);
  want[0].weapon_index = 5;
  want[0].skin_index = 6;
  want[0].scale_x = 0.5f;
  want[0].scale_y = 0.25f;
  want[0].scale_z = 0.75f;
  want[0].model_type = mt::FRONT;
  want[1].scale_x = 2.0f;
  want[1].scale_y = 3.0f;
  want[1].scale_z = 4.0f;
  want[2].anchor_min = logic::enums::get_anchor_min(ap::LEFT_MIDDLE);
  want[2].anchor_max = logic::enums::get_anchor_max(ap::LEFT_MIDDLE);
  want[2].rect_height = 40.0f;
  want[2].max_scale = 2.0f;

  // Must stop the test on a mismatch, since the loop uses the same index for both lists. Requests
  // are compared in the order of the calls.
  ASSERT_EQ(asked.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(k);
    const auto& a = asked[k];
    const auto& w = want[k];
    EXPECT_EQ(a.unit_type, w.unit_type);
    EXPECT_EQ(a.unit_index, w.unit_index);
    EXPECT_EQ(a.parent, w.parent);
    EXPECT_EQ(a.anchor_min, w.anchor_min);
    EXPECT_EQ(a.anchor_max, w.anchor_max);
    EXPECT_EQ(a.is_touch_enable, w.is_touch_enable);
    EXPECT_EQ(a.weapon_index, w.weapon_index);
    EXPECT_EQ(a.skin_index, w.skin_index);
    EXPECT_EQ(a.pos_x, w.pos_x);
    EXPECT_EQ(a.pos_y, w.pos_y);
    EXPECT_EQ(a.scale_x, w.scale_x);
    EXPECT_EQ(a.scale_y, w.scale_y);
    EXPECT_EQ(a.scale_z, w.scale_z);
    EXPECT_EQ(a.model_type, w.model_type);
    EXPECT_EQ(a.rect_height, w.rect_height);
    EXPECT_EQ(a.max_scale, w.max_scale);
  }
}

}  // namespace

namespace {

// A listener that makes itself and the next one leave while the event is
// raised: both are still called this time (with the arguments intact),
// neither the next.
TEST(pet_event, listeners_leaving_during_a_raise_are_still_called_that_time) {
  ns_unit::pet::pet_event<int, int, int, int> ev;
  std::vector<std::string> calls;
  // Captured by reference below, because a key is known only after join() has returned, while the
  // listener reads it later, during the raise.
  int first = -1, second = -1;
  // Too long for the usual small string buffer, so the captured copy lives on the heap. A listener
  // destroyed by its own leave() would then be reading freed memory.
  const std::string tail = " heard by a listener with a long name";
  first = ev.join([&, tail](int a, int, int, int d) {
    // Both leave before the text is put together, so the rest of this listener runs after its own
    // removal and still needs its captures.
    ev.leave(first);
    ev.leave(second);
    calls.push_back("first " + std::to_string(a + d) + tail);
  });
  second = ev.join([&, tail](int a, int, int, int) { calls.push_back("second " + std::to_string(a) + tail); });
  EXPECT_TRUE(ev.raise(1, 2, 3, 4));
  // 1 + 4 gives the 5 of the first entry, which shows that the arguments arrived in place; the
  // second listener ran although its key had already left.
  EXPECT_EQ(calls, (std::vector<std::string>{"first 5" + tail, "second 1" + tail}));
  // With no listeners left, raise() answers false and the list of calls stays at two.
  EXPECT_FALSE(ev.raise(1, 2, 3, 4));
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
