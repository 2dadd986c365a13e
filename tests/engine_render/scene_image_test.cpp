// Whole-frame images: the golden scene, screenshots and the line renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/screenshot.h"
#include "tests/engine_render/fixture.h"

using namespace rtest;
namespace fs = std::filesystem;

namespace {

// A texture with a gradient and a hard-edged transparent corner, so that
// placement, rotation and filtering all show in the picture.
std::shared_ptr<texture> gradient(int w, int h) {
  // Texels are stored row by row, x + y * w. Both sides must be at least 2, because the ramps
  // divide by w - 1 and h - 1. At 16x16, texel (15, 0) gets red 255 and green 0, and the corner
  // cut x + y < 4 leaves 4 + 3 + 2 + 1 = 10 clear texels.
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y) * w + x] =
          (x + y < 4) ? 0u : argb(255, x * 255 / (w - 1), y * 255 / (h - 1), 160);
  return std::make_shared<texture>(w, h, std::move(px));
}

// A bordered panel texture for nine-slicing: 12x12 with a 3-texel frame.
std::shared_ptr<texture> panel() {
  std::vector<std::uint32_t> px(144);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      // Columns and rows 0 to 2 and 9 to 11 form the frame, which leaves a 6x6 translucent centre.
      // The 3 must agree with the borders given to the sprite in build_golden_scene, or the slices
      // would cut through the frame.
      const bool frame = x < 3 || y < 3 || x >= 9 || y >= 9;
      px[static_cast<std::size_t>(y) * 12 + x] = frame ? argb(255, 240, 200, 40) : argb(200, 30, 60, 120);
    }
  return std::make_shared<texture>(12, 12, std::move(px));
}

// Both the golden test and the screenshot test draw this scene and compare it with the same stored
// picture, so any visible change here needs a new basic_scene.png. Nothing in it may depend on
// time or on the number of frames drawn.
void build_golden_scene(runtime& rt) {
  game_object* co = rt.create_object("Main Camera");
  co->set_tag("MainCamera");
  auto* cam = co->add_component<camera>();
  // The size is half the view height: 2 * 32 = 64 units over 64 pixels. At 96 pixels wide the view
  // runs from x = -48 to 48, so the positions below can be read as pixels from the centre.
  cam->orthographic_size = 32;  // 1 unit per pixel at 64 px high
  cam->background = color::from_rgba8(20, 24, 32);

  auto grad = gradient(16, 16);
  // Set once on the shared texture, so it holds for each sprite below that uses grad.
  grad->set_linear_filter(false);
  // Each call makes its own object and its own sprite over the whole texture, so settings on the
  // returned renderer do not leak to the others. The runtime owns the component; the pointer is
  // only borrowed.
  auto add = [&](std::shared_ptr<texture> t, vec2 pos) {
    auto* sr = rt.create_object("s")->add_component<sprite_renderer>();
    sr->transform().set_position({pos, 0});
    sr->spr = std::make_shared<sprite>(t, irect{0, 0, t->width(), t->height()}, vec2{0.5f, 0.5f},
                                       borders{3, 3, 3, 3}, 1.0f);
    return sr;
  };
  auto* p = add(panel(), {-20, 10});
  // The 12x12 panel grows to 40x24 by slicing: the 3-unit frame keeps its thickness while the
  // middle stretches to 34x18.
  p->draw_mode = sprite_draw_mode::sliced;
  p->size = vec2{40, 24};
  auto* r = add(grad, {12, 12});
  r->transform().set_rotation(30);
  // 16 texels at scale 1.5 cover 24 units, so neither the scale nor the 30 degree turn maps texels
  // one to one onto pixels.
  r->transform().set_local_scale({1.5f, 1.5f, 1});
  auto* g = add(grad, {34, 12});
  g->mat.grey = true;
  g->flip_x = true;
  auto* glow = add(grad, {-28, -16});
  glow->mat.outline_width = 2;
  glow->mat.outline_color = {1, 0.3f, 0.3f, 1};
  auto* a = add(grad, {-8, -16});
  a->blend = blend_mode::additive;
  a->tint = {1, 1, 1, 0.6f};
  a->set_order_in_layer(2);
  auto* tinted = add(grad, {12, -16});
  tinted->mat.strong_tint = {1, 1, 1, 0.5f};
  auto* holo = add(grad, {32, -16});
  holo->mat.hologram = true;
  holo->hologram_speed = 0.0f;  // the same picture whatever the frame count

  auto* line = rt.create_object("line")->add_component<line_renderer>();
  line->points = {{-44, -28}, {0, -26}, {44, -30}};
  line->width = 3;
  line->start_color = {1, 0, 0, 1};
  line->end_color = {0, 0.5f, 1, 1};
}

}  // namespace

TEST(SceneImage, GoldenSceneMatches) {
  scene s(96, 64);
  s.cam->owner().set_active(false);  // the scene brings its own camera
  build_golden_scene(*s.rt);
  s.frame();
  s.frame();
  image_argb img{96, 64, s.shot()};
  // Built from the source directory, so the test finds its golden whatever the working directory
  // is.
  const fs::path golden = fs::path(CM_TEST_SOURCE_DIR) / "golden" / "basic_scene.png";
  std::string err;
  // A channel may differ from the stored file by up to 2. When an update is requested, a differing
  // picture is written to the golden instead of failing here.
  EXPECT_TRUE(match_golden(img, golden.string(), 2, err, golden_update_requested())) << err;
  // The software renderer is exact: a second run gives the same bits.
  scene again(96, 64);
  again.cam->owner().set_active(false);
  build_golden_scene(*again.rt);
  again.frame();
  again.frame();
  // The second run has to repeat the same steps, two frames included, since this comparison has no
  // tolerance at all.
  EXPECT_EQ(again.shot(), img.px);
}

// Only CM_UPDATE_GOLDEN=1 rewrites goldens; a rewrite happens only when the
// image changed, and is named.
TEST(SceneImage, GoldenUpdateOnlyOnOneAndOnlyWhenChanged) {
  const char* old = std::getenv("CM_UPDATE_GOLDEN");
  // The value is copied at once, because setenv and unsetenv may invalidate the pointer from
  // getenv. After this, old only tells whether the variable was set.
  const std::string saved = old ? old : "";
  // "10" shows that a leading 1 is not enough, and "" covers a variable that is set but empty.
  for (const char* v : {"0", "", "yes", "true", "10"}) {
    setenv("CM_UPDATE_GOLDEN", v, 1);
    EXPECT_FALSE(golden_update_requested()) << '"' << v << '"';
  }
  setenv("CM_UPDATE_GOLDEN", "1", 1);
  EXPECT_TRUE(golden_update_requested());
  unsetenv("CM_UPDATE_GOLDEN");
  EXPECT_FALSE(golden_update_requested());
  // Restored only if it was set before; otherwise it stays unset, which is not the same as empty.
  // The checks above are EXPECTs, so a failed one still reaches this restore.
  if (old) setenv("CM_UPDATE_GOLDEN", saved.c_str(), 1);

  const std::string file = temp_png_path("cm_golden_update");
  ASSERT_FALSE(file.empty());
  // Ensures the golden is missing for the first match, whether or not the helper created a file at
  // that path.
  fs::remove(file);
  image_argb a{2, 1, {argb(255, 1, 2, 3), argb(255, 4, 5, 6)}};
  std::string err;
  EXPECT_FALSE(match_golden(a, file, 0, err, false));  // missing, no update
  testing::internal::CaptureStderr();
  EXPECT_TRUE(match_golden(a, file, 0, err, true)) << err;
  EXPECT_NE(testing::internal::GetCapturedStderr().find(file), std::string::npos);
  // Tolerance 0 shows that the PNG just written reads back with the exact same pixels.
  EXPECT_TRUE(match_golden(a, file, 0, err, false)) << err;
  // Unchanged: nothing rewritten, nothing said.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(match_golden(a, file, 0, err, true)) << err;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  image_argb b = a;
  // Red goes from 4 to 90, a difference of 86, far beyond the tolerance of 2 used next.
  b.px[1] = argb(255, 90, 5, 6);
  EXPECT_FALSE(match_golden(b, file, 2, err, false));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(match_golden(b, file, 2, err, true)) << err;
  EXPECT_NE(testing::internal::GetCapturedStderr().find(file), std::string::npos);
  // Matching at tolerance 0 proves that the stored file now holds b itself and not the earlier
  // picture.
  EXPECT_TRUE(match_golden(b, file, 0, err, false)) << err;
  fs::remove(file);
}

// Pixel 1 differs by 12 - 10 = 2, which equals the tolerance and is not counted. Pixel 2 differs
// by 255 - 250 = 5 in alpha alone, so it is the one pixel over, the first one found and the
// largest delta.
TEST(SceneImage, CompareImagesCountsPixelsBeyondTheTolerance) {
  image_argb a{3, 1, {argb(255, 10, 10, 10), argb(255, 10, 10, 10), argb(255, 10, 10, 10)}};
  image_argb b = a;
  b.px[1] = argb(255, 12, 10, 10);
  b.px[2] = argb(250, 10, 10, 10);
  auto d = compare_images(a, b, 2);
  EXPECT_TRUE(d.same_size);
  EXPECT_EQ(d.pixels_over, 1);
  EXPECT_EQ(d.first_x, 2);
  EXPECT_EQ(d.max_channel_delta, 5);
  // The same three pixels arranged 1x3 instead of 3x1: an equal pixel count does not make the
  // sizes equal.
  EXPECT_FALSE(compare_images(a, image_argb{1, 3, a.px}, 0).same_size);
}

TEST(SceneImage, ScreenshotOfARegisteredSceneOrTemplate) {
  // The process id keeps test processes running side by side from writing to the same file.
  const fs::path out = fs::temp_directory_path() / ("cm_shot_" + std::to_string(::getpid()) + ".png");
  screenshot_options opt;
  opt.scene = "golden";
  opt.frames = 3;
  opt.width = 96;
  opt.height = 64;
  opt.out = out.string();
  int frames_seen = 0;
  // Setup registers the scene that opt.scene names, so it has to run before the name is looked up.
  // It captures frames_seen by reference, and the copies of opt made below share that reference.
  opt.setup = [&](runtime& rt) {
    rt.register_scene("golden", [](runtime& r) { build_golden_scene(r); });
    rt.add_system(phase::update, 0, [&](runtime&) { ++frames_seen; });
  };
  std::string err;
  ASSERT_TRUE(take_screenshot(opt, err)) << err;
  // The update system runs once per frame, so the counter shows that opt.frames is obeyed exactly.
  EXPECT_EQ(frames_seen, 3);
  image_argb shot, golden;
  ASSERT_TRUE(load_png(out.string(), shot, err)) << err;
  ASSERT_TRUE(load_png((fs::path(CM_TEST_SOURCE_DIR) / "golden" / "basic_scene.png").string(), golden, err));
  // Three frames here must give the picture that GoldenSceneMatches gets from two, which is why
  // the scene has to stand still.
  EXPECT_EQ(compare_images(shot, golden, 2).pixels_over, 0);

  // A template gets a default camera.
  screenshot_options t = opt;
  // The scene name is cleared because a request must name exactly one of scene and template; the
  // "both" case below shows the refusal.
  t.scene.clear();
  t.template_path = "prefab/test/box";
  t.setup = [](runtime& rt) {
    rt.templates().add("prefab/test/box", [](game_object& root) {
      auto* sr = root.add_component<sprite_renderer>();
      sr->spr = std::make_shared<sprite>(solid(200, 200, argb(255, 0, 255, 0)));
    });
  };
  ASSERT_TRUE(take_screenshot(t, err)) << err;
  ASSERT_TRUE(load_png(out.string(), shot, err));
  // Index 32 * 96 + 48 is the pixel at the centre of the 96x64 picture. The file has the same path
  // as the first screenshot, so green here also shows that it was overwritten.
  EXPECT_EQ(shot.px[static_cast<std::size_t>(32) * 96 + 48], argb(255, 0, 255, 0));

  struct bad_case {
    screenshot_options o;
    const char* expect;
  };
  screenshot_options unknown = opt;
  // Without setup nobody registers "golden", so the otherwise valid name is unknown.
  unknown.setup = nullptr;
  screenshot_options both = opt;
  both.template_path = "x";
  screenshot_options no_frames = opt;
  no_frames.frames = 0;
  screenshot_options bad_size = opt;
  bad_size.width = -5;
  screenshot_options bad_out = opt;
  bad_out.out = "/nonexistent-dir/x.png";
  for (const auto& c : std::vector<bad_case>{{unknown, "unknown scene"},
                                             {both, "exactly one"},
                                             {no_frames, "frames"},
                                             {bad_size, "size"},
                                             {bad_out, "cannot write"}}) {
    // Cleared for each case, so a message left by the previous one cannot satisfy the search
    // below.
    err.clear();
    EXPECT_FALSE(take_screenshot(c.o, err));
    EXPECT_NE(err.find(c.expect), std::string::npos) << err;
  }
  fs::remove(out);
}

// Builds the mesh directly, without a runtime or a camera. The path is 10 + 5 = 15 units long with
// a bend, and a tile covers 3 units.
TEST(SceneImage, LineTextureTilesStayInsideTheTexture) {
  line_renderer line;
  line.points = {{0, 0}, {10, 0}, {10, 5}};
  line.width = 2;
  line.tex = solid(4, 4, 0xFFFFFFFFu);
  line.tile_length = 3;
  line.uv_offset = 0.5f;
  line.scroll_speed = 1.0f;
  std::vector<vertex> v;
  std::vector<int> idx;
  // With the offset of 0.5 and a scroll of 1 per second, the starting u is 0.5, then 0.75, then
  // the fraction of 8.4, which is 0.4.
  for (double time : {0.0, 0.25, 7.9}) {
    line.build_mesh(time, v, idx);
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(idx.size() % 6, 0u);
    float covered = 0;
    // Each piece is a quad of four vertices and six indices. Vertices q and q + 1 run along the
    // line, and q + 3 lies across from q.
    for (std::size_t q = 0; q < v.size(); q += 4) {
      for (std::size_t k = q; k < q + 4; ++k) {
        EXPECT_GE(v[k].uv.x, 0.0f);
        // Since u may not pass 1, a piece has to end where a tile ends. At time 0 the first one
        // starts at u = 0.5 and can be at most 1.5 units long.
        EXPECT_LE(v[k].uv.x, 1.0f + 1e-5f);
      }
      // u advances by the piece's length over the tile length.
      const float len = vec2::distance(v[q].pos, v[q + 1].pos);
      EXPECT_NEAR(v[q + 1].uv.x - v[q].uv.x, len / 3.0f, 1e-4f);
      covered += len;
    }
    // The pieces add up to the whole path, with no gap or overlap at the bend. The vectors are
    // reused between times, so a build that appended instead of replacing would give 30 on the
    // second pass.
    EXPECT_NEAR(covered, 15.0f, 1e-3f);
    // The first piece starts at the scrolled offset.
    const float start = static_cast<float>(0.5 + time);
    EXPECT_NEAR(v[0].uv.x, start - std::floor(start), 1e-4f);
  }
  // The width spans the line: the two sides of the first piece are 2 apart.
  EXPECT_NEAR(vec2::distance(v[0].pos, v[3].pos), 2.0f, 1e-5f);
}
