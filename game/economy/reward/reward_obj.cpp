/*
 * Runs a reward drop from its start to its grant. set_info stores the reward and starts the fall
 * at once or after a delay; a path tween then moves the drop while the move_update routine counts
 * down its stay. check_stop marks it ARRIVED, do_hide_ani sends it off after a tap or at the end
 * of the stay, and set_complete grants and raises event_complete. current_state_ is the guard
 * these steps share: one that finds a state it does not expect returns without acting. The
 * subclasses vary the picture, the stay, the leaving flight and the grant.
 */
#include "game/economy/reward/reward_obj.h"

#include <cmath>
#include <limits>

#include "engine/core/runtime.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/util_mgr.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/ui/sound/sound_helper.h"

namespace ns_reward {

namespace {

float draw(float in_min, float in_max) { return util_mgr_random::instance().random_value(in_min, in_max); }

constexpr engine::vec2 PARK_POS{50.0f, 50.0f};

}  // namespace

// --- the drop ----------------------------------------------------------------------------------------

void reward_obj::dispose() { event_complete.clear(); }

bool reward_obj::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

engine::vec2 reward_obj::pos() const {
  const engine::vec3 p = transform().position();
  return {p.x, p.y};
}

engine::vec2 reward_obj::local_pos() const {
  const engine::vec3 p = transform().local_position();
  return {p.x, p.y};
}

float reward_obj::model_scale() {
  auto* m = transform_model();
  return m ? m->transform().local_scale().x : 0.0f;
}

void reward_obj::set_model_scale(float in_scale) {
  if (auto* m = transform_model()) m->transform().set_local_scale({in_scale, in_scale, in_scale});
}

float reward_obj::hide_ani_time_offset() const { return draw(-0.2f, 0.2f); }

float reward_obj::camera_y_current() const { return ns_camera::camera_mgr::instance().camera_local_y(); }

bool reward_obj::show() {
  owner().set_active(true);
  return true;
}

bool reward_obj::hide() {
  reward_data_.reset();
  owner().set_active(false);
  return true;
}

bool reward_obj::set_pos_camera_y_start() {
  pos_camera_y_start_ = camera_y_current();
  return true;
}

// Routines of a previous run are stopped before the new one starts, otherwise an old move_update
// could wake and send this reward away early. A zero or negative delay starts the fall within this
// call.
bool reward_obj::set_info(std::shared_ptr<ns_reward::reward_data> in_reward, engine::vec2 in_pos, float in_delay,
                          bool /*in_is_auto*/) {
  if (!in_reward) return false;
  reward_data_ = std::move(in_reward);
  stop_all_routines();
  if (in_delay > 0.0f) {
    start_routine(start_after_delay(in_pos, in_delay));
    return true;
  }
  start_at(in_pos);
  return true;
}

// Clears what a reused drop still carries: with did_take_reward_ left true the next reward would
// be refused. IDLE also keeps check_stop from matching while a delayed drop stands at PARK_POS.
void reward_obj::reset_at(engine::vec2 in_pos) {
  transform().set_position({in_pos.x, in_pos.y, 0.0f});
  current_state_ = state::IDLE;
  pos_y_arrived_ = 0.0f;
  did_take_reward_ = false;
  show();
}

engine::routine reward_obj::start_after_delay(engine::vec2 in_pos, float in_delay) {
  reset_at(PARK_POS);
  co_await engine::wait_seconds(in_delay);
  start_at(in_pos);
}

void reward_obj::start_at(engine::vec2 in_pos) {
  // Has to come first: it sets the state to IDLE and pos_y_arrived_ to 0, which do_move_ani and
  // move_update then replace.
  reset_at(in_pos);
  do_move_ani(in_pos);
  alpha_reset();
  start_routine(move_update());
}

// Flights have the game object as their target and fades the sprite renderer, so ending a flight
// here leaves a running fade alone.
void reward_obj::kill_tweens() { engine::tween_manager::of(rt()).kill_target(&owner()); }

engine::tween_ptr reward_obj::fly_along(std::vector<engine::vec3> in_points, float in_duration, engine::ease in_ease) {
  // One flight at a time: an older tween on the same object would go on writing its own position.
  kill_tweens();
  auto t = engine::tween::path(&owner(), std::move(in_points), in_duration);
  if (!t) return t;
  engine::ref<reward_obj> self(this);
  t->set_ease(in_ease).on_update([self] {
    if (auto* s = self.get()) s->onMoveUpdate();
  });
  set_pos_camera_y_start();
  return t;
}

void reward_obj::do_move_ani(engine::vec2 in_pos) {
  const float dx = draw(-0.5f, 0.5f);
  const float dy = draw(-0.1f, 0.1f);
  const float x = in_pos.x + dx;
  transform().set_position({x, in_pos.y, 0.0f});
  // With in_pos.y = 2 and dy = 0.05 the drop rises to 2.5 and rests at 1.85. The rest is 0.1 to
  // 0.3 below the start, so check_stop does not match at the starting height.
  pos_y_arrived_ = in_pos.y - 0.2f + dy;
  // From where it stands, up, then down to its rest. The curve's last sample
  // may stop a hair above the rest: the fall ends on it exactly (shifted by
  // the camera like every step).
  auto t = fly_along({{x, in_pos.y + 0.5f, 0.0f}, {x, pos_y_arrived_, 0.0f}}, MOVE_TIME, engine::ease::linear);
  if (!t) return;
  engine::ref<reward_obj> self(this);
  t->on_complete([self, x] {
    auto* s = self.get();
    if (!s) return;
    const float d = s->camera_y_current() - s->pos_camera_y_start_;
    s->transform().set_position({x, s->pos_y_arrived_ + d, 0.0f});
  });
}

void reward_obj::onMoveUpdate() {
  // The whole camera shift since the flight began, not since the last step. This relies on the
  // tween having just written an unshifted position; a second call on the same position would add
  // the shift twice.
  const float d = camera_y_current() - pos_camera_y_start_;
  if (std::fabs(d) <= std::numeric_limits<float>::epsilon()) return;
  engine::vec3 p = transform().position();
  p.y += d;
  transform().set_position(p);
}

engine::routine reward_obj::move_update() {
  current_state_ = state::MOVE;
  co_await engine::wait_seconds(wait_sec());
  // After a tap has sent the drop off, this still wakes, finds a later state in do_hide_ani and
  // ends there. The true is for a drop still in MOVE, which would otherwise stay.
  do_hide_ani(true);
}

bool reward_obj::check_stop() {
  if (current_state_ != state::MOVE || y() > pos_y_arrived_) return false;
  current_state_ = state::ARRIVED;
  return true;
}

bool reward_obj::do_click() {
  if (current_state_ != state::ARRIVED) return false;
  do_hide_ani(false);
  game_event_mgr::instance().dispatch_reward_obj_collect();
  return true;
}

bool reward_obj::do_hide_ani(bool in_is_force) {
  if (!owner().active_in_hierarchy()) return false;
  if (current_state_ == state::MOVE) {
    if (!in_is_force) return false;
    current_state_ = state::ARRIVED;
  }
  if (current_state_ != state::ARRIVED) return false;
  // The routine checks for ARRIVED again and moves on to HIDE_ANI, so a second one started for the
  // same drop ends without effect.
  start_routine(do_hide_ani_internal());
  return true;
}

engine::routine reward_obj::do_hide_ani_internal() {
  if (current_state_ != state::ARRIVED || !transform_model()) co_return;
  current_state_ = state::HIDE_ANI;
  make_value_string();
  // Drawn once and kept, 0.8 to 1.2 seconds: hide_ani_time_offset gives a new value on each read,
  // and the tween and the wait must last equally long.
  const float t = 1.0f + hide_ani_time_offset();
  kill_tweens();
  const engine::vec3 p = transform().position();
  engine::tween::move(&owner(), {p.x, p.y + 1.0f, p.z}, t)->set_ease(engine::ease::linear);
  co_await engine::wait_seconds(t);
  set_complete();
}

// IDLE is accepted too, so a drop can complete without a flight. COMPLETE is set before the grant
// and the event, so listeners see is_complete() as true and a second call returns before it could
// grant or raise again.
bool reward_obj::set_complete() {
  if (current_state_ != state::HIDE_ANI && current_state_ != state::IDLE) return false;
  current_state_ = state::COMPLETE;
  take_reward();
  event_complete.raise(this);
  return true;
}

bool reward_obj::take_reward() {
  if (did_take_reward_ || !reward_data_) return false;
  auto* take = reward_mgr::instance().get_util_take();
  if (!take || !take->take(reward_data_.get(), false, true, "reward")) return false;
  // Set after a successful take, so a refused one leaves the reward open for another call.
  did_take_reward_ = true;
  return true;
}

// --- the picture drop --------------------------------------------------------------------------------

bool reward_obj_normal::init() {
  if (!reward_obj::init()) return false;
  if (!sprite_renderer_.get()) sprite_renderer_ = engine::ref(owner().get_component_in_children<engine::sprite_renderer>(true));
  return true;
}

engine::game_object* reward_obj_normal::transform_model() {
  auto* s = sprite_renderer_.get();
  return s ? &s->owner() : nullptr;
}

bool reward_obj_normal::set_info(std::shared_ptr<ns_reward::reward_data> in_reward, engine::vec2 in_pos,
                                 float in_delay, bool /*in_is_auto*/) {
  if (!in_reward) return false;
  // Stored ahead of the base call because set_sprite and check_scale read it. Without a picture
  // the base is not called and no fall starts.
  reward_data_ = in_reward;
  if (!set_sprite()) return false;
  check_scale();
  return reward_obj::set_info(std::move(in_reward), in_pos, in_delay, false);
}

bool reward_obj_normal::set_sprite() {
  auto* s = sprite_renderer_.get();
  if (!s || !reward_data_) return false;
  auto pic = reward_mgr::instance().get_pic_ingame(reward_data_.get());
  if (!pic) return false;
  s->set_sprite(std::move(pic));
  return true;
}

bool reward_obj_normal::check_scale() {
  // A reused drop still has the scale of its last reward, so the default writes 1 outright: after
  // equipment at 0.4, goods with index 3 fall through and go back to 1.
  switch (reward_type()) {
    case reward_enum::type::EQUIPMENT: set_model_scale(0.4f); return true;
    case reward_enum::type::PICK_KEY: set_model_scale(1.5f); return true;
    case reward_enum::type::GOODS:
      if (reward_index() == 0) return false;
      [[fallthrough]];
    default: set_model_scale(1.0f); return true;
  }
}

void reward_obj_normal::kill_sprite_tweens() {
  if (auto* s = sprite_renderer_.get()) engine::tween_manager::of(rt()).kill_target(s);
}

void reward_obj_normal::alpha_reset() {
  auto* s = sprite_renderer_.get();
  if (!s) return;
  // A fade left over from the last leaving flight would work against the one that brings the
  // picture back, so it is ended first.
  kill_sprite_tweens();
  engine::tween::fade(s, 1.0f, 0.01f)->set_ease(engine::ease::linear);
}

// --- the gold coin -------------------------------------------------------------------------------------

float reward_obj_gold::wait_sec() const { return draw(1.0f, 1.5f); }

engine::vec2 reward_obj_gold::string_pos() const {
  const engine::vec2 p = local_pos();
  return {p.x, draw(p.y, p.y + 1.5f)};
}

void reward_obj_gold::hide_ani_pos(float in_time) {
  const engine::vec3 p = transform().position();
  const engine::vec3 g = calc_pos_gold();
  const float r = draw(0.2f, 1.1f);
  // The sideways step leads away from the target before the coin turns in. From (2, 1) with a draw
  // of 1.0 and r = 0.5 the middle is (3, 0.5); with r = 1.1 its y is -0.1, just past the origin.
  const float dx = p.x < g.x ? draw(-1.7f, -0.5f) : draw(0.5f, 1.7f);
  // The middle point may overshoot the target (r above 1).
  const engine::vec3 middle{p.x + dx, p.y * (1.0f - r) + g.y * r, 0.0f};
  fly_along({middle, {g.x, g.y, 0.0f}}, in_time, engine::ease::in_out_quad);
}

void reward_obj_gold::hide_ani_alpha() {
  auto* s = sprite_renderer_.get();
  if (!s) return;
  kill_sprite_tweens();
  // The fade covers 1.0 to 1.5 seconds, while the flight lasts 1.3 to 1.7. The shortest flight
  // ends at about 0.4 alpha, the longest has the coin invisible for its last 0.2 seconds.
  engine::tween::fade(s, 0.0f, 0.5f)->set_ease(engine::ease::linear).set_delay(1.0f);
}

void reward_obj_gold::make_value_string() {
  if (!reward_data_ || reward_data_->value() <= 0) return;
  auto& u = util_mgr::instance();
  const engine::color c = u.convert_color_using_string(STR_COLOR, engine::color::white());
  ns_effect::effect_mgr::instance().dispatch_make_gold_string(string_pos(), c, reward_data_->str_value());
}

engine::routine reward_obj_gold::do_hide_ani_internal() {
  if (current_state_ != state::ARRIVED) co_return;
  current_state_ = state::HIDE_ANI;
  const float t = HIDE_ANI_TIME + hide_ani_time_offset();
  // Goes through fly_along, which also ends a fall still running and takes a new camera starting
  // point for this flight.
  hide_ani_pos(t);
  hide_ani_alpha();
  make_value_string();
  co_await engine::wait_seconds(t);
  set_complete();
}

bool reward_obj_gold::take_reward() {
  // Sound and event come after the base has granted, so a repeated or refused take stays silent.
  if (!reward_obj_normal::take_reward()) return false;
  ns_sound::sound_helper::instance().play_effect_gold_pick();
  game_event_mgr::instance().dispatch_gold_get();
  return true;
}

// --- the sale coin --------------------------------------------------------------------------------------

float reward_obj_gold_sell::wait_sec() const { return draw(1.0f, 1.5f); }

engine::vec2 reward_obj_gold_sell::string_pos() const {
  const engine::vec2 p = local_pos();
  return {p.x, draw(p.y, p.y + 1.5f)};
}

engine::routine reward_obj_gold_sell::do_hide_ani_internal() {
  if (current_state_ != state::ARRIVED) co_return;
  current_state_ = state::HIDE_ANI;
  kill_tweens();
  const engine::vec3 p = transform().position();
  engine::ref<reward_obj_gold_sell> self(this);
  // Keeps following the camera from where the fall began.
  engine::tween::move(&owner(), {p.x, p.y + 0.5f, p.z}, HIDE_TIME)
      ->set_ease(engine::ease::in_out_quad)
      .on_update([self] {
        if (auto* s = self.get()) s->onMoveUpdate();
      });
  if (auto* s = sprite_renderer_.get()) {
    kill_sprite_tweens();
    engine::tween::fade(s, 0.0f, 0.5f)->set_ease(engine::ease::linear);
  }
  co_await engine::wait_seconds(HIDE_TIME);
  set_complete();
}

// --- templates ------------------------------------------------------------------------------------------

namespace {

// in_sprite is tested for null and not read as a name: the picture is goods 0 whichever text is
// passed. The normal drop passes null because its set_info picks a picture per reward, while both
// coins override set_sprite and keep the one given here. The model is made before the drop
// component, so init can find its renderer among the children.
template <class T>
void build_drop(engine::game_object& root, const char* in_sprite) {
  engine::game_object* model = root.rt().create_object("model", &root);
  auto* s = model->add_component<engine::sprite_renderer>();
  s->size = engine::vec2{0.5f, 0.5f};
  if (in_sprite) s->set_sprite(reward_mgr::instance().get_pic_ingame(reward_enum::type::GOODS, 0));
  auto* drop = root.add_component<T>();
  drop->set_sprite_renderer(s);
}

}  // namespace

void register_reward_obj_templates(engine::runtime& rt) {
  rt.templates().add(reward_obj::PATH_NORMAL, [](engine::game_object& root) { build_drop<reward_obj_normal>(root, nullptr); });
  rt.templates().add(reward_obj::PATH_GOLD, [](engine::game_object& root) { build_drop<reward_obj_gold>(root, "gold"); });
  rt.templates().add(reward_obj::PATH_GOLD_SELL,
                     [](engine::game_object& root) { build_drop<reward_obj_gold_sell>(root, "gold"); });
}

}  // namespace ns_reward
