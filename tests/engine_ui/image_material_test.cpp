// Interface images with materials and texture scroll, and graphics that
// submit their own draw items: what lands in the canvas's draw list.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

class image_material_test : public ui_fixture {
 protected:
  const draw_list& draw(canvas* cv) {
    dl.clear();
    dl.begin({1, 0, 0, -1, 0, 720}, 1280, 720, {0, 0, 1280, 720});
    cv->draw(dl);
    return dl;
  }
  // A 100x100 image at (100,100) showing an 8x8 sprite with 2-texel borders.
  image* make(canvas* cv, image_type type = image_type::simple) {
    auto spr = std::make_shared<sprite>(tex, irect{0, 0, 8, 8}, vec2{0.5f, 0.5f}, borders{2, 2, 2, 2});
    return factory::make_image(cv->owner(), "img", {anchor_preset::bottom_left, {100, 100}, {100, 100}, true}, spr,
                               color::white(), type);
  }
  std::shared_ptr<texture> tex = std::make_shared<texture>(8, 8, 0xFF804020u);
  draw_list dl;
};

TEST_F(image_material_test, simple_images_get_every_sprite_effect) {
  canvas* cv = pixel_canvas();
  image* img = make(cv);
  EXPECT_EQ(draw(cv).items().at(0).tex, tex.get());  // plain: the texture itself

  struct effect_case {
    const char* name;
    material m;
    // Textures of the items in order, by what they are.
    std::vector<const texture*> textures;
    std::vector<blend_mode> blends;
  };
  material grey;
  grey.grey = true;
  material outline;
  outline.outline_width = 2.0f;
  material tinted;
  tinted.strong_tint = {0, 1, 0, 0.5f};
  material dissolve;
  dissolve.dissolve = 0.5f;
  const texture* outline_tex = &tex->outline_variant({0, 0, 8, 8}, 2);
  const std::vector<effect_case> cases = {
      {"grey", grey, {&tex->variant(texture_variant::grey)}, {blend_mode::normal}},
      {"outline behind", outline, {outline_tex, tex.get()}, {blend_mode::normal, blend_mode::normal}},
      {"strong tint rides on the image as its flash", tinted, {tex.get()}, {blend_mode::normal}},
      {"dissolve step", dissolve, {&tex->dissolve_variant(8, 16)}, {blend_mode::normal}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    img->set_material(c.m);
    const draw_list& l = draw(cv);
    ASSERT_EQ(l.items().size(), c.textures.size());
    for (std::size_t i = 0; i < c.textures.size(); ++i) {
      EXPECT_EQ(l.items()[i].tex, c.textures[i]) << i;
      EXPECT_EQ(l.items()[i].blend, c.blends[i]) << i;
    }
    // Half of green laid over the texels; no flash without a strong tint.
    EXPECT_EQ(l.items().back().flash, c.m.strong_tint.a > 0.0f ? 0x008000u : 0u);
  }
  // The outline quad grows the 100-unit image by 2 texels' worth each way
  // (100 / 8 units a texel); the image itself keeps its place.
  img->set_material(outline);
  const draw_list& l = draw(cv);
  EXPECT_NEAR(l.vertices()[l.items()[0].first_vertex].x, 100 - 25, 0.01f);
  EXPECT_NEAR(l.vertices()[l.items()[1].first_vertex].x, 100, 0.01f);
  EXPECT_NEAR(l.vertices()[l.items()[1].first_vertex].y, 720 - 200, 0.01f);
  // Hologram lines: a strip mesh (many vertices) tinted by the line colour.
  material holo;
  holo.hologram = true;
  img->set_material(holo);
  EXPECT_GT(draw(cv).items().at(0).vertex_count, 4u);
  img->clear_material();
  EXPECT_EQ(draw(cv).items().at(0).vertex_count, 4u);
}

TEST_F(image_material_test, sliced_and_filled_images_take_mesh_effects) {
  canvas* cv = pixel_canvas();
  image* img = make(cv, image_type::sliced);
  material m;
  m.intensity = 0.5f;
  m.grey = true;
  img->set_material(m);
  const draw_list& l = draw(cv);
  ASSERT_EQ(l.items().size(), 9u);  // nine cells
  for (const auto& it : l.items()) EXPECT_EQ(it.tex, &tex->variant(texture_variant::grey));
  EXPECT_EQ(l.vertices()[0].r, 128);  // the white vertex colour halved
  EXPECT_EQ(l.vertices()[0].a, 255);
  // Intensity above one: a second, additive copy of every cell.
  m = {};
  m.intensity = 1.5f;
  img->set_material(m);
  ASSERT_EQ(draw(cv).items().size(), 18u);
  EXPECT_EQ(draw(cv).items()[9].blend, blend_mode::additive);
  // A filled gauge fully dissolved draws nothing.
  img->set_type(image_type::filled);
  img->set_fill_amount(0.5f);
  m = {};
  m.dissolve = 1.0f;
  img->set_material(m);
  EXPECT_TRUE(draw(cv).items().empty());
}

TEST_F(image_material_test, uv_offset_scrolls_a_simple_image) {
  canvas* cv = pixel_canvas();
  image* img = make(cv);
  img->set_uv_offset({0.25f, 0.0f});
  const draw_list& l = draw(cv);
  ASSERT_EQ(l.items().size(), 2u);  // cut where the texture wraps
  const auto& a = l.vertices()[l.items()[0].first_vertex];
  const auto& b = l.vertices()[l.items()[1].first_vertex];
  EXPECT_NEAR(a.x, 100, 0.01f);
  EXPECT_NEAR(a.u, 0.25f, 1e-6f);
  EXPECT_NEAR(b.x, 175, 0.01f);
  EXPECT_NEAR(b.u, 0.0f, 1e-6f);
  img->set_uv_offset({0, 0});
  img->set_tiling({3, 2});
  EXPECT_EQ(draw(cv).items().size(), 6u);
}

// Two meshes with their own textures, the second additive.
class two_page_graphic : public graphic {
 public:
  std::shared_ptr<texture> a = std::make_shared<texture>(2, 2, 0xFFFFFFFFu);
  std::shared_ptr<texture> b = std::make_shared<texture>(2, 2, 0xFFFFFFFFu);
  void submit(graphic_draw& ctx) override {
    const vertex tri[3] = {{{0, 0}, {0, 1}, color_}, {{10, 0}, {1, 1}, color_}, {{0, 10}, {0, 0}, color_}};
    for (int i = 0; i < 2; ++i) {
      ctx.scratch.assign(tri, tri + 3);
      for (auto& v : ctx.scratch) v.col = v.col * ctx.multiplier;
      ctx.dl.mesh(i == 0 ? a.get() : b.get(), ctx.scratch, {}, i == 0 ? blend_mode::normal : blend_mode::additive,
                  ctx.xform);
    }
  }
};

TEST_F(image_material_test, a_graphic_submits_its_own_items_inside_the_canvas) {
  canvas* cv = pixel_canvas();
  rect_transform* panel = factory::make_rect(cv->owner(), "panel", {anchor_preset::bottom_left, {50, 50}, {40, 40}, true});
  panel->owner().add_component<canvas_group>()->alpha = 0.5f;
  panel->owner().add_component<rect_mask>();
  rect_transform* holder = factory::make_rect(panel->owner(), "g", {anchor_preset::bottom_left, {0, 0}, {20, 20}, true});
  auto* g = holder->owner().add_component<two_page_graphic>();
  g->set_color({1, 0, 0, 1});
  const draw_list& l = draw(cv);
  ASSERT_EQ(l.items().size(), 2u);
  EXPECT_EQ(l.items()[0].tex, g->a.get());
  EXPECT_EQ(l.items()[1].tex, g->b.get());
  EXPECT_EQ(l.items()[1].blend, blend_mode::additive);
  for (const auto& it : l.items()) {
    EXPECT_EQ(it.clip.x, 50);  // the mask above still clips
    EXPECT_NEAR(l.vertices()[it.first_vertex].a, 0.5f * 255, 1.0f);  // the group's alpha reached it
    EXPECT_NEAR(l.vertices()[it.first_vertex].x, 50, 0.01f);        // placed by the element's transform
  }
  // Off screen: the rectangle cull skips the hook.
  holder->set_anchored_position({5000, 0});
  EXPECT_TRUE(draw(cv).items().empty());
}

}  // namespace
