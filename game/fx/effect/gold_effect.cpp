/*
 * Shows short tinted gold numbers in the battle scene and reuses their objects through a pool. A
 * request raised by effect_mgr reaches gold_effect_list::onMake, and the list takes an item from
 * the pool or instantiates one, places it and records it in items_. The item then runs through its
 * states in update, from READY over MOVE and ALPHA_TWEEN to IDLE. At the end it raises
 * event_complete, on which the list puts it back.
 */
#include "game/fx/effect/gold_effect.h"

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/util_mgr.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/base/pool_helpers.h"
#include "game/fx/effect/effect_mgr.h"

namespace ns_effect {

// --- number ------------------------------------------------------------------------------

void gold_effect::awake() {
  util_mgr::instance().check_null(TAG, txt_.get(), "txt_");
}

void gold_effect::on_destroy() {
  stop_tweens();
  // Raised before dispose clears the listeners; the other way round the list would never hear of
  // it and would keep a pointer to a dead item.
  event_destroyed.raise(this);
  dispose();
}

void gold_effect::dispose() {
  stop_tweens();
  event_complete.clear();
  event_destroyed.clear();
}

void gold_effect::stop_tweens() {
  // Also runs while the item is being destroyed, so a missing runtime is accepted and means there
  // is nothing to stop.
  if (engine::runtime* rt = engine::runtime::current_or_null()) engine::tween_manager::of(*rt).kill_target(&owner());
}

engine::color gold_effect::color() const {
  world_text* t = txt_.get();
  return t ? t->color() : engine::color::white();
}

bool gold_effect::show(engine::vec3 in_pos, engine::color in_color, const std::string& in_str) {
  if (in_str.empty()) return false;
  util_mgr::instance().set_visible_obj(&owner(), true);
  // reset ends in IDLE, so READY has to be set after it, or update would never start the phases.
  reset(in_pos, in_color, in_str);
  // Read after reset, because color() returns the tint just written to the text. A tint of (1,
  // 0.8, 0, 1) gives (1, 0.8, 0, 0).
  hide_color_ = color().with_alpha(0.0f);
  set_current_state(state::READY);
  return true;
}

bool gold_effect::hide() { return util_mgr::instance().set_visible_obj(&owner(), false); }

bool gold_effect::reset(engine::vec3 in_pos, engine::color in_color, const std::string& in_str) {
  // Stopped before the position is written, so that a tween left from earlier use cannot move the
  // item again.
  stop_tweens();
  set_current_state(state::IDLE);
  reset_transform(in_pos);
  reset_text(in_color, in_str);
  return true;
}

bool gold_effect::reset_transform(engine::vec3 in_pos) {
  transform().set_local_position(in_pos);
  return true;
}

bool gold_effect::reset_text(engine::color in_color, const std::string& in_str) {
  world_text* t = txt_.get();
  if (!t) return false;
  t->set_color(in_color);
  t->set_text(in_str);
  return true;
}

void gold_effect::update() {
  // During a pause time_ stands still, and the phase goes on from the same point afterwards.
  if (game_info_mgr::instance().is_pause()) return;
  switch (current_state_) {
    case state::IDLE: return;
    // READY lasts for one update and adds no time; counting starts with the next one.
    case state::READY: process_ready(); return;
    case state::MOVE:
      time_ += game_mgr::instance().time_elapsed();
      // The change of state sets time_ back to 0, so any excess is lost. With steps of 0.2 and a
      // limit of 0.5, MOVE ends on its third update at 0.6 and the next phase starts from 0, not
      // 0.1.
      if (time_ >= MOVE_DELAY) set_current_state(state::ALPHA_TWEEN);
      return;
    case state::ALPHA_TWEEN:
      if (!txt_) return;
      time_ += game_mgr::instance().time_elapsed();
      // Strictly greater, while MOVE already ends at equality. Steps of 0.2 against 0.7 finish on
      // the fourth update, at 0.8.
      if (time_ > ALPHA_DURATION) onCompleteAll();
      return;
  }
}

bool gold_effect::process_ready() {
  if (current_state_ != state::READY) return false;
  set_current_state(state::MOVE);
  return true;
}

void gold_effect::onCompleteAll() {
  stop_tweens();
  set_current_state(state::IDLE);
  // The item is already IDLE when listeners run, so they see a stopped one. A listener must not
  // show the same item again here, since hide follows directly.
  event_complete.raise(this);
  hide();
}

bool gold_effect::stop() {
  stop_tweens();
  set_current_state(state::IDLE);
  return true;
}

bool gold_effect::tween_move() {
  stop_tweens();
  const engine::vec3 p = transform().local_position();
  auto t = engine::tween::move_local(&owner(), {p.x, p.y + 0.2f, p.z}, MOVE_DURATION);
  if (t) t->set_ease(engine::ease::linear);
  return true;
}

// --- list ------------------------------------------------------------------------------------

void gold_effect_list::awake() {
  util_mgr::instance().check_null(TAG, template_effect_.get(), "template_effect_");
  pool_ = std::make_unique<ns_pool::pool_abstract>();
  items_.clear();
  // The template object in the scene is switched off because it serves as a source of settings;
  // copies are made from its template_path_.
  if (auto* t = template_effect_.get()) t->owner().set_active(false);
}

bool gold_effect_list::add_event() {
  // If the base class refuses, no event is joined; remove_event follows the same rule, which keeps
  // the two in step.
  if (!SceneObjectCustomCallback::add_event()) return false;
  effect_mgr::instance().add_event_make_gold_string(this, &gold_effect_list::onMake);
  effect_mgr::instance().add_event_reset_gold_string(this, &gold_effect_list::onReset);
  return true;
}

bool gold_effect_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  effect_mgr::instance().remove_event_make_gold_string(this, &gold_effect_list::onMake);
  effect_mgr::instance().remove_event_reset_gold_string(this, &gold_effect_list::onReset);
  return true;
}

void gold_effect_list::dispose() {
  SceneObjectCustomCallback::dispose();
  ns_fx::release_all(this, &gold_effect_list::onItemDestroyed, items_, pool_.get());
}

void gold_effect_list::onMake(engine::vec2 in_pos, engine::color in_color, const std::string& in_str) {
  show_item(in_pos, in_color, in_str);
}

void gold_effect_list::onReset() { reset(); }

bool gold_effect_list::show_item(engine::vec2 in_pos, engine::color in_color, const std::string& in_str) {
  return show_item_internal(ns_seam::ask<ns_unit::battle_field_questions>().transform_contents(), {in_pos.x, in_pos.y, 0.0f}, in_color, in_str);
}

bool gold_effect_list::show_item_internal(engine::game_object* in_parent, engine::vec3 in_pos, engine::color in_color,
                                          const std::string& in_str) {
  // Gold numbers have no setting of their own and follow the one for damage display.
  if (!game_info_mgr::instance().is_damage_shown() || in_str.empty()) return false;
  gold_effect* item = pop_item();
  if (!item) {
    item = make_item();
    if (!item) return false;
    // Joined once, when the item is made. An item from the pool skips this, as a second
    // registration could report one completion twice.
    item->event_complete.add(this, &gold_effect_list::onComplete);
    item->event_destroyed.add(this, &gold_effect_list::onItemDestroyed);
  }
  if (item->owner().parent() != in_parent) item->owner().set_parent(in_parent, false);
  // Replaces the z passed in. The count is read before this item is added: the first number gets
  // 0, and with three already shown the next gets -0.03.
  in_pos.z = -Z_ADD * static_cast<float>(item_count());
  item->show(in_pos, in_color, in_str);
  // Recorded here so that reset, which works on items_, can find it.
  items_.push_back(item);
  return true;
}

bool gold_effect_list::reset() { return ns_fx::put_back_all(items_, pool_.get()); }

void gold_effect_list::onComplete(gold_effect* in_item) { ns_fx::put_back(items_, pool_.get(), in_item); }

// Called from the item's own on_destroy, so the pointer is still usable during this call but must
// not be kept after it.
void gold_effect_list::onItemDestroyed(gold_effect* in_item) { ns_fx::forget(items_, pool_.get(), in_item); }

gold_effect* gold_effect_list::make_item() {
  gold_effect* tpl = template_effect_.get();
  // Without a template no item can be made, and show_item_internal then reports false.
  if (!tpl) return nullptr;
  return ns_fx::instantiate_item<gold_effect>(rt(), tpl->template_path_, ns_seam::ask<ns_unit::battle_field_questions>().transform_contents());
}

gold_effect* gold_effect_list::pop_item() {
  // dynamic_cast turns null into null, so an empty pool leads the caller to make a new item.
  return pool_ ? dynamic_cast<gold_effect*>(pool_->pop_last()) : nullptr;
}

}  // namespace ns_effect
