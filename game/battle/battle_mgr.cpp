/*
 * Holds the state and helpers of a battle and serves them through one shared instance. The two
 * sides are made and dropped as a pair, and the side lookups hand them out after asking whether a
 * battle scene is running. Moving to another battle scene takes two steps: a checked request sets
 * a pending flag and starts a short timer, then the timer's callback clears the flag and changes
 * the scene. Clash results, damage and clash visuals go to three helper objects made in the
 * constructor, and each forwarding call has a fallback for a missing helper.
 */
#include "game/battle/battle_mgr.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/camera/camera_split.h"
#include "game/fx/particle/particle_mgr.h"
#include "game/net_save/session/session.h"
#include "game/ui/notice/notice.h"
#include "game/units/pet/party_questions.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/util_mgr.h"
#include "game/units/unit/unit_play_data.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sleep_mode/sleep_mode.h"

namespace ns_battle {

// Built on the first call and kept until the program ends, so a pointer to the manager held by a
// timer callback stays valid while the game runs. The constructor runs inside this first call, so
// nothing reached from init() may call instance().
battle_mgr& battle_mgr::instance() {
  static battle_mgr inst;
  return inst;
}

battle_mgr::battle_mgr() { init(); }
// Defaulted here and not in the header, because the header merely forward-declares team_abstract
// and the unique_ptr members need the full type to delete it.
battle_mgr::~battle_mgr() = default;

// The constructor already calls this. A further call replaces the three helpers with new ones and
// leaves the sides, the pending flag and the transforms as they were.
bool battle_mgr::init() {
  util_damage_ = std::make_unique<util_damage>();
  util_skill_result_ = std::make_unique<util_skill_result>();
  util_battle_ani_ = std::make_unique<util_battle_ani>();
  return true;
}

// --- the two sides ---

bool battle_mgr::init_team() {
  // One existing side is enough to refuse, so a running battle's side is not replaced under
  // callers that hold its raw pointer. Call dispose_team() first to start afresh.
  if (team_my_ || team_enemy_) return false;
  team_my_ = std::make_unique<ns_team::team_my>();
  team_enemy_ = std::make_unique<ns_team::team_enemy>();
  return true;
}

bool battle_mgr::dispose_team() {
  // Both sides are disposed before either is freed, so each object still exists while the other
  // one shuts down. Calling this with no sides does nothing and still returns true.
  if (team_my_) team_my_->dispose();
  if (team_enemy_) team_enemy_->dispose();
  team_my_.reset();
  team_enemy_.reset();
  return true;
}

// Asked anew on each call and not cached, so the lookups below follow a scene change at once, even
// while the side objects are still held here.
bool battle_mgr::is_current_scene_battle() { return ns_seam::ask<ns_scene::scene_questions>().is_current_scene_battle(); }

// The result stays owned by the manager and must not be kept past dispose_team(). Null has two
// causes: the scene is no battle scene, or init_team() has not made the sides.
ns_team::team_abstract* battle_mgr::get_team(team_type in_team) const {
  if (!is_current_scene_battle()) return nullptr;
  return in_team == team_type::MY_TEAM ? team_my_.get() : team_enemy_.get();
}

// The mirror of get_team(): MY_TEAM gives the enemy's side and every other value, NONE included,
// gives the player's.
ns_team::team_abstract* battle_mgr::get_opponent_team(team_type in_team) const {
  if (!is_current_scene_battle()) return nullptr;
  return in_team == team_type::MY_TEAM ? team_enemy_.get() : team_my_.get();
}

ns_team::team_abstract* battle_mgr::team_my() const { return is_current_scene_battle() ? team_my_.get() : nullptr; }

ns_team::team_abstract* battle_mgr::team_enemy() const {
  return is_current_scene_battle() ? team_enemy_.get() : nullptr;
}

// Returns shared instances that do not depend on init_team(), so a utility can be had in a battle
// scene before the sides are made. Unlike get_team(), NONE is refused here and does not fall
// through to the enemy.
ns_team::util_team_abstract* battle_mgr::get_util_team(team_type in_team) const {
  if (in_team == team_type::NONE || !is_current_scene_battle()) return nullptr;
  if (in_team == team_type::MY_TEAM) return &ns_team::util_team_my::instance();
  return &ns_team::util_team_enemy::instance();
}

// NONE is not refused here: in a battle scene it yields the player's utility, as any value but
// MY_TEAM does.
ns_team::util_team_abstract* battle_mgr::get_opponent_util_team(team_type in_team) const {
  if (!is_current_scene_battle()) return nullptr;
  if (in_team == team_type::MY_TEAM) return &ns_team::util_team_enemy::instance();
  return &ns_team::util_team_my::instance();
}

ns_unit::pet::pet_info_mgr* battle_mgr::get_pet_info_mgr(team_type in_team) {
  switch (in_team) {
    case team_type::MY_TEAM: return &ns_unit::pet::pet_info_mgr_my::instance();
    case team_type::ENEMY_TEAM: return &ns_unit::pet::pet_info_mgr_enemy::instance();
    default: return nullptr;
  }
}

// Works without the battle scene check, but gives null until refresh_transform() has found the
// tagged object for that side.
engine::game_object* battle_mgr::get_transform_parent(team_type in_team) const {
  switch (in_team) {
    case team_type::MY_TEAM: return transform_team_my();
    case team_type::ENEMY_TEAM: return transform_team_enemy();
    default: return nullptr;
  }
}

// --- battle start and scene changes ---

bool battle_mgr::set_battle_ready() {
  auto& info = battle_info_mgr::instance();
  info.turn_count_total = 0;
  info.current_command_ui_type = battle_enum::command_ui_type::NONE;
  game_info_mgr::instance().battle_start();
  // The utility is null outside a battle scene. The side's start is then skipped, while the rest
  // of the setup still runs and the method still returns true.
  if (auto* u = get_util_team(team_type::MY_TEAM)) u->battle_start();
  if (auto* u = get_util_team(team_type::ENEMY_TEAM)) u->battle_start();
  auto& events = game_event_mgr::instance();
  events.dispatch_hud_visible(true, true);
  events.dispatch_hud_team_visible(true, true);
  events.dispatch_game_state_set(game_enum::state::BATTLE);
  auto& split = ns_camera::camera_split_mgr::instance();
  split.dispatch_reset();
  split.dispatch_view_target_visible(false);
  ns_seam::ask<ns_unit::pet::party_questions>().party_dispatch_refresh(static_cast<int>(team_type::NONE), -1, -1);
  battle_event_mgr::instance().dispatch_state_refresh(battle_enum::state::IDLE, team_type::NONE);
  return true;
}

bool battle_mgr::next_battle_scene(int in_scene_type, bool in_is_show_loading) {
  // Refuses a second request until onNextBattleScene() has run, so two scene changes cannot
  // overlap.
  if (is_scene_packet_send_) return false;
  if (!ns_seam::ask<ns_scene::scene_questions>().is_battle_scene(static_cast<ns_scene::scene_enum::type>(in_scene_type))) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str("");
    return false;
  }
  auto& session = ns_network::session::instance();
  if (in_is_show_loading) session.show_loading(true, true);
  // Set before the timer starts, because the callback is what clears it. Setting it afterwards
  // could leave the flag on if the callback had already run.
  is_scene_packet_send_ = true;
  // The scene type travels as element 0 of the list, and onNextBattleScene() reads it back from
  // that position.
  obj_list list = util_mgr::instance().make_obj_list({in_scene_type});
  // Client-only: the server's check is passed over and the change waits a
  // tenth of a second of real time.
  const bool started = ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      "next_battle_scene", 0.1f, true, [this](const obj_list& l) { onNextBattleScene(l); }, list, true);
  if (!started) {
    // Without the wait nothing would ever clear the pending mark and every
    // later request would be refused.
    is_scene_packet_send_ = false;
    session.hide_loading(false);
  }
  return started;
}

// Second half of next_battle_scene(), run by the timer. It checks the scene type again, because
// the value arrives through an untyped list.
void battle_mgr::onNextBattleScene(const obj_list& in_list) {
  // Cleared before any check, so each way out of this method, the early return included, leaves
  // the manager ready for a new request.
  is_scene_packet_send_ = false;
  ns_network::session::instance().hide_loading(false);
  // LOGIN is just the fallback for a value that can't be read. A null or empty list is still
  // turned away by the check below and does not lead to the login scene.
  const int type = util_mgr::instance().convert_to_type<int>(in_list, 0, static_cast<int>(ns_scene::scene_enum::type::LOGIN));
  auto& scenes = ns_seam::ask<ns_scene::scene_questions>();
  const auto scene_type = static_cast<ns_scene::scene_enum::type>(type);
  if (!in_list || in_list->empty() || !scenes.is_battle_scene(scene_type)) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str("");
    return;
  }
  using index = ns_scene::scene_enum::index;
  index target = scenes.get_scene_index(scene_type);
  // Compares scene indexes, not types. If the target is the scene now running, its index is
  // reserved and BATTLE_DELAY is loaded in its place; otherwise the target is loaded directly.
  const bool is_current = target == scenes.scene_index_current();
  if (is_current) {
    // A scene does not load itself: a pass-through scene loads it again.
    scenes.set_scene_index_reserved(target);
    target = index::BATTLE_DELAY;
  }
  // The second argument is true for a direct change and false on the way through BATTLE_DELAY. If
  // the scene manager refuses the change, the player is sent to login and not left in a
  // half-finished move.
  if (!scenes.change_scene(target, !is_current, true, true, true)) go_login();
}

bool battle_mgr::go_login() const {
  auto& scenes = ns_seam::ask<ns_scene::scene_questions>();
  using index = ns_scene::scene_enum::index;
  index login = scenes.get_scene_index(ns_scene::scene_enum::type::LOGIN);
  // When the LOGIN type has no index of its own, LOGIN_M takes its place, so a scene is still
  // requested.
  if (login == index::NONE) login = index::LOGIN_M;
  return scenes.change_scene(login, true, true, true, false);
}

// --- clash visuals ---

bool battle_mgr::do_battle_ani_win(ns_unit::unit* in_attack, ns_unit::unit* in_defence, bool in_is_after_battle,
                                   const ns_skill::skill_info* in_attack_skill,
                                   const ns_skill::skill_info* in_defence_skill) const {
  // The four clash methods here just forward. They return false if the helper is missing or
  // refuses its input.
  return util_battle_ani_ &&
         util_battle_ani_->do_battle_ani_win(in_attack, in_defence, in_is_after_battle, in_attack_skill, in_defence_skill);
}

bool battle_mgr::do_battle_ani_draw(ns_unit::unit* in_attack, ns_unit::unit* in_defence,
                                    const ns_skill::skill_info* in_attack_skill,
                                    const ns_skill::skill_info* in_defence_skill) const {
  return util_battle_ani_ && util_battle_ani_->do_battle_ani_draw(in_attack, in_defence, in_attack_skill, in_defence_skill);
}

bool battle_mgr::do_battle_ani_lose(ns_unit::unit* in_attack, const ns_skill::skill_info* in_attack_skill) const {
  return util_battle_ani_ && util_battle_ani_->do_battle_ani_lose(in_attack, in_attack_skill);
}

bool battle_mgr::do_battle_ani_dodge(ns_unit::unit* in_attack, ns_unit::unit* in_defence,
                                     const ns_skill::skill_info* in_attack_skill) const {
  return util_battle_ani_ && util_battle_ani_->do_battle_ani_dodge(in_attack, in_defence, in_attack_skill);
}

namespace {
constexpr float BATTLE_EFFECT_SCALE = 1.5f;
// Places a battle particle using the x and y of the position; z is dropped. The scale is 1.5 on
// all three axes, so battle effects share one size.
bool show_at(ns_particle::particle_enum::type in_type, engine::vec3 in_pos, float in_delay) {
  const engine::vec3 scale{BATTLE_EFFECT_SCALE, BATTLE_EFFECT_SCALE, BATTLE_EFFECT_SCALE};
  return ns_particle::particle_mgr::instance().show_particle(in_type, in_pos.x, in_pos.y, scale, in_delay);
}
}  // namespace

// Plays the win burst at the defender's base position. All checks come before the first effect, so
// a refused call shows nothing at all.
bool util_battle_ani::do_battle_ani_win(ns_unit::unit* in_attack, ns_unit::unit* in_defence, bool in_is_after_battle,
                                        const ns_skill::skill_info* in_attack_skill,
                                        const ns_skill::skill_info* in_defence_skill) const {
  if (!in_attack || !in_defence || !in_attack_skill) return false;
  auto& mgr = battle_mgr::instance();
  auto* util_defence = mgr.get_util_team(static_cast<battle_mgr::team_type>(in_defence->team()));
  auto* util_attack = mgr.get_util_team(static_cast<battle_mgr::team_type>(in_attack->team()));
  // Both units must belong to a side with a utility, though the position comes from the defender's
  // alone. Outside a battle scene both are null and the visual is refused.
  if (!util_defence || !util_attack) return false;
  // The defender's skill is needed just for the extra centre burst, so a plain win may pass null
  // for it.
  if (in_is_after_battle && !in_defence_skill) return false;
  using type = ns_particle::particle_enum::type;
  show_at(type::BATTLE_WIN, util_defence->pos_base(), EFFECT_DELAY);
  // Shares EFFECT_DELAY with the win burst, so both start 0.3 after the call. The centre burst
  // below has a delay of 0 and therefore comes first.
  ns_camera::camera_mgr::instance().shake(1.5f, 0.3f, 60, EFFECT_DELAY);
  if (in_is_after_battle) show_at(type::BATTLE_DRAW, battle_info_mgr::instance().pos_center, 0.0f);
  return true;
}

bool util_battle_ani::do_battle_ani_draw(ns_unit::unit* in_attack, ns_unit::unit* in_defence,
                                         const ns_skill::skill_info* in_attack_skill,
                                         const ns_skill::skill_info* in_defence_skill) const {
  if (!in_attack || !in_defence || !in_attack_skill || !in_defence_skill) return false;
  show_at(ns_particle::particle_enum::type::BATTLE_DRAW, battle_info_mgr::instance().pos_center, 0.0f);
  return true;
}

bool util_battle_ani::do_battle_ani_lose(ns_unit::unit* in_attack, const ns_skill::skill_info* in_attack_skill) const {
  if (!in_attack || !in_attack_skill) return false;
  // The loser's clash shows the same burst as a draw.
  show_at(ns_particle::particle_enum::type::BATTLE_DRAW, battle_info_mgr::instance().pos_center, 0.0f);
  return true;
}

bool util_battle_ani::do_battle_ani_dodge(ns_unit::unit* in_attack, ns_unit::unit* in_defence,
                                          const ns_skill::skill_info* in_attack_skill) const {
  if (!in_attack || !in_defence || !in_attack_skill) return false;
  auto& mgr = battle_mgr::instance();
  auto* util_defence = mgr.get_util_team(static_cast<battle_mgr::team_type>(in_defence->team()));
  auto* util_attack = mgr.get_util_team(static_cast<battle_mgr::team_type>(in_attack->team()));
  if (!util_defence || !util_attack) return false;
  // The dodge is a movement of the defender, not a particle, and its result is the unit manager's
  // answer. The sibling visuals return true once their checks pass.
  return ns_unit::unit_mgr::instance().move_unit_parabola(in_defence, util_defence->pos_dodge(), 0.5f, 0.21f, 0.27f);
}

bool battle_mgr::is_sleep_ing() const {
  return ns_sleep_mode::is_shown();
}

bool battle_mgr::is_effect_enable() const { return game_info_mgr::instance().is_effect_shown(); }

bool battle_mgr::is_damage_enable() const { return game_info_mgr::instance().is_damage_shown(); }

namespace {
// Turns a tag into its game object. A missing tag gives null, which the callers store as an empty
// reference.
engine::game_object* find_tagged(const char* in_tag) {
  engine::node_transform* t = util_mgr::instance().find_transform(in_tag);
  return t ? &t->owner() : nullptr;
}
}  // namespace

// Each reference is overwritten, so a tag that the running scene lacks clears what an earlier
// scene left. The result is true even if nothing was found, so callers must test the getters. The
// two trainers are not looked up; they come from their setters.
bool battle_mgr::refresh_transform() {
  game_obj_root_ = find_tagged("root");
  transform_contents_ = find_tagged("contents");
  transform_img_root_ = find_tagged("img_root");
  transform_team_my_ = find_tagged("team_my");
  transform_team_enemy_ = find_tagged("team_enemy");
  return true;
}

bool battle_mgr::reset_transform() {
  game_obj_root_.reset();
  transform_contents_.reset();
  transform_img_root_.reset();
  transform_team_my_.reset();
  transform_team_enemy_.reset();
  transform_obj_trainer_my_.reset();
  transform_obj_trainer_enemy_.reset();
  return true;
}

// Derived from the root object on each call, so no separate transform pointer can go stale after
// reset_transform().
engine::node_transform* battle_mgr::transform_root() const {
  engine::game_object* o = game_obj_root_.get();
  return o ? &o->transform() : nullptr;
}

float battle_mgr::calc_root_pos_y() const {
  const engine::node_transform* t = transform_root();
  return t ? t->position().y : 0.0f;
}

float battle_mgr::root_y() const {
  const engine::node_transform* t = transform_root();
  return t ? t->local_position().y : 0.0f;
}

// Nothing is clamped: 45 of 120 gives "HP 45/120", and a value above the maximum is printed as it
// is.
std::string battle_mgr::str_hp(int in_hp, int in_hp_max) {
  const auto& u = util_mgr::instance();
  return "HP " + u.str_num(in_hp) + "/" + u.str_num(in_hp_max);
}

std::string battle_mgr::str_hp(const ns_unit::unit_play_data* in_data) {
  return in_data ? str_hp(in_data->hp(), in_data->hp_max()) : std::string();
}

// The label comes from str_mp_eng(), which the cost form below shares, so both change together.
// For 30 of 50 the text is "MP 30/50".
std::string battle_mgr::str_mp(int in_mp, int in_mp_max) {
  const auto& u = util_mgr::instance();
  return str_mp_eng() + " " + u.str_num(in_mp) + "/" + u.str_num(in_mp_max);
}

std::string battle_mgr::str_mp(const ns_unit::unit_play_data* in_data) {
  return in_data ? str_mp(in_data->mp(), in_data->mp_max()) : std::string();
}

std::string battle_mgr::str_mp(int in_mp) { return str_mp_eng() + " " + util_mgr::instance().str_num(in_mp); }

// Pairs each skill with its unit's property, attacker first. The order matters, since the result
// is about the attack pair against the defence pair. An empty property is passed on as empty and
// not replaced by a default.
battle_enum::turn_result battle_mgr::calc_skill_result(const ns_skill::skill_info* in_attack_skill,
                                                       const ns_skill::skill_info* in_defence_skill,
                                                       std::optional<int> in_attack_unit_property,
                                                       std::optional<int> in_defence_unit_property) const {
  if (!util_skill_result_) return battle_enum::turn_result::DRAW;
  return util_skill_result_->calc_result({in_attack_skill, in_attack_unit_property},
                                         {in_defence_skill, in_defence_unit_property});
}

// The three overloads differ in how much the caller has worked out: stats and a skill, plain
// numbers and a skill, or plain numbers with power and type. Each gives nullopt without the damage
// helper, so test the result before reading it.
std::optional<ns_unit::damage_data> battle_mgr::calc_damage(const ns_unit::unit_stat* in_attack_stat,
                                                            const ns_unit::unit_stat* in_defence_stat,
                                                            const ns_skill::skill_info* in_attack_skill,
                                                            int in_defence_type, bool in_need_critical) const {
  if (!util_damage_) return std::nullopt;
  return util_damage_->calc_damage(in_attack_stat, in_defence_stat, in_attack_skill, in_defence_type,
                                   in_need_critical);
}

// The critical flag is decided by the caller here and passed on, where the stats overload takes a
// request to draw it.
std::optional<ns_unit::damage_data> battle_mgr::calc_damage(int in_attack, int in_defence,
                                                            const ns_skill::skill_info* in_attack_skill,
                                                            int in_defence_type, bool in_is_critical) const {
  if (!util_damage_) return std::nullopt;
  return util_damage_->calc_damage(in_attack, in_defence, in_attack_skill, in_defence_type, in_is_critical);
}

std::optional<ns_unit::damage_data> battle_mgr::calc_damage(int in_attack, int in_defence, int in_power,
                                                            int in_attack_type, int in_defence_type,
                                                            bool in_is_critical) const {
  if (!util_damage_) return std::nullopt;
  return util_damage_->calc_damage(in_attack, in_defence, in_power, in_attack_type, in_defence_type, in_is_critical);
}

}  // namespace ns_battle
