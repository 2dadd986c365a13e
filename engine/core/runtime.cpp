#include "engine/core/runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/ref_snapshot.h"

namespace engine {
namespace {

runtime*& current_slot() {
  static runtime* rt = nullptr;
  return rt;
}

constexpr std::size_t k_no_slot = static_cast<std::size_t>(-1);

}  // namespace

runtime::runtime(std::unique_ptr<clock_source> clock)
    : previous_(current_slot()), clock_(clock ? std::move(clock) : std::make_unique<steady_clock_source>()) {
  current_slot() = this;
  clock_origin_ = last_clock_ = clock_->seconds();
  wall_clock_ = [] { return std::chrono::system_clock::now(); };

  std::vector<std::filesystem::path> roots;
  if (const char* env = std::getenv("CM_ASSETS_DIR"); env && *env) roots.emplace_back(env);
  roots.emplace_back(CM_BAKED_ASSETS_DIR);
  roots.emplace_back(CM_SOURCE_ASSETS_DIR);
  resources_.set_roots(std::move(roots));
  resources_.register_loader<object_template>([this](const std::string& path, std::string& error) {
    auto t = templates_.find(path);
    if (!t) error = "no template registered at \"" + path + "\"";
    return t;
  });
}

runtime::~runtime() {
  for (auto& e : routines_) {
    e.stopped = true;
    destroy_routine_entry(e);
  }
  routines_.clear();
  while (!roots_.empty()) destroy_object_now(roots_.back().get());
  // Routines started from on_destroy calls of the teardown (unowned ones survive it).
  for (auto& e : routines_) destroy_routine_entry(e);
  routines_.clear();
  while (!services_.empty()) services_.pop_back();
  current_slot() = previous_;
}

runtime& runtime::current() {
  if (!current_slot()) {
    std::fputs("engine: no runtime exists\n", stderr);
    std::abort();
  }
  return *current_slot();
}

runtime* runtime::current_or_null() { return current_slot(); }

std::chrono::system_clock::time_point runtime::wall_clock_now() const { return wall_clock_(); }

// --- frame loop -----------------------------------------------------------------

void runtime::step() {
  const double now = clock_->seconds();
  double raw = now - last_clock_;
  last_clock_ = now;
  if (raw < 0.0) raw = 0.0;
  time_.realtime_since_startup = now - clock_origin_;
  const float unscaled = static_cast<float>(std::min(raw, static_cast<double>(time_.maximum_delta_time)));
  time_.unscaled_delta_time = unscaled;
  time_.delta_time = unscaled * time_.time_scale;
  time_.time += time_.delta_time;
  time_.unscaled_time += unscaled;
  ++time_.frame_count;

  resources_.pump();
  if (!pending_instantiates_.empty()) {
    auto due = std::move(pending_instantiates_);
    pending_instantiates_.clear();
    for (auto& p : due) {
      std::string error;
      game_object* parent = p.parent.get();
      game_object* obj = nullptr;
      if (p.had_parent && !parent)
        error = "the parent was destroyed before \"" + p.path + "\" was built";
      else
        obj = instantiate(p.path, parent, &error);
      if (p.done) p.done(obj, error);
    }
  }

  run_systems(phase::input);
  update_components(false);
  run_systems(phase::update);
  step_routines();
  update_components(true);
  run_systems(phase::late_update);
  run_systems(phase::render);
  end_of_frame();
}

void runtime::run(std::uint64_t max_frames, bool paced) {
  using namespace std::chrono;
  auto next = steady_clock::now();
  std::uint64_t frames = 0;
  while (!quit_requested_ && (max_frames == 0 || frames < max_frames)) {
    step();
    ++frames;
    if (paced && time_.target_frame_rate > 0) {
      next += duration_cast<steady_clock::duration>(duration<double>(1.0 / time_.target_frame_rate));
      const auto now = steady_clock::now();
      if (next > now)
        std::this_thread::sleep_until(next);
      else
        next = now;
    }
  }
}

void runtime::request_quit() { quit_requested_ = true; }

void runtime::set_application_paused(bool paused) {
  for (component* c : std::vector<component*>(updatables_))
    if (c && c->alive()) c->on_application_pause(paused);
}

void runtime::set_application_focused(bool focused) {
  for (component* c : std::vector<component*>(updatables_))
    if (c && c->alive()) c->on_application_focus(focused);
}

int runtime::add_system(phase ph, int order, system_fn fn) {
  const int id = next_system_id_++;
  system_entry e{id, ph, order, fn ? std::make_shared<const system_fn>(std::move(fn)) : nullptr};
  auto pos = std::upper_bound(systems_.begin(), systems_.end(), e, [](const system_entry& a, const system_entry& b) {
    return a.ph != b.ph ? a.ph < b.ph : a.order < b.order;
  });
  systems_.insert(pos, std::move(e));
  return id;
}

void runtime::remove_system(int id) {
  for (auto& s : systems_)
    if (s.id == id) s.fn.reset();  // erased after the current pass
}

void runtime::run_systems(phase ph) {
  // Index-based so that systems may add or remove systems while running.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].ph != ph || !systems_[i].fn) continue;
    const int id = systems_[i].id;
    const auto fn = systems_[i].fn;  // the entry may move or leave while it runs
    (*fn)(*this);
    if (i >= systems_.size() || systems_[i].id != id) {
      // The list changed: find our place again.
      i = 0;
      while (i < systems_.size() && systems_[i].id != id) ++i;
      if (i == systems_.size()) break;
    }
  }
  std::erase_if(systems_, [](const system_entry& s) { return !s.fn; });
}

void runtime::register_updatable(component* c) {
  // A component without frame or application hooks has nothing to be
  // called for: the frame loop never visits it.
  if (c->update_slot_ != k_no_slot || c->hooks_ == 0) return;
  c->update_slot_ = updatables_.size();
  updatables_.push_back(c);
}

void runtime::unregister_updatable(component* c) {
  if (c->update_slot_ == k_no_slot) return;
  if (c->update_slot_ < updatables_.size() && updatables_[c->update_slot_] == c) {
    updatables_[c->update_slot_] = nullptr;
    ++null_updatables_;
  }
  c->update_slot_ = k_no_slot;
}

void runtime::update_components(bool late) {
  const std::size_t n = updatables_.size();
  if (!late) {
    // Every component about to run its first update starts first.
    for (std::size_t i = 0; i < n; ++i) {
      component* c = updatables_[i];
      if (!c || c->started_ || !c->enable_called_ || !c->enabled_ || !c->owner_->active_in_hierarchy_) continue;
      c->started_ = true;
      c->start();
    }
  }
  const frame_hooks hook = late ? hook_bits::late_update : hook_bits::update;
  for (std::size_t i = 0; i < n; ++i) {
    component* c = updatables_[i];
    // Only components inside an on_enable / on_disable pair: one marked for
    // destroy that was deactivated is not enabled again and stays quiet.
    if (!c || !(c->hooks_ & hook) || !c->started_ || !c->enable_called_ || !c->enabled_ ||
        !c->owner_->active_in_hierarchy_)
      continue;
    if (late)
      c->late_update();
    else
      c->update();
  }
}

void runtime::end_of_frame() {
  run_systems(phase::end_of_frame);
  process_destroys();

  for (auto it = scene_loads_.begin(); it != scene_loads_.end();) {
    auto op = *it;
    if (op->progress_ < 0.9f) op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
    if (op->progress_ >= 0.9f && op->allow_activation && scene_switch_.empty()) {
      it = scene_loads_.erase(it);
      do_scene_switch(op->scene_);
      op->progress_ = 1.0f;
      op->done_ = true;
      if (op->completed) op->completed(*op);
    } else {
      ++it;
    }
  }
  if (!scene_switch_.empty()) {
    const std::string name = std::move(scene_switch_);
    scene_switch_.clear();
    do_scene_switch(name);
  }

  if (null_updatables_ > 64 && null_updatables_ * 4 > updatables_.size()) {
    std::erase(updatables_, nullptr);
    for (std::size_t i = 0; i < updatables_.size(); ++i) updatables_[i]->update_slot_ = i;
    null_updatables_ = 0;
  }

  if (quit_requested_ && !quit_notified_) {
    quit_notified_ = true;
    for (component* c : std::vector<component*>(updatables_))
      if (c && c->alive()) c->on_application_quit();
    for (auto& fn : quit_listeners_) fn();
  }
}

// --- objects ----------------------------------------------------------------------

game_object* runtime::create_object(std::string name, game_object* parent) {
  auto obj = std::unique_ptr<game_object>(new game_object(*this, std::move(name)));
  game_object* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_id_ = parent->scene_id_;
    parent->children_.push_back(std::move(obj));
  } else {
    attach_root(std::move(obj));
  }
  raw->update_active_state(parent ? parent->active_in_hierarchy_ : true);
  return raw;
}

std::vector<std::unique_ptr<game_object>>& runtime::siblings_of(game_object* obj) {
  return obj->parent_ ? obj->parent_->children_ : roots_;
}

std::unique_ptr<game_object> runtime::detach(game_object* obj) {
  auto& sibs = siblings_of(obj);
  for (auto it = sibs.begin(); it != sibs.end(); ++it) {
    if (it->get() == obj) {
      auto owned = std::move(*it);
      sibs.erase(it);
      obj->parent_ = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void runtime::attach_root(std::unique_ptr<game_object> obj, std::size_t index) {
  obj->parent_ = nullptr;
  if (!obj->persistent_) obj->scene_id_ = active_scene_id_;
  if (index >= roots_.size())
    roots_.push_back(std::move(obj));
  else
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(obj));
}

void runtime::destroy(game_object* obj, float delay) {
  if (!obj || !obj->alive()) return;
  if (delay <= 0.0f) obj->destroy_pending_ = true;
  destroys_.push_back({ref<game_object>(obj), {}, delay > 0.0f ? time_.time + delay : -1.0});
}

void runtime::destroy(component* c, float delay) {
  if (!c || !c->alive()) return;
  destroys_.push_back({{}, ref<component>(c), delay > 0.0f ? time_.time + delay : -1.0});
  if (delay <= 0.0f && !c->destroy_pending_) {
    c->destroy_pending_ = true;
    c->on_destroy_pending();
  }
}

void runtime::destroy_immediate(game_object* obj) {
  if (obj && obj->alive()) destroy_object_now(obj);
}

void runtime::destroy_immediate(component* c) {
  if (c && c->alive()) destroy_component_now(c);
}

void runtime::dont_destroy_on_load(game_object* obj) {
  if (!obj) return;
  obj->root()->persistent_ = true;
}

void runtime::process_destroys() {
  // Destroys requested from on_destroy run in the same pass, a bounded number of times.
  for (int pass = 0; pass < 16 && !destroys_.empty(); ++pass) {
    auto list = std::move(destroys_);
    destroys_.clear();
    bool any = false;
    for (auto& d : list) {
      if (d.at_time > time_.time) {
        destroys_.push_back(std::move(d));
        continue;
      }
      any = true;
      if (game_object* o = d.obj.get()) destroy_object_now(o);
      if (component* c = d.comp.get()) destroy_component_now(c);
    }
    if (!any) break;
  }
}

// The last calls of a component: on_disable if it is still enabled (a destroy
// may begin inside its object's own deactivation, before that pass reached
// it), its routines stopped, on_destroy if awake ran. False when a callback
// destroyed it meanwhile.
bool runtime::retire_component(component* c) {
  ref<component> r(c);
  if (!c->destroy_pending_) {
    c->destroy_pending_ = true;
    c->on_destroy_pending();
    if (!r) return false;
  }
  if (c->enable_called_) {
    c->enable_called_ = false;
    c->on_disable();
    if (!r) return false;
  }
  stop_routines_of(c);
  if (c->awoken_) {
    // Cleared first: on_destroy may destroy the owner, which must not call it again.
    c->awoken_ = false;
    c->on_destroy();
  }
  return static_cast<bool>(r);
}

void runtime::destroy_component_now(component* c) {
  if (!retire_component(c)) return;
  unregister_updatable(c);
  game_object* owner = c->owner_;
  auto& comps = owner->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it) {
    if (it->get() == c) {
      auto owned = std::move(*it);
      comps.erase(it);
      owned.reset();
      owner->recount_kinds();
      return;
    }
  }
}

void runtime::destroy_object_now(game_object* obj) {
  ref<game_object> self(obj);
  // Mark the whole tree first so that finds and handles skip it.
  std::vector<ref<game_object>> tree;
  auto collect = [&tree](auto&& rec, game_object* o) -> void {
    o->destroy_pending_ = true;
    o->dying_ = true;
    tree.emplace_back(o);
    for (const auto& ch : o->children_) rec(rec, ch.get());
  };
  collect(collect, obj);

  // Disable (children see their parent go inactive), then on_destroy for all.
  // Held even when already inactive, so that no callback can wake the tree up
  // again while it is being destroyed.
  obj->held_ = true;
  obj->update_active_state(false);
  // Begun from inside an outer deactivation, the root may already read as
  // inactive while descendants that pass has not reached yet are still
  // active: deactivate those too (the list is parents first).
  for (auto& r : tree)
    if (game_object* o = r.get(); o && o->active_in_hierarchy_) o->update_active_state(false);
  if (!self) return;  // a callback destroyed it already
  // Collect again: on_disable calls may have created children under the tree
  // while it was still active (those are awake and need their on_destroy).
  tree.clear();
  collect(collect, obj);
  for (auto& r : tree) {
    game_object* o = r.get();
    if (!o) continue;
    ref_snapshot<component> comps(o->components_);
    for (auto& rc : comps)
      if (component* c = rc.get()) retire_component(c);
  }
  if (!self) return;
  for (auto& r : tree) {
    if (game_object* o = r.get()) {
      for (const auto& c : o->components_) {
        unregister_updatable(c.get());
        stop_routines_of(c.get());
      }
    }
  }
  auto owned = detach(obj);
  owned.reset();
}

namespace {

// Depth-first over the active, not yet destroyed objects; stops when `fn`
// answers true and returns that object.
template <class Fn>
game_object* first_active(const std::vector<std::unique_ptr<game_object>>& roots, Fn&& fn) {
  auto rec = [&](auto&& self, game_object* o) -> game_object* {
    if (!o->active_in_hierarchy() || o->destroy_pending()) return nullptr;
    if (fn(o)) return o;
    for (std::size_t i = 0; i < o->child_count(); ++i)
      if (game_object* hit = self(self, o->child(i))) return hit;
    return nullptr;
  };
  for (const auto& r : roots)
    if (game_object* hit = rec(rec, r.get())) return hit;
  return nullptr;
}

}  // namespace

game_object* runtime::find_with_tag(std::string_view tag) const {
  return first_active(roots_, [tag](game_object* o) { return o->tag() == tag; });
}

std::vector<game_object*> runtime::find_all_with_tag(std::string_view tag) const {
  std::vector<game_object*> out;
  first_active(roots_, [&](game_object* o) {
    if (o->tag() == tag) out.push_back(o);
    return false;
  });
  return out;
}

game_object* runtime::find(std::string_view name_or_path) const {
  const auto usable = [](game_object* o) { return o && o->active_in_hierarchy() && !o->destroy_pending(); };
  if (name_or_path.find('/') == std::string_view::npos)
    return first_active(roots_, [name_or_path](game_object* o) { return o->name() == name_or_path; });

  // A path: from a named root when it starts with '/', else from any root
  // (the first segment may name the root itself).
  const bool rooted = name_or_path.front() == '/';
  const std::string_view path = rooted ? name_or_path.substr(1) : name_or_path;
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const auto& r : roots_) {
    game_object* o = nullptr;
    if (r->name() == head) o = rest.empty() ? r.get() : r->find_child(rest);
    if (!o && !rooted) o = r->find_child(path);
    if (usable(o)) return o;
  }
  return nullptr;
}

std::size_t runtime::object_count() const {
  std::size_t n = 0;
  auto rec = [&](auto&& self, const game_object* o) -> void {
    ++n;
    for (const auto& ch : o->children_) self(self, ch.get());
  };
  for (const auto& r : roots_) rec(rec, r.get());
  return n;
}

// --- templates ------------------------------------------------------------------------

game_object* runtime::instantiate(const object_template& tpl, game_object* parent) {
  auto obj = std::unique_ptr<game_object>(new game_object(*this, tpl.name()));
  game_object* raw = obj.get();
  raw->held_ = true;
  if (parent) {
    raw->parent_ = parent;
    raw->scene_id_ = parent->scene_id_;
    parent->children_.push_back(std::move(obj));
  } else {
    attach_root(std::move(obj));
  }
  ref<game_object> r(raw);
  tpl.build(*raw);
  if (!r) return nullptr;
  raw->held_ = false;
  raw->update_active_state(raw->parent_ ? raw->parent_->active_in_hierarchy_ : true);
  return r.get();
}

game_object* runtime::instantiate(const std::string& path, game_object* parent, std::string* error) {
  auto res = resources_.load<object_template>(path);
  if (!res) {
    CM_ENGINE_ERROR("engine", "instantiate: " + res.error);
    if (error) *error = res.error;
    return nullptr;
  }
  return instantiate(*res.asset, parent);
}

void runtime::instantiate_async(const std::string& path, game_object* parent,
                                std::function<void(game_object*, const std::string&)> done) {
  pending_instantiates_.push_back({path, ref<game_object>(parent), parent != nullptr, std::move(done)});
}

// --- scenes -----------------------------------------------------------------------------

void runtime::register_scene(const std::string& name, scene_builder builder) { scenes_[name] = std::move(builder); }

std::vector<std::string> runtime::scene_names() const {
  std::vector<std::string> out;
  out.reserve(scenes_.size());
  for (const auto& [name, builder] : scenes_) out.push_back(name);
  return out;
}

bool runtime::load_scene(const std::string& name) {
  if (!has_scene(name)) {
    CM_ENGINE_ERROR("engine", "load_scene: unknown scene \"" + name + "\"");
    return false;
  }
  scene_switch_ = name;
  return true;
}

bool runtime::load_scene_now(const std::string& name) {
  if (!has_scene(name)) {
    CM_ENGINE_ERROR("engine", "load_scene_now: unknown scene \"" + name + "\"");
    return false;
  }
  do_scene_switch(name);
  return true;
}

std::shared_ptr<scene_load> runtime::load_scene_async(const std::string& name) {
  if (!has_scene(name)) {
    CM_ENGINE_ERROR("engine", "load_scene_async: unknown scene \"" + name + "\"");
    return nullptr;
  }
  auto op = std::make_shared<scene_load>();
  op->scene_ = name;
  scene_loads_.push_back(op);
  return op;
}

void runtime::do_scene_switch(const std::string& name) {
  // Objects created by the old scene's on_disable / on_destroy calls belong
  // to the old scene too: sweep again until only persistent trees are left
  // (bounded, in case every teardown spawns another object).
  for (int pass = 0; pass < 16; ++pass) {
    std::vector<ref<game_object>> old;
    for (const auto& r : roots_)
      if (!r->persistent_) old.emplace_back(r.get());
    if (old.empty()) break;
    for (auto& r : old)
      if (game_object* o = r.get()) destroy_object_now(o);
  }
  active_scene_ = name;
  ++active_scene_id_;
  auto it = scenes_.find(name);
  if (it != scenes_.end()) {
    auto builder = it->second;
    builder(*this);
  }
  // A listener may add or remove listeners: call a copy.
  const auto listeners = scene_listeners_;
  for (const auto& [id, fn] : listeners) fn(name);
}

int runtime::add_scene_listener(std::function<void(const std::string&)> fn) {
  if (!fn) return 0;
  const int id = next_scene_listener_id_++;
  scene_listeners_.emplace_back(id, std::move(fn));
  return id;
}

void runtime::remove_scene_listener(int id) {
  std::erase_if(scene_listeners_, [id](const auto& e) { return e.first == id; });
}

}  // namespace engine
