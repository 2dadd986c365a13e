// What a canvas puts into the draw list: order, group alpha, mask clips.
#include <gtest/gtest.h>

#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

class draw_test : public ui_fixture {
 protected:
  // The canvas drawn into a fresh list, as the renderer's overlay pass does.
  const draw_list& draw(canvas* cv) {
    dl.clear();
    dl.begin({1, 0, 0, -1, 0, 720}, 1280, 720, {0, 0, 1280, 720});
    cv->draw(dl);
    return dl;
  }
  draw_list dl;
};

TEST_F(draw_test, groups_multiply_alpha_masks_clip_and_siblings_keep_order) {
  canvas* cv = pixel_canvas();
  game_object& root = cv->owner();
  rect_transform* outer = factory::make_rect(root, "outer", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true});
  outer->owner().add_component<canvas_group>()->alpha = 0.5f;
  rect_transform* inner = factory::make_rect(outer->owner(), "inner", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true});
  auto* inner_group = inner->owner().add_component<canvas_group>();
  inner_group->alpha = 0.5f;
  factory::make_image(inner->owner(), "a", {anchor_preset::bottom_left, {0, 0}, {100, 100}, true}, nullptr,
                                 {1, 0, 0, 0.8f});
  // A masked panel at (200,200) 100x50 holding an image larger than it.
  rect_transform* mask = factory::make_rect(root, "mask", {anchor_preset::bottom_left, {200, 200}, {100, 50}, true});
  mask->owner().add_component<rect_mask>();
  factory::make_image(mask->owner(), "b", {anchor_preset::stretch_all, {0, 0}, {100, 100}, true}, nullptr,
                      {0, 1, 0, 1});
  const draw_list& l = draw(cv);
  ASSERT_EQ(l.items().size(), 2u);
  // Hierarchy order: the group's image first, the masked one after.
  const auto& first = l.items()[0];
  EXPECT_EQ(l.vertices()[first.first_vertex].r, 255);
  EXPECT_NEAR(l.vertices()[first.first_vertex].a, 0.2f * 255, 1.0f);  // 0.5 * 0.5 * 0.8
  const auto& second = l.items()[1];
  EXPECT_EQ(l.vertices()[second.first_vertex].g, 255);
  // Clipped to the mask's pixels (y down: 720 - 250 = 470 at the top).
  EXPECT_EQ(second.clip.x, 200);
  EXPECT_EQ(second.clip.w, 100);
  EXPECT_NEAR(second.clip.y, 470, 1);
  EXPECT_NEAR(second.clip.h, 50, 1);

  // A group that ignores its parents starts again from its own alpha.
  inner_group->ignore_parent_groups = true;
  EXPECT_NEAR(draw(cv).vertices()[draw(cv).items()[0].first_vertex].a, 0.4f * 255, 1.0f);
  // Alpha 0 draws nothing under it; swapping siblings swaps the draw order.
  outer->owner().get_component<canvas_group>()->alpha = 0.0f;
  inner_group->ignore_parent_groups = false;
  EXPECT_EQ(draw(cv).items().size(), 1u);
  outer->owner().get_component<canvas_group>()->alpha = 1.0f;
  mask->owner().set_as_first_sibling();
  EXPECT_EQ(draw(cv).vertices()[draw(cv).items()[0].first_vertex].g, 255);
}

TEST_F(draw_test, a_nested_canvas_that_overrides_sorting_draws_on_its_own) {
  canvas* cv = pixel_canvas();
  rect_transform* popup = factory::make_rect(cv->owner(), "popup", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true});
  factory::make_image(popup->owner(), "p", {anchor_preset::bottom_left, {0, 0}, {10, 10}, true});
  factory::make_image(cv->owner(), "after", {anchor_preset::bottom_left, {0, 0}, {10, 10}, true});
  auto* nested = popup->owner().add_component<canvas>();
  EXPECT_EQ(draw(cv).items().size(), 2u);  // inline while not sorting itself
  nested->set_override_sorting(true);
  nested->set_sort_order(3);
  EXPECT_EQ(draw(cv).items().size(), 1u);
  EXPECT_EQ(draw(nested).items().size(), 1u);
  const auto order = canvas::sorted();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], cv);
  EXPECT_EQ(order[1], nested);
}

}  // namespace
