// What changed since the last layout pass, so that the pass lays out and
// re-places only that. The interface's setters and lifecycle hooks leave the
// marks; layout_pass (layout.h) reads them.
//
// The pass does, for what changed, the work that laying out and re-placing
// every canvas would do, in the same order, and nothing else:
// - a layout root is an element whose layout inputs changed (its rectangle,
//   its layout controllers and their settings, what its graphics ask for, its
//   children), raised to the topmost ancestor reached through parents that
//   hold a layout group (they read their children's sizes). Each root's
//   subtree is rebuilt (both axes) as the whole canvas's rebuild would
//   rebuild it; subtrees of different roots read nothing of each other.
// - an element to re-place is one moved directly through its transform or
//   given a new parent (with its subtree then); it is placed as re-placing
//   the whole canvas would place it.
// Marks left while the pass runs are for the next frame's pass, as a change
// made by one rebuild is seen by the next. Marks on elements outside every
// active root canvas are dropped: a canvas that becomes active is laid out
// and placed whole.
#pragma once

#include "engine/core/object.h"

namespace engine::ui {

class canvas;
class rect_transform;
class layout_component;

class layout_marks {
 public:
  // The layout inputs of an object changed. Nothing is marked when no layout
  // controller reads them (no group on it or on its parent, no fitter on it).
  static void inputs_changed(game_object& obj);
  // The object's place changed but not its size (anchors, pivot, position,
  // a move through its transform): only its parent's group reads that.
  static void placement_changed(game_object& obj);
  // The object's subtree is rebuilt at the next pass.
  static void lay_out(game_object& obj);
  // The element is placed again at the next pass (its subtree too when
  // `whole_tree`).
  static void replace(rect_transform& rt, bool whole_tree);
  // Everything under a root canvas is rebuilt and placed again.
  static void canvas_changed(canvas& c);
  // Layout components whose settings are plain fields: looked at by each
  // pass while they are enabled and active.
  static void watch(layout_component& c);
  static void unwatch(layout_component& c);

  // The pass's own work for the canvases of `rt` (every runtime when null),
  // after the canvases are fitted.
  static void run(const runtime* rt);
  // Forgets the marks of `rt` (after a pass that laid out everything).
  static void forget(const runtime* rt);

 private:
  static void clear_root_flag(game_object& o);
};

}  // namespace engine::ui
