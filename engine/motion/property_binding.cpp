/*
 * Turns a child path and a property name into a function that writes one float to a live scene
 * object. The lookup of path and name happens once, in resolve; the returned setter keeps a ref to
 * the target and tests it at each call, so it does nothing once that ref is empty. Colour and
 * alpha names search the target's components only when the setter runs.
 */
#include "engine/motion/property_binding.h"

#include "engine/motion/particles.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Sets one channel (0 r .. 3 a) of the first coloured component.
bool set_channel(game_object& obj, int ch, float v) {
  // Works on a copy and returns it, so the three other channels keep the values the component has
  // now.
  auto put = [&](color c) {
    float* f[] = {&c.r, &c.g, &c.b, &c.a};
    *f[ch] = v;
    return c;
  };
  for (const auto& c : obj.components()) {
    // A component waiting to be destroyed must not take the value ahead of a live one behind it.
    if (c->destroy_pending()) continue;
    if (auto* g = component::as<ui::graphic>(c.get())) {
      g->set_color(put(g->color()));
      return true;
    }
    if (auto* s = component::as<sprite_renderer>(c.get())) {
      s->tint = put(s->tint);
      return true;
    }
    if (auto* s = component::as<skeleton_renderer>(c.get())) {
      s->tint = put(s->tint);
      return true;
    }
    if (auto* p = component::as<particle_renderer>(c.get())) {
      p->tint = put(p->tint);
      return true;
    }
  }
  return false;
}

bool set_alpha(game_object& obj, float v) {
  // A canvas group takes precedence: the object's own colour alpha is then left as it was.
  if (auto* grp = obj.get_component<ui::canvas_group>()) {
    grp->alpha = v;
    return true;
  }
  return set_channel(obj, 3, v);
}

}  // namespace

game_object* property_binder::find_target(game_object& root, const std::string& path) {
  return path.empty() ? &root : root.find_child(path);
}

bool property_binder::set_sprite(game_object& target, const std::shared_ptr<const sprite>& spr) {
  if (auto* s = target.get_component<sprite_renderer>()) {
    s->set_sprite(spr);
    return true;
  }
  if (auto* img = target.get_component<ui::image>()) {
    img->set_sprite(spr);
    return true;
  }
  return false;
}

property_binder::float_setter property_binder::resolve(game_object& root, const std::string& path,
                                                       const std::string& property) const {
  game_object* target = find_target(root, path);
  if (!target) return {};
  ref<game_object> r(target);
  // Bound names are looked up first, so binding a built-in name such as "alpha" replaces its
  // behaviour.
  if (auto it = custom_.find(property); it != custom_.end()) {
    // Copied into the setter, so a later bind under the same name does not alter setters already
    // resolved.
    custom_setter fn = it->second;
    return [r, fn](float v) {
      if (r) fn(*r, v);
    };
  }
  auto local_axis = [r](int axis) -> float_setter {
    return [r, axis](float v) {
      if (!r) return;
      vec3 p = r->transform().local_position();
      (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
      r->transform().set_local_position(p);
    };
  };
  auto scale_axis = [r](int axis) -> float_setter {
    return [r, axis](float v) {
      if (!r) return;
      vec3 s = r->transform().local_scale();
      // Axis 0 writes x, 1 writes y and 2 passes both tests, which gives uniform scale; z is kept.
      if (axis != 1) s.x = v;
      if (axis != 0) s.y = v;
      r->transform().set_local_scale(s);
    };
  };
  if (property == "position.x") return local_axis(0);
  if (property == "position.y") return local_axis(1);
  if (property == "position.z") return local_axis(2);
  if (property == "scale.x") return scale_axis(0);
  if (property == "scale.y") return scale_axis(1);
  if (property == "scale") return scale_axis(2);
  if (property == "rotation")
    return [r](float v) {
      if (r) r->transform().set_local_rotation(v);
    };
  if (property == "active")
    return [r](float v) {
      // Calls set_active only when the state differs, so a key held at 1 does not activate again
      // each frame.
      if (r && r->active_self() != (v >= 0.5f)) r->set_active(v >= 0.5f);
    };
  static const char* k_channels[] = {"color.r", "color.g", "color.b", "color.a"};
  for (int ch = 0; ch < 4; ++ch) {
    if (property == k_channels[ch])
      return [r, ch](float v) {
        if (r) set_channel(*r, ch, v);
      };
  }
  if (property == "alpha")
    return [r](float v) {
      if (r) set_alpha(*r, v);
    };
  if (property == "fill")
    return [r](float v) {
      if (!r) return;
      if (auto* img = r->get_component<ui::image>()) img->set_fill_amount(v);
    };
  // Test the result before calling it: invoking an empty std::function throws.
  return {};
}

}  // namespace engine
