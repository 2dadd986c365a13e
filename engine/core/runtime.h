// The runtime: scene objects, the frame loop, time, routines, scenes,
// templates and resources. One runtime is current at a time (the game's, or a
// test's); runtime::current() reaches it from code that has no object at hand.
//
// One frame, in this fixed order:
//   1. time (read the clock once)
//   2. input systems
//   3. update of every enabled, active component (start before the first)
//   4. update systems (tweens, network pumps, ...)
//   5. routines
//   6. late update of components, then late-update systems (layout)
//   7. render systems
//   8. end of frame: end-of-frame systems, due destroys, scene changes
#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"

namespace engine {

enum class phase { input, update, late_update, render, end_of_frame };

// A frame-stepped scene load.
class scene_load {
 public:
  const std::string& scene() const { return scene_; }
  float progress() const { return progress_; }
  bool done() const { return done_; }
  // While false, the load holds at 0.9 without switching scenes.
  bool allow_activation = true;
  std::function<void(scene_load&)> completed;

 private:
  friend class runtime;
  std::string scene_;
  float progress_ = 0.0f;
  bool done_ = false;
};

class runtime {
 public:
  using scene_builder = std::function<void(runtime&)>;
  using system_fn = std::function<void(runtime&)>;

  // The runtime becomes current; the previous current one is restored when
  // this one is destroyed. Without a clock it uses the steady clock.
  explicit runtime(std::unique_ptr<clock_source> clock = nullptr);
  ~runtime();
  runtime(const runtime&) = delete;
  runtime& operator=(const runtime&) = delete;

  static runtime& current();
  static runtime* current_or_null();

  // --- frame loop --------------------------------------------------------
  void step();
  // Steps until quit is requested (or max_frames > 0 frames ran), pacing to
  // the target frame rate unless `paced` is false.
  void run(std::uint64_t max_frames = 0, bool paced = true);
  void request_quit();
  bool quit_requested() const { return quit_requested_; }
  void add_quit_listener(std::function<void()> fn) { quit_listeners_.push_back(std::move(fn)); }
  // Application pause / focus (phones), broadcast to components.
  void set_application_paused(bool paused);
  void set_application_focused(bool focused);

  int add_system(phase ph, int order, system_fn fn);
  void remove_system(int id);

  // --- time ----------------------------------------------------------------
  const frame_time& time() const { return time_; }
  void set_time_scale(float scale) { time_.time_scale = scale < 0.0f ? 0.0f : scale; }
  void set_target_frame_rate(int fps) { time_.target_frame_rate = fps; }
  void set_maximum_delta_time(float dt) { time_.maximum_delta_time = dt; }
  clock_source& clock() { return *clock_; }
  std::chrono::system_clock::time_point wall_clock_now() const;
  void set_wall_clock(wall_clock_fn fn) { wall_clock_ = std::move(fn); }

  device_info& device() { return device_; }
  const device_info& device() const { return device_; }

  // --- services ------------------------------------------------------------
  // One object per type owned by the runtime (audio, network, ...). Services
  // outlive every scene object and go in the reverse order of their adding.
  template <class T, class... Args>
  T& emplace_service(Args&&... args);
  template <class T>
  T* service() const;

  // --- objects -------------------------------------------------------------
  game_object* create_object(std::string name, game_object* parent = nullptr);
  // Destroys an object (with its children) or a component at the end of the
  // frame, or after `delay` seconds of scaled time.
  void destroy(game_object* obj, float delay = 0.0f);
  void destroy(component* c, float delay = 0.0f);
  void destroy_immediate(game_object* obj);
  void destroy_immediate(component* c);
  void dont_destroy_on_load(game_object* obj);

  std::size_t root_count() const { return roots_.size(); }
  game_object* root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  // Active objects only, as the game expects of a find.
  game_object* find_with_tag(std::string_view tag) const;
  std::vector<game_object*> find_all_with_tag(std::string_view tag) const;
  // By name anywhere, or by a path from a root when it starts with '/'.
  game_object* find(std::string_view name_or_path) const;
  template <class T>
  T* find_component() const;
  template <class T>
  std::vector<T*> find_components() const;
  std::size_t object_count() const;

  // --- routines ------------------------------------------------------------
  // A routine without an owner runs until it ends or the runtime stops.
  routine_id start_routine(routine r, component* owner = nullptr);
  void stop_routine(routine_id id);
  void stop_routines_of(const component* owner);
  std::size_t running_routine_count() const;

  // --- templates and resources ---------------------------------------------
  template_registry& templates() { return templates_; }
  resource_cache& resources() { return resources_; }
  // Builds a template's tree; null (with `error` set) for an unknown path.
  game_object* instantiate(const std::string& path, game_object* parent = nullptr, std::string* error = nullptr);
  game_object* instantiate(const object_template& tpl, game_object* parent = nullptr);
  // Builds on the next frame and calls back (with null on failure).
  void instantiate_async(const std::string& path, game_object* parent,
                         std::function<void(game_object*, const std::string& error)> done);

  // --- scenes ---------------------------------------------------------------
  void register_scene(const std::string& name, scene_builder builder);
  bool has_scene(const std::string& name) const { return scenes_.count(name) != 0; }
  // Every registered scene name, in name order.
  std::vector<std::string> scene_names() const;
  const std::string& active_scene() const { return active_scene_; }
  // Switches at the end of this frame. False for an unknown scene.
  bool load_scene(const std::string& name);
  // Switches now; for start-up and tests, never from inside a component call.
  bool load_scene_now(const std::string& name);
  // Advances over several frames; null for an unknown scene.
  std::shared_ptr<scene_load> load_scene_async(const std::string& name);
  // Called after every scene load, once the scene's builder has run, with
  // the scene's name; an id for remove_scene_listener.
  int add_scene_listener(std::function<void(const std::string&)> fn);
  void remove_scene_listener(int id);

 private:
  friend class game_object;
  friend class component;

  struct system_entry {
    int id;
    phase ph;
    int order;
    // Shared with a pass that is running it (the entry may move or leave
    // while it runs); null once removed.
    std::shared_ptr<const system_fn> fn;
  };
  struct routine_entry {
    routine_id id;
    ref<component> owner;
    bool owned = false;
    // Outermost first; a one-deep stack (the usual) lives in recycled storage.
    std::vector<routine::handle_type, recycling_allocator<routine::handle_type>> stack;
    bool stopped = false;
    bool running = false;
  };
  struct pending_destroy {
    ref<game_object> obj;
    ref<component> comp;
    double at_time;
  };

  void run_systems(phase ph);
  void update_components(bool late);
  void step_routines();
  bool resume_routine(routine_entry& e);
  void arm_wait(routine::promise_type& p);
  bool wait_done(const routine_wait& w) const;
  void destroy_routine_entry(routine_entry& e);
  void end_of_frame();
  void process_destroys();
  void do_scene_switch(const std::string& name);
  void register_updatable(component* c);
  void unregister_updatable(component* c);
  void destroy_object_now(game_object* obj);
  void destroy_component_now(component* c);
  bool retire_component(component* c);
  std::unique_ptr<game_object> detach(game_object* obj);
  void attach_root(std::unique_ptr<game_object> obj, std::size_t index = static_cast<std::size_t>(-1));
  std::vector<std::unique_ptr<game_object>>& siblings_of(game_object* obj);

  runtime* previous_ = nullptr;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  std::unique_ptr<clock_source> clock_;
  double clock_origin_ = 0.0;
  double last_clock_ = 0.0;
  frame_time time_;
  wall_clock_fn wall_clock_;
  device_info device_;
  bool quit_requested_ = false;
  bool quit_notified_ = false;
  std::vector<std::function<void()>> quit_listeners_;

  std::vector<system_entry> systems_;
  int next_system_id_ = 1;

  std::vector<std::unique_ptr<game_object>> roots_;
  // The woken components whose class has a frame or application hook, in
  // the order they woke (null: gone, compacted at the end of a frame).
  std::vector<component*> updatables_;
  std::size_t null_updatables_ = 0;
  std::vector<pending_destroy> destroys_;
  int building_depth_ = 0;

  std::vector<routine_entry> routines_;
  routine_id next_routine_id_ = 1;
  int routine_depth_ = 0;

  template_registry templates_;
  resource_cache resources_;
  struct pending_instantiate {
    std::string path;
    ref<game_object> parent;
    bool had_parent;
    std::function<void(game_object*, const std::string&)> done;
  };
  std::vector<pending_instantiate> pending_instantiates_;

  std::map<std::string, scene_builder> scenes_;
  std::string active_scene_;
  int active_scene_id_ = 0;
  std::string scene_switch_;
  std::vector<std::shared_ptr<scene_load>> scene_loads_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> scene_listeners_;
  int next_scene_listener_id_ = 1;
};

// ---------------------------------------------------------------------------

template <class T>
bool game_object::remove_component() {
  for (const auto& c : components_) {
    if (c->destroy_pending_) continue;
    if (component::as<T>(c.get())) {
      rt_.destroy(c.get());
      return true;
    }
  }
  return false;
}

template <class T, class... Args>
T& runtime::emplace_service(Args&&... args) {
  for (auto& [type, ptr] : services_) {
    if (type == std::type_index(typeid(T))) {
      ptr = std::make_shared<T>(std::forward<Args>(args)...);
      return *static_cast<T*>(ptr.get());
    }
  }
  auto ptr = std::make_shared<T>(std::forward<Args>(args)...);
  T& ref = *ptr;
  services_.emplace_back(std::type_index(typeid(T)), std::move(ptr));
  return ref;
}

template <class T>
T* runtime::service() const {
  for (const auto& [type, ptr] : services_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(ptr.get());
  return nullptr;
}

template <class T>
T* runtime::find_component() const {
  for (const auto& r : roots_) {
    if (auto* t = r->get_component_in_children<T>(false)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> runtime::find_components() const {
  std::vector<T*> out;
  for (const auto& r : roots_) {
    auto v = r->get_components_in_children<T>(false);
    out.insert(out.end(), v.begin(), v.end());
  }
  return out;
}

}  // namespace engine
