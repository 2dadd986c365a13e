/*
 * Builds contact sheets that show the baked art on one screen each: creature rigs, trainer rigs,
 * background pictures, story pages and interface sprites. Each builder sets up a root canvas
 * through sheet_root, gathers its entries from the resource roots or an atlas, works out a grid in
 * canvas units and fills it with images, labels and rigs. Rigs are advanced to a set moment and
 * then stopped, so a sheet is a still picture. Missing data leads to a fallback look, a label or
 * an empty list instead of an abort. The registration functions at the end bind the builders to
 * their scene names.
 */
#include "app/content/creature_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "engine/codec/json.h"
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

// Splits 0xRRGGBB into floats from 0 to 1, with alpha passed apart. 0xFFF7E8 gives 255, 247 and
// 232, which become 1.0, about 0.969 and about 0.910.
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
  // The anchored position counts y upward, so the downward offset is negated: x 40, y 120 becomes
  // {40, -120}. The sheets can then do their arithmetic from the top without thinking about the
  // sign.
  return {anchor_preset::top_left, {x, -y}, {w, h}, true};
}

const factory::placement k_full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

// A skin sprite, or null (with a warning) when the skin is not baked.
std::shared_ptr<const engine::sprite> skin_sprite(engine::runtime& rt, const std::string& name) {
  // Callers that draw panels test the result and fall back to a rounded rectangle in the paper
  // colour, so a sheet can still be read without the skin.
  auto r = rt.resources().load<engine::sprite>(std::string(k_skin_atlas) + "/" + name);
  if (!r) CM_LOG_WARNING("preview", "no skin sprite " + name + ": " + r.error);
  return r.asset;
}

// Camera, event system and a root canvas laid out for the sheet reference.
engine::game_object& sheet_root(engine::runtime& rt, const std::string& name, vec2 reference, color clear) {
  // A main camera that already exists is kept as it is, so the clear colour applies only to a
  // camera made here.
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
  // Labels are for display only; with raycast_target off they take no part in pointer hits. The
  // text is returned so that callers can add a rim or a best-fit range.
  engine::ui::text* t = factory::make_text(parent, name, p, s, size, c, align, "ko");
  t->raycast_target = false;
  if (bold) t->set_style(engine::ui::font_style::bold);
  return t;
}

// A night rim two units wide for a light label that may fall on a picture.
engine::ui::text* rim(engine::ui::text* in_text) {
  // The outline is added to the text's own object and the same text is handed back, so the call
  // can wrap label() in one expression.
  auto* o = in_text->owner().add_component<engine::ui::outline>();
  o->set_effect_color(k_night);
  o->set_effect_distance({2.0f, -2.0f});
  return in_text;
}

// The title plate at the top centre of a sheet.
void title_plate(engine::runtime& rt, engine::game_object& root, const std::string& title,
                 const std::string& caption) {
  // The sprite is tested twice below because the tint goes with it: a skin sprite carries its own
  // colours and is drawn in white, while the plain fallback shape has to be tinted with the paper
  // colour.
  auto plate_sprite = skin_sprite(rt, "panel_title");
  engine::ui::image* plate =
      factory::make_image(root, "title_plate", {anchor_preset::top_center, {0, -20}, {860, 72}, true},
                          plate_sprite ? plate_sprite : engine::ui::builtin_sprites::rounded_rect(18),
                          plate_sprite ? color::white() : k_paper, image_type::sliced);
  plate->raycast_target = false;
  label(plate->owner(), "title", {anchor_preset::stretch_all, {0, 4}, {-40, -8}, true}, title, 32.0f, k_ink,
        text_anchor::middle_center, true);
  rim(label(root, "caption", {anchor_preset::top_right, {-40, -36}, {480, 40}, true}, caption, 18.0f, k_paper,
            text_anchor::middle_right));
}

// --- creature sheet ---------------------------------------------------------------------

// A JSON file found through the resource roots, or null (nothing to show then).
engine::json::value read_json(engine::runtime& rt, const std::string& path) {
  // The two failures differ on purpose in what they report: a file that cannot be found returns
  // null silently, one that cannot be parsed also logs its error. Callers check is_object() before
  // they read a key, which covers both.
  const auto file = rt.resources().resolve(path, {".json"});
  if (!file) return nullptr;
  std::ifstream in(*file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto r = engine::json::parse(ss.str());
  if (!r) {
    CM_LOG_WARNING("preview", path + ": " + r.error);
    return nullptr;
  }
  return std::move(r.value);
}

// A language table's texts by key (empty when the table is missing).
std::map<std::string, std::string> lang_texts(engine::runtime& rt, const std::string& path) {
  // Each row maps its "i" to its "s". Rows are written in table order, so when a key appears twice
  // the later text wins; rows without "i" share the empty key.
  std::map<std::string, std::string> m;
  const engine::json::value t = read_json(rt, path);
  if (t.is_object() && t.contains("infos") && t["infos"].is_array())
    for (const auto& row : t["infos"])
      m[engine::json::get_or<std::string>(row, "i", "")] = engine::json::get_or<std::string>(row, "s", "");
  return m;
}

// What the sheet shows of one rig besides the rig itself.
struct creature_entry {
  std::string name;
  // Stays -1 when the rig file gives no index; the sheet then leaves out the number and sorts the
  // rig after the numbered ones.
  int index = -1;
  std::string type;
  float height = 0.0f;  // world units
};

// Makes one entry for each rig name, even when its file cannot be read or has no "x_creature"
// block. Such an entry keeps the defaults: index -1, no type, height 0.
std::vector<creature_entry> creature_entries(engine::runtime& rt) {
  std::vector<creature_entry> out;
  for (const std::string& name : creature_rig_names(rt)) {
    creature_entry e;
    e.name = name;
    const engine::json::value rig = read_json(rt, "rig/creature/" + name);
    if (rig.is_object() && rig.contains("x_creature")) {
      const auto& x = rig["x_creature"];
      e.index = engine::json::get_or<int>(x, "index", -1);
      e.type = engine::json::get_or<std::string>(x, "type", "");
      e.height = engine::json::get_or<float>(x, "height", 0.0f);
    }
    out.push_back(std::move(e));
  }
  // Numbered rigs come first in rising order: indices 3, -1, 1 end up as 1, 3, -1. Names arrive
  // sorted and the sort is stable, so rigs that share an index, such as those left at -1, stay in
  // name order.
  std::stable_sort(out.begin(), out.end(), [](const creature_entry& a, const creature_entry& b) {
    const bool ai = a.index >= 0, bi = b.index >= 0;
    if (ai != bi) return ai;
    return a.index < b.index;
  });
  return out;
}

// The pet names by model file: the "data_pet" row whose "f" is the rig,
// its "n" key looked up in the English and Korean language tables.
struct pet_names {
  std::string eng, kr;
};
// The key of the result is the rig's file name without folder or extension, the same form
// creature_rig_names returns. If several rows name one rig, the last one wins.
std::map<std::string, pet_names> pet_names_by_rig(engine::runtime& rt) {
  const auto eng = lang_texts(rt, "lang/lang_eng"), kr = lang_texts(rt, "lang/lang_kr");
  std::map<std::string, pet_names> out;
  const engine::json::value pets = read_json(rt, "data/data_pet");
  if (!pets.is_object() || !pets.contains("infos") || !pets["infos"].is_array()) return out;
  for (const auto& row : pets["infos"]) {
    const std::string f = engine::json::get_or<std::string>(row, "f", "");
    const std::string key = engine::json::get_or<std::string>(row, "n", "");
    // A row needs both the rig and the name key to be of use here, so incomplete rows are dropped.
    if (f.empty() || key.empty()) continue;
    // A missing translation gives an empty string, not the key, because the creature sheet takes
    // empty as the sign to fall back to the file name or to leave out the Korean line.
    auto find = [&](const std::map<std::string, std::string>& m) {
      auto it = m.find(key);
      return it == m.end() ? std::string() : it->second;
    };
    out[f] = {find(eng), find(kr)};
  }
  return out;
}

// The creature types' colours (assets/README.md), by type name.
color type_colour(const std::string& type) {
  // Built on the first call and kept. A type that is not in the table gets the slate colour; the
  // sheet handles an empty type itself with the paper edge colour, so the two cases can be told
  // apart.
  static const std::map<std::string, std::uint32_t> c = {
      {"normal", 0xA08D72},   {"fire", 0xD9552B},  {"water", 0x2F7CC4}, {"electric", 0xE0A21C},
      {"grass", 0x3F9A3C},    {"ice", 0x4FAFC6},   {"fighting", 0xA83A36}, {"poison", 0x7D48A8},
      {"ground", 0x9A6C38},   {"bug", 0x76922A},   {"light", 0xE7B93E}, {"dark", 0x43365F}};
  auto it = c.find(type);
  return it == c.end() ? k_slate_dark : hex(it->second);
}

// Lays out a grid of cells, each with a rig standing above a coloured band and its names below.
// The order of cells is that of creature_entries, which creature_sheet_order exposes to other
// code.
void build_creature_sheet(engine::runtime& rt) {
  engine::game_object& root = sheet_root(rt, "preview_creatures", k_sheet_reference, k_night);
  const vec2 ref = k_sheet_reference;

  auto bg = rt.resources().load<engine::sprite>(k_sheet_background);
  if (!bg) CM_LOG_WARNING("preview", "no background " + std::string(k_sheet_background) + ": " + bg.error);
  factory::make_image(root, "background", k_full, bg.asset, bg ? color::white() : k_night)->raycast_target = false;

  const std::vector<creature_entry> entries = creature_entries(rt);
  // The map takes the name of its own value type, so from here to the end of the function
  // pet_names means this map and no longer the struct.
  const std::map<std::string, pet_names> pet_names = pet_names_by_rig(rt);
  title_plate(rt, root, "Creatures  ·  크리처  (" + std::to_string(entries.size()) + ")",
              "idle, frame " + std::to_string(k_sheet_idle_frames) + "  ·  대기 자세");
  // This return also protects the grid arithmetic: below, n has to be at least 1, since std::clamp
  // needs its upper bound no lower than its lower one and the cell sizes divide by cols and rows.
  if (entries.empty()) {
    label(root, "empty", k_full, "No creature rigs under rig/creature/\nrig/creature/ 에 크리처 리그가 없습니다", 28.0f,
          k_paper, text_anchor::middle_center, true);
    return;
  }

  // A grid over the area under the title, as square-ish cells as the count allows.
  const float margin = 40.0f, top = 120.0f, gap = 16.0f;
  const float area_w = ref.x - 2.0f * margin, area_h = ref.y - top - margin;
  const int n = static_cast<int>(entries.size());
  // For near-square cells the column count is the root of n times the area's aspect ratio, rounded
  // up. With 20 rigs in an area of 1840 by 920 that is sqrt(40), about 6.3, so 7 columns; the
  // rounded-up division on the next line then gives 3 rows.
  const int cols = std::clamp(static_cast<int>(std::ceil(std::sqrt(n * area_w / area_h))), 1, n);
  const int rows = (n + cols - 1) / cols;
  const float cell_w = (area_w - gap * (cols - 1)) / cols;
  // The height is capped at 1.1 times the width so that a few rigs do not get tall, empty cells.
  // In the example the width is about 249 and the rows would allow 296, so the cap of about 274
  // applies.
  const float cell_h = std::min((area_h - gap * (rows - 1)) / rows, cell_w * 1.1f);
  const float grid_h = rows * cell_h + gap * (rows - 1);
  // When the cap leaves the grid shorter than the area, the spare height is split evenly above and
  // below.
  const float y0 = top + (area_h - grid_h) * 0.5f;
  const float name_h = std::clamp(cell_h * 0.22f, 20.0f, 56.0f);
  // One scale for every creature, so their sizes compare: the tallest (at
  // least 1.8 units) fits the space above the names, but never past 1.5x the
  // art's baked scale (100 texels per unit).
  float tallest = 1.8f;
  // The extra 0.1 unit is headroom. A rig without a height counts as 0.1 and so cannot change the
  // scale, because tallest starts at 1.8.
  for (const creature_entry& e : entries) tallest = std::max(tallest, e.height + 0.1f);
  // A cell height of 274 gives names of 56, the upper limit, and a stage of 274 - 56 - 36 = 182.
  // With the tallest at 1.8 units that makes about 101 canvas units per rig unit.
  const float stage_h = cell_h - name_h - 36.0f;
  const float units = std::clamp(stage_h / tallest, 10.0f, 150.0f);

  auto panel = skin_sprite(rt, "panel_main");
  for (int i = 0; i < n; ++i) {
    const creature_entry& entry = entries[static_cast<std::size_t>(i)];
    const std::string& name = entry.name;
    const int col = i % cols, row = i / cols;
    // The last row is centred when it is short.
    const int in_row = row == rows - 1 ? n - row * cols : cols;
    // Half the unused width becomes the left offset. A full row starts at the margin; 6 cells in a
    // row meant for 7 move right by half of one cell plus one gap.
    const float row_x = margin + (area_w - (in_row * cell_w + gap * (in_row - 1))) * 0.5f;
    engine::ui::image* cell = factory::make_image(
        root, "cell_" + name, from_top_left(row_x + col * (cell_w + gap), y0 + row * (cell_h + gap), cell_w, cell_h),
        panel ? panel : engine::ui::builtin_sprites::rounded_rect(18), panel ? color::white() : k_paper,
        image_type::sliced);
    cell->raycast_target = false;
    engine::game_object& c = cell->owner();

    // A band in the creature's type colour under the stage.
    factory::make_image(c, "divider", {anchor_preset::bottom_stretch, {0, name_h + 14.0f}, {-40, 4}, true}, nullptr,
                        entry.type.empty() ? k_paper_deep : type_colour(entry.type))
        ->raycast_target = false;

    // The creature stands on the bottom edge of its stage.
    engine::ui::rect_transform* stage = factory::make_rect(c, "creature_" + name, {});
    // Anchors and pivot are all at the bottom centre, so the rig's floor sits 30 units above the
    // name block and 14 above the base of the colour band. The top of the stage ends 14 units
    // below the top of the cell.
    stage->set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, name_h + 30.0f}, {cell_w - 48.0f, stage_h - 8.0f});
    auto* g = stage->owner().add_component<engine::skeleton_graphic>();
    g->raycast_target = false;
    g->units_per_skeleton_unit = units;
    g->start_animation = "idle";
    g->start_loop = false;
    std::string err;
    // A rig that fails to load puts its error text in its own cell; the names below are still
    // written and the other cells are not affected.
    if (g->load(rt, "rig/creature/" + name, &err)) {
      // A fixed moment of idle, then frozen: the sheet looks the same however
      // many frames a capture runs.
      g->advance(static_cast<float>(k_sheet_idle_frames) / 60.0f);
      // The pose is reached by the single advance above, and a time scale of zero then holds it.
      // Swapping the two lines would risk freezing the rig at its first frame.
      g->time_scale = 0.0f;
    } else {
      label(c, "error", from_top_left(16, 16, cell_w - 32, stage_h - 16), "cannot load\n" + err, 16.0f,
            hex(0xD9574A), text_anchor::middle_center);
    }

    // The pet's names when the pet table has a row for this rig, else the
    // file name; the index in front.
    const auto pn = pet_names.find(name);
    const std::string eng = pn != pet_names.end() && !pn->second.eng.empty() ? pn->second.eng : name;
    const std::string prefix = entry.index >= 0 ? std::to_string(entry.index) + "  " : "";
    // The name block is split in two: the upper 55 percent holds the English name, the lower 45
    // percent the Korean one. For a block of 56 that is 30.8 over 25.2, starting 10 units above
    // the cell's bottom edge.
    engine::ui::text* t1 = label(c, "name", {anchor_preset::bottom_stretch, {0, 10 + name_h * 0.45f}, {-20, name_h * 0.55f}, true},
                                 prefix + eng, std::min(name_h * 0.42f, 24.0f), k_ink, text_anchor::middle_center, true);
    t1->set_best_fit(true, 10, static_cast<int>(std::min(name_h * 0.42f, 24.0f)));
    // Without a Korean name the lower part stays blank and the first line does not move, so names
    // line up across a row.
    if (pn != pet_names.end() && !pn->second.kr.empty()) {
      engine::ui::text* t2 = label(c, "name_kr", {anchor_preset::bottom_stretch, {0, 10}, {-20, name_h * 0.45f}, true},
                                   pn->second.kr, std::min(name_h * 0.36f, 20.0f), hex(0x6A5A8C),
                                   text_anchor::middle_center);
      t2->set_best_fit(true, 9, static_cast<int>(std::min(name_h * 0.36f, 20.0f)));
    }
  }
}

// --- trainer sheet -----------------------------------------------------------------------

// One trainer row of the table: index, figure file and the name key.
struct trainer_entry {
  // The index does more than number the row: it also picks the portrait sprite, while the file
  // picks the rig.
  int index = -1;
  // eng and kr hold the looked-up texts, or the name key itself when a language table has no such
  // key.
  std::string file, eng, kr;
};

// Rows keep the order of the table and none are dropped, so the count in the sheet's title is the
// count of table rows.
std::vector<trainer_entry> trainer_entries(engine::runtime& rt) {
  const auto eng = lang_texts(rt, "lang/lang_eng"), kr = lang_texts(rt, "lang/lang_kr");
  std::vector<trainer_entry> out;
  const engine::json::value rows = read_json(rt, "data/data_trainer");
  if (!rows.is_object() || !rows.contains("infos") || !rows["infos"].is_array()) return out;
  for (const auto& row : rows["infos"]) {
    trainer_entry e;
    e.index = engine::json::get_or<int>(row, "i", -1);
    e.file = engine::json::get_or<std::string>(row, "f", "");
    const std::string key = engine::json::get_or<std::string>(row, "n", "");
    // Unlike the lookup for pets, this one returns the key when there is no translation, so a
    // missing text shows up on the sheet by its key.
    auto find = [&](const std::map<std::string, std::string>& m) {
      auto it = m.find(key);
      return it == m.end() ? key : it->second;
    };
    e.eng = find(eng);
    e.kr = find(kr);
    out.push_back(std::move(e));
  }
  return out;
}

// A rig frozen at a moment of one animation, standing on the bottom edge of
// a stage rectangle.
// The stage is x, y, w, h from the parent's top-left corner, y down.
engine::skeleton_graphic* frozen_rig(engine::runtime& rt, engine::game_object& parent, const std::string& name,
                                     float x, float y, float w, float h, const std::string& rig,
                                     const std::string& anim, float at, float units) {
  engine::ui::rect_transform* stage = factory::make_rect(parent, name, {});
  // The anchor is the parent's top-left corner but the pivot is the stage's bottom centre, so the
  // position is the middle of the floor line. A stage at x 310, y 16 with size 180 by 200 is
  // placed at {400, -216}.
  stage->set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.0f}, {x + w * 0.5f, -(y + h)}, {w, h});
  auto* g = stage->owner().add_component<engine::skeleton_graphic>();
  g->raycast_target = false;
  g->units_per_skeleton_unit = units;
  g->start_animation = anim;
  g->start_loop = false;
  std::string err;
  // On failure the error fills the rectangle the rig would have had and the result is null, so a
  // caller that uses the returned graphic has to test it.
  if (!g->load(rt, rig, &err)) {
    label(parent, name + "_error", from_top_left(x, y, w, h), "cannot load\n" + err, 16.0f, hex(0xD9574A),
          text_anchor::middle_center);
    return nullptr;
  }
  g->advance(at);
  g->time_scale = 0.0f;
  return g;
}

// Draws one row for each trainer: portrait and names on the left, then a creature for scale, then
// six poses side by side.
void build_trainer_sheet(engine::runtime& rt) {
  engine::game_object& root = sheet_root(rt, "preview_trainers", k_trainer_sheet_reference, k_night);
  const vec2 ref = k_trainer_sheet_reference;
  auto bg = rt.resources().load<engine::sprite>("atlas/bg/dungeon_maze_type_1");
  factory::make_image(root, "background", k_full, bg.asset, bg ? color::white() : k_night)->raycast_target = false;
  factory::make_image(root, "dim", k_full, nullptr, hex(0x14101F, 0.45f))->raycast_target = false;

  const std::vector<trainer_entry> entries = trainer_entries(rt);
  // Every figure at the landscape battle's scale (720 px for 11 units), so
  // they compare with each other and with the creature beside them.
  const float units = 720.0f / 11.0f * 1.25f;
  title_plate(rt, root, "Trainers  ·  트레이너  (" + std::to_string(entries.size()) + ")",
              "1.25x battle scale  ·  전투 크기의 1.25배");
  // The number is the time in seconds at which the pose is frozen. The table has six entries, and
  // both the 6.0f in pose_w and the loop over k rely on that count.
  const struct pose {
    const char* anim;
    float at;
    const char* caption;
  } poses[] = {{"idle", 0.4f, "idle"},     {"walk", 0.2f, "walk"}, {"throw", 0.45f, "throw"},
               {"command", 0.4f, "command"}, {"win", 0.2f, "win"},   {"lose", 1.2f, "lose"}};
  const float top = 120.0f, margin = 30.0f, gap = 14.0f;
  // At least 1, so that an empty table does not divide by zero in row_h. The loop below uses the
  // real count and then draws no rows.
  const int n = std::max<int>(1, static_cast<int>(entries.size()));
  const float row_h = (ref.y - top - margin - gap * (n - 1)) / n;
  // The pose columns share what is left after the names, the 180-wide scale creature and 20 units
  // of spacing. They start at 490 inside the row and end 10 units before its right edge.
  const float info_w = 300.0f, pose_w = (ref.x - 2 * margin - info_w - 20.0f - 180.0f) / 6.0f;
  auto panel = skin_sprite(rt, "panel_main");
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const trainer_entry& e = entries[static_cast<std::size_t>(i)];
    const float y = top + i * (row_h + gap);
    engine::ui::image* cell = factory::make_image(root, "row_" + e.file, from_top_left(margin, y, ref.x - 2 * margin, row_h),
                                                  panel ? panel : engine::ui::builtin_sprites::rounded_rect(18),
                                                  panel ? color::white() : k_paper, image_type::sliced);
    cell->raycast_target = false;
    engine::game_object& c = cell->owner();
    auto portrait = skin_sprite(rt, "profile_trainer_" + std::to_string(e.index));
    factory::make_image(c, "portrait_" + e.file, from_top_left(24, (row_h - 128) * 0.5f - 18, 128, 128), portrait)
        ->raycast_target = false;
    label(c, "name", from_top_left(160, row_h * 0.5f - 60, info_w - 150, 44), std::to_string(e.index) + "  " + e.eng,
          26.0f, k_ink, text_anchor::middle_left, true)
        ->set_best_fit(true, 14, 26);
    label(c, "name_kr", from_top_left(160, row_h * 0.5f - 14, info_w - 150, 36), e.kr, 22.0f, hex(0x6A5A8C),
          text_anchor::middle_left);
    label(c, "file", from_top_left(160, row_h * 0.5f + 24, info_w - 150, 30), e.file, 16.0f, k_slate_dark,
          text_anchor::middle_left);
    // The 44 units under the floor hold the caption: 6 of space, 30 of text and 8 to the row's
    // edge. Stages start at 16, so subtracting 16 makes them end exactly on the floor line.
    const float floor_y = row_h - 44.0f;
    const float stage_h = floor_y - 16.0f;
    const std::string rig = "rig/trainer/" + e.file;
    // A creature beside the idle figure, for scale.
    frozen_rig(rt, c, "scale_pet_" + e.file, info_w + 10, 16, 180, stage_h, "rig/creature/emberpup", "idle", 0.4f, units);
    for (int k = 0; k < 6; ++k) {
      const float x = info_w + 190.0f + k * pose_w;
      factory::make_image(c, std::string("floor_") + poses[k].anim, from_top_left(x + 8, floor_y, pose_w - 16, 3), nullptr,
                          k_paper_deep)
          ->raycast_target = false;
      // The pose name goes into the object name as well, which keeps the six stages of one trainer
      // apart.
      frozen_rig(rt, c, "trainer_" + e.file + "_" + poses[k].anim, x, 16, pose_w, stage_h, rig, poses[k].anim,
                 poses[k].at, units);
      // A pose reaching down (the throw) may put its arm under the caption.
      rim(label(c, std::string("caption_") + poses[k].anim, from_top_left(x, floor_y + 6, pose_w, 30),
                poses[k].caption, 18.0f, k_paper, text_anchor::middle_center));
    }
  }
}

// --- background sheets --------------------------------------------------------------------

// The pictures of atlas/bg, by name: those drawn for portrait (ending in
// "_p") or the others.
std::vector<std::string> background_names(engine::runtime& rt, bool in_portrait) {
  // Only the atlas index is read here; the pictures themselves are loaded by the sheet builder.
  std::vector<std::string> out;
  const engine::json::value idx = read_json(rt, "atlas/bg");
  if (!idx.is_object() || !idx.contains("sprites") || !idx["sprites"].is_object()) return out;
  for (const auto& [name, v] : idx["sprites"].items()) {
    // The size test keeps the two-character comparison in range and demands at least one character
    // before the suffix: "forest_p" counts as portrait, "_p" alone does not.
    const bool p = name.size() > 2 && name.compare(name.size() - 2, 2, "_p") == 0;
    if (p == in_portrait) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Every background picture of one layout in a grid, each at its own shape
// with its name under it.
void build_background_sheet(engine::runtime& rt, bool in_portrait) {
  const vec2 ref = in_portrait ? k_background_sheet_reference_p : k_background_sheet_reference;
  engine::game_object& root = sheet_root(rt, in_portrait ? "preview_backgrounds_p" : "preview_backgrounds", ref, k_night);
  const std::vector<std::string> names = background_names(rt, in_portrait);
  title_plate(rt, root, std::string(in_portrait ? "Backgrounds, portrait" : "Backgrounds, landscape") + "  ·  배경  (" +
                            std::to_string(names.size()) + ")",
              in_portrait ? "720x1280, drawn for portrait" : "1280x720, drawn for landscape");
  // The cell width follows from the column count alone and nothing shrinks the rows to fit, so the
  // reference height has to have room for the number of pictures.
  const int cols = in_portrait ? 5 : 4;
  const float margin = 30.0f, top = 120.0f, gap = 18.0f, label_h = 34.0f;
  const float cell_w = (ref.x - 2 * margin - gap * (cols - 1)) / cols;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    auto spr = rt.resources().load<engine::sprite>("atlas/bg/" + name);
    // A picture that fails to load is given a 16 by 9 shape, which keeps the divisions below
    // valid. Its cell then shows the empty image and the caption reads 16x9.
    const vec2 px = spr ? spr.asset->pixel_size() : vec2{16.0f, 9.0f};
    const float pic_h = cell_w * (in_portrait ? 1280.0f / 720.0f : 720.0f / 1280.0f);
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    const float x = margin + col * (cell_w + gap), y = top + row * (pic_h + label_h + gap);
    // The picture at its own shape inside the cell (the logo is wider).
    const float k = std::min(cell_w / px.x, pic_h / px.y);
    // The smaller ratio fits the whole picture without cropping. A 1600x720 picture in a 400 by
    // 225 cell takes 0.25 rather than 0.3125, is shown at 400 by 180 and leaves 22.5 units of tile
    // above and below.
    const float w = px.x * k, h = px.y * k;
    // The frame reaches 3 units past the tile on each side, and the tile made next covers all but
    // that border.
    factory::make_image(root, "frame_" + name, from_top_left(x - 3, y - 3, cell_w + 6, pic_h + 6), nullptr, k_paper_deep)
        ->raycast_target = false;
    factory::make_image(root, "tile_" + name, from_top_left(x, y, cell_w, pic_h), nullptr, hex(0x453B63))
        ->raycast_target = false;
    factory::make_image(root, "picture_" + name, from_top_left(x + (cell_w - w) / 2, y + (pic_h - h) / 2, w, h), spr.asset)
        ->raycast_target = false;
    label(root, "name_" + name, from_top_left(x, y + pic_h + 4, cell_w, label_h - 6),
          name + "  " + std::to_string(static_cast<int>(px.x)) + "x" + std::to_string(static_cast<int>(px.y)), 16.0f,
          k_paper, text_anchor::middle_center);
  }
}

// The chapter-1 story: each page's landscape picture with its English and
// Korean text under it.
void build_story_sheet(engine::runtime& rt) {
  // The landscape background sheet's reference is reused here, so changing that constant also
  // changes this layout and the preview size of both scenes.
  const vec2 ref = k_background_sheet_reference;
  engine::game_object& root = sheet_root(rt, "preview_story", ref, k_night);
  const auto eng = lang_texts(rt, "lang/lang_eng"), kr = lang_texts(rt, "lang/lang_kr");
  title_plate(rt, root, "Story, chapter 1  ·  이야기 1장", "picture-book pages");
  const int cols = 3;
  const float margin = 40.0f, top = 130.0f, gap = 24.0f, text_h = 150.0f;
  const float cell_w = (ref.x - 2 * margin - gap * (cols - 1)) / cols, pic_h = cell_w * 720.0f / 1280.0f;
  auto panel = skin_sprite(rt, "panel_main");
  // The page number selects the picture and the text key alike. Pages 1 to 3 fill the first row;
  // page 4 gives column 0 of row 1.
  for (int page = 1; page <= 5; ++page) {
    const std::string name = "story_chapter1_page_" + std::to_string(page);
    const std::string key = "STORY_CHAPTER1_PAGE_" + std::to_string(page);
    const int col = (page - 1) % cols, row = (page - 1) / cols;
    const float x = margin + col * (cell_w + gap), y = top + row * (pic_h + text_h + gap);
    auto spr = rt.resources().load<engine::sprite>("atlas/bg/" + name);
    factory::make_image(root, "picture_" + name, from_top_left(x, y, cell_w, pic_h), spr.asset)->raycast_target = false;
    engine::ui::image* box = factory::make_image(root, "text_" + name, from_top_left(x, y + pic_h, cell_w, text_h),
                                                 panel ? panel : engine::ui::builtin_sprites::rounded_rect(18),
                                                 panel ? color::white() : k_paper, image_type::sliced);
    box->raycast_target = false;
    // A page without a translation shows its key in the box, so the gap is visible on the sheet.
    auto find = [&](const std::map<std::string, std::string>& m) {
      auto it = m.find(key);
      return it == m.end() ? key : it->second;
    };
    label(box->owner(), "eng", from_top_left(18, 12, cell_w - 36, 70), std::to_string(page) + ". " + find(eng), 18.0f, k_ink,
          text_anchor::upper_left)
        ->set_best_fit(true, 11, 18);
    label(box->owner(), "kr", from_top_left(18, 80, cell_w - 36, 62), find(kr), 16.0f, hex(0x6A5A8C), text_anchor::upper_left)
        ->set_best_fit(true, 10, 16);
  }
}

// --- skin sheet -------------------------------------------------------------------------

// A light checkerboard (8 px squares) behind each sprite, so transparency
// and soft edges show.
std::shared_ptr<const engine::texture> checker_texture() {
  // Made on first use and kept by the static pointer, so the tiles of the skin sheet share one
  // texture.
  static std::shared_ptr<const engine::texture> tex = [] {
    constexpr int w = 512, h = 256;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w * h));
    // A pixel's square is found by dividing both coordinates by 8, and the parity of the sum picks
    // the shade. Pixel (8, 0) gives 1 and (8, 8) gives 2, so neighbours differ and diagonals
    // match.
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
  // The sprite must not be null, as it is read at once; the caller passes on only names the atlas
  // could find.
  skin_item it;
  const engine::borders& b = spr->border();
  const vec2 px = spr->pixel_size();
  it.sliced = b.any();
  it.w = px.x;
  it.h = px.y;
  if (it.sliced) {
    // The second operand leaves at least 40 units of stretched middle between the side borders. A
    // 40-wide sprite with borders of 16 would be 60 at 1.5 times, so 16 + 16 + 40 = 72 is used.
    it.w = std::round(std::max(px.x * 1.5f, b.left + b.right + 40.0f));
    if (b.top > 0.0f || b.bottom > 0.0f) it.h = std::round(std::max(px.y * 1.35f, b.top + b.bottom + 28.0f));
  }
  // Moved last, because the border and the size are read through spr and a moved-from pointer is
  // empty.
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
    // The borders follow the size in the order left, top, right, bottom, for example "40x40
    // 16/16/16/16".
    s += "  " + n(b.left) + "/" + n(b.top) + "/" + n(b.right) + "/" + n(b.bottom);
  }
  return s;
}

// x and y are the top-left corner of the cell, measured inside the area under the title. The tile
// can be narrower than its cell and is centred in it by the caller.
struct placed {
  float x, y, cell_w, tile_w, tile_h;
};

// The label height covers the two lines under a tile, name and size, which together end 27 units
// below it. The minimum cell width gives small sprites room for their names.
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
    // Each section starts with a header on a fresh row. The second one first steps past the row in
    // progress and three row gaps; when there are no plain sprites, first_plain equals the item
    // count and is never reached.
    if (i == 0 || i == first_plain) {
      if (i != 0) y += row_h + k_row_gap * 3.0f;
      section_y[i == 0 ? 0 : 1] = y;
      y += k_section_h;
      x = 0.0f;
      row_h = 0.0f;
    }
    // Only the sprite scales; the padding, the labels and the minimum width keep their size. The
    // height therefore does not shrink in proportion to the scale.
    const float tw = std::round(items[i].w * scale) + 2.0f * k_tile_pad;
    const float th = std::round(items[i].h * scale) + 2.0f * k_tile_pad;
    const float cw = std::max(tw, k_min_cell_w);
    // The x > 0 test lets an item wider than the sheet stay at the start of its row instead of
    // leaving an empty row above it. At a width of 300, cells of 100 start at 0 and 108; the third
    // would end at 316 and wraps.
    if (x > 0.0f && x + cw > width) {
      y += row_h + k_row_gap;
      x = 0.0f;
      row_h = 0.0f;
    }
    out.push_back({x, y, cw, tw, th});
    x += cw + k_cell_gap;
    row_h = std::max(row_h, th + k_label_h);
  }
  // y is the top of the last row, so that row's height still has to be added.
  return y + row_h;
}

// Gathers the atlas sprites, packs them repeatedly at a falling scale until they fit, and then
// draws from the last packing.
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
  // The index of the first plain sprite splits the list into its two sections. It is 0 when
  // nothing is sliced and the item count when everything is.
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
  // The zeros matter when no sprite is sliced: pack then writes only the first slot, and the plain
  // header reads its top from the second, where 0 is the right place.
  float section_y[2] = {0.0f, 0.0f};
  // The loop packs again after each 5 percent step, so cells and section_y match the final scale.
  // Padding and labels do not shrink, so enough sprites might never fit; the 0.2 limit ends the
  // loop, and the rest then runs past the area.
  float scale = 1.0f;
  while (pack(items, first_plain, width, scale, cells, section_y) > height && scale > 0.2f) scale *= 0.95f;

  // This rectangle starts where the packing has its origin, so the packed coordinates are used
  // below without an offset.
  engine::game_object& area = factory::make_rect(root, "sprites", from_top_left(margin, top, width, height))->owner();
  const char* headers[2] = {"Nine-slice sprites, stretched  ·  나인 슬라이스 (늘린 모양)",
                            "Sprites at native size  ·  원래 크기"};
  for (int s = 0; s < 2; ++s) {
    // A section without sprites gets no header.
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
    // Cutting a patch of the tile's own size from the shared texture keeps the squares at 8 units.
    // The patch cannot exceed the 512 by 256 texture, so a larger tile stretches it and shows
    // bigger squares.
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
    // The borders are measured in the sprite's pixels, so they have to shrink with the drawn size:
    // at scale 0.5 the multiplier is 2 and a border of 16 is drawn 8 wide.
    if (it.sliced) img->set_pixels_per_unit_multiplier(1.0f / scale);
    engine::ui::text* name = label(area, "name_" + it.name, from_top_left(p.x, p.y + p.tile_h + 1.0f, p.cell_w, 15.0f),
                                   it.name, 12.0f, k_paper, text_anchor::middle_center);
    name->set_best_fit(true, 8, 12);
    label(area, "size_" + it.name, from_top_left(p.x, p.y + p.tile_h + 15.0f, p.cell_w, 12.0f), item_caption(it), 10.0f,
          k_slate_dark, text_anchor::middle_center);
  }
}

}  // namespace

// Collects the names from all resource roots into a set, so a rig found under several roots
// appears once and the result is sorted by name.
std::vector<std::string> creature_rig_names(engine::runtime& rt) {
  std::set<std::string> names;
  for (const auto& root : rt.resources().roots()) {
    std::error_code ec;
    const std::filesystem::path dir = root / "rig" / "creature";
    if (!std::filesystem::is_directory(dir, ec)) continue;
    // The error_code forms report trouble through ec instead of throwing. If reading a folder
    // fails midway, its loop ends, the names found so far stay, and the next root is tried with a
    // fresh ec.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const auto& p = it->path();
      std::error_code fec;
      if (p.extension() == ".json" && it->is_regular_file(fec)) names.insert(p.stem().string());
    }
  }
  return {names.begin(), names.end()};
}

// Runs the same gathering and sorting as the sheet, so position i here is cell i there, counted
// along the rows. The rig files are read again on each call.
std::vector<std::string> creature_sheet_order(engine::runtime& rt) {
  std::vector<std::string> out;
  for (const creature_entry& e : creature_entries(rt)) out.push_back(e.name);
  return out;
}

void register_creature_sheet(engine::runtime& rt) { rt.register_scene("creature_sheet", build_creature_sheet); }
void register_skin_sheet(engine::runtime& rt) { rt.register_scene("skin_sheet", build_skin_sheet); }
void register_trainer_sheet(engine::runtime& rt) { rt.register_scene("trainer_sheet", build_trainer_sheet); }
// The lambdas fix the portrait flag, since a scene builder receives only the runtime. The scene
// names are repeated in content.cpp for listing and preview sizes and have to stay the same in
// both places.
void register_background_sheets(engine::runtime& rt) {
  rt.register_scene("background_sheet", [](engine::runtime& r) { build_background_sheet(r, false); });
  rt.register_scene("background_sheet_p", [](engine::runtime& r) { build_background_sheet(r, true); });
  rt.register_scene("story_sheet", build_story_sheet);
}

}  // namespace app
