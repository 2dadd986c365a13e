/*
 * Finds and loads the template for a background index, and sets up the components such a template
 * carries. load_bg() takes the file name for the screen's layout from the table, puts the stage
 * type's folder in front and gives the path to the resource loader. The table is filled once, when
 * its single instance is first used. On the template's side, bg_controller_ani reports where the
 * trainers stand as it awakes.
 */
#include "game/ui/bg/bg.h"

#include "engine/core/runtime.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/anim_helpers.h"
#include "game/core/seam/seam.h"
#include "game/ui/bg/trainer_anchor_questions.h"

namespace ns_bg {

using idx = bg_enum::index;
using st = bg_enum::stage_type;

bg_data_mgr& bg_data_mgr::instance() {
  static bg_data_mgr inst;
  return inst;
}

bg_data_mgr::bg_data_mgr() {
  // Has to come before the rows, since add_item() refuses everything while there is no container.
  // The comparer is passed twice because it holds both the equality and the hash.
  items_ = std::make_unique<std::remove_reference_t<decltype(*items_)>>(bg_index_comparer{}, bg_index_comparer{});
  add_item(idx::NORMAL_1, st::NORMAL, "type_1", "type_1");
  add_item(idx::DUNGEON_MAZE_1, st::DUNGEON_MAZE, "type_1", "type_1");
  add_item(idx::DUNGEON_MAZE_2, st::DUNGEON_MAZE, "type_2", "type_2");
  add_item(idx::DUNGEON_MAZE_3, st::DUNGEON_MAZE, "type_3", "type_3");
}

bool bg_data_mgr::add_item(idx in_index, st in_stage_type, const std::string& in_filename_p,
                           const std::string& in_filename_m) {
  if (in_index == idx::NONE || !items_) return false;
  return items_->add(in_index, std::make_shared<const bg_data>(in_index, in_stage_type, in_filename_p, in_filename_m));
}

std::shared_ptr<const bg_data> bg_data_mgr::get_item(idx in_index) const {
  if (in_index == idx::NONE || !items_) return nullptr;
  return items_->get_item(in_index);
}

// An unknown index reads as NORMAL, so str_path() given one with a file name answers a path in the
// game folder. load_bg() does not get that far, because the file name of an unknown index is
// empty.
st bg_data_mgr::get_stage_type(idx in_index) const {
  auto row = get_item(in_index);
  return row ? row->stage_type() : st::NORMAL;
}

std::string bg_data_mgr::str_filename(idx in_index, bool in_is_horizontal) const {
  auto row = get_item(in_index);
  if (!row) return {};
  // The "_p" name is the landscape one here, the opposite of the "_p" ending on pictures, which
  // marks portrait.
  return in_is_horizontal ? row->filename_p() : row->filename_m();
}

std::string bg_data_mgr::str_folder(st in_stage_type) {
  switch (in_stage_type) {
    case st::NORMAL: return "prefab/background/game/";
    case st::DUNGEON_MAZE: return "prefab/background/dungeon_maze/";
    case st::STORY: return "prefab/background/story/";
    case st::SPECIAL: return "prefab/background/special/";
  }
  return {};
}

// DUNGEON_MAZE_2 with "type_2" gives "prefab/background/dungeon_maze/type_2".
std::string bg_data_mgr::str_path(idx in_index, const std::string& in_filename) const {
  if (in_index == idx::NONE || in_filename.empty()) return {};
  const std::string folder = str_folder(get_stage_type(in_index));
  return folder.empty() ? std::string{} : folder + in_filename;
}

bg_mgr& bg_mgr::instance() {
  static bg_mgr inst;
  return inst;
}

// When the index, name or path fails a check, the answer is false and the callback is dropped
// without being called.
bool bg_mgr::load_bg(idx in_bg_index, ns_loader::resource_loader::complete_callback in_callback) {
  if (in_bg_index == idx::NONE || !in_callback) return false;
  auto& table = bg_data_mgr::instance();
  const std::string name = table.str_filename(in_bg_index, game_mgr::instance().is_mode_horizontal());
  if (name.empty()) return false;
  const std::string path = table.str_path(in_bg_index, name);
  if (path.empty()) return false;
  auto* loader = ns_loader::resource_loader::instance();
  return loader ? loader->load(path, std::move(in_callback), nullptr) : false;
}

bool bg_controller::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

// The anchors must be set before awake, since this runs once and a later change is not passed on.
// A missing one is logged, but both are still handed over as they are.
bool bg_controller_ani::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& log = log_mgr::instance();
  if (!transform_obj_trainer_my_) log.log_error(TAG, "transform_obj_trainer_my is missing");
  if (!transform_obj_trainer_enemy_) log.log_error(TAG, "transform_obj_trainer_enemy is missing");
  refresh_speed();
  ns_seam::ask<trainer_anchor_questions>().set_trainer_anchors(transform_obj_trainer_my_, transform_obj_trainer_enemy_);
  return true;
}

bool bg_controller_ani::refresh_speed() { return util_ani::instance().ani_resume(animator_, ANI_SPEED); }

}  // namespace ns_bg
