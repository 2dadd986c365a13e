// The layout rectangle of an interface element.
//
// Interface space is the engine's 2D space: x right, y up. A root canvas in
// screen-overlay mode spans the screen with its origin at the screen's
// lower-left corner, one unit per pixel before canvas scaling.
//
// An element's rectangle is placed relative to its parent's rectangle by
// anchors (normalized points of the parent), a pivot (normalized point of its
// own rectangle), the anchored position (pivot relative to the anchor
// reference point) and the size delta (size beyond the anchors' span). The
// node_transform keeps the pivot's local position; rotation and scale of the
// transform apply on top. The rectangle is kept, not computed on each read:
// setters re-place the element and its descendants at once, a new parent or
// a parent's rectangle coming or going makes the rectangles of the subtree
// anew at once, and the frame's layout pass re-places what changed behind
// the element's back (a move made directly through the transform, a new
// parent) and runs the layout the changes call for (see layout.h).
#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/ui/kind_bits.h"

namespace engine::ui {

enum class anchor_preset {
  top_left, top_center, top_right,
  middle_left, middle_center, middle_right,
  bottom_left, bottom_center, bottom_right,
  // Stretched horizontally, at one vertical position.
  top_stretch, middle_stretch, bottom_stretch,
  // Stretched vertically, at one horizontal position.
  stretch_left, stretch_center, stretch_right,
  stretch_all,
};

enum class axis { horizontal = 0, vertical = 1 };
enum class edge { left, right, top, bottom };

class rect_transform : public component, private transform_watcher {
 public:
  CM_COMPONENT_KIND(rect_transform, kind_bits::rect_transform);
  rect_transform() { add_kinds(kind); }
  ~rect_transform() override;

  vec2 anchor_min() const { return anchor_min_; }
  vec2 anchor_max() const { return anchor_max_; }
  vec2 pivot() const { return pivot_; }
  vec2 anchored_position() const;
  vec2 size_delta() const { return size_delta_; }
  // Edges relative to the anchors: lower-left and upper-right.
  vec2 offset_min() const;
  vec2 offset_max() const;

  void set_anchor_min(vec2 v);
  void set_anchor_max(vec2 v);
  void set_anchors(vec2 min, vec2 max);
  void set_pivot(vec2 v);
  void set_anchored_position(vec2 v);
  void set_size_delta(vec2 v);
  void set_offset_min(vec2 v);
  void set_offset_max(vec2 v);

  // Sets the anchors of a preset; optionally the pivot to the same point and
  // the position onto the anchors (as layout editors do with shift / alt).
  void set_anchor_preset(anchor_preset p, bool set_pivot_too = false, bool set_position_too = false);
  static void preset_anchors(anchor_preset p, vec2& min, vec2& max);

  // Size along one axis, keeping the anchors.
  void set_size_with_current_anchors(axis a, float size);
  // Anchors to one parent edge, `inset` from it, with the given size.
  void set_inset_and_size_from_parent_edge(edge e, float inset, float size);
  // Everything in one go (layout code uses this).
  void set(vec2 anchor_min, vec2 anchor_max, vec2 pivot, vec2 anchored_position, vec2 size_delta);

  // The rectangle in local space (relative to the pivot).
  rect local_rect() const { return rect_valid_ ? rect_ : compute_rect(); }
  vec2 size() const { return local_rect().size(); }
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<vec2, 4> world_corners() const;
  std::array<vec2, 4> local_corners() const;
  // Axis-aligned bounds of the world corners.
  rect world_rect() const;

  // The parent element's rectangle (the rectangle its anchors refer to); an
  // element without a parent element has a zero rectangle at its parent's
  // origin.
  rect parent_rect() const;
  rect_transform* parent_rect_transform() const;

  // Re-places this element and its descendants from the current values.
  void apply();
  // Re-places this element alone (its rectangle and its position).
  void place();
  // Number of times the rectangle's size changed (layout and tests watch it).
  unsigned long long size_version() const { return size_version_; }

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_attached() override;
  void on_parent_changed() override;
  void on_children_changed() override;
  void on_destroy_pending() override;

 private:
  friend class layout_marks;
  struct values {
    vec2 anchor_min, anchor_max, pivot, anchored_position, size_delta;
    bool operator==(const values&) const = default;
  };
  values current() const { return {anchor_min_, anchor_max_, pivot_, anchored_position_, size_delta_}; }
  rect compute_rect() const;
  // Makes the kept rectangles of this element and its descendants anew,
  // leaving their positions for the next placing.
  void refresh_rects();
  void refresh_child_rects();
  void absorb_external_move() const;
  void changed(const values& before);
  // Re-places this element, then of its descendants only those whose kept
  // place may be out of date: a child's place reads nothing of its parent
  // but the parent's local rectangle, so a move alone leaves them in place.
  void apply_changed();
  // This element's place may no longer answer its inputs; its ancestors
  // learn that something below them needs placing.
  void mark_stale();
  void on_local_position_set() override;

  vec2 anchor_min_{0.5f, 0.5f};
  vec2 anchor_max_{0.5f, 0.5f};
  vec2 pivot_{0.5f, 0.5f};
  mutable vec2 anchored_position_{};
  vec2 size_delta_{100.0f, 100.0f};
  // The rectangle as last made (valid once made).
  rect rect_{};
  bool rect_valid_ = false;
  // Inside place(): the move it makes is its own.
  bool placing_ = false;
  // Waiting in the layout pass's list of elements to re-place (the whole
  // subtree when replace_tree_), or of layout roots to run.
  // The kept place may not answer the current inputs: never placed, the
  // rectangle made anew apart from the position, the parent's rectangle
  // changed since, or moved directly through the transform. stale_below_:
  // some descendant is stale (when false, none is, and none below has the
  // flag either).
  bool stale_ = true;
  bool stale_below_ = false;
  bool replace_queued_ = false;
  bool replace_tree_ = false;
  bool layout_queued_ = false;

  // The local position this element last wrote into its transform; any
  // other value found there is a move made directly through the transform.
  mutable vec2 placed_{};
  mutable bool placed_valid_ = false;
  vec2 last_size_{-1.0f, -1.0f};
  unsigned long long size_version_ = 0;
};

// Adds a rect_transform if the object has none.
rect_transform* ensure_rect_transform(game_object& obj);
rect_transform* rect_of(const game_object* obj);

// Screen helpers: screen points are pixels from the lower-left corner, which
// for an overlay canvas equals world space.
bool rectangle_contains_screen_point(const rect_transform& rt, vec2 screen_point);
bool screen_point_to_local_point_in_rectangle(const rect_transform& rt, vec2 screen_point, vec2& local);

}  // namespace engine::ui
