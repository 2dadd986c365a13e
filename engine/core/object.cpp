/*
 * Keeps the scene tree consistent while objects move, switch on and off and gain components.
 * Transform setters store local values and mark the whole subtree dirty; world matrices are
 * rebuilt from the parent down when next read. Changes to activity, parent or components end in
 * component callbacks, and any callback may destroy, move or toggle the objects being worked on.
 * The code therefore updates its flags before calling out, walks snapshots of its lists, and
 * checks weak refs and flags again after each call.
 */
#include "engine/core/object.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/ref_snapshot.h"
#include "engine/core/runtime.h"

namespace engine {

// --- node_transform ---------------------------------------------------------

void node_transform::mark_dirty() {
  world_dirty_ = true;
  ++version_;
  // Does not stop at a child that is already dirty, because every change must also bump the
  // version of each descendant.
  for (const auto& ch : owner_.children_) ch->transform_.mark_dirty();
}

void node_transform::set_local_position(vec3 p) {
  local_position_ = p;
  mark_dirty();
  // Told last, so the watcher already reads the new position and version. set_position and
  // translate end up here too; a move of an ancestor does not.
  if (watcher_) watcher_->on_local_position_set();
}

void node_transform::set_local_rotation(float degrees) {
  local_rotation_ = degrees;
  mark_dirty();
}

void node_transform::set_local_scale(vec3 s) {
  local_scale_ = s;
  mark_dirty();
}

// Rebuilds the cached matrix if it is dirty, first asking the parent, which may rebuild its own.
// The result refers to the cache, so its contents change at a later rebuild; copy it to keep a
// value.
const mat2d& node_transform::local_to_world() const {
  if (world_dirty_) {
    const mat2d local = mat2d::trs(local_position_.xy(), local_rotation_, local_scale_.xy());
    world_ = owner_.parent_ ? owner_.parent_->transform_.local_to_world() * local : local;
    world_dirty_ = false;
  }
  return world_;
}

vec3 node_transform::position() const {
  const mat2d& m = local_to_world();
  // The matrix holds only x and y, so z is summed up the parent chain: a parent at z 2 and a local
  // z of 3 give 5.
  const float z = owner_.parent_ ? owner_.parent_->transform_.position().z + local_position_.z : local_position_.z;
  return {m.tx, m.ty, z};
}

void node_transform::set_position(vec3 p) {
  if (!owner_.parent_) {
    set_local_position(p);
    return;
  }
  const node_transform& pt = owner_.parent_->transform_;
  // A parent with a zero scale has no inverse; inverse() then returns identity and the world x and
  // y are stored as local ones.
  const vec2 local = pt.world_to_local().apply(p.xy());
  set_local_position({local.x, local.y, p.z - pt.position().z});
}

float node_transform::rotation() const {
  // A plain sum of angles, not wrapped: 350 under a parent at 20 reads 370.
  float r = local_rotation_;
  for (const game_object* o = owner_.parent_; o; o = o->parent_) r += o->transform_.local_rotation_;
  return r;
}

void node_transform::set_rotation(float degrees) {
  set_local_rotation(owner_.parent_ ? degrees - owner_.parent_->transform_.rotation() : degrees);
}

// Multiplies local scales up the chain and ignores rotation, so it cannot express the skew that a
// rotated child gets under an unevenly scaled parent.
vec3 node_transform::lossy_scale() const {
  vec3 s = local_scale_;
  for (const game_object* o = owner_.parent_; o; o = o->parent_) {
    s.x *= o->transform_.local_scale_.x;
    s.y *= o->transform_.local_scale_.y;
    s.z *= o->transform_.local_scale_.z;
  }
  return s;
}

// --- component ----------------------------------------------------------------

std::uint32_t component_type_number(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::uint32_t> numbers;
  // size() is read before the insertion, so new classes get 0, 1, 2 and so on, and a known class
  // keeps its number. component::as uses these numbers as vector indices, so they must stay dense.
  const auto [it, added] = numbers.try_emplace(std::type_index(type), static_cast<std::uint32_t>(numbers.size()));
  return it->second;
}


component::~component() {
  // Goes through the owner to reach the runtime, so an attached component must be destroyed while
  // its owner still exists.
  if (owner_ && update_slot_ != static_cast<std::size_t>(-1)) owner_->rt_.unregister_updatable(this);
}

// These accessors follow owner_, which is null until attach sets it, so a component's constructor
// must not use them.
node_transform& component::transform() const { return owner_->transform_; }
runtime& component::rt() const { return owner_->rt_; }
const std::string& component::name() const { return owner_->name_; }

bool component::is_active_and_enabled() const { return enabled_ && owner_ && owner_->active_in_hierarchy_; }

void component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object only the flag changes; activate_components acts on it when the object
  // becomes active.
  if (!owner_ || !owner_->active_in_hierarchy_) return;
  if (on) {
    if (destroy_pending_) return;  // a component marked for destroy is not enabled again
    // Reached, for example, when an earlier component's awake enables this one before
    // activate_components gets to it. Setting awoken_ and enable_called_ before each hook keeps
    // the two paths from calling it twice.
    if (!awoken_) {
      awoken_ = true;
      owner_->rt_.register_updatable(this);
      awake();
      if (!alive() || !enabled_ || !owner_->active_in_hierarchy_) return;
    }
    if (!enable_called_) {
      enable_called_ = true;
      on_enable();
    }
  } else if (enable_called_) {
    enable_called_ = false;
    on_disable();
  }
}

routine_id component::start_routine(routine r) { return owner_->rt_.start_routine(std::move(r), this); }
void component::stop_routine(routine_id id) { owner_->rt_.stop_routine(id); }
void component::stop_all_routines() { owner_->rt_.stop_routines_of(this); }

// --- game_object --------------------------------------------------------------

game_object::game_object(runtime& rt, std::string name) : rt_(rt), transform_(*this), name_(std::move(name)) {}

game_object::~game_object() {
  // Children first, so that no child outlives the transform it refers to.
  children_.clear();
  components_.clear();
}

void game_object::set_layer_recursive(int layer) {
  layer_ = layer;
  for (const auto& ch : children_) ch->set_layer_recursive(layer);
}

bool game_object::persistent() const {
  const game_object* o = this;
  while (o->parent_) o = o->parent_;
  return o->persistent_;
}

game_object* game_object::root() {
  game_object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void game_object::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  update_active_state(parent_ ? parent_->active_in_hierarchy_ : true);
}

void game_object::update_active_state(bool parent_active) {
  // held_ overrides both other inputs.
  const bool now = parent_active && active_self_ && !held_;
  // An unchanged result ends the walk here, since the children's input has not changed either.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  ref<game_object> self(this);
  if (now)
    activate_components();
  else
    deactivate_components();
  if (!self || active_in_hierarchy_ != now) return;  // a callback changed things under us

  ref_snapshot<game_object> kids(children_);
  for (auto& k : kids) {
    if (!self || active_in_hierarchy_ != now) return;
    // Skips a child that a callback destroyed or moved elsewhere; set_parent has already updated a
    // moved one.
    if (game_object* ch = k.get(); ch && ch->parent_ == this) ch->update_active_state(now);
  }
}

void game_object::activate_components() {
  // Components added by a callback are not in this snapshot; attach wakes them itself, as the
  // object already counts as active.
  ref_snapshot<component> comps(components_);
  for (auto& r : comps) {
    component* c = r.get();
    if (!c || c->destroy_pending_ || !active_in_hierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      rt_.register_updatable(c);
      c->awake();
      // Tests r, not c: awake may have destroyed the component and left c dangling.
      if (!r || !active_in_hierarchy_) continue;
    }
    if (c->enabled_ && !c->enable_called_) {
      c->enable_called_ = true;
      c->on_enable();
    }
  }
}

void game_object::deactivate_components() {
  ref_snapshot<component> comps(components_);
  // Routines end first: those started while the object is reactivated from
  // inside an on_disable below belong to the new activation and stay.
  for (auto& r : comps)
    if (component* c = r.get()) rt_.stop_routines_of(c);
  for (auto& r : comps) {
    component* c = r.get();
    // A callback may have made the object active again; the activation that
    // did so has seen the components still enabled, so they stay enabled.
    if (!c || active_in_hierarchy_) continue;
    if (c->enable_called_) {
      c->enable_called_ = false;
      c->on_disable();
    }
  }
}

void game_object::recount_kinds() {
  // Rebuilt from nothing because two components can share a bit, so one leaving does not mean its
  // bit can be cleared.
  kinds_ = 0;
  for (const auto& c : components_) kinds_ |= c->kinds_;
}

void game_object::tell_parent_changed() {
  ref_snapshot<component> comps(components_);
  for (auto& r : comps)
    if (component* c = r.get(); c && !c->destroy_pending_) c->on_parent_changed();
}

void game_object::tell_children_changed() {
  ref_snapshot<component> comps(components_);
  for (auto& r : comps)
    if (component* c = r.get(); c && !c->destroy_pending_) c->on_children_changed();
}

component* game_object::attach(std::unique_ptr<component> c, frame_hooks hooks) {
  component* raw = c.get();
  raw->owner_ = this;
  raw->hooks_ = hooks;
  // typeid of the dereferenced pointer gives the concrete class. The number must be set before
  // anyone looks the component up, as component::as caches its answers by it.
  raw->type_number_ = component_type_number(typeid(*raw));
  components_.push_back(std::move(c));
  kinds_ |= raw->kinds_;
  ref<component> attached(raw);
  raw->on_attached();
  if (!attached) return nullptr;
  if (active_in_hierarchy_) {
    ref<component> r(raw);
    raw->awoken_ = true;
    rt_.register_updatable(raw);
    // awake runs even for a disabled component; only on_enable depends on enabled_.
    raw->awake();
    if (r && raw->enabled_ && !raw->enable_called_ && active_in_hierarchy_ && !raw->destroy_pending_) {
      raw->enable_called_ = true;
      raw->on_enable();
    }
  }
  return raw;
}

game_object* game_object::find_child(std::string_view path) const {
  const game_object* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" means "a/b" and an empty path returns this object.
    if (part.empty()) continue;
    const game_object* next = nullptr;
    for (const auto& ch : cur->children_) {
      // The first child with the name wins, with no going back: if two are called "a" and only the
      // second holds "b", "a/b" is not found.
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<game_object*>(cur);
}

std::size_t game_object::sibling_index() const {
  auto& sibs = rt_.siblings_of(const_cast<game_object*>(this));
  for (std::size_t i = 0; i < sibs.size(); ++i)
    if (sibs[i].get() == this) return i;
  return 0;
}

void game_object::set_sibling_index(std::size_t index) {
  auto& sibs = rt_.siblings_of(this);
  const std::size_t cur = sibling_index();
  if (index >= sibs.size()) index = sibs.size() - 1;
  if (cur == index) return;
  auto self = std::move(sibs[cur]);
  sibs.erase(sibs.begin() + static_cast<std::ptrdiff_t>(cur));
  // The index counts after the removal, so it is the final place: in A B C D, moving A to 2 gives
  // B C A D.
  sibs.insert(sibs.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  // Order does not affect the matrix; this bumps version() for the whole subtree.
  transform_.mark_dirty();
  if (parent_) parent_->tell_children_changed();
}

void game_object::set_as_last_sibling() { set_sibling_index(rt_.siblings_of(this).size() - 1); }

bool game_object::is_child_of(const game_object* other) const {
  for (const game_object* o = parent_; o; o = o->parent_)
    if (o == other) return true;
  return false;
}

void game_object::set_parent(game_object* new_parent, bool world_position_stays) {
  if (new_parent == parent_) return;
  // A tree being destroyed frees exactly the objects it held when its destroy
  // began; moving one out would leave a half-destroyed object in the scene,
  // moving one in would free it without its on_disable / on_destroy calls.
  // (Objects created under a dying tree are not marked, so look at ancestors.)
  const auto in_dying_tree = [](const game_object* o) {
    for (; o; o = o->parent_)
      if (o->dying_) return true;
    return false;
  };
  if (in_dying_tree(this) || in_dying_tree(new_parent)) {
    CM_ENGINE_ERROR("engine", "set_parent: the object or the new parent is being destroyed");
    return;
  }
  if (new_parent == this || (new_parent && new_parent->is_child_of(this))) {
    CM_ENGINE_ERROR("engine", "set_parent: an object cannot become a child of itself or of its descendant");
    return;
  }
  // World values must be read before the detach, while the old parent chain still defines them.
  const vec3 pos = transform_.position();
  const float rot = transform_.rotation();
  const vec3 scale = transform_.lossy_scale();

  ref<game_object> old_parent(parent_);
  std::unique_ptr<game_object> self = rt_.detach(this);
  if (new_parent) {
    parent_ = new_parent;
    scene_id_ = new_parent->scene_id_;
    new_parent->children_.push_back(std::move(self));
  } else {
    rt_.attach_root(std::move(self));
  }
  transform_.mark_dirty();
  if (world_position_stays) {
    transform_.set_position(pos);
    transform_.set_rotation(rot);
    vec3 ps = parent_ ? parent_->transform_.lossy_scale() : vec3{1, 1, 1};
    // Divides out the new parent's scale: world 6 under a parent of 2 becomes local 3. Under a
    // zero scale the world value is kept.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform_.set_local_scale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  // Any notification below may destroy this object or the old parent, hence the refs. The old
  // parent is told even if this object is gone, since it did lose a child.
  ref<game_object> alive(this);
  tell_parent_changed();
  if (game_object* p = old_parent.get()) p->tell_children_changed();
  if (!alive) return;
  if (parent_) parent_->tell_children_changed();
  if (!alive) return;
  // Comes last, so on_enable and on_disable run after the tree notifications, with the object in
  // its new place.
  update_active_state(parent_ ? parent_->active_in_hierarchy_ : true);
}

game_object* game_object::create_child(std::string child_name) { return rt_.create_object(std::move(child_name), this); }

bool game_object::send_message(std::string_view msg, const std::any& arg) {
  ref_snapshot<component> comps(components_);
  bool handled = false;
  for (auto& r : comps) {
    // on_message stands left of the || so that it is called for every component, even after one
    // has handled the message.
    if (component* c = r.get(); c && !c->destroy_pending_) handled = c->on_message(msg, arg) || handled;
  }
  return handled;
}

}  // namespace engine
