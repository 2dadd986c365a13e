// Rectangles under anchors, canvas scaling and the layout groups.
#include <gtest/gtest.h>

#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

// Builds small trees of rectangles under a canvas and checks the exact world position and size
// that anchors, canvas scaling and layout groups give them. Each test makes its elements with
// child(), changes a size, offset or layout setting, and compares world_rect() with numbers worked
// out by hand. Setter changes are read back at once, screen and scaler changes after frame(), and
// layout groups after force_rebuild() or a frame. World y grows upwards, and tests that set no
// screen size count on 1280x720.
class layout_test : public ui_fixture {};

// The meaning of size depends on the preset: along a stretched axis it is added to the parent's
// extent, elsewhere it is the plain size. With pivot_on_anchor, pos runs from the anchor to the
// element's matching corner, so top_left with {10, -10} and 100x40 starts at x 10 and y height -
// 50.
rect_transform* child(game_object& parent, const char* name, anchor_preset p, vec2 pos, vec2 size,
                      bool pivot_on_anchor = true) {
  return factory::make_rect(parent, name, {p, pos, size, pivot_on_anchor});
}

// The tolerance is absolute, in world units. Non-fatal checks report every wrong component, and
// the caller's later checks still run.
void expect_rect(const rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.w, w, 1e-3f);
  EXPECT_NEAR(r.h, h, 1e-3f);
}

TEST_F(layout_test, anchored_elements_follow_the_screen_size) {
  canvas* cv = pixel_canvas();
  game_object& root = cv->owner();
  // A 100x40 element 10 px in from each corner preset, a stretched panel
  // with 20 px margins, and a bar stretched along the top.
  struct corner {
    anchor_preset p;
    vec2 pos;
  };
  // Offsets point inwards from the preset's corner; since y grows upwards, the top corners need a
  // negative y.
  const corner corners[] = {{anchor_preset::top_left, {10, -10}},     {anchor_preset::top_right, {-10, -10}},
                            {anchor_preset::bottom_left, {10, 10}},   {anchor_preset::bottom_right, {-10, 10}},
                            {anchor_preset::middle_center, {0, 0}}};
  std::vector<rect_transform*> els;
  for (const auto& c : corners) els.push_back(child(root, "el", c.p, c.pos, {100, 40}));
  // A size of -40 on both axes around a centred position leaves 20 on each side: at 1280 wide the
  // panel runs from 20 to 1260.
  rect_transform* panel = child(root, "panel", anchor_preset::stretch_all, {0, 0}, {-40, -40});
  // Stretched across only, so the 0 means full parent width while 50 is a real height.
  rect_transform* bar = child(root, "bar", anchor_preset::top_stretch, {0, 0}, {0, 50});

  struct screen_case {
    float w, h;
  };
  // The same elements serve every size, so a rectangle left over from the previous size fails as
  // well.
  for (const screen_case sc : {screen_case{1280, 720}, screen_case{720, 1280}, screen_case{800, 600}}) {
    SCOPED_TRACE(testing::Message() << sc.w << "x" << sc.h);
    screen::set_size({sc.w, sc.h});
    frame();
    expect_rect(els[0]->world_rect(), 10, sc.h - 50, 100, 40);
    expect_rect(els[1]->world_rect(), sc.w - 110, sc.h - 50, 100, 40);
    expect_rect(els[2]->world_rect(), 10, 10, 100, 40);
    expect_rect(els[3]->world_rect(), sc.w - 110, 10, 100, 40);
    expect_rect(els[4]->world_rect(), sc.w / 2 - 50, sc.h / 2 - 20, 100, 40);
    expect_rect(panel->world_rect(), 20, 20, sc.w - 40, sc.h - 40);
    expect_rect(bar->world_rect(), 0, sc.h - 50, sc.w, 50);
  }
}

TEST_F(layout_test, nested_elements_resize_with_their_parent_at_once) {
  canvas* cv = pixel_canvas();
  rect_transform* panel = child(cv->owner(), "panel", anchor_preset::middle_center, {0, 0}, {400, 300});
  rect_transform* inner = child(panel->owner(), "inner", anchor_preset::stretch_all, {0, 0}, {-20, -20});
  rect_transform* pin = child(inner->owner(), "pin", anchor_preset::top_right, {0, 0}, {10, 10});
  // The centred 400x300 panel covers x 440 to 840 and y 210 to 510; inner lies 10 inside each
  // edge.
  expect_rect(inner->world_rect(), 450, 220, 380, 280);
  // The panel widens about its centre to x 340 to 940, which moves inner's left edge to 350.
  panel->set_size_delta({600, 300});
  // No frame needed: setters re-place the subtree.
  expect_rect(inner->world_rect(), 350, 220, 580, 280);
  // Two levels below the change: inner's top-right corner is (930, 500), less the pin's own 10x10.
  expect_rect(pin->world_rect(), 920, 490, 10, 10);
}

TEST_F(layout_test, offsets_presets_and_direct_moves_stay_consistent) {
  canvas* cv = pixel_canvas();
  rect_transform* r = child(cv->owner(), "r", anchor_preset::stretch_all, {0, 0}, {0, 0});
  // The minimum offset runs from the parent's lower-left corner and the maximum from its
  // upper-right, leaving 1280 - 10 - 30 = 1240 by 720 - 20 - 40 = 660.
  r->set_offset_min({10, 20});
  r->set_offset_max({-30, -40});
  expect_rect(r->world_rect(), 10, 20, 1240, 660);
  // Switching the preset keeps the rectangle where it is...
  r->set_anchor_preset(anchor_preset::top_left);
  expect_rect(r->world_rect(), 10, 20, 1240, 660);
  // ...unless asked to snap onto the anchors.
  r->set_anchor_preset(anchor_preset::top_left, true, true);
  expect_rect(r->world_rect(), 0, 60, 1240, 660);
  // Moving the transform directly (a tween) moves the anchored position.
  const vec2 before = r->anchored_position();
  r->transform().translate({5, -7, 0});
  EXPECT_EQ(r->anchored_position(), before + vec2(5, -7));
  frame();
  // The move has to survive a frame's layout: 0 + 5 and 60 - 7.
  expect_rect(r->world_rect(), 5, 53, 1240, 660);
  // Changes the horizontal axis alone: the right edge lands at 1265 and the left at 1065, while y
  // and height stay.
  r->set_inset_and_size_from_parent_edge(edge::right, 15, 200);
  expect_rect(r->world_rect(), 1280 - 215, 53, 200, 660);
}

TEST_F(layout_test, canvas_scaler_matches_width_height_or_a_blend) {
  struct scale_case {
    vec2 screen;
    screen_match_mode mode;
    float match;
    float expected;
  };
  const vec2 ref{1280, 720};
  // Expected scales come from the ratios of screen to reference. For 720x1280 these are 720/1280 =
  // 0.5625 and 1280/720 = 1.7778; expand takes the smaller and shrink the larger. When matching, 0
  // uses the width ratio and 1 the height ratio.
  const scale_case cases[] = {
      {{1280, 720}, screen_match_mode::match_width_or_height, 0.5f, 1.0f},
      {{2560, 1440}, screen_match_mode::match_width_or_height, 0.0f, 2.0f},
      {{640, 720}, screen_match_mode::match_width_or_height, 0.0f, 0.5f},
      {{640, 720}, screen_match_mode::match_width_or_height, 1.0f, 1.0f},
      // Half the width, same height: log-space midpoint of 0.5 and 1.
      {{640, 720}, screen_match_mode::match_width_or_height, 0.5f, 0.70710678f},
      {{720, 1280}, screen_match_mode::expand, 0.0f, 0.5625f},
      {{720, 1280}, screen_match_mode::shrink, 0.0f, 1.7777778f},
  };
  game_object* o = rt->create_object("scaled");
  ensure_rect_transform(*o);
  auto* scaler = o->add_component<canvas_scaler>();
  auto* cv = o->add_component<canvas>();
  scaler->ui_scale_mode = scale_mode::scale_with_screen_size;
  scaler->reference_resolution = ref;
  rect_transform* corner = child(*o, "corner", anchor_preset::top_right, {-10, -10}, {100, 50});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    scaler->match_mode = c.mode;
    scaler->match_width_or_height = c.match;
    screen::set_size(c.screen);
    frame();
    EXPECT_NEAR(cv->scale_factor(), c.expected, 1e-4f);
    // The canvas spans the screen in its own units; its children scale.
    EXPECT_NEAR(rect_of(o)->size().x * c.expected, c.screen.x, 1e-2f);
    const rect wr = corner->world_rect();
    // The margin of 10 is in canvas units, so at scale 2 the corner element ends 20 pixels short
    // of the screen edge.
    EXPECT_NEAR(wr.x_max(), c.screen.x - 10 * c.expected, 1e-2f);
    EXPECT_NEAR(wr.w, 100 * c.expected, 1e-2f);
  }
  // The screen is still 720x1280 from the last case, yet the fixed factor must win over the
  // ratios.
  scaler->ui_scale_mode = scale_mode::constant_pixel_size;
  scaler->scale_factor = 1.5f;
  frame();
  EXPECT_FLOAT_EQ(cv->scale_factor(), 1.5f);
}

TEST_F(layout_test, vertical_group_with_fitter_stacks_children) {
  canvas* cv = pixel_canvas();
  // Pinned by its top-left corner, so the fitter's growth from the initial height of 10 goes
  // downwards and the top stays at 720.
  rect_transform* content = child(cv->owner(), "content", anchor_preset::top_left, {0, 0}, {300, 10});
  auto* vl = content->owner().add_component<vertical_layout_group>();
  // The two 10s are the side margins, which leave children 300 - 20 = 280 wide; 5 is the top and
  // 15 the bottom.
  vl->padding = {10, 10, 5, 15};
  vl->spacing = 4;
  vl->child_force_expand_height = false;
  auto* fit = content->owner().add_component<content_size_fitter>();
  fit->vertical_fit = content_size_fitter::fit_mode::preferred_size;
  const float heights[] = {30, 50, 20};
  std::vector<rect_transform*> kids;
  for (float h : heights) {
    rect_transform* k = child(content->owner(), "item", anchor_preset::middle_center, {0, 0}, {10, 10});
    k->owner().add_component<layout_element>()->preferred_height = h;
    kids.push_back(k);
  }
  // A child that ignores layout keeps its own place.
  rect_transform* loose = child(content->owner(), "loose", anchor_preset::middle_center, {0, 0}, {10, 10});
  loose->owner().add_component<layout_element>()->ignore_layout = true;
  layout_rebuilder::force_rebuild(*content);
  // Three children have two gaps, giving 128; the child that ignores layout adds neither height
  // nor spacing.
  EXPECT_FLOAT_EQ(content->size().y, 5 + 30 + 4 + 50 + 4 + 20 + 15);
  const float top = 720;
  expect_rect(kids[0]->world_rect(), 10, top - 5 - 30, 280, 30);
  expect_rect(kids[1]->world_rect(), 10, top - 5 - 30 - 4 - 50, 280, 50);
  expect_rect(kids[2]->world_rect(), 10, top - 5 - 30 - 4 - 50 - 4 - 20, 280, 20);
  EXPECT_EQ(loose->size(), vec2(10, 10));
  // A new child is picked up by the late-update rebuild.
  child(content->owner(), "item", anchor_preset::middle_center, {0, 0}, {10, 10})
      ->owner()
      .add_component<layout_element>()
      ->preferred_height = 10;
  frame();
  // The fourth child brings one more gap as well as its own height, making 142.
  EXPECT_FLOAT_EQ(content->size().y, 128 + 4 + 10);
}

TEST_F(layout_test, horizontal_group_shares_flexible_space_and_grid_wraps) {
  canvas* cv = pixel_canvas();
  rect_transform* row = child(cv->owner(), "row", anchor_preset::bottom_left, {0, 0}, {320, 40});
  auto* hl = row->owner().add_component<horizontal_layout_group>();
  hl->spacing = 10;
  rect_transform* a = child(row->owner(), "a", anchor_preset::middle_center, {0, 0}, {10, 10});
  rect_transform* b = child(row->owner(), "b", anchor_preset::middle_center, {0, 0}, {10, 10});
  a->owner().add_component<layout_element>()->preferred_width = 100;
  auto* eb = b->owner().add_component<layout_element>();
  eb->preferred_width = 50;
  eb->flexible_width = 3;
  // Turned off so that spare width is handed out by flexible_width alone and a stays at its
  // preferred 100.
  hl->child_force_expand_width = false;
  layout_rebuilder::force_rebuild(*row);
  // 320 - 150 - 10 = 160 spare, all of it to the only flexible child.
  expect_rect(a->world_rect(), 0, 0, 100, 40);
  // Starts after a's 100 and the gap of 10, and grows from 50 to 210 to end at the row's edge,
  // 320. Both children also take the row's full height of 40 in place of their own 10.
  expect_rect(b->world_rect(), 110, 0, 210, 40);

  // 230 is exactly three 70-wide cells and two gaps of 10.
  rect_transform* grid = child(cv->owner(), "grid", anchor_preset::top_left, {0, 0}, {230, 300});
  auto* gl = grid->owner().add_component<grid_layout_group>();
  gl->cell_size = {70, 50};
  gl->spacing = {10, 5};
  gl->constraint = grid_layout_group::constraint_kind::fixed_column_count;
  gl->constraint_count = 3;
  std::vector<rect_transform*> cells;
  // Five cells in three columns make a full row and a row of two; cell_size replaces their 1x1
  // size.
  for (int i = 0; i < 5; ++i) cells.push_back(child(grid->owner(), "cell", anchor_preset::middle_center, {0, 0}, {1, 1}));
  layout_rebuilder::force_rebuild(*grid);
  expect_rect(cells[0]->world_rect(), 0, 720 - 50, 70, 50);
  expect_rect(cells[2]->world_rect(), 160, 720 - 50, 70, 50);
  // Index 3 wraps to the first column, its lower edge 50 + 5 + 50 = 105 below the top.
  expect_rect(cells[3]->world_rect(), 0, 720 - 105, 70, 50);
  // The preferred height counts the two rows and their gap, not the grid's own height of 300.
  EXPECT_FLOAT_EQ(gl->total_preferred(axis::vertical), 105);
}

}  // namespace
