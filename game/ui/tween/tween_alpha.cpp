/*
 * Fades the alpha of interface elements and sprites through engine tweens, and builds a
 * full-screen colour fade on top. A fade component must be initialised first, which picks its
 * targets; do_start() then stops the running fade, stores the callback and starts new tweens on
 * those targets. When a tween ends, on_complete() hands control to the stored callback. The
 * full-screen fade is driven by an event, shows itself for the run and can hide itself through
 * that callback.
 */
#include "game/ui/tween/tween_alpha.h"

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/log_mgr.h"

namespace ns_tween {

namespace {

bool any_playing(const engine::object_base* target) {
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt || !target) return false;
  for (const auto& t : engine::tween_manager::of(*rt).tweens_of(target))
    if (t->is_playing()) return true;
  return false;
}

// Works by target because the components keep no handle to the tweens they start.
void kill_tweens(const engine::object_base* target) {
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt || !target) return;
  engine::tween_manager::of(*rt).kill_target(target, false);
}

// A there-and-back run takes half the time per pass and two passes.
void apply_loops(engine::tween& t, float in_duration, bool in_is_yoyo) {
  (void)in_duration;
  if (in_is_yoyo) t.set_loops(2, engine::loop_type::yoyo);
}

}  // namespace

// --- base -----------------------------------------------------------------------

bool tween_alpha_abstract::init(bool /*in_is_include_children*/) {
  // A second call returns false, which makes the derived init() leave early, so targets are looked
  // up only once.
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool tween_alpha_abstract::do_start(float, float, float, float, float, float, float, float, bool,
                                    tween_enum::callback in_callback_complete) {
  // The call goes on after logging; a derived do_start() then finds no target and returns false.
  if (!did_init_) log_mgr::instance().log_error(TAG(), "do_start fail. did_init false");
  // The old fade is stopped before the new callback is stored, so its tween cannot finish with a
  // callback meant for the new one.
  stop();
  callback_complete_ = std::move(in_callback_complete);
  return true;
}

// The defaults are no delay, black, one pass and no callback. A graphic or sprite is therefore
// turned black, while a canvas group, which takes no colour here, keeps its look.
bool tween_alpha_abstract::do_start(float in_from, float in_to, float in_duration) {
  return do_start(in_from, in_to, in_duration, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, false, nullptr);
}

bool tween_alpha_abstract::show() {
  owner().set_active(true);
  return true;
}

bool tween_alpha_abstract::hide() {
  stop();
  owner().set_active(false);
  return true;
}

void tween_alpha_abstract::on_complete() {
  // Moved out before the call because the callback may start another fade and store a new
  // callback, which clearing afterwards would wipe. It also means each stored callback runs at
  // most once.
  auto cb = std::move(callback_complete_);
  callback_complete_ = nullptr;
  if (cb) cb();
}

// --- interface fades -----------------------------------------------------------------

bool tween_alpha_ui::init(bool in_is_include_children) {
  if (!tween_alpha_abstract::init(in_is_include_children)) return false;
  // With children, one canvas group carries the alpha for the whole object and is added when
  // missing; otherwise only the object's own graphic is faded.
  if (in_is_include_children) {
    auto* cg = owner().get_component<engine::ui::canvas_group>();
    if (!cg) cg = owner().add_component<engine::ui::canvas_group>();
    canvas_group_ = engine::ref<engine::ui::canvas_group>(cg);
    return true;
  }
  auto* g = owner().get_component<engine::ui::graphic>();
  graphic_ = engine::ref<engine::ui::graphic>(g);
  return g != nullptr;
}

bool tween_alpha_ui::do_start(float in_from, float in_to, float in_duration, float in_delay, float in_color_r,
                              float in_color_g, float in_color_b, float in_color_a, bool in_is_yoyo,
                              tween_enum::callback in_callback_complete) {
  tween_alpha_abstract::do_start(in_from, in_to, in_duration, in_delay, in_color_r, in_color_g, in_color_b,
                                 in_color_a, in_is_yoyo, std::move(in_callback_complete));
  // The given duration covers the whole run: 1.0 there and back gives passes of 0.5, and the two
  // loops add up to 1.0 again.
  const float pass = in_is_yoyo ? in_duration / 2.0f : in_duration;
  // The tween can outlive this component, so the callback holds a reference that is checked when
  // the tween ends.
  engine::ref<tween_alpha_ui> self(this);
  auto done = [self] {
    if (auto* s = self.get()) s->on_complete();
  };
  if (auto* cg = canvas_group_.get()) {
    // A negative start value means "from the current alpha", so the group is left as it is.
    if (in_from >= 0.0f) cg->alpha = in_from;
    auto t = engine::tween::fade(cg, in_to, pass);
    apply_loops(*t, in_duration, in_is_yoyo);
    t->set_delay(in_delay).on_complete(done);
    return true;
  }
  if (auto* g = graphic_.get()) {
    // With a start of -1 and a graphic at 0.4, the fade begins at 0.4. The colour is set together
    // with that alpha, so the graphic does not jump before the tween runs.
    const float start = in_from >= 0.0f ? in_from : g->alpha();
    g->set_color({in_color_r, in_color_g, in_color_b, start});
    auto t = engine::tween::fade(g, in_to, pass);
    apply_loops(*t, in_duration, in_is_yoyo);
    t->set_delay(in_delay).on_complete(done);
    return true;
  }
  return false;
}

bool tween_alpha_ui::stop() {
  // Same preference as in do_start(): the canvas group when there is one, else the graphic.
  if (auto* cg = canvas_group_.get()) kill_tweens(cg);
  else if (auto* g = graphic_.get()) kill_tweens(g);
  return true;
}

bool tween_alpha_ui::is_playing() const {
  if (auto* cg = canvas_group_.get()) return any_playing(cg);
  if (auto* g = graphic_.get()) return any_playing(g);
  return false;
}

float tween_alpha_ui::alpha() const {
  if (auto* cg = canvas_group_.get()) return cg->alpha;
  if (auto* g = graphic_.get()) return g->alpha();
  return 0.0f;
}

// --- world renderer fades ------------------------------------------------------------

bool tween_alpha::init(bool in_is_include_children) {
  if (!tween_alpha_abstract::init(in_is_include_children)) return false;
  std::vector<engine::sprite_renderer*> found;
  if (in_is_include_children) {
    found = owner().get_components_in_children<engine::sprite_renderer>(true);
  } else if (auto* r = owner().get_component<engine::sprite_renderer>()) {
    found.push_back(r);
  }
  for (auto* r : found) {
    // Each renderer is listed once; a duplicate would get two tweens on the same tint.
    bool seen = false;
    for (const auto& k : renderer_list_) seen = seen || k.get() == r;
    if (!seen) renderer_list_.emplace_back(r);
  }
  return true;
}

bool tween_alpha::do_start(float in_from, float in_to, float in_duration, float in_delay, float in_color_r,
                           float in_color_g, float in_color_b, float in_color_a, bool in_is_yoyo,
                           tween_enum::callback in_callback_complete) {
  tween_alpha_abstract::do_start(in_from, in_to, in_duration, in_delay, in_color_r, in_color_g, in_color_b,
                                 in_color_a, in_is_yoyo, std::move(in_callback_complete));
  // Checked after the base call, so even a failed start has stopped the old fade and replaced its
  // callback.
  if (renderer_list_.empty()) return false;
  const float pass = in_is_yoyo ? in_duration / 2.0f : in_duration;
  engine::ref<tween_alpha> self(this);
  bool first = true;
  for (const auto& ref : renderer_list_) {
    auto* r = ref.get();
    // Renderers destroyed since init() are skipped, and the callback goes to the first one still
    // alive.
    if (!r) continue;
    // Taken per renderer: with a start of -1, sprites at 0.2 and 0.8 each fade from their own
    // alpha.
    const float start = in_from >= 0.0f ? in_from : r->tint.a;
    r->tint = {in_color_r, in_color_g, in_color_b, start};
    auto t = engine::tween::fade(r, in_to, pass);
    apply_loops(*t, in_duration, in_is_yoyo);
    t->set_delay(in_delay);
    // All tweens share the same pass time, loops and delay, so the end of one stands for the whole
    // list and the callback is not run once per sprite.
    if (first) {
      t->on_complete([self] {
        if (auto* s = self.get()) s->on_complete();
      });
      first = false;
    }
  }
  return true;
}

bool tween_alpha::stop() {
  for (const auto& r : renderer_list_)
    if (r.get()) kill_tweens(r.get());
  return true;
}

// The first renderer speaks for the list in is_playing() and alpha(). Null when the list is empty
// or that renderer is gone.
engine::sprite_renderer* tween_alpha::material_main() const {
  return renderer_list_.empty() ? nullptr : renderer_list_.front().get();
}

bool tween_alpha::is_playing() const { return material_main() ? any_playing(material_main()) : false; }

float tween_alpha::alpha() const { return material_main() ? material_main()->tint.a : 0.0f; }

// --- manager -------------------------------------------------------------------------

tween_mgr& tween_mgr::instance() {
  static tween_mgr inst;
  return inst;
}

bool tween_mgr::ani_play(engine::tween_animation* in_ani) {
  if (!in_ani) return false;
  in_ani->restart();
  return true;
}

bool tween_mgr::ani_stop(engine::tween_animation* in_ani) {
  if (!in_ani) return false;
  // Pauses where it is, but ani_play() restarts from the beginning instead of resuming.
  in_ani->pause();
  return true;
}

// --- full-screen colour fade ---------------------------------------------------------

namespace tween_obj {

bool fade_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* t = tween.get()) t->init(false);
  // Set before hide() below deactivates the object, which then waits for a fade request to show it
  // again.
  set_dont_remove_when_disable();
  add_event();
  hide();
  return true;
}

bool fade_abstract::set_info(float in_color_r, float in_color_g, float in_color_b, float in_color_a,
                             float in_duration, float in_delay, float in_src_alpha, float in_dest_alpha,
                             bool in_is_hide_after_complete, bool in_is_ping_pong) {
  auto* t = tween.get();
  // Both the tween and the image are needed; without them the call leaves before changing
  // visibility.
  if (!t || !img.get()) return false;
  show();
  engine::ref<fade_abstract> self(this);
  const bool started = t->do_start(in_src_alpha, in_dest_alpha, in_duration, in_delay, in_color_r, in_color_g,
                                   in_color_b, in_color_a, in_is_ping_pong, [self] {
                                     // The flag is read when the fade ends, not when it starts, so
                                     // the value stored after do_start() is the one that counts.
                                     auto* s = self.get();
                                     if (s && s->is_hide_after_complete_) s->hide();
                                   });
  if (started) {
    is_hide_after_complete_ = in_is_hide_after_complete;
    return true;
  }
  // A fade that could not start must not leave the image standing over the screen.
  hide();
  return false;
}

bool fade_abstract::show() {
  owner().set_active(true);
  return true;
}

bool fade_abstract::hide() {
  if (auto* t = tween.get()) t->stop();
  owner().set_active(false);
  return true;
}

void fade_abstract::dispose() {
  SceneObjectCustomCallback::dispose();
  if (auto* t = tween.get()) t->stop();
}

// The listener is added only when the base accepts the call, and remove_event() takes off the same
// object and method pair.
bool fade::add_event() {
  if (!fade_abstract::add_event()) return false;
  game_event_mgr::instance().event_fade.add(this, &fade::on_fade);
  return true;
}

bool fade::remove_event() {
  if (!fade_abstract::remove_event()) return false;
  game_event_mgr::instance().event_fade.remove(this, &fade::on_fade);
  return true;
}

// The event carries no delay, so 0 is passed. For example, source 1, target 0, duration 0.5 with
// hiding on starts opaque, clears in 0.5 and then deactivates the object.
void fade::on_fade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha,
                   bool in_is_hide_after_complete, bool in_is_ping_pong) {
  set_info(in_color.r, in_color.g, in_color.b, in_color.a, in_duration, 0.0f, in_src_alpha, in_dest_alpha,
           in_is_hide_after_complete, in_is_ping_pong);
}

}  // namespace tween_obj

}  // namespace ns_tween
