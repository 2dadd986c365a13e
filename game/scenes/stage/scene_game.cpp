/*
 * Runs a stage loop as a state machine inside one scene object. The scene builds a brain, which
 * fills the machine from the state table, and a controller, which turns game events into requests;
 * these travel from controller to scene to brain to state helper, and a missing link is answered
 * with false, null or -1. A stage reset comes back through next_stage, which either leaves for
 * another scene or resets the enemy side and enters SETTING again. Two counters in the scene
 * decide when pooled units are freed and when the scene is loaded anew. The builders at the end
 * assemble the engine objects while they are inactive and switch them on once their references are
 * set.
 */
#include "game/scenes/stage/scene_game.h"

#include "game/core/seam/seam.h"
#include "game/core/state/state_table.h"
#include "game/scenes/stage/scene_game_social_questions.h"

#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/ui/selectable.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_mgr.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/chat/chat_questions.h"
#include "game/core/enums/goods_enum.h"
#include "game/core/reward/reward_data_list.h"
#include "game/core/lang/lang_mgr.h"
#include "game/economy/ad/ad_data.h"
#include "game/economy/goods/goods_mgr.h"
#include "game/economy/goods/goods_widgets.h"
#include "game/economy/quest/quest_mgr.h"
#include "game/economy/trophy/trophy_mgr.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/ui/skin/skin.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/stage/scene_game_states.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/turn_battle/frame/battle_scene_template.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/unit/unit_list.h"
#include "game/scenes/core/util_scene_info.h"

CM_DECLARE_SEAM(ns_scene_game::scene_game_social_questions)

namespace ns_scene_game {

namespace {
using scene_enum = ns_scene::scene_enum;
using team_type = ns_team::team_enum::team_type;

// The machine's table: every state of the stage loop, its name in the event
// trace and its class.
constexpr auto game_states = make_state_table<state_owner, state_type>({
    {state_type::IDLE, "IDLE", make_state_of<state_idle>},
    {state_type::BRIDGE, "BRIDGE", make_state_of<state_bridge>},
    {state_type::MAKE_MY_TEAM, "MAKE_MY_TEAM", make_state_of<state_make_my_team>},
    {state_type::MAKE_ENEMY_TEAM, "MAKE_ENEMY_TEAM", make_state_of<state_make_enemy_team>},
    {state_type::MAKE_ETC, "MAKE_ETC", make_state_of<state_make_etc>},
    {state_type::RESET_MY_TEAM, "RESET_MY_TEAM", make_state_of<state_reset_my_team>},
    {state_type::RESET_STAT_MY_TEAM, "RESET_STAT_MY_TEAM", make_state_of<state_reset_stat_my_team>},
    {state_type::READY, "READY", make_state_of<state_ready>},
    {state_type::BATTLE, "BATTLE", make_state_of<state_battle>},
    {state_type::CLEAR, "CLEAR", make_state_of<state_clear>},
    {state_type::SETTING, "SETTING", make_state_of<state_setting>},
    {state_type::STAGE_CHANGE, "STAGE_CHANGE", make_state_of<state_stage_change>},
});
// A state_type added without its row, or two rows swapped, stops the build here instead of giving
// the wrong state or name at run time.
static_assert(game_states.follows_enum(), "one row for each state_type, in the enumeration's order");

}  // namespace

const char* enums::state_name(int in_type) { return game_states.name(in_type); }

// --- brain -----------------------------------------------------------------------------------------------------

brain::~brain() {
  // The helper exists only after init has accepted a scene, so a brain that was refused one has
  // nothing to dispose.
  if (state_helper_) state_helper_->dispose();
}

// A null scene fails the cast as well as one of another type. The check on state_helper_ refuses a
// second call, which leaves the data and states of the first in place.
bool brain::init(ns_scene_ingame::scene_ingame_abstract* in_scene) {
  if (!dynamic_cast<scene_game*>(in_scene) || state_helper_) return false;
  game_data_ = std::make_unique<ns_scene_game::game_data>();
  state_helper_ = std::make_unique<helper_type>(in_scene);
  state_helper_->set_trace(TRACE_MACHINE, &enums::state_name);
  return init_state();
}

// Gives a fresh state that belongs to the caller and is not added to the machine; init_state is
// what fills the machine itself.
std::unique_ptr<state_game> brain::make_state(int in_type) { return game_states.make(in_type); }

bool brain::init_state() {
  if (!state_helper_) return false;
  game_states.add_to(*state_helper_);
  return true;
}

// Without a helper this reports false, as change_state does, while the two getters below give
// null. Callers can therefore use the brain before init, but must not take false as proof that a
// state refused.
bool brain::update_state(float in_time_elapsed) { return state_helper_ && state_helper_->update(in_time_elapsed); }

bool brain::change_state(int in_type, int in_check_current_type) {
  return state_helper_ && state_helper_->change_state(in_type, in_check_current_type);
}

state_game* brain::get_state(int in_type) const { return state_helper_ ? state_helper_->get_state(in_type) : nullptr; }

state_game* brain::current_state() const { return state_helper_ ? state_helper_->current_state() : nullptr; }

// --- scene -----------------------------------------------------------------------------------------------------

void scene_game::dispose() { scene_ingame_abstract::dispose(); }

// The brain must be initialised before set_brain, because the move leaves b empty. Its result
// needs no check: a new brain given a scene_game has no ground to refuse. Brain and controller are
// both in place before refresh sends the first requests.
bool scene_game::init_internal() {
  auto b = std::make_unique<ns_scene_game::brain>();
  b->init(this);
  set_brain(std::move(b));
  set_controller(std::make_unique<ns_scene_game::controller>(this));
  refresh(true);
  set_after_scene_change();
  return true;
}

// The answer can arrive while the scene object is switched off; it is then dropped. Otherwise it
// takes the branch of refresh that renews the periodic data, not the one for a new scene.
void scene_game::onServerTimeGetAns(const obj_list&) {
  if (owner().active_in_hierarchy()) refresh(false);
}

// The timer, ad, ruby and event calls run in both cases. Only a new scene resets the trophy ad
// count, gets the basic info and checks the quests; a later refresh instead asks for the daily,
// weekly and monthly resets and the offline time. The result is true in either case and says
// nothing about the requests.
bool scene_game::refresh(bool in_is_init) {
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto_timer_start();
  // The ads' countdowns, stopped at the scene change, run on from their saved ends.
  ns_ad::ad_cooltime_mgr::instance().refresh_all();
  ns_goods::goods_connect_mgr::instance().goods_get(static_cast<int>(ns_goods::goods_enum::goods_type::RUBY));
  auto& social = ns_seam::ask<scene_game_social_questions>();
  social.event_refresh();
  auto& connect = game_connect_mgr::instance();
  if (in_is_init) {
    ns_trophy::trophy_mgr::instance().ad_watch_count_reset();
    connect.basic_info_get();
    ns_quest::quest_mgr::instance().check_complete_already();
  } else {
    connect.reset_daily_refresh(true);
    connect.reset_weekly_refresh(true);
    connect.reset_monthly_refresh(true);
    social.offline_time_get();
  }
  return true;
}

// The scene the player came from picks the request. Coming from LOGIN_M or DATA_LOAD asks for the
// basic info that follows a login; any other origin sets the offline time. Without a scene manager
// the origin counts as NONE, which also leads to the offline time.
bool scene_game::set_after_scene_change() {
  const auto* scenes = ns_scene::scene_mgr::instance();
  const auto prev = scenes ? scenes->scene_index_prev() : scene_enum::index::NONE;
  if (prev == scene_enum::index::LOGIN_M || prev == scene_enum::index::DATA_LOAD)
    game_connect_mgr::instance().basic_info_after_login_get();
  else
    ns_seam::ask<scene_game_social_questions>().offline_time_set();
  ns_popup::popup_reserve_mgr::instance().check_start_timer(ns_popup::popup_enum::reserve_timer_type::FAST);
  return true;
}

bool scene_game::reset(bool in_use_reset_time) {
  scene_ingame_abstract::reset(in_use_reset_time);
  return true;
}

// The background is chosen before the state changes. The result tells only whether the change to
// SETTING was accepted; what refresh_bg returns is not part of it.
bool scene_game::set_state_after_reset(bool) {
  refresh_bg();
  return change_state(state_type::SETTING);
}

bool scene_game::refresh_bg() {
  const auto& r = ns_stage::stage_info_mgr::instance();
  return refresh_bg_internal(ns_stage::stage_mgr::instance().find_bg_index(r.current_region()));
}

bool scene_game::refresh_sound() {
  return ns_sound::sound_helper::instance().play_bgm(ns_sound::sound_enum::group_type::NORMAL);
}

// Goes on in place or leaves the scene. Because of the short circuit, a forced scene change does
// not run check_scene_reload and so does not add to its counter.
bool scene_game::next_stage(bool in_is_change_scene, bool) {
  auto* c = controller_concrete();
  if (!c) return false;
  if (in_is_change_scene || check_scene_reload()) {
    auto* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->change_scene(scene_enum::index::ABUSING_DELAY, false, true, true, false);
  }
  // The order matters: the old enemy side is reset first, so the periodic clean-up of the unit
  // pool comes after it, and the change to SETTING comes last, when nothing of this method is left
  // to disturb the new state.
  c->reset_team(team_type::ENEMY_TEAM);
  reset_basic_info(true);
  refresh_sound();
  gc_collect_check();
  return set_state_after_reset(false);
}

// The first 499 calls only count. From the 500th on, an open menu, a popup or recent input still
// says no, but the counter keeps its value, so the next stage asks again. With input 12 seconds
// ago at call 500 the answer is false; with 31 idle seconds at call 501 it is true and the counter
// returns to 0.
bool scene_game::check_scene_reload() {
  ++scene_reload_check_count_;
  if (scene_reload_check_count_ < SCENE_RELOAD_STAGE_COUNT) return false;
  if (game_info_mgr::instance().is_full_menu_show() || ns_popup::popup_mgr::instance().is_show_anything()) return false;
  const double idle = game_mgr::instance().realtime_since_startup() - game_info_mgr::instance().input_time_last();
  if (idle < SCENE_RELOAD_IDLE_TIME) return false;
  scene_reload_check_count_ = 0;
  return true;
}

// Counts before comparing, so calls 1 to 99 return false and the 100th frees memory. The counter
// is cleared before the work starts, which makes the next round again 100 stages long.
bool scene_game::gc_collect_check() {
  if (++gc_collect_check_count_ < GC_COLLECT_STAGE_COUNT) return false;
  gc_collect_check_count_ = 0;
  return do_memory_optimize();
}

// The pool lets go of its units before the collection is requested, so that what they held can be
// part of it.
bool scene_game::do_memory_optimize() {
  ns_unit::unit_pool::instance().dispose_units();
  game_mgr::instance().gc_collect(false);
  return true;
}

// Reached from the collection event through the controller. A collection started elsewhere also
// restarts the count: if it happens at 60, the next one from this scene is 100 stages away, not
// 40.
bool scene_game::did_gc_collect() {
  gc_collect_check_count_ = 0;
  return true;
}

bool scene_game::change_state(int in_type, int in_check_current_type) {
  auto* b = brain_concrete();
  return b && b->change_state(in_type, in_check_current_type);
}

state_game* scene_game::get_state(int in_type) const {
  auto* b = brain_concrete();
  return b ? b->get_state(in_type) : nullptr;
}

// The bridge is one stored state that is used again, so its target, time and clock choice are
// written before the machine enters it. If they were set after the change, the bridge would start
// with the values of its previous use. Without a machine nothing is changed and the result is
// false.
bool scene_game::set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time) {
  auto* bridge = dynamic_cast<state_bridge*>(get_state(to_int(state_type::BRIDGE)));
  if (!bridge) return false;
  bridge->set_next_state(in_next_type);
  bridge->set_time(in_time);
  bridge->set_use_origin_time(in_use_origin_time);
  return change_state(state_type::BRIDGE);
}

// -1 equals state_type::NONE, so a scene without a brain looks the same as a machine that has
// entered no state.
int scene_game::current_state_type() const {
  auto* b = brain_concrete();
  return b ? b->current_state_type() : -1;
}

// The frame stores these parts under their abstract types. The casts give null both before a part
// is set and when it is of another type, so callers have to test the result.
controller* scene_game::controller_concrete() const { return dynamic_cast<ns_scene_game::controller*>(controller()); }
brain* scene_game::brain_concrete() const { return dynamic_cast<ns_scene_game::brain*>(brain()); }
game_data* scene_game::game_data_concrete() const { return dynamic_cast<ns_scene_game::game_data*>(game_data()); }

// --- controller ------------------------------------------------------------------------------------------------

controller::controller(scene_game* in_scene) : controller_abstract(in_scene) { complete_construction(in_scene); }

// The base sets itself up first, then this scene's reward rules are put in. The reward methods
// below go through util_reward() and return false when there is none.
void controller::init() {
  controller_abstract::init();
  set_util_reward(std::make_unique<ns_scene_game::util_reward>());
}

// Handlers are added only when the base agrees. Each add here needs its remove, with the same
// object and method, in remove_event; otherwise the event manager would go on calling a controller
// that is gone.
bool controller::add_event() {
  if (!controller_abstract::add_event()) return false;
  auto& g = game_event_mgr::instance();
  g.event_stage_reset.add(this, &controller::onStageReset);
  g.event_gc_collect_did.add(this, &controller::onGcCollectDid);
  return true;
}

bool controller::remove_event() {
  if (!controller_abstract::remove_event()) return false;
  auto& g = game_event_mgr::instance();
  g.event_stage_reset.remove(this, &controller::onStageReset);
  g.event_gc_collect_did.remove(this, &controller::onGcCollectDid);
  return true;
}

// The pause is lifted even when there is no scene. READY is requested with MAKE_ETC as the current
// type to check, which ties the start to the end of the building states.
void controller::onGameStart() {
  game_info_mgr::instance().set_is_pause(false);
  if (auto* s = scene_concrete()) s->change_state(state_type::READY, state_type::MAKE_ETC);
}

// In this controller set_fail changes no state and returns false, so giving up leaves the loop as
// it is.
void controller::onGiveup() { set_fail(); }

bool controller::enemy_unit_dead(const ns_unit::unit_dead_data* in_dead_data) {
  if (!controller_abstract::enemy_unit_dead(in_dead_data)) return false;
  // The callback captures nothing and calls a static method, so the timer holds no pointer to this
  // controller and may fire after the controller is gone.
  if (auto* timers = ns_delay_timer::delay_timer::instance())
    timers->start_using_sec(DELAY_KEY_MAKE_ENEMY_BASE, 0.5f, true, [](const obj_list&) { onMakeEnemyBase(); },
                            nullptr, true);
  return true;
}

// The null checks come first in the chain, so the dead unit's data is read only when both it and
// the reward helper exist.
bool controller::take_dead_reward(const ns_unit::unit_dead_data* in_dead_data) {
  auto* r = util_reward();
  return in_dead_data && r &&
         r->take_dead_reward(in_dead_data->unit_center_pos_world, in_dead_data->unit_pos_world,
                             in_dead_data->unit_type, in_dead_data->unit_index);
}

bool controller::set_clear() {
  auto* s = scene_concrete();
  return s && s->change_state(state_type::CLEAR);
}

// Clearing does not depend on a recorded defeat. Without one, default positions and -1 for type
// and index stand for "no unit"; the battle time is passed on in both cases.
bool controller::take_clear_reward() {
  auto* r = util_reward();
  if (!r) return false;
  const auto& dead = enemy_unit_dead_data();
  if (!dead) return r->take_clear_reward({}, {}, -1, -1, battle_time_);
  return r->take_clear_reward(dead->unit_center_pos_world, dead->unit_pos_world, dead->unit_type, dead->unit_index,
                              battle_time_);
}

// next_stage gets false for the scene change, yet may still leave the scene when its own reload
// check says so. The rewards are reset afterwards and also when there is no scene.
void controller::onStageReset() {
  if (auto* s = scene_concrete()) s->next_stage(false, true);
  reset_reward();
}

void controller::onGcCollectDid() {
  if (auto* s = scene_concrete()) s->did_gc_collect();
}

int controller::current_state_type() const {
  auto* s = scene_concrete();
  return s ? s->current_state_type() : -1;
}

scene_game* controller::scene_concrete() const { return dynamic_cast<scene_game*>(scene()); }

// --- util_reward -----------------------------------------------------------------------------------------------

bool util_reward::take_equipment_sell_reward(engine::vec2 in_center) {
  const int gold = static_cast<int>(ns_goods::goods_enum::goods_type::GOLD);
  // Ten separate objects of one gold each, not one object worth ten. Coin k waits k times
  // DELAY_STEP: the first starts at once, the tenth after nine steps, which spreads them into a
  // shower.
  for (int k = 0; k < SELL_COIN_COUNT; ++k)
    make_reward_obj(std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::GOODS, gold, 1), in_center,
                    DELAY_STEP * static_cast<float>(k), true, true);
  return true;
}

// The result is false with or without a list, so a caller can see the added gold only in the list
// itself.
bool util_reward::make_reward_gold(ns_reward::reward_data_list* io_list) const {
  if (io_list)
    io_list->add_item(ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::GOLD),
                      CLEAR_GOLD, true);
  return false;
}

// --- hud -------------------------------------------------------------------------------------------------------

bool hud::add_event() {
  if (!hud_abstract::add_event()) return false;
  auto& g = game_event_mgr::instance();
  g.event_fps_print.add(this, &hud::onFpsPrint);
  g.event_debug.add(this, &hud::onDebug);
  return true;
}

bool hud::remove_event() {
  if (!hud_abstract::remove_event()) return false;
  auto& g = game_event_mgr::instance();
  g.event_fps_print.remove(this, &hud::onFpsPrint);
  g.event_debug.remove(this, &hud::onDebug);
  return true;
}

bool hud::init() {
  if (!hud_abstract::init()) return false;
  // The labels are optional: an empty reference gives null and is passed over. They start hidden.
  for (auto* o : {txt_fps_.get(), txt_test_mode_.get(), txt_debug_.get()})
    if (o) o->set_active(false);
  check_device();
  return true;
}

// Assigns first and appends afterwards, so repeated calls do not pile up text. On a phone layout
// at frame 120 it gives "phone 120 frames"; without a scene manager it also says "phone", and
// without a runtime the frame part is left out.
void hud::check_device() {
  const auto* scenes = ns_scene::scene_mgr::instance();
  device_desc_ = std::string(scenes && scenes->is_pc() ? "pc" : "phone");
  if (auto* r = engine::runtime::current_or_null())
    device_desc_.append(" ").append(std::to_string(r->time().frame_count)).append(" frames");
}

bool hud::reset() {
  hud_abstract::reset();
  return true;
}

void hud::onTestClick() { game_mgr::instance().btn_click(true); }

// btn_click is asked first, and a refusal ends the click before any popup is opened. The tip
// button follows the same rule.
void hud::onOptionClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::OPTION, nullptr);
}

void hud::onTipClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_stage::stage_mgr::instance().show_tip();
}

// --- the engine scenes -----------------------------------------------------------------------------------------

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;
using ns_skin::placement;

// The HUD: the player's gold, the options and, kept hidden, the tip and the
// developer's test button with the three diagnostic labels.
void build_hud(engine::game_object& in_canvas, bool in_is_portrait) {
  engine::game_object& root = factory::make_rect(in_canvas, "hud_game", ns_skin::full())->owner();
  // Stays inactive until the end of this function, so that the labels, the wallet display and the
  // buttons are all in place when the HUD comes to life.
  root.set_active(false);
  auto* h = root.add_component<hud>();
  const auto label = [&](const char* in_name, float in_y) {
    auto* t = ns_skin::text(root, in_name, {anchor_preset::bottom_left, {16, in_y}, {360, 28}, true}, "", 18.0f,
                            ns_skin::paper, engine::ui::text_anchor::middle_left);
    return engine::ref<engine::game_object>(&t->owner());
  };
  // Steps of 32 for labels 28 high leave a gap of 4 between the rows.
  h->txt_fps_ = label("txt_fps", 16);
  h->txt_test_mode_ = label("txt_test_mode", 48);
  h->txt_debug_ = label("txt_debug", 80);

  // The gold, as the wallet has it.
  engine::game_object& gold = factory::make_rect(root, "gold", {anchor_preset::top_left, {24, -24}, {220, 60}, true})->owner();
  // The panel and the icon are decoration; with raycast_target off they do not catch pointer input
  // meant for what lies behind them.
  ns_skin::panel(gold, "back", ns_skin::full(), "panel_dark")->raycast_target = false;
  auto* img = factory::make_image(gold, "img", {anchor_preset::middle_left, {8, 0}, {44, 44}, true});
  img->set_sprite(ns_reward::reward_mgr::instance().get_pic(ns_reward::reward_enum::type::GOODS,
                                                            static_cast<int>(ns_goods::goods_enum::goods_type::GOLD)));
  img->raycast_target = false;
  auto* txt = ns_skin::text(gold, "txt", {anchor_preset::middle_left, {64, 0}, {146, 50}, true}, "0", 26.0f,
                            ns_skin::gold, engine::ui::text_anchor::middle_left);
  auto* widget = gold.add_component<ns_goods::goods_normal>();
  widget->img_ = engine::ref<engine::ui::image>(img);
  widget->txt_ = engine::ref<engine::ui::text>(txt);
  // Comes after the image and text references are set, since the goods type decides what the
  // widget shows in them.
  widget->set_goods_type(static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));

  const engine::ref<hud> href(h);
  const auto button = [&](const char* in_name, const placement& in_p, const std::string& in_label,
                          void (hud::*in_click)()) {
    engine::ui::button* b = ns_skin::button(root, in_name, in_p, "blue", in_label, 20.0f);
    // Copies the reference and the method pointer, because the parameters are gone when the click
    // arrives. The HUD is looked up at each click, so a button that outlives it does nothing.
    b->on_click.add_listener([href, in_click] {
      if (auto* o = href.get()) (o->*in_click)();
    });
    return b;
  };
  button("btn_option", {anchor_preset::top_right, {-24, -24}, {120, 64}, true}, lang_mgr::instance().get_text("OPTION"),
         &hud::onOptionClick);
  // Places the second button next to the options button, which is 120 by 64 at (-24, -24). In
  // portrait it goes below: 76 down minus the height of 64 leaves 12. In landscape it goes to the
  // left: 136 across minus the width of 120 leaves 16.
  const float second_y = in_is_portrait ? -100.0f : -24.0f;
  const float second_x = in_is_portrait ? -24.0f : -160.0f;
  // The tip has nothing to say yet and the test button is the developer's.
  button("btn_tip", {anchor_preset::top_right, {second_x, second_y}, {120, 64}, true}, lang_mgr::instance().get_text("TIP"),
         &hud::onTipClick)
      ->owner()
      .set_active(false);
  button("btn_test", {anchor_preset::bottom_right, {-24, 24}, {120, 64}, true}, "Test", &hud::onTestClick)
      ->owner()
      .set_active(false);
  // The chat line with the newest message of the player's channel, made by
  // the chat (none where the chat is not installed).
  ns_seam::ask<ns_chat::chat_questions>().make_chat_brief(root, {0.5f, 0.0f},
                                                          {0.0f, in_is_portrait ? 140.0f : 56.0f});
  root.set_active(true);
}

void build(engine::runtime& rt, const char* in_name, bool in_is_portrait_file) {
  // The GAME scene stands on the same battle field, with its own HUD in
  // place of the turn battle's.
  const ns_scene_control::battle_scene_objects o =
      ns_scene_control::build_battle_scene(rt, in_name, ns_scene_control::battle_hud_kind::STAGE);
  if (auto* scenes = ns_scene::scene_mgr::instance()) {
    const auto index = in_is_portrait_file ? scene_enum::index::GAME_M : scene_enum::index::GAME_P;
    // When the scene manager already stands at this index there is nothing to do. Otherwise the
    // scene was opened without it, and platform and index are set to match the layout being built,
    // the platform first.
    if (scenes->scene_index_current() != index) {
      scenes->set_platform_type(in_is_portrait_file ? scene_enum::platform_type::MOBILE
                                                    : scene_enum::platform_type::PC);
      scenes->reset_scene(index);
    }
  }
  // The frame's own HUD control is switched off, since build_hud puts this scene's HUD on the same
  // canvas.
  if (o.hud_control) o.hud_control->owner().set_active(false);
  if (o.hud) build_hud(*o.hud, in_is_portrait_file);
  // Switched off while the component is added, so that the background parent is known before the
  // scene starts up.
  o.scene->set_active(false);
  auto* scene = o.scene->add_component<scene_game>();
  scene->set_transform_bg_parent(o.bg_parent);
  o.scene->set_active(true);
}

}  // namespace

void register_scenes(engine::runtime& rt) {
  using I = ns_scene::scene_enum::index;
  // The builders capture nothing; name and orientation are fixed in each. The flag must agree with
  // the index beside it, because build derives the scene index and platform from the flag alone.
  ns_scene::register_scene_layouts(
      rt, ns_scene::scene_enum::type::GAME,
      {I::GAME_M, SCENE_NAME_M, [](engine::runtime& r) { build(r, SCENE_NAME_M, true); }},
      {I::GAME_P, SCENE_NAME_P, [](engine::runtime& r) { build(r, SCENE_NAME_P, false); }});
}

}  // namespace ns_scene_game
