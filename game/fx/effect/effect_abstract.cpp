/*
 * Takes typed effects from request to reuse, and runs a separate interface effect. effect_list
 * hears effect_mgr and either revives a pooled effect or asks effect_factory, which loads the
 * template, builds, places and shows the effect, and hands it back through onMakeComplete. A
 * one-shot effect raises event_complete at its end and the list moves it from items_ to the pool;
 * a removal request moves it there early. effect_ui uses neither list nor pool: a routine waits
 * for its skeleton, then plays or hides it.
 */
#include "game/fx/effect/effect_abstract.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/util_mgr.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/base/pool_helpers.h"
#include "game/fx/effect/effect_mgr.h"

namespace ns_effect {

using anchor = logic::enums::ANCHOR_PRESET;

// --- effect --------------------------------------------------------------------------------

bool effect_abstract::init() {
  set_rect();
  return true;
}

// Copies the template's box into rect_ and then removes the box. The box has to sit on an object
// of its own, because its whole owner is destroyed; on the effect's own object it would take the
// effect with it. A second call finds no box, returns false and leaves rect_ as it was.
bool effect_abstract::set_rect() {
  box_collider_2d* c = rect_collider_.get();
  if (!c) return false;
  rect_ = lib_area::rect_center(c->offset.x, c->offset.y, c->size.x, c->size.y);
  rt().destroy(&c->owner());
  rect_collider_.reset();
  return true;
}

void effect_abstract::on_destroy() {
  // Raised first, while the handlers are still attached and type_ still holds the kind; dispose
  // wipes both.
  event_destroyed.raise(this);
  dispose();
}

void effect_abstract::dispose() {
  event_complete.clear();
  event_destroyed.clear();
  type_ = effect_enum::type::NONE;
}

bool effect_abstract::show(bool in_is_loop) {
  is_loop_ = in_is_loop;
  owner().set_active(true);
  return true;
}

bool effect_abstract::hide() {
  owner().set_active(false);
  return true;
}

bool effect_abstract::do_complete() {
  // A looping effect has no end, so the message from its animation is ignored and it stays in the
  // list until it is removed.
  if (is_loop_) return false;
  dispatch_complete();
  return true;
}

bool effect_abstract::on_message(std::string_view in_name, const std::any& /*in_arg*/) {
  if (in_name == "do_complete") {
    do_complete();
    return true;
  }
  return false;
}

void effect_ani::onAniEnd() {
  // An effect already hidden or back in the pool ignores a late end message, which would otherwise
  // complete it a second time.
  if (!is_active_and_enabled()) return;
  // With effect_list listening, this call already hides and pools the effect. The hide that
  // follows then changes nothing, but it still ends an effect that has no listener.
  if (!is_loop()) dispatch_complete();
  hide();
}

bool effect_ani::on_message(std::string_view in_name, const std::any& in_arg) {
  if (in_name == "onAniEnd") {
    onAniEnd();
    return true;
  }
  // Other names go on to the base, so "do_complete" works for this class too.
  return effect_abstract::on_message(in_name, in_arg);
}

// --- factory ---------------------------------------------------------------------------------

bool effect_factory::make(effect_enum::type in_type, float in_center_x, float in_center_y, float in_width_half,
                          float in_height_half, anchor in_anchor, anchor in_show_pos, engine::vec2 in_scale,
                          engine::game_object* in_parent, bool in_is_loop) {
  if (in_type == effect_enum::type::NONE) return false;
  const std::string file = effect_mgr::instance().get_filename(in_type);
  if (file.empty()) return false;
  // Loading needs a callback, so the arguments travel as a list read by position. onLoadComplete
  // expects these ten values in this order; a value added or moved here must be changed there as
  // well. The parent goes in as a ref, the type asked for at index 8.
  obj_list values = util_mgr::instance().make_obj_list(
      {in_type, in_center_x, in_center_y, in_width_half, in_height_half, in_anchor, in_show_pos, in_scale,
       obj_ref{std::any(engine::ref<engine::game_object>(in_parent))}, in_is_loop});
  return make_internal(PATH + file, values, false, false);
}

void effect_factory::onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                                    const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  // A failed load or a short list ends here, before anything is built. Index 9 is the last one
  // read, hence the minimum of 10.
  if (!in_item || !in_obj_list || in_obj_list->size() < 10) return;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return;
  engine::game_object* obj = rt->instantiate(*in_item, ns_seam::ask<ns_unit::battle_field_questions>().transform_contents());
  if (!obj) return;
  auto* item = obj->get_component<effect_abstract>();
  if (!item) {
    // A template without an effect component is of no use to the list, so the fresh copy is
    // removed instead of being left in the scene.
    rt->destroy_immediate(obj);
    return;
  }
  auto& u = util_mgr::instance();
  const auto type = u.convert_to_type<effect_enum::type>(in_obj_list, 0, effect_enum::type::EXPLOSION_1);
  const float cx = u.convert_to_type<float>(in_obj_list, 1, 0.0f);
  const float cy = u.convert_to_type<float>(in_obj_list, 2, 0.0f);
  const float wh = u.convert_to_type<float>(in_obj_list, 3, 0.0f);
  const float hh = u.convert_to_type<float>(in_obj_list, 4, 0.0f);
  const auto show_pos = u.convert_to_type<anchor>(in_obj_list, 6, anchor::LEFT_TOP);
  const engine::vec2 scale = u.convert_to_type<engine::vec2>(in_obj_list, 7, engine::vec2{});
  engine::game_object* parent =
      u.convert_to_type<engine::ref<engine::game_object>>(in_obj_list, 8, engine::ref<engine::game_object>()).get();
  const bool loop = u.convert_to_type<bool>(in_obj_list, 9, false);
  // The kind is set before the effect is handed over, because reset_using_type and the pool both
  // find effects by it.
  item->set_type(type);
  set_pos(item, show_pos, cx, cy, wh, hh, scale, parent);
  item->show(loop);
  // Comes last, so the list receives an effect that is already typed, placed and visible. This
  // call leads to effect_list::onMakeComplete.
  dispatch_complete(item);
}

bool effect_factory::set_pos(effect_abstract* in_item, anchor in_show_pos, float in_center_x, float in_center_y,
                             float in_width_half, float in_height_half, engine::vec2 /*in_scale*/,
                             engine::game_object* in_parent) const {
  if (!in_item) return false;
  const engine::vec2 p =
      util_transform::instance().calc_pos(in_show_pos, in_center_x, in_center_y, in_width_half, in_height_half);
  engine::game_object& obj = in_item->owner();
  engine::game_object* contents = ns_seam::ask<ns_unit::battle_field_questions>().transform_contents();
  // A reused effect may still hang under the parent of its last use, so it first returns to the
  // common contents object. The position is set there, and only then does in_parent take over.
  if (obj.parent() != contents) obj.set_parent(contents, false);
  obj.transform().set_position({p.x, p.y, 0.0f});
  if (in_parent) obj.set_parent(in_parent, true);
  return true;
}

// --- list ---------------------------------------------------------------------------------------

void effect_list::awake() {
  // The callback captures this list. The list owns the factory and disposes it in dispose.
  factory_ = std::make_unique<effect_factory>([this](effect_abstract* i) { onMakeComplete(i); });
  pool_ = std::make_unique<ns_pool::pool_abstract>();
  items_.clear();
}

bool effect_list::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  effect_mgr::instance().add_event_make(this, &effect_list::onMake);
  effect_mgr::instance().add_event_remove(this, &effect_list::onRemove);
  return true;
}

bool effect_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  effect_mgr::instance().remove_event_make(this, &effect_list::onMake);
  effect_mgr::instance().remove_event_remove(this, &effect_list::onRemove);
  return true;
}

void effect_list::dispose() {
  SceneObjectCustomCallback::dispose();
  // Effects can outlive the list's use of them, and their on_destroy raises event_destroyed. The
  // handler is therefore taken off the running effects here and off the pooled ones below, before
  // the pool is emptied and they can no longer be reached.
  for (auto* i : items_) i->event_destroyed.remove(this, &effect_list::onItemDestroyed);
  if (pool_) {
    for (int i = 0; i < pool_->count(); ++i)
      if (auto* e = dynamic_cast<effect_abstract*>(pool_->get_item(i)))
        e->event_destroyed.remove(this, &effect_list::onItemDestroyed);
    pool_->dispose();
  }
  if (factory_) factory_->dispose();
  items_.clear();
}

void effect_list::onMake(effect_enum::type in_type, float in_center_x, float in_center_y, float in_width_half,
                         float in_height_half, engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop) {
  if (!game_info_mgr::instance().is_effect_shown()) return;
  make_item(in_type, in_center_x, in_center_y, in_width_half, in_height_half, in_scale, in_parent, in_is_loop);
}

bool effect_list::make_item(effect_enum::type in_type, float in_center_x, float in_center_y, float in_width_half,
                            float in_height_half, engine::vec2 in_scale, engine::game_object* in_parent,
                            bool in_is_loop) {
  if (in_type == effect_enum::type::NONE || !factory_) return false;
  auto& m = effect_mgr::instance();
  const anchor show_pos = m.get_show_pos(in_type);
  // A pooled effect of the same kind is placed and shown at once. Otherwise the factory takes
  // over, and the effect joins items_ only when its template has loaded.
  if (auto* item = dynamic_cast<effect_abstract*>(pool_->pop(static_cast<int>(in_type))))
    return reuse(item, in_center_x, in_center_y, in_width_half, in_height_half, show_pos, in_scale, in_parent,
                 in_is_loop);
  return factory_->make(in_type, in_center_x, in_center_y, in_width_half, in_height_half, m.get_anchor(in_type),
                        show_pos, in_scale, in_parent, in_is_loop);
}

bool effect_list::reuse(effect_abstract* in_item, float in_center_x, float in_center_y, float in_width_half,
                        float in_height_half, anchor in_pos_type, engine::vec2 in_scale,
                        engine::game_object* in_parent, bool in_is_loop) {
  if (!in_item || !factory_) return false;
  factory_->set_pos(in_item, in_pos_type, in_center_x, in_center_y, in_width_half, in_height_half, in_scale, in_parent);
  in_item->show(in_is_loop);
  // No handlers are added here, since those from onMakeComplete stay attached while the effect is
  // pooled.
  items_.push_back(in_item);
  return true;
}

void effect_list::onMakeComplete(effect_abstract* in_item) {
  if (!in_item) return;
  in_item->event_complete.add(this, &effect_list::onComplete);
  in_item->event_destroyed.add(this, &effect_list::onItemDestroyed);
  items_.push_back(in_item);
}

void effect_list::push_item(effect_abstract* in_item) {
  in_item->hide();
  if (pool_) pool_->push(in_item);
}

void effect_list::onComplete(effect_abstract* in_item) {
  if (!in_item) return;
  // Taken out of items_ before it is pooled, so that an effect is not counted as running and free
  // at the same time.
  ns_fx::list_remove(items_, in_item);
  push_item(in_item);
}

void effect_list::onItemDestroyed(effect_abstract* in_item) { ns_fx::forget(items_, pool_.get(), in_item); }

// NONE means every kind here, while in make_item it means nothing to do.
void effect_list::onRemove(effect_enum::type in_type) {
  if (in_type == effect_enum::type::NONE)
    reset_all();
  else
    reset_using_type(in_type);
}

bool effect_list::reset_all() { return ns_fx::put_back_all(items_, pool_.get()); }

bool effect_list::reset_using_type(effect_enum::type in_type) {
  if (in_type == effect_enum::type::NONE) return false;
  // Matches are gathered first because list_remove changes items_, which must not happen while it
  // is being looped over. With kinds 0, 1, 0 running, removing EXPLOSION_1 pools two effects and
  // leaves the one of kind 1.
  std::vector<effect_abstract*> hit;
  for (auto* i : items_)
    if (i->type() == in_type) hit.push_back(i);
  if (hit.empty()) return false;
  for (auto* i : hit) {
    ns_fx::list_remove(items_, i);
    push_item(i);
  }
  return true;
}

// --- interface effect ---------------------------------------------------------------------------

void effect_ui::awake() {
  start_routine(init_internal(this));
  util_mgr::instance().check_null(TAG, model_obj_.get(), "model_obj_");
}

void effect_ui::on_destroy() {
  if (model_) model_->dispose();
}

engine::routine effect_ui::init_internal(effect_ui* self) {
  // Gives the skeleton up to WAIT_FRAMES_MAX frames to get its rig and goes on either way. If it
  // never does, init_model fails, model_ stays null, and show and hide both return false.
  for (int i = 0; i < WAIT_FRAMES_MAX; ++i) {
    engine::skeleton_graphic* g = self->model_obj_.get();
    if (g && g->has_rig()) break;
    co_await engine::next_frame();
  }
  util_mgr::instance().check_null(TAG, self->model_obj_.get(), "model_obj_");
  self->init_model();
  if (self->auto_use_)
    self->show();
  else
    self->hide();
}

bool effect_ui::init_model() {
  engine::skeleton_graphic* g = model_obj_.get();
  if (!g || !g->has_rig()) return false;
  auto m = std::make_unique<ns_model::model_skeleton_ui>();
  if (!m->init(g)) return false;
  // Stored only after init has succeeded, so a non-null model_ is one that can be played.
  model_ = std::move(m);
  model_->event_complete.add(this, &effect_ui::onAniComplete);
  model_->set_raycast_target(false);
  return true;
}

void effect_ui::onAniComplete(const std::string& in_ani_name, bool /*in_is_loop*/) {
  // Only the end of "normal" hides the object; other animations leave it visible.
  if (in_ani_name == ANI_NAME_NORMAL) hide();
}

bool effect_ui::show() {
  const float speed = game_info_mgr::instance().game_speed();
  // A speed of zero or less is refused, as the division below needs a positive value.
  if (!model_ || speed <= 0.0f) return false;
  owner().set_active(true);
  // The inverse offsets the game speed: at speed 2 the model gets 0.5, and the product stays 1.
  model_->set_speed(1.0f / speed);
  model_->play(ANI_NAME_NORMAL, false);
  return true;
}

bool effect_ui::hide() {
  if (!model_) return false;
  model_->stop();
  owner().set_active(false);
  return true;
}

}  // namespace ns_effect
