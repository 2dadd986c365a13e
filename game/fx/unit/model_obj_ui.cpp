/*
 * Moves an interface image and drives flashes and fades on its own copy of the sprite material.
 * init must run first, since it makes that copy and records the rest position that ended or
 * interrupted moves return to. Lunges and knock-backs share one move state, which decides whether
 * a new move may start. Flashes and fades write tint and alpha into the material, and a per-frame
 * update puts that material on the image.
 */
#include "game/fx/unit/model_obj_ui.h"

#include "engine/core/runtime.h"
#include "game/core/random/util_mgr_random.h"
#include "game/units/unit/unit.h"

namespace ns_unit {

namespace {
const ns_shader::shader_helper_ssu& ssu() { return ns_shader::shader_helper_ssu::instance(); }
// Length of each of the two legs, so the whole step down and back takes 0.1 s.
constexpr float k_knock_back_little_sec = 0.05f;
// How far the short knock-back first steps (interface units).
constexpr float k_knock_back_little_step = 0.06f;
}  // namespace

bool model_obj_ui::init(engine::game_object* in_parent) {
  if (did_init_) return false;
  did_init_ = true;
  game_obj_parent_ = engine::ref<engine::game_object>(in_parent);
  if (auto* i = owner().get_component<engine::ui::image>()) img_ = engine::ref<engine::ui::image>(i);
  // reset_pos returns here after moves, so init has to run while the image stands at its rest
  // position.
  pos_local_default_ = pos_local();
  // A clone keeps tint and alpha changes off other users of the shared sprite material. An object
  // without an image gets no material.
  if (img_) material_ = lib_material::material::sprite_shader()->clone();
  current_move_state_ = move_state::NONE;
  return true;
}

// init only creates the material; the image first receives it here. Repeating this on each update
// also restores it if something else has replaced the image's material.
void model_obj_ui::check_exception_material() {
  if (img_ && material_) img_->set_material(material_->effects());
}

engine::color model_obj_ui::color() const { return img_ && material_ ? img_->color() : engine::color::white(); }
void model_obj_ui::set_color(engine::color c) {
  if (img_ && material_) img_->set_color(c);
}

// Tweens stop before the material is reset, otherwise a running fade would write its tint or alpha
// back afterwards.
bool model_obj_ui::reset() {
  stop_tween();
  stop_attack_move();
  reset_move();
  reset_twinkle();
  reset_twinkle_appear();
  if (material_) ssu().reset(material_.get());
  return true;
}

void model_obj_ui::stop_tween() {
  engine::tween_manager::of(rt()).kill_target(&owner());
  stop_attack_move();
}

void model_obj_ui::reset_move() {
  stop_tween();
  reset_move_state();
}

// Serves both the lunge's normal end and its interruption. With no lunge stored it leaves position
// and move state alone, so another move's state survives the call.
bool model_obj_ui::stop_attack_move() {
  if (!sequence_attack_move_) return false;
  sequence_attack_move_->kill();
  sequence_attack_move_.reset();
  reset_pos();
  reset_move_state();
  return true;
}

bool model_obj_ui::stop_knock_back() {
  if (!drop_knock_back()) return false;
  reset_pos();
  reset_move_state();
  return true;
}

bool model_obj_ui::knock_back_real(unit* in_unit, float in_offset) {
  if (!in_unit) return false;
  stop_attack_move();
  reset_pos();
  engine::game_object* obj = &in_unit->owner();
  engine::tween_manager::of(rt()).kill_target(obj);
  engine::vec3 p = obj->transform().position();
  // Team 0 is pushed down and other teams up: with an offset of 0.2, a team 0 unit at y 1.0 goes
  // to 0.7.
  p.y += in_unit->team() == 0 ? -1.5f * in_offset : 1.5f * in_offset;
  engine::ref<model_obj_ui> self(this);
  engine::tween::move(obj, p, KNOCK_BACK_SEC)->on_complete([self] {
    if (self) self->onKnockBackRealComplete();
  });
  // Set after stop_attack_move, which would otherwise put the state back to NONE.
  current_move_state_ = move_state::KNOCK_BACK_REAL;
  return true;
}

bool model_obj_ui::attack_move(unit* in_unit) {
  if (!in_unit || current_move_state_ == move_state::KNOCK_BACK_REAL || current_move_state_ == move_state::ATTACK_MOVE)
    return false;
  stop_attack_move();
  reset_pos();
  const auto& rnd = util_mgr_random::instance();
  const float d = rnd.random_value(0.1f, 0.2f);
  const float v = rnd.random_value(0.1f, 0.2f);
  const engine::vec3 p0 = pos_local();
  engine::vec3 p1 = p0;
  p1.y += in_unit->team() == 0 ? v : -v;
  auto seq = engine::tween::make_sequence();
  seq->append(engine::tween::move_local(&owner(), p1, d));
  // The hold and the return each last half the outward time: d = 0.16 gives 0.16 + 0.08 + 0.08 =
  // 0.32 s.
  seq->append_interval(d * 0.5f);
  seq->append(engine::tween::move_local(&owner(), p0, d * 0.5f));
  engine::ref<model_obj_ui> self(this);
  seq->on_complete([self] {
    if (self) self->onAttackMoveComplete();
  });
  seq->play();
  sequence_attack_move_ = seq;
  current_move_state_ = move_state::ATTACK_MOVE;
  return true;
}

bool model_obj_ui::knock_back_little(int in_unit_type) {
  if (in_unit_type == -1 || current_move_state_ != move_state::NONE) return false;
  const engine::vec3 p0 = pos_local();
  engine::vec3 p1 = p0;
  p1.y -= k_knock_back_little_step;
  auto seq = engine::tween::make_sequence();
  seq->append(engine::tween::move_local(&owner(), p1, k_knock_back_little_sec));
  seq->append(engine::tween::move_local(&owner(), p0, k_knock_back_little_sec));
  engine::ref<model_obj_ui> self(this);
  seq->on_complete([self] {
    if (self) self->onKnockBackLittleComplete();
  });
  seq->play();
  sequence_knock_back_ = seq;
  current_move_state_ = move_state::KNOCK_BACK;
  return true;
}

// --- flashes ------------------------------------------------------------------------------

void model_obj_ui::tint(engine::color c, float in_fade) { ssu().set_strong_tint(material_.get(), c.r, c.g, c.b, c.a, in_fade); }

// The flag selects the flash, false for hurt and true for appear; the matching reset must pass the
// same value to stop_twinkle_routine.
bool model_obj_ui::set_twinkle(float in_duration) {
  return start_twinkle(*this, false, in_duration, [this](float in_fade) { tint(color_twinkle_, in_fade); });
}

bool model_obj_ui::set_twinkle_appear(float in_duration) {
  return start_twinkle(*this, true, in_duration, [this](float in_fade) { tint(color_twinkle_appear_, in_fade); });
}

bool model_obj_ui::reset_twinkle() {
  ssu().reset_strong_tint(material_.get());
  stop_twinkle_routine(*this, false);
  return true;
}

bool model_obj_ui::reset_twinkle_appear() {
  ssu().reset_strong_tint(material_.get());
  stop_twinkle_routine(*this, true);
  return true;
}

// --- fades ---------------------------------------------------------------------------------

engine::tween_ptr model_obj_ui::tween_value(float* in_value, float in_from, float in_to, float in_duration,
                                            bool in_is_tint) {
  *in_value = in_from;
  engine::ref<model_obj_ui> self(this);
  return engine::tween::to<float>(
      &owner(), [in_value] { return *in_value; },
      [self, in_value, in_is_tint](float v) {
        // in_value points to a field of this object, so the handle is tested before the write.
        if (!self) return;
        *in_value = v;
        if (in_is_tint) {
          self->tint(self->color_twinkle_appear_, v);
        } else {
          ssu().set_alpha_dissolve(self->material_.get(), v);
        }
      },
      in_to, in_duration);
}

// The image whitens while still transparent, then fades in, then loses the white. With d = 0.3 the
// tint is full at 0.3 s, alpha runs from 0.35 to 0.65 s, and the tint fades from 0.95 to 1.15 s.
bool model_obj_ui::appear(float d) {
  value_tint_ = 0.0f;
  value_alpha_ = 0.0f;
  tint(color_twinkle_appear_, 0.0f);
  ssu().set_alpha_dissolve(material_.get(), 0.0f);
  tween_value(&value_tint_, 0.0f, 1.0f, d, true);
  engine::ref<model_obj_ui> self(this);
  tween_value(&value_alpha_, 0.0f, 1.0f, d, false)->set_delay(d + 0.05f).on_complete([self] {
    if (!self) return;
    self->value_tint_ = 1.0f;
    self->tween_value(&self->value_tint_, 1.0f, 0.0f, 0.2f, true)->set_delay(0.3f);
  });
  return true;
}

bool model_obj_ui::disappear(float d) {
  value_tint_ = 0.0f;
  value_alpha_ = 1.0f;
  tint(color_twinkle_appear_, 0.0f);
  // Written directly because the alpha tween starts only after its delay; until then the image
  // must stay opaque while it whitens.
  ssu().set_alpha_dissolve(material_.get(), 1.0f);
  tween_value(&value_tint_, 0.0f, 1.0f, d, true);
  engine::ref<model_obj_ui> self(this);
  tween_value(&value_alpha_, 1.0f, 0.0f, d, false)->set_delay(d + 0.05f).on_complete([self] {
    if (self && self->game_obj_parent_) self->game_obj_parent_->set_active(false);
  });
  return true;
}

bool model_obj_ui::appear_equipment(float d) {
  value_tint_ = 0.0f;
  tint(color_twinkle_appear_, 0.0f);
  const float half = d / 2.0f;
  engine::ref<model_obj_ui> self(this);
  tween_value(&value_tint_, 0.0f, 1.0f, half, true)->on_complete([self, half] {
    if (self) self->tween_value(&self->value_tint_, self->value_tint_, 0.0f, half, true)->set_delay(0.1f);
  });
  return true;
}

}  // namespace ns_unit
