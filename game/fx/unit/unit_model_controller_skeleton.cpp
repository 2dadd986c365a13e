/*
 * Plays named animations on a main skeletal model and repeats them on secondary models, then
 * translates what the main model reports back into controller calls. init creates the model, looks
 * up its bones, prepares the secondary models and subscribes to the main model's two events.
 * Requests go through ani_start to the main model first, and the secondary ones follow only if it
 * accepts. Events and completions return through onEvent and onComplete, which choose the dispatch
 * by name. Position queries use the bone names gathered at init but read the current pose on each
 * call.
 */
#include "game/fx/unit/unit_model_controller_skeleton.h"

#include "engine/motion/skeleton_renderer.h"

namespace ns_unit {

// --- secondary model ------------------------------------------------------------------

bool unit_model_controller_skeleton_sub::init_model(engine::game_object* in_obj) {
  if (!in_obj) return false;
  model_ = std::make_unique<ns_model::model_skeleton>();
  return model_->init(in_obj);
}
bool unit_model_controller_skeleton_sub::resume() { return model_ && model_->resume(); }
bool unit_model_controller_skeleton_sub::stop() { return model_ && model_->stop(); }
bool unit_model_controller_skeleton_sub::set_color(engine::color c) {
  if (!model_) return false;
  model_->set_color(c);
  return true;
}
bool unit_model_controller_skeleton_sub::set_alpha(float a) {
  if (!model_) return false;
  model_->set_alpha(a);
  return true;
}
bool unit_model_controller_skeleton_sub::set_flip(bool b) { return model_ && model_->set_flip(b); }
bool unit_model_controller_skeleton_sub::set_speed(float v) { return model_ && model_->set_speed(v); }
bool unit_model_controller_skeleton_sub::ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending,
                                                   bool in_not_blend_same_ani, float) {
  // A missing model or an empty name is refused here, before play is reached.
  if (!model_ || in_name.empty()) return false;
  return model_->play(in_name, in_is_loop, in_use_blending, in_not_blend_same_ani);
}

// --- controller -----------------------------------------------------------------------

bool unit_model_controller_skeleton::init(unit* in_unit) {
  if (!unit_model_controller_abstract::init(in_unit)) return false;
  // The model has to exist before add_event, which refuses to subscribe without one. Only the
  // base's init decides the return value.
  init_model(&owner());
  init_sub_list();
  add_event();
  return true;
}

bool unit_model_controller_skeleton::init_model(engine::game_object* in_obj) {
  model_ = std::make_unique<ns_model::model_skeleton>();
  if (!model_->init(in_obj)) return false;
  // The lookups come after the model's own init because they search the loaded rig. Only names are
  // kept, so positions are resolved later, when asked for.
  init_bullet_bone_list();
  init_skill_bullet_bone_list();
  init_hit_bone();
  init_skill_hit_bone();
  return true;
}

namespace {
// The bones "{prefix}1" .. "{prefix}5" the model has, in that order.
std::vector<std::string> numbered_bones(const ns_model::model_skeleton& in_model, const std::string& in_prefix) {
  // Gaps are skipped rather than ending the search: a rig with bullet1 and bullet3 yields those
  // two names. An index in the list is therefore not the bone's number.
  std::vector<std::string> out;
  for (int i = 1; i <= 5; ++i)
    if (const std::string b = in_prefix + std::to_string(i); in_model.find_bone(b) >= 0) out.push_back(b);
  return out;
}
}  // namespace

bool unit_model_controller_skeleton::init_bullet_bone_list() {
  if (!model_) return false;
  bullet_bone_list_ = numbered_bones(*model_, "bullet");
  return true;
}
bool unit_model_controller_skeleton::init_skill_bullet_bone_list() {
  if (!model_) return false;
  skill_bullet_bone_list_ = numbered_bones(*model_, "skill_bullet");
  return true;
}
bool unit_model_controller_skeleton::init_hit_bone() {
  if (!model_) return false;
  hit_bone_ = model_->find_bone("hit") >= 0 ? "hit" : "";
  return true;
}
bool unit_model_controller_skeleton::init_skill_hit_bone() {
  if (!model_) return false;
  skill_hit_bone_ = model_->find_bone("skill_hit") >= 0 ? "skill_hit" : "";
  return true;
}

// Each secondary model is built on its own component's object, not on this controller's. Empty
// entries in the template's list are passed over.
void unit_model_controller_skeleton::init_sub_list() {
  for (auto& s : sub_list_) {
    if (s) s->init_model(&s->owner());
  }
}

bool unit_model_controller_skeleton::add_event() {
  // Tested before the base registers anything, so a call without a model changes nothing.
  if (!model_) return false;
  if (!unit_model_controller_abstract::add_event()) return false;
  model_->event_event.add(this, &unit_model_controller_skeleton::onEvent);
  model_->event_complete.add(this, &unit_model_controller_skeleton::onComplete);
  return true;
}

// Mirrors add_event and must name the same object and methods for the handlers to come off. The
// model may already be gone, in which case only the base's part is undone.
bool unit_model_controller_skeleton::remove_event() {
  if (!unit_model_controller_abstract::remove_event()) return false;
  if (model_) {
    model_->event_event.remove(this, &unit_model_controller_skeleton::onEvent);
    model_->event_complete.remove(this, &unit_model_controller_skeleton::onComplete);
  }
  return true;
}

void unit_model_controller_skeleton::dispose() {
  // The base goes first, while model_ is still there for any call it makes back into this class.
  // Once the model is released, playback and setters return false until a new one is created.
  unit_model_controller_abstract::dispose();
  if (model_) model_->dispose();
  model_.reset();
}

void unit_model_controller_skeleton::onEvent(const std::string& in_name, int in_value) {
  if (in_name.empty()) return;
  if (in_name == EVENT_ATTACK) {
    onAttack();
  } else if (in_name == EVENT_SKILL) {
    // Only the skill event passes its number on: a "skill" event with value 2 becomes
    // dispatch_skill(2). The attack event's value is dropped, and other event names are ignored.
    dispatch_skill(in_value);
  }
}

void unit_model_controller_skeleton::onComplete(const std::string& in_name, bool in_is_loop) {
  if (in_name.empty()) return;
  if (in_name == ANI_NAME_ATTACK) {
    // onAttack is reached here as well as from the attack event, so an animation that carries no
    // such event still leads to the call. It comes before the end is dispatched, so listeners get
    // the attack first.
    onAttack();
    dispatch_attack_ani_end();
  } else if (in_name == ANI_NAME_SKILL) {
    dispatch_skill_ani_end();
  } else if (in_name == ANI_NAME_DEAD) {
    dispatch_dead_ani_end();
  } else if (in_name == ANI_NAME_APPEAR) {
    dispatch_appear_ani_end();
  } else if (in_name == ANI_NAME_HURT) {
    dispatch_hurt_ani_end();
  } else if (in_name == ANI_NAME_IDLE) {
    // Idle plays once and restarts itself from here, without blending.
    if (!in_is_loop) ani_idle(true, false);
  } else {
    // Names without a branch of their own, walk among them, are passed on by name. Idle never gets
    // here, as its branch takes it whether or not it loops.
    dispatch_ani_end(in_name);
  }
}

// Runs f on the secondary models that exist and have a model. The result says only that the list
// is not empty: f's own outcome is dropped, and a list of nothing but skipped entries still gives
// true.
template <class F>
bool unit_model_controller_skeleton::each_sub(F&& f) {
  if (sub_list_.empty()) return false;
  for (auto& s : sub_list_) {
    if (s && s->model()) f(*s);
  }
  return true;
}

bool unit_model_controller_skeleton::sub_resume() {
  return each_sub([](unit_model_controller_skeleton_sub& s) { s.resume(); });
}
bool unit_model_controller_skeleton::sub_stop() {
  return each_sub([](unit_model_controller_skeleton_sub& s) { s.stop(); });
}
bool unit_model_controller_skeleton::sub_set_color(engine::color c) {
  return each_sub([&](unit_model_controller_skeleton_sub& s) { s.set_color(c); });
}
bool unit_model_controller_skeleton::sub_set_alpha(float a) {
  return each_sub([&](unit_model_controller_skeleton_sub& s) { s.set_alpha(a); });
}
bool unit_model_controller_skeleton::sub_set_flip(bool b) {
  return each_sub([&](unit_model_controller_skeleton_sub& s) { s.set_flip(b); });
}
bool unit_model_controller_skeleton::sub_set_speed(float v) {
  return each_sub([&](unit_model_controller_skeleton_sub& s) { s.set_speed(v); });
}
bool unit_model_controller_skeleton::sub_ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending,
                                                   bool in_not_blend_same_ani, float in_speed) {
  return each_sub([&](unit_model_controller_skeleton_sub& s) {
    s.ani_start(in_name, in_is_loop, in_use_blending, in_not_blend_same_ani, in_speed);
  });
}

// The main model decides the result here and in the setters below: without it the secondary models
// are not touched either, and having none of those is no failure.
bool unit_model_controller_skeleton::set_color(engine::color c) {
  if (!model_) return false;
  model_->set_color(c);
  sub_set_color(c);
  return true;
}
bool unit_model_controller_skeleton::set_alpha(float a) {
  if (!model_) return false;
  model_->set_alpha(a);
  sub_set_alpha(a);
  return true;
}
bool unit_model_controller_skeleton::set_flip(bool b) {
  if (!model_) return false;
  model_->set_flip(b);
  sub_set_flip(b);
  return true;
}
bool unit_model_controller_skeleton::resume() {
  if (!model_) return false;
  model_->resume();
  sub_resume();
  return true;
}
bool unit_model_controller_skeleton::stop() {
  if (!model_) return false;
  model_->stop();
  sub_stop();
  return true;
}
bool unit_model_controller_skeleton::set_speed(float in_speed) {
  if (!model_) return false;
  // Kept in the controller as well as handed to the models.
  speed_ = in_speed;
  model_->set_speed(in_speed);
  sub_set_speed(in_speed);
  return true;
}

bool unit_model_controller_skeleton::ani_start(const std::string& in_name, bool in_is_loop, bool in_use_blending,
                                               bool in_not_blend_same_ani, float in_speed) {
  if (!model_ || in_name.empty()) return false;
  // If the main model refuses, the secondary ones are left as they were, so they do not start an
  // animation the main one is not playing.
  if (!model_->play(in_name, in_is_loop, in_use_blending, in_not_blend_same_ani)) return false;
  sub_ani_start(in_name, in_is_loop, in_use_blending, in_not_blend_same_ani, in_speed);
  return true;
}

bool unit_model_controller_skeleton::ani_idle(bool, bool in_use_blending) {
  // The loop flag has to stay false, because onComplete restarts idle only after a play that was
  // not a loop. in_use_blending affects just this start; the restarts do not blend.
  return ani_start(ANI_NAME_IDLE, false, in_use_blending, false, 1.0f);
}
bool unit_model_controller_skeleton::ani_dead() { return ani_start(ANI_NAME_DEAD, false, true, false, 1.0f); }
bool unit_model_controller_skeleton::ani_attack(bool in_is_critical) {
  // An attack still pending is raised before the next one starts.
  if (do_attack_reserved_) onAttack();
  // Both fields are written only after a pending attack has been raised, because is_critical_
  // still describes that one. If a critical attack is pending and ani_attack(false) arrives,
  // onAttack runs with true before the field becomes false. They are also set before play, so an
  // event raised from it already finds the new values.
  do_attack_reserved_ = true;
  is_critical_ = in_is_critical;
  return ani_start(ANI_NAME_ATTACK, false, false, true, 1.0f);
}
bool unit_model_controller_skeleton::ani_skill() { return ani_start(ANI_NAME_SKILL, false, true, true, 1.0f); }
bool unit_model_controller_skeleton::ani_hurt() { return ani_start(ANI_NAME_HURT, false, true, true, 1.0f); }
bool unit_model_controller_skeleton::ani_appear() { return ani_start(ANI_NAME_APPEAR, false, false, false, 1.0f); }
// The only animation here started as a loop.
bool unit_model_controller_skeleton::ani_walk() { return ani_start(ANI_NAME_WALK, true, false, false, 1.0f); }

unit_model_controller_abstract::pos_list unit_model_controller_skeleton::bone_pos_list(
    const std::vector<std::string>& in_bones) const {
  std::vector<engine::vec2> out;
  append_bone_points(in_bones, out);
  // No points are reported as nullopt, not as an empty list, so a caller that gets a list can
  // count on at least one point.
  if (out.empty()) return std::nullopt;
  return out;
}

void unit_model_controller_skeleton::append_bone_points(const std::vector<std::string>& in_bones,
                                                        std::vector<engine::vec2>& out) const {
  if (!model_) return;
  for (const auto& b : in_bones) {
    // A bone without a position is left out, so the result can be shorter than the list of names.
    if (auto p = model_->bone_world_position(b)) out.push_back(*p);
  }
}

// No model, no bone name and an unresolved bone all give a default vec2, unlike the bullet lists,
// which answer nullopt.
engine::vec2 unit_model_controller_skeleton::bone_pos(const std::string& in_bone) const {
  if (!model_ || in_bone.empty()) return {};
  auto p = model_->bone_world_position(in_bone);
  return p ? *p : engine::vec2{};
}

unit_model_controller_abstract::pos_list unit_model_controller_skeleton::make_bullet_pos_list() const {
  return world_points(game_obj_bullet_pos_list_);
}

unit_model_controller_abstract::pos_list unit_model_controller_skeleton::get_bullet_pos_list() {
  pos_list out;
  bullet_pos_list_into(out);
  return out;
}

void unit_model_controller_skeleton::bullet_pos_list_into(pos_list& out) {
  // The template's anchors when it has any, else the bullet bones.
  if (!out) out.emplace();
  // Clearing instead of replacing lets a caller that passes the same list again reuse its storage,
  // and no earlier points remain.
  out->clear();
  append_world_points(game_obj_bullet_pos_list_, *out);
  // Anchors and bones are never mixed: two anchors on a rig with three bullet bones give two
  // points.
  if (out->empty()) append_bone_points(bullet_bone_list_, *out);
  if (out->empty()) out.reset();
}

unit_model_controller_abstract::pos_list unit_model_controller_skeleton::get_skill_bullet_pos_list() {
  // Skill bullets come from the bones alone; the template's anchors are not consulted.
  return bone_pos_list(skill_bullet_bone_list_);
}

}  // namespace ns_unit
