/*
 * Moves and turns the skill objects in the scene, in one way per kind: the base tweens its own
 * object, a particle sets its emitter's angle and speed, a line tweens its target point, and a
 * unit item moves the creature itself. init comes first, then set_info, which lets the kind
 * prepare itself; moves follow. The kinds share position_target_ as the point aimed at and a flag
 * that lets update_rotation turn the object. Finished moves clear that flag through tween
 * callbacks, which hold checked handles because an item may be destroyed in mid-flight.
 */
#include "game/battle/skill_obj/skill_obj_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "game/battle/skill_obj/skill_obj_place.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_skill_obj {

namespace {
constexpr float RAD_TO_DEG = 57.29578f;

float atan2_deg(float y, float x) { return std::atan2(y, x) * RAD_TO_DEG; }

// Lets a null tween through, so callers need to check the result just once.
engine::tween_ptr linear(engine::tween_ptr t) {
  if (t) t->set_ease(engine::ease::linear);
  return t;
}
}  // namespace

// --- base ---------------------------------------------------------------------------------

bool skill_obj_item_abstract::init() {
  // False on a repeated call tells the derived kinds to skip their own set-up as well.
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool skill_obj_item_abstract::set_info(skill_obj_data_ptr in_data) {
  if (!in_data || !in_data->skill_info() || !in_data->skill_data()) return false;
  // Stored before the hook below runs, because the unit kind's version reads the skill's style and
  // placement from it. The hook's result is not passed on.
  skill_obj_data_ = std::move(in_data);
  do_process_after_set_info();
  return true;
}

bool skill_obj_item_abstract::update_rotation() {
  if (!need_udpate_rotation_) return false;
  const engine::vec3 from = position();
  const engine::vec3 to = position_target();
  const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  if (dx * dx + dy * dy + dz * dz < 0.000001f) return false;
  // Folded so the object never turns upside down; the caster's facing is
  // its flip, so both sides fold the same way (a half turn more for the
  // enemy side would stand its object and its creature on their heads).
  float angle = atan2_deg(dy, dx);
  // A flight straight left gives 180 and becomes 0; 135 becomes -45. The limit is 100, not 90, so
  // a nearly vertical 95 stays as it is.
  if (angle > 100.0f) angle -= 180.0f;
  else if (angle < -100.0f) angle += 180.0f;
  set_rotation(angle);
  return true;
}

bool skill_obj_item_abstract::reset_pos(engine::vec3 in_position) {
  set_position(in_position);
  return true;
}

bool skill_obj_item_abstract::set_flip(bool in_is_flip) {
  engine::vec3 s = transform().local_scale();
  // The sign is dropped first, so repeated calls with the same value do not flip the object back
  // and forth.
  s.x = std::fabs(s.x);
  if (in_is_flip) s.x = -s.x;
  transform().set_local_scale(s);
  return true;
}

void skill_obj_item_abstract::onMoveObjComplete(engine::vec3 in_target) {
  set_position(in_target);
  need_udpate_rotation_ = false;
}

engine::vec3 skill_obj_item_abstract::position() const { return transform().position(); }
void skill_obj_item_abstract::set_position(engine::vec3 in_position) { transform().set_position(in_position); }
float skill_obj_item_abstract::rotation() const { return transform().rotation(); }
void skill_obj_item_abstract::set_rotation(float in_degrees) { transform().set_rotation(in_degrees); }

int skill_obj_item_abstract::style() const { return skill_obj_data_ ? skill_obj_data_->style() : -1; }

int skill_obj_item_abstract::property() const {
  auto d = skill_data();
  return d ? d->property() : -1;
}

ns_unit::unit* skill_obj_item_abstract::unit() const {
  const int t = team();
  return t < 0 ? nullptr : ns_unit::unit_mgr::instance().get_alive_unit(t);
}

// The older tween on this object is stopped first, or two of them would pull it to different
// places. The target is stored at once, so update_rotation aims at it from the start of the
// flight.
bool skill_obj_item_abstract::move_transform(engine::vec3 in_target, float in_duration) {
  position_target_ = in_target;
  engine::game_object* obj = &owner();
  engine::tween_manager::current().kill_target(obj);
  auto t = linear(engine::tween::move(obj, in_target, in_duration));
  if (!t) return false;
  engine::ref<skill_obj_item_abstract> self(this);
  t->on_complete([self, in_target] {
    if (self) self->onMoveObjComplete(in_target);
  });
  return true;
}

// --- particle -----------------------------------------------------------------------------

bool skill_obj_item_particle::init() {
  if (!skill_obj_item_abstract::init()) return false;
  return static_cast<bool>(particle_system_);
}

// The emitter stays where it is and its particles make the flight. Their lifetime is the duration
// and their speed is distance / duration, so a particle arrives just as it dies: a distance of 3
// in 0.5 s gives speed 6.
bool skill_obj_item_particle::move(engine::vec3 in_target, float in_duration, bool in_is_battle_move) {
  engine::particle_system* ps = particle_system_.get();
  if (!ps) return false;
  position_target_ = in_target;
  const engine::vec3 from = position();
  const float dx = in_target.x - from.x, dy = in_target.y - from.y, dz = in_target.z - from.z;
  // The unsigned angle of the flight against the x axis, turned to the side
  // the flight goes; the emitter's up axis is laid along it.
  const float len2d = std::sqrt(dx * dx + dy * dy);
  float theta = 0.0f;
  // A flight with no extent in x and y keeps angle 0 and avoids a division by zero. The clamp
  // keeps rounding from pushing the ratio outside what acos accepts.
  if (len2d * 1.0f >= 1e-15f) theta = std::acos(std::clamp(dx / len2d, -1.0f, 1.0f)) * RAD_TO_DEG;
  const float signed_angle = dy >= 0.0f ? theta : -theta;
  // The quarter turn lays the up axis along the flight: straight right is 0 and gives -90,
  // straight down is -90 and gives -180.
  ps->owner().transform().set_local_rotation(signed_angle - 90.0f);
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Guards the division below. The emitter has already been turned by then, even though the move
  // is refused.
  if (distance == 0.0f || in_duration <= 0.0f) return false;
  ps->start_lifetime = in_duration;
  ps->prewarm = in_is_battle_move;
  const float speed = distance / in_duration;
  // In a battle move the speed climbs evenly from its present value over the duration; otherwise
  // it is set at once.
  if (in_is_battle_move) {
    engine::ref<engine::particle_system> sys(ps);
    engine::ref<skill_obj_item_particle> self(this);
    auto t = linear(engine::tween::to<float>(
        ps, [sys] { return sys ? sys->start_speed.a : 0.0f; },
        [sys](float v) {
          if (sys) sys->start_speed = v;
        },
        speed, in_duration));
    if (t)
      t->on_complete([self] {
        if (self) self->set_need_udpate_rotation(false);
      });
  } else {
    ps->start_speed = speed;
  }
  return true;
}

// --- line ---------------------------------------------------------------------------------

bool skill_obj_item_line::init() {
  if (!skill_obj_item_abstract::init()) return false;
  // The line renderer itself is kept here, and update scrolls the texture only while the two are
  // the same.
  if (line_renderer_) material_line_ = line_renderer_.get();
  if (game_obj_tail_) game_obj_tail_->set_active(false);
  return true;
}

void skill_obj_item_line::update() {
  skill_obj_item_abstract::update();
  engine::line_renderer* lr = line_renderer_.get();
  if (!lr) return;
  // Derived from the running time, not added up per frame, so the scroll does not depend on the
  // frame rate. At speed 2 and time 1.5 the offset is -3.
  if (material_line_ == lr) lr->uv_offset = -static_cast<float>(rt().time().time) * scroll_speed_;
  if (engine::game_object* head = game_obj_head_.get()) {
    const engine::vec3 a = get_point(LINE_INDEX_START), b = get_point(LINE_INDEX_TARGET);
    const float r = std::clamp(head_pos_ratio_, 0.0f, 1.0f);
    head->transform().set_position({a.x + (b.x - a.x) * r, a.y + (b.y - a.y) * r, a.z + (b.z - a.z) * r});
    head->transform().set_rotation(line_angle());
  }
}

// Points that coincide have no direction and give 0, as right after reset_pos.
float skill_obj_item_line::line_angle() const {
  const engine::vec3 a = get_point(LINE_INDEX_START), b = get_point(LINE_INDEX_TARGET);
  const float dx = b.x - a.x, dy = b.y - a.y;
  return dx == 0.0f && dy == 0.0f ? 0.0f : atan2_deg(dy, dx);
}

bool skill_obj_item_line::set_tail_pos() {
  engine::game_object* tail = game_obj_tail_.get();
  if (!tail) return false;
  tail->transform().set_position(get_point(LINE_INDEX_START));
  tail->transform().set_rotation(line_angle());
  return true;
}

// Gives world coordinates whichever space the renderer stores its points in. The points are flat,
// so z comes from the renderer's transform. A bad index or a missing renderer gives the zero
// vector, which looks like a real point to the caller.
engine::vec3 skill_obj_item_line::get_point(int in_index) const {
  const engine::line_renderer* lr = line_renderer_.get();
  if (!lr || in_index < 0 || in_index >= static_cast<int>(lr->points.size())) return {};
  const engine::vec2 p = lr->points[static_cast<std::size_t>(in_index)];
  if (lr->use_world_space) return {p.x, p.y, lr->transform().position().z};
  const engine::vec2 w = lr->transform().transform_point(p);
  return {w.x, w.y, lr->transform().position().z};
}

// The inverse of get_point: a world position is turned into the renderer's own space when it needs
// that, and z is dropped.
bool skill_obj_item_line::set_point(int in_index, engine::vec3 in_position) {
  engine::line_renderer* lr = line_renderer_.get();
  if (!lr || in_index < 0 || in_index >= static_cast<int>(lr->points.size())) return false;
  const engine::vec2 w{in_position.x, in_position.y};
  lr->points[static_cast<std::size_t>(in_index)] = lr->use_world_space ? w : lr->transform().inverse_transform_point(w);
  return true;
}

// Puts all points on one spot, so the line starts without length.
bool skill_obj_item_line::reset_pos(engine::vec3 in_position) {
  engine::line_renderer* lr = line_renderer_.get();
  if (!lr || lr->points.empty()) return false;
  for (int i = 0; i < static_cast<int>(lr->points.size()); ++i) set_point(i, in_position);
  return true;
}

// Tweens the stored target from its present value instead of moving the object, so unlike the
// other kinds position_target() does not jump to the end at once. The tween is registered under
// the item itself, and that is the key to stop it by.
bool skill_obj_item_line::move(engine::vec3 in_target, float in_duration, bool) {
  engine::line_renderer* lr = line_renderer_.get();
  if (!lr) return false;
  engine::ref<skill_obj_item_line> self(this);
  engine::tween_manager::current().kill_target(this);
  auto t = linear(engine::tween::to<engine::vec3>(
      this, [self] { return self ? self->position_target() : engine::vec3{}; },
      [self](engine::vec3 v) {
        if (self) self->set_position_target(v);
      },
      in_target, in_duration));
  if (!t) return false;
  t->on_complete([self] {
    if (self) self->set_need_udpate_rotation(false);
  });
  return true;
}

// --- unit ---------------------------------------------------------------------------------

void skill_obj_item_unit::on_enable_item() { set_layer_skill(); }

void skill_obj_item_unit::on_disable() { restore_layer(); }

void skill_obj_item_unit::on_destroy() { restore_layer(); }

// Runs on set_info and again on each move, so it has to bear repetition. A part's layer is saved
// only the first time it is seen; saving it again would record the skill layer as the one to go
// back to.
void skill_obj_item_unit::set_layer_skill() {
  ns_unit::unit* u = unit();
  if (!u) return;
  did_set_layer_ = true;
  if (set_unit_sorting_layer(u, SORTING_LAYER_SKILL)) return;
  for (auto* d : u->owner().get_components_in_children<engine::drawable>(true)) {
    const bool known = std::any_of(saved_layers_.begin(), saved_layers_.end(),
                                   [d](const auto& e) { return e.first.get() == d; });
    if (!known) saved_layers_.emplace_back(engine::ref<engine::drawable>(d), d->sorting_layer());
    d->set_sorting_layer(SORTING_LAYER_SKILL);
  }
}

// Disabling and destroying both end here, and the flag lets just one of them do the work. Where
// the hook does not apply, as when the unit is gone, the saved handles still restore the parts
// that are left. The list is cleared so that the next round saves afresh.
void skill_obj_item_unit::restore_layer() {
  if (!did_set_layer_) return;
  did_set_layer_ = false;
  if (!set_unit_sorting_layer(unit(), SORTING_LAYER_DEFAULT)) {
    for (auto& [d, layer] : saved_layers_)
      if (d) d->set_sorting_layer(layer);
  }
  saved_layers_.clear();
}

bool skill_obj_item_unit::do_process_after_set_info() {
  on_enable_item();
  return set_parent();
}

bool skill_obj_item_unit::set_parent() {
  ns_unit::unit* u = unit();
  if (!u || !u->transform_parent()) return false;
  owner().set_parent(u->transform_parent(), true);
  // Written to the item's own transform, since set_position of this kind would move the creature
  // instead. Place and scale follow the change of parent, so nothing is carried over from the
  // former one.
  transform().set_position(find_skill_pos(u, style(), is_pos_root()));
  transform().set_local_scale({1.0f, 1.0f, 1.0f});
  return true;
}

// The tween runs on the unit's object and replaces one already registered there. When it ends,
// only the turning stops; there is no extra step onto the target as in onMoveObjComplete.
bool skill_obj_item_unit::move(engine::vec3 in_target, float in_duration, bool) {
  ns_unit::unit* u = unit();
  if (!u) return false;
  position_target_ = in_target;
  set_layer_skill();
  engine::game_object* obj = &u->owner();
  engine::tween_manager::current().kill_target(obj);
  auto t = linear(engine::tween::move(obj, in_target, in_duration));
  if (!t) return false;
  engine::ref<skill_obj_item_unit> self(this);
  t->on_complete([self] {
    if (self) self->set_need_udpate_rotation(false);
  });
  return true;
}

// The beaten unit goes back to idle and is then sent to its base by the unit manager, whose answer
// is the result.
bool skill_obj_item_unit::do_lose() {
  ns_unit::unit* u = unit();
  if (!u) return false;
  u->ani_idle(false, true);
  return ns_unit::unit_mgr::instance().move_unit_base(team(), 0.3f, 0.0f, 0.0f);
}

// In this and the accessors below the creature's transform stands in for the item's, so placing or
// turning the item acts on the creature. Without a living unit reads give zero and writes do
// nothing.
engine::vec3 skill_obj_item_unit::position() const {
  ns_unit::unit* u = unit();
  return u ? u->transform().position() : engine::vec3{};
}

void skill_obj_item_unit::set_position(engine::vec3 in_position) {
  if (ns_unit::unit* u = unit()) u->transform().set_position(in_position);
}

float skill_obj_item_unit::rotation() const {
  ns_unit::unit* u = unit();
  return u ? u->transform().rotation() : 0.0f;
}

void skill_obj_item_unit::set_rotation(float in_degrees) {
  if (ns_unit::unit* u = unit()) u->transform().set_rotation(in_degrees);
}

}  // namespace ns_skill_obj
