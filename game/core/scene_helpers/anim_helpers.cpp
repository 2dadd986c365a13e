/*
 * Wraps the engine's animators, skeletons and timelines in calls that check their input first and
 * answer false, null, zero or an empty value when it can't be used. Playback speeds are stored
 * either as given or after conversion by game_info_mgr, depending on use_origin or on the method
 * called. Both skin helpers check their own component and then share
 * util_skeleton::set_attachment. For timelines, playing and stopping also show and hide the
 * object.
 */
#include "game/core/scene_helpers/anim_helpers.h"

#include "engine/core/log.h"
#include "game/core/game_info_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/scene_helpers/util_mgr_ui.h"

namespace {
// A non-null pointer is not enough: the object must also report itself alive.
bool present(const engine::object_base* o) { return o && o->alive(); }
float corrected(float speed) { return game_info_mgr::instance().convert_game_speed(speed); }
}  // namespace

// --- animator ------------------------------------------------------------------

util_ani& util_ani::instance() {
  static util_ani inst;
  return inst;
}

bool util_ani::has_ani(const engine::animator* a, std::string_view name) const {
  return present(a) && !name.empty() && a->has_state(std::string(name));
}

bool util_ani::ani_play(engine::animator* a, std::string_view name, float speed, bool use_origin) const {
  // Everything is checked before the animator is touched, so an unknown state name or a speed of 0
  // or less leaves the running animation and its speed alone.
  if (speed <= 0.0f || !present(a) || !has_ani(a, name)) return false;
  // True picks the converted speed, false the speed as given; the timeline helper reads the flag
  // the same way.
  if (use_origin) {
    refresh_speed_correction(a, speed);
  } else {
    a->speed = speed;
  }
  a->play(std::string(name), 0.0f);
  return true;
}

bool util_ani::refresh_speed_correction(engine::animator* a, float speed) const {
  if (speed <= 0.0f || !present(a)) return false;
  // The converted speed is stored as a plain number, so a different conversion result reaches the
  // animator only through another call.
  a->speed = corrected(speed);
  return true;
}

bool util_ani::ani_stop(engine::animator* a) const {
  if (!present(a)) return false;
  // Stops by freezing: the animator keeps its current state, and the old speed is not saved, which
  // is why ani_resume has to be given one.
  a->speed = 0.0f;
  return true;
}

bool util_ani::ani_resume(engine::animator* a, float speed) const {
  if (speed <= 0.0f || !present(a)) return false;
  a->speed = speed;
  return true;
}

bool util_ani::set_speed(engine::animator* a, float speed) const {
  if (!present(a)) return false;
  // Unlike ani_resume, this takes 0 and negative speeds as they are.
  a->speed = speed;
  return true;
}

bool util_ani::set_value(engine::animator* a, std::string_view name, bool v) const {
  if (!present(a) || name.empty()) return false;
  a->set_bool(std::string(name), v);
  return true;
}

const engine::animation_clip* util_ani::get_current_ani_clip(const engine::animator* a) const {
  return present(a) ? a->current_clip() : nullptr;
}

std::string util_ani::get_current_ani_name(const engine::animator* a) const {
  const auto* c = get_current_ani_clip(a);
  return c ? c->name : std::string();
}

const engine::animation_clip* util_ani::get_ani_clip(const engine::animator* a, std::string_view name) const {
  if (name.empty() || !present(a)) return nullptr;
  return a->find_clip(std::string(name));
}

float util_ani::get_duration(const engine::animator* a, std::string_view name) const {
  const auto* c = get_ani_clip(a, name);
  // The clip's own length, with the animator's speed left out; 0 also stands for a clip that was
  // not found, so check before dividing by it.
  return c ? c->length : 0.0f;
}

// --- skeletal runtime ---------------------------------------------------------------

util_skeleton& util_skeleton::instance() {
  static util_skeleton inst;
  return inst;
}

bool util_skeleton::set_default_shader(engine::game_object* o) const {
  if (!present(o)) return false;
  const ns_loader::shader_loader* loader = ns_loader::shader_loader::instance();
  if (!loader || loader->shader_skeleton_normal.empty()) return false;
  auto* r = o->get_component<engine::skeleton_renderer>();
  if (!r) return false;
  auto* tag = o->get_component<skeleton_shader_tag>();
  // The tag component remembers which shader was applied last. A repeated call therefore returns
  // false and keeps the current tint; true means that the shader was newly recorded and the tint
  // reset to white.
  if (tag && tag->shader == loader->shader_skeleton_normal) return false;
  if (!tag) tag = o->add_component<skeleton_shader_tag>();
  tag->shader = loader->shader_skeleton_normal;
  r->tint = engine::color::white();
  return true;
}

bool util_skeleton::has_ani(const engine::animation_state* s, std::string_view name) const {
  if (!s || name.empty()) return false;
  const auto& data = s->data().skeleton();
  // The state may have no skeleton data behind it, which counts as not having the animation.
  return data && data->find_animation(std::string(name)) != nullptr;
}

engine::vec2 util_skeleton::get_bone_pos(const engine::skeleton_renderer* m, std::string_view bone) const {
  if (!present(m) || bone.empty()) return {};
  const auto p = m->bone_world_position(std::string(bone));
  // An unknown bone gives a default vector, which the caller can't tell from a real position;
  // get_bone_pos_list leaves such bones out instead.
  return p ? *p : engine::vec2{};
}

std::optional<std::vector<engine::vec2>> util_skeleton::get_bone_pos_list(const engine::skeleton_renderer* m,
                                                                          const std::vector<std::string>* bones) const {
  if (!bones || bones->empty() || !present(m) || !m->has_rig()) return std::nullopt;
  std::vector<engine::vec2> out;
  for (const auto& b : *bones) {
    // Unknown bones are skipped, so positions may not line up with the names: if the second of
    // three is missing, out[1] belongs to the third. No value at all means that the input or rig
    // was unusable, an empty vector that no bone was found.
    if (const auto p = m->bone_world_position(b)) out.push_back(*p);
  }
  return out;
}

bool util_skeleton::set_attachment(engine::skeleton* s, std::string_view slot, std::string_view attachment) const {
  if (!s) {
    CM_LOG_ERROR(TAG, "set_attachment error. skeleton null");
    return false;
  }
  if (slot.empty()) {
    CM_LOG_ERROR(TAG, "set_attachment error. slot_name empty");
    return false;
  }
  s->set_attachment(std::string(slot), std::string(attachment));
  // True says that the request was passed on; whether the slot or attachment exists is not checked
  // here.
  return true;
}

util_skeleton_skin& util_skeleton_skin::instance() {
  static util_skeleton_skin inst;
  return inst;
}

bool util_skeleton_skin::change(engine::skeleton_renderer* ani, std::string_view slot, std::string_view attachment) const {
  // An empty slot is refused silently, before the missing component below gets logged.
  if (slot.empty()) return false;
  if (!present(ani)) {
    CM_LOG_ERROR(TAG, "change error. ani null");
    return false;
  }
  // The skeleton may still be null here; set_attachment logs and refuses that case.
  return util_skeleton::instance().set_attachment(ani->get_skeleton(), slot, attachment);
}

util_skeleton_ui_skin& util_skeleton_ui_skin::instance() {
  static util_skeleton_ui_skin inst;
  return inst;
}

bool util_skeleton_ui_skin::change(engine::skeleton_graphic* g, std::string_view slot, std::string_view attachment) const {
  if (slot.empty()) return false;
  if (!present(g)) {
    CM_LOG_ERROR(TAG, "change error. graphic null");
    return false;
  }
  return util_skeleton::instance().set_attachment(g->get_skeleton(), slot, attachment);
}

// --- timeline -------------------------------------------------------------------

util_timeline& util_timeline::instance() {
  static util_timeline inst;
  return inst;
}

bool util_timeline::play(engine::timeline_player* d, float speed, bool use_origin) const {
  if (!present(d)) return false;
  // Shown before it starts, since is_playing also requires the owner to be active.
  util_mgr_ui::instance().set_visible_obj(static_cast<engine::component*>(d), true);
  d->play();
  // A speed of 0 or less is refused by set_speed, but its result is not passed on: the timeline
  // then runs at the speed it already had and play still returns true.
  set_speed(d, speed, use_origin);
  return true;
}

bool util_timeline::set_speed(engine::timeline_player* d, float speed, bool use_origin) const {
  if (!present(d) || speed <= 0.0f) return false;
  d->speed = use_origin ? corrected(speed) : speed;
  return true;
}

float util_timeline::get_speed(const engine::timeline_player* d) const {
  return present(d) ? d->speed : 0.0f;
}

bool util_timeline::stop(engine::timeline_player* d) const {
  if (!present(d)) return false;
  d->stop();
  util_mgr_ui::instance().set_visible_obj(static_cast<engine::component*>(d), false);
  return true;
}

bool util_timeline::skip(engine::timeline_player* d) const {
  if (!present(d)) return false;
  // Jumps to the end, and the evaluate that follows applies that moment to the scene. Without an
  // asset the time stays where it is and is just evaluated.
  if (d->asset) d->set_time(d->asset->duration);
  d->evaluate();
  return true;
}

bool util_timeline::is_playing(const engine::timeline_player* d) const {
  // Tests the owner's own active flag, so a timeline hidden by stop does not count as playing.
  return present(d) && d->owner().active_self() && d->is_playing();
}
