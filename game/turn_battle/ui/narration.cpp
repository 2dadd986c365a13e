/*
 * Turns battle states, pet changes, advice and end-of-run results into on-screen text. Battle
 * events reach a group of three boxes, where a state and team are turned into a line of text plus
 * a target box, and the boxes are cleared first so that one line shows at a time. Advice text goes
 * to a movable panel that tries a list of places and settles where it covers the least of the
 * menu, the narration boxes and the drawn creatures. The end-of-run talk shows one of two speakers
 * and, after a loss, a click leads on to a ranking, a retry offer or the title. The handlers
 * depend on init() having subscribed them or on the base class accepting add_event().
 */
#include "game/turn_battle/ui/narration.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/battle/skill_obj/skill_obj_controller.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/core/lang/util_lang.h"
#include "game/core/log_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/text/util_mgr_format.h"
#include "game/turn_battle/frame/battle_mode_questions.h"
#include "game/turn_battle/frame/ranking_questions.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_data.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_data.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;

namespace {

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

std::string colored(const std::string& in_text, const char* in_color) {
  return util_mgr_format::instance().str_color(in_text, in_color);
}

// Replaces in place, left to right. The search resumes after the inserted text, so a replacement
// that contains the pattern is not expanded again: "a" to "aa" turns "aba" into "aabaa" and stops.
// in_from must not be empty, because an empty pattern matches at every position and the loop would
// not end.
void replace_all(std::string& io_text, const std::string& in_from, const std::string& in_to) {
  for (std::size_t at = io_text.find(in_from); at != std::string::npos; at = io_text.find(in_from, at + in_to.size()))
    io_text.replace(at, in_from.size(), in_to);
}

// "{0}" the creature's coloured name, "{1}" its particle.
std::string fill(const char* in_key, const std::string& in_name, const std::string& in_particle) {
  // The name goes in before the particle, so the second pass also scans the inserted name. An
  // empty particle simply removes "{1}" from the sentence.
  std::string t = text_of(in_key);
  replace_all(t, "{0}", in_name);
  replace_all(t, "{1}", in_particle);
  return t;
}

// Picks one of three particle families; the sub type of the name then selects the form within it.
// Values other than 1 and 3 fall to family 2, so a caller that wants no particle must not come
// here, which is why named() tests for 0 first.
std::string particle(int in_variant, int in_name_sub_type) {
  const auto& l = util_lang::instance();
  switch (in_variant) {
    case 1: return l.str_name_sub_type1(in_name_sub_type);
    case 3: return l.str_name_sub_type3(in_name_sub_type);
    default: return l.str_name_sub_type2(in_name_sub_type);
  }
}

ns_unit::unit* alive_unit(team_type in_team) {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
}

// The key filled with the side's creature (name and the particle variant; 0: no particle).
narration_line named(const char* in_key, team_type in_team, int in_variant, team_type in_box) {
  const ns_unit::unit* u = alive_unit(in_team);
  if (!u) return {{}, in_box, true};
  // A unit without data still gets its line, using sub type 0 for the particle.
  const int sub = u->data() ? u->data()->name_sub_type() : 0;
  return {fill(in_key, colored(u->unit_name(), obj_battle_desc_group::COLOR_NAME),
               in_variant > 0 ? particle(in_variant, sub) : std::string()),
          in_box, false};
}

}  // namespace

// --- talk panel ----------------------------------------------------------------------------------------------------

bool talk_panel::init() {
  // Later calls return false and change nothing, so a second init() from another owner is
  // harmless.
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

const char* talk_panel::ani_name(talk_ani_type in_type) {
  switch (in_type) {
    case talk_ani_type::TOUGH: return "idle_tough";
    case talk_ani_type::ANGRY: return "idle_angry";
    default: return "idle";
  }
}

// Returns false before touching anything when there is no text field, so the panel stays in its
// former active state and callers can use the result to hide their own object. A missing name
// field or portrait is tolerated.
bool talk_panel::set_info(const std::string& in_text, const std::string& in_name, talk_ani_type in_ani_type) {
  if (!txt_talk) return false;
  owner().set_active(true);
  text_ = in_text;
  ani_type_ = in_ani_type;
  txt_talk->set_text(in_text);
  if (txt_name) txt_name->set_text(in_name);
  // The portrait leans into the mood: a tough speaker stands taller, an angry one reddens.
  if (img_speaker) {
    engine::game_object& o = img_speaker->owner();
    // Scale and colour are both written on each call, also for the neutral mood, so nothing from
    // the previous speaker's mood lingers. After TOUGH the scale is 1.08; a following ANGRY line
    // puts it back to 1.0 and tints the portrait instead.
    o.transform().set_local_scale(in_ani_type == talk_ani_type::TOUGH ? engine::vec3{1.08f, 1.08f, 1.0f}
                                                                      : engine::vec3{1.0f, 1.0f, 1.0f});
    img_speaker->set_color(in_ani_type == talk_ani_type::ANGRY ? engine::color{1.0f, 0.78f, 0.74f, 1.0f}
                                                              : engine::color::white());
  }
  return true;
}

// --- narration boxes ---------------------------------------------------------------------------------------------

bool obj_battle_desc::init() {
  if (did_init_) return false;
  did_init_ = true;
  reset();
  return true;
}

bool obj_battle_desc::reset() {
  // A box without a text field reports false here and in set_info(), and text() gives an empty
  // string for it.
  if (!txt_desc) return false;
  txt_desc->set_text("");
  return true;
}

bool obj_battle_desc::set_info(const std::string& in_text, bool in_is_add) {
  // Empty text is refused and the current line survives; clearing is the job of reset().
  if (!txt_desc || in_text.empty()) return false;
  const std::string current = txt_desc->get_text();
  // In add mode the newline is put in only when something is already there: "A" then "B" gives "A"
  // over "B", while adding "B" to an empty box gives just "B" with no blank first line.
  txt_desc->set_text(in_is_add && !current.empty() ? current + "\n" + in_text : in_text);
  return true;
}

std::string obj_battle_desc::text() const { return txt_desc ? txt_desc->get_text() : std::string(); }

// Builds up to two lines: the skill the enemy is about to use, then how it matches up against the
// player's creature. The result is empty when the player has no living creature, the enemy has no
// skill controller or the skill index has no data, and COMMAND_MY then shows its prompt alone.
std::string make_enemy_skill_line() {
  const ns_unit::unit* mine = alive_unit(team_type::MY_TEAM);
  auto* controller = ns_skill_obj::skill_obj_mgr::instance().skill_obj_controller_enemy();
  if (!mine || !controller) return {};
  const auto skill = ns_skill::skill_mgr::instance().get_data(controller->skill_index_battle());
  if (!skill) return {};
  auto& types = ns_property::property_mgr::instance();
  const std::string name = colored(skill->name() + "(" + types.str_name(skill->property()) + ")",
                                   obj_battle_desc_group::COLOR_NAME);
  std::string line = fill("COMMAND_SELECT_HELP_SKILL_USE", name, particle(2, skill->name_sub_type()));
  // The argument order matters: the enemy skill is first, so the result is seen from the enemy's
  // side, and make_matchup_line() turns it round for the player.
  const std::string matchup = make_matchup_line(types.calc_result(skill->property(), mine->property()));
  if (!matchup.empty()) line.append("\n").append(matchup);
  return line;
}

// Takes the result from the enemy's side and words it from the player's. For example STRONG
// becomes WEAK in the bad colour and WEAK_SOME becomes STRONG_SOME in the good colour. DRAW stays
// DRAW and keeps a null colour, so its bracketed text is returned uncoloured. Other values give an
// empty string, and the caller then adds no second line.
std::string make_matchup_line(ns_property::property_enum::result in_enemy_skill_result) {
  using result = ns_property::property_enum::result;
  // The enemy's advantage is the player's disadvantage.
  result mine = result::NONE;
  const char* color = nullptr;
  switch (in_enemy_skill_result) {
    case result::STRONG: mine = result::WEAK, color = obj_battle_desc_group::COLOR_ADVANTAGE_BAD; break;
    case result::STRONG_SOME: mine = result::WEAK_SOME, color = obj_battle_desc_group::COLOR_ADVANTAGE_BAD; break;
    case result::DRAW: mine = result::DRAW; break;
    case result::WEAK_SOME: mine = result::STRONG_SOME, color = obj_battle_desc_group::COLOR_ADVANTAGE_GOOD; break;
    case result::WEAK: mine = result::STRONG, color = obj_battle_desc_group::COLOR_ADVANTAGE_GOOD; break;
    default: return {};
  }
  const std::string advantage = ns_property::property_mgr::instance().str_advantage_skill(mine);
  if (advantage.empty()) return {};
  std::string text = text_of("BATTLE_DESC_MATCHUP_MY");
  replace_all(text, "{0}", advantage);
  text = "[" + text + "]";
  return color ? colored(text, color) : text;
}

// A new pet gives a single line; a returning one gives two, with the name only in the first. A
// negative index or a pet without a name gives an empty string, which the group's handler takes as
// nothing to show.
std::string make_pet_change_line(int in_pet_index, bool in_is_new) {
  if (in_pet_index < 0) return {};
  const std::string name = ns_unit::pet::pet_mgr::instance().str_name(in_pet_index);
  if (name.empty()) return {};
  const std::string c = colored(name, obj_battle_desc_group::COLOR_NAME);
  if (in_is_new) return fill("BATTLE_DESC_PET_CHANGE_GO_OUT", c, "");
  return fill("BATTLE_DESC_PET_CHANGE_COME_IN_1", c, "") + "\n" + text_of("BATTLE_DESC_PET_CHANGE_COME_IN_2");
}

// Maps a battle state to its text, box and keep flag without touching the screen. What in_team
// means depends on the state: the acting side for skill, defense or dodge, the winner for the two
// results that look up its opponent.
narration_line make_narration(E::state in_state, team_type in_team) {
  // Teams other than the two sides are sent to NONE, which box_of() maps to the neutral box.
  const team_type side_box = in_team == team_type::MY_TEAM || in_team == team_type::ENEMY_TEAM ? in_team
                                                                                              : team_type::NONE;
  switch (in_state) {
    case E::state::COMMAND_MY: {
      narration_line l = named("COMMAND_SELECT_HELP_MY", team_type::MY_TEAM, 2, team_type::MY_TEAM);
      // Stop before adding the skill line: keep means that the player's creature is gone and the
      // boxes must not change.
      if (l.keep) return l;
      const std::string skill = make_enemy_skill_line();
      // The enemy's skill and the matchup come above the prompt, so a full text has three parts,
      // in the order skill, matchup, prompt.
      if (!skill.empty()) l.text = skill + "\n" + l.text;
      return l;
    }
    case E::state::COMMAND_ENEMY: return named("COMMAND_SELECT_HELP_ENEMY", team_type::ENEMY_TEAM, 2, team_type::ENEMY_TEAM);
    case E::state::TURN_RESULT_DRAW: return {text_of("BATTLE_DESC_DRAW"), team_type::NONE, false};
    case E::state::TURN_RESULT_DRAW_DAMAGE: return {text_of("BATTLE_DESC_DRAW_DAMAGE"), team_type::NONE, false};
    case E::state::TURN_RESULT_WIN_DEF: {
      // The defender won; the line names the attacker and always sits in the player's box.
      const team_type attacker = ns_battle::battle_mgr::get_opponent_team_type(in_team);
      const bool enemy_won = in_team != team_type::MY_TEAM;
      narration_line l = named(enemy_won ? "BATTLE_DESC_WIN_DEF_SUB_ENEMY" : "BATTLE_DESC_WIN_DEF_SUB_MY", attacker,
                               enemy_won ? 2 : 3, team_type::MY_TEAM);
      // The headline is added only when the attacker could be named; otherwise the keep result
      // goes back unchanged and the former text stays.
      if (!l.keep) l.text = text_of(enemy_won ? "BATTLE_DESC_WIN_DEF_ENEMY" : "BATTLE_DESC_WIN_DEF_MY") + "\n" + l.text;
      return l;
    }
    case E::state::TURN_RESULT_DAMAGE: {
      // in_team dealt the damage, so the line names its opponent and appears in the opponent's
      // box. With MY_TEAM passed in, the enemy creature is named in the enemy's box.
      const team_type loser = ns_battle::battle_mgr::get_opponent_team_type(in_team);
      return named("BATTLE_DESC_DAMAGE", loser, 2, loser);
    }
    case E::state::TURN_RESULT_DODGE: return {text_of("BATTLE_DESC_DODGE_SUCC"), team_type::NONE, false};
    case E::state::SKILL_USE: return named("BATTLE_DESC_SKILL_USE", in_team, 2, side_box);
    // Variant 0 passes an empty particle to the sentence.
    case E::state::DEFENSE: return named("BATTLE_DESC_DEFENSE", in_team, 0, side_box);
    case E::state::DODGE: return named("BATTLE_DESC_DODGE", in_team, 2, side_box);
    case E::state::WAIT: return named("BATTLE_DESC_WAIT", in_team, 2, side_box);
    case E::state::STUN: return named("BATTLE_DESC_STUN", in_team, 1, side_box);
    case E::state::CAPTURE_START: return {text_of("BATTLE_DESC_CAPTURE_START"), team_type::NONE, false};
    case E::state::CAPTURE_FAIL: return named("BATTLE_DESC_CAPTURE_FAIL", in_team, 2, side_box);
    case E::state::APPEAR: return named("BATTLE_DESC_APPEAR", in_team, 2, side_box);
    case E::state::APPEAR_TRAINER: return {text_of("BATTLE_DESC_APPEAR_TRAINER"), side_box, false};
    case E::state::ESCAPE_START: return {text_of("BATTLE_DESC_ESCAPE_START"), side_box, false};
    case E::state::ESCAPE_SUCC: return {text_of("BATTLE_DESC_ESCAPE_SUCC"), side_box, false};
    case E::state::ESCAPE_FAIL: return {text_of("BATTLE_DESC_ESCAPE_FAIL"), side_box, false};
    // A state without narration gives empty text with keep false, so entering it clears the boxes.
    default: return {{}, team_type::NONE, false};
  }
}

// --- the group ---------------------------------------------------------------------------------------------------

bool obj_battle_desc_group::init() {
  if (did_init_) return false;
  did_init_ = true;
  for (obj_battle_desc* b : {desc_team_my, desc_team_enemy, desc_normal})
    if (b) b->init();
  reset();
  return true;
}

void obj_battle_desc_group::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // Text from before the group was disabled is dropped, as handlers ignore events while it is
  // inactive and the old line could be out of date.
  reset();
}

// Subscribes only when the base class accepts the call, and remove_event() mirrors it. A handler
// added here needs its matching removal there, or the event would keep a pointer to this object
// after it has unsubscribed.
bool obj_battle_desc_group::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& b = ns_battle::battle_event_mgr::instance();
  b.event_state_refresh.add(this, &obj_battle_desc_group::onBattleStateRefresh);
  b.event_pet_change_state_desc.add(this, &obj_battle_desc_group::onPetChangeStateDesc);
  b.event_battle_desc_reset.add(this, &obj_battle_desc_group::onBattleDescReset);
  return true;
}

bool obj_battle_desc_group::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& b = ns_battle::battle_event_mgr::instance();
  b.event_state_refresh.remove(this, &obj_battle_desc_group::onBattleStateRefresh);
  b.event_pet_change_state_desc.remove(this, &obj_battle_desc_group::onPetChangeStateDesc);
  b.event_battle_desc_reset.remove(this, &obj_battle_desc_group::onBattleDescReset);
  return true;
}

bool obj_battle_desc_group::reset() {
  // A cleared box is hidden too: the boxes may share a place on the screen,
  // and an empty one drawn over the box that speaks would dim its line.
  for (obj_battle_desc* b : {desc_team_my, desc_team_enemy, desc_normal})
    if (b) {
      b->reset();
      b->owner().set_active(false);
    }
  return true;
}

// NONE and other values go to the neutral box. The result can be null if that box is not set,
// which set_desc() handles.
obj_battle_desc* obj_battle_desc_group::box_of(team_type in_team) const {
  if (in_team == team_type::ENEMY_TEAM) return desc_team_enemy;
  if (in_team == team_type::MY_TEAM) return desc_team_my;
  return desc_normal;
}

// Clears and hides the three boxes first, so a new line replaces whatever any of them showed. With
// a null box the group therefore ends up blank and the call returns false.
bool obj_battle_desc_group::set_desc(obj_battle_desc* in_box, const std::string& in_text, bool in_is_add) {
  reset();
  if (!in_box) return false;
  in_box->owner().set_active(true);
  if (in_box->set_info(in_text, in_is_add)) return true;
  // The text was refused, so the box is hidden again and no empty frame stays on screen.
  in_box->owner().set_active(false);
  return false;
}

void obj_battle_desc_group::onBattleDescReset() {
  if (is_active_and_enabled()) reset();
}

void obj_battle_desc_group::onBattleStateRefresh(E::state in_state, team_type in_team) {
  if (!is_active_and_enabled()) return;
  const narration_line l = make_narration(in_state, in_team);
  // keep is tested before the empty text, because a keep result also has empty text and would
  // otherwise clear the boxes.
  if (l.keep) return;
  if (l.text.empty()) {
    reset();
    return;
  }
  set_desc(box_of(l.box), l.text, false);
}

void obj_battle_desc_group::onPetChangeStateDesc(team_type in_team, int in_pet_index, bool in_is_new) {
  if (!is_active_and_enabled() || in_pet_index < 0 || in_team == team_type::NONE) return;
  const std::string t = make_pet_change_line(in_pet_index, in_is_new);
  // An unnamed pet leaves the current narration standing, since set_desc() would have cleared it.
  if (!t.empty()) set_desc(box_of(in_team), t, false);
}

// --- advice ---------------------------------------------------------------------------------------------------

bool hud_talk_advice::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (talk) {
    talk->init();
  } else {
    log_mgr::instance().log(TAG, "talk is not set");
  }
  set_dont_remove_when_disable();
  add_event();
  owner().set_active(false);
  return true;
}

bool hud_talk_advice::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  ns_battle::battle_event_mgr::instance().event_talk_advice_show.add(this, &hud_talk_advice::onTalkAdviceShow);
  return true;
}

bool hud_talk_advice::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  ns_battle::battle_event_mgr::instance().event_talk_advice_show.remove(this, &hud_talk_advice::onTalkAdviceShow);
  return true;
}

void hud_talk_advice::onTalkAdviceShow(const std::string& in_text) {
  // An empty text is ignored, and advice already on screen stays there.
  if (in_text.empty()) return;
  owner().set_active(true);
  // The object is activated before the panel is filled, and switched off again if there is no
  // panel or it has no text field. place() runs only after the text was accepted.
  if (!talk || !talk->set_info(in_text, text_of("CHARACTER_TOLU"), talk_ani_type::NORMAL)) {
    owner().set_active(false);
    return;
  }
  place();
}

// Without a rect there is nothing to compare, so the answer is false and late_update() does not
// try to move the panel.
bool hud_talk_advice::covers_any(const std::vector<engine::rect>& in_boxes) const {
  const auto* r = engine::ui::rect_of(&owner());
  if (!r) return false;
  const engine::rect me = r->world_rect();
  return std::any_of(in_boxes.begin(), in_boxes.end(), [&](const engine::rect& b) { return me.overlaps(b); });
}

// Collects screen areas afresh on each call, because the menu, the boxes and the creatures can
// move or be hidden between frames. Inactive objects add nothing. Interface objects are measured
// by their rects, creatures by what they actually draw.
std::vector<engine::rect> hud_talk_advice::must_clear_boxes() const {
  std::vector<engine::rect> boxes;
  const auto add_rect = [&boxes](const engine::game_object* in_obj) {
    if (!in_obj || !in_obj->active_in_hierarchy()) return;
    if (const auto* r = engine::ui::rect_of(in_obj)) boxes.push_back(r->world_rect());
  };
  add_rect(command_menu.get());
  if (const obj_battle_desc_group* desc = narration.get())
    for (const obj_battle_desc* d : {desc->desc_team_my, desc->desc_team_enemy, desc->desc_normal})
      if (d) add_rect(&d->owner());
  for (team_type team : {team_type::ENEMY_TEAM, team_type::MY_TEAM})
    if (const ns_unit::unit* u = alive_unit(team))
      if (auto b = drawn_screen_box(u->owner())) boxes.push_back(*b);
  return boxes;
}

// Tries the places in order and stops at the first that covers nothing, so earlier entries are
// preferred. If none is clear, the one with the smallest covered area wins and ties go to the
// earlier one: areas 300, 120 and 200 choose the second place.
bool hud_talk_advice::place() {
  auto* r = engine::ui::rect_of(&owner());
  if (!r || places.empty()) return false;
  const std::vector<engine::rect> must = must_clear_boxes();
  // Sums the overlap with each box. A panel spanning x 0 to 100 and y 0 to 50 against a box from
  // (80, 40) to (200, 90) overlaps by 20 by 10, so 200. Where boxes overlap each other, the shared
  // part counts once per box. Negative widths or heights mean no contact; both must be positive,
  // or two negatives would multiply into a false area.
  const auto covered = [](const engine::rect& in_me, const std::vector<engine::rect>& in_boxes) {
    float area = 0.0f;
    for (const engine::rect& b : in_boxes) {
      const float w = std::min(in_me.x_max(), b.x_max()) - std::max(in_me.x, b.x);
      const float h = std::min(in_me.y_max(), b.y_max()) - std::max(in_me.y, b.y);
      if (w > 0.0f && h > 0.0f) area += w * h;
    }
    return area;
  };
  std::size_t best = 0;
  // The value -1 means that no place has been measured yet; real areas are never below zero, so
  // the first place is accepted whatever it covers.
  float best_area = -1.0f;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The place is applied to the real rect because world_rect() is read from it afterwards. The
    // trial therefore moves the panel itself.
    engine::ui::factory::apply(*r, places[i]);
    const float m = covered(r->world_rect(), must);
    if (best_area < 0.0f || m < best_area) {
      best = i;
      best_area = m;
    }
    if (m <= 0.0f) break;
  }
  // The loop leaves the panel at the last place tried, which need not be the best, so the chosen
  // one is applied again.
  engine::ui::factory::apply(*r, places[best]);
  return true;
}

void hud_talk_advice::late_update() {
  if (places.empty()) return;
  // The panel moves only once something overlaps it. While its current place is clear it stays
  // there, even if an earlier entry in the list has become free.
  if (covers_any(must_clear_boxes())) place();
}

// Finds the screen rectangle around what an object and its children draw: sprites, skeleton meshes
// and particles. Returns nullopt without a main camera, when the object is inactive, or when
// nothing visible was found, so callers add no box for it.
std::optional<engine::rect> drawn_screen_box(const engine::game_object& in_obj) {
  engine::camera* cam = engine::camera::main(in_obj.rt());
  if (!cam || !in_obj.active_in_hierarchy()) return std::nullopt;
  std::optional<engine::rect> box;
  // Grows the box to take in one point. The first point starts a box of zero size instead of
  // growing from the origin. Points (10, 20) and (4, 30) give x 4, y 20, width 6 and height 10.
  const auto add = [&box](engine::vec2 p) {
    if (!box) {
      box = engine::rect{p.x, p.y, 0.0f, 0.0f};
      return;
    }
    const float x0 = std::min(box->x, p.x), y0 = std::min(box->y, p.y);
    const float x1 = std::max(box->x_max(), p.x), y1 = std::max(box->y_max(), p.y);
    *box = engine::rect{x0, y0, x1 - x0, y1 - y0};
  };
  // A std::function is used so that the lambda can call itself for the children. An inactive
  // object ends the walk for its whole branch.
  const std::function<void(const engine::game_object&)> walk = [&](const engine::game_object& o) {
    if (!o.active_in_hierarchy()) return;
    if (auto* s = o.get_component<engine::sprite_renderer>(); s && s->enabled() && s->spr && s->tint.a > 0.0f) {
      const engine::rect lb = s->local_bounds();
      // All four corners are needed, since a rotated object can have its screen extremes at any of
      // them.
      for (engine::vec2 c : {lb.min(), lb.max(), engine::vec2{lb.x, lb.y_max()}, engine::vec2{lb.x_max(), lb.y}}) {
        const engine::vec2 w = o.transform().transform_point(c);
        const engine::vec3 sp = cam->world_to_screen_point({w.x, w.y, 0.0f});
        add({sp.x, sp.y});
      }
    }
    if (auto* k = o.get_component<engine::skeleton_renderer>(); k && k->enabled() && k->get_skeleton()) {
      // The mesh is built in its current pose, so the box follows the animation. The batches are
      // local to this call.
      std::vector<engine::skeleton::draw_batch> batches;
      std::size_t count = 0;
      k->get_skeleton()->build_draw_batches(batches, count);
      for (std::size_t i = 0; i < count && i < batches.size(); ++i)
        for (const engine::vertex& v : batches[i].verts) {
          // Fully transparent vertices would widen the box without being seen. The negated test
          // also skips a NaN alpha.
          if (!(v.col.a > 0.0f)) continue;
          const engine::vec2 w = o.transform().transform_point(v.pos);
          const engine::vec3 sp = cam->world_to_screen_point({w.x, w.y, 0.0f});
          add({sp.x, sp.y});
        }
    }
    if (auto* ps = o.get_component<engine::particle_system>(); ps && ps->enabled())
      for (const engine::particle& p : ps->particles()) {
        // World-space particles already hold world positions, so running them through the object's
        // transform would shift them twice.
        const engine::vec2 c = ps->space == engine::simulation_space::world ? p.pos : o.transform().transform_point(p.pos);
        // Uses the starting size, giving a square around the centre: size 2 at (5, 3) adds the
        // points (4, 2) and (6, 4).
        const float half = p.start_size * 0.5f;
        for (engine::vec2 d : {engine::vec2{-half, -half}, engine::vec2{half, half}}) {
          const engine::vec3 sp = cam->world_to_screen_point({c.x + d.x, c.y + d.y, 0.0f});
          add({sp.x, sp.y});
        }
      }
    for (std::size_t i = 0; i < o.child_count(); ++i)
      if (const engine::game_object* c = o.child(i)) walk(*c);
  };
  walk(in_obj);
  return box;
}

void hud_talk_advice::onClick() {
  // A click that btn_click() refuses leaves the advice open.
  if (!game_mgr::instance().btn_click(true, false)) return;
  owner().set_active(false);
}

// --- the talk of a run's end --------------------------------------------------------------------------------------

bool hud_talk::init() {
  if (did_init_) return false;
  did_init_ = true;
  for (talk_panel* t : {talk_miro, talk_brakki})
    if (t) t->init();
  // As with the advice panel, the subscription must survive hide(), because the event is what
  // shows this object again.
  set_dont_remove_when_disable();
  add_event();
  hide();
  return true;
}

bool hud_talk::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_hud_talk_show.add(this, &hud_talk::onHudTalkShow);
  return true;
}

bool hud_talk::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_hud_talk_show.remove(this, &hud_talk::onHudTalkShow);
  return true;
}

void hud_talk::show() { owner().set_active(true); }
void hud_talk::hide() { owner().set_active(false); }

// Hides the two speakers but leaves this object itself active, so update() can go on and notice
// that no talk is shown.
bool hud_talk::reset() {
  for (talk_panel* t : {talk_miro, talk_brakki})
    if (t) t->owner().set_active(false);
  return true;
}

bool hud_talk::show_talk(talk_panel* in_talk, const std::string& in_text, const std::string& in_name,
                         talk_ani_type in_ani_type) {
  return in_talk && in_talk->set_info(in_text, in_name, in_ani_type);
}

void hud_talk::onHudTalkShow(E::end_result in_end_result) {
  // Stored for results without a talk as well, because onClick() reads it later to decide whether
  // the run has to be left.
  end_result_ = in_end_result;
  if (in_end_result == E::end_result::GAME_END_LOSE) {
    show();
    // The speakers are hidden before one is shown, so a panel left from an earlier talk cannot
    // stand beside the new one. set_info() then activates the chosen panel.
    reset();
    show_talk(talk_miro, text_of("TALK_INTRO_LOSE"), text_of("CHARACTER_MIRO"), talk_ani_type::ANGRY);
  } else if (in_end_result == E::end_result::GAME_END_WIN) {
    show();
    reset();
    show_talk(talk_brakki, text_of("TALK_INTRO_WIN"), text_of("CHARACTER_BRAKKI"), talk_ani_type::NORMAL);
  }
}

// Asks for activity in the hierarchy, so a panel that is active itself but sits under a hidden
// parent does not count as shown.
bool hud_talk::is_talk_shown() const {
  for (const talk_panel* t : {talk_miro, talk_brakki})
    if (t && t->owner().active_in_hierarchy()) return true;
  return false;
}

// The first update that sees a talk only clears fresh_, so an Enter press still reported in that
// frame cannot close a talk the player has not seen. Input counts from the next update, and fresh_
// is set again once no talk is shown.
void hud_talk::update() {
  if (!is_talk_shown()) {
    fresh_ = true;
    return;
  }
  if (fresh_) {
    fresh_ = false;
    return;
  }
  if (util_input::instance().is_enter_click()) onClick();
}

// Closes the talk, whether reached by a click or by Enter. After a win that is all; after a loss
// it goes on to the ranking in the maze scene or to the stage retry elsewhere, and the answer says
// whether anything was shown.
void hud_talk::onClick() {
  if (!game_mgr::instance().btn_click(true, false)) return;
  reset();
  if (end_result_ != E::end_result::GAME_END_LOSE) return;
  const bool shown = ns_seam::ask<ns_scene::scene_questions>().is_current_scene_dungeon_maze()
                         ? ns_seam::ask<ranking_questions>().show_ranking_maze(true)
                         : ns_seam::ask<battle_mode_questions>().show_stage_retry();
  // With nothing to show the run is over all the same: back to the title.
  if (!shown) leave_run_to_login();
}

}  // namespace ns_scene_control
