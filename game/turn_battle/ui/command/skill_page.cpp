/*
 * Shows the player's skills as buttons, marks the one worth using and sends the chosen one to the
 * battle event bus. On a refresh, part_skill finds both living units, asks unit_mgr for the best
 * skill and has the list build one item per skill the unit owns. An item displays a copy of its
 * skill, but a click looks the skill up again on the unit by slot and dispatches that object.
 * Clicks pass a time check, the click gate, the lock and the MP check in that order. On phones a
 * timed routine turns a hold into the skill's overview.
 */
#include "game/turn_battle/ui/command/skill_page.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/ui/templates/popup_templates.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/turn_battle/ui/command/command_lang.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control::command::skill {

namespace {
using E = ns_battle::battle_enum;
using team_type = ns_team::team_enum::team_type;
using result = ns_property::property_enum::result;
const engine::color k_grey{0.45f, 0.45f, 0.45f, 1.0f};

using ns_ui::parts::txt;

// Not const here, because a click dispatches a skill that belongs to this unit. Null when the side
// has no living unit.
ns_unit::unit* my_unit() { return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_type::MY_TEAM)); }
ns_unit::unit* enemy_unit() {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(team_type::ENEMY_TEAM));
}
double real_now(const engine::component&) { return game_mgr::instance().realtime_since_startup(); }
}  // namespace

// --- MP label -----------------------------------------------------------------------------------

bool obj_mp::init() {
  if (did_init_) return false;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, txt.get(), "txt");
  return true;
}

// The colour wraps the whole string, title included: a cost of 3 that cannot be paid gives "MP 3"
// all in red, or a red "3" when use_title is off.
std::string obj_mp::str_mp(int in_mp, bool in_is_enough) const {
  const std::string n = util_mgr::instance().str_num(in_mp);
  const std::string s = use_title ? core_text::format("{0} {1}", {"MP", n}) : n;
  return in_is_enough ? s : util_mgr::instance().str_color(s, COLOR_SHORTAGE);
}

bool obj_mp::set_info(int in_mp, bool in_is_enough) {
  // The caller uses this false to hide the label, so a free skill shows no "MP 0".
  if (in_mp <= 0) return false;
  return set_text(in_mp, in_is_enough);
}

bool obj_mp::set_info(const std::string& in_text) {
  if (in_text.empty()) return false;
  return set_text(in_text);
}

// Numbers become text first and then take the same path as plain strings, so the label is written
// in one place.
bool obj_mp::set_text(int in_mp, bool in_is_enough) { return set_text(str_mp(in_mp, in_is_enough)); }

bool obj_mp::set_text(const std::string& in_text) { return util_mgr::instance().set_text(txt.get(), in_text); }

// --- skill button -------------------------------------------------------------------------------

bool item::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, game_obj_highlight.get(), "game_obj_highlight");
  u.check_null(TAG, img_pic.get(), "img_pic");
  u.check_null(TAG, txt_title.get(), "txt_title");
  u.check_null(TAG, txt_power.get(), "txt_power");
  u.check_null(TAG, obj_mp_label.get(), "obj_mp");
  u.check_null(TAG, img_property.get(), "img_property");
  u.check_null(TAG, obj_advantage.get(), "obj_advantage");
  u.check_null(TAG, game_obj_recommand.get(), "game_obj_recommand");
  u.check_null(TAG, game_obj_lock.get(), "game_obj_lock");
  if (auto* m = obj_mp_label.get()) m->init();
  // Leaves the button in the unpressed state with no hold timer running.
  reset_press();
  return true;
}

void item::on_enable() {
  // A page just opened ignores clicks for a moment, so a tap meant for the
  // page before does not choose a skill.
  time_enable_ = real_now(*this);
}

double item::time_click() const { return real_now(*this) - time_enable_; }

// Without a living unit nothing can be paid for, so the answer is false. An entry that is not a
// SKILL passes, and so does a skill that costs nothing. Otherwise the unit's MP must reach the
// cost: for a cost of 3, 2 MP fails and 3 passes.
bool item::is_mp_enough() const {
  const ns_unit::unit* u = my_unit();
  if (!u) return false;
  if (!command_data_ || command_data_->type() != E::command_type::SKILL) return true;
  const int need = mp_need();
  return need <= 0 || u->mp() >= need;
}

// 0 covers both a free skill and a button without a skill; is_mp_enough and set_info treat the two
// alike.
int item::mp_need() const {
  if (!command_data_ || command_data_->type() != E::command_type::SKILL || !skill_info_) return 0;
  return skill_info_->mp();
}

// Worked out anew on each call from the slot and the unit's present level, so a click does not
// rely on the lock mark drawn earlier.
bool item::is_lock() const {
  const ns_unit::unit* u = my_unit();
  if (!skill_info_ || !u) return false;
  return ns_skill::skill_mgr::instance().is_skill_lock(team_type::MY_TEAM, skill_info_.get(), slot_, u->lv());
}

bool item::set_info(int in_slot, const command_data& in_data, const ns_skill::skill_info* in_skill,
                    const ns_skill::skill_info* in_skill_attack, const ns_unit::unit* in_unit_target,
                    bool in_is_recommand) {
  // Tested before anything is written: a refused call leaves the button with its former skill and
  // look.
  if (!in_skill || in_slot < 0) return false;
  init();
  // Slot, entry and skill are stored before the drawing starts, because is_mp_enough, mp_need and
  // is_lock below read these fields and not the arguments.
  slot_ = in_slot;
  command_data_ = std::make_unique<command_data>(in_data);
  skill_info_ = std::make_shared<ns_skill::skill_info>(*in_skill);
  auto& u = util_mgr::instance();
  const bool enough = is_mp_enough();
  if (auto* pic = img_pic.get()) {
    u.set_img(pic, ns_skill::skill_mgr::instance().get_pic(in_skill->index()));
    u.set_color(pic, enough ? engine::color::white() : k_grey);
  }
  // Names are written on the buttons in Korean only; elsewhere the picture
  // stands for the skill.
  if (auto* title = txt_title.get()) {
    const bool korean = game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR;
    u.set_text(title, korean ? ns_skill::skill_mgr::instance().str_name(in_skill->index()) : std::string());
    title->owner().set_active(korean);
  }
  if (auto* power = txt_power.get()) {
    const int p = in_skill->power();
    // A skill without power gets an empty text instead of a "0".
    u.set_text(power, p > 0 ? u.str_num(p) : std::string());
  }
  if (obj_mp* mp = obj_mp_label.get()) {
    const int need = mp_need();
    // The label is written only for a cost above 0, and it is visible only if that write
    // succeeded.
    mp->owner().set_active(need > 0 && mp->set_info(need, enough));
  }
  if (auto* type_icon = img_property.get())
    u.set_img(type_icon, ns_property::property_mgr::instance().get_pic(in_skill->property()));
  set_highlight_visible(in_is_recommand);
  if (engine::game_object* r = game_obj_recommand.get()) r->set_active(in_is_recommand);
  set_lock_visible(is_lock());
  // The matchup mark: a buff clashes with nothing; an answer is judged
  // against the waiting attack, an attack against the target's type.
  if (ns_property::obj_advantage* mark = obj_advantage.get()) {
    auto& types = ns_property::property_mgr::instance();
    // In both calls the attacking type comes first: the waiting attack when the player answers,
    // the player's skill when the player attacks. Swapping the arguments would judge the clash the
    // wrong way round. With neither an attack nor a target the mark stays at NONE.
    result r = result::NONE;
    if (in_skill->is_type_buff())
      r = result::NONE;
    else if (in_skill_attack)
      r = types.calc_result_inverse(in_skill_attack->property(), in_skill->property());
    else if (in_unit_target)
      r = types.calc_result(in_skill->property(), in_unit_target->property());
    mark->set_info(r, ns_property::property_mgr::compare_type::SKILL);
  }
  return true;
}

bool item::set_highlight_visible(bool in_is_visible) {
  engine::game_object* h = game_obj_highlight.get();
  if (!h) return false;
  h->set_active(in_is_visible);
  return true;
}

bool item::set_lock_visible(bool in_is_visible) {
  engine::game_object* l = game_obj_lock.get();
  if (!l) return false;
  l->set_active(in_is_visible);
  return true;
}

void item::onClick() {
  // Comes before the click gate, so a tap that is too early never reaches it. For a button enabled
  // at 10.0 s, a tap at 10.2 s is dropped and one at 10.4 s goes on.
  if (time_click() < TIME_CLICK_EXCEPTION) return;
  if (!game_mgr::instance().btn_click(true)) return;
  if (!command_data_ || !skill_info_) return;
  auto& popups = ns_popup::popup_mgr::instance();
  // The lock is tested before the MP, so a locked skill that also costs too much explains the
  // lock.
  if (is_lock()) {
    const std::string lv = util_mgr::instance().str_color(std::to_string(UNIQUE_OPEN_LV), COLOR_LOCK_LV);
    popups.show_common_popup(txt(command_lang::SKILL),
                             core_text::replace_all(txt(command_lang::SKILL_LOCK_HELP), "{0}", lv));
    return;
  }
  if (!is_mp_enough()) {
    popups.show_common_popup(txt(command_lang::WARNING), txt(command_lang::MP_SHORTAGE_WARNING));
    return;
  }
  // The pet's own skill of this slot: its use is counted on the pet.
  ns_unit::unit* u = my_unit();
  ns_skill::skill_info* own = u ? u->get_skill_info_using_order(slot_) : nullptr;
  // The unit may have changed since the button was filled. If the slot is now empty or holds
  // another skill, the click does nothing rather than send a skill the player did not see.
  if (!own || own->index() != skill_info_->index()) return;
  ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, E::command_type::SKILL, own);
}

bool item::show_overview() { return skill_info_ && ns_skill::skill_mgr::instance().show_overview(skill_info_.get()); }

// Left chooses the skill, right opens its overview except on phones. The gate is the last
// condition on the right button, so a right click on a phone does not pass through it.
void item::on_pointer_click(engine::ui::pointer_event_data& e) {
  if (e.button == engine::ui::input_button::left) {
    onClick();
    return;
  }
  if (e.button == engine::ui::input_button::right && !game_mgr::instance().is_mobile() &&
      game_mgr::instance().btn_click(true))
    show_overview();
}

void item::on_pointer_down(engine::ui::pointer_event_data& /*e*/) {
  if (!game_mgr::instance().is_mobile()) return;
  // Ends a hold that is still running, so a second press before a release does not leave two
  // timers. It must come before is_pressed_ and press_ are set for the new one.
  stop_press();
  is_pressed_ = true;
  press_ = rt().start_routine(press_routine(engine::ref<item>(this)), this);
}

void item::on_pointer_up(engine::ui::pointer_event_data& /*e*/) {
  if (!game_mgr::instance().is_mobile()) return;
  // A release within the 0.2 s stops the timer, and no overview opens.
  reset_press();
}

// Static and given a reference instead of using this, because the button can be destroyed during
// the wait, as when the list is rebuilt. The reference is resolved only after the wait, and the
// routine ends if it is empty.
engine::routine item::press_routine(engine::ref<item> in_self) {
  co_await engine::wait_realtime(TIME_PRESS_OVERVIEW);
  item* self = in_self.get();
  if (!self) co_return;
  // This routine is about to finish, so its id is dropped first; a later stop_press then has
  // nothing to stop.
  self->press_ = 0;
  if (self->is_pressed_) self->show_overview();
}

// Leaves is_pressed_ alone; reset_press is the one that clears it too. An id of 0 means no hold is
// running.
void item::stop_press() {
  if (press_ != 0) rt().stop_routine(press_);
  press_ = 0;
}

void item::reset_press() {
  is_pressed_ = false;
  stop_press();
}

// --- the list -----------------------------------------------------------------------------------

std::vector<command_data> list::make_command_data_list() const {
  if (!ns_battle::battle_info_mgr::instance().is_current_turn_my()) return {};
  std::vector<command_data> out;
  // The index is the skill's position on the unit, 0 to 3, whether or not the unit has a skill
  // there; make_list sorts that out.
  for (int i = 0; i < 4; ++i) out.emplace_back(E::command_type::SKILL, i);
  return out;
}

bool list::make_list(const ns_unit::unit* in_unit_my, const ns_unit::unit* in_unit_target,
                     const ns_skill::skill_info* in_skill_attack, const ns_skill::skill_info* in_skill_recommand) {
  if (!restart_list()) return false;
  if (!in_unit_my || !in_unit_target) return false;
  const std::vector<command_data> entries = make_command_data_list();
  for (std::size_t pos = 0; pos < entries.size(); ++pos) {
    const ns_skill::skill_info* s = in_unit_my->get_skill_info_using_order(entries[pos].index());
    if (!s) continue;  // a pet with fewer skills gets fewer buttons
    item* b = add_item();
    if (!b) return false;
    // The slot is the entry's position, not the number of buttons so far: if position 1 is empty,
    // the buttons carry slots 0, 2 and 3, and a click still finds the right skill. The
    // recommendation is matched by address, so in_skill_recommand must be the unit's own object; a
    // copy would highlight nothing.
    b->set_info(static_cast<int>(pos), entries[pos], s, in_skill_attack, in_unit_target, s == in_skill_recommand);
  }
  return true;
}

// --- the page -----------------------------------------------------------------------------------

void part_skill::init() {
  if (did_init_) return;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, list_skill.get(), "list");
  u.check_null(TAG, txt_help.get(), "txt_help");
  if (list* l = list_skill.get()) l->init();
  // The help text is chosen once, by platform, as touch and mouse open the overview differently.
  set_help();
}

bool part_skill::set_help() {
  return util_mgr::instance().set_text(
      txt_help.get(),
      txt(game_mgr::instance().is_mobile() ? command_lang::SKILL_INFO_HELP_MOBILE : command_lang::SKILL_INFO_HELP));
}

bool part_skill::refresh(const obj_list& /*in_obj_list*/) {
  init();
  return make_list();
}

bool part_skill::make_list() {
  ns_unit::unit* mine = my_unit();
  ns_unit::unit* target = enemy_unit();
  // Returns before anything is touched, so the former buttons, the recommended index and the
  // unused advice all stay.
  if (!mine || !target) return false;
  const auto skill_attack = ns_battle::battle_info_mgr::instance().skill_info_attack();
  const ns_skill::skill_info* a = skill_attack.get();
  // The best attack against the enemy's type, or the best answer to its
  // attack, unless even that answer loses the clash.
  const ns_skill::skill_info* best =
      ns_unit::unit_mgr::instance().find_skill(mine, target, a, static_cast<int>(team_type::MY_TEAM), true);
  // Asked only when an attack is waiting. The enemy is the attacker here, so its skill and type
  // come before the player's; WIN_ATK means the enemy's attack would win even against the best
  // answer.
  if (best && a &&
      ns_battle::battle_mgr::instance().calc_skill_result(a, best, target->property(), mine->property()) ==
          E::turn_result::WIN_ATK)
    best = nullptr;
  // Taken after the check above, so a dropped recommendation reads -1 here and highlights no
  // button.
  skill_index_recommand_ = best ? best->index() : -1;
  list* l = list_skill.get();
  const bool made = l && l->make_list(mine, target, a, best);
  // Runs after the list is built, and whether it showed anything does not change the result of
  // make_list.
  check_show_advice();
  return made;
}

bool part_skill::check_show_advice() {
  if (did_show_advice_ || !game_info_mgr::instance().is_newbie()) return false;
  // Set before the dispatch, so the advice is not tried again even if the dispatch returns false.
  // For a player who is not a newcomer the flag stays clear.
  did_show_advice_ = true;
  return ns_battle::battle_event_mgr::instance().dispatch_talk_advice_show(txt(command_lang::TALK_ADVICE_SKILL));
}

void part_skill::onBackClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_battle::battle_event_mgr::instance().dispatch_command_normal_show();
}

}  // namespace ns_scene_control::command::skill
