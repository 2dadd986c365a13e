// Text layout, fonts per language, best fit, effects and the text cache.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/ui/font_library.h"
#include "tests/engine_ui/ui_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

text_settings settings(const char* content, vec2 box, float size = 20.0f) {
  text_settings s;
  s.content = content;
  s.language = "en";
  s.font_size = size;
  s.extents = box;
  return s;
}

TEST(text_layout, wraps_at_spaces_and_breaks_long_words) {
  text_settings s = settings("one two three four five six", {120, 400});
  rendered_text r = render_text(s);
  EXPECT_GT(r.info.line_count, 1);
  EXPECT_LE(r.info.size.x, 120.0f);
  s.h_overflow = horizontal_wrap::overflow;
  r = render_text(s);
  EXPECT_EQ(r.info.line_count, 1);
  EXPECT_GT(r.info.size.x, 120.0f);
  // A word wider than the line breaks between characters.
  s = settings("supercalifragilisticexpialidocious", {80, 400});
  r = render_text(s);
  EXPECT_GT(r.info.line_count, 2);
  EXPECT_LE(r.info.size.x, 80.0f);
  // Korean breaks at spaces too.
  s = settings("안녕하세요 트레이너 여러분", {120, 400});
  s.language = "ko";
  r = render_text(s);
  EXPECT_EQ(r.info.line_count, 3);
  // Explicit breaks always count; line spacing spreads the lines.
  s = settings("a\nb<br>c", {300, 400});
  const float h1 = measure_text(s, -1).size.y;
  s.line_spacing = 2.0f;
  EXPECT_EQ(measure_text(s, -1).line_count, 3);
  EXPECT_GT(measure_text(s, -1).size.y, h1 * 1.6f);
}

// Lines fill the whole width of the box: a box exactly as wide as "one two
// three" holds those words on the first line, and a little narrower moves
// "three" down.
TEST(text_layout, lines_break_where_the_box_is_full) {
  const char* content = "one two three four five six";
  const float w = measure_text(settings("one two three", {0, 0}), -1).size.x;
  const float rest = measure_text(settings("four five six", {0, 0}), -1).size.x;
  ASSERT_GT(w, 60.0f);
  ASSERT_LE(rest, w);
  struct row {
    float width;
    std::vector<std::string> lines;
  };
  const row rows[] = {
      {w + 0.5f, {"one two three", "four five six"}},
      {w - 2.0f, {"one two", "three four", "five six"}},
  };
  for (const row& r : rows) {
    text_settings s = settings(content, {r.width, 400});
    const text_caret_layout lay = caret_layout(s);
    std::vector<std::string> got;
    for (const auto& l : lay.lines) got.emplace_back(std::string(content).substr(l.begin, l.end - l.begin));
    for (auto& g : got)
      while (!g.empty() && g.back() == ' ') g.pop_back();
    EXPECT_EQ(got, r.lines) << "box " << r.width;
    const rendered_text out = render_text(s);
    EXPECT_EQ(out.info.line_count, static_cast<int>(r.lines.size())) << "box " << r.width;
    EXPECT_LE(out.info.size.x, r.width);
  }
  // The first line is the measured width of its words.
  EXPECT_NEAR(render_text(settings(content, {w + 0.5f, 400})).info.size.x, w, 0.5f);
}

TEST(text_layout, truncates_overflows_and_best_fits) {
  text_settings s = settings("a\nb\nc\nd\ne", {200, 60});
  rendered_text r = render_text(s);
  EXPECT_TRUE(r.info.truncated);
  EXPECT_LT(r.info.line_count, 5);
  s.v_overflow = vertical_wrap::overflow;
  EXPECT_EQ(render_text(s).info.line_count, 5);

  s = settings("A long sentence that cannot fit at forty points in this box", {240, 60});
  s.best_fit = true;
  s.best_fit_min = 8;
  s.best_fit_max = 40;
  r = render_text(s);
  EXPECT_LT(r.info.used_font_size, 40.0f);
  EXPECT_GE(r.info.used_font_size, 8.0f);
  EXPECT_LE(r.info.size.y, 60.0f);
  // One size more would not fit.
  s.best_fit = false;
  s.font_size = r.info.used_font_size + 1.0f;
  const text_layout_info bigger = measure_text(s, 240);
  EXPECT_GT(bigger.size.y, 60.0f);
  s = settings("Hi", {240, 60});
  s.best_fit = true;
  EXPECT_EQ(render_text(s).info.used_font_size, 40.0f);
}

TEST(text_layout, korean_uses_a_face_that_has_hangul) {
  font_library& lib = font_library::instance();
  EXPECT_FALSE(lib.family_for("en").cjk);
  const font_family& ko = lib.family_for("ko");
  ASSERT_TRUE(ko.cjk);
  EXPECT_EQ(ko.regular.face, 1);
  TTF_Font* font = lib.font(ko, 20, false, false);
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'김'));
  // An English text with a Korean name: the Latin face lacks Hangul, the
  // fallback face draws it, so the name is not tofu. Its width matches the
  // same name drawn with the Korean family.
  const font_family& en = lib.family_for("en");
  EXPECT_FALSE(TTF_GlyphIsProvided32(lib.font(en, 20, false, false), U'김'));
  ASSERT_FALSE(en.fallback.empty());
  text_settings s = settings("김철수", {400, 50});
  const float w_en = measure_text(s, -1).size.x;
  s.language = "ko";
  const float w_ko = measure_text(s, -1).size.x;
  EXPECT_NEAR(w_en, w_ko, 1.0f);
  EXPECT_GT(w_en, 50.0f);
}

TEST(text_layout, font_table_entries_resolve_to_font_files) {
  const cm_test::unique_temp_dir tmp("cm_font_table");
  const std::string dir = tmp.path().string();
  const std::string file = dir + "/font_table.json";
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(R"({"languages": {
      "ko": {"lang_type": 1, "name": "KR", "script": "Hang",
             "regular": {"file": "NotoSansCJK-Regular.ttc", "face": 1},
             "bold": {"file": "NotoSansCJK-Bold.ttc", "face": 1}},
      "xx": {"regular": {"file": "no-such-font.ttf"}}}})",
               f);
    std::fclose(f);
  }
  font_library& lib = font_library::instance();
  std::string err;
  ASSERT_TRUE(lib.load_table(file, &err)) << err;
  EXPECT_EQ(lib.language_for_type(1), "ko");
  EXPECT_TRUE(lib.family_for("KR").cjk);
  const font_family& ko = lib.family_for("ko");
  EXPECT_EQ(ko.regular.face, 1);
  EXPECT_NE(ko.regular.file.find("NotoSansCJK-Regular.ttc"), std::string::npos);
  EXPECT_NE(lib.font(ko, 18, true, false), nullptr);
  // The unusable entry was skipped: its language uses the default family.
  EXPECT_FALSE(lib.family_for("xx").cjk);
  EXPECT_FALSE(lib.load_table(dir + "/missing.json", &err));
  EXPECT_FALSE(err.empty());
}

TEST(text_layout, alignment_and_effects_place_the_texture) {
  text_settings s = settings("Right", {300, 50});
  s.alignment = text_anchor::middle_right;
  rendered_text r = render_text(s);
  ASSERT_TRUE(r.tex);
  EXPECT_NEAR(r.placement.x_max(), 302.0f, 2.5f);  // right edge (plus slant padding)
  EXPECT_NEAR(r.placement.center().y, 25.0f, 3.0f);
  const int w = r.tex->width();
  s.outline.enabled = true;
  s.outline.distance = {2, 2};
  s.outline.col = color::black();
  r = render_text(s);
  EXPECT_GE(r.tex->width(), w + 2);
  // Outline pixels are black around white glyphs: both appear.
  bool dark = false, light = false;
  for (std::uint32_t p : r.tex->pixels()) {
    if ((p >> 24) < 250) continue;
    const int red = (p >> 16) & 0xFF;
    dark = dark || red < 10;
    light = light || red > 245;
  }
  EXPECT_TRUE(dark);
  EXPECT_TRUE(light);
}

class text_cache_test : public ui_fixture {};

TEST_F(text_cache_test, equal_texts_share_one_rendering_and_fades_do_not_rerender) {
  text_cache& cache = text_cache::instance();
  cache.clear();
  cache.reset_counters();
  canvas* cv = pixel_canvas();
  auto make = [&](const char* s) {
    return factory::make_text(cv->owner(), "t", {anchor_preset::middle_center, {0, 0}, {300, 40}, true}, s, 20,
                              color::white(), text_anchor::middle_center, "en");
  };
  text* a = make("Capsule");
  text* b = make("Capsule");
  text* c = make("Maze");
  a->current_mesh();
  b->current_mesh();
  c->current_mesh();
  EXPECT_EQ(cache.misses(), 2u);
  EXPECT_EQ(cache.hits(), 1u);
  EXPECT_EQ(a->main_texture(), b->main_texture());
  // Alpha is applied per vertex: no new texture while fading.
  a->set_alpha(0.3f);
  a->current_mesh();
  EXPECT_EQ(cache.misses(), 2u);
  EXPECT_NEAR(a->current_mesh().vertices[0].col.a, 0.3f, 1e-6f);
  // A colour change renders anew.
  a->set_color({1, 0, 0, 0.3f});
  a->current_mesh();
  EXPECT_EQ(cache.misses(), 3u);
  // Over the budget, the least recently used go first.
  cache.set_budget_bytes(1);
  cache.end_frame();
  EXPECT_EQ(cache.size(), 1u);
  cache.set_budget_bytes(48u << 20);
}

TEST_F(text_cache_test, preferred_size_follows_the_text_for_layout) {
  canvas* cv = pixel_canvas();
  text* t = factory::make_text(cv->owner(), "t", {anchor_preset::middle_center, {0, 0}, {100, 40}, true}, "Hello", 20,
                               color::white(), text_anchor::middle_left, "en");
  const float w1 = t->preferred_width();
  t->set_text("Hello, trainer");
  EXPECT_GT(t->preferred_width(), w1);
  const float at_100 = t->preferred_height();  // "Hello," / "trainer"
  rect_of(&t->owner())->set_size_delta({60, 40});  // narrower: "trainer" breaks too
  EXPECT_GT(t->preferred_height(), at_100 * 1.4f);
  auto* fit = t->owner().add_component<content_size_fitter>();
  fit->horizontal_fit = content_size_fitter::fit_mode::preferred_size;
  t->set_text("Hi");
  frame();
  EXPECT_NEAR(rect_of(&t->owner())->size().x, t->preferred_width(), 1e-3f);
}

}  // namespace
