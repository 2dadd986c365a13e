// A creature's interface picture fits its holder: scaled down with its aspect
// kept (never above the asked or the maximum scale, within the reserved
// height), centred across, feet on the holder's bottom, also when mirrored.
#include <algorithm>
#include <limits>
#include <string>

#include "tests/game_fx/fx_fixture.h"

#include "engine/motion/skeleton_data.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/fx/unit/unit_ui.h"
#include "game/units/unit/unit_enum.h"

namespace {

// One body of w x h rig units, its centre at (x, h / 2): the feet on the
// origin when x is 0.
std::shared_ptr<engine::skeleton_data> make_body_rig(float w, float h, float x) {
  const std::string json = R"({ "format": "cm-rig", "version": 1, "skeleton": { "name": "body" },
    "bones": [ { "name": "root" }, { "name": "main", "parent": "root", "x": )" +
                           std::to_string(x) + R"(, "y": )" + std::to_string(h * 0.5f) + R"( } ],
    "slots": [ { "name": "body", "bone": "main", "attachment": "body" } ],
    "skins": { "default": { "body": { "body": { "sprite": "tile", "width": )" +
                           std::to_string(w) + R"(, "height": )" + std::to_string(h) + R"( } } } },
    "animations": { "idle": { "duration": 1, "timelines": [] } } })";
  std::string error;
  auto data = engine::skeleton_data::parse(json, error);
  if (!data) return nullptr;
  auto tex = std::make_shared<engine::texture>(8, 8, 0xffffffffu);
  auto spr = std::make_shared<engine::sprite>(tex, engine::irect{0, 0, 4, 4});
  data->resolve_sprites([spr](const std::string&) { return spr; });
  return data;
}

struct box {
  float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  void add(engine::vec2 p) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
};

struct fit_case {
  const char* name;
  float rig_w, rig_h, rig_x;  // rig units
  engine::vec2 holder;        // interface units
  float asked_scale, rect_height, max_scale;
  bool flip;
};

struct unit_ui_fit_fixture : fx_fixture {
  bool make_lists() const override { return false; }

  engine::game_object* holder = nullptr;
  engine::skeleton_graphic* graphic = nullptr;
  ns_unit::unit_ui_skeleton* ui = nullptr;

  // A holder low on a canvas and a picture built like the creature
  // templates: root and model pivoted on the feet, 100 interface units per
  // rig unit; pinned to the holder's top as a careless caller would.
  void make(const fit_case& c) {
    engine::game_object* canvas = rt->create_object("canvas");
    canvas->add_component<engine::ui::canvas>();
    canvas->add_component<engine::ui::rect_transform>()->set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600});
    holder = canvas->create_child("obj_unit");
    holder->add_component<engine::ui::rect_transform>()->set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {30, 20},
                                                              c.holder);
    engine::game_object* root = holder->create_child("pet_ui");
    auto* rect = root->add_component<engine::ui::rect_transform>();
    rect->set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {0, 0}, {100, 100});
    root->transform().set_local_scale({c.asked_scale, c.asked_scale, c.asked_scale});
    engine::game_object* model = root->create_child("model");
    model->add_component<engine::ui::rect_transform>()->set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0},
                                                            {100, 100});
    graphic = model->add_component<engine::skeleton_graphic>();
    graphic->units_per_skeleton_unit = 100.0f;
    ui = root->add_component<ns_unit::unit_ui_skeleton>();
    ui->rect_transform_ = engine::ref<engine::ui::rect_transform>(rect);
    ui->model_obj_ = engine::ref<engine::skeleton_graphic>(graphic);
    ui->init();
    ui->set_info(ns_unit::unit_enum::unit_type::PET, -1, -1, nullptr, c.rect_height, c.max_scale);
    graphic->set_data(make_body_rig(c.rig_w, c.rig_h, c.rig_x));
    if (c.flip) ui->set_flip(true);
    frames(3);
  }

  // What the picture draws, in canvas units.
  box drawn() const {
    box b;
    std::vector<engine::skeleton::draw_batch> batches;
    std::size_t n = 0;
    graphic->get_skeleton()->build_draw_batches(batches, n);
    const engine::mat2d& xf = graphic->owner().transform().local_to_world();
    for (std::size_t i = 0; i < n; ++i)
      for (const auto& v : batches[i].verts) b.add(xf.apply(v.pos * graphic->units_per_skeleton_unit));
    return b;
  }
  box holder_box() const {
    box b;
    const engine::rect r = engine::ui::rect_of(holder)->local_rect();
    const engine::mat2d& xf = holder->transform().local_to_world();
    b.add(xf.apply(r.min()));
    b.add(xf.apply(r.max()));
    return b;
  }
};

}  // namespace

TEST_F(unit_ui_fit_fixture, a_picture_lies_inside_its_holder_feet_on_the_bottom_and_centred_across) {
  const fit_case cases[] = {
      {"tall creature in a list slot", 0.8f, 2.0f, 0.0f, {72, 72}, 0.8f, -1.0f, 1.0f, false},
      {"wide creature in a list slot", 2.6f, 0.7f, 0.0f, {72, 72}, 0.8f, -1.0f, 1.0f, false},
      {"creature leaning right, mirrored", 1.2f, 1.0f, 0.5f, {80, 120}, 1.0f, -1.0f, 1.0f, true},
      {"reserved height below the holder's", 1.0f, 1.0f, 0.0f, {200, 200}, 1.0f, 50.0f, 1.0f, false},
      {"small creature keeps the asked scale", 0.3f, 0.3f, 0.0f, {200, 200}, 0.8f, -1.0f, 1.0f, false},
      {"maximum scale below the asked one", 0.5f, 0.5f, 0.0f, {200, 200}, 2.0f, -1.0f, 0.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    make(c);
    const box d = drawn();
    const box h = holder_box();
    constexpr float eps = 0.01f;
    EXPECT_GE(d.x0, h.x0 - eps);
    EXPECT_LE(d.x1, h.x1 + eps);
    EXPECT_GE(d.y0, h.y0 - eps);
    EXPECT_LE(d.y1, h.y1 + eps);
    // Feet close to the bottom edge (a little room is kept for motion),
    // the drawn middle over the holder's middle when the body is centred.
    EXPECT_NEAR(d.y0, h.y0, (d.y1 - d.y0) * 0.05f + eps);
    if (c.rig_x == 0.0f) {
      EXPECT_NEAR((d.x0 + d.x1) * 0.5f, (h.x0 + h.x1) * 0.5f, 0.01f);
    }
    // Aspect kept.
    EXPECT_NEAR((d.x1 - d.x0) / (d.y1 - d.y0), c.rig_w / c.rig_h, 0.01f);
    const float s = ui->scale().y;
    if (c.rect_height > 0.0f) {
      EXPECT_LE(d.y1 - d.y0, c.rect_height + eps);
    }
    EXPECT_LE(s, std::min(c.asked_scale, c.max_scale) + 1e-5f);
    // Only shrunk when it would not fit: the small creature keeps its scale.
    if (c.rig_h * 100.0f * c.asked_scale < c.holder.y * 0.5f && c.rig_w * 100.0f * c.asked_scale < c.holder.x * 0.5f &&
        c.max_scale >= c.asked_scale) {
      EXPECT_FLOAT_EQ(s, c.asked_scale);
    }
  }
}
