// Components that play and draw a skeletal rig.
//
//   auto* r = obj->add_component<engine::skeleton_renderer>();
//   r->rig_path = "rig/creature/slime";     // or set_data(...) from code
//   r->start_animation = "idle";
//   ... later: r->state()->set_animation(0, "attack", false);
//
// skeleton_renderer draws in the world (sorting layer and order of its
// drawable base). skeleton_graphic draws inside an interface canvas as a
// graphic (see engine/ui/graphic.h). Both advance their animation in update()
// by scaled time (or unscaled with `unscaled_time`) times `time_scale`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/animation_state.h"
#include "engine/motion/pose_cache.h"
#include "engine/motion/skeleton.h"
#include "engine/render/draw.h"
#include "engine/ui/graphic.h"

namespace engine {

// The playing part shared by both components.
class skeleton_player {
 public:
  // Set-up fields, read when the rig is set.
  std::string rig_path;
  std::string skin;
  std::string start_animation;
  bool start_loop = true;
  float default_mix = 0.0f;

  float time_scale = 1.0f;
  bool unscaled_time = false;
  // Multiplies every slot's colour; flips mirror about the object's origin.
  color tint = color::white();
  bool flip_x = false;
  bool flip_y = false;

  // Makes a fresh skeleton and state for the rig (null clears).
  void set_data(std::shared_ptr<const skeleton_data> data);
  // Loads rig_path-style paths through the runtime's resources.
  bool load(runtime& rt, const std::string& path, std::string* error = nullptr);
  bool has_rig() const { return static_cast<bool>(skeleton_); }

  skeleton* get_skeleton() const { return skeleton_.get(); }
  animation_state* state() const { return state_.get(); }
  animation_state_data* mix_data() const { return mixes_.get(); }
  // Convenience: set_animation on a track.
  track_entry_ptr play(const std::string& animation, bool loop = true, int track = 0);

  // Advances the state by dt seconds (before time_scale) and poses the
  // skeleton.
  void advance(float dt);
  // Bone origin in skeleton space.
  std::optional<vec2> bone_position(const std::string& bone) const;

 protected:
  void setup_from_fields(runtime& rt);

  std::shared_ptr<animation_state_data> mixes_;
  std::unique_ptr<skeleton> skeleton_;
  std::unique_ptr<animation_state> state_;
  std::vector<skeleton::draw_batch> batches_;
  std::size_t batch_count_ = 0;
};

class skeleton_renderer : public drawable, public skeleton_player {
 public:
  // Effects applied to every slot (strong tint, dissolve, ...); plain draws
  // the slots as they are.
  material mat;
  // A pose held over drawn frames is composed once into a picture and
  // drawn as one quad, under a flash too (see pose_cache.h); off, the parts
  // are drawn every frame.
  bool compose_poses = true;
  const pose_cache& poses() const { return poses_; }

  // World position of a bone's origin.
  std::optional<vec2> bone_world_position(const std::string& bone) const;

  void awake() override;
  void update() override;
  void draw(draw_list& list) override;

 private:
  pose_cache poses_;
};

class skeleton_graphic : public ui::graphic, public skeleton_player {
 public:
  // Interface units per skeleton unit.
  float units_per_skeleton_unit = 100.0f;

  std::optional<vec2> bone_world_position(const std::string& bone) const;

  // The first atlas page the drawn slots use (what current_mesh() maps).
  const texture* main_texture() const override;
  // Draws every slot batch with its own texture and blend mode (additive
  // slots add; slots on other atlas pages draw from their page).
  void submit(ui::graphic_draw& ctx) override;
  void awake() override;
  void update() override;

 protected:
  // The slots on the main texture only, for the graphic's geometry (hit
  // area, layout); drawing goes through submit().
  void populate_mesh(ui::mesh& m) override;
};

}  // namespace engine
