/*
 * Launches projectiles on request and recycles them when they finish. A request event reaches
 * make_item, which hits at once for no projectile, reuses a pooled one of the same kind, or has
 * the factory load and instantiate a template. Items in flight sit in items_; completion empties
 * their slot and moves them to the pool. The list subscribes to an item once, when it is made, and
 * those handlers are taken off only in dispose().
 */
#include "game/battle/bullet/bullet_list.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/core/util_mgr.h"
#include "game/fx/base/pool_helpers.h"

namespace ns_bullet {

// --- factory --------------------------------------------------------------------------------

bool bullet_factory::make(request_ptr in_request, const std::string& in_filename) {
  if (!in_request || in_filename.empty()) return false;
  // The request travels through the load as entry 0 of the object list, and onLoadComplete reads
  // it back from there as the same request_ptr type.
  obj_list values = util_mgr::instance().make_obj_list({obj_ref{std::any(in_request)}});
  return make_internal(PATH + in_filename, values, false, false);
}

void bullet_factory::onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                                    const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  if (!in_item || !in_obj_list || in_obj_list->empty()) return;
  auto request = util_mgr::instance().convert_to_type<request_ptr>(in_obj_list, 0, nullptr);
  if (!request) return;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return;
  engine::game_object* obj = rt->instantiate(*in_item, ns_battle::battle_mgr::instance().transform_contents());
  if (!obj) return;
  auto* item = obj->get_component<bullet_abstract>();
  // A template without a bullet component, or one that refuses the request, is destroyed at once,
  // because nothing else would hold the new instance.
  if (!item || !item->init(request)) {
    rt->destroy_immediate(obj);
    return;
  }
  // The number differs for each item this factory makes, and remove_item_using_obj tells items
  // apart by it. It must be set before dispatch_complete hands the item to the list.
  item->set_index(obj_index_);
  obj->set_name("bullet_" + bullet_enum::index_name(request->bullet_index()));
  ++obj_index_;
  dispatch_complete(item);
}

// --- list -----------------------------------------------------------------------------------

void bullet_list::awake() {
  // The pool and factory must exist before the events are added, since a request may arrive as
  // soon as they are.
  init();
  add_event();
}

void bullet_list::init() {
  factory_ = std::make_unique<bullet_factory>([this](bullet_abstract* i) { onMakeComplete(i); });
  items_.clear();
  pool_ = std::make_unique<ns_pool::pool_abstract>();
  util_effect_ = std::make_unique<util_attack_effect>();
}

bool bullet_list::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& m = bullet_mgr::instance();
  m.event_make.add(this, &bullet_list::onMake);
  m.event_reset.add(this, &bullet_list::onReset);
  return true;
}

bool bullet_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& m = bullet_mgr::instance();
  m.event_make.remove(this, &bullet_list::onMake);
  m.event_reset.remove(this, &bullet_list::onReset);
  return true;
}

void bullet_list::dispose() {
  SceneObjectCustomCallback::dispose();
  // Handlers come off both the items in flight and the pooled ones before either container is
  // emptied; an item that outlives this list would otherwise call back into it.
  for (auto& r : items_)
    if (auto* b = r.get()) {
      b->complete.remove(this, &bullet_list::onComplete);
      b->event_destroyed.remove(this, &bullet_list::onItemDestroyed);
    }
  if (pool_) {
    for (int i = 0; i < pool_->count(); ++i)
      if (auto* b = dynamic_cast<bullet_abstract*>(pool_->get_item(i))) {
        b->complete.remove(this, &bullet_list::onComplete);
        b->event_destroyed.remove(this, &bullet_list::onItemDestroyed);
      }
    pool_->dispose();
  }
  dispose_items(true);
  if (factory_) factory_->dispose();
}

// Drops the references only; no object is destroyed here, and the argument has no effect.
void bullet_list::dispose_items(bool /*in_is_null*/) { items_.clear(); }

void bullet_list::onMake(request_ptr in_request) {
  // Requests are ignored, not queued, while the list's object is inactive.
  if (in_request && owner().active_in_hierarchy()) make_item(std::move(in_request));
}

void bullet_list::onReset() {
  if (owner().active_in_hierarchy()) reset();
}

bool bullet_list::reset() {
  // Projectiles in flight arrive without a hit.
  for (auto& r : items_)
    if (auto* b = r.get()) b->set_hurt();
  return true;
}

bool bullet_list::make_item(request_ptr in_request) {
  if (!in_request || !in_request->target_data() || !in_request->unit_target()) return false;
  // Kind -1 means an attack without a projectile: the effect plays and the hit is applied
  // immediately, with no pool or load involved.
  if (in_request->bullet_index() == -1) {
    set_attack_effect_bullet_none(in_request.get());
    return bullet_mgr::instance().attack(in_request.get());
  }
  if (bullet_abstract* pooled = pool_pop(in_request->bullet_index())) return reuse_item(pooled, std::move(in_request));
  if (!factory_) return false;
  const bullet_data* row = bullet_mgr::instance().get_data(in_request->bullet_index());
  // A kind without a row passes an empty name, which the factory refuses, so the result is false.
  return factory_->make(in_request, row ? row->filename : std::string());
}

// No handlers are added here: the item got them in onMakeComplete, and a second set would run
// onComplete twice for one flight.
bool bullet_list::reuse_item(bullet_abstract* in_item, request_ptr in_request) {
  if (!in_item) return false;
  in_item->show();
  // Clears the mark that reset() may have set on an earlier flight, which would otherwise make
  // this one arrive without a hit.
  in_item->reset_hurt();
  in_item->set_data(std::move(in_request));
  return item_add(in_item);
}

void bullet_list::onMakeComplete(bullet_abstract* in_item) {
  if (!in_item) return;
  in_item->complete.add(this, &bullet_list::onComplete);
  in_item->event_destroyed.add(this, &bullet_list::onItemDestroyed);
  item_add(in_item);
}

void bullet_list::onItemDestroyed(bullet_abstract* in_item) {
  // Destroyed with its parent while pooled: the pool must not hand it out.
  ns_fx::pool_forget(pool_.get(), in_item);
}

void bullet_list::onComplete(bullet_abstract* in_item) {
  if (!in_item) return;
  in_item->hide();
  in_item->reset();
  // The item leaves items_ before it enters the pool, so it is never listed as in flight while it
  // can be handed out again. If the pool is absent or refuses it, its object is disposed of.
  remove_item_using_obj(in_item);
  if (!pool_push(in_item)) util_mgr::instance().dispose(&in_item->owner());
}

bool bullet_list::item_add(bullet_abstract* in_item) {
  if (!in_item) return false;
  items_.emplace_back(in_item);
  return true;
}

bool bullet_list::remove_item_using_obj(const bullet_abstract* in_item) {
  if (!in_item) return false;
  for (auto& r : items_)
    if (auto* b = r.get(); b && b->index() == in_item->index()) {
      // The slot is emptied, not erased, so iterators and the positions of other slots stay valid
      // for a caller walking items_.
      r.reset();
      return true;
    }
  return false;
}

// Takes a position in items_, not the number given by set_index.
bool bullet_list::remove_item_using_index(int in_slot) {
  if (in_slot < 0 || in_slot >= static_cast<int>(items_.size())) return false;
  items_[static_cast<std::size_t>(in_slot)].reset();
  return true;
}

bool bullet_list::pool_push(bullet_abstract* in_item) { return pool_ ? pool_->push(in_item) : false; }

bullet_abstract* bullet_list::pool_pop(int in_bullet_index) {
  // The pool hands out its base item type; an empty pool or an item of another type both end as
  // null, and make_item then loads a new one.
  return pool_ ? dynamic_cast<bullet_abstract*>(pool_->pop(in_bullet_index)) : nullptr;
}

bool bullet_list::set_attack_effect_bullet_none(const bullet_obj_data* in_request) const {
  if (util_effect_) util_effect_->set_effect_bullet_none(in_request);
  return false;
}

// Emptied slots stay in items_, so its size is not the number in flight: three slots with one
// emptied count as 2.
int bullet_list::live_count() const {
  int n = 0;
  for (const auto& r : items_)
    if (r.get()) ++n;
  return n;
}

}  // namespace ns_bullet
