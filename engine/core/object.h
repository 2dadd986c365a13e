// Scene objects, their 2D transforms and components.
//
// Objects live in a runtime (see runtime.h). A runtime owns its root objects,
// objects own their children and components. Everything is main-thread.
//
// Component lifecycle, as the frame loop calls it:
//   awake       once, when the component first exists on an object that is
//               active in the hierarchy (the creation hook)
//   on_enable   each time it becomes enabled while its object is active
//   start       once, before its first update
//   update / late_update   every frame while enabled and active
//   on_disable  each time it stops being enabled-and-active
//   on_destroy  once, when destroyed (only if awake ran)
#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class runtime;
class game_object;
class component;
class routine;
using routine_id = unsigned long long;

// Told when an object's own local position is set (a move of this object,
// not of an ancestor). One watcher a transform; the interface's rectangles
// use it to notice moves made directly through the transform.
class transform_watcher {
 public:
  virtual void on_local_position_set() = 0;

 protected:
  ~transform_watcher() = default;
};

// The 2D transform of a scene object. Rotation is in degrees about the
// screen axis; z only orders drawing and is carried through unchanged.
class node_transform {
 public:
  explicit node_transform(game_object& owner) : owner_(owner) {}

  vec3 local_position() const { return local_position_; }
  void set_local_position(vec3 p);
  float local_rotation() const { return local_rotation_; }
  void set_local_rotation(float degrees);
  vec3 local_scale() const { return local_scale_; }
  void set_local_scale(vec3 s);

  vec3 position() const;
  void set_position(vec3 p);
  float rotation() const;
  void set_rotation(float degrees);
  vec3 lossy_scale() const;

  const mat2d& local_to_world() const;
  mat2d world_to_local() const { return local_to_world().inverse(); }
  vec2 transform_point(vec2 local) const { return local_to_world().apply(local); }
  vec2 inverse_transform_point(vec2 world) const { return world_to_local().apply(world); }

  void translate(vec3 delta) { set_local_position(local_position_ + delta); }

  game_object& owner() const { return owner_; }
  // Bumped on every change of this transform or an ancestor's.
  unsigned long long version() const { return version_; }

  // Null: no watcher. The watcher must clear itself before it goes.
  void set_watcher(transform_watcher* w) { watcher_ = w; }
  transform_watcher* watcher() const { return watcher_; }

 private:
  friend class game_object;
  void mark_dirty();

  game_object& owner_;
  transform_watcher* watcher_ = nullptr;
  vec3 local_position_{};
  float local_rotation_ = 0.0f;
  vec3 local_scale_{1.0f, 1.0f, 1.0f};
  mutable mat2d world_{};
  mutable bool world_dirty_ = true;
  unsigned long long version_ = 0;
};

// Component kinds: a class that hot paths look up often declares one bit
// with CM_COMPONENT_KIND (the bits are handed out where those classes live,
// see engine/ui/component_cast.h) and sets it in its constructor with
// add_kinds. get_component and its relatives then find it by the bit, without
// a dynamic_cast; a class without its own bit is found by dynamic_cast.
using kind_mask = std::uint32_t;

#define CM_COMPONENT_KIND(cls, bit)                 \
  static constexpr ::engine::kind_mask kind = bit; \
  using kind_class = cls

// T declares its own kind (a derived class that inherits its base's bit does not).
template <class T>
concept has_own_kind = requires {
  { T::kind } -> std::convertible_to<kind_mask>;
  typename T::kind_class;
} && std::is_same_v<typename T::kind_class, T>;

// A dense number for each concrete component class, handed out when the
// first component of the class joins an object.
std::uint32_t component_type_number(const std::type_info& type);

// The per-frame and application hooks a component class overrides (a bit
// each), told from its class where it is added: the frame loop visits only
// components that have one, in the order they woke. A hook is overridden
// when the class, or a base between it and component, declares it.
using frame_hooks = std::uint8_t;
namespace hook_bits {
inline constexpr frame_hooks start = 1u << 0;
inline constexpr frame_hooks update = 1u << 1;
inline constexpr frame_hooks late_update = 1u << 2;
// on_application_pause, on_application_focus, on_application_quit.
inline constexpr frame_hooks application = 1u << 3;
}  // namespace hook_bits

class component : public object_base {
 public:
  component() = default;
  ~component() override;

  // The kind bits of this component's class and its bases.
  kind_mask kinds() const { return kinds_; }
  // The component as a T, or null. A class with its own kind bit is told by
  // the bit; any other is a dynamic_cast asked once for each concrete class
  // (a failing one compares type names string by string) and remembered as
  // the offset of T in that class, or that there is none.
  template <class T>
  static T* as(component* c) {
    if constexpr (has_own_kind<T>) {
      return c && (c->kinds_ & T::kind) ? static_cast<T*>(c) : nullptr;
    } else {
      if (!c) return nullptr;
      static std::vector<std::ptrdiff_t> offsets;  // by type number
      const std::uint32_t n = c->type_number_;
      if (n < offsets.size()) {
        const std::ptrdiff_t o = offsets[n];
        if (o == k_not_a) return nullptr;
        if (o != k_unknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + o);
      }
      T* r = dynamic_cast<T*>(c);
      if (n != k_no_type_number) {
        if (n >= offsets.size()) offsets.resize(n + 1, k_unknown);
        offsets[n] = r ? reinterpret_cast<char*>(r) - reinterpret_cast<char*>(c) : k_not_a;
      }
      return r;
    }
  }

  game_object& owner() const { return *owner_; }
  node_transform& transform() const;
  runtime& rt() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool is_active_and_enabled() const;
  bool destroy_pending() const { return destroy_pending_; }

  // Frame-stepped routines owned by this component. They run only while the
  // owner is active in the hierarchy and end when it is destroyed.
  routine_id start_routine(routine r);
  void stop_routine(routine_id id);
  void stop_all_routines();

  // The hooks of this component's class (hook_bits).
  frame_hooks hooks() const { return hooks_; }
  template <class T>
  static constexpr frame_hooks hooks_of();

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_application_quit() {}
  // A named message (animation events and the like). Return true if handled.
  virtual bool on_message(std::string_view /*name*/, const std::any& /*arg*/) { return false; }
  // Changes of the tree around the component's object (whether or not it is
  // active): it was added to its object, the object moved under another
  // parent, a child of the object moved under another parent or changed its
  // place among its siblings, and the component began to be destroyed (finds
  // skip it from then on; on_destroy comes later, and only after awake).
  virtual void on_attached() {}
  virtual void on_parent_changed() {}
  virtual void on_children_changed() {}
  virtual void on_destroy_pending() {}

 protected:
  void add_kinds(kind_mask k) { kinds_ |= k; }

 private:
  friend class game_object;
  friend class runtime;

  static constexpr std::ptrdiff_t k_unknown = PTRDIFF_MIN;
  static constexpr std::ptrdiff_t k_not_a = PTRDIFF_MIN + 1;
  static constexpr std::uint32_t k_no_type_number = UINT32_MAX;

  game_object* owner_ = nullptr;
  kind_mask kinds_ = 0;
  // Set when the component joins its object.
  std::uint32_t type_number_ = k_no_type_number;
  frame_hooks hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_called_ = false;
  bool started_ = false;
  bool destroy_pending_ = false;
  std::size_t update_slot_ = static_cast<std::size_t>(-1);
};

class game_object final : public object_base {
 public:
  ~game_object() override;

  runtime& rt() const { return rt_; }
  node_transform& transform() { return transform_; }
  const node_transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }
  void set_layer_recursive(int layer);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool on);
  bool destroy_pending() const { return destroy_pending_; }
  // Survives scene loads (applies to the root of this object's tree).
  bool persistent() const;

  // Hierarchy.
  game_object* parent() const { return parent_; }
  game_object* root();
  std::size_t child_count() const { return children_.size(); }
  game_object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // A descendant by a path of names separated by '/', e.g. "panel/btn_ok".
  game_object* find_child(std::string_view path) const;
  std::size_t sibling_index() const;
  void set_sibling_index(std::size_t index);
  void set_as_first_sibling() { set_sibling_index(0); }
  void set_as_last_sibling();
  bool is_child_of(const game_object* other) const;
  // Moves under a new parent (null: to the root of its scene).
  void set_parent(game_object* new_parent, bool world_position_stays = true);
  game_object* create_child(std::string child_name);

  // Components.
  template <class T, class... Args>
  T* add_component(Args&&... args);
  template <class T>
  T* get_component() const;
  template <class T>
  std::vector<T*> get_components() const;
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  // The same components put into `out` (emptied first), so a caller that
  // keeps or borrows a list asks the heap for nothing.
  template <class T>
  void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const;
  template <class T>
  T* get_component_in_parent() const;
  // Destroys the first component of type T at the end of the frame.
  template <class T>
  bool remove_component();
  const std::vector<std::unique_ptr<component>>& components() const { return components_; }
  // The kind bits of every component the object holds (those being
  // destroyed may still count): a quick "none of these here".
  kind_mask kinds() const { return kinds_; }

  // Calls on_message of every live component; returns whether any handled it.
  bool send_message(std::string_view msg, const std::any& arg = {});

 private:
  friend class runtime;
  friend class component;
  friend class node_transform;

  game_object(runtime& rt, std::string name);
  component* attach(std::unique_ptr<component> c, frame_hooks hooks);
  void update_active_state(bool parent_active);
  void activate_components();
  void deactivate_components();
  void recount_kinds();
  void tell_parent_changed();
  void tell_children_changed();

  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive) const;
  template <class T>
  T* first_in_children(bool include_inactive) const;

  runtime& rt_;
  node_transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroy_pending_ = false;
  bool persistent_ = false;
  bool held_ = false;  // a template root under construction, or a tree being destroyed: stays inactive
  bool dying_ = false;  // inside destroy_object_now: the tree can no longer change parents
  int scene_id_ = 0;
  game_object* parent_ = nullptr;
  std::vector<std::unique_ptr<game_object>> children_;
  std::vector<std::unique_ptr<component>> components_;
  kind_mask kinds_ = 0;
};

// ---------------------------------------------------------------------------

// &T::hook names the declaration that lookup finds: a pointer to a member
// of component only when no class below component declares the hook. One
// that cannot be named from here (redeclared protected or private, or
// overloaded) is declared below component too.
template <class T>
concept start_of_component = requires {
  { &T::start } -> std::same_as<void (component::*)()>;
};
template <class T>
concept update_of_component = requires {
  { &T::update } -> std::same_as<void (component::*)()>;
};
template <class T>
concept late_update_of_component = requires {
  { &T::late_update } -> std::same_as<void (component::*)()>;
};
template <class T>
concept application_hooks_of_component = requires {
  { &T::on_application_pause } -> std::same_as<void (component::*)(bool)>;
  { &T::on_application_focus } -> std::same_as<void (component::*)(bool)>;
  { &T::on_application_quit } -> std::same_as<void (component::*)()>;
};

template <class T>
constexpr frame_hooks component::hooks_of() {
  frame_hooks h = 0;
  if constexpr (!start_of_component<T>) h |= hook_bits::start;
  if constexpr (!update_of_component<T>) h |= hook_bits::update;
  if constexpr (!late_update_of_component<T>) h |= hook_bits::late_update;
  if constexpr (!application_hooks_of_component<T>) h |= hook_bits::application;
  return h;
}

template <class T, class... Args>
T* game_object::add_component(Args&&... args) {
  static_assert(std::is_base_of_v<component, T>, "add_component needs a component type");
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  ref<T> r(c.get());
  attach(std::move(c), component::hooks_of<T>());
  return r.get();
}

template <class T>
T* game_object::get_component() const {
  if constexpr (has_own_kind<T>)
    if (!(kinds_ & T::kind)) return nullptr;
  for (const auto& c : components_) {
    if (c->destroy_pending_) continue;
    if (auto* t = component::as<T>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> game_object::get_components() const {
  std::vector<T*> out;
  if constexpr (has_own_kind<T>)
    if (!(kinds_ & T::kind)) return out;
  for (const auto& c : components_) {
    if (c->destroy_pending_) continue;
    if (auto* t = component::as<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void game_object::collect_in_children(std::vector<T*>& out, bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return;
  for (const auto& c : components_) {
    if (c->destroy_pending_) continue;
    if (auto* t = component::as<T>(c.get())) out.push_back(t);
  }
  for (const auto& ch : children_) ch->collect_in_children(out, include_inactive);
}

template <class T>
T* game_object::first_in_children(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return nullptr;
  for (const auto& c : components_) {
    if (c->destroy_pending_) continue;
    if (auto* t = component::as<T>(c.get())) return t;
  }
  for (const auto& ch : children_)
    if (T* t = ch->first_in_children<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
T* game_object::get_component_in_children(bool include_inactive) const {
  return first_in_children<T>(include_inactive);
}

template <class T>
std::vector<T*> game_object::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  collect_in_children(out, include_inactive);
  return out;
}

template <class T>
void game_object::get_components_in_children(std::vector<T*>& out, bool include_inactive) const {
  out.clear();
  collect_in_children(out, include_inactive);
}

template <class T>
T* game_object::get_component_in_parent() const {
  for (const game_object* o = this; o; o = o->parent_) {
    if (auto* t = o->get_component<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
