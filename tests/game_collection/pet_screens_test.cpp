// The pet screens in a headless game, played through their buttons: the
// starting selection, the pet change, the release after a capture with a
// full party, and the revive's guards. The current scene stands in as a
// battle scene, and the battle's own team holds the battle data of the
// party's members.
#include "tests/game_ui/ui_fixture.h"

#include <algorithm>
#include <optional>

#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/pet_screens/pet_capture_popups.h"
#include "game/collection/pet_screens/pet_change.h"
#include "game/collection/pet_screens/maze_pet_questions.h"
#include "game/collection/pet_screens/pet_overview.h"
#include "game/collection/pet_screens/pet_select_starting.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit_play_data.h"
#include "tests/game_core/scene_stub.h"

namespace {

using I = ns_popup::popup_enum::index;
using team_type = ns_team::team_enum::team_type;
using scene_type = ns_scene::scene_enum::type;
using ns_unit::pet::pet_mgr;
using record_ptr = std::shared_ptr<ns_unit::pet::pet_info>;
// Scene types as the plain numbers that the pet manager's calls take; preset() casts them back to
// scene_type.
constexpr int GAME = 1;
constexpr int MAZE = 3;

// Each test starts with empty pet stores, an empty party and a new battle team, then drives the
// popups with click() and step(). A pet in battle is known in three places that must agree: its
// record in a store, its list index in a party slot, and its battle data in the team. slot_of()
// and has_play() read the last two.
struct pet_screen_fixture : ui_fixture {
  std::optional<cm_test::scene_stub> scenes;
  // side_answers holds a reference to this flag, so a test can turn the refusal on and off around
  // a single call.
  bool fail_add_play_data = false;

  static ns_team::team_abstract* team() { return ns_battle::battle_mgr::instance().team_my(); }
  // The player's battle side, which can be told to refuse a new member.
  class side_answers final : public ns_unit::battle_side_questions {
   public:
    explicit side_answers(const bool& in_fail_add) : fail_add_(in_fail_add) {}
    // The side number is ignored here and below: whichever side is asked about, the answer comes
    // from the player's team.
    bool has_battle_side(int) const override { return true; }
    bool add_play_data(int, int in_list_index) override {
      // With the flag set, the && stops before the team is touched, so a refused add leaves no
      // battle data behind.
      return !fail_add_ && team()->add_unit_play_data(in_list_index) != nullptr;
    }
    bool remove_play_data(int, int in_list_index) override { return team()->remove_unit_play_data(in_list_index); }

   private:
    const bool& fail_add_;
  };
  // Optional, so that SetUp can create it once the team exists and TearDown can end it before the
  // base fixture goes down.
  std::optional<ns_seam::scoped_answer<ns_unit::battle_side_questions>> sides;
  // No maze above: the start level follows the trainer, a revive is refused.
  std::optional<ns_seam::scoped_answer<ns_pet::maze_pet_questions>> maze;
  // The battle data of my battle team, in list order.
  static std::vector<ns_unit::unit_play_data*> play() { return ns_pet::battle_play_data(team_type::MY_TEAM); }
  static void clear_play() {
    // play() returns its own vector, so removing from the team does not disturb the loop that
    // walks it.
    for (auto* d : play()) team()->remove_unit_play_data(d->list_index());
  }

  void SetUp() override {
    ui_fixture::SetUp();
    ns_unit::pet::pet_info_mgr_my::instance().init();
    ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().init();
    ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance().init();
    ns_party::party_info_mgr_my::instance().init();
    // Back to the default presets, which make preset(GAME) 0 and preset(MAZE) 6.
    ns_party_preset::party_preset_info_mgr_my::get_info_mgr(team_type::MY_TEAM).init();
    ns_trainer::trainer_info_mgr_my::instance().init();
    // -1 means that no party slot is on the field; tests that need a fighting pet set the slot
    // themselves.
    ns_battle::battle_info_mgr::instance().current_party_slot_my = -1;
    maze.emplace(std::make_unique<ns_pet::maze_pet_questions>());
    scenes.emplace(scene_type::GAME);
    auto& battle = ns_battle::battle_mgr::instance();
    // The battle manager is a singleton too: a team left over from before is dropped, so that
    // init_team() starts from none.
    battle.dispose_team();
    ASSERT_TRUE(battle.init_team());
    sides.emplace(std::make_unique<side_answers>(fail_add_play_data));
  }

  void TearDown() override {
    ns_battle::battle_mgr::instance().dispose_team();
    scenes.reset();
    maze.reset();
    sides.reset();
    // The listeners joined by the tests capture local variables by reference. Left in these
    // long-lived events, they would write to variables that are gone.
    pet_mgr::instance().event_select_starting_succ.clear();
    pet_mgr::instance().event_change_state_start.clear();
    game_event_mgr::instance().event_action_reset.remove(this);
    ui_fixture::TearDown();
  }


  static int preset(int in_scene_type) {
    return ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM,
                                                                      static_cast<scene_type>(in_scene_type));
  }

  // A party of the given kinds in the general stores, each with battle data.
  std::vector<record_ptr> make_party(const std::vector<int>& in_pet_indexes) {
    std::vector<record_ptr> out;
    for (int pet_index : in_pet_indexes) {
      // The steps go from the record to the slot to the battle data, because the last two refer to
      // the pet by the list index that the store gave it.
      auto r = pet_mgr::instance().add_pet_info(GAME, team_type::MY_TEAM, pet_index, false, 5, 1);
      // EXPECT and not ASSERT, here and below: a fatal assertion can only be used in a function
      // returning void.
      EXPECT_TRUE(r);
      // The number of pets made so far is the next free slot, so out[n] sits in slot n. For the
      // kinds 3, 4 and 10, out[2] is the pet of kind 10 in slot 2.
      const int slot = static_cast<int>(out.size());
      EXPECT_TRUE(ns_party::party_mgr::instance().equip_set(team_type::MY_TEAM, preset(GAME), slot, r->list_index(),
                                                            false, false));
      EXPECT_TRUE(team()->add_unit_play_data(r->list_index()));
      out.push_back(r);
    }
    return out;
  }

  // Looks in the current game preset only and gives -1 for a pet that is in none of its slots.
  int slot_of(const record_ptr& in_record) const {
    return ns_party::party_info_mgr_my::instance().get_slot(preset(GAME), in_record->list_index());
  }

  bool has_play(const record_ptr& in_record) const {
    const auto list = play();
    return std::any_of(list.begin(), list.end(), [&](const auto* d) { return d->list_index() == in_record->list_index(); });
  }

  // Null when the manager has no such popup, so callers check the result before they click in it.
  engine::game_object* popup_obj(I in_index) {
    auto* p = pm().get_popup(in_index);
    return p ? &p->owner() : nullptr;
  }

  // Presses the OK button of the open confirmation.
  void confirm_ok() {
    // A failure here leaves only this helper; the calling test goes on and fails again at its own
    // checks.
    auto* c = popup_obj(I::COMMON_CONFIRM_POPUP);
    ASSERT_TRUE(c);
    click(c->find_child("panel/btn_confirm"));
    step(20);
  }

  // Closes the common popup a screen opens over itself, when there is one.
  void close_common() {
    // Does nothing when no common popup is there, so a test may call it without knowing whether
    // the screen opened one.
    if (auto* c = popup_obj(I::COMMON_POPUP)) {
      pm().hide(I::COMMON_POPUP, false, false);
      (void)c;
      step(5);
    }
  }
};

// --- capture with a full party ---

TEST_F(pet_screen_fixture, releasing_a_party_pet_lets_the_new_one_take_its_slot) {
  // Six pets fill all six slots of the game preset; the seventh below gets a record in the store
  // but no slot.
  auto party = make_party({3, 4, 10, 1, 2, 5});
  auto fresh = pet_mgr::instance().add_pet_info(GAME, team_type::MY_TEAM, 6, false, 7, 1);
  ASSERT_TRUE(fresh);
  ASSERT_FALSE(pet_mgr::instance().do_add_party_battle(GAME, fresh.get()));  // the party is full

  ASSERT_TRUE(pet_mgr::instance().show_dismiss_capture(fresh));
  step(20);
  ASSERT_TRUE(pm().is_show(I::PET_DISMISS_CAPTURE));
  close_common();
  auto* p = dynamic_cast<ns_pet::dismiss_capture::pet_dismiss_capture*>(pm().get_popup(I::PET_DISMISS_CAPTURE));
  ASSERT_TRUE(p);
  auto rows = p->list_ref->items();
  ASSERT_EQ(rows.size(), 6u);
  // Rows stand in slot order, so the third row must select party[2]. Picking one from the middle
  // also shows that the slot is handed over rather than filled from the front.
  click(rows[2]->owner().find_child("bg"));
  step(2);
  ASSERT_EQ(p->pet_info_select(), party[2]);
  click(p->owner().find_child("panel/btn_replace"));
  // The replace button only opens a confirmation; the exchange happens once that is answered with
  // OK.
  step(20);
  confirm_ok();

  // The new pet takes over slot 2 and gets battle data, while the released one disappears from the
  // party, the store and the battle team alike.
  EXPECT_EQ(slot_of(fresh), 2);
  EXPECT_EQ(slot_of(party[2]), -1);
  EXPECT_FALSE(pet_mgr::instance().get_pet_info(GAME, team_type::MY_TEAM, party[2]->list_index()));
  EXPECT_TRUE(has_play(fresh));
  EXPECT_FALSE(has_play(party[2]));
  EXPECT_FALSE(pm().is_show(I::PET_DISMISS_CAPTURE));
}

// Calls the exchange directly, without the popup, and makes it fail in two ways. After either
// failure the old pet must still have its slot, its record and its battle data.
TEST_F(pet_screen_fixture, a_new_pet_that_cannot_join_loses_nobody) {
  struct case_row {
    const char* name;
    bool fail_battle_data;
    bool new_unstored;
  };
  for (const case_row c : {case_row{"battle data refused", true, false}, case_row{"record not stored", false, true}}) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test and not once per row, so the battle data, the pet store
    // and the party are emptied by hand before each case.
    clear_play();
    ns_unit::pet::pet_info_mgr_my::instance().init();
    ns_party::party_info_mgr_my::instance().init();
    auto party = make_party({3, 4, 10, 1, 2, 5});
    // make_pet_info() builds a record without storing it, whereas add_pet_info() also puts it into
    // the store; the second case needs the former.
    record_ptr fresh = c.new_unstored
                           ? pet_mgr::instance().make_pet_info(pet_mgr::instance().get_data(6).get(), false, 7,
                                                               team_type::MY_TEAM)
                           : pet_mgr::instance().add_pet_info(GAME, team_type::MY_TEAM, 6, false, 7, 1);
    ASSERT_TRUE(fresh);
    fail_add_play_data = c.fail_battle_data;
    EXPECT_FALSE(ns_pet::replace_party_pet(GAME, party[2], fresh));
    // The refusal covers just the one call, so the checks and the next row run with a side that
    // accepts pets again.
    fail_add_play_data = false;
    EXPECT_EQ(slot_of(party[2]), 2);
    EXPECT_TRUE(pet_mgr::instance().get_pet_info(GAME, team_type::MY_TEAM, party[2]->list_index()));
    EXPECT_TRUE(has_play(party[2]));
    // Only a record that was stored can be looked up again; a failed exchange must not delete it.
    if (!c.new_unstored) {
      EXPECT_TRUE(pet_mgr::instance().get_pet_info(GAME, team_type::MY_TEAM, fresh->list_index()));
    }
    EXPECT_EQ(ns_party::party_info_mgr_my::instance().get_count_equip(scene_type::GAME), 6);
  }
}

TEST_F(pet_screen_fixture, a_captured_pet_already_in_the_party_opens_no_release_choice) {
  auto party = make_party({3, 4});
  // The call reports success although no choice opens: a pet that already has a slot needs none
  // released.
  ASSERT_TRUE(pet_mgr::instance().show_dismiss_capture(party[1]));
  step(20);
  EXPECT_FALSE(pm().is_show(I::PET_DISMISS_CAPTURE));
}

TEST_F(pet_screen_fixture, releasing_the_new_pet_deletes_only_it) {
  auto party = make_party({3, 4, 10, 1, 2, 5});
  auto fresh = pet_mgr::instance().add_pet_info(GAME, team_type::MY_TEAM, 6, false, 7, 1);
  ASSERT_TRUE(pet_mgr::instance().show_dismiss_capture(fresh));
  step(20);
  close_common();
  auto* p = popup_obj(I::PET_DISMISS_CAPTURE);
  ASSERT_TRUE(p);
  // The cancel button gives up the new pet instead of a party member, and this too waits for a
  // confirmation.
  click(p->find_child("panel/btn_cancel"));
  step(20);
  confirm_ok();
  EXPECT_FALSE(pet_mgr::instance().get_pet_info(GAME, team_type::MY_TEAM, fresh->list_index()));
  // The new pet never had a slot, so the party still counts six.
  EXPECT_EQ(ns_party::party_info_mgr_my::instance().get_count_equip(scene_type::GAME), 6);
  EXPECT_FALSE(pm().is_show(I::PET_DISMISS_CAPTURE));
}

// --- starting selection ---

TEST_F(pet_screen_fixture, the_starting_pick_fills_the_party_and_closes) {
  // Counts the success event, which has to come exactly once, and only for the pick that completes
  // the selection.
  int heard = 0;
  pet_mgr::instance().event_select_starting_succ.join([&heard] { ++heard; });
  ASSERT_TRUE(pet_mgr::instance().show_select(MAZE));
  step(20);
  ASSERT_TRUE(pm().is_show(I::PET_SELECT));
  auto& starting = ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance();
  // SetUp emptied this store, so its three records were put there by opening the screen.
  EXPECT_EQ(starting.count(), 3);
  auto* p = dynamic_cast<ns_pet::select_starting::pet_select_starting*>(pm().get_popup(I::PET_SELECT));
  ASSERT_TRUE(p);
  auto rows = p->pet_list_ref->items();
  ASSERT_GT(rows.size(), 3u);
  // The unlocked default kinds come first, in pet index order; the rest are locked.
  EXPECT_EQ(rows[0]->pet_info()->pet_index(), 3);
  EXPECT_EQ(rows[1]->pet_info()->pet_index(), 4);
  EXPECT_EQ(rows[2]->pet_info()->pet_index(), 10);
  EXPECT_FALSE(rows[0]->is_lock_shown());
  EXPECT_TRUE(rows[3]->is_lock_shown());
  EXPECT_TRUE(rows[0]->is_select());
  // Trainer level 1 picks one pet: the reset button is hidden.
  EXPECT_FALSE(p->game_obj_btn_reset->active_self());

  click(rows[3]->owner().find_child("bg"));  // a locked kind is refused
  step(2);
  // Row 0 was selected when the screen opened, yet pressing select right after the click on the
  // locked row must store nothing.
  click(p->owner().find_child("panel/btn_select"));
  step(2);
  EXPECT_EQ(ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().count(), 0);

  // Row 1 is kind 4. With a limit of one pick, this single press completes the selection and
  // closes the screen.
  click(rows[1]->owner().find_child("bg"));
  step(2);
  click(p->owner().find_child("panel/btn_select"));
  step(20);
  auto& maze = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  ASSERT_EQ(maze.count(), 1);
  // The party slot holds a list index into the maze store, so the pet is looked up through the
  // slot. That proves that the two stores agree.
  const int li = ns_party::party_info_mgr_my::instance().get_pet_list_index(preset(MAZE), 0);
  ASSERT_TRUE(maze.get_item(li));
  EXPECT_EQ(maze.get_item(li)->pet_index(), 4);
  // Moved from the -1 of SetUp to the first slot, which puts the picked pet on the field.
  EXPECT_EQ(ns_battle::battle_info_mgr::instance().current_party_slot_my, 0);
  EXPECT_FALSE(pm().is_show(I::PET_SELECT));
  EXPECT_EQ(heard, 1);
}

TEST_F(pet_screen_fixture, a_refused_slot_write_leaves_no_pet_behind_in_the_maze_store) {
  ASSERT_TRUE(pet_mgr::instance().show_select(MAZE));
  step(20);
  auto* p = dynamic_cast<ns_pet::select_starting::pet_select_starting*>(pm().get_popup(I::PET_SELECT));
  ASSERT_TRUE(p);
  // A stale save left the maze party full of pets that no longer exist.
  auto party = ns_party::party_info_mgr_my::instance().get_item(preset(MAZE));
  ASSERT_TRUE(party);
  // Filled only after the screen has opened, and straight on the record, which takes indexes
  // without a pet behind them. At trainer level 1 the maze party has two slots, so they get 900
  // and 901.
  for (int s = 0; s < party->count_max(); ++s) party->equip_set(s, 900 + s);
  click(p->owner().find_child("panel/btn_select"));
  step(20);
  // With no slot for the pick, its record must not remain in the maze store, and the screen stays
  // open.
  EXPECT_EQ(ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().count(), 0);
  EXPECT_TRUE(pm().is_show(I::PET_SELECT));
}

TEST_F(pet_screen_fixture, several_starting_picks_count_on_the_button_and_reset_empties_them) {
  // Trainer level 5: three picks (only the three default kinds are unlocked).
  auto& trainer = ns_trainer::trainer_info_mgr_my::instance();
  ASSERT_TRUE(trainer.item());
  // The experience needed for level 5 puts the trainer exactly on that level, where the start
  // count is 1 + (5 + 1) / 3 = 3.
  trainer.item()->set_exp(ns_trainer::trainer_mgr::instance().get_exp_need(5));
  ASSERT_EQ(trainer.lv(), 5);
  ASSERT_TRUE(pet_mgr::instance().show_select(MAZE));
  step(20);
  auto* p = dynamic_cast<ns_pet::select_starting::pet_select_starting*>(pm().get_popup(I::PET_SELECT));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->equip_count_max(), 3);
  EXPECT_TRUE(p->game_obj_btn_reset->active_self());
  const std::string select = lang_mgr::instance().get_text("SELECT2");
  // The button's second line counts the picks made against the limit, starting at 0 of 3.
  EXPECT_EQ(p->txt_btn_select->get_text(), select + "\n(<color=#FFF999>0</color>/3)");
  auto rows = p->pet_list_ref->items();
  // Every candidate is shown at the maze start level of the trainer (level 5 gives 2).
  EXPECT_EQ(rows[0]->pet_info()->lv(), 2);
  auto* btn = p->owner().find_child("panel/btn_select");
  // Takes row 0, which is already selected when the screen opens.
  click(btn);
  step(2);
  click(btn);  // the same kind again is refused
  step(2);
  click(rows[2]->owner().find_child("bg"));
  step(2);
  click(btn);
  step(2);
  // Three presses but two pets: had the repeated press counted, the button would read 3 and the
  // selection would be complete.
  EXPECT_EQ(p->txt_btn_select->get_text(), select + "\n(<color=#FFF999>2</color>/3)");
  EXPECT_TRUE(rows[0]->is_selected_shown());
  EXPECT_TRUE(rows[2]->is_selected_shown());
  EXPECT_EQ(ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().count(), 2);

  // Reset must empty the store and the party slots together; a slot left filled would point at a
  // pet that is no longer stored.
  click(p->owner().find_child("panel/btn_reset"));
  step(2);
  EXPECT_EQ(ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().count(), 0);
  EXPECT_EQ(ns_party::party_info_mgr_my::instance().get_count_equip(scene_type::DUNGEON_MAZE), 0);
  EXPECT_FALSE(rows[0]->is_selected_shown());
  EXPECT_EQ(p->txt_btn_select->get_text(), select + "\n(<color=#FFF999>0</color>/3)");
  EXPECT_TRUE(pm().is_show(I::PET_SELECT));
}

// --- the starting pet of a species ---

TEST_F(pet_screen_fixture, a_captured_pet_becomes_the_level_one_starting_pet_of_its_kind) {
  auto& starting = ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance();
  // The kind already has a starting pet, so the screen has a current one to set beside the new
  // one.
  ASSERT_TRUE(starting.add_item(4, false, 1, 1));
  auto caught = pet_mgr::instance().add_pet_info(GAME, team_type::MY_TEAM, 4, false, 9, 3);
  ASSERT_TRUE(caught);
  ASSERT_TRUE(pet_mgr::instance().show_replace_starting(caught));
  step(20);
  close_common();
  auto* p = dynamic_cast<ns_pet::replace_starting::pet_replace_starting*>(pm().get_popup(I::PET_REPLACE_STARTING));
  ASSERT_TRUE(p);
  // Both sides stand at level 1, so the player compares the two pets on equal terms.
  EXPECT_EQ(p->overview_new->pet_info()->lv(), 1);
  EXPECT_EQ(p->overview_current->pet_info()->lv(), 1);
  click(p->owner().find_child("panel/btn_replace"));
  step(20);
  confirm_ok();
  // Still one record for the kind: the old starting pet was replaced and not joined by a second.
  EXPECT_EQ(starting.count(), 1);
  auto stored = starting.get_item_using_pet_index(4);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->lv(), 1);
  // Both pointers are checked before the values behind them are compared. The stored pet keeps the
  // caught one's base stats, though its level is 1.
  ASSERT_TRUE(stored->stat_base() && caught->stat_base());
  EXPECT_EQ(*stored->stat_base(), *caught->stat_base());
  EXPECT_FALSE(pm().is_show(I::PET_REPLACE_STARTING));
}

// --- the overview ---

TEST_F(pet_screen_fixture, the_experience_line_shows_the_part_gained_within_the_level) {
  auto r = pet_mgr::instance().add_pet_info(GAME, team_type::MY_TEAM, 3, false, 1, 1);
  ASSERT_TRUE(r);
  // A level far enough up that the total would read differently (with a
  // digit group) from the part gained within it.
  auto& m = pet_mgr::instance();
  // The search ends at the first level that needs at least 1000 experience in total, or just below
  // the highest level, so that lv + 1 can still be asked for.
  int lv = 1;
  while (lv + 1 < m.lv_max() && m.get_exp_need(lv) < 1000) ++lv;
  const int start = m.get_exp_need(lv);
  // With a level table too small for this, the test stops here instead of passing without having
  // tested the difference.
  ASSERT_GE(start, 1000);
  // Ten points into the level. If the level began at 1000 and the next at 1300, the line would
  // read 10/300 and not 1010/1300.
  r->set_exp(start + 10);
  EXPECT_EQ(ns_pet::overview::pet_overview::str_exp(r.get()),
            "10/" + std::to_string(m.get_exp_need(lv + 1) - start));
}

// --- pet change ---

TEST_F(pet_screen_fixture, the_change_asks_for_the_chosen_pet_and_refuses_the_rest) {
  auto party = make_party({3, 4, 10});
  // Battle data comes in list order, so index 1 belongs to the pet of kind 4 in slot 1. It falls
  // before the screen opens, since the rows are checked for it below.
  play()[1]->set_hp(0);  // the second pet has fallen
  ns_battle::battle_info_mgr::instance().current_party_slot_my = 0;
  record_ptr asked;
  pet_mgr::instance().event_change_state_start.join([&asked](const record_ptr& r) { asked = r; });
  // Passing true forces the change: the close button is hidden and the back key may not close the
  // screen.
  ASSERT_TRUE(pet_mgr::instance().show_change(true));
  step(20);
  ASSERT_TRUE(pm().is_show(I::PET_CHANGE));
  auto* p = dynamic_cast<ns_pet::change::pet_change*>(pm().get_popup(I::PET_CHANGE));
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->game_obj_btn_close->active_self());
  EXPECT_FALSE(pm().is_hide_using_back_btn(I::PET_CHANGE));
  auto rows = p->list_ref->items();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->is_current());
  EXPECT_TRUE(rows[0]->is_select());
  EXPECT_TRUE(rows[1]->is_dead_shown());
  auto* btn = p->owner().find_child("panel/btn_change");
  // Row 0 is selected at the start and is the pet already fighting, so this press must ask for
  // nothing.
  click(btn);  // the pet in battle
  step(2);
  click(rows[1]->owner().find_child("bg"));  // a fallen pet
  step(2);
  click(btn);
  step(2);
  // Covers both refusals at once: the pointer is set only by the event, so null means that neither
  // press raised it.
  EXPECT_FALSE(asked);
  click(rows[2]->owner().find_child("bg"));
  step(2);
  click(btn);
  step(20);
  EXPECT_EQ(asked, party[2]);
  EXPECT_FALSE(pm().is_show(I::PET_CHANGE));
  // The screen only announces the wish through the event; the slot on the field stays as it was.
  EXPECT_EQ(ns_battle::battle_info_mgr::instance().current_party_slot_my, 0);
}

TEST_F(pet_screen_fixture, the_advantage_mark_follows_the_matchup_and_hides_without_an_opponent) {
  make_party({3, 4, 10});
  ns_battle::battle_info_mgr::instance().current_party_slot_my = 0;
  ASSERT_TRUE(pet_mgr::instance().show_change(false));
  step(20);
  auto* p = dynamic_cast<ns_pet::change::pet_change*>(pm().get_popup(I::PET_CHANGE));
  ASSERT_TRUE(p);
  auto rows = p->list_ref->items();
  ASSERT_EQ(rows.size(), 3u);
  // No opponent stands on the field: no row shows a mark.
  for (auto* r : rows) EXPECT_FALSE(r->obj_advantage->owner().active_self());
  auto& types = ns_property::property_mgr::instance();
  // The mark is then set by hand for row 0 against every property, so the test needs no opponent
  // on the field.
  const int own = rows[0]->pet_info()->property();
  int graded = 0;
  for (int target = 0; target < ns_property::property_enum::COUNT; ++target) {
    SCOPED_TRACE(target);
    // The expected grade comes straight from the property rules, so the row is held to the same
    // answer that calc_result() gives.
    const auto grade = types.calc_result(own, target);
    const bool shown = rows[0]->set_advantage(own, target);
    EXPECT_EQ(shown, grade != ns_property::property_enum::result::NONE);
    EXPECT_EQ(rows[0]->obj_advantage->owner().active_self(), shown);
    if (shown) {
      EXPECT_EQ(rows[0]->obj_advantage->get_result(), grade);
    }
    graded += shown ? 1 : 0;
  }
  EXPECT_EQ(graded, ns_property::property_enum::COUNT);  // every pairing has a grade
  // The last pairing left the mark showing, so a target of -1 has to hide it again and not merely
  // leave it alone.
  EXPECT_FALSE(rows[0]->set_advantage(own, -1));
  EXPECT_FALSE(rows[0]->obj_advantage->owner().active_self());
}

TEST_F(pet_screen_fixture, no_other_living_pet_opens_no_change) {
  make_party({3, 4});
  play()[1]->set_hp(0);
  ns_battle::battle_info_mgr::instance().current_party_slot_my = 0;
  // A forced change gets no exception: with one pet fighting and the other fallen, both forms show
  // only a common popup.
  for (bool force : {false, true}) {
    ASSERT_TRUE(pet_mgr::instance().show_change(force));
    step(20);
    EXPECT_FALSE(pm().is_show(I::PET_CHANGE));
    EXPECT_TRUE(pm().is_show(I::COMMON_POPUP));
    // Without this, the popup of the first round would still be open and satisfy the check of the
    // second.
    close_common();
  }
}

// --- revive ---

TEST_F(pet_screen_fixture, the_revive_gives_the_choice_back_unless_a_pet_came_back) {
  int resets = 0;
  // Registered under this fixture, and TearDown removes it by the same key.
  game_event_mgr::instance().event_action_reset.add(this, [&resets] { ++resets; });
  make_party({3, 4});
  // Nobody has fallen: no revive popup, the choice goes back once.
  ASSERT_TRUE(pet_mgr::instance().show_rebirth_select());
  step(20);
  EXPECT_FALSE(pm().is_show(I::PET_REBIRTH_SELECT));
  EXPECT_EQ(resets, 1);
  close_common();

  // From here on one pet is down, so the revive screen has somebody to offer.
  play()[1]->set_hp(0);
  // The maze's revive reward, counted.
  struct revive_answers final : ns_pet::maze_pet_questions {
    int& revived;
    explicit revive_answers(int& in_revived) : revived(in_revived) {}
    bool take_reward_rebirth(ns_unit::unit_play_data* d, int ratio) override {
      ++revived;
      // Performs the actual revive, so the pet is really alive afterwards, and hands its result
      // back to the screen.
      return d->do_rebirth(static_cast<float>(ratio));
    }
  };
  int revived = 0;
  // emplace() ends the answer installed by SetUp before it builds the new one, so the two do not
  // overlap.
  maze.emplace(std::make_unique<revive_answers>(revived));
  // Closed by the back key without a revive: the choice goes back once more.
  ASSERT_TRUE(pet_mgr::instance().show_rebirth_select());
  step(20);
  ASSERT_TRUE(pm().is_show(I::PET_REBIRTH_SELECT));
  pm().hide(I::PET_REBIRTH_SELECT, false, true);
  step(5);
  EXPECT_EQ(resets, 2);

  // A revive closes it without giving the choice back.
  ASSERT_TRUE(pet_mgr::instance().show_rebirth_select());
  step(20);
  auto* p = popup_obj(I::PET_REBIRTH_SELECT);
  ASSERT_TRUE(p);
  // No row is clicked first: the screen opens with a pet selected, and the only fallen one is
  // revived.
  click(p->find_child("panel/btn_select"));
  step(20);
  EXPECT_EQ(revived, 1);
  EXPECT_TRUE(play()[1]->is_alive());
  EXPECT_FALSE(pm().is_show(I::PET_REBIRTH_SELECT));
  // Still the two from before: closing after a successful revive must not hand the choice back as
  // well.
  EXPECT_EQ(resets, 2);
}

}  // namespace
