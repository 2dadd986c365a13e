/*
 * Plays a skeletal rig and turns its current pose into draw calls, either in the world or inside
 * an interface canvas. Both components share the player half: a frame's update advances the
 * animation state, applies it to the skeleton and refreshes the bone transforms, and a later draw
 * call builds batches from that pose. The skeleton, its state and the mix table are created and
 * cleared together, so a null skeleton stands for having no rig and the methods then do nothing or
 * return empty.
 */
#include "engine/motion/skeleton_renderer.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

// --- player ---------------------------------------------------------------------

void skeleton_player::set_data(std::shared_ptr<const skeleton_data> data) {
  // The old state goes first and the mix table last, reverse to the order they are built in below.
  // Passing null stops here and leaves the player empty.
  state_.reset();
  skeleton_.reset();
  mixes_.reset();
  batch_count_ = 0;
  if (!data) return;
  mixes_ = std::make_shared<animation_state_data>(data);
  mixes_->default_mix = default_mix;
  skeleton_ = std::make_unique<skeleton>(data);
  state_ = std::make_unique<animation_state>(mixes_);
  // An unknown skin or start animation only logs a warning; the rig stays loaded and usable.
  if (!skin.empty() && !skeleton_->set_skin(skin)) CM_ENGINE_WARNING("motion", "rig has no skin \"" + skin + "\"");
  if (!start_animation.empty() && !state_->set_animation(0, start_animation, start_loop))
    CM_ENGINE_WARNING("motion", "rig has no animation \"" + start_animation + "\"");
  // A zero step poses the skeleton at once, so it can be drawn or asked for bone positions before
  // the first update.
  advance(0.0f);
}

bool skeleton_player::load(runtime& rt, const std::string& path, std::string* error) {
  auto r = skeleton_data::load(rt, path);
  if (!r) {
    // A failed load leaves the current rig and rig_path as they were.
    if (error) *error = r.error;
    CM_ENGINE_ERROR("motion", r.error);
    return false;
  }
  rig_path = path;
  set_data(r.asset);
  return true;
}

void skeleton_player::setup_from_fields(runtime& rt) {
  // A rig already set from code before awake is kept, and rig_path is then not loaded.
  if (!skeleton_ && !rig_path.empty()) load(rt, rig_path);
}

track_entry_ptr skeleton_player::play(const std::string& animation, bool loop, int track) {
  return state_ ? state_->set_animation(track, animation, loop) : nullptr;
}

void skeleton_player::advance(float dt) {
  if (!skeleton_) return;
  state_->update(dt * time_scale);
  if (!skeleton_) return;  // a callback may have cleared the rig
  state_->apply(*skeleton_);
  skeleton_->tint = tint;
  skeleton_->flip_x = flip_x;
  skeleton_->flip_y = flip_y;
  skeleton_->update_world_transform();
}

std::optional<vec2> skeleton_player::bone_position(const std::string& bone) const {
  return skeleton_ ? skeleton_->bone_position(bone) : std::nullopt;
}

// --- world renderer ---------------------------------------------------------------

void skeleton_renderer::awake() { setup_from_fields(rt()); }

void skeleton_renderer::update() {
  const auto& t = rt().time();
  advance(unscaled_time ? t.unscaled_delta_time : t.delta_time);
}

std::optional<vec2> skeleton_renderer::bone_world_position(const std::string& bone) const {
  auto p = bone_position(bone);
  if (!p) return std::nullopt;
  return transform().transform_point(*p);
}

void skeleton_renderer::draw(draw_list& list) {
  if (!skeleton_) return;
  // Copied again here so that a tint changed after advance shows in this draw; the flips wait for
  // the next advance.
  skeleton_->tint = tint;
  skeleton_->build_draw_batches(batches_, batch_count_);
  const mat2d& xf = transform().local_to_world();
  if (compose_poses && pose_cache::colours_picture(mat)) {
    // A false result means nothing was composed, and the parts are drawn one by one below.
    if (poses_.draw(list, batches_, batch_count_, xf, mat)) return;
  } else if (poses_.pictures() > 0) {
    poses_.clear();
  }
  for (std::size_t i = 0; i < batch_count_; ++i) {
    const auto& b = batches_[i];
    const blend_mode blend = b.blend == slot_blend::additive ? blend_mode::additive : blend_mode::normal;
    if (mat.is_plain()) {
      list.mesh(b.tex, b.verts, b.indices, blend, xf);
    } else {
      list.mesh(b.tex, b.verts, b.indices, blend, xf, mat);
    }
  }
}

// --- interface graphic --------------------------------------------------------------

void skeleton_graphic::awake() {
  ui::graphic::awake();
  setup_from_fields(rt());
}

void skeleton_graphic::update() {
  const auto& t = rt().time();
  advance(unscaled_time ? t.unscaled_delta_time : t.delta_time);
  set_vertices_dirty();
}

std::optional<vec2> skeleton_graphic::bone_world_position(const std::string& bone) const {
  auto p = bone_position(bone);
  if (!p) return std::nullopt;
  // Scaled before the transform, as submit and populate_mesh do: at 100 units, a bone at (0.5, 1)
  // becomes (50, 100).
  return transform().transform_point(*p * units_per_skeleton_unit);
}

const texture* skeleton_graphic::main_texture() const {
  if (!skeleton_) return nullptr;
  for (int si : skeleton_->draw_order()) {
    const auto* a = skeleton_->slots()[static_cast<std::size_t>(si)].attachment;
    if (a && a->spr && a->spr->tex()) return a->spr->tex();
  }
  return nullptr;
}

void skeleton_graphic::submit(ui::graphic_draw& ctx) {
  if (!skeleton_) return;
  // The graphic's own colour is mixed in only while the batches are built; the plain tint is put
  // back afterwards.
  skeleton_->tint = tint * color_;
  skeleton_->build_draw_batches(batches_, batch_count_);
  skeleton_->tint = tint;
  for (std::size_t i = 0; i < batch_count_; ++i) {
    const auto& b = batches_[i];
    // Works on a copy, so scaling and fading leave the batch itself unchanged.
    ctx.scratch.assign(b.verts.begin(), b.verts.end());
    for (auto& v : ctx.scratch) {
      v.pos = v.pos * units_per_skeleton_unit;
      v.col = v.col * ctx.multiplier;
    }
    ctx.dl.mesh(b.tex, ctx.scratch, b.indices,
                b.blend == slot_blend::additive ? blend_mode::additive : blend_mode::normal, ctx.xform);
  }
}

void skeleton_graphic::populate_mesh(ui::mesh& m) {
  m.clear();
  if (!skeleton_) return;
  const texture* tex = main_texture();
  skeleton_->tint = tint * color_;
  skeleton_->build_draw_batches(batches_, batch_count_);
  for (std::size_t i = 0; i < batch_count_; ++i) {
    const auto& b = batches_[i];
    if (b.tex != tex) continue;
    // Batch indices count from zero within their batch. If four vertices are already in the mesh,
    // index 0 of the next batch must become 4.
    const int base = static_cast<int>(m.vertices.size());
    for (const auto& v : b.verts) m.add_vertex(v.pos * units_per_skeleton_unit, v.uv, v.col);
    for (std::size_t k = 0; k + 2 < b.indices.size(); k += 3)
      m.add_triangle(base + b.indices[k], base + b.indices[k + 1], base + b.indices[k + 2]);
  }
  skeleton_->tint = tint;
}

}  // namespace engine
