/*
 * Implements the behaviour behind the creature-type matchup widgets: putting up a type or grade
 * icon and answering clicks. Screens feed the two icon widgets through set_info, which stores the
 * value that a later onClick turns into tooltip text. The two buttons keep no matchup result: one
 * asks property_mgr to show the table, the other builds its advice at click time from the
 * creatures then active. Grades and type names come from property_mgr, and each click handler
 * first asks game_mgr's btn_click and does nothing when refused.
 */
#include "game/battle/property_view/property_widgets.h"

#include "game/battle/battle_event_mgr.h"
#include "game/battle/skill_view/skill_widgets.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_property {

using result = property_enum::result;

// --- type icon -------------------------------------------------------------------------------------

bool obj_property::init() {
  // check_null runs on the first call only and its outcome is not used here: init answers true
  // even with the image unset, so set_info and set_icon test the image themselves.
  if (did_init_) return false;
  did_init_ = true;
  util_mgr::instance().check_null(TAG, img_property_.get(), "img_property");
  return true;
}

bool obj_property::set_info(int in_property) {
  if (in_property == -1 || !img_property_.get()) return false;
  // The type is stored before the sprite lookup, so a false from set_icon does not mean that
  // property_ kept its old value.
  property_ = in_property;
  return set_icon(in_property);
}

bool obj_property::set_icon(int in_property) {
  engine::ui::image* img = img_property_.get();
  if (!img) return false;
  const std::string name = property_mgr::get_pic_name(in_property);
  // An empty picture name skips the skin lookup and ends in the same false as a missing sprite.
  auto sprite = name.empty() ? nullptr : ns_ui::skin::sprite(name);
  if (!sprite) return false;
  util_mgr::instance().set_img(img, sprite);
  return true;
}

void obj_property::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  // The name is looked up from property_ at click time, so set_property changes the tooltip
  // without touching the picture.
  ns_notice::notice_mgr::instance().show_tooltip(this, property_mgr::instance().str_name(property_));
}

// --- grade icon ----------------------------------------------------------------------------------

bool obj_advantage::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, game_obj_icon_strong_.get(), "game_obj_icon_strong");
  u.check_null(TAG, game_obj_icon_strong_some_.get(), "game_obj_icon_strong_some");
  u.check_null(TAG, game_obj_icon_weak_some_.get(), "game_obj_icon_weak_some");
  u.check_null(TAG, game_obj_icon_weak_.get(), "game_obj_icon_weak");
  return true;
}

bool obj_advantage::reset() {
  auto& u = util_mgr::instance();
  u.set_visible_obj(game_obj_icon_strong_.get(), false);
  u.set_visible_obj(game_obj_icon_strong_some_.get(), false);
  u.set_visible_obj(game_obj_icon_weak_some_.get(), false);
  u.set_visible_obj(game_obj_icon_weak_.get(), false);
  return true;
}

bool obj_advantage::set_info(result in_result, compare_type in_compare_type) {
  // Hiding all four icons first is what keeps at most one visible; the switch below only ever
  // turns one on.
  reset();
  // NONE leaves before the two stores, so result_ and compare_type_ keep their earlier values
  // while no icon is shown.
  if (in_result == result::NONE) return false;
  result_ = in_result;
  compare_type_ = in_compare_type;
  auto& u = util_mgr::instance();
  switch (in_result) {
    case result::STRONG: u.set_visible_obj(game_obj_icon_strong_.get(), true); return true;
    case result::STRONG_SOME: u.set_visible_obj(game_obj_icon_strong_some_.get(), true); return true;
    case result::WEAK_SOME: u.set_visible_obj(game_obj_icon_weak_some_.get(), true); return true;
    case result::WEAK: u.set_visible_obj(game_obj_icon_weak_.get(), true); return true;
    // DRAW counts as a success although reset has left the icons hidden; result_ is stored, so a
    // click has a grade to explain.
    case result::DRAW: return true;
    default: return false;
  }
}

// Reads the objects' own active flags instead of result_, so set_result alone does not change the
// answer. Unset references are skipped.
engine::game_object* obj_advantage::shown_icon() const {
  for (engine::game_object* o : {game_obj_icon_strong_.get(), game_obj_icon_strong_some_.get(),
                                 game_obj_icon_weak_some_.get(), game_obj_icon_weak_.get()})
    if (o && o->active_self()) return o;
  return nullptr;
}

void obj_advantage::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_notice::notice_mgr::instance().show_tooltip(this, property_mgr::instance().str_advantage(result_, compare_type_));
}

// --- matchup button ----------------------------------------------------------------------------------

bool btn_matchup::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

void btn_matchup::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  property_mgr::instance().show_matchup(is_battle_);
}

// --- advice ----------------------------------------------------------------------------------------------

bool btn_matchup_advice_ghost::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

void btn_matchup_advice_ghost::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_battle::battle_event_mgr::instance().dispatch_talk_advice_show(str_advice());
}

// Folds the grades into three: both strong ones give GOOD, both weak ones BAD, and DRAW or NONE
// fall through to NORMAL. The two-type str_advice repeats this grouping with its own local enum,
// so a change here needs the same change there to keep them in step.
property_enum::compatibility btn_matchup_advice_ghost::calc_compatibility(result in_result) {
  switch (in_result) {
    case result::STRONG:
    case result::STRONG_SOME: return property_enum::compatibility::GOOD;
    case result::WEAK_SOME:
    case result::WEAK: return property_enum::compatibility::BAD;
    default: return property_enum::compatibility::NORMAL;
  }
}

std::string btn_matchup_advice_ghost::str_advice() {
  using ns_team::team_enum;
  // Both sides need an active creature.
  if (!ns_skill::active_unit_exists(team_enum::team_type::MY_TEAM) ||
      !ns_skill::active_unit_exists(team_enum::team_type::ENEMY_TEAM))
    return {};
  return str_advice(ns_skill::active_property(team_enum::team_type::MY_TEAM),
                    ns_skill::active_property(team_enum::team_type::ENEMY_TEAM));
}

std::string btn_matchup_advice_ghost::str_advice(int in_my_type, int in_enemy_type) {
  auto& props = property_mgr::instance();
  auto& lang = lang_mgr::instance();
  auto& u = util_mgr::instance();
  const auto colored = [&u](const std::string& s) { return u.str_color(s, COLOR_HIGHLIGHT); };
  // The argument order matters: the player's type goes first and the enemy's second, as for the
  // candidate types in the loop below.
  const result r = props.calc_result(in_my_type, in_enemy_type);
  enum class kind { GOOD, NORMAL, BAD };
  kind k = kind::NORMAL;
  if (r == result::WEAK_SOME || r == result::WEAK) k = kind::BAD;
  if (r == result::STRONG || r == result::STRONG_SOME) k = kind::GOOD;

  std::string part0 = core_text::replace_all(lang.get_text("GHOST_MATCHUP_ADVICE_0"), "{0}",
                                             colored(props.str_name(in_my_type)));
  part0 = core_text::replace_all(part0, "{1}", colored(props.str_name(in_enemy_type)));
  const char* grade = k == kind::GOOD ? "MATCHUP_ADVICE_GOOD" : k == kind::BAD ? "MATCHUP_ADVICE_BAD"
                                                                              : "MATCHUP_ADVICE_NORMAL";
  const std::string part1 =
      core_text::replace_all(lang.get_text("GHOST_MATCHUP_ADVICE_1"), "{0}", colored(lang.get_text(grade)));
  const char* closing = k == kind::GOOD ? "GHOST_MATCHUP_ADVICE_2_1" : k == kind::BAD ? "GHOST_MATCHUP_ADVICE_2_3"
                                                                                     : "GHOST_MATCHUP_ADVICE_2_2";
  const std::string part2 = lang.get_text(closing);
  // A GOOD pairing ends here with three parts; NORMAL and BAD go on to a fourth that lists the
  // types strong against the enemy.
  if (k == kind::GOOD) return part0 + "\n" + part1 + "\n" + part2;

  std::string names;
  for (int t = 0; t < property_enum::COUNT; ++t) {
    const result beat = props.calc_result(t, in_enemy_type);
    if (beat != result::STRONG && beat != result::STRONG_SOME) continue;
    // The separator goes in before each name but the first, outside the colouring: two matches A
    // and B give "A / B" with only the names highlighted.
    if (!names.empty()) names += " / ";
    names += colored(props.str_name(t));
  }
  // With no match the fourth part is empty, so its "{0}" never reaches the player, but the line
  // break before it is still added.
  const std::string part3 =
      names.empty() ? std::string() : core_text::replace_all(lang.get_text("GHOST_MATCHUP_ADVICE_3"), "{0}", names);
  return part0 + "\n" + part1 + "\n" + part2 + "\n" + part3;
}

}  // namespace ns_property
