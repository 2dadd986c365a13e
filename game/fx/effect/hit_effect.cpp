/*
 * Makes, moves and recycles the hit effects of the two sides in a battle, and creates charge
 * effects. hit_effect_list answers the events of effect_mgr: a make request takes a fitting effect
 * from the pool or has hit_effect_factory load one, and both ways end in onMakeComplete, which
 * stores it as the current effect of its team. Move, show, hide and reset then act on those stored
 * effects. Both factories turn a property number into a file name through the same function. The
 * charge factory uses no pool and hands its object straight to the caller.
 */
#include "game/fx/effect/hit_effect.h"

#include <array>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/core/util_mgr.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/base/pool_helpers.h"
#include "game/fx/effect/effect_enum.h"
#include "game/fx/effect/effect_mgr.h"

namespace ns_effect {

// The position in the array is the property number, so its order must not change. 1 gives fire_01,
// while numbers outside 0 to 11, such as 12 or -5, fall back to normal_01.
std::string effect_file_of_property(int in_property) {
  static constexpr std::array<const char*, 12> files = {"normal_01", "fire_01",     "water_01",  "electric_01",
                                                         "grass_01",  "ice_01",      "fighting_01", "poison_01",
                                                         "ground_01", "bug_01",      "light_01",  "dark_01"};
  // -1 means no property and has to be caught before the range test, which would turn it into
  // normal_01.
  if (in_property == -1) return {};
  if (in_property < 0 || in_property >= static_cast<int>(files.size())) return files[0];
  return files[static_cast<std::size_t>(in_property)];
}

// --- effect -------------------------------------------------------------------------------

void hit_effect::dispose() {
  event_complete.clear();
  event_destroyed.clear();
}

void hit_effect::on_destroy() {
  // Listeners have to be told before dispose clears them, or the list would go on holding this
  // effect.
  event_destroyed.raise(this);
  dispose();
}

// Puts the effects of the two teams on opposite sides of the same point. With an offset of 2 and a
// target x of 10, MY_TEAM ends at 12 and any other team at 8.
float hit_effect::offset_x() const {
  return team_ == ns_fx::team_enum::MY_TEAM ? effect_enum::HIT_POS_X_OFFSET : -effect_enum::HIT_POS_X_OFFSET;
}

bool hit_effect::move(engine::vec3 in_pos_target, float in_duration) {
  // A tween still running from an earlier move would write the same position as the new one, so it
  // is ended first.
  engine::tween_manager::of(rt()).kill_target(&owner());
  auto t = engine::tween::move(&owner(), {in_pos_target.x + offset_x(), in_pos_target.y, in_pos_target.z}, in_duration);
  if (t) t->set_ease(engine::ease::linear);
  return true;
}

void hit_effect::show() { owner().set_active(true); }
void hit_effect::hide() { owner().set_active(false); }

// --- factory ------------------------------------------------------------------------------

bool hit_effect_factory::make(int in_property, int in_team, engine::vec3 in_pos) {
  if (in_property == -1 || in_team == ns_fx::team_enum::NONE) return false;
  const std::string file = effect_file_of_property(in_property);
  if (file.empty()) return false;
  // onLoadComplete reads this list back by index: property, team, position. Keep the order the
  // same in both places.
  return make_internal(PATH + file, util_mgr::instance().make_obj_list({in_property, in_team, in_pos}), false, false);
}

void hit_effect_factory::onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                                        const obj_list& in_obj_list) {
  // The base handler runs for a failed load too, since it comes before the null test.
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  if (!in_item || !in_obj_list || in_obj_list->size() < 3) return;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return;
  engine::game_object* obj = rt->instantiate(*in_item, ns_seam::ask<ns_unit::battle_field_questions>().transform_contents());
  if (!obj) return;
  auto* item = obj->get_component<hit_effect>();
  if (!item) {
    // Without a hit_effect component nothing would ever hold or hide this instance, so it is
    // removed from the scene at once.
    rt->destroy_immediate(obj);
    return;
  }
  auto& u = util_mgr::instance();
  // Set here because set_info leaves it alone; an effect from the pool keeps the property it was
  // loaded with.
  item->property_ = u.convert_to_type<int>(in_obj_list, 0, 0);
  const int team = u.convert_to_type<int>(in_obj_list, 1, ns_fx::team_enum::MY_TEAM);
  const engine::vec3 pos = u.convert_to_type<engine::vec3>(in_obj_list, 2, engine::vec3{});
  // Has to come before dispatch_complete, because onMakeComplete reads team_ to choose where to
  // store the effect.
  set_info(item, team, pos);
  dispatch_complete(item);
}

bool hit_effect_factory::set_info(hit_effect* in_item, int in_team, engine::vec3 in_pos) const {
  if (!in_item) return false;
  // Written first, since set_pos goes through offset_x, which reads team_. Otherwise a pooled
  // effect last used by the other team would land on the wrong side.
  in_item->team_ = in_team;
  in_item->show();
  set_pos(in_item, in_pos);
  refresh_dir(in_item, in_team);
  return true;
}

bool hit_effect_factory::set_pos(hit_effect* in_item, engine::vec3 in_pos) const {
  if (!in_item) return false;
  // z becomes 0 whatever the caller passes.
  in_item->set_position({in_pos.x + in_item->offset_x(), in_pos.y, 0.0f});
  return true;
}

bool hit_effect_factory::refresh_dir(hit_effect* in_item, int in_team) const {
  if (in_team == ns_fx::team_enum::NONE || !in_item) return false;
  engine::node_transform& t = in_item->transform();
  engine::vec3 s = t.local_scale();
  // Works from the absolute value so that repeated use gives the same result: a scale of -1.5
  // becomes 1.5 for MY_TEAM and stays 1.5 the next time. Plain negation would flip the effect on
  // each reuse.
  s.x = in_team == ns_fx::team_enum::MY_TEAM ? std::fabs(s.x) : -std::fabs(s.x);
  t.set_local_scale(s);
  return true;
}

// --- list ------------------------------------------------------------------------------------

void hit_effect_list::awake() {
  // The callback captures this, which is why the factory is owned by the list and disposed of
  // together with it.
  factory_ = std::make_unique<hit_effect_factory>([this](hit_effect* i) { onMakeComplete(i); });
  pool_ = std::make_unique<ns_pool::pool_abstract>();
}

bool hit_effect_list::add_event() {
  // Events are joined only if the base class agrees, and remove_event mirrors this.
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& m = effect_mgr::instance();
  m.add_event_hit_effect_make(this, &hit_effect_list::onHitEffectMake);
  m.add_event_hit_effect_move(this, &hit_effect_list::onHitEffectMove);
  m.add_event_hit_effect_reset(this, &hit_effect_list::onHitEffectReset);
  m.add_event_hit_effect_show(this, &hit_effect_list::onHitEffectShow);
  m.add_event_hit_effect_hide(this, &hit_effect_list::onHitEffectHide);
  return true;
}

bool hit_effect_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& m = effect_mgr::instance();
  m.remove_event_hit_effect_make(this, &hit_effect_list::onHitEffectMake);
  m.remove_event_hit_effect_move(this, &hit_effect_list::onHitEffectMove);
  m.remove_event_hit_effect_reset(this, &hit_effect_list::onHitEffectReset);
  m.remove_event_hit_effect_show(this, &hit_effect_list::onHitEffectShow);
  m.remove_event_hit_effect_hide(this, &hit_effect_list::onHitEffectHide);
  return true;
}

void hit_effect_list::dispose() {
  SceneObjectCustomCallback::dispose();
  if (pool_) {
    // Detached before the pool is disposed of, so that effects destroyed afterwards do not call
    // back into this list.
    for (int i = 0; i < pool_->count(); ++i)
      if (auto* h = dynamic_cast<hit_effect*>(pool_->get_item(i)))
        h->event_destroyed.remove(this, &hit_effect_list::onItemDestroyed);
    pool_->dispose();
  }
  // Current effects were taken out of the pool, so the loop above does not reach them.
  for (hit_effect* h : {item_my_, item_enemy_})
    if (h) h->event_destroyed.remove(this, &hit_effect_list::onItemDestroyed);
  if (factory_) factory_->dispose();
  item_my_ = item_enemy_ = nullptr;
}

void hit_effect_list::onHitEffectMake(int in_team, int in_property, engine::vec3 in_pos) {
  // A disabled list ignores requests instead of storing them; the other handlers do the same.
  if (!is_active_and_enabled()) return;
  make_item(in_property, in_team, in_pos);
}

bool hit_effect_list::make_item(int in_property, int in_team, engine::vec3 in_pos) {
  if (in_team == ns_fx::team_enum::NONE || in_property == -1 || !factory_) return false;
  // Asked for by property alone. The team does not matter, as set_info sets team, position and
  // direction anew.
  if (auto* item = dynamic_cast<hit_effect*>(pool_->pop(in_property))) {
    factory_->set_info(item, in_team, in_pos);
    // A pooled effect does not pass through the factory's completion callback, so the same step is
    // called by hand.
    onMakeComplete(item);
    return true;
  }
  // The effect arrives through onMakeComplete, possibly after this returns, so true does not
  // promise that it is already the current one.
  return factory_->make(in_property, in_team, in_pos);
}

void hit_effect_list::onMakeComplete(hit_effect* in_item) {
  if (!in_item) return;
  // An effect comes through here again each time it is reused; the test keeps it at one
  // registration.
  if (!in_item->event_destroyed.has_listener()) in_item->event_destroyed.add(this, &hit_effect_list::onItemDestroyed);
  // Each team has a single slot, and an effect with any other team value is not stored.
  if (in_item->team_ == ns_fx::team_enum::ENEMY_TEAM)
    item_enemy_ = in_item;
  else if (in_item->team_ == ns_fx::team_enum::MY_TEAM)
    item_my_ = in_item;
}

void hit_effect_list::onItemDestroyed(hit_effect* in_item) {
  // The effect may be current or waiting in the pool, so every place that could hold the pointer
  // is cleared.
  if (item_my_ == in_item) item_my_ = nullptr;
  if (item_enemy_ == in_item) item_enemy_ = nullptr;
  ns_fx::pool_forget(pool_.get(), in_item);
}

void hit_effect_list::onHitEffectMove(engine::vec3 in_pos_target, float in_time) {
  if (!is_active_and_enabled()) return;
  // Both effects get the same target and part again through their team offsets.
  for (hit_effect* h : {item_my_, item_enemy_})
    if (h) h->move(in_pos_target, in_time);
}

bool hit_effect_list::reset() {
  for (hit_effect* h : {item_my_, item_enemy_}) {
    if (!h) continue;
    h->hide();
    pool_->push(h);
  }
  // Cleared after the push, so that an effect in the pool is not also treated as current and moved
  // or shown.
  item_my_ = item_enemy_ = nullptr;
  return true;
}

void hit_effect_list::onHitEffectReset() {
  if (!is_active_and_enabled()) return;
  reset();
}

void hit_effect_list::onHitEffectShow() {
  if (!is_active_and_enabled()) return;
  for (hit_effect* h : {item_my_, item_enemy_})
    if (h) h->show();
}

void hit_effect_list::onHitEffectHide() {
  if (!is_active_and_enabled()) return;
  for (hit_effect* h : {item_my_, item_enemy_})
    if (h) h->hide();
}

// --- charge -------------------------------------------------------------------------------------

engine::game_object* effect_factory_charge::make(engine::game_object* in_transform_parent, int in_property) {
  // The comma operator logs the reason and then yields nullptr as the result. -1 is refused before
  // the path is built, because its file name is empty.
  if (in_property == -1) return set_fail_log("property none"), nullptr;
  if (!in_transform_parent) return set_fail_log("parent null"), nullptr;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return set_fail_log("no runtime"), nullptr;
  const std::string path = PATH + effect_file_of_property(in_property);
  // Looked up directly, with no completion callback as in hit_effect_factory, so the caller gets
  // the object or null from this same call.
  auto tpl = rt->templates().find(path);
  if (!tpl) return set_fail_log("template null"), nullptr;
  // Each call creates a new instance under the given parent, and the factory keeps no pointer to
  // it.
  engine::game_object* obj = rt->instantiate(*tpl, in_transform_parent);
  if (!obj) return set_fail_log("instantiate fail"), nullptr;
  return obj;
}

}  // namespace ns_effect
