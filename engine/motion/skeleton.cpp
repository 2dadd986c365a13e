/*
 * Poses a figure and turns the pose into textured triangles. Local bone poses, slot colours,
 * attachments and draw order are the working state, which apply_animation overwrites and
 * blend_from mixes with a captured pose. None of these touch the world matrices, so
 * update_world_transform has to run after the last pose change and before positions, vertices or
 * draw batches are read. Attachments are raw pointers that the skeleton does not own; a name is
 * looked up in the active skin first and then in the default one.
 */
#include "engine/motion/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

float wrap180(float d) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: -340
  // becomes 20, and 190 becomes -170.
  d = std::fmod(d, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// The last key at or before t (-1 before the first).
int key_at(const std::vector<float>& times, float t) {
  // upper_bound finds the first key later than t, so the key before it is the current one. With
  // times 0, 1, 3 and t = 2 it finds index 2 and the result is 1. Of several keys at the same
  // time, the last one wins. The times must be sorted.
  const auto it = std::upper_bound(times.begin(), times.end(), t);
  return static_cast<int>(it - times.begin()) - 1;
}

// Interpolated `stride` floats of a timeline at time t into out.
void sample(const timeline_data& tl, int stride, float t, float* out) {
  const int n = static_cast<int>(tl.times.size());
  int i = key_at(tl.times, t);
  if (i < 0) i = 0;
  const float* v0 = &tl.values[static_cast<std::size_t>(i * stride)];
  // Values are held outside the keyed range: the first key before it starts, the last key after it
  // ends. Past this test key i + 1 exists and is later than t, so the division below cannot be by
  // zero.
  if (i >= n - 1 || t <= tl.times[static_cast<std::size_t>(i)]) {
    for (int k = 0; k < stride; ++k) out[k] = v0[k];
    return;
  }
  const float t0 = tl.times[static_cast<std::size_t>(i)], t1 = tl.times[static_cast<std::size_t>(i + 1)];
  // The curve maps the elapsed share of the interval to the blend factor. Between keys at 1 and 3,
  // t = 2 passes 0.5 to it.
  const float p = tl.curves[static_cast<std::size_t>(i)].evaluate((t - t0) / (t1 - t0));
  const float* v1 = v0 + stride;
  for (int k = 0; k < stride; ++k) out[k] = v0[k] + (v1[k] - v0[k]) * p;
}

}  // namespace

skeleton::skeleton(std::shared_ptr<const skeleton_data> data) : data_(std::move(data)) {
  bones_.resize(data_->bones().size());
  slots_.resize(data_->slots().size());
  skin_ = nullptr;
  // Must come before set_to_setup_pose, which copies the resolved attachments into the slots.
  resolve_setup_attachments();
  set_to_setup_pose();
  update_world_transform();
}

void skeleton::set_to_setup_pose() {
  set_bones_to_setup_pose();
  set_slots_to_setup_pose();
}

void skeleton::set_bones_to_setup_pose() {
  const auto& bd = data_->bones();
  for (std::size_t i = 0; i < bones_.size(); ++i)
    bones_[i].local = {bd[i].x, bd[i].y, bd[i].rotation, bd[i].scale_x, bd[i].scale_y};
}

void skeleton::set_slots_to_setup_pose() {
  const auto& sd = data_->slots();
  draw_order_.resize(sd.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].col = sd[i].setup_color;
    slots_[i].attachment = setup_attachments_[i];
    draw_order_[i] = static_cast<int>(i);
  }
}

void skeleton::resolve_setup_attachments() {
  const auto& sd = data_->slots();
  setup_attachments_.resize(sd.size());
  for (std::size_t i = 0; i < sd.size(); ++i)
    setup_attachments_[i] = sd[i].attachment.empty() ? nullptr : find_attachment(static_cast<int>(i), sd[i].attachment);
}

bool skeleton::set_skin(const std::string& name) {
  const skin_data* s = nullptr;
  if (!name.empty()) {
    s = data_->find_skin(name);
    if (!s) return false;
  }
  // The names are taken before skin_ changes, because find_attachment searches whichever skin is
  // current. An unknown skin has already returned by now, leaving the skeleton untouched.
  std::vector<std::string> names(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) names[i] = attachment_name(static_cast<int>(i));
  skin_ = s;
  skin_index_ = data_->skin_index(s);
  resolve_setup_attachments();
  // A slot whose name is in neither the new skin nor the default one ends up empty. Attachments
  // changed since the setup pose are carried over by name too, not reset.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i].attachment = names[i].empty() ? nullptr : find_attachment(static_cast<int>(i), names[i]);
  return true;
}

const attachment_data* skeleton::find_attachment(int slot, const std::string& name) const {
  if (skin_) {
    if (const auto* a = skin_->find(slot, name)) return a;
  }
  if (const auto* def = data_->default_skin()) return def->find(slot, name);
  return nullptr;
}

const attachment_data* skeleton::key_attachment(const timeline_data& tl, std::size_t key) const {
  const std::size_t skins = data_->skins().size();
  // The resolved table is used only when it has its full size, one entry per key for each skin
  // plus one more: 3 keys and 2 skins need 9. Otherwise the key's name is looked up; a key without
  // a name empties the slot.
  if (tl.attachment_refs.size() == tl.attachments.size() * (skins + 1))
    return skeleton_data::key_attachment(tl, key, skin_index_, skins);
  const auto& name = tl.attachments[key];
  return name ? find_attachment(tl.target, *name) : nullptr;
}

bool skeleton::set_attachment(const std::string& slot_name, const std::string& attachment) {
  const int s = find_slot(slot_name);
  if (s < 0) return false;
  if (attachment.empty()) {
    slots_[static_cast<std::size_t>(s)].attachment = nullptr;
    return true;
  }
  const auto* a = find_attachment(s, attachment);
  if (!a) return false;
  slots_[static_cast<std::size_t>(s)].attachment = a;
  return true;
}

std::string skeleton::attachment_name(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return {};
  const auto* a = slots_[static_cast<std::size_t>(slot)].attachment;
  return a ? a->name : std::string();
}

void skeleton::update_world_transform() {
  const auto& bd = data_->bones();
  // Flipping is a mirror at the root, so it reaches the bones through their parents and leaves the
  // local poses unchanged.
  mat2d root;
  root.a = flip_x ? -1.0f : 1.0f;
  root.d = flip_y ? -1.0f : 1.0f;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const bone_pose& p = bones_[i].local;
    const mat2d local = mat2d::trs({p.x, p.y}, p.rotation, {p.scale_x, p.scale_y});
    // The parent's world matrix is read in the same pass, so a parent must stand before its
    // children in the bone list; otherwise the child would use the parent's previous matrix.
    const int parent = bd[i].parent;
    bones_[i].world = (parent >= 0 ? bones_[static_cast<std::size_t>(parent)].world : root) * local;
  }
}

std::optional<vec2> skeleton::bone_position(const std::string& name) const {
  const int b = find_bone(name);
  if (b < 0) return std::nullopt;
  const mat2d& m = bones_[static_cast<std::size_t>(b)].world;
  return vec2{m.tx, m.ty};
}

std::optional<float> skeleton::bone_rotation(const std::string& name) const {
  const int b = find_bone(name);
  if (b < 0) return std::nullopt;
  const mat2d& m = bones_[static_cast<std::size_t>(b)].world;
  // The angle of the bone's transformed x axis, so it includes the parents' rotation and any flip,
  // and lies within -180 to 180.
  return std::atan2(m.b, m.a) * k_rad2deg;
}

void skeleton::attachment_vertices(int slot_index, std::vector<vec2>& out) const {
  out.clear();
  if (slot_index < 0 || static_cast<std::size_t>(slot_index) >= slots_.size()) return;
  const attachment_data* a = slots_[static_cast<std::size_t>(slot_index)].attachment;
  if (!a) return;
  const mat2d& bw = bones_[static_cast<std::size_t>(data_->slots()[static_cast<std::size_t>(slot_index)].bone)].world;
  if (a->type == attachment_type::region) {
    // A region has its own offset, rotation and scale within the bone. The corners are taken
    // around its centre, and build_draw_batches pairs them with texture corners by index, so their
    // order must not change.
    const mat2d m = bw * mat2d::trs({a->x, a->y}, a->rotation, {a->scale_x, a->scale_y});
    const float hw = a->width * 0.5f, hh = a->height * 0.5f;
    out.push_back(m.apply({-hw, -hh}));
    out.push_back(m.apply({-hw, hh}));
    out.push_back(m.apply({hw, hh}));
    out.push_back(m.apply({hw, -hh}));
    return;
  }
  const std::size_t n = a->vertex_count();
  out.reserve(n);
  if (!a->weighted()) {
    for (const vec2& v : a->vertices) out.push_back(bw.apply(v));
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    vec2 p{};
    // The influences of vertex i run from influence_start[i] up to influence_start[i + 1], so that
    // array needs one entry more than there are vertices. Each influence stores the vertex
    // position in its own bone's space. With weights 0.75 and 0.25, bones placing it at x = 10 and
    // x = 20 give 12.5.
    for (int k = a->influence_start[i]; k < a->influence_start[i + 1]; ++k) {
      const auto& in = a->influences[static_cast<std::size_t>(k)];
      p += bones_[static_cast<std::size_t>(in.bone)].world.apply(in.pos) * in.weight;
    }
    out.push_back(p);
  }
}

void skeleton::build_draw_batches(std::vector<draw_batch>& out, std::size_t& count) const {
  count = 0;
  // Scratch space that keeps its capacity between calls; one per thread, so skeletons built on
  // different threads do not share it.
  thread_local std::vector<vec2> pos;
  for (int si : draw_order_) {
    const slot& s = slots_[static_cast<std::size_t>(si)];
    const attachment_data* a = s.attachment;
    if (!a || !a->spr || !a->spr->tex()) continue;
    const color c = tint * s.col * a->tint;
    // Skipped before the batch test, so an invisible slot does not split the batch of its
    // neighbours.
    if (c.a <= 0.0f) continue;
    const texture* tex = a->spr->tex();
    const slot_blend blend = data_->slots()[static_cast<std::size_t>(si)].blend;
    // Only the latest batch may be extended. Joining an earlier one with the same texture would
    // draw this slot beneath whatever came between.
    if (count == 0 || out[count - 1].tex != tex || out[count - 1].blend != blend) {
      // Batches left from earlier frames are reused with their vector capacity, so entries at
      // count and beyond may hold old triangles and must not be drawn.
      if (out.size() <= count) out.emplace_back();
      draw_batch& b = out[count++];
      b.tex = tex;
      b.blend = blend;
      b.verts.clear();
      b.indices.clear();
    }
    draw_batch& b = out[count - 1];
    attachment_vertices(si, pos);
    const irect& r = a->spr->region();
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Indices are relative to the batch: a second quad starts at base 4 and adds 4, 5, 6, 6, 7, 4.
    const int base = static_cast<int>(b.verts.size());
    if (a->type == attachment_type::region) {
      const float u0 = static_cast<float>(r.x) / tw, u1 = static_cast<float>(r.x + r.w) / tw;
      const float v0 = static_cast<float>(r.y) / th, v1 = static_cast<float>(r.y + r.h) / th;
      // Texture rows run downwards while the skeleton's y runs up, so the lower-left corner takes
      // v1, the bottom edge of the region.
      b.verts.push_back({pos[0], {u0, v1}, c});
      b.verts.push_back({pos[1], {u0, v0}, c});
      b.verts.push_back({pos[2], {u1, v0}, c});
      b.verts.push_back({pos[3], {u1, v1}, c});
      for (int k : {0, 1, 2, 2, 3, 0}) b.indices.push_back(base + k);
    } else {
      for (std::size_t i = 0; i < pos.size(); ++i) {
        const vec2 uv = a->uvs[i];
        // Mesh coordinates are fractions of the sprite's region, rescaled here to the whole
        // texture: u = 0.5 in a region at x = 64, 32 wide, on a texture 256 wide gives 80 / 256 =
        // 0.3125.
        b.verts.push_back({pos[i],
                           {(static_cast<float>(r.x) + uv.x * static_cast<float>(r.w)) / tw,
                            (static_cast<float>(r.y) + uv.y * static_cast<float>(r.h)) / th},
                           c});
      }
      for (int k : a->triangles) b.indices.push_back(base + k);
    }
  }
}

void skeleton::capture(skeleton_pose& out) const {
  out.bones.resize(bones_.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) out.bones[i] = bones_[i].local;
  out.colors.resize(slots_.size());
  out.attachments.resize(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    out.colors[i] = slots_[i].col;
    out.attachments[i] = slots_[i].attachment;
  }
  out.draw_order = draw_order_;
}

// The pose must come from a skeleton with the same bone and slot counts, as its arrays are indexed
// without a check. World matrices stay as they were until the next update.
void skeleton::restore(const skeleton_pose& p) {
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].local = p.bones[i];
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].col = p.colors[i];
    slots_[i].attachment = p.attachments[i];
  }
  draw_order_ = p.draw_order;
}

void skeleton::blend_from(const skeleton_pose& from, float alpha, float attachment_threshold,
                          float draw_order_threshold) {
  // At full alpha with both thresholds within reach, the result is this pose unchanged, so the
  // work is skipped.
  if (alpha >= 1.0f && attachment_threshold <= 1.0f && draw_order_threshold <= 1.0f) return;
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    bone_pose& t = bones_[i].local;
    const bone_pose& f = from.bones[i];
    t.x = f.x + (t.x - f.x) * a;
    t.y = f.y + (t.y - f.y) * a;
    // Turns the short way: from 350 to 10 the wrapped difference is 20, so alpha 0.5 gives 360
    // rather than 180.
    t.rotation = f.rotation + wrap180(t.rotation - f.rotation) * a;
    t.scale_x = f.scale_x + (t.scale_x - f.scale_x) * a;
    t.scale_y = f.scale_y + (t.scale_y - f.scale_y) * a;
  }
  // Attachments cannot be mixed, so they switch at once: with a threshold of 0.5, alpha 0.3 shows
  // the old pose's and 0.5 this pose's. The default threshold of 0 keeps this pose's from the
  // start.
  const bool keep_att = alpha >= attachment_threshold;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].col = color::lerp(from.colors[i], slots_[i].col, a);
    if (!keep_att) slots_[i].attachment = from.attachments[i];
  }
  if (alpha < draw_order_threshold) draw_order_ = from.draw_order;
}

void apply_animation(const animation_data& anim, skeleton& sk, float time) {
  const auto& bd = sk.data().bones();
  auto& bones = sk.bones();
  auto& slots = sk.slots();
  for (const timeline_data& tl : anim.timelines) {
    switch (tl.type) {
      case timeline_type::rotate: {
        float v;
        sample(tl, 1, time, &v);
        const auto b = static_cast<std::size_t>(tl.target);
        // Bone keys are relative to the setup pose, not the current one, so applying the same time
        // twice gives the same result.
        bones[b].local.rotation = bd[b].rotation + v;
        break;
      }
      case timeline_type::translate: {
        float v[2];
        sample(tl, 2, time, v);
        const auto b = static_cast<std::size_t>(tl.target);
        bones[b].local.x = bd[b].x + v[0];
        bones[b].local.y = bd[b].y + v[1];
        break;
      }
      case timeline_type::scale: {
        float v[2];
        sample(tl, 2, time, v);
        const auto b = static_cast<std::size_t>(tl.target);
        // Scale keys multiply the setup scale, so a key of 1 leaves it alone: setup 2 with key 1.5
        // gives 3.
        bones[b].local.scale_x = bd[b].scale_x * v[0];
        bones[b].local.scale_y = bd[b].scale_y * v[1];
        break;
      }
      case timeline_type::color: {
        float v[4];
        sample(tl, 4, time, v);
        slots[static_cast<std::size_t>(tl.target)].col = {v[0], v[1], v[2], v[3]};
        break;
      }
      case timeline_type::attachment: {
        int i = key_at(tl.times, time);
        // Before the first key its attachment is already shown, matching how sample holds the
        // first value.
        if (i < 0) i = 0;
        slots[static_cast<std::size_t>(tl.target)].attachment = sk.key_attachment(tl, static_cast<std::size_t>(i));
        break;
      }
      case timeline_type::draw_order: {
        int i = key_at(tl.times, time);
        if (i < 0) i = 0;
        const auto& order = tl.orders[static_cast<std::size_t>(i)];
        auto& dst = sk.draw_order();
        // An empty order stands for the setup order, slot 0 at the back.
        if (order.empty()) {
          for (std::size_t k = 0; k < dst.size(); ++k) dst[k] = static_cast<int>(k);
        } else {
          dst = order;
        }
        break;
      }
      // Events change nothing in the pose, so they are passed over here.
      case timeline_type::event: break;
    }
  }
}

}  // namespace engine
