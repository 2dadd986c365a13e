// A skeleton instance: the posed bones and slots of one figure made from
// shared skeleton_data. Positions are in skeleton space (the space of the
// owning object: world units, y up); a renderer maps them through the
// object's transform.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/skeleton_data.h"
#include "engine/render/draw.h"

namespace engine {

class texture;

struct bone_pose {
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scale_x = 1.0f, scale_y = 1.0f;
};

// A copy of everything an animation can change (for blending).
struct skeleton_pose {
  std::vector<bone_pose> bones;
  std::vector<color> colors;
  std::vector<const attachment_data*> attachments;
  std::vector<int> draw_order;
};

class skeleton {
 public:
  struct bone {
    bone_pose local;
    mat2d world;  // skeleton space, after update_world_transform()
  };
  struct slot {
    color col = color::white();
    const attachment_data* attachment = nullptr;
  };
  // Triangles of consecutive slots that share a texture and a blend.
  struct draw_batch {
    const texture* tex = nullptr;
    slot_blend blend = slot_blend::normal;
    std::vector<vertex> verts;
    std::vector<int> indices;
  };

  explicit skeleton(std::shared_ptr<const skeleton_data> data);

  const skeleton_data& data() const { return *data_; }
  const std::shared_ptr<const skeleton_data>& data_ptr() const { return data_; }

  std::vector<bone>& bones() { return bones_; }
  const std::vector<bone>& bones() const { return bones_; }
  std::vector<slot>& slots() { return slots_; }
  const std::vector<slot>& slots() const { return slots_; }
  // Slot indices, back to front.
  std::vector<int>& draw_order() { return draw_order_; }
  const std::vector<int>& draw_order() const { return draw_order_; }

  void set_to_setup_pose();
  void set_bones_to_setup_pose();
  void set_slots_to_setup_pose();

  // Switches skin; attachments shown keep their names where the new skin
  // has them. An empty name uses the default skin only. False if unknown.
  bool set_skin(const std::string& name);
  const skin_data* skin() const { return skin_; }
  // In the active skin, then the default skin.
  const attachment_data* find_attachment(int slot, const std::string& name) const;
  // What attachment key `key` of an attachment timeline shows (the same as
  // find_attachment with the key's name, without the look-up).
  const attachment_data* key_attachment(const timeline_data& tl, std::size_t key) const;
  // Shows an attachment in a slot (an empty name clears it). False if the
  // slot or (for a non-empty name) the attachment does not exist.
  bool set_attachment(const std::string& slot, const std::string& attachment);
  std::string attachment_name(int slot) const;

  // World transforms of all bones from their local poses.
  void update_world_transform();

  int find_bone(const std::string& name) const { return data_->find_bone(name); }
  int find_slot(const std::string& name) const { return data_->find_slot(name); }
  // Skeleton-space position and rotation (degrees) of a bone's origin.
  std::optional<vec2> bone_position(const std::string& name) const;
  std::optional<float> bone_rotation(const std::string& name) const;

  // Skeleton-space vertex positions of a slot's attachment (4 for regions,
  // corners lower-left, upper-left, upper-right, lower-right).
  void attachment_vertices(int slot, std::vector<vec2>& out) const;
  // Builds the triangles to draw, back to front; `count` batches of `out`
  // are filled (the vector is reused between frames).
  void build_draw_batches(std::vector<draw_batch>& out, std::size_t& count) const;

  void capture(skeleton_pose& out) const;
  void restore(const skeleton_pose& p);
  // This pose becomes lerp(from, this, alpha) (rotations the short way);
  // attachments and draw order stay this pose's when alpha >= threshold.
  void blend_from(const skeleton_pose& from, float alpha, float attachment_threshold = 0.0f,
                  float draw_order_threshold = 0.0f);

  color tint = color::white();
  bool flip_x = false;
  bool flip_y = false;

 private:
  // What each slot shows in the setup pose under the current skin.
  void resolve_setup_attachments();

  std::shared_ptr<const skeleton_data> data_;
  const skin_data* skin_ = nullptr;
  int skin_index_ = -1;  // the place of skin_ in the rig's skins
  std::vector<const attachment_data*> setup_attachments_;
  std::vector<bone> bones_;
  std::vector<slot> slots_;
  std::vector<int> draw_order_;
};

// Poses `sk` with `anim` at `time` seconds (already wrapped into the
// animation): every keyed property is replaced (setup value plus the key for
// bones, the key's value for slots); unkeyed ones are left alone.
void apply_animation(const animation_data& anim, skeleton& sk, float time);

}  // namespace engine
