#include "game/collection/pet_view/pet_picture.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/log_mgr.h"
#include "game/fx/unit/unit_ui.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_pet::picture {

namespace {

constexpr const char* RIG_FOLDER = "rig/creature/";
// Interface units per rig unit (the interface models' own scale) and the
// room the tallest creature needs, in rig units.
constexpr float UNITS_PER_RIG_UNIT = 100.0f;
constexpr float ROOM_IN_UNITS = 2.1f;

engine::skeleton_graphic* find_graphic(const engine::game_object* in_obj) {
  if (!in_obj) return nullptr;
  if (auto* g = in_obj->get_component<engine::skeleton_graphic>()) return g;
  for (std::size_t i = 0; i < in_obj->child_count(); ++i)
    if (auto* g = find_graphic(in_obj->child(i))) return g;
  return nullptr;
}

// The rig drawn directly, for when no interface model maker is installed.
engine::game_object* make_rig_picture(int in_pet_index, float in_scale, engine::game_object* in_holder) {
  auto row = ns_unit::pet::pet_mgr::instance().get_data(in_pet_index);
  if (!row || row->filename().empty()) return nullptr;
  engine::runtime& rt = in_holder->rt();
  engine::game_object* obj = rt.create_object("picture", in_holder);
  auto* r = engine::ui::ensure_rect_transform(*obj);
  // Like the interface model: its feet on the holder's bottom edge, at the
  // interface model's scale or smaller so the tallest creature fits.
  float units = UNITS_PER_RIG_UNIT * in_scale * ns_unit::pet::pet_mgr::SCALE_DEFAULT_UI;
  if (const auto* holder_rect = engine::ui::rect_of(in_holder)) {
    const engine::vec2 room = holder_rect->size();
    if (room.x > 0.0f) units = std::min(units, room.x / ROOM_IN_UNITS);
    if (room.y > 0.0f) units = std::min(units, room.y / ROOM_IN_UNITS);
  }
  r->set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {units * ROOM_IN_UNITS, units * ROOM_IN_UNITS});
  auto* g = obj->add_component<engine::skeleton_graphic>();
  g->raycast_target = false;
  g->units_per_skeleton_unit = units;
  g->start_animation = "idle";
  g->start_loop = true;
  std::string err;
  if (!g->load(rt, RIG_FOLDER + row->filename(), &err)) {
    log_mgr::instance().log_warning("ns_pet.picture", "no rig for pet " + std::to_string(in_pet_index) + ": " + err);
    rt.destroy_immediate(obj);
    return nullptr;
  }
  return obj;
}

}  // namespace

engine::game_object* make(int in_pet_index, float in_scale_offset, engine::game_object* in_holder) {
  if (in_pet_index < 0 || in_scale_offset <= 0.0f || !in_holder) return nullptr;
  // The interface model when its maker and the species' model template
  // exist; otherwise the rig itself.
  if (engine::game_object* model = ns_unit::pet::pet_mgr::instance().make_unit_ui(in_pet_index, in_scale_offset, in_holder))
    return model;
  in_holder->set_active(true);
  return make_rig_picture(in_pet_index, in_scale_offset, in_holder);
}

bool set_dir(engine::game_object* in_picture, int in_pet_index, game_enum::dir in_dir) {
  if (in_dir != game_enum::dir::LEFT && in_dir != game_enum::dir::RIGHT) return false;
  if (auto* ui = in_picture ? in_picture->get_component<ns_unit::unit_ui>() : nullptr) {
    ui->set_dir(static_cast<int>(in_dir));
    return true;
  }
  auto* g = find_graphic(in_picture);
  if (!g) return false;
  auto row = ns_unit::pet::pet_mgr::instance().get_data(in_pet_index);
  int facing = row ? row->default_dir() : -1;
  if (facing != static_cast<int>(game_enum::dir::LEFT)) facing = static_cast<int>(game_enum::dir::RIGHT);
  g->flip_x = static_cast<int>(in_dir) != facing;
  return true;
}

bool is_flipped(const engine::game_object* in_picture) {
  if (const auto* ui = in_picture ? in_picture->get_component<ns_unit::unit_ui>() : nullptr)
    return ui->is_flip_reserved();
  const auto* g = find_graphic(in_picture);
  return g && g->flip_x;
}

}  // namespace ns_pet::picture
