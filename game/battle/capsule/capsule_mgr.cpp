/*
 * Makes capsules from their template and keeps track of the current one. make_capsule asks the
 * factory for an object under the battle contents and, when told to, swaps it in;
 * dispose_current_capsule removes it now or through the delay timer, and both ways end in
 * destroy_current. The manager holds a ref, not ownership: the runtime owns the object.
 */
#include "game/battle/capsule/capsule_mgr.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/capsule/capsule.h"
#include "game/core/delay_timer/delay_timer.h"

namespace ns_capsule {

capsule* capsule_factory::make(int in_index) {
  if (in_index < 0) return set_fail_log("index negative"), nullptr;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return set_fail_log("no runtime"), nullptr;
  auto tpl = rt->templates().find(PATH + get_filename(in_index));
  if (!tpl) return set_fail_log("template null"), nullptr;
  engine::game_object* obj = rt->instantiate(*tpl, ns_battle::battle_mgr::instance().transform_contents());
  if (!obj) return set_fail_log("instantiate fail"), nullptr;
  auto* c = obj->get_component<capsule>();
  if (!c) {
    // The object already exists in the scene here, so it is destroyed rather than left behind
    // without its component.
    rt->destroy_immediate(obj);
    return set_fail_log("component null"), nullptr;
  }
  c->set_index(in_index);
  obj->set_name("capsule_" + std::to_string(in_index));
  return c;
}

capsule_mgr& capsule_mgr::instance() {
  static capsule_mgr inst;
  return inst;
}

bool capsule_mgr::init() {
  factory_ = std::make_unique<capsule_factory>();
  return true;
}

capsule* capsule_mgr::make_capsule(int in_index, bool in_is_set_current) {
  if (in_index < 0 || !factory_) return nullptr;
  if (capsule* cur = current_capsule_.get(); cur && cur->index() == in_index) return cur;
  // Made before the old one is destroyed, so a failed make leaves the current capsule in place.
  capsule* made = factory_->make(in_index);
  if (!made) return nullptr;
  if (in_is_set_current) {
    destroy_current();
    current_capsule_ = made;
  }
  return made;
}

void capsule_mgr::destroy_current() {
  capsule* cur = current_capsule_.get();
  // The ref is cleared before the destruction, so code run by it finds no current capsule.
  current_capsule_.reset();
  if (!cur) return;
  if (engine::runtime* rt = engine::runtime::current_or_null()) rt->destroy_immediate(&cur->owner());
}

bool capsule_mgr::dispose_current_capsule(bool in_is_direct) {
  if (!current_capsule_) return false;
  if (in_is_direct) {
    // Drops a waiting disposal, which would otherwise fire a frame later on whatever capsule is
    // current then.
    if (auto* t = ns_delay_timer::delay_timer::instance()) t->remove_item_using_frame(KEY_DISPOSE_CURRENT_CAPSULE);
    destroy_current();
    return true;
  }
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      KEY_DISPOSE_CURRENT_CAPSULE, 1, [this](const obj_list&) { destroy_current(); }, nullptr, true);
}

}  // namespace ns_capsule
