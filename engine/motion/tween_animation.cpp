/*
 * Turns the data fields of a tween_animation into a live tween and passes the component's control
 * calls on to it. build() picks a getter and setter for the chosen kind, wraps them in a value
 * tween, applies the settings and hands the result to the manager of the component's runtime. The
 * component shares that tween through tween_ and reaches it through current(), which is null once
 * the tween is killed. play() and restart() then build a new one, while the other controls do
 * nothing. The fields are copied during build(), so later edits to values such as `to` or
 * `duration` show only after a kill and a new build.
 */
#include "engine/motion/tween_animation.h"

#include "engine/core/recycled_blocks.h"
#include "engine/core/runtime.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// The getter / setter pair of a colour-like property of a component.
template <class V>
struct accessor {
  std::function<V()> get;
  std::function<void(V)> set;
  // Only the setter is tested; an accessor no component filled in is false, which is how
  // find_accessor and build() see that nothing fitted.
  explicit operator bool() const { return static_cast<bool>(set); }
};

template <class T>
bool try_color(component* c, accessor<color>& out) {
  // A type without the property skips the cast at compile time, so callers can list any component
  // type here.
  if constexpr (color_property<T>) {
    if (auto* t = dynamic_cast<T*>(c)) {
      // The lambdas hold a checked handle because the tween is bound to the owning object, not to
      // this component, which may be destroyed first; they then read a default and write nothing.
      ref<T> r(t);
      out.get = [r] { return r ? tween_detail::get_color(*r) : color{}; };
      out.set = [r](color v) {
        if (r) tween_detail::set_color(*r, v);
      };
      return true;
    }
  }
  return false;
}

template <class T>
bool try_alpha(component* c, accessor<float>& out) {
  if constexpr (alpha_property<T>) {
    if (auto* t = dynamic_cast<T*>(c)) {
      ref<T> r(t);
      out.get = [r] { return r ? tween_detail::get_alpha(*r) : 0.0f; };
      out.set = [r](float v) {
        if (r) tween_detail::set_alpha(*r, v);
      };
      return true;
    }
  }
  return false;
}

accessor<color> color_of(component* c) {
  accessor<color> a;
  if (c)
    try_color<ui::graphic>(c, a) || try_color<sprite_renderer>(c, a) || try_color<skeleton_renderer>(c, a) ||
        try_color<particle_renderer>(c, a);
  return a;
}

accessor<float> alpha_of(component* c) {
  accessor<float> a;
  // The chain stops at the first type that fits, so a canvas group is tried before the graphic
  // types.
  if (c)
    try_alpha<ui::canvas_group>(c, a) || try_alpha<ui::graphic>(c, a) || try_alpha<sprite_renderer>(c, a) ||
        try_alpha<skeleton_renderer>(c, a) || try_alpha<particle_renderer>(c, a);
  return a;
}

accessor<float> fill_of(component* c) {
  accessor<float> a;
  if (auto* img = dynamic_cast<ui::image*>(c)) {
    ref<ui::image> r(img);
    a.get = [r] { return r ? r->fill_amount() : 0.0f; };
    a.set = [r](float v) {
      if (r) r->set_fill_amount(v);
    };
  }
  return a;
}

// The explicit target, or the first component on the object that fits.
template <class V, class F>
accessor<V> find_accessor(component* explicit_target, game_object& obj, F&& fn) {
  // An explicit target that lacks the property gives an empty accessor; there is no fallback to
  // the search below.
  if (explicit_target) return fn(explicit_target);
  for (const auto& c : obj.components()) {
    if (c->destroy_pending()) continue;
    if (auto a = fn(c.get())) return a;
  }
  return {};
}

}  // namespace

// Returns null, with nothing registered, when a colour, fade or fill finds no component to drive.
tween_ptr tween_animation::build() {
  game_object& obj = owner();
  tween_ptr t;
  const vec3 from3{from.x, from.y, from.z}, to3{to.x, to.y, to.z};
  auto make_vec3 = [&](std::function<vec3()> get, std::function<void(vec3)> set) {
    auto v = make_recycled<value_tween<vec3>>(std::move(get), std::move(set), to3, duration);
    if (use_from) v->set_from(from3);
    v->set_relative(relative);
    return v;
  };
  auto make_float = [&](std::function<float()> get, std::function<void(float)> set) {
    auto v = make_recycled<value_tween<float>>(std::move(get), std::move(set), to.x, duration);
    if (use_from) v->set_from(from.x);
    // With from.x 30 and to.x 90, a relative tween ends at 120 and an absolute one at 90.
    v->set_relative(relative);
    return v;
  };
  ref<game_object> r(&obj);
  switch (type) {
    case kind::move:
      t = make_vec3([r] { return r ? r->transform().position() : vec3{}; },
                    [r](vec3 p) {
                      if (r) r->transform().set_position(p);
                    });
      break;
    case kind::local_move:
      t = make_vec3([r] { return r ? r->transform().local_position() : vec3{}; },
                    [r](vec3 p) {
                      if (r) r->transform().set_local_position(p);
                    });
      break;
    case kind::scale:
      t = make_vec3([r] { return r ? r->transform().local_scale() : vec3{1, 1, 1}; },
                    [r](vec3 p) {
                      if (r) r->transform().set_local_scale(p);
                    });
      break;
    case kind::rotate:
      t = make_float([r] { return r ? r->transform().local_rotation() : 0.0f; },
                     [r](float d) {
                       if (r) r->transform().set_local_rotation(d);
                     });
      break;
    case kind::color: {
      auto a = find_accessor<color>(target.get(), obj, color_of);
      if (!a) return nullptr;
      auto v = make_recycled<value_tween<color>>(a.get, a.set, color{to.x, to.y, to.z, to.w}, duration);
      if (use_from) v->set_from(color{from.x, from.y, from.z, from.w});
      v->set_relative(relative);
      t = v;
      break;
    }
    case kind::fade: {
      auto a = find_accessor<float>(target.get(), obj, alpha_of);
      if (!a) return nullptr;
      t = make_float(a.get, a.set);
      break;
    }
    case kind::fill: {
      auto a = find_accessor<float>(target.get(), obj, fill_of);
      if (!a) return nullptr;
      t = make_float(a.get, a.set);
      break;
    }
  }
  // The owning object bounds the tween's life even when `target` sits on another object.
  t->set_target(&obj);
  t->set_ease(ease_type, overshoot).set_delay(delay).set_loops(loops, loop);
  // Without auto kill off, a finished tween would be killed, current() would turn null and
  // rewind() could no longer reach it.
  t->set_ignore_time_scale(ignore_time_scale).set_auto_kill(false).set_id(id);
  ref<tween_animation> self(this);
  // `completed` is looked up when the tween ends, so it can be assigned or replaced after the
  // build.
  t->on_complete([self] {
    if (self && self->completed) self->completed();
  });
  tween_manager::of(rt()).add(t);
  return t;
}

void tween_animation::play() {
  if (!current()) tween_ = build();
  if (tween_) tween_->play();
}

void tween_animation::pause() {
  if (current()) tween_->pause();
}

void tween_animation::restart() {
  if (!current()) {
    // A new tween already starts out playing from its delay, so it needs no restart call.
    tween_ = build();
    return;
  }
  tween_->restart();
}

void tween_animation::rewind() {
  if (current()) tween_->rewind();
}

void tween_animation::complete() {
  if (current()) tween_->complete();
}

void tween_animation::kill() {
  if (current()) tween_->kill();
  tween_.reset();
}

void tween_animation::on_enable() {
  if (autoplay) restart();
}

// The tween keeps its position while disabled; on the next enable autoplay starts it over,
// otherwise it waits for play().
void tween_animation::on_disable() { pause(); }

// Needed when the component goes but its object stays, since the tween's target would still be
// alive and keep it running.
void tween_animation::on_destroy() { kill(); }

}  // namespace engine
