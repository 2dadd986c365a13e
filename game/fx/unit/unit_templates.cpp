/*
 * Builds creature objects in code and registers the builders as templates. For each usable row of
 * the pet table one template makes the world creature, with skeleton, HP bar and marker points,
 * and another makes its interface figure. The builders run later, when an object is made, and read
 * the rig's height then; creature_height keeps the heights in a cache that both kinds share.
 * install_unit_look_answers is a separate step through which the unit code reaches the display and
 * interface-model makers.
 */
#include "game/fx/unit/unit_templates.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/codec/json.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/fx/unit/gauges.h"
#include "game/fx/unit/model_obj.h"
#include "game/fx/unit/unit_model_controller_skeleton.h"
#include "game/fx/unit/unit_ui.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_view.h"
#include "game/core/seam/seam.h"

namespace ns_fx {

namespace {

// World size of the HP bar over a creature.
constexpr float k_bar_width = 0.9f;
constexpr float k_bar_height = 0.11f;
constexpr float k_bar_frame_pad = 0.03f;
// Interface units per rig unit of the interface models.
constexpr float k_ui_units = 100.0f;

std::shared_ptr<const engine::sprite> common_sprite(engine::runtime& rt, const char* in_name) {
  auto r = rt.resources().load<engine::sprite>(std::string("atlas/common_new/") + in_name);
  return r.asset;
}

void add_hp_bar(engine::game_object& root, float in_y) {
  engine::runtime& rt = root.rt();
  engine::game_object* bar = root.create_child("hp_gauge");
  bar->transform().set_local_position(engine::vec3{0.0f, in_y, 0.0f});
  auto* frame = bar->create_child("frame")->add_component<engine::sprite_renderer>();
  frame->spr = common_sprite(rt, "hp_world_frame");
  frame->draw_mode = engine::sprite_draw_mode::sliced;
  frame->size = engine::vec2{k_bar_width + k_bar_frame_pad * 2.0f, k_bar_height + k_bar_frame_pad * 2.0f};
  frame->set_sorting_layer("hp_gauge");
  frame->set_order_in_layer(0);
  engine::game_object* fill_obj = bar->create_child("fill");
  auto* fill = fill_obj->add_component<engine::sprite_renderer>();
  fill->draw_mode = engine::sprite_draw_mode::sliced;
  fill->set_sorting_layer("hp_gauge");
  // One above the frame in the same layer, so the fill is drawn over it.
  fill->set_order_in_layer(1);
  auto* f = fill_obj->add_component<ns_unit::world_fill_bar>();
  f->width = k_bar_width;
  f->height = k_bar_height;
  // Comes after width and height are set, so the bar starts full at its real size.
  f->set_fill_amount(1.0f);
  auto* g = bar->add_component<ns_unit::hp_gauge>();
  g->img_gauge_ = engine::ref<ns_unit::world_fill_bar>(f);
  g->sprite_my_team_ = common_sprite(rt, "hp_world_fill_my");
  g->sprite_enemy_team_ = common_sprite(rt, "hp_world_fill_enemy");
  fill->spr = g->sprite_my_team_;
  // Hidden until the unit shows it.
  bar->set_active(false);
}

void register_ui_template(engine::runtime& rt, const std::string& in_filename) {
  // The path comes from pet_mgr, which util_unit_ui also asks when it looks up the template. Both
  // sides must go on using the same source.
  const std::string path = ns_unit::pet::pet_mgr::get_ui_path(in_filename, -1);
  const std::string rig = creature_rig_path(in_filename);
  // The rig is read for its height when the model is first made, not at
  // start-up.
  rt.templates().add(path, [rig, in_filename](engine::game_object& root) {
    // A creature 1.5 world units high becomes a square of 150 interface units.
    make_ui_figure(root, rig, creature_height(root.rt(), in_filename) * k_ui_units);
  });
}

}  // namespace

ns_unit::unit_ui_skeleton* make_ui_figure(engine::game_object& root, const std::string& in_rig, float in_size) {
  const float h = in_size;
  auto* rect = engine::ui::ensure_rect_transform(root);
  rect->set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {h, h});
  engine::game_object* model = root.create_child("model");
  auto* mr = model->add_component<engine::ui::rect_transform>();
  mr->set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {h, h});
  auto* g = model->add_component<engine::skeleton_graphic>();
  // The picture takes no pointer hits, which leaves them to the button.
  g->raycast_target = false;
  g->units_per_skeleton_unit = k_ui_units;
  g->start_animation = "idle";
  g->start_loop = true;
  // Only the path is given here. unit_ui_skeleton waits for the rig to be ready before it uses it.
  g->rig_path = in_rig;
  engine::game_object* btn_obj = root.create_child("btn");
  auto* br = btn_obj->add_component<engine::ui::rect_transform>();
  // Anchors from 0 to 1 with no extra size stretch the button over the whole figure.
  br->set({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* btn = btn_obj->add_component<engine::ui::button>();
  auto* ui = root.add_component<ns_unit::unit_ui_skeleton>();
  ui->rect_transform_ = engine::ref<engine::ui::rect_transform>(rect);
  ui->btn_ = engine::ref<engine::ui::button>(btn);
  ui->model_obj_ = engine::ref<engine::skeleton_graphic>(g);
  // Has to come after the references above: init reads rect_transform_ and hooks the click handler
  // to btn_, and would pass over either one if it were empty.
  ui->init();
  return ui;
}

std::string creature_rig_path(const std::string& in_filename) { return "rig/creature/" + in_filename; }

float creature_height(engine::runtime& rt, const std::string& in_filename) {
  // Lasts for the whole run and is keyed by file name. An entry is never read again from disk, so
  // a rig changed later keeps its first height.
  static std::map<std::string, float> cache;
  if (auto it = cache.find(in_filename); it != cache.end()) return it->second;
  float h = 1.0f;
  if (const auto file = rt.resources().resolve(creature_rig_path(in_filename), {".json"})) {
    std::ifstream in(*file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto r = engine::json::parse(ss.str());
    if (r && r.value.is_object() && r.value.contains("x_creature")) {
      const float v = engine::json::get_or<float>(r.value["x_creature"], "height", 1.0f);
      // Keeps heights strictly between 0.1 and 10: 1.8 is taken, while 0, 10 or a negative value
      // leaves the default of 1.
      if (v > 0.1f && v < 10.0f) h = v;
    }
  }
  // The default is stored too, so a missing or unreadable rig is looked for only once.
  cache[in_filename] = h;
  return h;
}

void register_pet_template(engine::runtime& rt, const std::string& in_filename) {
  using namespace ns_unit;
  const std::string rig = creature_rig_path(in_filename);
  // The builder outlives this call, so it holds copies of the rig path and the file name.
  rt.templates().add(unit_mgr::get_file_path(unit_enum::unit_type::PET, in_filename), [rig, in_filename](engine::game_object& root) {
    const float h = creature_height(root.rt(), in_filename);
    auto* body = root.create_child("transform_parent");
    auto* model_obj_go = body->create_child("model");
    auto* sk = model_obj_go->add_component<engine::skeleton_renderer>();
    sk->start_animation = "idle";
    sk->start_loop = false;
    sk->set_sorting_layer("field");
    // The rig is loaded before the controller joins the object, so a controller that looks for it
    // on waking can find it.
    sk->load(root.rt(), rig);
    model_obj_go->add_component<unit_model_controller_skeleton>();
    model_obj_go->add_component<model_obj>();
    model_obj_go->add_component<unit_layer>()->order_ = 0;
    // The bar and the markers follow the creature's height. With h = 2 the bar sits at 2.12, the
    // hurt and slash points at 1 and the damage text at 2.7.
    add_hp_bar(root, h + 0.12f);
    root.create_child("hurt_pos")->transform().set_local_position(engine::vec3{0.0f, h * 0.5f, 0.0f});
    root.create_child("damage_string_pos")->transform().set_local_position(engine::vec3{0.0f, h + 0.7f, 0.0f});
    root.create_child("slash_pos")->transform().set_local_position(engine::vec3{0.0f, h * 0.5f, 0.0f});
    // Added last, when the model, the bar and the markers already exist as children.
    root.add_component<pet::pet>();
  });
  register_ui_template(rt, in_filename);
}

int register_pet_templates(engine::runtime& rt) {
  int n = 0;
  const auto& table = ns_unit::pet::local_data::instance();
  for (int i = 0; i < table.item_count(); ++i) {
    auto row = table.get_data_using_index(i);
    // Rows without data or a file name are skipped and not counted, so the result may be lower
    // than item_count. Two rows with the same file both count, though the second registration
    // replaces the first.
    if (!row || row->filename().empty()) continue;
    register_pet_template(rt, row->filename());
    ++n;
  }
  return n;
}

namespace {
// Carries requests from the unit code over to ui_scene and util_unit_ui. It keeps no state of its
// own.
class unit_look_answers final : public ns_unit::unit_look_questions {
 public:
  std::unique_ptr<ns_unit::ui_scene_abstract> make_ui_scene() override { return std::make_unique<ns_unit::ui_scene>(); }
  engine::game_object* make_unit_ui(const ns_unit::unit_ui_request& in_request) override {
    ns_unit::unit_ui* ui = ns_unit::util_unit_ui::instance().make_unit_ui(in_request);
    // The maker returns a component, but the caller wants the object that owns it. Null is passed
    // on when nothing was made.
    return ui ? &ui->owner() : nullptr;
  }
};
}  // namespace

void install_unit_look_answers() { ns_seam::answer<ns_unit::unit_look_questions>(std::make_unique<unit_look_answers>()); }

}  // namespace ns_fx
