/*
 * Gives a unit's model its flashes, fades and knock-back. Each model_obj draws with its own copy
 * of the sprite material; flashes and fades both write that copy's strong tint, so the latest
 * write is the one seen. Flashes run as routines, while fades are tweens that write value_tint_
 * and value_alpha_ and push them to the material. model_controller collects the pieces and sorting
 * layers below a unit once and passes each request on to them.
 */
#include "game/fx/unit/model_obj.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/unit/gauges.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_model.h"

namespace ns_unit {

namespace {
const ns_shader::shader_helper_ssu& ssu() { return ns_shader::shader_helper_ssu::instance(); }
}  // namespace

// A skeleton renderer is preferred and a sprite renderer is the fallback. With neither, renderer_
// stays empty and no material is made.
bool model_obj::init() {
  if (did_init_) return false;
  did_init_ = true;
  game_obj_parent_ = {};
  if (auto* s = owner().get_component<engine::skeleton_renderer>()) {
    renderer_ = engine::ref<engine::drawable>(s);
  } else if (auto* r = owner().get_component<engine::sprite_renderer>()) {
    renderer_ = engine::ref<engine::drawable>(r);
  }
  find_material();
  current_move_state_ = move_state::NONE;
  return true;
}

// The parent is taken only by the call that does the initialisation; a later call returns false
// and keeps the earlier parent.
bool model_obj::init(engine::game_object* in_parent) {
  if (!init()) return false;
  game_obj_parent_ = engine::ref<engine::game_object>(in_parent);
  return true;
}

bool model_obj::find_material() {
  if (!renderer_) return false;
  // The object owns its copy of the unit shader from now on.
  material_ = lib_material::material::sprite_shader()->clone();
  apply_material();
  return true;
}

void model_obj::apply_material() {
  if (!material_) return;
  engine::drawable* d = renderer_.get();
  if (!d) return;
  // The mat member is reached through the concrete renderer types, hence the casts; another kind
  // of drawable is left untouched.
  if (auto* s = dynamic_cast<engine::skeleton_renderer*>(d)) {
    s->mat = material_->effects();
  } else if (auto* r = dynamic_cast<engine::sprite_renderer*>(d)) {
    r->mat = material_->effects();
  }
}

engine::color model_obj::color() const {
  if (!renderer_) return engine::color::white();
  if (auto* s = dynamic_cast<engine::skeleton_renderer*>(renderer_.get())) return s->tint;
  if (auto* r = dynamic_cast<engine::sprite_renderer*>(renderer_.get())) return r->tint;
  return engine::color::white();
}

// The colour goes into the renderer's tint, not into the material's strong tint, so flashes and
// fades do not overwrite it.
void model_obj::set_color(engine::color c) {
  if (!material_ || !renderer_) return;
  if (auto* s = dynamic_cast<engine::skeleton_renderer*>(renderer_.get())) s->tint = c;
  if (auto* r = dynamic_cast<engine::sprite_renderer*>(renderer_.get())) r->tint = c;
}

// The tweens and routines are stopped before the shader values are reset, because one still
// running would write its tint or dissolve back on its next step.
bool model_obj::reset() {
  reset_move();
  reset_twinkle();
  reset_twinkle_appear();
  if (material_) ssu().reset(material_.get());
  return true;
}

// The fades made by tween_value all have this object as their target, so one kill ends tint and
// dissolve together. The flag is cleared here because it is otherwise cleared by the completion
// callbacks of those fades.
void model_obj::stop_tween() {
  is_ani_ing_alpha_ = false;
  engine::tween_manager::of(rt()).kill_target(&owner());
}

void model_obj::reset_move() {
  stop_tween();
  reset_move_state();
}

bool model_obj::stop_knock_back() {
  reset_move_state();
  return drop_knock_back();
}

// While a fade runs, this puts value_alpha_ back if the material has come to hold another dissolve
// value, and writes nothing when the two agree.
void model_obj::update_alpha() {
  if (!is_ani_ing_alpha_ || !material_) return;
  if (ssu().get_alpha_dissolve(material_.get()) != value_alpha_) ssu().set_alpha_dissolve(material_.get(), value_alpha_);
}

// --- flashes -------------------------------------------------------------------------

void model_obj::set_twinkle_internal(float in_fade) {
  const auto& c = color_twinkle_;
  ssu().set_strong_tint(material_.get(), c.r, c.g, c.b, c.a, in_fade);
}

void model_obj::set_twinkle_appear_internal(float in_fade) {
  const auto& c = color_twinkle_appear_;
  ssu().set_strong_tint(material_.get(), c.r, c.g, c.b, c.a, in_fade);
}

// The lambda can hold a plain this because the routine is hosted by this same component.
bool model_obj::set_twinkle(float in_duration) {
  return start_twinkle(*this, false, in_duration, [this](float in_fade) { set_twinkle_internal(in_fade); });
}

bool model_obj::set_twinkle_appear(float in_duration) {
  return start_twinkle(*this, true, in_duration, [this](float in_fade) { set_twinkle_appear_internal(in_fade); });
}

bool model_obj::stop_twinkle() { return stop_twinkle_routine(*this, false); }
bool model_obj::stop_twinkle_appear() { return stop_twinkle_routine(*this, true); }

// Both flashes share one strong tint, so clearing it here also blanks a running appear flash until
// that routine's next step writes it again.
bool model_obj::reset_twinkle() {
  ssu().reset_strong_tint(material_.get());
  stop_twinkle();
  return true;
}

bool model_obj::reset_twinkle_appear() {
  ssu().reset_strong_tint(material_.get());
  stop_twinkle_appear();
  return true;
}

// --- knock-back ------------------------------------------------------------------------

bool model_obj::knock_back_real(unit* in_unit, float in_offset) {
  if (!in_unit) return false;
  // The push is directed away from the other side's position; without one there is no direction,
  // and the unit stays where it is.
  const auto other = ns_seam::ask<ns_unit::battle_field_questions>().pos_other_side(in_unit->team());
  if (!other) return false;
  engine::game_object* obj = &in_unit->owner();
  const engine::vec3 p = obj->transform().position();
  engine::vec2 dir{other->x - p.x, other->y - p.y};
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // A unit standing on the target point has a length near 0. The zero direction avoids dividing by
  // it, and the move then leaves x and y unchanged.
  dir = len > 1e-5f ? engine::vec2{dir.x / len, dir.y / len} : engine::vec2{0.0f, 0.0f};
  // Ends any move still acting on the unit. The controller calls this once for each piece with the
  // same unit, so each call replaces the previous piece's move and the pushes do not add up.
  engine::tween_manager::of(rt()).kill_target(obj);
  // Depth follows height, as where the unit is placed.
  const float to_y = p.y - dir.y * in_offset;
  // From (0, 0) with the other side at (3, 4) and an offset of 1, the direction is (0.6, 0.8) and
  // the target is (-0.6, -0.8, -0.8).
  const engine::vec3 to{p.x - dir.x * in_offset, to_y, to_y};
  engine::ref<model_obj> self(this);
  engine::tween::move(obj, to, KNOCK_BACK_SEC)->on_complete([self] {
    if (self) self->onKnockBackRealComplete();
  });
  current_move_state_ = move_state::KNOCK_BACK_REAL;
  return true;
}

// --- fades -------------------------------------------------------------------------------

void model_obj::onUpdateTint() {
  // The fades use the appear flash's colour at the strength value_tint_, so a fade and a flash
  // running together would overwrite each other's tint.
  const auto& c = color_twinkle_appear_;
  ssu().set_strong_tint(material_.get(), c.r, c.g, c.b, c.a, value_tint_);
}

void model_obj::onUpdateAlpha() { ssu().set_alpha_dissolve(material_.get(), value_alpha_); }

// Animates one of this object's own floats and pushes each step to the material as tint or
// dissolve. The start value is written at once, and the tween is returned so that the caller can
// add a delay or a completion step.
engine::tween_ptr model_obj::tween_value(float* in_value, float in_from, float in_to, float in_duration,
                                         bool in_is_tint) {
  *in_value = in_from;
  engine::ref<model_obj> self(this);
  auto t = engine::tween::to<float>(
      &owner(), [in_value] { return *in_value; },
      [self, in_value, in_is_tint](float v) {
        // This check must come before the write, since in_value points into the object that may be
        // gone.
        if (!self) return;
        *in_value = v;
        if (in_is_tint) {
          self->onUpdateTint();
        } else {
          self->onUpdateAlpha();
        }
      },
      in_to, in_duration);
  return t;
}

// The piece turns white while it dissolves in. For a duration of 1 second the tint is full at 1.0,
// the dissolve runs from 0.05 to 1.05, and onAppearStep1 then holds the white for 0.3 and fades it
// in 0.2, ending at about 1.55.
bool model_obj::appear(float in_duration) {
  value_tint_ = 0.0f;
  value_alpha_ = 0.0f;
  is_ani_ing_alpha_ = true;
  // Both start values are pushed now because the dissolve tween waits before its first step;
  // otherwise the piece could show its old state for that time.
  onUpdateTint();
  onUpdateAlpha();
  tween_value(&value_tint_, 0.0f, 1.0f, in_duration, true);
  engine::ref<model_obj> self(this);
  tween_value(&value_alpha_, 0.0f, 1.0f, in_duration, false)->set_delay(0.05f).on_complete([self] {
    if (self) self->onAppearStep1();
  });
  return true;
}

// Only the dissolve is finished here. The tint goes on alone, so update_alpha no longer has to
// hold the alpha.
void model_obj::onAppearStep1() {
  is_ani_ing_alpha_ = false;
  value_tint_ = 1.0f;
  tween_value(&value_tint_, 1.0f, 0.0f, 0.2f, true)->set_delay(0.3f);
}

// The order is white first, then dissolve. With 0.5 seconds the tint is full at 0.5, the dissolve
// runs from 0.55 to 1.05, and only then can the parent be hidden. is_ani_ing_alpha_ is set from
// the start, so the alpha is held at 1 during the wait.
bool model_obj::disappear(float in_duration, bool in_is_hide_parent) {
  value_tint_ = 0.0f;
  value_alpha_ = 1.0f;
  is_ani_ing_alpha_ = true;
  onUpdateTint();
  onUpdateAlpha();
  tween_value(&value_tint_, 0.0f, 1.0f, in_duration, true);
  engine::ref<model_obj> self(this);
  tween_value(&value_alpha_, 1.0f, 0.0f, in_duration, false)
      ->set_delay(in_duration + 0.05f)
      .on_complete([self, in_is_hide_parent] {
        if (self) self->onDisappearComplete(in_is_hide_parent);
      });
  return true;
}

// The parent is the object given at initialisation, which is the unit's own when the controller
// collected the piece. Without one only the flag changes.
void model_obj::onDisappearComplete(bool in_is_hide_parent) {
  is_ani_ing_alpha_ = false;
  if (in_is_hide_parent && game_obj_parent_) game_obj_parent_->set_active(false);
}

// A flash of white without any dissolve. For 1 second the tint rises for 0.5, rests for 0.1 and
// falls for 0.5, so the whole takes 1.1 seconds.
bool model_obj::appear_equipment(float in_duration) {
  value_tint_ = 0.0f;
  onUpdateTint();
  const float half = in_duration / 2.0f;
  engine::ref<model_obj> self(this);
  tween_value(&value_tint_, 0.0f, 1.0f, half, true)->on_complete([self, half] {
    if (self) self->onAppearEquipmentStep1(half);
  });
  return true;
}

void model_obj::onAppearEquipmentStep1(float in_duration) {
  tween_value(&value_tint_, value_tint_, 0.0f, in_duration, true)->set_delay(0.1f);
}

// --- fan-out -------------------------------------------------------------------------------

bool model_controller::init(unit* in_unit) {
  if (did_init_ || !in_unit) return false;
  auto* c = owner().get_component<unit_model_controller_abstract>();
  if (!c) return false;
  unit_model_controller_ = engine::ref<unit_model_controller_abstract>(c);
  // Set only once the unit_model_controller_abstract component has been found, so a call that
  // failed for lack of a unit or of that component can be repeated.
  did_init_ = true;
  init_unit_model_controller(in_unit);
  init_model_obj_list(&in_unit->owner());
  init_layer_list();
  return true;
}

bool model_controller::init_unit_model_controller(unit* in_unit) {
  return unit_model_controller_ && unit_model_controller_->init(in_unit);
}

// The search starts at the unit's object, while init_layer_list starts at this controller's own.
bool model_controller::init_model_obj_list(engine::game_object* in_unit_obj) {
  model_obj_list_.clear();
  if (!in_unit_obj) return false;
  for (auto* m : in_unit_obj->get_components_in_children<model_obj>(true)) {
    // A piece that was initialised earlier keeps the parent it has, but it still joins the list.
    if (m->init()) m->game_obj_parent_ = engine::ref<engine::game_object>(in_unit_obj);
    model_obj_list_.emplace_back(m);
  }
  return true;
}

bool model_controller::init_layer_list() {
  layer_list_.clear();
  for (auto* l : owner().get_components_in_children<unit_layer>(true)) {
    l->init();
    layer_list_.emplace_back(l);
  }
  return true;
}

// Runs f on the pieces that still exist. False means only that the list is empty; the pieces' own
// results are dropped, so true does not prove that an effect started.
template <class F>
bool model_controller::each_model_obj(F&& f) {
  if (model_obj_list_.empty()) return false;
  for (auto& m : model_obj_list_) {
    if (m) f(*m);
  }
  return true;
}

// Each piece adds its own order to the base, which keeps the pieces' order among themselves while
// the whole model moves up or down.
bool model_controller::refresh_sorting_order(int in_order_base) {
  if (in_order_base < 0 || layer_list_.empty()) return false;
  for (auto& l : layer_list_) {
    if (l) l->refresh_order(in_order_base);
  }
  return true;
}

bool model_controller::set_layer(const std::string& in_name) {
  if (in_name.empty() || layer_list_.empty()) return false;
  for (auto& l : layer_list_) {
    if (l) l->set_layer_name(in_name);
  }
  return true;
}

bool model_controller::model_obj_reset() {
  return each_model_obj([](model_obj& m) { m.reset(); });
}
bool model_controller::model_obj_knock_back_real(unit* in_unit, float in_offset) {
  return each_model_obj([&](model_obj& m) { m.knock_back_real(in_unit, in_offset); });
}
bool model_controller::model_obj_set_twinkle(float d) {
  return each_model_obj([&](model_obj& m) { m.set_twinkle(d); });
}
bool model_controller::model_obj_reset_twinkle() {
  return each_model_obj([](model_obj& m) { m.reset_twinkle(); });
}
bool model_controller::model_obj_set_twinkle_appear(float d) {
  return each_model_obj([&](model_obj& m) { m.set_twinkle_appear(d); });
}
bool model_controller::model_obj_reset_twinkle_appear() {
  return each_model_obj([](model_obj& m) { m.reset_twinkle_appear(); });
}
bool model_controller::model_obj_appear(float d) {
  return each_model_obj([&](model_obj& m) { m.appear(d); });
}
bool model_controller::model_obj_disappear(float d, bool in_is_hide_parent) {
  return each_model_obj([&](model_obj& m) { m.disappear(d, in_is_hide_parent); });
}

// Null is returned for an index out of range and also for a listed piece that no longer exists.
model_obj* model_controller::get_model_obj(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(model_obj_list_.size())) return nullptr;
  return model_obj_list_[static_cast<std::size_t>(in_index)].get();
}

void model_controller::set_model_obj_color(engine::color c) {
  each_model_obj([&](model_obj& m) { m.set_color(c); });
}

// The first piece speaks for the whole model, and white is the answer when there is none.
engine::color model_controller::model_obj_color() const {
  if (model_obj_list_.empty() || !model_obj_list_.front()) return engine::color::white();
  return model_obj_list_.front()->color();
}

}  // namespace ns_unit
