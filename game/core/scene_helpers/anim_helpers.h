// Null-safe calls on the engine's animator, skeletal runtime and timeline
// player, with one shared rule: when asked, a speed is divided by the
// current game speed so the animation keeps its real-time pace.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/motion/animation_state.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/sprite.h"
#include "game/core/scene_helpers/atlas_material.h"

class util_ani {
 public:
  static constexpr const char* TAG = "util_ani";
  static util_ani& instance();

  // Plays the named state from its start at the (optionally corrected) speed.
  bool ani_play(engine::animator* in_animator, std::string_view in_name, float in_speed, bool in_use_speed_origin) const;
  bool ani_play_origin(engine::animator* in_animator, std::string_view in_name) const {
    return ani_play(in_animator, in_name, 1.0f, true);
  }
  bool has_ani(const engine::animator* in_animator, std::string_view in_name) const;
  bool refresh_speed_correction(engine::animator* in_animator, float in_speed_default) const;
  bool ani_stop(engine::animator* in_animator) const;
  bool ani_resume(engine::animator* in_animator, float in_speed) const;
  bool set_speed(engine::animator* in_animator, float in_speed) const;
  bool set_value(engine::animator* in_animator, std::string_view in_name, bool in_value) const;
  const engine::animation_clip* get_current_ani_clip(const engine::animator* in_animator) const;
  std::string get_current_ani_name(const engine::animator* in_animator) const;
  // The clip of that exact name among all the clips the animator's states
  // play (null for an empty name or none of that name).
  const engine::animation_clip* get_ani_clip(const engine::animator* in_animator, std::string_view in_name) const;
  float get_duration(const engine::animator* in_animator, std::string_view in_name) const;

 private:
  util_ani() = default;
};

// Marks which skeletal shader an object's renderer draws with.
class skeleton_shader_tag : public engine::component {
 public:
  std::string shader;
};

class util_skeleton {
 public:
  static constexpr const char* TAG = "util_skeleton";
  static util_skeleton& instance();

  // Gives the object's skeletal renderer the loader's normal shader (its
  // effects reset to plain); false when anything is missing or it already has it.
  bool set_default_shader(engine::game_object* in_game_obj) const;
  bool has_ani(const engine::animation_state* in_state, std::string_view in_name) const;
  // World position of a bone of a skeletal model; (0, 0) when missing.
  engine::vec2 get_bone_pos(const engine::skeleton_renderer* in_model, std::string_view in_bone) const;
  std::optional<std::vector<engine::vec2>> get_bone_pos_list(const engine::skeleton_renderer* in_model,
                                                             const std::vector<std::string>* in_bones) const;
  // An empty attachment name clears the slot.
  bool set_attachment(engine::skeleton* in_skeleton, std::string_view in_slot_name, std::string_view in_attachment_name) const;

 private:
  util_skeleton() = default;
};

class util_skeleton_skin {
 public:
  static constexpr const char* TAG = "util_skeleton_skin";
  static util_skeleton_skin& instance();
  bool change(engine::skeleton_renderer* in_ani, std::string_view in_slot_name, std::string_view in_attachment_name) const;
  bool change(engine::skeleton_renderer*, const engine::sprite*, const lib_material::material*) const { return false; }

 private:
  util_skeleton_skin() = default;
};

class util_skeleton_ui_skin {
 public:
  static constexpr const char* TAG = "util_skeleton_ui_skin";
  static util_skeleton_ui_skin& instance();
  bool change(engine::skeleton_graphic* in_graphic, std::string_view in_slot_name, std::string_view in_attachment_name) const;
  bool change(engine::skeleton_graphic*, const engine::sprite*, const lib_material::material*) const { return false; }

 private:
  util_skeleton_ui_skin() = default;
};

class util_timeline {
 public:
  static constexpr const char* TAG = "util_timeline";
  static util_timeline& instance();

  bool play(engine::timeline_player* in_director, float in_speed, bool in_use_speed_origin) const;
  bool play_origin(engine::timeline_player* in_director) const { return play(in_director, 1.0f, true); }
  // The playback rate (the engine player's clock runs at it).
  bool set_speed(engine::timeline_player* in_director, float in_speed, bool in_use_speed_origin) const;
  bool refresh_speed_correction(engine::timeline_player* in_director, float in_speed_default) const {
    return set_speed(in_director, in_speed_default, true);
  }
  bool stop(engine::timeline_player* in_director) const;
  // Jumps to the end and shows the final frame.
  bool skip(engine::timeline_player* in_director) const;
  bool is_playing(const engine::timeline_player* in_director) const;
  // The player's playback rate (1 unless set).
  float get_speed(const engine::timeline_player* in_director) const;

 private:
  util_timeline() = default;
};
