/*
 * Draws pets for the pet screens: a card with unit model, property badge, gauges and skill rows,
 * and a selectable list of the player's battle pets. A card can be filled from a stored record,
 * shown at full HP and MP, or from battle data with its current values. The list builds rows from
 * the battle team and remembers one selected row. A selection marks the row and is then sent
 * through pet_mgr, so a screen that has joined the event can read the list and refill its card.
 * Rows keep a team and list index and look their battle data up again when asked.
 */
#include "game/collection/pet_screens/pet_cards.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/rich_text.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/collection/pet_screens/maze_pet_questions.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/seam/seam.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/skin/skin.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data.h"

CM_DECLARE_SEAM(ns_pet::maze_pet_questions)

namespace ns_pet {

namespace {

using team_type = ns_team::team_enum::team_type;
constexpr int DUNGEON_MAZE = 3;

std::string num(int v) { return util_mgr::instance().str_num(v); }

}  // namespace

// An unset reference is skipped, here and in set_active, so a layout may leave out a text or
// object without breaking the rest of the fill.
void set_text(const engine::ref<engine::ui::text>& in_text, const std::string& in_str) {
  if (auto* t = in_text.get()) t->set_text(in_str);
}

void set_active(const engine::ref<engine::game_object>& in_obj, bool in_active) {
  if (auto* o = in_obj.get()) o->set_active(in_active);
}

bool is_active(const engine::ref<engine::game_object>& in_obj) {
  auto* o = in_obj.get();
  return o && o->active_self();
}

// Rebuilds the model only when the species changes. With io_index 5, asking for 5 returns false
// and keeps the model, while asking for 8 destroys it and builds a new one. False therefore does
// not mean that no model is shown; callers test io_unit for that.
bool replace_unit(engine::ref<engine::game_object>& io_unit, int& io_index, engine::game_object* in_holder,
                  int in_pet_index, float in_scale_offset) {
  if (!in_holder || in_pet_index == io_index) return false;
  if (auto* old = io_unit.get()) old->rt().destroy(old);
  // Cleared before the build, so a failed make_unit_ui leaves an empty reference instead of one to
  // the destroyed model.
  io_unit = engine::ref<engine::game_object>();
  io_index = in_pet_index;
  engine::game_object* made = ns_unit::pet::pet_mgr::instance().make_unit_ui(in_pet_index, in_scale_offset, in_holder);
  if (!made) return false;
  made->set_name("unit");
  io_unit = engine::ref<engine::game_object>(made);
  return true;
}

bool row_click_allowed() { return game_mgr::instance().btn_click(true); }

// --- the battle team and the maze's questions ---

int pet_start_lv_of_trainer_lv(int in_trainer_lv) {
  // Tested from the highest bound down, so each line needs only its lower limit. Trainer level 10
  // fails the first test, passes the second and gives 4; level 5 passes none of the tests and
  // gives 2.
  if (in_trainer_lv > 12) return 5;
  if (in_trainer_lv > 9) return 4;
  if (in_trainer_lv > 6) return 3;
  if (in_trainer_lv < 4) return 1;
  return 2;
}

// The pointers are borrowed from the battle team, so use them at once rather than storing them. No
// team gives an empty vector, and empty places in the order are left out.
std::vector<ns_unit::unit_play_data*> battle_play_data(team_type in_team) {
  std::vector<ns_unit::unit_play_data*> out;
  auto* t = ns_battle::battle_mgr::instance().get_team(in_team);
  if (!t) return out;
  for (int i = 0; i < t->unit_play_data_count(); ++i)
    if (auto* d = t->get_unit_play_data_using_order(i)) out.push_back(d);
  return out;
}

// Looks up by list index, not by position in the team as the loop above does. Null means there is
// no team or no such pet in it.
ns_unit::unit_play_data* battle_play_data_of(team_type in_team, int in_list_index) {
  if (in_list_index < 0) return nullptr;
  auto* t = ns_battle::battle_mgr::instance().get_team(in_team);
  return t ? t->get_unit_play_data(in_list_index) : nullptr;
}

// The default answer, used when no derived class overrides it; it reads the player's own trainer
// level.
int maze_pet_questions::pet_start_lv() const {
  return pet_start_lv_of_trainer_lv(ns_trainer::trainer_info_mgr_my::instance().lv());
}

// --- badges ---

bool property_badge::set_info(int in_property) {
  const std::string pic = ns_property::property_mgr::get_pic_name(in_property);
  // A property without a picture is stored as -1, which also stops show_back from bringing the
  // back icon up again later.
  if (pic.empty()) {
    property_ = -1;
    if (auto* i = img_icon_back.get()) i->owner().set_active(false);
    return false;
  }
  if (auto* i = img_icon_back.get()) i->owner().set_active(true);
  property_ = in_property;
  // Both images get the same picture. If the skin has no sprite for it, they keep the one they
  // had.
  for (auto* i : {img_icon.get(), img_icon_back.get()})
    if (i)
      if (auto s = ns_skin::sprite(pic)) i->set_sprite(s);
  set_text(txt_name, ns_property::property_mgr::instance().str_name(in_property));
  return true;
}

void property_badge::show_back(bool in_show) {
  // The back icon appears only for a badge that holds a valid property, whatever the caller asks
  // for.
  if (auto* i = img_icon_back.get()) i->owner().set_active(in_show && property_ >= 0);
}

namespace overview_brief {

// --- skill rows ---

bool skill_item::init() {
  // False here means that init has already run, not that it failed; the other init methods in this
  // code follow the same rule.
  if (did_init_) return false;
  did_init_ = true;
  set_active(game_obj_lock, false);
  return true;
}

bool skill_item::set_info(const ns_skill::skill_info* in_skill, bool in_is_lock_show, int in_slot,
                          ns_team::team_enum::team_type in_team, int in_unit_lv) {
  if (!in_skill) return false;
  // Only the pointer is kept, and onClick uses it later, so the skill must outlive the row. On a
  // card, pet_info_ holds the record that the skills come from.
  skill_info_ = in_skill;
  if (auto* i = img_icon.get()) {
    auto& sm = ns_skill::skill_mgr::instance();
    // The skill's own picture comes first, then the picture of its property. When neither exists
    // the image is left as it is.
    if (auto pic = sm.get_pic(in_skill->index())) {
      i->set_sprite(pic);
    } else {
      const std::string type_pic = ns_property::property_mgr::get_pic_name(in_skill->property());
      if (auto s = type_pic.empty() ? nullptr : ns_skin::sprite(type_pic)) i->set_sprite(s);
    }
  }
  set_text(txt_title, in_skill->name());
  // The lock needs both: the caller wants locks shown and the skill manager reports this slot as
  // locked at the unit's level.
  set_active(game_obj_lock,
             in_is_lock_show && ns_skill::skill_mgr::instance().is_skill_lock(in_team, in_skill, in_slot, in_unit_lv));
  return true;
}

bool skill_item::is_lock_shown() const { return is_active(game_obj_lock); }

void skill_item::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_skill::skill_mgr::instance().show_overview(skill_info_);
}

bool skill_list::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

void skill_list::clear() {
  for (auto& r : items_)
    if (auto* i = r.get()) i->owner().rt().destroy_immediate(&i->owner());
  // The rows are destroyed above, so their references must go too; items_.size() also supplies the
  // slot numbers for the next list.
  items_.clear();
}

bool skill_list::make_list(const ns_unit::pet::pet_info* in_record, bool in_is_lock_show) {
  if (!in_record) return false;
  return make_list(in_record->skill_list(), in_is_lock_show, in_record->team(), in_record->lv());
}

bool skill_list::make_list(const std::vector<std::unique_ptr<ns_skill::skill_info>>* in_skills, bool in_is_lock_show,
                           ns_team::team_enum::team_type in_team, int in_unit_lv) {
  auto* parent = transform_parent.get();
  if (template_path.empty() || !parent) return false;
  // Old rows go before the skills are tested, so a null skill list leaves an empty list instead of
  // the previous pet's skills.
  clear();
  if (!in_skills) return false;
  for (const auto& s : *in_skills) {
    if (!s) continue;
    engine::game_object* row = rt().instantiate(template_path, parent);
    auto* it = row ? row->get_component<skill_item>() : nullptr;
    if (!it) {
      // An instantiated object without a skill_item cannot be filled or tracked in items_, so it
      // is destroyed here or clear would never find it.
      if (row) rt().destroy_immediate(row);
      continue;
    }
    row->set_active(true);
    it->init();
    // The slot is the number of rows made so far, read before this row is appended: the first row
    // gets 0, the second 1.
    it->set_info(s.get(), in_is_lock_show, static_cast<int>(items_.size()), in_team, in_unit_lv);
    items_.emplace_back(it);
  }
  return true;
}

// --- the card ---

bool pet_overview_brief::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* l = skill_list_ref.get()) l->init();
  for (auto* g : {hp_gauge.get(), mp_gauge.get()}) {
    if (!g) continue;
    g->init();
    // Until a pet is set, both gauges are empty and read 0/0.
    set_gauge(g, 0.0f, 0, 0);
  }
  return true;
}

// The ratio is not worked out from the two numbers, so the caller must pass values that agree: 30
// of 120 goes with 0.25.
bool pet_overview_brief::set_gauge(::gauge* in_gauge, float in_ratio, int in_value, int in_max) {
  if (!in_gauge) return false;
  in_gauge->set_text(num(in_value) + "/" + num(in_max));
  in_gauge->set_gauge(in_ratio);
  return true;
}

bool pet_overview_brief::set_unit(int in_pet_index, float in_scale_offset) {
  return replace_unit(unit_, unit_index_, obj_unit.get(), in_pet_index, in_scale_offset);
}

bool pet_overview_brief::make_skill_list() {
  auto* l = skill_list_ref.get();
  return l && l->make_list(pet_info_.get(), is_skill_lock_show);
}

// Shared by both set_info overloads, which must have checked the record first, since it is used
// here without a test.
bool pet_overview_brief::fill_common(const pet_info_ptr& in_record) {
  // Stored before make_skill_list runs, because that method takes the skills from pet_info_.
  pet_info_ = in_record;
  set_text(txt_title, in_record->name());
  set_text(txt_lv, num(in_record->lv()));
  set_unit(in_record->pet_index(), in_record->scale_offset());
  if (auto* b = obj_property.get()) {
    b->owner().set_active(b->set_info(in_record->property()));
    // Must follow set_unit and the badge's set_info: the first decides whether a model exists, and
    // the second turns the back icon on. The icon stays only when there is no model to show.
    b->show_back(unit_.get() == nullptr);
  }
  make_skill_list();
  return true;
}

bool pet_overview_brief::set_info(const pet_info_ptr& in_record) {
  if (!in_record || !in_record->get_pet_data() || !in_record->stat()) return false;
  // The stats are recalculated before they are read below, so the card does not show values left
  // from an earlier calculation.
  in_record->refresh_stat(DUNGEON_MAZE, true);
  fill_common(in_record);
  const int hp = in_record->stat()->hp();
  const int mp = in_record->stat()->mp();
  // A stored record has no current HP, so the maximum is used for both numbers: 120 HP reads
  // 120/120 with a full gauge.
  set_gauge(hp_gauge.get(), 1.0f, hp, hp);
  set_gauge(mp_gauge.get(), 1.0f, mp, mp);
  return true;
}

// Nothing is recalculated here. The battle data supplies current and maximum values with its own
// ratio, so a wounded pet reads for example 30/120.
bool pet_overview_brief::set_info(const ns_unit::unit_play_data* in_data) {
  if (!in_data) return false;
  auto record = in_data->pet_info();
  if (!record || !record->get_pet_data()) return false;
  fill_common(record);
  set_gauge(hp_gauge.get(), in_data->hp_ratio(), in_data->hp(), in_data->hp_max());
  set_gauge(mp_gauge.get(), in_data->mp_ratio(), in_data->mp(), in_data->mp_max());
  return true;
}

void pet_overview_brief::onInfoClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_unit::pet::pet_mgr::instance().show_overview(pet_info_);
}

}  // namespace overview_brief

namespace list_have {

// --- rows ---

bool item::init() {
  if (did_init_) return false;
  did_init_ = true;
  set_active(game_obj_current, false);
  set_active(game_obj_dead, false);
  set_active(game_obj_select, false);
  if (auto* a = obj_advantage.get()) a->owner().set_active(false);
  return true;
}

// The result tells whether the row has a text for HP, not whether the values make sense; set_mp
// works alike.
bool item::set_hp(int in_hp, int in_max) {
  set_text(txt_hp, num(in_hp) + "/" + num(in_max));
  return txt_hp.get() != nullptr;
}

bool item::set_mp(int in_mp, int in_max) {
  set_text(txt_mp, num(in_mp) + "/" + num(in_max));
  return txt_mp.get() != nullptr;
}

bool item::set_advantage(int in_property, int in_target_property) {
  auto* a = obj_advantage.get();
  if (!a) return false;
  // Switched on before it is filled and off again if the comparison gives nothing to show, so a
  // reused row does not keep an old mark.
  a->owner().set_active(true);
  const auto r = ns_property::property_mgr::instance().calc_result(in_property, in_target_property);
  if (!a->set_info(r, ns_property::property_mgr::compare_type::PET)) {
    a->owner().set_active(false);
    return false;
  }
  return true;
}

bool item::set_info(const ns_unit::unit_play_data* in_data, int in_target_property, bool in_is_dead_enable) {
  if (!in_data) return false;
  // These two values are all that the row keeps of its pet. They are stored before the record is
  // tested, so the later lookups work from them.
  team_ = in_data->team();
  list_index_ = in_data->list_index();
  auto record = in_data->pet_info();
  if (!record) return false;
  set_unit(record->pet_index(), record->scale_offset());
  // The name is escaped so that markup characters in it are shown as text instead of being read as
  // rich text tags.
  set_text(txt_name, engine::ui::escape_rich_text(record->name()));
  set_text(txt_lv, num(record->lv()));
  set_hp(in_data->hp(), in_data->hp_max());
  set_mp(in_data->mp(), in_data->mp_max());
  if (auto* b = obj_property.get()) {
    b->owner().set_active(b->set_info(record->property()));
    b->show_back(unit_.get() == nullptr);
  }
  // Each fill starts unmarked and unselected. make_list marks the fighting pet only after add_row
  // has returned, so this reset cannot undo it.
  show_current(false);
  set_advantage(record->property(), in_target_property);
  unselect();
  // make_list asks for the dead mark, while make_list_dead does not, since every pet in that list
  // has fallen.
  set_active(game_obj_dead, in_is_dead_enable && !in_data->is_alive());
  return true;
}

void item::show_current(bool in_show) { set_active(game_obj_current, in_show); }
bool item::is_current() const { return is_active(game_obj_current); }
bool item::is_dead_shown() const { return is_active(game_obj_dead); }

// Looked up on each call instead of being cached, so a pet that has left the battle gives null
// rather than a stale pointer. pet_info, pet_index and pet_lv rest on this and then give null or
// -1.
ns_unit::unit_play_data* item::unit_play_data() const {
  return battle_play_data_of(team_, list_index_);
}

pet_info_ptr item::pet_info() const {
  auto* d = unit_play_data();
  return d ? d->pet_info() : nullptr;
}

int item::pet_index() const {
  auto r = pet_info();
  return r ? r->pet_index() : -1;
}

int item::pet_lv() const {
  auto r = pet_info();
  return r ? r->lv() : -1;
}

// The stored index is given out only while the battle still has data for it.
int item::list_index() const { return unit_play_data() ? list_index_ : -1; }

// --- the list ---

bool list::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

std::vector<ns_unit::unit_play_data*> list::make_pet_list() const {
  return battle_play_data(team_type::MY_TEAM);
}

team_type list::team_opponent() { return ns_battle::battle_mgr::get_opponent_team_type(team_type::MY_TEAM); }

void list::clear() {
  // The selection is dropped first, so nothing can reach a destroyed row through it. Each row also
  // loses its callback before it is destroyed and cannot call back into the list.
  select_item_ = engine::ref<item>();
  for (auto& r : items_)
    if (auto* i = r.get()) {
      i->event_select = nullptr;
      i->owner().rt().destroy_immediate(&i->owner());
    }
  items_.clear();
}

item* list::add_row(const ns_unit::unit_play_data* in_data, int in_target_property, bool in_is_dead_enable) {
  engine::game_object* row = rt().instantiate(template_path, transform_parent.get());
  auto* it = row ? row->get_component<item>() : nullptr;
  if (!it) {
    if (row) rt().destroy_immediate(row);
    return nullptr;
  }
  row->set_active(true);
  it->init();
  it->set_info(in_data, in_target_property, in_is_dead_enable);
  // The row's callback holds a handle to the list, so a click that arrives after the list is gone
  // does nothing.
  engine::ref<list> self(this);
  it->event_select = [self](item* in_row) {
    if (auto* l = self.get()) l->onItemSelect(in_row);
  };
  items_.emplace_back(it);
  return it;
}

// Builds a row for each pet in the battle team and selects the fighting pet, or the first row if
// none is fighting. With in_check_alive it also demands a living pet other than the fighting one.
bool list::make_list(bool in_check_alive) {
  if (template_path.empty() || !transform_parent.get()) return false;
  clear();
  const auto data = make_pet_list();
  if (data.empty()) return false;
  const int current = ns_battle::battle_info_mgr::instance().pet_list_index_my();
  const ns_unit::unit* opponent = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_opponent()));
  // The opponent's property feeds the advantage mark of each row; -1 stands for no living
  // opponent.
  const int target = opponent && !opponent->is_dead() ? opponent->property() : -1;
  item* candidate = nullptr;
  bool other_alive = false;
  for (const auto* d : data) {
    if (!d) continue;
    item* it = add_row(d, target, true);
    if (!it) return false;
    if (!candidate) candidate = it;
    // The fighting pet replaces the first row as candidate and is not counted in other_alive. With
    // pets 3, 4 and 5, pet 4 fighting and the others dead, other_alive stays false and a checked
    // list is refused.
    if (current >= 0 && d->list_index() == current) {
      it->show_current(true);
      candidate = it;
    } else if (in_check_alive && d->is_alive()) {
      other_alive = true;
    }
  }
  if (!candidate) return false;
  if (in_check_alive && !other_alive) return false;
  // Goes through onItemSelect rather than select_item, so the select event is sent for the first
  // choice too.
  onItemSelect(candidate);
  return true;
}

bool list::make_list_dead() {
  if (template_path.empty() || !transform_parent.get()) return false;
  clear();
  const auto data = make_pet_list();
  item* first = nullptr;
  for (const auto* d : data) {
    if (!d || d->is_alive()) continue;
    // No opponent property is passed, because this list is for choosing whom to revive and not
    // whom to send into the fight.
    item* it = add_row(d, -1, false);
    if (!it) return false;
    if (!first) first = it;
  }
  if (!first) return false;
  onItemSelect(first);
  return true;
}

void list::onItemSelect(item* in_row) {
  if (!in_row) return;
  // The result is ignored on purpose of the event below: a click on the row already selected
  // changes no mark but still sends the select event, so listeners can refresh.
  select_item(in_row);
  ns_unit::pet::pet_mgr::instance().dispatch_select(in_row->pet_info());
}

bool list::select_item(item* in_row) {
  if (!in_row || in_row == select_item_.get()) return false;
  // The old row is unmarked before the new one is marked, which keeps at most one row selected.
  // The same row again returns false and changes nothing.
  if (auto* old = select_item_.get()) old->unselect();
  in_row->select();
  select_item_ = engine::ref<item>(in_row);
  return true;
}

// Clears the mark and the reference but sends no select event itself, so a card filled from the
// old selection is not refreshed by this call.
bool list::unselect_item() {
  auto* old = select_item_.get();
  if (!old) return false;
  old->unselect();
  select_item_ = engine::ref<item>();
  return true;
}

// Null when no row is selected or when the selected pet has left the battle, so callers must test
// the result.
ns_unit::unit_play_data* list::select_unit_play_data() const {
  auto* s = select_item_.get();
  return s ? s->unit_play_data() : nullptr;
}

pet_info_ptr list::select_pet_info() const {
  auto* s = select_item_.get();
  return s ? s->pet_info() : nullptr;
}

// The raw pointers hold only until the next clear, which both list builders call before making new
// rows.
std::vector<item*> list::items() const {
  std::vector<item*> out;
  for (const auto& r : items_)
    if (auto* i = r.get()) out.push_back(i);
  return out;
}

}  // namespace list_have

}  // namespace ns_pet
