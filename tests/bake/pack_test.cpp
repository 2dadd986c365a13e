// The atlas packer: every sprite placed once, inside its page, never closer
// than the padding to another sprite or the page edge; same input, same pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

#include "scripts/bake/atlas/pack.h"

namespace {

using bake::pack_item;
using bake::pack_options;

// Builds sprite lists, runs them through bake::pack and checks the pages that come back.
// random_items makes the input from a fixed seed and names the sprites s0, s1 and so on, so names
// never repeat within a list. expect_valid matches each placement to its item by that name. The
// other tests compare two packings of one set and feed in lists the packer must refuse.
std::vector<pack_item> random_items(int n, unsigned seed, int max_side) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> side(1, max_side);
  std::vector<pack_item> items;
  for (int i = 0; i < n; ++i) items.push_back({std::string("s").append(std::to_string(i)), side(rng), side(rng)});
  return items;
}

// Equal counts, no repeated name and a matching item for each place together prove that every item
// is placed exactly once. A failed ASSERT returns from this helper only, and the calling test goes
// on.
void expect_valid(const std::vector<pack_item>& items, const bake::pack_result& r, const pack_options& opt) {
  ASSERT_EQ(r.places.size(), items.size());
  std::set<std::string> seen;
  for (const auto& p : r.places) {
    EXPECT_TRUE(seen.insert(p.name).second) << p.name << " placed twice";
    auto it = std::find_if(items.begin(), items.end(), [&](const pack_item& i) { return i.name == p.name; });
    ASSERT_NE(it, items.end());
    EXPECT_EQ(p.w, it->w);
    EXPECT_EQ(p.h, it->h);
    ASSERT_LT(p.page, static_cast<int>(r.pages.size()));
    const auto& pg = r.pages[p.page];
    EXPECT_LE(pg.w, opt.max_page);
    EXPECT_LE(pg.h, opt.max_page);
    EXPECT_GE(p.x, opt.padding) << p.name;
    EXPECT_GE(p.y, opt.padding) << p.name;
    EXPECT_LE(p.x + p.w + opt.padding, pg.w) << p.name;
    EXPECT_LE(p.y + p.h + opt.padding, pg.h) << p.name;
  }
  for (size_t i = 0; i < r.places.size(); ++i)
    for (size_t j = i + 1; j < r.places.size(); ++j) {
      const auto& a = r.places[i];
      const auto& b = r.places[j];
      // Coordinates are local to a page, so sprites on different pages may share them.
      if (a.page != b.page) continue;
      // Grow a by the padding: b must still not touch it.
      const bool apart = a.x + a.w + opt.padding <= b.x || b.x + b.w + opt.padding <= a.x ||
                         a.y + a.h + opt.padding <= b.y || b.y + b.h + opt.padding <= a.y;
      EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap or touch";
    }
}

TEST(pack, places_every_sprite_without_overlap) {
  struct tcase {
    int count, max_side, max_page;
    unsigned seed;
  } cases[] = {
      {1, 60, 2048, 1},
      {40, 64, 2048, 2},     // one page
      {150, 90, 256, 3},     // forced onto several small pages
      {60, 250, 256, 4},     // sprites nearly as large as a page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    pack_options opt;
    opt.max_page = c.max_page;
    // The largest side plus padding on both sides must fit max_page, or pack throws: 250 + 2 * 2 =
    // 254 still fits 256.
    const auto items = random_items(c.count, c.seed, c.max_side);
    const auto r = bake::pack(items, opt);
    expect_valid(items, r, opt);
    // Sides average about 45, so 150 sprites cover some 310,000 pixels against 65,536 on a 256
    // page.
    if (c.seed == 3) {
      EXPECT_GT(r.pages.size(), 1u);
    }
  }
}

TEST(pack, result_does_not_depend_on_input_order) {
  auto items = random_items(80, 9, 70);
  pack_options opt;
  const auto a = bake::pack(items, opt);
  std::reverse(items.begin(), items.end());
  std::shuffle(items.begin(), items.end(), std::mt19937(5));
  const auto b = bake::pack(items, opt);
  ASSERT_EQ(a.pages.size(), b.pages.size());
  // Places are compared index by index, so the order of the output list must not follow the input
  // either.
  for (size_t i = 0; i < a.places.size(); ++i) {
    EXPECT_EQ(a.places[i].name, b.places[i].name);
    EXPECT_EQ(a.places[i].page, b.places[i].page);
    EXPECT_EQ(a.places[i].x, b.places[i].x);
    EXPECT_EQ(a.places[i].y, b.places[i].y);
  }
}

TEST(pack, rejects_bad_input) {
  pack_options opt;
  opt.max_page = 128;
  EXPECT_THROW(bake::pack({{"big", 126, 10}}, opt), std::runtime_error);  // no room for padding
  EXPECT_THROW(bake::pack({{"a", 4, 4}, {"a", 5, 5}}, opt), std::runtime_error);
  EXPECT_THROW(bake::pack({{"empty", 0, 4}}, opt), std::runtime_error);
  // Exactly fills the page: 124 + 2 * 2 = 128, while the 126 above would need 130.
  EXPECT_NO_THROW(bake::pack({{"fits", 124, 124}}, opt));
}

}  // namespace
