// A figure's parts composed once per pose into one picture, which later
// frames draw as a single quad instead of every part.
//
// A pose here is everything that decides the figure's pixels: the posed
// triangles of every slot (so the bones, the skin's attachments, the slot
// colours and the tint), the textures and their revisions, and where the
// figure lands on the target (the drawing space to pixels).
//
// A picture is made only for a pose the figure holds (drawn the same way
// three frames in a row: a pose that stops for one frame moves on before a
// picture pays) and only where one quad costs less than the parts: a
// moving figure keeps drawing its parts and makes nothing. A picture
// already made is drawn whenever its pose comes back. A strong tint or a
// darkening of the whole figure (the flash of a hit) changes every pixel's
// colour by one rule, so it colours the picture as it would each part: the
// picture of the plain pose is kept and drawn under the material.
//
// The parts are composed by the
// software rasterizer at the very pixels they would cover, so the picture
// blended over the screen gives the parts' own pixels, up to a rounding
// step where translucent parts overlap (at their edges).
//
// Bounded: a figure keeps its last few pictures (the least recently drawn
// goes first), each at most k_max_side pixels a side, and every figure of
// the process together at most k_budget_bytes; past that, figures draw
// their parts. A changed pose, skin or tint is a new key: its old picture
// is no longer drawn and ages out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/skeleton.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"

namespace engine {

class pose_cache {
 public:
  static constexpr std::size_t k_max_pictures = 4;
  static constexpr int k_max_side = 512;
  static constexpr std::size_t k_budget_bytes = 8u * 1024u * 1024u;

  pose_cache() = default;
  ~pose_cache();
  pose_cache(const pose_cache&) = delete;
  pose_cache& operator=(const pose_cache&) = delete;

  // Draws the batches into `list` under `xform` and `mat` as one picture
  // when the pose is held and a picture pays; false (nothing added) when
  // the caller draws the parts itself. Only normally blended parts compose
  // (additive slots add to what is behind them, so they cannot), and only
  // under a material that colours_picture.
  bool draw(draw_list& list, const std::vector<skeleton::draw_batch>& batches, std::size_t count,
            const mat2d& xform, const material& mat = {});
  // Whether `mat` gives the same pixels over a picture as over the parts
  // one by one: plain, strong tint, darkening; not grey, dissolve, outline,
  // hologram or a brightening pass, which work on each part.
  static bool colours_picture(const material& mat);

  // Drops every picture.
  void clear();
  // Pictures kept and their bytes (this figure), and every figure's bytes
  // together with the shared composing surface.
  std::size_t pictures() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  static std::size_t total_bytes();
  // Pictures made so far by every figure (for tests and benchmarks).
  static unsigned long long composed_count();

 private:
  struct entry {
    std::uint64_t key = 0;
    std::shared_ptr<texture> tex;  // null: this pose cannot be composed
    irect area;                    // target pixels it covers
    unsigned long long last_used = 0;
  };
  void drop(std::size_t i);

  std::vector<entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t last_key_ = 0;
  bool has_last_ = false;
  int held_frames_ = 0;  // frames the last key was drawn again in a row
  unsigned long long tick_ = 0;
};

}  // namespace engine
