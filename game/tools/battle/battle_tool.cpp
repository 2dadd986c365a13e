/*
 * Drives the battle test tool from an empty window to two skill lists that can be read side by
 * side. The controller's routine asks for the download and ends; after that two game events carry
 * the load on, the first starting the data step and the second making the panel refill both lists.
 * From then on a change of skill or level redraws that list's text straight from the skill table,
 * with nothing cached between. A list must have its fields wired and its turn type set before
 * init.
 */
#include "game/tools/battle/battle_tool.h"

#include <charconv>

#include "engine/core/runtime.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/battle/battle_event_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/tools/tool_widgets.h"
#include "game/core/log_mgr.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/trace/event_trace.h"
#include "game/scenes/startup/loaders.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/units/skill/local_data.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_tool_battle {

namespace {

// A value outside D to S gives an empty text, so a skill's label then reads "name()" and not a
// wrong letter.
const char* str_grade(ns_skill::skill_enum::grade in_grade) {
  using G = ns_skill::skill_enum::grade;
  switch (in_grade) {
    case G::D: return "D";
    case G::C: return "C";
    case G::B: return "B";
    case G::A: return "A";
    case G::S: return "S";
    default: return "";
  }
}

}  // namespace

// --- controller ----------------------------------------------------------------------

void controller::start() { start_routine(start_routine_of(engine::ref<controller>(this))); }

// The base call decides: when it returns false nothing is joined here, and remove_event takes off
// the same two handlers under the same condition.
bool controller::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& events = game_event_mgr::instance();
  events.event_asset_load_succ.add(this, &controller::on_asset_load_succ);
  events.event_data_load_succ.add(this, &controller::on_data_load_succ);
  return true;
}

bool controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& events = game_event_mgr::instance();
  events.event_asset_load_succ.remove(this, &controller::on_asset_load_succ);
  events.event_data_load_succ.remove(this, &controller::on_data_load_succ);
  return true;
}

// Static and given a ref, because the component can be destroyed while the routine waits for a
// frame. The ref is therefore tested after each wait, before anything is read through it. The
// loader is tested again too, since without it there is nothing left to do.
engine::routine controller::start_routine_of(engine::ref<controller> self) {
  log_mgr::instance().log(TAG, "init");
  co_await engine::next_frame();
  if (!self) co_return;
  ns_tools::set_window(self->rt(), WINDOW_WIDTH, WINDOW_HEIGHT, FRAME_RATE);
  co_await engine::next_frame();
  if (!self) co_return;
  ns_tools::load_korean_texts();
  co_await engine::next_frame();
  if (!self || !self->json_loader) co_return;
  if (!self->json_loader->did_init()) self->json_loader->init();
  co_await engine::next_frame();
  if (!self || !self->json_loader) co_return;
  self->json_loader->asset_download();
}

// Started by the event and not by the routine, which is over once it has asked for the download.
void controller::on_asset_load_succ() {
  if (json_loader) json_loader->lood_json_data_addr();
}

void controller::on_data_load_succ() {
  ns_trace::emit("battle_tool", [] { return engine::json::ordered{{"step", "data_load"}}; });
}

// --- skill drop-down -------------------------------------------------------------------

bool dd_skill::init_type_list() {
  if (!type_list_) return false;
  type_list_->clear();
  const auto& table = ns_skill::local_data::instance();
  // The list holds positions in the table, not skill indexes. The option's value has to be the
  // row's own index, because get_skill_index hands that value to find_data later.
  if (const std::vector<int>* positions = table.index_list())
    for (int pos : *positions)
      if (auto row = table.get_data_using_index(pos)) add_type(row->index());
  return refresh_option();
}

// A skill "Bite" of grade B reads "Bite(B)-" followed by the name of its property.
std::string dd_skill::str_type(int in_skill_index) const {
  const ns_skill::skill_data* d = ns_skill::skill_mgr::instance().find_data(in_skill_index);
  if (!d) return {};
  return d->name() + "(" + str_grade(d->grade()) + ")-" + ns_property::property_mgr::instance().str_name(d->property());
}

int dd_skill::option_count() const { return dropdown_ ? static_cast<int>(dropdown_->options.size()) : 0; }

// --- skill list --------------------------------------------------------------------------

bool skill_list::init() {
  if (did_init_) return false;
  // Raised before the fields are checked, so a list with a missing field logs its error once and
  // later calls return false at once. It also keeps the two listeners below from being joined
  // twice.
  did_init_ = true;
  if (!txt_title || !txt_skill_info || !dd_skill_ || !input_lv) {
    log_mgr::instance().log_error(TAG, "a field is missing");
    return false;
  }
  dd_skill_->init();
  // The listeners hold a ref, so a select or an edit that arrives after this list is gone does
  // nothing.
  engine::ref<skill_list> self(this);
  dd_skill_->event_select.add(this, [self](int) {
    if (self) self->refresh_info();
  });
  input_lv->on_value_changed.add_listener([self](const std::string&) {
    if (self) self->refresh_info();
  });
  // Written here only, as reset leaves the title alone: turn_type must have its value by now.
  txt_title->set_text(str_title());
  reset();
  return true;
}

void skill_list::reset() {
  if (dd_skill_) dd_skill_->init_type_list();
  if (txt_skill_info) txt_skill_info->set_text("");
  // Set without notice, so that the listener joined in init does not fill the info text just
  // emptied.
  if (input_lv) input_lv->set_text_without_notify("1");
}

std::string skill_list::str_title() const {
  switch (turn_type) {
    case 0: return "Attack";
    case 1: return "Defense";
    default: return {};
  }
}

int skill_list::get_lv() const {
  if (!input_lv) return -1;
  const std::string& s = input_lv->get_text();
  int v = -1;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text has to be one number that fits an int. "12" gives 12; "12a" stops before its
  // end and gives -1, as do an empty text, " 5" and "+5". "99999999999" overflows and gives -1 as
  // well. A minus sign is accepted, so "-3" gives -3.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return -1;
  return v;
}

int skill_list::get_skill_index() const {
  // With no entries there is no selection to ask for, which is the case until the table's rows are
  // loaded.
  if (!dd_skill_ || dd_skill_->option_count() == 0) return -1;
  return dd_skill_->current_type();
}

std::string skill_list::str_mp(int in_mp) { return "MP " + util_mgr_format::instance().str_num(in_mp); }

// The level is only printed on its own line. Power and MP are the row's values, the same at level
// 1 as at level 50.
std::string skill_list::str_skill_info(int in_skill_index, int in_lv) {
  const ns_skill::skill_data* d = ns_skill::skill_mgr::instance().find_data(in_skill_index);
  if (!d) return {};
  return d->name() + "(" + str_grade(d->grade()) + ")\n" + ns_unit::unit_mgr::str_lv(in_lv) + "\n" + STR_LINE + "\n" +
         ns_property::property_mgr::instance().str_name_with_title(d->property()) + "\n" +
         ns_skill::skill_mgr::instance().str_power(d->power()) + "\n" + str_mp(d->mp());
}

void skill_list::refresh_info() {
  if (txt_skill_info) txt_skill_info->set_text(str_skill_info(get_skill_index(), get_lv()));
}

// --- panel ---------------------------------------------------------------------------------

void part_default::init() {
  // All four fields or nothing: with one missing, neither list is started.
  if (!skill_atk || !skill_def || !txt_desc || !txt_result) {
    log_mgr::instance().log_error(TAG, "a field is missing");
    return;
  }
  skill_atk->init();
  skill_def->init();
  reset();
}

bool part_default::add_event() {
  if (!part_abstract::add_event()) return false;
  game_event_mgr::instance().event_data_load_succ.add(this, &part_default::on_data_load_succ);
  ns_battle::battle_event_mgr::instance().event_unit_skill_data_set.add(this, &part_default::on_unit_skill_data_set);
  return true;
}

bool part_default::remove_event() {
  if (!part_abstract::remove_event()) return false;
  game_event_mgr::instance().event_data_load_succ.remove(this, &part_default::on_data_load_succ);
  ns_battle::battle_event_mgr::instance().event_unit_skill_data_set.remove(this, &part_default::on_unit_skill_data_set);
  return true;
}

bool part_default::reset() {
  if (skill_atk) skill_atk->reset();
  if (skill_def) skill_def->reset();
  if (txt_desc) txt_desc->set_text("");
  if (txt_result) txt_result->set_text("");
  return true;
}

void part_default::onBattleClick() { game_mgr::instance().btn_click(); }

void part_default::set_advantage() {
  if (txt_desc) txt_desc->set_text(str_advantage());
}

void part_default::on_data_load_succ() {
  // The lists were filled from whatever the skill table held at init, so they are built again from
  // the rows just loaded. This also puts both levels back to "1" and empties the texts. An
  // inactive panel skips it.
  if (owner().active_in_hierarchy()) reset();
}

void part_default::on_unit_skill_data_set(ns_battle::battle_enum::command_turn) {
  if (owner().active_in_hierarchy()) set_advantage();
}

}  // namespace ns_tool_battle
