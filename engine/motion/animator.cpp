#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace engine {
namespace {

constexpr long k_max_passes = 4096;

// Calls fn(base) with the start time of each pass of length `len` touched
// by a move from `from` to `to` (seconds, all passes counted); one pass at
// 0 when not looping. fn decides which keys of the pass were passed.
template <class F>
void for_each_pass(double from, double to, double len, bool loop, F&& fn) {
  if (!loop || len <= 0.0) {
    fn(0.0);
    return;
  }
  long first = static_cast<long>(std::floor(from / len));
  const long last = static_cast<long>(std::floor(to / len));
  if (last - first > k_max_passes) first = last - k_max_passes;
  for (long k = first; k <= last; ++k) fn(static_cast<double>(k) * len);
}

}  // namespace

// --- animator -------------------------------------------------------------------

void animator::add_state(const std::string& name, std::shared_ptr<const animation_clip> clip, float state_speed) {
  if (!states_.count(name)) state_order_.push_back(name);
  states_[name] = {std::move(clip), state_speed};
}

void animator::add_parameter(const std::string& name, animator_param type, float default_value) {
  params_[name] = {type, type == animator_param::trigger ? 0.0f : default_value};
}

const animation_clip* animator::current_clip() const {
  auto it = states_.find(current_);
  return it == states_.end() ? nullptr : it->second.clip.get();
}

std::vector<const animation_clip*> animator::clips() const {
  std::vector<const animation_clip*> out;
  for (const auto& name : state_order_) {
    auto it = states_.find(name);
    if (it == states_.end() || !it->second.clip) continue;
    const animation_clip* c = it->second.clip.get();
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

const animation_clip* animator::find_clip(const std::string& clip_name) const {
  for (const animation_clip* c : clips())
    if (c->name == clip_name) return c;
  return nullptr;
}

bool animator::play(const std::string& name, float normalized_time) {
  if (!has_state(name)) return false;
  enter(name, normalized_time);
  sample();
  return true;
}

void animator::enter(const std::string& name, float normalized_time) {
  current_ = name;
  const animation_clip* clip = current_clip();
  time_ = clip ? static_cast<double>(normalized_time) * clip->length : 0.0;
  fresh_ = true;
  bind_clip();
}

void animator::bind_clip() {
  bound_.clear();
  sprite_targets_.clear();
  const animation_clip* clip = current_clip();
  if (!clip) return;
  for (const auto& p : clip->properties) bound_.push_back({binder.resolve(owner(), p.path, p.property)});
  for (const auto& s : clip->sprites) sprite_targets_.emplace_back(property_binder::find_target(owner(), s.path));
}

float animator::normalized_time() const {
  const animation_clip* clip = current_clip();
  if (!clip || clip->length <= 0.0f) return 0.0f;
  const float n = static_cast<float>(time_ / clip->length);
  return clip->loop ? n : std::min(n, 1.0f);
}

float animator::state_length() const {
  auto it = states_.find(current_);
  if (it == states_.end() || !it->second.clip) return 0.0f;
  const float s = std::fabs(it->second.speed * speed);
  return s > 0.0f ? it->second.clip->length / s : it->second.clip->length;
}

void animator::set_bool(const std::string& name, bool v) { params_[name].value = v ? 1.0f : 0.0f; }
void animator::set_integer(const std::string& name, int v) { params_[name].value = static_cast<float>(v); }
void animator::set_float(const std::string& name, float v) { params_[name].value = v; }
void animator::set_trigger(const std::string& name) {
  auto& p = params_[name];
  p.type = animator_param::trigger;
  p.value = 1.0f;
}
void animator::reset_trigger(const std::string& name) {
  if (auto it = params_.find(name); it != params_.end()) it->second.value = 0.0f;
}
bool animator::get_bool(const std::string& name) const {
  auto it = params_.find(name);
  return it != params_.end() && it->second.value != 0.0f;
}
int animator::get_integer(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? 0 : static_cast<int>(std::lround(it->second.value));
}
float animator::get_float(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? 0.0f : it->second.value;
}

bool animator::condition_holds(const animator_condition& c) const {
  auto it = params_.find(c.param);
  const float v = it == params_.end() ? 0.0f : it->second.value;
  switch (c.test) {
    case animator_condition::op::if_true: return v != 0.0f;
    case animator_condition::op::if_false: return v == 0.0f;
    case animator_condition::op::greater: return v > c.threshold;
    case animator_condition::op::less: return v < c.threshold;
    case animator_condition::op::equals: return v == c.threshold;
    case animator_condition::op::not_equal: return v != c.threshold;
  }
  return false;
}

bool animator::try_transitions() {
  for (const auto& t : transitions_) {
    if (t.from != current_ && !(t.from == "*" && t.to != current_)) continue;
    if (!has_state(t.to)) continue;
    if (t.has_exit_time && normalized_time() < t.exit_time) continue;
    bool ok = true;
    for (const auto& c : t.conditions) ok = ok && condition_holds(c);
    if (!ok) continue;
    for (const auto& c : t.conditions) {
      auto it = params_.find(c.param);
      if (it != params_.end() && it->second.type == animator_param::trigger) it->second.value = 0.0f;
    }
    enter(t.to, 0.0f);
    return true;
  }
  return false;
}

void animator::fire_events(double from, double to, bool fresh) {
  const animation_clip* clip = current_clip();
  if (!clip || clip->events.empty() || to < from) return;
  const std::string state_at_start = current_;
  const double len = clip->length;
  bool stop = false;
  for_each_pass(from, to, len, clip->loop, [&](double base) {
    for (const auto& ev : clip->events) {
      if (stop) return;
      if (!clip->loop && ev.time > clip->length) continue;
      const double t = base + static_cast<double>(ev.time);
      if (!((fresh ? t >= from : t > from) && t <= to)) continue;
      owner().send_message(ev.function, ev.arg);
      // A handler that switched state ends this state's events.
      if (current_ != state_at_start || current_clip() != clip) stop = true;
    }
  });
}

void animator::step(float dt) {
  if (current_.empty()) return;
  auto it = states_.find(current_);
  if (it == states_.end() || !it->second.clip) return;
  const double old = time_;
  time_ += static_cast<double>(dt) * speed * it->second.speed;
  const bool fresh = fresh_;
  fresh_ = false;
  const std::string before = current_;
  fire_events(old, time_, fresh);
  if (current_ == before) try_transitions();
  sample();
}

void animator::sample() {
  const animation_clip* clip = current_clip();
  if (!clip) return;
  const double len = clip->length;
  double t = time_;
  if (len > 0.0) t = clip->loop ? std::fmod(t, len) : std::min(t, len);
  if (t < 0.0) t += len;
  const float ft = static_cast<float>(t);
  for (std::size_t i = 0; i < clip->properties.size() && i < bound_.size(); ++i)
    if (bound_[i].set) bound_[i].set(clip->properties[i].values.evaluate(ft));
  for (std::size_t i = 0; i < clip->sprites.size() && i < sprite_targets_.size(); ++i) {
    game_object* target = sprite_targets_[i].get();
    const auto& frames = clip->sprites[i].frames;
    if (!target || frames.empty()) continue;
    std::size_t k = 0;
    while (k + 1 < frames.size() && frames[k + 1].time <= ft) ++k;
    property_binder::set_sprite(*target, frames[k].spr);
  }
}

void animator::start() {
  if (!current_.empty()) return;
  const std::string first = !default_state.empty() ? default_state : (state_order_.empty() ? "" : state_order_[0]);
  if (!first.empty()) play(first, 0.0f);
}

void animator::update() {
  const auto& t = rt().time();
  step(unscaled_time ? t.unscaled_delta_time : t.delta_time);
}

// --- timeline player --------------------------------------------------------------

void timeline_player::bind() {
  property_setters_.clear();
  activation_targets_.clear();
  bound_ = true;
  if (!asset) return;
  for (const auto& p : asset->properties) property_setters_.push_back(binder.resolve(owner(), p.path, p.property));
  for (const auto& a : asset->activations)
    activation_targets_.emplace_back(property_binder::find_target(owner(), a.path));
}

void timeline_player::play() {
  if (!asset) return;
  if (!bound_) bind();
  playing_ = true;
}

void timeline_player::pause() { playing_ = false; }

void timeline_player::stop() {
  const bool was = playing_;
  playing_ = false;
  time_ = 0.0;
  fresh_ = true;
  evaluate();
  if (was && stopped) stopped();
}

void timeline_player::set_time(double t) {
  time_ = t < 0.0 ? 0.0 : t;
  fresh_ = true;
  evaluate();
}

void timeline_player::evaluate() {
  if (!asset) return;
  if (!bound_) bind();
  const double len = asset->duration;
  double t = time_;
  if (asset->wrap_mode == timeline_asset::wrap::loop && len > 0.0)
    t = std::fmod(t, len);
  else
    t = std::min(t, len);
  const float ft = static_cast<float>(t);
  for (std::size_t i = 0; i < asset->properties.size() && i < property_setters_.size(); ++i)
    if (property_setters_[i]) property_setters_[i](asset->properties[i].values.evaluate(ft));
  for (std::size_t i = 0; i < asset->activations.size() && i < activation_targets_.size(); ++i) {
    game_object* target = activation_targets_[i].get();
    if (!target) continue;
    bool on = false;
    for (const auto& [a, b] : asset->activations[i].intervals) on = on || (ft >= a && ft < b);
    if (target->active_self() != on) target->set_active(on);
  }
}

void timeline_player::step(float dt) {
  if (!playing_ || !asset) return;
  const double len = asset->duration;
  const double old = time_;
  double now = old + std::max(0.0, static_cast<double>(dt) * speed);
  const bool loop = asset->wrap_mode == timeline_asset::wrap::loop;
  if (!loop) now = std::min(now, len);
  time_ = now;
  const bool fresh = fresh_;
  fresh_ = false;
  ref<timeline_player> self(this);
  std::shared_ptr<const timeline_asset> keep = asset;
  for_each_pass(old, now, len, loop, [&](double base) {
    for (const auto& s : keep->signals) {
      if (!self || !playing_) return;
      const double t = base + static_cast<double>(s.time);
      if (!((fresh ? t >= old : t > old) && t <= now)) continue;
      if (s.fn) s.fn();
      if (self && !s.message.empty()) owner().send_message(s.message, s.arg);
    }
  });
  if (!self || !playing_) return;
  evaluate();
  if (!loop && time_ >= len && asset->wrap_mode == timeline_asset::wrap::none) {
    playing_ = false;
    if (stopped) stopped();
  }
}

void timeline_player::start() {
  if (play_on_awake) {
    play();
    evaluate();
  }
}

void timeline_player::update() {
  const auto& t = rt().time();
  step(unscaled_time ? t.unscaled_delta_time : t.delta_time);
}

}  // namespace engine
