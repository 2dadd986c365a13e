/*
 * Fills the pet widgets from game data. The profile icon reads its side's current pet from the
 * battle info whenever it is enabled or a battle event names its side, and swaps the picture only
 * when the species differs. The stat table throws its rows away and rebuilds them from a record,
 * while the chapter block turns a species row into lines of text. Each widget's init does its work
 * once, guarded by a flag, so a call after awake is harmless and answers false.
 */
#include "game/collection/pet_view/pet_widgets.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/collection/pet_view/pet_picture.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/game_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/units/pet/pet_data.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/stat/base_stat.h"
#include "game/units/stat/stat_mgr.h"
#include "game/units/stat/unit_stat.h"

namespace ns_pet {

using ns_unit::stat_enum;

// --- profile icon -----------------------------------------------------------------------------

bool obj_icon::init() {
  if (did_init_) return false;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, obj_unit_.get(), "obj_unit");
  return true;
}

void obj_icon::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // Reads the slot now, because the pet may have changed while the icon was not enabled.
  refresh();
}

bool obj_icon::add_event() {
  // When the base declines, the handlers are not added either, so both registrations stay in step.
  // remove_event mirrors this and must name the same two handlers.
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& events = ns_battle::battle_event_mgr::instance();
  events.event_pet_select_succ.add(this, &obj_icon::on_pet_select_succ);
  events.event_pet_change_succ.add(this, &obj_icon::on_pet_change_succ);
  return true;
}

bool obj_icon::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& events = ns_battle::battle_event_mgr::instance();
  events.event_pet_select_succ.remove(this, &obj_icon::on_pet_select_succ);
  events.event_pet_change_succ.remove(this, &obj_icon::on_pet_change_succ);
  return true;
}

// The event only says that something changed: its pet index is ignored and refresh asks the battle
// info, which must therefore be up to date before the event is raised.
void obj_icon::on_pet_select_succ(team_type in_team, int /*in_pet_index*/) {
  if (in_team == team_) refresh();
}

void obj_icon::on_pet_change_succ(team_type in_team, bool /*in_is_dead_unit_current*/) {
  if (in_team == team_) refresh();
}

bool obj_icon::refresh() {
  auto& info = ns_battle::battle_info_mgr::instance();
  int pet_index = -1;
  game_enum::dir dir = game_enum::dir::NONE;
  if (team_ == team_type::MY_TEAM) {
    pet_index = info.pet_index_my();
    dir = game_enum::dir::RIGHT;
  } else if (team_ == team_type::ENEMY_TEAM) {
    pet_index = info.pet_index_enemy();
    dir = game_enum::dir::LEFT;
  } else {
    return false;
  }
  // An empty slot returns before set_unit, so the last picture remains instead of being disposed.
  if (pet_index < 0) return false;
  return set_unit(pet_index, dir);
}

bool obj_icon::set_info(int in_pet_index, game_enum::dir in_dir) {
  if (in_pet_index < 0) return false;
  return set_unit(in_pet_index, in_dir);
}

// False covers both failure and nothing to do. For the species already shown the direction is
// ignored too, so turning the same pet needs dispose_unit first.
bool obj_icon::set_unit(int in_pet_index, game_enum::dir in_dir) {
  engine::game_object* holder = obj_unit_.get();
  if (!holder || in_pet_index == unit_index_) return false;
  // The old picture goes before the new one is made. If making fails, the holder stays empty and
  // the index stays -1, so a later call with the same species tries again.
  dispose_unit();
  engine::game_object* made = picture::make(in_pet_index, 1.0f, holder);
  if (!made) return false;
  made->set_name(UNIT_NAME);
  picture::set_dir(made, in_pet_index, in_dir);
  unit_ = engine::ref<engine::game_object>(made);
  unit_index_ = in_pet_index;
  return true;
}

bool obj_icon::dispose_unit() {
  // The fields are reset even when the picture was already destroyed elsewhere, so a stale index
  // cannot block the next set_unit.
  engine::game_object* u = unit_.get();
  unit_ = {};
  unit_index_ = -1;
  if (!u) return false;
  // At once: a new picture may take its place in the same frame.
  u->rt().destroy_immediate(u);
  return true;
}

void obj_icon::onClick() {
  // A click the game manager refuses is dropped. Otherwise the record is looked up at click time,
  // so the overview shows the side's pet of that moment.
  if (!game_mgr::instance().btn_click(true)) return;
  ns_unit::pet::pet_mgr::instance().show_overview(ns_battle::battle_info_mgr::instance().get_pet_info(team_));
}

// --- stat rows ----------------------------------------------------------------------------------

bool stat_item::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_value_.get(), "txt_value");
  u.check_null(TAG, txt_value_default_.get(), "txt_value_default");
  return true;
}

// The three numbers are written as given; the value is not checked against base and increase. A
// base of 12 and an increase of 3 read "12(+3)".
bool stat_item::set_info(stat_enum::index in_stat, int in_value, int in_base, int in_increase) {
  if (in_stat == stat_enum::index::NONE) return false;
  auto& u = util_mgr::instance();
  if (auto* t = txt_title_.get()) u.set_text(t, ns_unit::stat_mgr::instance().str_name(in_stat));
  if (auto* t = txt_value_.get()) u.set_text(t, u.str_num(in_value));
  if (auto* t = txt_value_default_.get()) u.set_text(t, u.str_num(in_base) + "(+" + u.str_num(in_increase) + ")");
  return true;
}

// --- stat table ---------------------------------------------------------------------------------

bool stat_list::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, template_item_.get(), "template_item");
  u.check_null(TAG, transform_parent_.get(), "transform_parent");
  items_.clear();
  // make_list refuses to run until this is set, so the list has to wake, or be initialised by
  // hand, before it is filled.
  did_make_items_list_ = true;
  if (auto* t = template_item_.get()) t->owner().set_active(false);
  return true;
}

std::vector<stat_enum::index> stat_list::make_stat_list() {
  using idx = stat_enum::index;
  // The order here is the order of the rows on screen. The frame made by make_stat_list in the
  // templates is sized for five of them.
  return {idx::ATTACK, idx::DEFENSE, idx::HP, idx::MP, idx::AGILITY};
}

void stat_list::dispose_items() {
  // Rows are held as plain pointers, so they must be destroyed only through here, where the list
  // is emptied along with them.
  for (stat_item* i : items_)
    if (i) util_mgr::instance().dispose(i->get_game_obj());
  items_.clear();
}

// Failures come in two kinds. A missing template, parent or init returns early and keeps the old
// rows; an incomplete record is noticed after they are disposed and leaves the table empty.
bool stat_list::make_list(const ns_unit::pet::pet_info* in_record) {
  engine::game_object* parent = transform_parent_.get();
  if (template_path_.empty() || !parent || !did_make_items_list_ || !rt().templates().has(template_path_))
    return false;
  dispose_items();
  if (!in_record || !in_record->get_pet_data() || !in_record->stat() || !in_record->stat_base()) return false;
  const ns_unit::unit_stat* stat = in_record->stat();
  const ns_unit::unit_base_stat_fix* base = in_record->stat_base();
  for (stat_enum::index s : make_stat_list()) {
    if (s == stat_enum::index::NONE) continue;
    engine::game_object* o = rt().instantiate(template_path_, parent);
    auto* item = o ? o->get_component<stat_item>() : nullptr;
    if (!item) {
      // A template without a stat_item on its root would leave a stray object under the parent, so
      // it is removed at once. Rows already made stay listed and go with the next rebuild.
      if (o) rt().destroy_immediate(o);
      return false;
    }
    o->set_active(true);
    item->init();
    // The current value is cut towards zero, not rounded: 57.9 shows as 57.
    item->set_info(s, static_cast<int>(std::trunc(stat->get_stat_value(s))), base->get_base_stat(s),
                   base->get_lv_inc_stat(s));
    items_.push_back(item);
  }
  return true;
}

// --- chapters ----------------------------------------------------------------------------------

bool appear_info::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, txt_.get(), "txt");
  if (auto* t = txt_.get()) u.set_text(t, "");
  return true;
}

bool appear_info::set_info(const ns_unit::pet::pet_data* in_row) {
  if (!in_row) return false;
  set_text(in_row);
  return true;
}

// Unlike set_info, which rejects a null row and keeps the old text, this writes an empty text for
// one.
bool appear_info::set_text(const ns_unit::pet::pet_data* in_row) {
  auto* t = txt_.get();
  if (!t) return false;
  util_mgr::instance().set_text(t, str_text(in_row));
  return true;
}

std::string appear_info::str_chapter(int in_chapter) {
  if (in_chapter <= 0) return {};
  const std::string maze = ns_seam::ask<ns_scene::scene_questions>().str_name(ns_scene::scene_enum::index::DUNGEON_MAZE_M);
  return maze + " " + util_mgr::instance().str_num(in_chapter);
}

std::string appear_info::str_text(const ns_unit::pet::pet_data* in_row) {
  if (!in_row) return {};
  std::string out;
  bool first = true;
  for (int chapter : in_row->appear_chapter_list()) {
    if (chapter < 1) continue;
    const std::string name = str_chapter(chapter);
    if (name.empty()) continue;
    // The line break goes only between names, so there is none at the end. Chapters 0, 2 and 5
    // give two lines, for 2 and 5; a chapter listed twice appears twice.
    out = first ? name : out + "\n" + name;
    first = false;
  }
  return out;
}

}  // namespace ns_pet
