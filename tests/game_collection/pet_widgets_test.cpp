// The pet widgets in a headless game: the stat table shows each stat's
// value, rolled base and increase; the chapter line names the maze chapters;
// the profile icon follows its side's battle pet, facing its side, and keeps
// its picture while the species stays.
#include "tests/game_ui/ui_fixture.h"

#include <cmath>
#include <functional>
#include <optional>

#include "engine/motion/skeleton_renderer.h"

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/collection/pet_view/pet_picture.h"
#include "game/core/seam/seam.h"
#include "game/fx/unit/unit_templates.h"
#include "game/fx/unit/unit_ui.h"
#include "game/collection/pet_view/pet_view_templates.h"
#include "game/collection/pet_view/stat_display.h"
#include "game/units/pet/party_questions.h"
#include "game/units/pet/pet_data.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/stat/base_stat.h"
#include "game/units/stat/stat_mgr.h"
#include "game/units/stat/unit_stat.h"

namespace {

using team_type = ns_team::team_enum::team_type;
using ns_unit::stat_enum;
using record_ptr = std::shared_ptr<ns_unit::pet::pet_info>;

// Each test builds records by hand, makes a widget on the sample popup, steps the game and reads
// back what was drawn. The helpers turn a widget's objects into plain strings, the shown text or
// the rig path, that can be compared with the data. The icon tests pass through two shared places:
// the battle's current party slot, and a function in the fixture that answers which record sits in
// a slot. A test fills both before it makes an icon, and later moves the slot and raises a battle
// event to make the icon look again.
std::string text_of(engine::game_object* in_row, const char* in_child) {
  auto* o = in_row ? in_row->find_child(in_child) : nullptr;
  auto* t = o ? o->get_component<engine::ui::text>() : nullptr;
  return t ? t->get_text() : std::string("<none>");
}

// The rig a picture draws ("" for none), and the one a species is drawn with.
std::string rig_of(const engine::game_object* in_picture) {
  const auto* g = in_picture ? in_picture->get_component_in_children<engine::skeleton_graphic>(true) : nullptr;
  return g ? g->rig_path : std::string();
}
// A species without a row gives "<no row>" while a missing picture gives "", so two failures can
// never compare as equal.
std::string rig_of_species(int in_pet_index) {
  auto row = ns_unit::pet::pet_mgr::instance().get_data(in_pet_index);
  return row ? "rig/creature/" + row->filename() : std::string("<no row>");
}

// The battle's current party, as the test sets it.
class party_pets final : public ns_unit::pet::party_questions {
 public:
  explicit party_pets(std::function<record_ptr(team_type, int)>& in_pets) : pets_(in_pets) {}
  record_ptr party_pet_info(team_type in_team, int in_slot) const override {
    // Calling an empty std::function throws, so until a test assigns one every slot reads as
    // empty.
    return pets_ ? pets_(in_team, in_slot) : nullptr;
  }

 private:
  // A reference, not a copy: the answer is installed in SetUp, and a function the test assigns
  // afterwards must still be the one that gets called.
  std::function<record_ptr(team_type, int)>& pets_;
};

struct pet_widgets_fixture : ui_fixture {
  engine::game_object* screen() { return rt_->find("ui_popup_sample"); }
  // Declared before party, so it is destroyed after the answer that refers to it. The lambdas put
  // here capture locals of the test body, so they must not be called once the body has returned.
  std::function<record_ptr(team_type, int)> pets;
  // Over the collection's answers, which the start-up installs.
  std::optional<ns_seam::scoped_answer<ns_unit::pet::party_questions>> party;

  void SetUp() override {
    ui_fixture::SetUp();
    party.emplace(std::make_unique<party_pets>(pets));
  }

  // Level and skills are set before the stats are refreshed. The first number is the place in the
  // list, the second the species: make_record(1, 3, MY_TEAM, 6) is the record with list index 1,
  // of species 3, at level 6.
  static record_ptr make_record(int in_list_index, int in_pet_index, team_type in_team, int in_lv) {
    auto r = std::make_shared<ns_unit::pet::pet_info>(in_list_index, in_pet_index, in_team, false);
    r->reset_exp(in_lv);
    r->add_skill_from_data(in_lv);
    r->refresh_stat(1, true);
    return r;
  }

  void TearDown() override {
    // The answer goes first, because the slot changes and the base teardown below could otherwise
    // reach a lambda whose captured locals are gone.
    party.reset();
    auto& info = ns_battle::battle_info_mgr::instance();
    // The slots live in a shared instance outside the fixture, so they are put back to -1, for
    // which the tests' lambdas return no pet.
    info.set_current_party_slot(team_type::MY_TEAM, -1);
    info.set_current_party_slot(team_type::ENEMY_TEAM, -1);
    ui_fixture::TearDown();
  }
};

TEST_F(pet_widgets_fixture, the_stat_table_shows_value_base_and_increase_of_five_stats) {
  auto record = make_record(0, 3, team_type::MY_TEAM, 9);
  record->stat_base()->base_attack = 12;
  record->stat_base()->lv_inc_attack = 3;
  // make_record has already computed the stats, so they are refreshed again after the base was
  // edited by hand.
  record->refresh_stat(1, true);
  auto* list = ns_pet::view::make_stat_list(*screen(), {engine::ui::anchor_preset::middle_center, {0, 0}, {340, 290}, true});
  ASSERT_TRUE(list->make_list(record.get()));
  step();
  const stat_enum::index order[] = {stat_enum::index::ATTACK, stat_enum::index::DEFENSE, stat_enum::index::HP,
                                    stat_enum::index::MP, stat_enum::index::AGILITY};
  // Fatal on a wrong count, since the loop indexes five rows.
  ASSERT_EQ(list->items().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    engine::game_object* row = list->items()[i]->get_game_obj();
    const stat_enum::index s = order[i];
    EXPECT_EQ(text_of(row, "txt_title"), ns_unit::stat_mgr::instance().str_name(s));
    // The value is cut toward zero, not rounded: 12.9 would be expected as "12".
    EXPECT_EQ(text_of(row, "txt_value"),
              std::to_string(static_cast<int>(std::trunc(record->stat()->get_stat_value(s)))));
    EXPECT_EQ(text_of(row, "txt_value_default"), std::to_string(record->stat_base()->get_base_stat(s)) + "(+" +
                                                     std::to_string(record->stat_base()->get_lv_inc_stat(s)) + ")");
  }
  // The loop builds its expected texts from the record's own getters. These literals pin the
  // format and the first row independently: base 12 and increase 3 read "12(+3)".
  EXPECT_EQ(text_of(list->items()[0]->get_game_obj(), "txt_value_default"), "12(+3)");
  EXPECT_EQ(text_of(list->items()[0]->get_game_obj(), "txt_title"), "Attack");

  // A second fill replaces the rows; a record without rolled base makes none.
  ASSERT_TRUE(list->make_list(record.get()));
  step();
  EXPECT_EQ(list->items().size(), 5u);
  record->set_stat_base(nullptr);
  EXPECT_FALSE(list->make_list(record.get()));
  // A refused fill also clears the five rows of the fill before, so no stale stats stay on screen.
  EXPECT_TRUE(list->items().empty());
  EXPECT_FALSE(list->make_list(nullptr));
}

TEST_F(pet_widgets_fixture, the_chapter_line_names_each_maze_chapter_on_its_own_line) {
  ns_unit::pet::json_data row_json;
  row_json.i = 0;
  row_json.a_c_1 = 2;
  row_json.a_c_2 = 5;
  ns_unit::pet::pet_data row;
  ASSERT_TRUE(row.load(&row_json));
  EXPECT_EQ(ns_pet::appear_info::str_text(&row), "Dungeon Maze 2\nDungeon Maze 5");
  // Zero stands for no chapter. It is skipped without leaving an empty line, so 0 and 5 give one
  // name and no line break.
  row_json.a_c_1 = 0;
  // A second object is loaded because row is used again below. It must still name chapters 2 and 5
  // although row_json has changed since it was loaded.
  ns_unit::pet::pet_data one;
  ASSERT_TRUE(one.load(&row_json));
  EXPECT_EQ(ns_pet::appear_info::str_text(&one), "Dungeon Maze 5");
  EXPECT_EQ(ns_pet::appear_info::str_text(nullptr), "");

  auto* info = ns_pet::view::make_appear_info(*screen(), {engine::ui::anchor_preset::middle_center, {0, 0}, {300, 150}, true});
  EXPECT_TRUE(info->set_info(&row));
  EXPECT_EQ(info->txt_.get()->get_text(), "Dungeon Maze 2\nDungeon Maze 5");
  EXPECT_FALSE(info->set_info(nullptr));
}

// With the species' interface models registered (as the game starts), the
// icon shows the interface model, turned the same way.
TEST_F(pet_widgets_fixture, the_profile_icon_shows_the_interface_model_when_there_is_one) {
  // Registration comes before the icon is made, so that the interface model is there when the icon
  // picks its picture.
  ASSERT_GT(ns_fx::register_pet_templates(*rt_), 0);
  std::vector<record_ptr> wild = {make_record(0, 4, team_type::ENEMY_TEAM, 5)};
  pets = [&](team_type t, int slot) -> record_ptr {
    return t == team_type::ENEMY_TEAM && slot == 0 ? wild[0] : nullptr;
  };
  ns_battle::battle_info_mgr::instance().set_current_party_slot(team_type::ENEMY_TEAM, 0);
  auto* enemy = ns_pet::view::make_obj_icon(*screen(), {engine::ui::anchor_preset::middle_center, {0, 0}, {180, 180}, true},
                                            team_type::ENEMY_TEAM);
  step();
  ASSERT_NE(enemy->unit(), nullptr);
  auto* model = enemy->unit()->get_component<ns_unit::unit_ui>();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->is_flip_reserved());
  EXPECT_TRUE(ns_pet::picture::is_flipped(enemy->unit()));
}

TEST_F(pet_widgets_fixture, the_profile_icon_follows_its_sides_battle_pet) {
  // Slots 0 and 1 hold the same species at different levels and slot 2 another one. Moving from 0
  // to 1 must therefore keep the picture, and moving to 2 must replace it.
  std::vector<record_ptr> mine = {make_record(0, 3, team_type::MY_TEAM, 5), make_record(1, 3, team_type::MY_TEAM, 6),
                                  make_record(2, 0, team_type::MY_TEAM, 4)};
  std::vector<record_ptr> wild = {make_record(0, 4, team_type::ENEMY_TEAM, 5), make_record(1, 1, team_type::ENEMY_TEAM, 5)};
  pets = [&](team_type t, int slot) -> record_ptr {
    const auto& side = t == team_type::MY_TEAM ? mine : wild;
    // Slots outside the list, such as -1 or 5, give no pet instead of reading past the vector.
    return slot >= 0 && slot < static_cast<int>(side.size()) ? side[static_cast<std::size_t>(slot)] : nullptr;
  };
  auto& info = ns_battle::battle_info_mgr::instance();
  info.set_current_party_slot(team_type::MY_TEAM, 0);
  info.set_current_party_slot(team_type::ENEMY_TEAM, 0);
  using engine::ui::anchor_preset;
  auto* my = ns_pet::view::make_obj_icon(*screen(), {anchor_preset::top_left, {20, -20}, {180, 180}, true}, team_type::MY_TEAM);
  auto* enemy =
      ns_pet::view::make_obj_icon(*screen(), {anchor_preset::top_right, {-20, -20}, {180, 180}, true}, team_type::ENEMY_TEAM);
  step();
  EXPECT_EQ(my->unit_index(), 3);
  EXPECT_EQ(enemy->unit_index(), 4);
  ASSERT_NE(my->unit(), nullptr);
  ASSERT_NE(enemy->unit(), nullptr);
  EXPECT_EQ(my->unit()->name(), "unit");
  // Both species face right by default: only the enemy's picture turns.
  EXPECT_FALSE(ns_pet::picture::is_flipped(my->unit()));
  EXPECT_TRUE(ns_pet::picture::is_flipped(enemy->unit()));

  EXPECT_EQ(rig_of(my->unit()), rig_of_species(3));
  EXPECT_EQ(rig_of(enemy->unit()), rig_of_species(4));

  // The same species again keeps the picture (the very object, still alive);
  // the other side's event leaves this side's icon alone.
  const engine::ref<engine::game_object> my_picture(my->unit());
  info.set_current_party_slot(team_type::MY_TEAM, 1);
  ns_battle::battle_event_mgr::instance().event_pet_select_succ.raise(team_type::MY_TEAM, 3);
  step();
  // The ref turns false once its object is destroyed. Checking it first matters, because a new
  // object could reuse the old address and pass the pointer comparison alone.
  ASSERT_TRUE(my_picture);
  EXPECT_EQ(my->unit(), my_picture.get());
  // The player's slot now points at species 0, but the event raised next names the enemy's side.
  // The icon has to stay at 3 until an event for its own team arrives.
  info.set_current_party_slot(team_type::MY_TEAM, 2);
  ns_battle::battle_event_mgr::instance().event_pet_select_succ.raise(team_type::ENEMY_TEAM, 4);
  step();
  EXPECT_EQ(my->unit_index(), 3);
  EXPECT_TRUE(my_picture);
  // Another species: the old picture is gone and the new one shows it.
  ns_battle::battle_event_mgr::instance().event_pet_change_succ.raise(team_type::MY_TEAM, false);
  step();
  // Slot 2, set before the enemy's event, takes effect only now. Index 0 is a real species here;
  // an icon without a picture reports -1.
  EXPECT_EQ(my->unit_index(), 0);
  EXPECT_FALSE(my_picture);
  ASSERT_NE(my->unit(), nullptr);
  EXPECT_EQ(my->unit()->name(), "unit");
  EXPECT_EQ(rig_of(my->unit()), rig_of_species(0));
  // Without this, two species sharing one rig would let the check above pass with the old
  // picture's rig.
  EXPECT_NE(rig_of_species(0), rig_of_species(3));

  // An empty battle slot leaves the picture in place.
  info.set_current_party_slot(team_type::ENEMY_TEAM, 5);
  // The enemy list has two entries, so slot 5 yields no record: the refresh reports failure and
  // species 4 stays.
  EXPECT_FALSE(enemy->refresh());
  EXPECT_EQ(enemy->unit_index(), 4);
  EXPECT_FALSE(enemy->set_info(-1, game_enum::dir::LEFT));
  // Success here also shows that the refused set_info(-1) left the picture alone. A second dispose
  // finds nothing and returns false.
  EXPECT_TRUE(enemy->dispose_unit());
  EXPECT_EQ(enemy->unit_index(), -1);
  EXPECT_FALSE(enemy->dispose_unit());
}

TEST_F(pet_widgets_fixture, clicking_the_players_icon_opens_the_overview_and_the_enemys_nothing) {
  std::vector<record_ptr> wild = {make_record(0, 4, team_type::ENEMY_TEAM, 5)};
  std::vector<record_ptr> mine = {make_record(0, 3, team_type::MY_TEAM, 5)};
  pets = [&](team_type t, int slot) -> record_ptr {
    if (slot != 0) return nullptr;
    return t == team_type::ENEMY_TEAM ? wild[0] : mine[0];
  };
  ns_battle::battle_info_mgr::instance().set_current_party_slot(team_type::ENEMY_TEAM, 0);
  ns_battle::battle_info_mgr::instance().set_current_party_slot(team_type::MY_TEAM, 0);
  using I = ns_popup::popup_enum::index;
  auto* enemy = ns_pet::view::make_obj_icon(*screen(), {engine::ui::anchor_preset::middle_right, {-20, 0}, {180, 180}, true},
                                            team_type::ENEMY_TEAM);
  auto* my = ns_pet::view::make_obj_icon(*screen(), {engine::ui::anchor_preset::middle_left, {20, 0}, {180, 180}, true},
                                         team_type::MY_TEAM);
  step();
  // The enemy's icon is clicked first. In the other order the overview would already be open and
  // its absence could not be checked.
  click(&enemy->owner());
  // Enough steps for a popup to appear, the same wait after which the player's click must have
  // opened one.
  step(20);
  EXPECT_FALSE(pm().is_show(I::PET_OVERVIEW));
  click(&my->owner());
  step(20);
  EXPECT_TRUE(pm().is_show(I::PET_OVERVIEW)) << "the player's creature's overview";
}

TEST_F(pet_widgets_fixture, the_min_max_stat_item_outlines_its_texts) {
  engine::game_object* o = rt_->create_object("minmax", screen());
  auto* name = engine::ui::factory::make_text(*o, "txt_name", {}, "Attack");
  auto* value = engine::ui::factory::make_text(*o, "txt_value", {}, "10~20");
  // The object is inactive while the component is added and its texts are assigned, so both
  // references are in place when it becomes active.
  o->set_active(false);
  auto* item = o->add_component<ns_stat::stat_item_minmax>();
  item->txt_name_ = engine::ref<engine::ui::text>(name);
  item->txt_value_ = engine::ref<engine::ui::text>(value);
  o->set_active(true);
  // Removing an outline that is not there fails; adding makes one.
  EXPECT_FALSE(item->set_value_outline(false));
  EXPECT_TRUE(item->set_value_outline(true));
  auto* line = value->owner().get_component<engine::ui::outline>();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->enabled());
  // Turning the outline off disables the component and does not remove it, which is why line can
  // still be read. Turning it on again reuses it, so the count stays at one.
  EXPECT_TRUE(item->set_value_outline(false));
  EXPECT_FALSE(line->enabled());
  EXPECT_TRUE(item->set_value_outline(true));
  EXPECT_EQ(value->owner().get_components<engine::ui::outline>().size(), 1u);
  EXPECT_FALSE(ns_stat::stat_item_minmax::set_outline(nullptr, true));
  item->set_name_color(engine::color{1, 0, 0, 1});
  EXPECT_EQ(name->color().r, 1.0f);
  EXPECT_TRUE(item->reset());
}

}  // namespace
