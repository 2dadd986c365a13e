// A held pose drawn as one composed picture: the same pixels as the parts
// (up to a rounding step at translucent edges), a new picture for every
// change of pose, skin, tint or place, and a bounded number of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine_motion/test_rig.h"

namespace {

using namespace engine;

// One creature on a headless 240x200 screen, 60 pixels per unit, over a
// patterned ground (so a wrong blend over it shows), drawn every frame.
struct stage {
  manual_clock* clock = nullptr;
  std::unique_ptr<runtime> rt;
  renderer* ren = nullptr;
  skeleton_renderer* fig = nullptr;

  // The baked creature "emberpup" holding its idle pose, or (`small_rig`)
  // the test rig holding its "spin" pose, its additive glow hidden unless
  // `glow`.
  explicit stage(bool compose, bool small_rig = false, bool glow = false) {
    auto c = std::make_unique<manual_clock>();
    clock = c.get();
    rt = std::make_unique<runtime>(std::move(c));
    rt->resources().add_root(CM_BAKED_ASSETS_DIR);
    renderer_config cfg;
    cfg.width = 240;
    cfg.height = 200;
    ren = renderer::install(*rt, cfg);
    ren->draw_every(1);
    ren->set_damage_tracking(false);
    game_object* cam = rt->create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    cam->add_component<camera>()->orthographic_size = 100.0f / 60.0f;
    std::vector<std::uint32_t> ground(24 * 20);
    for (int i = 0; i < 24 * 20; ++i) ground[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8 & 0xFFFFFFu);
    auto tex = std::make_shared<texture>(24, 20, std::move(ground));
    tex->set_linear_filter(false);
    auto* bg = rt->create_object("ground")->add_component<sprite_renderer>();
    bg->spr = std::make_shared<sprite>(tex, irect{0, 0, 24, 20}, vec2{0.5f, 0.5f}, borders{}, 6.0f);
    bg->transform().set_position({0, 0, 5});
    game_object* o = rt->create_object("creature");
    o->transform().set_position({0.13f, -1.2f, 0});
    fig = o->add_component<skeleton_renderer>();
    fig->compose_poses = compose;
    if (small_rig) {
      fig->start_animation = "spin";
      std::string json = motion_test::k_rig_json;
      const std::string shown = R"("attachment": "glow", )";
      if (!glow) json.erase(json.find(shown), shown.size());
      fig->set_data(motion_test::make_rig(json));
      fig->tint = {0.9f, 0.8f, 1.0f, 0.8f};
    } else {
      fig->start_animation = "idle";
      fig->load(*rt, "rig/creature/emberpup");
    }
    fig->time_scale = 0.0f;  // the pose holds
  }
  image_argb frame() {
    clock->advance(1.0 / 60.0);
    rt->step();
    return {ren->width(), ren->height(), ren->read_pixels()};
  }
};

// Pixels of two images that differ beyond `tolerance`.
long long pixels_apart(const image_argb& a, const image_argb& b, int tolerance) {
  return compare_images(a, b, tolerance).pixels_over;
}

}  // namespace

TEST(pose_cache, a_held_pose_draws_one_picture_that_looks_like_its_parts) {
  stage parts(false), picture(true);
  ASSERT_TRUE(picture.fig->has_rig()) << "build bake_assets";
  const unsigned long long composed = pose_cache::composed_count();
  // First sight and the next frame: parts (a pose held one frame only is
  // not composed).
  for (int i = 0; i < 2; ++i) {
    parts.frame();
    picture.frame();
    EXPECT_EQ(picture.ren->stats().items, parts.ren->stats().items);
    EXPECT_EQ(pose_cache::composed_count(), composed);
  }
  const image_argb want = parts.frame();
  const image_argb got = picture.frame();
  EXPECT_EQ(pose_cache::composed_count(), composed + 1);
  EXPECT_EQ(picture.fig->poses().pictures(), 1u);
  EXPECT_EQ(picture.ren->stats().items, 2);  // the ground and the picture
  EXPECT_GT(parts.ren->stats().items, 4);
  // Rounding differs only where translucent parts overlap: by a step or
  // two, on a few edge pixels.
  EXPECT_EQ(pixels_apart(got, want, 2), 0);
  EXPECT_LT(pixels_apart(got, want, 0), 200);
  // Later frames reuse the picture.
  picture.frame();
  EXPECT_EQ(pose_cache::composed_count(), composed + 1);

  // Side by side for a look: the parts, the picture, and their difference
  // magnified 64 times.
  image_argb side{want.w * 3, want.h, std::vector<std::uint32_t>(static_cast<std::size_t>(want.w) * 3 * want.h)};
  for (int y = 0; y < want.h; ++y)
    for (int x = 0; x < want.w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * want.w + x;
      const std::size_t row = static_cast<std::size_t>(y) * side.w;
      side.px[row + x] = want.px[i];
      side.px[row + want.w + x] = got.px[i];
      std::uint32_t d = 0xFF000000u;
      for (int sh : {16, 8, 0}) {
        const int delta = std::abs(static_cast<int>(want.px[i] >> sh & 255u) - static_cast<int>(got.px[i] >> sh & 255u));
        d |= static_cast<std::uint32_t>(std::min(255, delta * 64)) << sh;
      }
      side.px[row + 2 * want.w + x] = d;
    }
  const std::filesystem::path golden = std::filesystem::path(CM_TEST_SOURCE_DIR) / "golden" / "held_pose_side_by_side.png";
  std::string err;
  EXPECT_TRUE(match_golden(side, golden.string(), 2, err, golden_update_requested())) << err;
}

TEST(pose_cache, every_change_of_pose_skin_tint_or_place_draws_parts_then_a_new_picture) {
  struct change_case {
    const char* name;
    void (*apply)(skeleton_renderer&);
  };
  const change_case cases[] = {
      {"pose",
       [](skeleton_renderer& f) {
         f.time_scale = 1.0f;
         f.advance(0.25f);
         f.time_scale = 0.0f;
       }},
      {"skin", [](skeleton_renderer& f) { ASSERT_TRUE(f.get_skeleton()->set_skin("big")); }},
      {"tint", [](skeleton_renderer& f) { f.tint = {1.0f, 0.5f, 0.4f, 0.8f}; }},
      {"place", [](skeleton_renderer& f) { f.transform().set_position({0.5f, -0.7f, 0.0f}); }},
  };
  for (const change_case& c : cases) {
    SCOPED_TRACE(c.name);
    stage parts(false, true), picture(true, true);
    for (int i = 0; i < 3; ++i) {
      parts.frame();
      picture.frame();
    }
    ASSERT_EQ(picture.fig->poses().pictures(), 1u);
    const image_argb before = picture.frame();
    c.apply(*parts.fig);
    c.apply(*picture.fig);
    const unsigned long long composed = pose_cache::composed_count();
    // The old picture is not drawn: the changed figure first draws its parts.
    const image_argb changed = picture.frame();
    EXPECT_EQ(changed.px, parts.frame().px);
    EXPECT_GT(pixels_apart(changed, before, 8), 50);
    EXPECT_EQ(pose_cache::composed_count(), composed);
    // Held two frames more, it gets a picture of its own.
    EXPECT_EQ(picture.frame().px, parts.frame().px);
    EXPECT_EQ(pose_cache::composed_count(), composed);
    const image_argb again = picture.frame();
    EXPECT_EQ(pose_cache::composed_count(), composed + 1);
    EXPECT_EQ(picture.fig->poses().pictures(), 2u);
    EXPECT_EQ(pixels_apart(again, parts.frame(), 2), 0);
  }
}

TEST(pose_cache, pictures_are_bounded_and_go_with_their_figure) {
  const std::size_t at_start = pose_cache::total_bytes();
  {
    stage s(true, true);
    for (int pose = 0; pose < 7; ++pose) {
      s.fig->time_scale = 1.0f;
      s.fig->advance(0.1f);
      s.fig->time_scale = 0.0f;
      for (int i = 0; i < 3; ++i) s.frame();
      EXPECT_LE(s.fig->poses().pictures(), pose_cache::k_max_pictures);
    }
    EXPECT_EQ(s.fig->poses().pictures(), pose_cache::k_max_pictures);
    EXPECT_GT(s.fig->poses().bytes(), 0u);
    EXPECT_GE(pose_cache::total_bytes(), at_start + s.fig->poses().bytes());
    // Its own picture copies are all it holds (the composing surface is shared).
    EXPECT_LE(s.fig->poses().bytes(), pose_cache::k_max_pictures * 240u * 200u * 4u);
  }
  // The shared composing surface stays; the figure's pictures went with it.
  stage fresh(true, true);
  EXPECT_LE(pose_cache::total_bytes(), at_start + 240u * 200u * 4u + 64u * 1024u);
}

TEST(pose_cache, additive_slots_and_effects_draw_their_parts) {
  struct case_t {
    const char* name;
    void (*apply)(skeleton_renderer&);
  };
  const case_t cases[] = {
      {"an additive slot shows", nullptr},
      {"a grey material", [](skeleton_renderer& f) { f.mat.grey = true; }},
      {"a brightening pass", [](skeleton_renderer& f) { f.mat.intensity = 1.5f; }},
      {"composing turned off", [](skeleton_renderer& f) { f.compose_poses = false; }},
  };
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.name);
    stage s(true, true, c.apply == nullptr), parts(false, true, c.apply == nullptr);
    if (c.apply) {
      c.apply(*s.fig);
      c.apply(*parts.fig);
    }
    const unsigned long long composed = pose_cache::composed_count();
    image_argb got, want;
    for (int i = 0; i < 4; ++i) {
      got = s.frame();
      want = parts.frame();
    }
    EXPECT_EQ(pose_cache::composed_count(), composed);
    EXPECT_EQ(s.fig->poses().pictures(), 0u);
    // Its parts are drawn, each, as a figure that never composes draws them.
    EXPECT_GT(s.ren->stats().items, 2);
    EXPECT_EQ(s.ren->stats().items, parts.ren->stats().items);
    EXPECT_EQ(got.px, want.px);
  }
}

TEST(pose_cache, a_flash_or_darkening_colours_the_picture_as_it_colours_the_parts) {
  struct case_t {
    const char* name;
    material mat;
  };
  material flash, dark, both;
  flash.strong_tint = {1.0f, 0.1f, 0.1f, 0.6f};
  dark.intensity = 0.5f;
  both.strong_tint = {0.2f, 0.4f, 1.0f, 0.3f};
  both.intensity = 0.8f;
  const case_t cases[] = {{"strong tint", flash}, {"darkened", dark}, {"both", both}};
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.name);
    stage parts(false), picture(true);
    ASSERT_TRUE(picture.fig->has_rig()) << "build bake_assets";
    for (int i = 0; i < 3; ++i) {
      parts.frame();
      picture.frame();
    }
    ASSERT_EQ(picture.fig->poses().pictures(), 1u);
    const unsigned long long composed = pose_cache::composed_count();
    // The flash fades over the held pose: the same picture under each step.
    for (float amount : {1.0f, 0.5f}) {
      material m = c.mat;
      m.strong_tint.a *= amount;
      parts.fig->mat = m;
      picture.fig->mat = m;
      const image_argb want = parts.frame();
      const image_argb got = picture.frame();
      EXPECT_EQ(picture.ren->stats().items, 2);  // the ground and the picture
      // The colour is rounded once over the picture instead of once over
      // each part: a step apart on many pixels, two where translucent
      // parts overlap.
      EXPECT_EQ(pixels_apart(got, want, 2), 0);
      EXPECT_LT(pixels_apart(got, want, 1), 200);
      EXPECT_GT(pixels_apart(got, stage(false).frame(), 8), 50);  // the colour shows
    }
    EXPECT_EQ(pose_cache::composed_count(), composed);
  }
}

TEST(pose_cache, a_pose_that_comes_back_draws_its_picture_at_once) {
  stage s(true, true);
  const color own = s.fig->tint;
  for (int i = 0; i < 3; ++i) s.frame();
  ASSERT_EQ(s.fig->poses().pictures(), 1u);
  const image_argb first = s.frame();
  s.fig->tint = {0.4f, 1.0f, 0.6f, 1.0f};
  for (int i = 0; i < 3; ++i) s.frame();
  ASSERT_EQ(s.fig->poses().pictures(), 2u);
  // Back to the first look: its picture from the first frame.
  s.fig->tint = own;
  const unsigned long long composed = pose_cache::composed_count();
  const image_argb back = s.frame();
  EXPECT_EQ(s.ren->stats().items, 2);
  EXPECT_EQ(back.px, first.px);
  EXPECT_EQ(pose_cache::composed_count(), composed);
}
