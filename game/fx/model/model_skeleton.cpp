/*
 * Binds scene objects to skeletal animation: a wrapper hangs its callbacks on the renderer's
 * animation state and passes completions and skeleton events on to its own listeners. The mono
 * components create their wrapper in init, so play, speed and flip calls return false before that.
 * Playing stores the track entry, by which later callbacks and name queries tell what is current.
 * The world wrapper remembers its speed apart from the state's time scale, while the interface
 * wrapper writes the state directly.
 */
#include "game/fx/model/model_skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/anim_helpers.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/util_mgr.h"

namespace ns_model {

namespace {

// The horizontal scale of a model lives on its object's transform.
void set_scale_x(engine::node_transform& t, float x) {
  // The scale is read back first so that y and z keep their values.
  engine::vec3 s = t.local_scale();
  s.x = x;
  t.set_local_scale(s);
}

}  // namespace

// --- world wrapper -------------------------------------------------------------------

model_skeleton::~model_skeleton() {
  // The listeners capture this, and the state belongs to the renderer, which may outlive the
  // wrapper. Left in place, they would call into a destroyed object. With the renderer already
  // gone, ani_state is null and there is nothing to clear.
  if (engine::animation_state* st = ani_state()) {
    st->listener.event = nullptr;
    st->listener.complete = nullptr;
  }
}

// Each failed check logs its own reason. The renderer is bound after the last check, so a first
// init that fails leaves is_bound false and play refuses every name.
bool model_skeleton::init(engine::game_object* in_game_obj) {
  auto& log = log_mgr::instance();
  if (!in_game_obj) {
    log.log_error(TAG, "init. game obj null");
    return false;
  }
  auto* renderer = in_game_obj->get_component<engine::skeleton_renderer>();
  if (!renderer) {
    log.log_error(TAG, "init. mesh_renderer null");
    return false;
  }
  if (!renderer->has_rig()) {
    log.log_error(TAG, "init. skeleton null");
    return false;
  }
  engine::skeleton* sk = renderer->get_skeleton();
  // Borrowed from the skeleton, not owned; the name lookups below all read through this pointer.
  skeleton_data_ = &sk->data();
  if (!renderer->state()) {
    log.log_error(TAG, "init. animation state null");
    return false;
  }
  animation_ = engine::ref<engine::skeleton_renderer>(renderer);
  engine::animation_state* st = renderer->state();
  // A state has one slot for each callback, so the wrapper bound last to a renderer is the one
  // that hears it.
  st->listener.event = [this](engine::track_entry& e, const engine::skeleton_event& ev) { onEvent(e, ev); };
  st->listener.complete = [this](engine::track_entry& e) { onComplete(e); };
  return true;
}

engine::skeleton* model_skeleton::skeleton() const {
  auto* a = animation_.get();
  return a ? a->get_skeleton() : nullptr;
}

engine::animation_state* model_skeleton::ani_state() const {
  auto* a = animation_.get();
  return a ? a->state() : nullptr;
}

engine::node_transform* model_skeleton::animation_transform() const {
  auto* a = animation_.get();
  return a ? &a->transform() : nullptr;
}

// The name is looked up before the state is touched, so an unknown or empty name returns false and
// the running animation goes on.
bool model_skeleton::play(const std::string& in_name, bool in_is_loop, bool in_use_blending,
                          bool in_not_blend_same_ani) {
  engine::animation_state* st = ani_state();
  if (!st || !skeleton_data_ || in_name.empty() || !skeleton_data_->find_animation(in_name)) return false;
  bool blending = in_use_blending;
  // With both flags set and "run" played last, "run" again starts without mixing, while "hit"
  // mixes over 0.1. The comparison uses the last name started, which survives stop and completion.
  // Without in_use_blending the second flag changes nothing.
  if (in_use_blending && in_not_blend_same_ani) blending = in_name != last_ani_name_;
  engine::track_entry_ptr entry = st->set_animation(0, in_name, in_is_loop);
  if (!entry) return false;
  track_entry_ = entry;
  last_ani_name_ = in_name;
  entry->mix_duration = blending ? MIX_DURATION : 0.0f;
  return true;
}

// A duration of 2 at speed 0.5 gives 4, or 2 when the origin is asked for. The early return keeps
// a speed of 0 out of the division and gives 0 for both forms.
float model_skeleton::get_time(const std::string& in_name, bool in_is_origin) const {
  if (!skeleton_data_ || time_scale_ <= 0.0f || in_name.empty()) return 0.0f;
  const engine::animation_data* a = skeleton_data_->find_animation(in_name);
  if (!a) return 0.0f;
  return in_is_origin ? a->duration : a->duration / time_scale_;
}

bool model_skeleton::set_flip(bool in_is_flip) {
  engine::node_transform* t = animation_transform();
  if (!t) return false;
  // Taking the magnitude first makes the call repeatable: an x of -1.5 flipped again stays -1.5,
  // and unflipped becomes 1.5.
  const float m = std::fabs(t->local_scale().x);
  set_scale_x(*t, in_is_flip ? -m : m);
  return true;
}

// Writes to the state alone and leaves time_scale_ as it is, which is how resume finds the speed
// again after pause has written 0.
bool model_skeleton::set_ani_time_scale(float in_value) {
  engine::animation_state* st = ani_state();
  if (!st) return false;
  st->time_scale = in_value;
  return true;
}

bool model_skeleton::resume() { return set_ani_time_scale(time_scale_); }
bool model_skeleton::pause() { return set_ani_time_scale(0.0f); }

// Freezes the model in its present pose instead of clearing the track. Forgetting the entry
// silences its callbacks. Since play does not touch the time scale, resume or set_speed is needed
// before the next animation moves.
bool model_skeleton::stop() {
  track_entry_.reset();
  return set_ani_time_scale(0.0f);
}

// Negative speeds are refused and keep the old value; large ones are capped, so 8 becomes 5. The
// new speed is written at once, which also ends a pause.
bool model_skeleton::set_speed(float in_speed) {
  if (in_speed < 0.0f) return false;
  time_scale_ = std::clamp(in_speed, 0.0f, TIME_SCALE_MAX);
  set_ani_time_scale(time_scale_);
  return true;
}

bool model_skeleton::has_ani(const std::string& in_name) const {
  return skeleton_data_ && !in_name.empty() && skeleton_data_->find_animation(in_name) != nullptr;
}

const engine::event_data* model_skeleton::find_event(const std::string& in_name) const {
  if (!skeleton_data_ || in_name.empty()) return nullptr;
  // The data answers with an index, negative when the name is unknown, so it is tested before it
  // is used. The returned pointer refers into the skeleton data and must not be freed.
  const int i = skeleton_data_->find_event(in_name);
  return i < 0 ? nullptr : &skeleton_data_->events()[static_cast<std::size_t>(i)];
}

int model_skeleton::find_bone(const std::string& in_name) const {
  if (!skeleton_data_ || in_name.empty()) return -1;
  return skeleton_data_->find_bone(in_name);
}

std::optional<engine::vec2> model_skeleton::bone_world_position(const std::string& in_bone) const {
  auto* a = animation_.get();
  if (!a) return std::nullopt;
  return a->bone_world_position(in_bone);
}

// Goes further than stop: the animations are removed from the state, and the time scale is left
// alone.
bool model_skeleton::dispose_tracks() {
  engine::animation_state* st = ani_state();
  if (!st) return false;
  st->clear_tracks();
  track_entry_.reset();
  return true;
}

// The functions set on the state stay until the destructor runs, but with no track entry and no
// listeners they return at once.
void model_skeleton::dispose() {
  dispose_tracks();
  event_event.clear();
  event_complete.clear();
}

// Empty once the entry is complete, stopped or forgotten. With a listener on event_complete, that
// includes a loop after its first reported pass; last_ani_name still holds the name then.
std::string model_skeleton::current_ani_name() const {
  if (!track_entry_ || track_entry_->is_complete()) return {};
  return track_entry_->animation_name();
}

// Without a renderer the getters from here on give neutral values (white, alpha 1, an empty layer,
// order -1) and the setters do nothing.
engine::color model_skeleton::color() const {
  auto* a = animation_.get();
  return a ? a->tint : engine::color::white();
}
void model_skeleton::set_color(engine::color c) {
  if (auto* a = animation_.get()) a->tint = c;
}
float model_skeleton::alpha() const {
  auto* a = animation_.get();
  return a ? a->tint.a : 1.0f;
}
void model_skeleton::set_alpha(float v) {
  if (auto* a = animation_.get()) a->tint.a = v;
}
std::string model_skeleton::sorting_layer() const {
  auto* a = animation_.get();
  return a ? a->sorting_layer() : std::string();
}
void model_skeleton::set_sorting_layer(const std::string& in_name) {
  if (auto* a = animation_.get()) a->set_sorting_layer(in_name);
}
int model_skeleton::sorting_order() const {
  auto* a = animation_.get();
  return a ? a->order_in_layer() : -1;
}
void model_skeleton::set_sorting_order(int in_order) {
  if (auto* a = animation_.get()) a->set_order_in_layer(in_order);
}

void model_skeleton::onComplete(engine::track_entry& in_entry) {
  // An entry that play has since replaced can still report while it is mixed out; comparing it
  // with the current one drops such late calls.
  if (!event_complete.has_listener() || !track_entry_ || track_entry_.get() != &in_entry) return;
  // Forgotten first: a looping entry reports its first pass only, and a
  // listener may start the next animation from inside the call.
  track_entry_.reset();
  // Copied into a local string because a listener that calls play changes last_ani_name_ while the
  // event still refers to the name.
  const std::string name = in_entry.animation() ? in_entry.animation_name() : last_ani_name_;
  event_complete.raise(name, in_entry.loop);
}

void model_skeleton::onEvent(engine::track_entry& in_entry, const engine::skeleton_event& in_event) {
  // Holds to the current entry as onComplete does, but keeps it, so one animation can raise many
  // events.
  if (!event_event.has_listener() || !in_event.data || !track_entry_ || track_entry_.get() != &in_entry) return;
  event_event.raise(in_event.name(), in_event.int_value);
}

// --- renderer setting --------------------------------------------------------------------

bool model_skeleton_setting::is_proper_shader() const {
  const ns_loader::shader_loader* loader = ns_loader::shader_loader::instance();
  if (!loader || loader->shader_skeleton_normal.empty() || !owner().get_component<engine::skeleton_renderer>())
    return false;
  // The shader is known through the tag component, so an object without a tag counts as not proper
  // even if it has a renderer.
  const auto* tag = owner().get_component<skeleton_shader_tag>();
  return tag && tag->shader == loader->shader_skeleton_normal;
}

bool model_skeleton_setting::reset_renderer_setting() {
  auto* r = owner().get_component<engine::skeleton_renderer>();
  if (!r) return false;
  // The 2D renderer has no probes, shadows or motion vectors to switch off.
  return true;
}

// --- world mono base ------------------------------------------------------------------------

void model_skeleton_mono::awake() {
  // The order matters to derived classes: refresh may use model_, which init creates.
  init();
  add_event();
  refresh();
}

void model_skeleton_mono::on_destroy() {
  SceneObjectCustomCallback::on_destroy();
  // Clears the tracks and listeners now; the wrapper itself lives until the component is
  // destroyed, so model() still returns it.
  if (model_) model_->dispose();
}

bool model_skeleton_mono::init() {
  if (did_init_) return false;
  // Set before the work, so a second call returns false even if the first could not bind a model.
  // The true below means that init ran, not that model_ is bound; ask is_bound for that.
  did_init_ = true;
  util_mgr::instance().check_null(TAG, game_obj_model_.get(), "game_obj_model_");
  init_model();
  add_default_setting_component();
  return true;
}

bool model_skeleton_mono::init_model() {
  engine::game_object* obj = game_obj_model_.get();
  if (!obj) return false;
  // Assigned before init on purpose: this destroys any earlier wrapper, whose destructor empties
  // the state's listeners. Done after init, it would wipe the new ones. If init fails, model_ is
  // still there but unbound.
  model_ = std::make_unique<model_skeleton>();
  return model_->init(obj);
}

bool model_skeleton_mono::add_default_setting_component() {
  engine::game_object* obj = game_obj_model_.get();
  if (!obj) return false;
  // Looks for the component first so that repeated calls do not stack a second one on the object.
  if (!obj->get_component<model_skeleton_setting>()) obj->add_component<model_skeleton_setting>();
  return true;
}

bool model_skeleton_mono::play_ani(const std::string& in_name, bool in_is_loop, bool in_use_blending,
                                   bool in_not_blend_same_ani) {
  return model_ ? model_->play(in_name, in_is_loop, in_use_blending, in_not_blend_same_ani) : false;
}

bool model_skeleton_mono::stop_ani() { return model_ ? model_->stop() : false; }
bool model_skeleton_mono::set_flip(bool in_is_flip) { return model_ ? model_->set_flip(in_is_flip) : false; }
bool model_skeleton_mono::set_speed(float in_speed) { return model_ ? model_->set_speed(in_speed) : false; }

// Resumes a frame after it starts, so self must still be alive then. If awake has already run,
// init returns false here and the model is kept.
engine::routine model_skeleton_mono::set_after_awake(model_skeleton_mono* self) {
  co_await engine::next_frame();
  self->init();
  self->add_event();
  self->refresh();
}

// --- interface wrapper ------------------------------------------------------------------------

model_skeleton_ui::~model_skeleton_ui() {
  // Same duty as in the world wrapper: the callbacks hold this and must not stay on a state that
  // lives on.
  if (engine::animation_state* st = ani_state()) {
    st->listener.event = nullptr;
    st->listener.complete = nullptr;
  }
}

bool model_skeleton_ui::init(engine::skeleton_graphic* in_graphic) {
  // Fails without a log and before anything is stored, so an earlier binding stays as it was.
  if (!in_graphic || !in_graphic->has_rig() || !in_graphic->state()) return false;
  skeleton_graphic_ = engine::ref<engine::skeleton_graphic>(in_graphic);
  skeleton_data_ = &in_graphic->get_skeleton()->data();
  engine::animation_state* st = in_graphic->state();
  st->listener.event = [this](engine::track_entry& e, const engine::skeleton_event& ev) { onEvent(e, ev); };
  st->listener.complete = [this](engine::track_entry& e) { onComplete(e); };
  return true;
}

engine::skeleton* model_skeleton_ui::skeleton() const {
  auto* g = skeleton_graphic_.get();
  return g ? g->get_skeleton() : nullptr;
}

engine::animation_state* model_skeleton_ui::ani_state() const {
  auto* g = skeleton_graphic_.get();
  return g ? g->state() : nullptr;
}

bool model_skeleton_ui::play(const std::string& in_name, bool in_is_loop) {
  engine::animation_state* st = ani_state();
  if (!st || !skeleton_data_ || in_name.empty() || !skeleton_data_->find_animation(in_name)) return false;
  // Leaves the entry's mix duration as the state set it; a caller who wants a hard start clears
  // the track first, as play_ani does.
  engine::track_entry_ptr e = st->set_animation(0, in_name, in_is_loop);
  if (!e) return false;
  track_entry_ = e;
  return true;
}

// Clears the track where the world wrapper only freezes it. The time scale is untouched, so the
// next play moves without a resume.
bool model_skeleton_ui::stop() {
  engine::animation_state* st = ani_state();
  if (!st) return false;
  st->clear_tracks();
  track_entry_.reset();
  return true;
}

// Returns to 1, not to the speed before the pause: a graphic that ran at 0.5 comes back at 1 until
// set_speed is called again.
bool model_skeleton_ui::resume() {
  engine::animation_state* st = ani_state();
  if (!st) return false;
  st->time_scale = 1.0f;
  return true;
}

bool model_skeleton_ui::pause() {
  engine::animation_state* st = ani_state();
  if (!st) return false;
  st->time_scale = 0.0f;
  return true;
}

bool model_skeleton_ui::set_flip(bool in_is_flip) {
  auto* g = skeleton_graphic_.get();
  if (!g) return false;
  // Writes exactly 1 or -1, whereas the world wrapper keeps the size: an x scale of 2 becomes -1
  // when flipped here.
  set_scale_x(g->transform(), in_is_flip ? -1.0f : 1.0f);
  return true;
}

const engine::event_data* model_skeleton_ui::find_event(const std::string& in_name) const {
  if (!skeleton_data_ || in_name.empty()) return nullptr;
  const int i = skeleton_data_->find_event(in_name);
  return i < 0 ? nullptr : &skeleton_data_->events()[static_cast<std::size_t>(i)];
}

int model_skeleton_ui::find_bone(const std::string& in_name) const {
  return skeleton_data_ ? skeleton_data_->find_bone(in_name) : -1;
}

// The event listeners are dropped even when the graphic is already gone.
void model_skeleton_ui::dispose() {
  if (engine::animation_state* st = ani_state()) {
    st->clear_tracks();
    track_entry_.reset();
  }
  event_event.clear();
  event_complete.clear();
}

std::string model_skeleton_ui::current_ani_name() const {
  if (!track_entry_ || track_entry_->is_complete()) return {};
  return track_entry_->animation_name();
}

engine::node_transform* model_skeleton_ui::animation_transform() const {
  auto* g = skeleton_graphic_.get();
  return g ? &g->transform() : nullptr;
}

engine::color model_skeleton_ui::color() const {
  auto* g = skeleton_graphic_.get();
  return g ? g->color() : engine::color::white();
}
void model_skeleton_ui::set_color(engine::color c) {
  if (auto* g = skeleton_graphic_.get()) g->set_color(c);
}
float model_skeleton_ui::alpha() const {
  auto* g = skeleton_graphic_.get();
  return g ? g->alpha() : 1.0f;
}
void model_skeleton_ui::set_alpha(float a) {
  if (auto* g = skeleton_graphic_.get()) g->set_alpha(a);
}
bool model_skeleton_ui::raycast_target() const {
  auto* g = skeleton_graphic_.get();
  return g ? g->raycast_target : false;
}
void model_skeleton_ui::set_raycast_target(bool v) {
  if (auto* g = skeleton_graphic_.get()) g->raycast_target = v;
}
// -1 marks a missing state, which keeps it apart from 0, the value of a paused graphic.
float model_skeleton_ui::speed() const {
  engine::animation_state* st = ani_state();
  return st ? st->time_scale : -1.0f;
}
void model_skeleton_ui::set_speed(float v) {
  if (engine::animation_state* st = ani_state()) st->time_scale = v;
}

// Takes events from any entry, unlike the world wrapper, so one that is being mixed out can still
// be heard.
void model_skeleton_ui::onEvent(engine::track_entry& /*in_entry*/, const engine::skeleton_event& in_event) {
  if (!in_event.data) return;
  event_event.raise(in_event.name(), in_event.int_value);
}

// Reports any entry that has an animation, current or not. Later passes of a loop are therefore
// still raised after the entry was forgotten, where the world wrapper stays silent.
void model_skeleton_ui::onComplete(engine::track_entry& in_entry) {
  if (!in_entry.animation()) return;
  // Forgotten first: a listener may start the next animation from inside
  // the call, and that one stays current.
  if (track_entry_.get() == &in_entry) track_entry_.reset();
  event_complete.raise(in_entry.animation_name(), in_entry.loop);
}

// --- interface mono base ------------------------------------------------------------------------

void model_skeleton_ui_mono::awake() { check_init(); }

// Stopping the component's routines first leaves a single start pending if this is called twice
// within the frame. It ends other routines of the component as well. Until the routine resumes,
// model() is null.
bool model_skeleton_ui_mono::check_init() {
  if (did_init_) return false;
  stop_all_routines();
  start_routine(set_after_awake(this));
  return true;
}

engine::routine model_skeleton_ui_mono::set_after_awake(model_skeleton_ui_mono* self) {
  if (self->did_init_) co_return;
  co_await engine::next_frame();
  self->init();
  self->add_event();
  self->refresh();
}

void model_skeleton_ui_mono::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // Catches up on speed changes that onGameSpeedRefresh skipped while the object was inactive. On
  // the first enable there may be no model yet, and refresh_speed then just returns false.
  if (use_speed_origin_) refresh_speed();
}

void model_skeleton_ui_mono::on_destroy() {
  SceneObjectCustomCallback::on_destroy();
  if (model_) model_->dispose();
}

bool model_skeleton_ui_mono::add_event() {
  // Subscribes only when the base call succeeds, and remove_event mirrors this, so the
  // subscription follows the base's own state.
  if (!SceneObjectCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_game_speed_refresh.add(this, &model_skeleton_ui_mono::onGameSpeedRefresh);
  return true;
}

bool model_skeleton_ui_mono::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_game_speed_refresh.remove(this, &model_skeleton_ui_mono::onGameSpeedRefresh);
  return true;
}

// Has no guard of its own: another call builds a new wrapper. It returns true even without a
// graphic, in which case model_ stays null.
bool model_skeleton_ui_mono::init() {
  util_mgr::instance().check_null(TAG, skeleton_graphic_.get(), "skeleton_graphic_");
  init_model();
  did_init_ = true;
  return true;
}

bool model_skeleton_ui_mono::init_model() {
  engine::skeleton_graphic* g = skeleton_graphic_.get();
  if (!g) return false;
  // As in the world component, the old wrapper must be gone before init sets the new callbacks.
  model_ = std::make_unique<model_skeleton_ui>();
  return model_->init(g);
}

void model_skeleton_ui_mono::onGameSpeedRefresh() {
  if (is_active_and_enabled() && use_speed_origin_) refresh_speed();
}

bool model_skeleton_ui_mono::refresh() {
  refresh_speed();
  return true;
}

bool model_skeleton_ui_mono::refresh_speed() {
  if (!model_) return false;
  // Overwrites the state's time scale, so a speed set directly on model() lasts until the next
  // refresh.
  model_->set_speed(use_speed_origin_ ? game_info_mgr::instance().convert_game_speed(1.0f) : 1.0f);
  return true;
}

// 0 here means no model yet or a paused one; -1 comes through when the model has lost its graphic.
float model_skeleton_ui_mono::speed() const { return model_ ? model_->speed() : 0.0f; }

engine::skeleton* model_skeleton_ui_mono::skeleton() const {
  auto* g = skeleton_graphic_.get();
  return g ? g->get_skeleton() : nullptr;
}

bool model_skeleton_ui_mono::play_ani(const std::string& in_name, bool in_is_loop, bool in_use_blending) {
  if (!model_) return false;
  // Clearing the track leaves nothing to mix from, so the new animation starts hard. It happens
  // before the name is checked: an unknown name returns false with the old animation already
  // removed.
  if (!in_use_blending) model_->stop();
  return model_->play(in_name, in_is_loop);
}

bool model_skeleton_ui_mono::stop_ani() { return model_ ? model_->stop() : false; }

bool model_skeleton_ui_mono::set_shader(const std::shared_ptr<const lib_material::material>& in_shader) {
  if (!in_shader) return false;
  // Compared by shader name, so a different material with the same shader is refused too, and the
  // colours set so far are kept.
  if (material_ && material_->shader_name() == in_shader->shader_name()) {
    log_mgr::instance().log_error(TAG, "set_shader fail. same shader!");
    return false;
  }
  // Works on a clone, so set_material_color changes this component's copy and not the material
  // passed in.
  material_ = in_shader->clone();
  return true;
}

bool model_skeleton_ui_mono::set_material_color(const std::string& in_property_name, engine::color in_color) {
  // Needs a successful set_shader first; until then there is no material and the call returns
  // false.
  if (!material_ || in_property_name.empty()) return false;
  return material_->set_color(in_property_name, in_color);
}

}  // namespace ns_model
