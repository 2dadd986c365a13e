/*
 * Builds the popup's table of creature types from templates and, in battle, marks it with skill
 * icons. Opening the popup fills the column heads and then the rows, and each row fills its own
 * cells with grades from the shared matchup table. The battle mode runs last, since it looks up
 * finished rows and cells by type. The table's widgets run init from awake as well as from whoever
 * owns or builds them, so each keeps a flag that lets the first call through and turns later ones
 * away.
 */
#include "game/battle/property_view/property_matchup.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/skill_view/skill_widgets.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/skill/skill_mgr.h"

namespace ns_property::matchup {

namespace {

using team_type = ns_team::team_enum::team_type;

// Shows a sub-widget, fills it, and hides it again when that fails.
template <class W, class F>
bool show_filled(W* in_widget, F in_fill) {
  // A null widget answers false without calling the fill; otherwise the fill works on a widget
  // that is already visible.
  if (!in_widget) return false;
  auto& u = util_mgr::instance();
  u.set_visible_obj(in_widget, true);
  const bool ok = in_fill(in_widget);
  if (!ok) u.set_visible_obj(in_widget, false);
  return ok;
}

// The pattern of every list here: destroy the old items, then one item per
// type 0 ... 11 made from the template under the parent, shown, initialised
// and given its data. Nothing without template or parent (answers false).
template <class T, class F>
bool rebuild(engine::runtime& rt, const std::string& in_path, engine::game_object* in_parent, std::vector<T*>& io_items,
             F in_fill) {
  // These checks come before the old items are destroyed, so a missing path, parent or template
  // leaves the previous list as it was.
  if (in_path.empty() || !in_parent || !rt.templates().has(in_path)) return false;
  for (T* i : io_items)
    if (i) util_mgr::instance().dispose(i->get_game_obj());
  // The pointers go together with their objects, because the lookups by type walk this vector and
  // would otherwise read destroyed items.
  io_items.clear();
  for (int t = 0; t < property_enum::COUNT; ++t) {
    engine::game_object* o = rt.instantiate(in_path, in_parent);
    T* made = o ? o->get_component<T>() : nullptr;
    // An object without the wanted component is destroyed at once and the build stops. The items
    // made so far stay in the vector, so the list can end short; the next build clears them away.
    if (!made) {
      if (o) rt.destroy_immediate(o);
      return false;
    }
    o->set_active(true);
    // This may be the second init after the one from awake, and the item's own flag then makes it
    // do nothing.
    made->init();
    in_fill(made, t);
    io_items.push_back(made);
  }
  return true;
}

template <class T>
void hide_template(const engine::ref<T>& in_item) {
  if (auto* t = in_item.get()) t->owner().set_active(false);
}

// The first init of a list checks its template and parent and hides the
// template; a later one does nothing (false).
template <class L>
bool init_list(L& in_list, bool& io_did_init) {
  if (io_did_init) return false;
  // The flag is set before the checks, so a list without its template or parent is checked once
  // and not again on later calls.
  io_did_init = true;
  auto& u = util_mgr::instance();
  u.check_null(L::TAG, in_list.template_item_.get(), "template_item");
  u.check_null(L::TAG, in_list.transform_parent_.get(), "transform_parent");
  hide_template(in_list.template_item_);
  return true;
}

std::string side_text(team_type in_team) {
  return lang_mgr::instance().get_text(in_team == team_type::MY_TEAM ? "TEAM_MY" : "TEAM_ENEMY");
}

}  // namespace

// --- column heads ----------------------------------------------------------------------------------

bool title_item::init() {
  if (did_init_) return false;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, obj_property_.get(), "obj_property");
  if (auto* p = obj_property_.get()) p->init();
  return true;
}

bool title_item::set_info(int in_property) {
  return show_filled(obj_property_.get(), [in_property](obj_property* p) { return p->set_info(in_property); });
}

bool title_list::init() { return init_list(*this, did_init_); }

bool title_list::make_list() {
  return rebuild(rt(), template_path_, transform_parent_.get(), items_,
                 [](title_item* in_item, int in_type) { in_item->set_info(in_type); });
}

// --- cells ----------------------------------------------------------------------------------------------

bool advantage_item::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, obj_advantage_.get(), "obj_advantage");
  u.check_null(TAG, img_skill_.get(), "img_skill");
  if (auto* a = obj_advantage_.get()) a->init();
  return true;
}

bool advantage_item::set_info(int in_property_def, property_enum::result in_result) {
  if (in_property_def == -1) return false;
  // The type is stored before the grade is shown and stays even if the grade ends up hidden, so
  // get_item still finds the cell and a skill icon can be put on it.
  property_ = in_property_def;
  show_filled(obj_advantage_.get(), [in_result](obj_advantage* a) {
    return a->set_info(in_result, property_mgr::compare_type::SKILL);
  });
  util_mgr::instance().set_visible_obj(img_skill_.get(), false);
  return true;
}

bool advantage_item::set_skill(int in_skill_index) {
  engine::ui::image* img = img_skill_.get();
  if (!img) return false;
  return util_mgr::instance().set_img(img, ns_skill::skill_mgr::instance().get_pic(in_skill_index));
}

bool advantage_list::init() { return init_list(*this, did_init_); }

bool advantage_list::make_list(int in_property_row, bool in_is_attack) {
  auto& props = property_mgr::instance();
  return rebuild(rt(), template_path_, transform_parent_.get(), items_,
                 [&props, in_property_row, in_is_attack](advantage_item* in_item, int in_col) {
                   in_item->set_info(in_col, in_is_attack ? props.calc_result(in_property_row, in_col)
                                                          : props.calc_result_inverse(in_property_row, in_col));
                 });
}

advantage_item* advantage_list::get_item(int in_property) const {
  // A cell that was never filled also holds -1, so without this test a search for no type would
  // match it.
  if (in_property == -1) return nullptr;
  for (advantage_item* i : items_)
    if (i && i->property() == in_property) return i;
  return nullptr;
}

// --- rows --------------------------------------------------------------------------------------------------

bool item::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, obj_property_.get(), "obj_property");
  u.check_null(TAG, advantage_list_.get(), "advantage_list");
  if (auto* p = obj_property_.get()) p->init();
  if (auto* l = advantage_list_.get()) l->init();
  return true;
}

bool item::set_info(int in_property, bool in_is_attack) {
  show_filled(obj_property_.get(), [in_property](obj_property* p) { return p->set_info(in_property); });
  auto* cells = advantage_list_.get();
  return cells && cells->make_list(in_property, in_is_attack);
}

int item::property() const {
  const obj_property* p = obj_property_.get();
  // The row keeps no type of its own but reads it from its icon widget, so a row without that
  // widget answers -1 and list::get_item cannot find it.
  return p ? p->property() : -1;
}

bool list::init() { return init_list(*this, did_init_); }

bool list::make_list(bool in_is_attack) {
  return rebuild(rt(), template_path_, transform_parent_.get(), items_,
                 [in_is_attack](item* in_item, int in_type) { in_item->set_info(in_type, in_is_attack); });
}

item* list::get_item(int in_property) const {
  if (in_property == -1) return nullptr;
  for (item* i : items_)
    if (i && i->property() == in_property) return i;
  return nullptr;
}

bool list::set_skill(const std::vector<int>* in_attack_types, const std::vector<property_data_matchup>* in_placements) {
  if (!in_attack_types || !in_placements) return false;
  for (int type : *in_attack_types) {
    if (type == -1) continue;
    item* row = get_item(type);
    advantage_list* cells = row ? row->advantage_list_.get() : nullptr;
    if (!cells) continue;
    for (const property_data_matchup& p : *in_placements) {
      // An attack placement belongs only on the row of its own skill type, while a defence
      // placement goes on the row of each attacking type given. With attack types 2 and 5 and two
      // attack placements of skill types 2 and 5, both against type 7, row 2 column 7 gets the
      // first skill and row 5 column 7 the second. Placements that share a cell are applied in
      // list order, each over the one before.
      if (p.is_attack() && p.property_skill() != type) continue;
      if (advantage_item* cell = cells->get_item(p.property_proper())) cell->set_skill(p.skill_index());
    }
  }
  return true;
}

// --- popup ---------------------------------------------------------------------------------------------------

bool property_matchup::init() {
  auto& u = util_mgr::instance();
  u.check_null(TAG, title_list_.get(), "title_list");
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, txt_atk_.get(), "txt_atk");
  u.check_null(TAG, txt_def_.get(), "txt_def");
  u.check_null(TAG, pic_skill_attack_.get(), "pic_skill_attack");
  u.check_null(TAG, game_obj_help_def_.get(), "game_obj_help_def");
  if (auto* t = title_list_.get()) t->init();
  if (auto* l = list_.get()) l->init();
  if (auto* p = pic_skill_attack_.get()) p->init();
  u.set_visible_obj(pic_skill_attack_.get(), false);
  u.set_visible_obj(game_obj_help_def_.get(), false);
  return true;
}

bool property_matchup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  const bool is_battle = util_mgr::instance().convert_to_type<bool>(in_args, 0, false);
  // Outside battle the table always takes the attacker's view; the current turn is read only when
  // the battle flag is set.
  is_attack_ = !is_battle ||
               ns_battle::battle_info_mgr::instance().current_turn_team_type_attack == team_type::MY_TEAM;
  // The rows are built before the mode is set, because set_mode_battle puts its icons on the cells
  // made here and a rebuild destroys them.
  if (auto* t = title_list_.get()) t->make_list();
  if (auto* l = list_.get()) l->make_list(is_attack_);
  auto& u = util_mgr::instance();
  if (is_battle) {
    set_mode_battle(is_attack_);
    u.set_visible_obj(game_obj_help_def_.get(), !is_attack_);
  } else {
    set_mode_normal();
    u.set_visible_obj(game_obj_help_def_.get(), false);
  }
  return true;
}

bool property_matchup::set_mode_normal() {
  auto& u = util_mgr::instance();
  auto& lang = lang_mgr::instance();
  u.set_text(txt_atk_.get(), lang.get_text("ATK_BRIEF"));
  u.set_text(txt_def_.get(), lang.get_text("DEF_BRIEF"));
  u.set_visible_obj(pic_skill_attack_.get(), false);
  return true;
}

bool property_matchup::set_mode_battle(bool in_is_attack) {
  auto& u = util_mgr::instance();
  auto& lang = lang_mgr::instance();
  const team_type attacker = in_is_attack ? team_type::MY_TEAM : team_type::ENEMY_TEAM;
  const team_type defender = in_is_attack ? team_type::ENEMY_TEAM : team_type::MY_TEAM;
  const std::vector<ns_skill::skill_info*> my_skills = ns_skill::active_skill_list(team_type::MY_TEAM);
  std::vector<int> attack_types;
  std::vector<property_data_matchup> placements;
  if (in_is_attack) {
    for (const ns_skill::skill_info* s : my_skills) attack_types.push_back(s->property());
    const bool has_enemy = ns_skill::active_unit_exists(team_type::ENEMY_TEAM);
    const int enemy_type = ns_skill::active_property(team_type::ENEMY_TEAM);
    // Without an active enemy or a type for it there is no column to mark, so the placements stay
    // empty and the table shows grades alone.
    if (has_enemy && enemy_type != -1)
      for (const ns_skill::skill_info* s : my_skills)
        placements.emplace_back(true, enemy_type, s->property(), s->index());
    u.set_visible_obj(pic_skill_attack_.get(), false);
  } else {
    // On defence the one skill of the current attack gives the row, and the own creature's type
    // gives the column. Without an attack skill the type list stays empty and set_skill marks
    // nothing.
    const auto& attack_skill = ns_battle::battle_info_mgr::instance().skill_info_attack();
    if (attack_skill) attack_types.push_back(attack_skill->property());
    const bool has_mine = ns_skill::active_unit_exists(team_type::MY_TEAM);
    const int my_type = ns_skill::active_property(team_type::MY_TEAM);
    if (has_mine && my_type != -1)
      for (const ns_skill::skill_info* s : my_skills)
        placements.emplace_back(false, my_type, s->property(), s->index());
    show_filled(pic_skill_attack_.get(),
                [&attack_skill](ns_skill::pic_skill* p) { return p->set_info(attack_skill.get()); });
  }
  // Both headers alike: the role, and below it whose side plays it.
  const auto header = [&lang](const char* in_role, const std::string& in_side) {
    return lang.get_text(in_role) + "\n(" + in_side + ")";
  };
  u.set_text(txt_atk_.get(), header("ATK_BRIEF", side_text(attacker)));
  u.set_text(txt_def_.get(), header("DEF_BRIEF", side_text(defender)));
  if (auto* l = list_.get()) l->set_skill(&attack_types, &placements);
  return true;
}

}  // namespace ns_property::matchup
