// The preview sheets, rendered headless: every baked rig and every skin
// sprite must show up, each in its own cell, and the sheet must not depend
// on how many frames a capture runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/content/content.h"
#include "app/content/creature_sheet.h"
#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::game_object;

const std::filesystem::path k_baked = CM_BAKED_ASSETS_DIR;

// Collects file stems, so "cat.json" gives "cat". A directory that can't be opened sets the error
// code and yields an empty set instead of throwing, which is why the tests assert that the set is
// not empty.
std::set<std::string> baked_rig_files() {
  std::set<std::string> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(k_baked / "rig" / "creature", ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().extension() == ".json") out.insert(it->path().stem().string());
  return out;
}

// A pixel rectangle, top row first.
struct box {
  int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
  // Clamping each side keeps an inverted box at zero: {5, 0, 3, 4} has area 0, not -8.
  int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

struct changed_stats {
  long long count = 0;
  // Starts inverted so that the first changed pixel sets all four sides: (7, 3) gives {7, 3, 8,
  // 4}. With no change it stays inverted and its area is 0.
  box bounds{1 << 30, 1 << 30, -1, -1};
};

// Runs one preview scene on a clock that moves only when told to. A test calls open() first, since
// the other helpers use the runtime and renderer it sets up, then takes captures with frame() and
// compares them over boxes from pixels_of().
class sheet : public ::testing::Test {
 protected:
  void open(const std::string& scene) {
    auto clock = std::make_unique<engine::manual_clock>();
    // The raw pointer is taken before ownership moves into the runtime; it is valid only as long
    // as rt_ lives.
    clock_ = clock.get();
    rt_ = std::make_unique<engine::runtime>(std::move(clock));
    rt_->set_target_frame_rate(0);
    rt_->resources().add_root(k_baked);
    const app::capture_size size = app::preview_size(scene);
    engine::renderer_config cfg;
    cfg.width = size.width;
    cfg.height = size.height;
    std::string err;
    r_ = engine::renderer::install(*rt_, cfg, &err);
    ASSERT_NE(r_, nullptr) << err;
    app::register_content(*rt_);
    ASSERT_TRUE(rt_->load_scene_now(scene));
  }

  std::vector<std::uint32_t> frame(int frames = 1) {
    // Time advances before each step, so frame(90) covers 1.5 seconds. Pixels are read once, after
    // the last step, and successive calls continue the same run.
    for (int i = 0; i < frames; ++i) {
      clock_->advance(1.0 / 60.0);
      rt_->step();
    }
    return r_->read_pixels();
  }

  // The screen pixels an element covers (the overlay canvas's world space is
  // screen pixels, y up).
  box pixels_of(const game_object* obj) const {
    const engine::rect w = engine::ui::rect_of(obj)->world_rect();
    const int h = r_->height();
    // Flips y and rounds outwards so that partly covered pixels count. On a screen 100 high, world
    // y from 10.5 to 30.25 becomes rows 69 up to 90, the latter excluded. Clamping keeps the box
    // within the pixel buffer.
    return {std::max(0, static_cast<int>(std::floor(w.x))), std::max(0, static_cast<int>(std::floor(h - w.y_max()))),
            std::min(r_->width(), static_cast<int>(std::ceil(w.x_max()))),
            std::min(h, static_cast<int>(std::ceil(h - w.y)))};
  }

  // Standard deviation of the luminance inside a box.
  double spread(const std::vector<std::uint32_t>& px, const box& b) const {
    // Uses the mean of squares minus the square of the mean: half the pixels at 0 and half at 200
    // give 20000 - 10000, so a spread of 100.
    double sum = 0, sq = 0;
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) {
        const std::uint32_t p = px[static_cast<std::size_t>(y) * r_->width() + x];
        const double l = 0.3 * ((p >> 16) & 255u) + 0.59 * ((p >> 8) & 255u) + 0.11 * (p & 255u);
        sum += l;
        sq += l * l;
      }
    // An empty box divides by 1 and yields 0. The clamp below keeps a tiny negative rounding
    // result out of the square root.
    const double n = std::max(1, b.area());
    return std::sqrt(std::max(0.0, sq / n - (sum / n) * (sum / n)));
  }

  // Pixels inside a box that differ by more than `tol` in some channel.
  changed_stats changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, const box& in,
                        int tol = 4) const {
    changed_stats s;
    for (int y = in.y0; y < in.y1; ++y)
      for (int x = in.x0; x < in.x1; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * r_->width() + x;
        int worst = 0;
        // Shifts 0, 8 and 16 compare the three colour channels; the top byte is left out.
        for (int sh = 0; sh < 24; sh += 8)
          worst = std::max(worst, std::abs(static_cast<int>((a[i] >> sh) & 255u) - static_cast<int>((b[i] >> sh) & 255u)));
        // The tolerance is inclusive: with 16, a difference of 16 is ignored and 17 counts.
        if (worst <= tol) continue;
        ++s.count;
        s.bounds = {std::min(s.bounds.x0, x), std::min(s.bounds.y0, y), std::max(s.bounds.x1, x + 1),
                    std::max(s.bounds.y1, y + 1)};
      }
    return s;
  }

  // Objects whose name starts with `prefix`, in hierarchy order.
  std::vector<game_object*> named(const std::string& prefix) const {
    std::vector<game_object*> out;
    std::vector<game_object*> stack;
    // Roots and children are pushed last to first, so they pop in their own order, each parent
    // ahead of its children. The order check on the creature sheet depends on this.
    for (std::size_t i = rt_->root_count(); i-- > 0;) stack.push_back(rt_->root(i));
    while (!stack.empty()) {
      game_object* o = stack.back();
      stack.pop_back();
      if (o->name().rfind(prefix, 0) == 0) out.push_back(o);
      for (std::size_t i = o->child_count(); i-- > 0;) stack.push_back(o->child(i));
    }
    return out;
  }

  engine::manual_clock* clock_ = nullptr;
  std::unique_ptr<engine::runtime> rt_;
  engine::renderer* r_ = nullptr;
};

TEST_F(sheet, creature_sheet_draws_every_baked_rig_once_in_pet_index_order) {
  const std::set<std::string> files = baked_rig_files();
  ASSERT_FALSE(files.empty()) << "no rigs under " << (k_baked / "rig" / "creature") << ": build bake_assets";
  open("creature_sheet");
  EXPECT_EQ(app::creature_rig_names(*rt_), std::vector<std::string>(files.begin(), files.end()));
  const auto shown = frame(3);

  const std::vector<game_object*> stages = named("creature_");
  std::vector<std::string> order;
  // 9 is the length of "creature_".
  for (game_object* s : stages) order.push_back(s->name().substr(9));
  // Comparing sets hides repeats: a, a, b equals a, b. The size check that follows catches them.
  ASSERT_EQ(std::set<std::string>(order.begin(), order.end()), files);
  ASSERT_EQ(order.size(), files.size()) << "a rig is shown twice";
  ASSERT_EQ(order, app::creature_sheet_order(*rt_));
  // The sheet order follows the pet index each rig carries.
  std::vector<int> indexes;
  for (const std::string& name : order) {
    std::ifstream in(k_baked / "rig" / "creature" / (name + ".json"));
    const nlohmann::json rig = nlohmann::json::parse(in);
    // A rig without an index reads as -1, which breaks the sorted order if it follows an indexed
    // one. Equal indexes pass.
    indexes.push_back(rig["x_creature"].value("index", -1));
  }
  EXPECT_TRUE(std::is_sorted(indexes.begin(), indexes.end()));

  // Each creature is posed and paints its own stage: hiding them all must
  // change a good part of every stage, and nothing outside the cells (the
  // shadow under the feet reaches below the stage).
  for (game_object* s : stages) {
    auto* g = s->get_component<engine::skeleton_graphic>();
    ASSERT_NE(g, nullptr) << s->name();
    EXPECT_TRUE(g->has_rig()) << s->name();
    // The visible capture is already taken, so whatever differs in the next one was painted by the
    // stages.
    s->set_active(false);
  }
  const auto hidden = frame();
  int drawn = 0;
  long long inside = 0;
  for (game_object* s : stages) {
    const box b = pixels_of(s);
    const changed_stats c = changed(shown, hidden, b, 16);
    // Sums changes over the parent cells, for comparison with the whole screen below. The totals
    // match when each changed pixel lies in exactly one cell's box.
    inside += changed(shown, hidden, pixels_of(s->parent()), 16).count;
    EXPECT_GT(spread(shown, b), 10.0) << s->name() << " looks blank";
    // More than 4% of the stage must change: a 200 x 200 stage needs over 1600 pixels.
    if (c.count > b.area() / 25) ++drawn;
    else ADD_FAILURE() << s->name() << " paints only " << c.count << " of " << b.area() << " pixels";
  }
  EXPECT_EQ(drawn, static_cast<int>(files.size()));
  EXPECT_EQ(changed(shown, hidden, {0, 0, r_->width(), r_->height()}, 16).count, inside)
      << "a creature draws outside its cell";
}

TEST_F(sheet, creature_pose_is_frozen_whatever_the_frame_count) {
  ASSERT_FALSE(baked_rig_files().empty());
  open("creature_sheet");
  const auto early = frame(2);
  // Continues from the first capture, so the two are 1.5 seconds apart. Tolerance 0 demands
  // identical colour channels.
  const auto late = frame(90);
  EXPECT_EQ(changed(early, late, {0, 0, r_->width(), r_->height()}, 0).count, 0);
}

TEST_F(sheet, skin_sheet_shows_every_sprite_with_nine_slices_stretched) {
  open("skin_sheet");
  auto at = rt_->resources().load<engine::atlas>("atlas/common_new");
  ASSERT_TRUE(at) << at.error << ": build bake_assets";
  const std::vector<std::string> sprite_names = at.asset->sprite_names();
  const auto shown = frame(3);

  const std::vector<game_object*> sprites = named("sprite_");
  std::set<std::string> listed;
  // 7 is the length of "sprite_".
  for (game_object* s : sprites) listed.insert(s->name().substr(7));
  EXPECT_EQ(listed, std::set<std::string>(sprite_names.begin(), sprite_names.end()));
  ASSERT_EQ(sprites.size(), sprite_names.size());

  for (game_object* s : sprites) s->set_active(false);
  const auto hidden = frame();
  for (game_object* s : sprites) {
    SCOPED_TRACE(s->name());
    const box b = pixels_of(s);
    // The parent's box is the wider area: its change count must equal the sprite's own, so no
    // changed pixel in the tile may lie outside the sprite's box.
    const box tile = pixels_of(s->parent());
    EXPECT_GT(spread(shown, tile), 1.0) << "blank tile";
    const changed_stats c = changed(shown, hidden, b);
    // Needs 5% of the box but at least 16 pixels: a 20 x 10 sprite would need only 10 by area, so
    // 16 applies.
    EXPECT_GE(c.count, std::max(16, b.area() / 20)) << "the sprite barely shows";
    // Nothing spills out of the tile.
    EXPECT_EQ(changed(shown, hidden, tile).count, c.count);
    const auto* img = s->get_component<engine::ui::image>();
    ASSERT_NE(img, nullptr);
    if (img->get_sprite()->border().any()) {
      // Drawn as a nine-slice, stretched past its native size, and painted
      // across the whole stretch.
      EXPECT_EQ(img->type(), engine::ui::image_type::sliced);
      const engine::vec2 native = img->get_sprite()->pixel_size();
      EXPECT_GT(b.x1 - b.x0, native.x);
      // The changed area must span 90% of the width and 80% of the height: at least 180 by 40
      // pixels for a 200 x 50 box. Corners left at native size with an unpainted side would fall
      // short.
      EXPECT_GE(c.bounds.x1 - c.bounds.x0, (b.x1 - b.x0) * 9 / 10);
      EXPECT_GE(c.bounds.y1 - c.bounds.y0, (b.y1 - b.y0) * 8 / 10);
    }
  }
}

}  // namespace
