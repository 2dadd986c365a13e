/*
 * Loads templates and sound clips for callers that receive them through callbacks, and implements
 * the pool that keeps objects for reuse. Each of the two loader components registers itself in a
 * static slot on awake and leaves it on destruction, so instance() is null outside that span. A
 * template load either runs as a routine that finishes on a later frame or completes inside the
 * call. Failed loads go through log_error, which also hides the loading indicator, before the
 * caller's failure callback is run.
 */
#include "game/core/scene_helpers/resource_loader.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/core/scene_helpers/loading_indicator.h"
#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_loader::loading_indicator)

namespace ns_loader {

namespace {
engine::ref<resource_loader>& loader_slot() {
  static engine::ref<resource_loader> r;
  return r;
}
engine::ref<shader_loader>& shader_slot() {
  static engine::ref<shader_loader> r;
  return r;
}
}  // namespace

resource_loader* resource_loader::instance() { return loader_slot().get(); }

void resource_loader::awake() {
  auto& slot = loader_slot();
  // A second copy destroys its object and returns before touching the slot, so the first one stays
  // registered.
  if (slot && slot.get() != this) {
    rt().destroy(&owner());
    return;
  }
  slot = engine::ref<resource_loader>(this);
  rt().dont_destroy_on_load(&owner());
}

void resource_loader::on_destroy() {
  // A rejected duplicate is destroyed too, so the slot is cleared only by the copy that holds it.
  if (loader_slot().get() == this) loader_slot().reset();
}

void resource_loader::log_error(const std::string& in_path, const std::string& in_reason) {
  CM_LOG_ERROR(TAG, "load failed: " + in_path + " (" + in_reason + ")");
  (void)in_path;
  (void)in_reason;
  ns_seam::ask<loading_indicator>().hide_indicator();
}

// Path, callbacks and list are taken by value because the routine outlives the call that started
// it; references would dangle after the first suspension.
engine::routine resource_loader::load_routine(resource_loader* self, std::string path, complete_callback cb,
                                              obj_list list, failure_callback fail) {
  // The template registry answers at once; the load completes on the next
  // frame as an asynchronous load does.
  co_await engine::next_frame();
  auto res = self->rt().resources().load<engine::object_template>(path);
  if (res.asset) {
    cb(path, res.asset, list);
    co_return;
  }
  // The callback needs a reason even when the registry gave no error text.
  const std::string why = res.error.empty() ? "no object template at this path" : res.error;
  self->log_error(path, why);
  if (fail) fail(path, why);
}

// True means only that the load has started; its outcome arrives through a callback. On false
// neither callback runs, so the caller must undo its own bookkeeping, as
// factory_abstract::make_internal does with its loading mark.
bool resource_loader::load(const std::string& in_path, complete_callback in_callback, obj_list in_obj_list,
                           failure_callback in_on_failure) {
  if (!alive() || destroy_pending() || !in_callback || in_path.empty()) return false;
  start_routine(load_routine(this, in_path, std::move(in_callback), std::move(in_obj_list), std::move(in_on_failure)));
  return true;
}

bool resource_loader::load_direct(const std::string& in_path, const complete_callback& in_callback,
                                  const obj_list& in_obj_list, const failure_callback& in_on_failure) {
  // Bad arguments are logged but do not reach in_on_failure, unlike a failed lookup below.
  if (!in_callback || in_path.empty()) {
    log_error(in_path, in_callback ? "empty path" : "no callback");
    return false;
  }
  auto res = rt().resources().load<engine::object_template>(in_path);
  if (!res.asset) {
    const std::string why = res.error.empty() ? "no object template at this path" : res.error;
    log_error(in_path, why);
    if (in_on_failure) in_on_failure(in_path, why);
    return false;
  }
  in_callback(in_path, res.asset, in_obj_list);
  return true;
}

bool resource_loader::load_sound(const std::string& in_path, sound_complete_callback in_callback, obj_list in_obj_list,
                                 failure_callback in_on_failure) {
  if (!alive() || !in_callback || in_path.empty()) return false;
  // The clip may arrive after this component is gone, so the lambda holds a ref and tests it
  // before logging. The caller's callbacks run either way.
  engine::ref<resource_loader> self(this);
  rt().resources().load_async<engine::sound_clip>(
      in_path, [self, path = in_path, cb = std::move(in_callback), list = std::move(in_obj_list),
                fail = std::move(in_on_failure)](engine::load_result<engine::sound_clip> r) {
        if (r.asset) {
          cb(path, r.asset, list);
          return;
        }
        const std::string why = r.error.empty() ? "no sound clip at this path" : r.error;
        if (self) self->log_error(path, why);
        if (fail) fail(path, why);
      });
  return true;
}

shader_loader* shader_loader::instance() { return shader_slot().get(); }

void shader_loader::awake() {
  // Same registration rule as resource_loader, with a slot of its own.
  auto& slot = shader_slot();
  if (slot && slot.get() != this) {
    rt().destroy(&owner());
    return;
  }
  slot = engine::ref<shader_loader>(this);
  rt().dont_destroy_on_load(&owner());
}

void shader_loader::on_destroy() {
  if (shader_slot().get() == this) shader_slot().reset();
}

}  // namespace ns_loader

namespace ns_factory {
// Gives the factory template in the header a way to log without including the log header there.
void log_factory_error(const char* in_what) {
  CM_LOG_ERROR("factory_abstract", in_what);
  (void)in_what;
}
}  // namespace ns_factory

namespace ns_pool {

bool pool_abstract::push(pool_item* in_item) {
  if (!in_item) return false;
  if (!items_) items_ = std::make_unique<std::vector<pool_item*>>();
  // An object stored twice could be handed to two users at once, so each push scans the list for
  // it.
  if (std::find(items_->begin(), items_->end(), in_item) != items_->end()) return false;
  items_->push_back(in_item);
  return true;
}

pool_item* pool_abstract::pop(int in_index) {
  if (!items_) return nullptr;
  // Counts down from the newest item; testing before the decrement lets the unsigned index end at
  // 0 without wrapping. With three items it visits 2, 1, 0.
  for (std::size_t i = items_->size(); i-- > 0;) {
    pool_item* it = (*items_)[i];
    if (it && it->is_same_index(in_index)) {
      items_->erase(items_->begin() + static_cast<long>(i));
      return it;
    }
  }
  return nullptr;
}

pool_item* pool_abstract::pop_at(int in_list_index) {
  // Covers pop_last() on an empty pool, which passes -1.
  if (!items_ || in_list_index < 0 || in_list_index >= count()) return nullptr;
  pool_item* it = (*items_)[static_cast<std::size_t>(in_list_index)];
  items_->erase(items_->begin() + in_list_index);
  return it;
}

// The item stays in the pool, so the caller must not treat it as taken out.
pool_item* pool_abstract::get_item(int in_list_index) const {
  if (!items_ || in_list_index < 0 || in_list_index >= count()) return nullptr;
  return (*items_)[static_cast<std::size_t>(in_list_index)];
}

}  // namespace ns_pool
