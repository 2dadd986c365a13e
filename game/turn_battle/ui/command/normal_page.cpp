/*
 * Fills the first page of the command menu with buttons and turns a click on one into a battle
 * event. A refresh of part_normal runs the list's make_list, which picks the attacker's or the
 * defender's entries from the battle info and hands each to a new item, along with the waiting
 * attack skill and the enemy's unit. The item draws itself from what it was given and dispatches
 * on a click. Its look dates from the last set_info, while the MP check runs again at the click.
 */
#include "game/turn_battle/ui/command/normal_page.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/util_mgr.h"
#include "game/turn_battle/ui/command/command_lang.h"
#include "game/turn_battle/ui/command/skill_page.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/templates/popup_templates.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control::command::normal {

namespace {
using E = ns_battle::battle_enum;
using team_type = ns_team::team_enum::team_type;
const engine::color k_grey{0.45f, 0.45f, 0.45f, 1.0f};

using ns_ui::parts::txt;

// Looked up on every call and not cached, so a changed unit is seen at once. The result is null
// when the side has no living unit; callers test for that.
const ns_unit::unit* my_unit() { return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_type::MY_TEAM)); }
const ns_unit::unit* enemy_unit() {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_type::ENEMY_TEAM));
}
}  // namespace

// --- button -------------------------------------------------------------------------------------

bool item::init() {
  // Both awake and set_info come here, and whichever is first does the work. The later calls
  // return false, which means "already done" and not an error.
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, img_icon.get(), "img_icon");
  u.check_null(TAG, txt_title.get(), "txt_title");
  u.check_null(TAG, obj_mp_label.get(), "obj_mp");
  u.check_null(TAG, game_obj_arrow_help.get(), "game_obj_arrow_help");
  if (auto* m = obj_mp_label.get()) m->init();
  return true;
}

item::sprite_ptr item::get_sprite_icon(command_type in_type) const {
  switch (in_type) {
    case command_type::SKILL_LIST: return sprite_icon_skill;
    case command_type::DEFENSE: return sprite_icon_defense;
    case command_type::DODGE: return sprite_icon_dodge;
    case command_type::WAIT: return sprite_icon_wait;
    case command_type::CHANGE: return sprite_icon_change;
    case command_type::ESCAPE: return sprite_icon_escape;
    default: return nullptr;
  }
}

int item::mp_need() const {
  if (!command_data_) return -1;
  switch (command_data_->type()) {
    case command_type::DEFENSE: return E::MP_NEED_DEFENSE;
    case command_type::DODGE: return E::MP_NEED_DODGE;
    case command_type::SKILL_LIST:
    case command_type::WAIT:
    case command_type::CHANGE:
    case command_type::ESCAPE: return 0;
    default: return -1;
  }
}

// DEFENSE is the one type that is measured: with 1 MP it fails, with 2 it passes. Other types pass
// as long as the player has a living unit.
bool item::is_mp_enough() const {
  const ns_unit::unit* u = my_unit();
  if (!u) return false;
  if (command_data_ && command_data_->type() == command_type::DEFENSE) return u->mp() > 1;
  return true;
}

bool item::set_info(const command_data& in_data, const ns_skill::skill_info* in_skill,
                    const ns_skill::skill_info* in_skill_attack, const ns_unit::unit* in_unit_target) {
  // The button may be filled before its awake has run, so the parts are prepared here as well.
  init();
  command_data_ = std::make_unique<command_data>(in_data);
  // The two skills are copied, so the button does not depend on the caller's objects after this
  // call. The target is held by reference and shows the unit's present state.
  skill_info_ = in_skill ? std::make_shared<ns_skill::skill_info>(*in_skill) : nullptr;
  skill_attack_ = in_skill_attack ? std::make_shared<ns_skill::skill_info>(*in_skill_attack) : nullptr;
  unit_target_ = engine::ref<const ns_unit::unit>(in_unit_target);
  auto& u = util_mgr::instance();
  const command_type type = in_data.type();
  // Must come after command_data_ is set, because is_mp_enough reads the type from there. The one
  // answer serves both the icon's tint and the colour of the MP label.
  const bool enough = is_mp_enough();
  if (auto* icon = img_icon.get()) {
    u.set_img(icon, get_sprite_icon(type));
    u.set_color(icon, enough ? engine::color::white() : k_grey);
  }
  engine::ui::text* title = txt_title.get();
  skill::obj_mp* mp = obj_mp_label.get();
  // Title and MP label start hidden, and the switch brings back what the type needs. DODGE and
  // CHANGE, for example, touch no MP label, so one left over from an earlier set_info does not
  // stay.
  if (title) title->owner().set_active(false);
  if (mp) mp->owner().set_active(false);
  const char* key = nullptr;
  switch (type) {
    case command_type::SKILL_LIST: key = command_lang::SKILL; break;
    case command_type::DEFENSE:
      key = command_lang::COMMAND_DEFENSE;
      // set_info returns false for a cost of 0 or less, and that result goes straight into
      // set_active: a label with nothing to say stays hidden.
      if (mp) mp->owner().set_active(mp->set_info(E::MP_NEED_DEFENSE, enough));
      break;
    case command_type::DODGE: key = command_lang::COMMAND_DODGE; break;
    case command_type::WAIT:
      key = command_lang::COMMAND_WAIT;
      // Built as text to reach the string overload, which writes it as it is. The number overload
      // would put "MP" in front when the label uses its title.
      if (mp) mp->owner().set_active(mp->set_info(std::string("+").append(std::to_string(E::MP_ADD_WAIT))));
      break;
    case command_type::CHANGE: key = command_lang::COMMAND_CHANGE; break;
    case command_type::ESCAPE: key = command_lang::COMMAND_ESCAPE; break;
    default: break;
  }
  if (title && key) {
    u.set_text(title, txt(key));
    title->owner().set_active(true);
  }
  // A newcomer is pointed at the skills in the first turn of a battle.
  if (engine::game_object* arrow = game_obj_arrow_help.get()) {
    const bool show = type == command_type::SKILL_LIST && game_info_mgr::instance().is_newbie() &&
                      ns_battle::battle_info_mgr::instance().turn_count_total == 1;
    // Set on every call, not just when shown, so the arrow goes away again when the button is
    // refilled in turn 2 or with another type.
    arrow->set_active(show);
  }
  return true;
}

void item::onClick() {
  // The data is tested first, so a button that was never filled does not reach the click gate.
  if (!command_data_ || !game_mgr::instance().btn_click(true)) return;
  // A grey button still takes clicks; it answers with the shortage popup and dispatches nothing.
  if (!is_mp_enough()) {
    ns_popup::popup_mgr::instance().show_common_popup(txt(command_lang::WARNING),
                                                      txt(command_lang::MP_SHORTAGE_WARNING));
    return;
  }
  auto& events = ns_battle::battle_event_mgr::instance();
  switch (command_data_->type()) {
    // Opening the skills commits to nothing: it only asks for the other page. The cases below send
    // the final command, with a null skill because none belongs to them.
    case command_type::SKILL_LIST: events.dispatch_command_skill_show(); break;
    case command_type::DEFENSE:
    case command_type::DODGE:
    case command_type::WAIT:
    case command_type::CHANGE:
    case command_type::ESCAPE: events.dispatch_command_select(team_type::MY_TEAM, command_data_->type(), nullptr); break;
    default: break;
  }
}

void item::onInfoClick() { game_mgr::instance().btn_click(true); }

// --- the list -----------------------------------------------------------------------------------

std::vector<command_data> list::make_command_data_list_attack() {
  using T = command_data::command_type;
  // The order here is the order in which the buttons are added. The -1 stands where the skill page
  // puts a skill's position, 0 to 3; these commands have none.
  return {{T::SKILL_LIST, -1}, {T::WAIT, -1}, {T::CHANGE, -1}, {T::ESCAPE, -1}};
}

std::vector<command_data> list::make_command_data_list_defense() {
  using T = command_data::command_type;
  return {{T::SKILL_LIST, -1}, {T::WAIT, -1}, {T::DODGE, -1}, {T::DEFENSE, -1}};
}

std::vector<command_data> list::make_command_data_list() const {
  const auto& info = ns_battle::battle_info_mgr::instance();
  if (!info.is_current_turn_my()) return {};
  // Every command turn other than ATTACK gets the defender's entries.
  return info.current_turn_command == E::command_turn::ATTACK ? make_command_data_list_attack()
                                                               : make_command_data_list_defense();
}

bool list::make_list() {
  // Restarted before the units are checked, so a missing unit returns false with no new buttons
  // added.
  if (!restart_list()) return false;
  const ns_unit::unit* mine = my_unit();
  const ns_unit::unit* target = enemy_unit();
  if (!mine || !target) return false;
  const auto skill_attack = ns_battle::battle_info_mgr::instance().skill_info_attack();
  // While the enemy gives the command there are no entries: the loop does nothing and the result
  // is still true.
  for (const command_data& d : make_command_data_list()) {
    item* b = add_item();
    if (!b) return false;
    b->set_info(d, nullptr, skill_attack.get(), target);
  }
  return true;
}

// --- the page -----------------------------------------------------------------------------------

void part_normal::init() {
  // refresh calls this each time, so the page also works when it is refreshed before anything else
  // has initialised it.
  if (did_init_) return;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, list_normal.get(), "list");
  if (list* l = list_normal.get()) l->init();
}

bool part_normal::refresh(const obj_list& /*in_obj_list*/) {
  init();
  return make_list();
}

bool part_normal::make_list() {
  list* l = list_normal.get();
  return l && l->make_list();
}

}  // namespace ns_scene_control::command::normal
