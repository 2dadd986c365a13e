/*
 * Shows the flying spirit of the capture: the figure wraps its skeletal model, the factory builds
 * it from a template, and the manager keeps the current one, moves it and destroys it. A sequence
 * calls make_ghost_figure, then do_move with the result, then dispose_current_ghost_figure. Both
 * ways of disposal end in destroy_current, and the runtime owns the object while the manager holds
 * a ref.
 */
#include "game/battle/ghost_figure/ghost_figure.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/battle/battle_mgr.h"
#include "game/core/delay_timer/delay_timer.h"

namespace ns_ghost_figure {

// --- figure -------------------------------------------------------------------------------

bool ghost_figure::init() { return model_skeleton_mono::init(); }

bool ghost_figure::add_event() {
  if (!model_) return false;
  // The base call refuses a second join, which keeps the two handlers below from being added
  // twice.
  if (!model_skeleton_mono::add_event()) return false;
  model_->event_event.add(this, &ghost_figure::onAniEvent);
  model_->event_complete.add(this, &ghost_figure::onAniComplete);
  return true;
}

bool ghost_figure::remove_event() {
  // Nothing was joined when the base refuses, so there is nothing to take off the model.
  if (!model_skeleton_mono::remove_event()) return false;
  if (model_) {
    model_->event_event.remove(this, &ghost_figure::onAniEvent);
    model_->event_complete.remove(this, &ghost_figure::onAniComplete);
  }
  return true;
}

bool ghost_figure::refresh() { return ani_idle(); }
bool ghost_figure::play(const char* in_name, bool in_is_loop) { return play_ani(in_name, in_is_loop, false, true); }
bool ghost_figure::ani_idle() { return play(ANI_NAME_IDLE, true); }
bool ghost_figure::ani_move() { return play(ANI_NAME_MOVE, true); }
bool ghost_figure::ani_disappear() { return play(ANI_NAME_DISAPPEAR, false); }
void ghost_figure::show() { owner().set_active(true); }
void ghost_figure::hide() { owner().set_active(false); }
engine::vec3 ghost_figure::position() const { return owner().transform().position(); }
void ghost_figure::set_position(engine::vec3 in_position) { owner().transform().set_position(in_position); }

// --- factory ------------------------------------------------------------------------------

ghost_figure* ghost_figure_factory::make(int in_index) {
  // The index does not choose the template here, since get_filename gives the same name for each;
  // it only marks the figure, so that make_ghost_figure can recognise it.
  if (in_index < 0) return nullptr;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return nullptr;
  const std::string path = PATH + get_filename(in_index);
  auto tpl = rt->templates().find(path);
  if (!tpl) {
    CM_LOG_WARNING(TAG, "prefab null. path : " + path);
    return nullptr;
  }
  engine::game_object* obj = rt->instantiate(*tpl, ns_battle::battle_mgr::instance().transform_contents());
  if (!obj) return nullptr;
  auto* f = obj->get_component<ghost_figure>();
  if (!f) {
    // Without its component the new object would stay in the scene with nobody holding it.
    rt->destroy_immediate(obj);
    return nullptr;
  }
  f->set_index(in_index);
  obj->set_name("ghost_figure_" + std::to_string(in_index));
  return f;
}

// --- manager ------------------------------------------------------------------------------

ghost_figure_mgr& ghost_figure_mgr::instance() {
  static ghost_figure_mgr inst;
  return inst;
}

ghost_figure* ghost_figure_mgr::make_ghost_figure(int in_index, bool in_is_set_current) {
  if (in_index < 0 || !factory_) return nullptr;
  // Returned even when in_is_set_current is false, so a caller asking for a separate figure with
  // the current index gets the current one.
  if (ghost_figure* cur = current_ghost_figure_.get(); cur && cur->index() == in_index) return cur;
  // The new figure is made first; if that fails, the old one stays current.
  ghost_figure* made = factory_->make(in_index);
  if (!made) return nullptr;
  if (in_is_set_current) {
    dispose_current_ghost_figure(true);
    current_ghost_figure_ = made;
  }
  return made;
}

void ghost_figure_mgr::destroy_current() {
  ghost_figure* cur = current_ghost_figure_.get();
  // Cleared before the destruction, so nothing run by it can reach the dying figure through the
  // manager. Without a runtime only the ref is dropped.
  current_ghost_figure_.reset();
  if (!cur) return;
  if (engine::runtime* rt = engine::runtime::current_or_null()) rt->destroy_immediate(&cur->owner());
}

bool ghost_figure_mgr::dispose_current_ghost_figure(bool in_is_direct) {
  if (!current_ghost_figure_) return false;
  if (in_is_direct) {
    // A waiting disposal would take the next figure with it.
    if (auto* t = ns_delay_timer::delay_timer::instance()) t->remove_item_using_frame(KEY_DISPOSE_CURRENT);
    destroy_current();
    return true;
  }
  // The delayed callback destroys whatever figure is current when it runs, not the one that was
  // current at the request.
  ns_delay_timer::delay_timer_helper::instance().dispatch_refresh(
      KEY_DISPOSE_CURRENT, [this](const obj_list&) { destroy_current(); }, nullptr, false);
  return true;
}

bool ghost_figure_mgr::do_move(ghost_figure* in_figure, engine::vec3 in_source, engine::vec3 in_target,
                               float in_duration) {
  if (!in_figure) return false;
  engine::game_object& obj = in_figure->owner();
  obj.transform().set_position(in_source);
  in_figure->show();
  in_figure->ani_move();
  const float dx = in_target.x - in_source.x, dy = in_target.y - in_source.y, dz = in_target.z - in_source.z;
  // The heading is the angle in the x-y plane, in degrees: from (0, 0, 0) to (3, 3, 0) atan2 gives
  // 0.785, times RAD_TO_DEG about 45. A distance near zero has no direction and gets 0.
  const float angle = std::sqrt(dx * dx + dy * dy + dz * dz) <= 0.00001f ? 0.0f : std::atan2(dy, dx) * RAD_TO_DEG;
  obj.transform().set_rotation(angle);
  // An unfinished flight would otherwise keep moving the object against the new one.
  engine::tween_manager::current().kill_target(&obj);
  auto t = engine::tween::move(&obj, in_target, in_duration);
  if (t) t->set_ease(engine::ease::in_out_cubic);
  return true;
}

}  // namespace ns_ghost_figure
