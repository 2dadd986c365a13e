/*
 * Fills the skill widgets from the battle's units and keeps the strip up to date. The strip reads
 * the skills of its team's unit in play and hands them to new cells, and it rebuilds them all when
 * it is enabled or a battle or game event arrives while it is live. Icons and cells keep their own
 * copy of a skill, which a click passes to skill_mgr::show_overview. The popup takes a shared
 * skill as its first argument and spreads its values over labels, property mark and gauge. Most
 * setters return false when they lack the data or the part they need.
 */
#include "game/battle/skill_view/skill_widgets.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/widget/widgets.h"
#include "game/units/pet/pet_info.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_view.h"

namespace ns_skill {

namespace {

// A copy frees the widget from the lifetime of the unit's skill, but it also freezes the values:
// later changes to the skill show up after another set call. Null gives an empty pointer.
std::shared_ptr<skill_info> copy_of(const skill_info* in_skill) {
  return in_skill ? std::make_shared<skill_info>(*in_skill) : nullptr;
}

// False means there is no image to draw on. It says nothing about whether a picture was found for
// the index.
bool show_icon(engine::ui::image* in_img, int in_skill_index) {
  if (!in_img) return false;
  util_mgr::instance().set_img(in_img, skill_mgr::instance().get_pic(in_skill_index));
  return true;
}

}  // namespace

// Empty slots are skipped, so a position in the result isn't a slot number: with slots 0 and 2
// filled, slot 2 comes out at position 1. The result is empty both without a living unit and
// without skills; active_unit_exists tells the two apart. The pointers aren't owned by the caller,
// so use them at once, as make_items does, or copy the skills.
std::vector<skill_info*> active_skill_list(team_type in_team) {
  std::vector<skill_info*> out;
  const ns_unit::unit* u = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
  const ns_unit::unit_play_view* play = u ? u->unit_play_data() : nullptr;
  if (!play) return out;
  for (int slot = 0; slot < ns_unit::pet::pet_info::SKILL_MAX; ++slot)
    if (skill_info* s = play->get_skill_info_using_order(slot)) out.push_back(s);
  return out;
}

bool active_unit_exists(team_type in_team) {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team)) != nullptr;
}

// Gives -1 when the team has no living unit, so check for it before using the result as a
// property.
int active_property(team_type in_team) {
  const ns_unit::unit* u = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
  return u ? u->property() : -1;
}

// --- icon ------------------------------------------------------------------------------------------

bool pic_skill::init() {
  // False on a repeated call means the work was already done, not that it failed.
  if (did_init_) return false;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, img_icon_.get(), "img_icon");
  return true;
}

// Changes what a click opens but leaves the picture as it is; set_info changes both.
void pic_skill::set_skill_info(const skill_info* in_skill) { skill_info_ = copy_of(in_skill); }

bool pic_skill::set_info(const skill_info* in_skill) {
  // A null skill is refused and the previous skill and picture stay, unlike in
  // skill_brief_using_item::set_info, where null is a valid state.
  if (!in_skill) return false;
  skill_info_ = copy_of(in_skill);
  set_pic(in_skill->index());
  return true;
}

bool pic_skill::set_pic(int in_skill_index) { return show_icon(img_icon_.get(), in_skill_index); }

void pic_skill::onClick() {
  // When btn_click returns false the click is dropped.
  if (!game_mgr::instance().btn_click(true)) return;
  skill_mgr::instance().show_overview(skill_info_.get());
}

// --- strip cell -----------------------------------------------------------------------------------

bool skill_brief_using_item::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, img_icon_.get(), "img_icon");
  u.check_null(TAG, game_obj_hidden_.get(), "game_obj_hidden");
  return true;
}

void skill_brief_using_item::set_skill_info(const skill_info* in_skill) { skill_info_ = copy_of(in_skill); }

bool skill_brief_using_item::set_info(const skill_info* in_skill) {
  // Null is a meaningful input here: it clears the copy and shows the "?" marker. Both parts are
  // hidden first, so a cell that is filled again doesn't keep the marker over its new icon.
  skill_info_ = copy_of(in_skill);
  reset();
  return in_skill ? set_icon(in_skill->index()) : set_hidden();
}

bool skill_brief_using_item::reset() {
  auto& u = util_mgr::instance();
  u.set_visible_obj(img_icon_.get(), false);
  u.set_visible_obj(game_obj_hidden_.get(), false);
  return true;
}

bool skill_brief_using_item::set_icon(int in_skill_index) { return show_icon(img_icon_.get(), in_skill_index); }

bool skill_brief_using_item::set_hidden() {
  return util_mgr::instance().set_visible_obj(game_obj_hidden_.get(), true);
}

bool skill_brief_using_item::is_hidden() const {
  // Reads the marker's own flag, so the answer doesn't change when the strip around the cell is
  // switched off. A missing marker counts as not hidden.
  const engine::game_object* h = game_obj_hidden_.get();
  return h && h->active_self();
}

void skill_brief_using_item::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  // For a cell showing the marker the copy is empty, so null is passed on.
  skill_mgr::instance().show_overview(skill_info_.get());
}

// --- strip ---------------------------------------------------------------------------------------------

void list::awake() {
  auto& u = util_mgr::instance();
  u.check_null(TAG, template_item_.get(), "template_item");
  u.check_null(TAG, transform_parent_.get(), "transform_parent");
  items_.clear();
  // Opens the gate in make_items, which returns false until this is set. It has to come before the
  // call below.
  did_make_items_list_ = true;
  // The sample is switched off so that it doesn't show beside the real cells, which are
  // instantiated from the template path and not cloned from it.
  if (auto* t = template_item_.get()) t->owner().set_active(false);
  make_items();
}

void list::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // The handlers ignore events while the strip isn't live, so it may be out of date by the time it
  // is enabled again.
  make_items();
}

bool list::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  // Keep these four in step with remove_event: a handler left behind there could be called on a
  // list that no longer exists.
  skill_mgr::instance().event_skill_use_after.add(this, &list::on_skill_use_after);
  ns_battle::battle_event_mgr::instance().event_pet_change_succ.add(this, &list::on_pet_change_succ);
  auto& g = game_event_mgr::instance();
  g.event_game_state_set.add(this, &list::on_game_state_set);
  g.event_reset_ingame_info.add(this, &list::on_reset_ingame_info);
  return true;
}

bool list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  skill_mgr::instance().event_skill_use_after.remove(this, &list::on_skill_use_after);
  ns_battle::battle_event_mgr::instance().event_pet_change_succ.remove(this, &list::on_pet_change_succ);
  auto& g = game_event_mgr::instance();
  g.event_game_state_set.remove(this, &list::on_game_state_set);
  g.event_reset_ingame_info.remove(this, &list::on_reset_ingame_info);
  return true;
}

// Every event handler of the strip asks this first, so that an event reaching a disabled or
// inactive strip doesn't build cells nobody sees.
bool list::is_live() const { return enabled() && owner().active_in_hierarchy(); }

void list::on_skill_use_after(team_type in_team) {
  if (is_live() && in_team == team_) make_items();
}

void list::on_pet_change_succ(team_type in_team, bool /*in_is_dead_unit_current*/) {
  if (is_live() && in_team == team_) make_items();
}

void list::on_game_state_set(game_enum::state /*in_state*/) {
  // Any state change triggers a rebuild; the new state itself isn't looked at.
  if (is_live()) make_items();
}

void list::on_reset_ingame_info() {
  if (is_live()) make_items();
}

// Throws away the old cells and makes new ones instead of updating them, so pointers to cells must
// not be kept across a call. If the path, parent, template or awake is missing, it returns before
// touching the current cells.
bool list::make_items() {
  engine::game_object* parent = transform_parent_.get();
  if (template_path_.empty() || !parent || !did_make_items_list_ || !rt().templates().has(template_path_))
    return false;
  for (skill_brief_using_item* i : items_)
    if (i) util_mgr::instance().dispose(i->get_game_obj());
  items_.clear();
  for (skill_info* s : active_skill_list(team_)) {
    engine::game_object* o = rt().instantiate(template_path_, parent);
    auto* cell = o ? o->get_component<skill_brief_using_item>() : nullptr;
    // An instance without the cell component is destroyed at once. The cells made before it stay
    // in items_, so the strip is left partly filled until the next call clears it.
    if (!cell) {
      if (o) rt().destroy_immediate(o);
      return false;
    }
    o->set_active(true);
    cell->init();
    // A skill is revealed once it has gained experience in this battle: a gain of 0 passes null
    // and gives the "?" cell, a gain of 1 or more gives the icon. Hidden skills still take a cell,
    // so the strip's length shows how many skills the unit has.
    cell->set_info(s->exp_add_using_this_battle() >= 1 ? s : nullptr);
    items_.push_back(cell);
  }
  return true;
}

// --- experience gauge ----------------------------------------------------------------------------------

bool exp_gauge_skill::init() {
  if (did_init_) return false;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, gauge_.get(), "gauge");
  if (auto* g = gauge_.get()) g->init();
  return true;
}

bool exp_gauge_skill::set_info(const std::optional<level_data>& in_level_data) {
  // The gauge keeps its former text and fill in this case, so the caller has to hide it, as
  // skill_overview::set_info does.
  if (!in_level_data) return false;
  return set_gauge(in_level_data);
}

// Both the text and the fill go through this test, so they agree at the top: the maximum text
// comes with a full bar. Below it, 30 gained of 120 reads "30/120" and the bar follows
// progress_ratio.
bool exp_gauge_skill::is_top_level(const level_data& in_level_data) {
  return in_level_data.next_exp_from_current_lv() <= 0;
}

std::string exp_gauge_skill::str_gauge(const level_data& in_level_data) {
  auto& u = util_mgr::instance();
  // The last level has no next total (its span would read negative): the
  // gauge says the top is reached.
  if (is_top_level(in_level_data)) return lang_mgr::instance().get_text("SKILL_EXP_MAX");
  return u.str_num(in_level_data.current_exp_from_current_lv()) + "/" +
         u.str_num(in_level_data.next_exp_from_current_lv());
}

float exp_gauge_skill::calc_fill(const level_data& in_level_data) {
  if (is_top_level(in_level_data)) return 1.0f;
  return in_level_data.progress_ratio();
}

bool exp_gauge_skill::set_gauge(const std::optional<level_data>& in_level_data) {
  gauge* g = gauge_.get();
  if (!in_level_data || !g) return false;
  g->set_text(str_gauge(*in_level_data));
  g->set_gauge(calc_fill(*in_level_data));
  return true;
}

// --- overview popup --------------------------------------------------------------------------------------

namespace overview {

// Has no guard of its own, so each call repeats the checks and returns true. The gauge's init has
// a guard and does its work once.
bool skill_overview::init() {
  auto& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, txt_property_.get(), "txt_property");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, txt_power_.get(), "txt_power");
  u.check_null(TAG, txt_mp_.get(), "txt_mp");
  u.check_null(TAG, obj_property_.get(), "obj_property");
  u.check_null(TAG, exp_gauge_.get(), "exp_gauge");
  if (auto* p = obj_property_.get()) p->init();
  if (auto* g = exp_gauge_.get()) g->init();
  return true;
}

bool skill_overview::set_info(const obj_list& in_args) {
  // All the checks come before the first write, so a failed call leaves the popup's earlier
  // content whole. Argument 0 has to be a shared_ptr to skill_info, and its data row has to exist.
  if (!in_args || in_args->empty()) return false;
  auto& u = util_mgr::instance();
  const auto skill = u.convert_to_type<std::shared_ptr<skill_info>>(in_args, 0, nullptr);
  if (!skill) return false;
  const auto row = skill->skill_data_row();
  if (!row) return false;
  u.set_img(img_pic_.get(), skill_mgr::instance().get_pic(skill->index()));
  u.set_text(txt_title_.get(), row->name());
  u.set_text(txt_desc_.get(), row->desc());
  auto& props = ns_property::property_mgr::instance();
  u.set_text(txt_property_.get(), props.str_name(row->property()));
  if (auto* p = obj_property_.get()) {
    // Shown first and hidden again if set_info refuses, because an earlier skill may have left the
    // mark hidden. The gauge below follows the same pattern for skills without level data.
    u.set_visible_obj(p, true);
    if (!p->set_info(row->property())) u.set_visible_obj(p, false);
  }
  // Level and power come from the skill itself, while the MP cost, like the name and description,
  // comes from its data row.
  u.set_text(txt_lv_.get(), u.str_num(skill->lv()));
  u.set_text(txt_power_.get(), u.str_num(skill->power()));
  u.set_text(txt_mp_.get(), u.str_num(row->mp()));
  if (auto* g = exp_gauge_.get()) {
    u.set_visible_obj(g, true);
    if (!g->set_info(skill->get_level_data())) u.set_visible_obj(g, false);
  }
  return true;
}

}  // namespace overview

}  // namespace ns_skill
