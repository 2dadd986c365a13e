/*
 * Shows, tracks and recycles the particle effects that particle_mgr asks for through its events. A
 * request reaches make_item, which reuses a pooled item of the type or has the factory load the
 * template; both ways place the item with set_info. Shown items stand in items_, and completion,
 * hiding or a reset moves them to pool_. The two event subscriptions on an item are made once,
 * when it is first built, and stay with it through the pool.
 */
#include "game/fx/particle/particle_list.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/util_mgr.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/base/pool_helpers.h"
#include "game/fx/particle/particle_mgr.h"

namespace ns_particle {

namespace {

// Puts an object under a parent (null: the scene root) keeping nothing.
void attach(engine::game_object& in_obj, engine::game_object* in_parent) {
  if (in_obj.parent() != in_parent) in_obj.set_parent(in_parent, false);
}

}  // namespace

// --- factory -------------------------------------------------------------------

bool particle_factory::make(particle_enum::type in_type, float in_x, float in_y, engine::vec3 in_scale,
                            ns_fx::fx_unit* in_unit, engine::game_object* in_parent, bool in_use_parent) {
  if (in_type == particle_enum::type::NONE) return false;
  const std::string path = particle_mgr::get_path(in_type);
  // Types without a file name, such as END, stop here before a load is requested.
  if (path.empty()) return false;
  // The order is a contract with onLoadComplete, which reads these seven values back by index. The
  // unit travels as a plain pointer, so it has to live until the load has been handled.
  obj_list values = util_mgr::instance().make_obj_list(
      {in_type, in_x, in_y, in_scale, obj_ref{std::any(in_unit)}, obj_ref{std::any(engine::ref<engine::game_object>(in_parent))},
       in_use_parent});
  return make_internal(path, values, false, false);
}

void particle_factory::onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                                      const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  // Index 6 is the last one read below, hence at least seven values.
  if (!in_item || !in_obj_list || in_obj_list->size() < 7) return;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return;
  engine::game_object* obj = rt->instantiate(*in_item);
  if (!obj) return;
  auto* item = obj->get_component<particle_item>();
  // A template without a particle_item could be neither tracked nor pooled, so the new object is
  // removed at once.
  if (!item) {
    rt->destroy_immediate(obj);
    return;
  }
  auto& u = util_mgr::instance();
  const auto type = u.convert_to_type<particle_enum::type>(in_obj_list, 0, particle_enum::type::WATER_D);
  const float x = u.convert_to_type<float>(in_obj_list, 1, 0.0f);
  const float y = u.convert_to_type<float>(in_obj_list, 2, 0.0f);
  const engine::vec3 scale = u.convert_to_type<engine::vec3>(in_obj_list, 3, engine::vec3{});
  ns_fx::fx_unit* unit = u.convert_to_type<ns_fx::fx_unit*>(in_obj_list, 4, nullptr);
  engine::game_object* parent =
      u.convert_to_type<engine::ref<engine::game_object>>(in_obj_list, 5, engine::ref<engine::game_object>()).get();
  const bool use_parent = u.convert_to_type<bool>(in_obj_list, 6, false);
  // The type has to be set before set_info, which reads it to choose the height, and pooling later
  // finds the item by it.
  item->set_particle_type(type);
  // Makes the end of the effect raise event_complete and leave the object alive, which is what
  // lets the list pool it.
  item->set_only_deactivate(true);
  if (set_info(item, x, y, scale, unit, parent, use_parent)) dispatch_complete(item);
}

// Places new and pooled items alike. A unit takes precedence: in_x, in_y, in_scale and in_parent
// are then ignored.
bool particle_factory::set_info(particle_item* in_item, float in_x, float in_y, engine::vec3 in_scale,
                                ns_fx::fx_unit* in_unit, engine::game_object* in_parent, bool in_use_parent) const {
  if (!in_item) return false;
  engine::game_object& obj = in_item->owner();
  engine::game_object* contents = ns_seam::ask<ns_unit::battle_field_questions>().transform_contents();
  if (in_unit) {
    const lib_area::rect_center r = in_unit->fx_rect();
    // The height is an offset from the unit's position to the bottom of its rect. With a centre of
    // 1.0 and a half height of 0.8 it is 0.2; EXPLOSION_TEST adds the half back and sits at 1.0,
    // the centre.
    float height = r.center_y() - r.height_half();
    if (in_item->particle_type() == particle_enum::type::EXPLOSION_TEST) height += r.height_half();
    in_scale = {1.0f, 1.0f, 1.0f};
    if (in_use_parent) {
      engine::game_object* unit_obj = in_unit->fx_transform();
      if (!unit_obj) return false;
      attach(obj, unit_obj);
      obj.transform().set_local_position({0.0f, height, POS_Z_UNIT});
      // Only an effect parented to its unit carries the unit's id. The others get -1, so hiding or
      // resetting by a unit's id passes them over.
      in_item->set_unit_id(in_unit->fx_id());
    } else {
      attach(obj, contents);
      const engine::vec3 p = in_unit->fx_position();
      obj.transform().set_position({p.x, p.y + height, POS_Z});
      in_item->set_unit_id(-1);
    }
  } else {
    // The parent pointer alone decides here; in_use_parent is not consulted without a unit.
    attach(obj, in_parent ? in_parent : contents);
    obj.transform().set_local_position({in_x, in_y, POS_Z});
    in_item->set_unit_id(-1);
  }
  // The result is ignored: a scale below 0.1 on all axes leaves the sub items at the size they
  // had.
  in_item->set_scale(in_scale);
  return true;
}

// Agrees with the heights in set_info, which tests the type itself, so a change to one needs the
// other.
particle_enum::pos_type particle_factory::get_pos_type(particle_enum::type in_type) {
  return in_type == particle_enum::type::EXPLOSION_TEST ? particle_enum::pos_type::CENTER : particle_enum::pos_type::BTM;
}

// --- list -------------------------------------------------------------------------

void particle_list::awake() { init(); }

// Has to run before any request, as make_item answers false without a factory.
void particle_list::init() {
  factory_ = std::make_unique<particle_factory>([this](particle_item* i) { onItemMakeComplete(i); });
  pool_ = std::make_unique<ns_pool::pool_abstract>();
  items_.clear();
}

bool particle_list::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& m = particle_mgr::instance();
  m.event_make.add(this, &particle_list::onItemMake);
  m.event_hide.add(this, &particle_list::onItemHide);
  m.event_reset.add(this, &particle_list::onReset);
  return true;
}

bool particle_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& m = particle_mgr::instance();
  m.event_make.remove(this, &particle_list::onItemMake);
  m.event_hide.remove(this, &particle_list::onItemHide);
  m.event_reset.remove(this, &particle_list::onReset);
  return true;
}

void particle_list::dispose() {
  SceneObjectCustomCallback::dispose();
  // Items can outlive this list and raise event_destroyed later, so shown and pooled ones alike
  // must drop the subscription before the containers are emptied.
  for (auto* i : items_) i->event_destroyed.remove(this, &particle_list::onItemDestroyed);
  if (pool_) {
    for (int i = 0; i < pool_->count(); ++i)
      if (auto* it = dynamic_cast<particle_item*>(pool_->get_item(i)))
        it->event_destroyed.remove(this, &particle_list::onItemDestroyed);
    pool_->dispose();
  }
  if (factory_) factory_->dispose();
  items_.clear();
}

void particle_list::onItemMake(particle_enum::type in_type, float in_x, float in_y, engine::vec3 in_scale,
                               ns_fx::fx_unit* in_unit, engine::game_object* in_parent, bool in_use_parent) {
  // The effect setting is checked on the event path only; a direct call of make_item skips it.
  if (!game_info_mgr::instance().is_effect_shown()) return;
  make_item(in_type, in_x, in_y, in_scale, in_unit, in_parent, in_use_parent);
}

bool particle_list::make_item(particle_enum::type in_type, float in_x, float in_y, engine::vec3 in_scale,
                              ns_fx::fx_unit* in_unit, engine::game_object* in_parent, bool in_use_parent) {
  if (in_type == particle_enum::type::NONE || !factory_) return false;
  if (in_unit) {
    const int id = in_unit->fx_id();
    // One effect of a type per unit: if unit 5 already carries FIRE_D, a second FIRE_D for it is
    // refused, while WATER_D passes.
    for (auto* i : items_)
      if (i->particle_type() == in_type && i->unit_id() == id) return false;
  }
  auto* item = dynamic_cast<particle_item*>(pool_->pop(static_cast<int>(in_type)));
  // Nothing pooled, so the factory takes over; the item joins items_ later, in onItemMakeComplete.
  if (!item) return factory_->make(in_type, in_x, in_y, in_scale, in_unit, in_parent, in_use_parent);
  if (!factory_->set_info(item, in_x, in_y, in_scale, in_unit, in_parent, in_use_parent)) {
    // The item is still inactive at this point and goes back as it came.
    pool_->push(item);
    return false;
  }
  // Activated only after placing, because on_enable restarts the particles and they would
  // otherwise begin at the old spot.
  item->owner().set_active(true);
  items_.push_back(item);
  return true;
}

void particle_list::onItemMakeComplete(particle_item* in_item) {
  // An item that already has a completion listener is not subscribed or listed a second time.
  if (!in_item || in_item->is_event_complete_exist()) return;
  in_item->event_complete.add(this, &particle_list::onComplete);
  in_item->event_destroyed.add(this, &particle_list::onItemDestroyed);
  items_.push_back(in_item);
}

void particle_list::onComplete(particle_item* in_item) {
  if (!in_item) return;
  ns_fx::list_remove(items_, in_item);
  push_item(in_item);
}

// A destroyed item may be shown or pooled, so both containers are passed on to be rid of the
// pointer.
void particle_list::onItemDestroyed(particle_item* in_item) { ns_fx::forget(items_, pool_.get(), in_item); }

// The caller takes the item out of items_ first. Switching off here serves hide and reset, whose
// items are still active; after a normal end on_dead has already done it.
void particle_list::push_item(particle_item* in_item) {
  in_item->owner().set_active(false);
  if (pool_) pool_->push(in_item);
}

void particle_list::onItemHide(particle_enum::type in_type, ns_fx::fx_unit* in_unit) {
  if (in_type == particle_enum::type::NONE) return;
  // Without a unit the id is -1, which matches every shown effect of the type, parented or not.
  const int id = in_unit ? in_unit->fx_id() : -1;
  // Searches afresh after each erase, which invalidates the iterator, and takes out at most 100
  // items per call.
  for (int n = 0; n < 100; ++n) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](particle_item* i) {
      return i->particle_type() == in_type && (id < 0 || i->unit_id() == id);
    });
    if (it == items_.end()) return;
    particle_item* item = *it;
    items_.erase(it);
    push_item(item);
  }
}

void particle_list::onReset(int in_unit_id) {
  if (in_unit_id < 0) {
    // Works on a copy with items_ already empty, so nothing that happens while pooling can disturb
    // the loop.
    const auto all = items_;
    items_.clear();
    for (auto* i : all) push_item(i);
    return;
  }
  // Collected first, since removing from items_ while walking it would break the loop. For id 5
  // and items with ids 5, -1, 7, 5, two are pooled and two stay.
  std::vector<particle_item*> hit;
  for (auto* i : items_)
    if (i->unit_id() == in_unit_id) hit.push_back(i);
  for (auto* i : hit) {
    ns_fx::list_remove(items_, i);
    push_item(i);
  }
}

}  // namespace ns_particle
