/*
 * Carries a projectile from its request to its hit. init (first use) or set_data (reuse) stores
 * the request and ends in start_bullet, which calls start_move now or after the delay. The end of
 * the tween or of the attack animation leads to onArrived, which applies the hit and raises
 * complete. did_start_ lets callbacks count only during a flight, and did_hurt_ limits a request
 * to one hit. reset must come between two uses, since set_data clears neither flag.
 */
#include "game/battle/bullet/bullet_obj.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/core/numbers/rounding.h"
#include "game/core/scene_helpers/util_mgr_ui.h"
#include "game/core/text/util_mgr_format.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/core/log_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/util_unit.h"

namespace ns_bullet {

namespace {
float round_even(float v) { return core_round::round_whole(v, core_round::midpoint::to_even); }
constexpr float RAD_TO_DEG = 57.29577951308232f;
}  // namespace

// --- flights --------------------------------------------------------------------------------

bool bullet_move_abstract::set_info(int in_bullet_index, engine::vec3 in_from, engine::vec3 in_to, float in_speed) {
  // The index is stored even when the speed is refused; the ends and the time then keep their
  // earlier values.
  bullet_index_ = in_bullet_index;
  if (in_speed <= 0.0f) return false;
  // Only the time uses rounded values; the ends are stored exactly. Offsets 3.4 and 4.4 become 3
  // and 4, so the distance is 5 and a speed of 10 gives 0.5 seconds. A distance of 2 would give
  // 0.2, which a linear flight raises to 0.3.
  const float dx = round_even(in_to.x - in_from.x);
  const float dy = round_even(in_to.y - in_from.y);
  const float distance = round_even(std::sqrt(dx * dx + dy * dy));
  time_ = std::fabs(distance / in_speed);
  if (time_ < time_min()) time_ = time_min();
  pos_from_ = in_from;
  pos_to_ = in_to;
  return true;
}

bool bullet_move_linear::start_move(engine::game_object* in_obj, std::function<void()> in_update,
                                    std::function<void()> in_complete) {
  if (!in_obj) return false;
  // An earlier tween still running on this object would pull it along a second course, so it is
  // ended first. The new tween is given just the end point and the time; pos_from_ matters here
  // only through the time.
  engine::tween_manager::current().kill_target(in_obj);
  auto t = engine::tween::move(in_obj, pos_to_, time_);
  t->set_ease(engine::ease::linear);
  if (in_update) t->on_update(std::move(in_update));
  if (in_complete) t->on_complete(std::move(in_complete));
  return true;
}

bool bullet_move_curve::start_move(engine::game_object* in_obj, std::function<void()> in_update,
                                   std::function<void()> in_complete) {
  if (!in_obj) return false;
  // From (0, 1) to (4, 3) the middle point is (2, 4).
  const engine::vec3 mid{0.5f * (pos_from_.x + pos_to_.x), std::max(pos_from_.y, pos_to_.y) + 1.0f, 0.0f};
  engine::tween_manager::current().kill_target(in_obj);
  // The path starts where the object stands; the flight's start joins it
  // only when the object stands elsewhere.
  std::vector<engine::vec3> points;
  const engine::vec3 here = in_obj->transform().position();
  // The two differ when bullet_img::set_move_info has added a root height: an object at y 1 with
  // root 0.5 gets y 1.5 as its first path point.
  if (here.x != pos_from_.x || here.y != pos_from_.y || here.z != pos_from_.z) points.push_back(pos_from_);
  points.push_back(mid);
  points.push_back(pos_to_);
  // time_ comes from the straight distance between the ends, so the detour over the middle point
  // does not lengthen the flight.
  auto t = engine::tween::path(in_obj, std::move(points), time_);
  t->set_ease(engine::ease::linear);
  if (in_update) t->on_update(std::move(in_update));
  if (in_complete) t->on_complete(std::move(in_complete));
  return true;
}

// --- every projectile ---------------------------------------------------------------------

bool bullet_abstract::set_bullet_obj_data(request_ptr in_request) {
  if (!in_request) return false;
  // Read before the move below empties in_request. The index outlives reset, so is_same_index can
  // still match a projectile that holds no request.
  bullet_index_ = in_request->bullet_index();
  bullet_obj_data_ = std::move(in_request);
  return true;
}

bool bullet_abstract::init(request_ptr in_request) { return set_bullet_obj_data(std::move(in_request)); }
bool bullet_abstract::set_data(request_ptr in_request) { return set_bullet_obj_data(std::move(in_request)); }

// Clears both flags so that the next request can start and hit. A tween still running is not
// killed here, but bullet_img's callbacks do nothing without a request.
void bullet_abstract::reset() {
  bullet_obj_data_.reset();
  did_hurt_ = false;
  did_start_ = false;
  stop_tween();
}

void bullet_abstract::on_destroy() {
  // Raised before the base class tears down, while listeners can still use the object to find and
  // drop their pointer to it.
  event_destroyed.raise(this);
  SceneObjectCustomCallback::on_destroy();
}

void bullet_abstract::dispose() {
  SceneObjectCustomCallback::dispose();
  stop_tween();
  bullet_obj_data_.reset();
  did_start_ = false;
}

void bullet_abstract::stop_tween() {
  // A running flight is replaced by the next one, which kills the tweens of
  // the object first; a pending delayed start ends here.
  if (has_start_routine_) {
    stop_routine(start_routine_id_);
    has_start_routine_ = false;
  }
}

engine::routine bullet_abstract::start_after(bullet_abstract* self, float in_delay) {
  co_await engine::wait_seconds(in_delay);
  // Cleared before the start, so that a later stop_tween does not try to stop a routine that has
  // already done its wait. The routine holds a plain pointer, so stop_tween has to end it before
  // the object goes away.
  self->has_start_routine_ = false;
  self->start_move();
}

bool bullet_abstract::start_now_or_after_delay(bool in_now) {
  // True from this method means the start was accepted; the result of start_move itself is not
  // passed on.
  if (!bullet_obj_data_ || did_start_) return false;
  if (in_now) {
    start_move();
  } else {
    // Ends an earlier pending start, so at most one is waiting and start_routine_id_ names it.
    stop_tween();
    start_routine_id_ = start_routine(start_after(this, bullet_obj_data_->delay()));
    has_start_routine_ = true;
  }
  return true;
}

void bullet_abstract::show() { util_mgr_ui::instance().set_visible_obj(&owner(), true); }
void bullet_abstract::hide() { util_mgr_ui::instance().set_visible_obj(&owner(), false); }

bool bullet_abstract::do_hurt() {
  if (did_hurt_) return false;
  // Set before attack, so a listener of event_hit that comes back here cannot hit twice. The hit
  // counts as used, and its sound is played, even when attack finds nobody to hit.
  did_hurt_ = true;
  hurt_sound();
  return bullet_mgr::instance().attack(bullet_obj_data_.get());
}

bool bullet_abstract::hurt_sound() const {
  if (!bullet_obj_data_ || !bullet_obj_data_->unit_from()) return false;
  return ns_sound::sound_helper::instance().play_effect_hurt(static_cast<int>(bullet_obj_data_->get_damage_type()));
}

bool bullet_abstract::dispatch_complete() {
  if (!complete.has_listener()) return false;
  return complete.raise(this);
}

bool bullet_abstract::set_dest_pos() {
  // Without a target pos_dest_ keeps its former value, which is zero for an image projectile after
  // reset.
  if (!bullet_obj_data_ || !bullet_obj_data_->unit_target()) return false;
  const ns_unit::unit_target_data* target = bullet_obj_data_->target_data();
  pos_dest_ = bullet_mgr::instance().make_dest_pos(target);
  if (auto r = ns_unit::util_unit::instance().make_hit_rect(bullet_obj_data_->unit_target()->data()))
    bullet_obj_data_->set_hit_rect(*r);
  return true;
}

void bullet_abstract::set_pos_camera_y_start() { pos_camera_y_start_ = ns_camera::camera_mgr::instance().camera_local_y(); }

void bullet_abstract::update_move_using_camera() {
  // This is the camera's whole move since the start of the flight, not since the last update: from
  // 1.0 to 1.5 it adds 0.5. It therefore belongs on a position the flight has just written; on one
  // that already holds the shift it would count twice.
  const float delta = ns_camera::camera_mgr::instance().camera_local_y() - pos_camera_y_start_;
  if (util_mgr_format::is_approx_zero(delta)) return;
  auto& t = owner().transform();
  engine::vec3 p = t.position();
  p.y += delta;
  t.set_position(p);
}

bool bullet_abstract::is_from_boss() const {
  const ns_unit::unit* from = bullet_obj_data_ ? bullet_obj_data_->unit_from() : nullptr;
  return from && from->is_boss();
}

// --- image projectile ---------------------------------------------------------------------

bool bullet_img::init(request_ptr in_request) {
  if (!in_request) return false;
  set_bullet_obj_data(std::move(in_request));
  type_ = bullet_enum::item_type::IMG;
  const bullet_data* row = bullet_mgr::instance().get_data(bullet_index_);
  if (!row) return false;
  // The kind of flight is chosen here once. set_data keeps it, so a projectile may be reused only
  // for the same bullet index.
  init_bullet_move(row->move_type);
  return set_info(row);
}

bool bullet_img::set_data(request_ptr in_request) {
  if (!set_bullet_obj_data(std::move(in_request))) return false;
  const bullet_data* row = bullet_mgr::instance().get_data(bullet_index_);
  if (!row) return false;
  return set_info(row);
}

void bullet_img::init_bullet_move(int in_move_type) {
  // Any value other than CURVE gives a straight flight.
  if (in_move_type == static_cast<int>(bullet_enum::move_type::CURVE))
    bullet_move_ = std::make_unique<bullet_move_curve>();
  else
    bullet_move_ = std::make_unique<bullet_move_linear>();
  bullet_move_->bullet_obj = this;
}

bool bullet_img::check_rotation(const bullet_data* in_row) {
  // Straight flights and round shapes keep the angle they get at the start.
  return in_row && in_row->move_type == static_cast<int>(bullet_enum::move_type::CURVE) &&
         in_row->shape != static_cast<int>(bullet_enum::shape::CIRCLE);
}

bool bullet_img::set_info(const bullet_data* in_row) {
  if (!in_row) return false;
  need_rotation_ = check_rotation(in_row);
  // The order matters: the rotation and the flight read the position set here, the flight also
  // needs pos_dest_, and start_bullet comes last because it may launch at once.
  set_start_pos();
  set_dest_pos();
  set_rotation();
  set_scale();
  set_move_info(bullet_enum::DEFAULT_VEL + in_row->speed_offset);
  start_bullet();
  return true;
}

bool bullet_img::set_start_pos() {
  if (!bullet_obj_data_ || !bullet_obj_data_->unit_from()) return false;
  const engine::vec2 own = bullet_obj_data_->unit_from()->position().xy();
  auto& t = owner().transform();
  // A start coordinate near zero means "not given", for each axis by itself. A request for (0,
  // 2.5) from an attacker at (3, 1) starts at (3, 2.5).
  const float x = util_mgr_format::is_approx_zero(bullet_obj_data_->start_pos_x()) ? own.x : bullet_obj_data_->start_pos_x();
  const float y = util_mgr_format::is_approx_zero(bullet_obj_data_->start_pos_y()) ? own.y : bullet_obj_data_->start_pos_y();
  const engine::vec3 p{x, y, t.position().z};
  t.set_position(p);
  // Gives the first turn in onUpdated a point to measure from.
  prev_pos_ = p;
  return true;
}

void bullet_img::set_rotation() {
  const engine::vec3 here = owner().transform().position();
  const ns_unit::unit* target = bullet_obj_data_ ? bullet_obj_data_->unit_target() : nullptr;
  // With a target the image faces the unit's own position, not the scattered aim point; that point
  // serves only when there is no target.
  if (!target) {
    set_rotation(here, pos_dest_);
    return;
  }
  const engine::vec2 p = target->position().xy();
  set_rotation(here, {p.x, p.y, 0.0f});
}

void bullet_img::set_rotation(engine::vec3 in_from, engine::vec3 in_to) {
  const float angle = std::atan2(in_to.y - in_from.y, in_to.x - in_from.x) * RAD_TO_DEG;
  // The added 90 means an unturned image points down: a flight straight down is -90 and gives 0,
  // one to the right gives 90.
  owner().transform().set_rotation(angle + 90.0f);
}

void bullet_img::set_scale() { owner().transform().set_local_scale({2.4f, 2.4f, 1.0f}); }

bool bullet_img::set_move_info(float in_speed) {
  if (!bullet_move_) return false;
  const engine::vec3 p = owner().transform().position();
  const float root = ns_battle::battle_mgr::instance().calc_root_pos_y();
  // make_dest_pos has already added the root height to the aim point, so the start needs it too;
  // otherwise the distance, and with it the time, would be off by that height.
  return bullet_move_->set_info(bullet_index_, {p.x, p.y + root, p.z}, pos_dest_, in_speed);
}

bool bullet_img::start_bullet() {
  return bullet_obj_data_ && start_now_or_after_delay(util_mgr_format::is_approx_zero(bullet_obj_data_->delay()));
}

bool bullet_img::start_move() {
  if (!bullet_move_ || did_start_) return false;
  // Set before the tween is made, because both callbacks ignore calls while it is false.
  did_start_ = true;
  bullet_move_->start_move(&owner(), [this] { onUpdated(); }, [this] { onArrived(); });
  set_pos_camera_y_start();
  return true;
}

void bullet_img::onUpdated() {
  if (!bullet_obj_data_ || !did_start_) return;
  // The camera shift comes first so that the turn below is measured between shifted positions.
  update_move_using_camera();
  if (need_rotation_) {
    const engine::vec3 here = owner().transform().position();
    set_rotation(prev_pos_, here);
    prev_pos_ = here;
  }
}

void bullet_img::onArrived() {
  if (!bullet_obj_data_ || !did_start_) return;
  // Cleared before the hit and the event, because a listener of complete may reset this object and
  // launch it again; clearing it afterwards would cancel that new flight. For the same reason
  // raising complete is the last step.
  did_start_ = false;
  stop_tween();
  do_hurt();
  complete.raise(this);
}

void bullet_img::reset() {
  bullet_abstract::reset();
  pos_dest_ = {};
}

void bullet_img::dispose() {
  bullet_abstract::dispose();
  // Unlike reset, this drops the flight, so the object needs init again before it can move;
  // set_data alone does not make a new one.
  bullet_move_.reset();
  pos_dest_ = {};
}

// --- skeletal projectile ------------------------------------------------------------------

bool bullet_skeleton::init(request_ptr in_request) {
  if (!in_request) return false;
  set_bullet_obj_data(std::move(in_request));
  type_ = bullet_enum::item_type::SKELETON;
  if (!bullet_mgr::instance().get_data(bullet_index_)) return false;
  // Must come before start_bullet and add_event, as both the start of the animation and the
  // listeners need the model.
  init_model();
  set_pos();
  start_bullet();
  add_event();
  return true;
}

bool bullet_skeleton::init_model() {
  // The model is built once and kept through reuse, so set_data neither builds it nor attaches
  // listeners again.
  if (model_) return false;
  model_ = std::make_unique<ns_model::model_skeleton>();
  model_->init(&owner());
  return true;
}

bool bullet_skeleton::set_data(request_ptr in_request) {
  if (!set_bullet_obj_data(std::move(in_request))) return false;
  if (!bullet_mgr::instance().get_data(bullet_index_)) return false;
  set_pos();
  start_bullet();
  return true;
}

bool bullet_skeleton::set_info(const bullet_data* in_row) {
  if (!in_row) return false;
  set_pos();
  start_bullet();
  return true;
}

bool bullet_skeleton::set_pos() {
  // A skeletal projectile plays where it was made or last used.
  log_mgr::instance().log_error(TAG_SPECIFIC, "set pos. to do!");
  return false;
}

bool bullet_skeleton::start_bullet() {
  // Only a delay of exactly 0 starts at once here, while bullet_img also accepts one near zero.
  return bullet_obj_data_ && start_now_or_after_delay(bullet_obj_data_->delay() == 0.0f);
}

bool bullet_skeleton::start_move() {
  if (!model_ || did_start_) return false;
  // Set before play, since onArrived ignores an animation end while this is false.
  did_start_ = true;
  model_->play(ANI_ATTACK, false, true, true);
  return true;
}

bool bullet_skeleton::add_event() {
  if (!model_ || !SceneObjectCustomCallback::add_event()) return false;
  model_->event_event.add(this, &bullet_skeleton::onEvent);
  model_->event_complete.add(this, &bullet_skeleton::onComplete);
  return true;
}

bool bullet_skeleton::remove_event() {
  // Detaching goes through the model, so it works only until dispose has dropped model_.
  if (!model_ || !SceneObjectCustomCallback::remove_event()) return false;
  model_->event_event.remove(this, &bullet_skeleton::onEvent);
  model_->event_complete.remove(this, &bullet_skeleton::onComplete);
  return true;
}

void bullet_skeleton::onEvent(const std::string& in_name, int /*in_value*/) {
  // The hit lands at this moment of the animation, while the projectile stays in use until the
  // animation ends.
  if (in_name == EVENT_ATTACK) do_hurt();
}

void bullet_skeleton::onComplete(const std::string& in_name, bool /*in_is_loop*/) {
  if (in_name == ANI_ATTACK) onArrived();
}

void bullet_skeleton::onArrived() {
  if (!bullet_obj_data_ || !did_start_) return;
  did_start_ = false;
  stop_tween();
  // Applies the hit if the animation ended without its attack event; after that event did_hurt_
  // turns this call into a no-op.
  do_hurt();
  complete.raise(this);
}

void bullet_skeleton::dispose() {
  bullet_abstract::dispose();
  if (model_) model_->dispose();
  model_.reset();
}

}  // namespace ns_bullet
