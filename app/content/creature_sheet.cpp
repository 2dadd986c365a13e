#include "app/content/creature_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/builtin_sprites.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"

namespace app {

namespace {

using engine::color;
using engine::vec2;
using engine::ui::anchor_preset;
using engine::ui::image_type;
using engine::ui::text_anchor;
namespace factory = engine::ui::factory;

constexpr color hex(std::uint32_t rgb, float a = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 255u) / 255.0f, static_cast<float>((rgb >> 8) & 255u) / 255.0f,
          static_cast<float>(rgb & 255u) / 255.0f, a};
}

// The skin's palette (assets/README.md).
constexpr color k_ink = hex(0x35294A);
constexpr color k_paper = hex(0xFFF7E8);
constexpr color k_paper_deep = hex(0xE2C99E);
constexpr color k_night = hex(0x2B2440);
constexpr color k_slate_dark = hex(0x8C86A0);

constexpr const char* k_skin_atlas = "atlas/common_new";
constexpr const char* k_sheet_background = "atlas/bg/game_type_1";

// A rectangle measured from the parent's top-left corner, y down, in canvas
// units; the pivot is the rectangle's own top-left corner.
factory::placement from_top_left(float x, float y, float w, float h) {
  return {anchor_preset::top_left, {x, -y}, {w, h}, true};
}

const factory::placement k_full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

// A skin sprite, or null (with a warning) when the skin is not baked.
std::shared_ptr<const engine::sprite> skin_sprite(engine::runtime& rt, const std::string& name) {
  auto r = rt.resources().load<engine::sprite>(std::string(k_skin_atlas) + "/" + name);
  if (!r) CM_LOG_WARNING("preview", "no skin sprite " + name + ": " + r.error);
  return r.asset;
}

// Camera, event system and a root canvas laid out for the sheet reference.
engine::game_object& sheet_root(engine::runtime& rt, const std::string& name, vec2 reference, color clear) {
  if (!engine::camera::main(rt)) {
    engine::game_object* cam = rt.create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->add_component<engine::camera>()->background = clear;
  }
  engine::ui::event_system::install(rt);
  return factory::make_canvas(rt, name, reference, 0.5f)->owner();
}

engine::ui::text* label(engine::game_object& parent, const std::string& name, const factory::placement& p,
                        const std::string& s, float size, color c, text_anchor align, bool bold = false) {
  engine::ui::text* t = factory::make_text(parent, name, p, s, size, c, align, "ko");
  t->raycast_target = false;
  if (bold) t->set_style(engine::ui::font_style::bold);
  return t;
}

// The title plate at the top centre of a sheet.
void title_plate(engine::runtime& rt, engine::game_object& root, const std::string& title,
                 const std::string& caption) {
  auto plate_sprite = skin_sprite(rt, "panel_title");
  engine::ui::image* plate =
      factory::make_image(root, "title_plate", {anchor_preset::top_center, {0, -20}, {860, 72}, true},
                          plate_sprite ? plate_sprite : engine::ui::builtin_sprites::rounded_rect(18),
                          plate_sprite ? color::white() : k_paper, image_type::sliced);
  plate->raycast_target = false;
  label(plate->owner(), "title", {anchor_preset::stretch_all, {0, 4}, {-40, -8}, true}, title, 32.0f, k_ink,
        text_anchor::middle_center, true);
  label(root, "caption", {anchor_preset::top_right, {-40, -36}, {480, 40}, true}, caption, 18.0f, k_paper,
        text_anchor::middle_right);
}

// --- creature sheet ---------------------------------------------------------------------

void build_creature_sheet(engine::runtime& rt) {
  engine::game_object& root = sheet_root(rt, "preview_creatures", k_sheet_reference, k_night);
  const vec2 ref = k_sheet_reference;

  auto bg = rt.resources().load<engine::sprite>(k_sheet_background);
  if (!bg) CM_LOG_WARNING("preview", "no background " + std::string(k_sheet_background) + ": " + bg.error);
  factory::make_image(root, "background", k_full, bg.asset, bg ? color::white() : k_night)->raycast_target = false;

  const std::vector<std::string> names = creature_rig_names(rt);
  title_plate(rt, root, "Creatures  ·  크리처  (" + std::to_string(names.size()) + ")",
              "idle, frame " + std::to_string(k_sheet_idle_frames) + "  ·  대기 자세");
  if (names.empty()) {
    label(root, "empty", k_full, "No creature rigs under rig/creature/\nrig/creature/ 에 크리처 리그가 없습니다", 28.0f,
          k_paper, text_anchor::middle_center, true);
    return;
  }

  // A grid over the area under the title, as square-ish cells as the count allows.
  const float margin = 40.0f, top = 120.0f, gap = 24.0f;
  const float area_w = ref.x - 2.0f * margin, area_h = ref.y - top - margin;
  const int n = static_cast<int>(names.size());
  const int cols = std::clamp(static_cast<int>(std::ceil(std::sqrt(n * area_w / area_h))), 1, n);
  const int rows = (n + cols - 1) / cols;
  const float cell_w = (area_w - gap * (cols - 1)) / cols;
  const float cell_h = std::min((area_h - gap * (rows - 1)) / rows, cell_w * 1.1f);
  const float grid_h = rows * cell_h + gap * (rows - 1);
  const float y0 = top + (area_h - grid_h) * 0.5f;
  const float name_h = std::clamp(cell_h * 0.16f, 20.0f, 56.0f);
  // Creatures stand up to about 1.6 units tall: fit 1.8 into the space above
  // the name, but never past 1.5x the art's baked scale (100 texels per unit).
  const float stage_h = cell_h - name_h - 36.0f;
  const float units = std::clamp(stage_h / 1.8f, 10.0f, 150.0f);

  auto panel = skin_sprite(rt, "panel_main");
  for (int i = 0; i < n; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    const int col = i % cols, row = i / cols;
    // The last row is centred when it is short.
    const int in_row = row == rows - 1 ? n - row * cols : cols;
    const float row_x = margin + (area_w - (in_row * cell_w + gap * (in_row - 1))) * 0.5f;
    engine::ui::image* cell = factory::make_image(
        root, "cell_" + name, from_top_left(row_x + col * (cell_w + gap), y0 + row * (cell_h + gap), cell_w, cell_h),
        panel ? panel : engine::ui::builtin_sprites::rounded_rect(18), panel ? color::white() : k_paper,
        image_type::sliced);
    cell->raycast_target = false;
    engine::game_object& c = cell->owner();

    // A lip under the name, in the panel's deep colour.
    factory::make_image(c, "divider", {anchor_preset::bottom_stretch, {0, name_h + 14.0f}, {-56, 3}, true}, nullptr,
                        k_paper_deep)
        ->raycast_target = false;

    // The creature stands on the bottom edge of its stage.
    engine::ui::rect_transform* stage = factory::make_rect(c, "creature_" + name, {});
    stage->set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, name_h + 30.0f}, {cell_w - 48.0f, stage_h - 8.0f});
    auto* g = stage->owner().add_component<engine::skeleton_graphic>();
    g->raycast_target = false;
    g->units_per_skeleton_unit = units;
    g->start_animation = "idle";
    g->start_loop = false;
    std::string err;
    if (g->load(rt, "rig/creature/" + name, &err)) {
      // A fixed moment of idle, then frozen: the sheet looks the same however
      // many frames a capture runs.
      g->advance(static_cast<float>(k_sheet_idle_frames) / 60.0f);
      g->time_scale = 0.0f;
    } else {
      label(c, "error", from_top_left(16, 16, cell_w - 32, stage_h - 16), "cannot load\n" + err, 16.0f,
            hex(0xD9574A), text_anchor::middle_center);
    }

    // No name table exists for the rigs: the file name is the name.
    label(c, "name", {anchor_preset::bottom_stretch, {0, 12}, {-32, name_h}, true}, name,
          std::min(name_h * 0.7f, 30.0f), k_ink, text_anchor::middle_center, true);
  }
}

// --- skin sheet -------------------------------------------------------------------------

// A light checkerboard (8 px squares) behind each sprite, so transparency
// and soft edges show.
std::shared_ptr<const engine::texture> checker_texture() {
  static std::shared_ptr<const engine::texture> tex = [] {
    constexpr int w = 512, h = 256;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y * w + x)] = ((x / 8 + y / 8) % 2) ? 0xFFE4DEEEu : 0xFFF6F3FAu;
    return std::make_shared<engine::texture>(w, h, std::move(px));
  }();
  return tex;
}

struct skin_item {
  std::shared_ptr<const engine::sprite> spr;
  std::string name;
  bool sliced = false;
  float w = 0.0f, h = 0.0f;  // shown size at scale 1
};

// How big a sprite is shown: nine-slice sprites stretched well past their
// borders (horizontal gauges in width only), the rest at native size.
skin_item make_item(std::shared_ptr<const engine::sprite> spr, std::string name) {
  skin_item it;
  const engine::borders& b = spr->border();
  const vec2 px = spr->pixel_size();
  it.sliced = b.any();
  it.w = px.x;
  it.h = px.y;
  if (it.sliced) {
    it.w = std::round(std::max(px.x * 1.5f, b.left + b.right + 40.0f));
    if (b.top > 0.0f || b.bottom > 0.0f) it.h = std::round(std::max(px.y * 1.35f, b.top + b.bottom + 28.0f));
  }
  it.spr = std::move(spr);
  it.name = std::move(name);
  return it;
}

std::string fmt_size(vec2 s) {
  return std::to_string(static_cast<int>(s.x)) + "x" + std::to_string(static_cast<int>(s.y));
}

std::string item_caption(const skin_item& it) {
  std::string s = fmt_size(it.spr->pixel_size());
  if (it.sliced) {
    const engine::borders& b = it.spr->border();
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    s += "  " + n(b.left) + "/" + n(b.top) + "/" + n(b.right) + "/" + n(b.bottom);
  }
  return s;
}

struct placed {
  float x, y, cell_w, tile_w, tile_h;
};

constexpr float k_tile_pad = 8.0f, k_label_h = 28.0f, k_min_cell_w = 100.0f, k_cell_gap = 8.0f;
constexpr float k_section_h = 34.0f, k_row_gap = 8.0f;

// Shelf-packs the two sections (sliced, then plain) left to right, top to
// bottom, with sprites shown at `scale`. Returns the height used; fills
// `out` (one per item) and `section_y` (each header's top).
float pack(const std::vector<skin_item>& items, std::size_t first_plain, float width, float scale,
           std::vector<placed>& out, float section_y[2]) {
  out.clear();
  float x = 0.0f, y = 0.0f, row_h = 0.0f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i == 0 || i == first_plain) {
      if (i != 0) y += row_h + k_row_gap * 3.0f;
      section_y[i == 0 ? 0 : 1] = y;
      y += k_section_h;
      x = 0.0f;
      row_h = 0.0f;
    }
    const float tw = std::round(items[i].w * scale) + 2.0f * k_tile_pad;
    const float th = std::round(items[i].h * scale) + 2.0f * k_tile_pad;
    const float cw = std::max(tw, k_min_cell_w);
    if (x > 0.0f && x + cw > width) {
      y += row_h + k_row_gap;
      x = 0.0f;
      row_h = 0.0f;
    }
    out.push_back({x, y, cw, tw, th});
    x += cw + k_cell_gap;
    row_h = std::max(row_h, th + k_label_h);
  }
  return y + row_h;
}

void build_skin_sheet(engine::runtime& rt) {
  engine::game_object& root = sheet_root(rt, "preview_skin", k_skin_sheet_reference, k_night);
  const vec2 ref = k_skin_sheet_reference;
  factory::make_image(root, "background", k_full, nullptr, k_night)->raycast_target = false;

  auto at = rt.resources().load<engine::atlas>(k_skin_atlas);
  std::vector<skin_item> items;
  if (at) {
    for (const std::string& name : at.asset->sprite_names())
      if (auto s = at.asset->find(name)) items.push_back(make_item(std::move(s), name));
  } else {
    CM_LOG_WARNING("preview", "no skin atlas: " + at.error);
  }
  // Sliced sprites first, each group by name.
  std::stable_sort(items.begin(), items.end(),
                   [](const skin_item& a, const skin_item& b) { return a.sliced > b.sliced; });
  const auto first_plain = static_cast<std::size_t>(
      std::find_if(items.begin(), items.end(), [](const skin_item& it) { return !it.sliced; }) - items.begin());
  title_plate(rt, root, "Interface skin  ·  인터페이스 스킨  (" + std::to_string(items.size()) + ")",
              std::string(k_skin_atlas));
  if (items.empty()) {
    label(root, "empty", k_full, "The skin atlas is not baked\n스킨 아틀라스가 없습니다", 28.0f, k_paper,
          text_anchor::middle_center, true);
    return;
  }

  // Native size when it fits, else shrink everything evenly until it does.
  const float margin = 32.0f, top = 108.0f;
  const float width = ref.x - 2.0f * margin, height = ref.y - top - 16.0f;
  std::vector<placed> cells;
  float section_y[2] = {0.0f, 0.0f};
  float scale = 1.0f;
  while (pack(items, first_plain, width, scale, cells, section_y) > height && scale > 0.2f) scale *= 0.95f;

  engine::game_object& area = factory::make_rect(root, "sprites", from_top_left(margin, top, width, height))->owner();
  const char* headers[2] = {"Nine-slice sprites, stretched  ·  나인 슬라이스 (늘린 모양)",
                            "Sprites at native size  ·  원래 크기"};
  for (int s = 0; s < 2; ++s) {
    if ((s == 0 && first_plain == 0) || (s == 1 && first_plain == items.size())) continue;
    label(area, std::string("section_") + (s == 0 ? "sliced" : "plain"),
          from_top_left(0, section_y[s], width, k_section_h - 6.0f), headers[s], 20.0f, hex(0xFFD45C),
          text_anchor::middle_left, true);
  }
  auto checker = checker_texture();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const skin_item& it = items[i];
    const placed& p = cells[i];
    const float tile_x = p.x + (p.cell_w - p.tile_w) * 0.5f;
    auto tile_spr = std::make_shared<engine::sprite>(
        checker, engine::irect{0, 0, static_cast<int>(std::min(p.tile_w, 512.0f)), static_cast<int>(std::min(p.tile_h, 256.0f))});
    engine::ui::image* tile =
        factory::make_image(area, "tile_" + it.name, from_top_left(tile_x, p.y, p.tile_w, p.tile_h), tile_spr);
    tile->raycast_target = false;
    engine::ui::image* img = factory::make_image(
        tile->owner(), "sprite_" + it.name,
        {anchor_preset::middle_center, {0, 0}, {p.tile_w - 2.0f * k_tile_pad, p.tile_h - 2.0f * k_tile_pad}, true},
        it.spr, color::white(), it.sliced ? image_type::sliced : image_type::simple);
    img->raycast_target = false;
    if (it.sliced) img->set_pixels_per_unit_multiplier(1.0f / scale);
    engine::ui::text* name = label(area, "name_" + it.name, from_top_left(p.x, p.y + p.tile_h + 1.0f, p.cell_w, 15.0f),
                                   it.name, 12.0f, k_paper, text_anchor::middle_center);
    name->set_best_fit(true, 8, 12);
    label(area, "size_" + it.name, from_top_left(p.x, p.y + p.tile_h + 15.0f, p.cell_w, 12.0f), item_caption(it), 10.0f,
          k_slate_dark, text_anchor::middle_center);
  }
}

}  // namespace

std::vector<std::string> creature_rig_names(engine::runtime& rt) {
  std::set<std::string> names;
  for (const auto& root : rt.resources().roots()) {
    std::error_code ec;
    const std::filesystem::path dir = root / "rig" / "creature";
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const auto& p = it->path();
      std::error_code fec;
      if (p.extension() == ".json" && it->is_regular_file(fec)) names.insert(p.stem().string());
    }
  }
  return {names.begin(), names.end()};
}

void register_creature_sheet(engine::runtime& rt) { rt.register_scene("creature_sheet", build_creature_sheet); }
void register_skin_sheet(engine::runtime& rt) { rt.register_scene("skin_sheet", build_skin_sheet); }

}  // namespace app
