// Battle backgrounds: the table from a background index to the template a
// battle scene shows behind the fight, the loader, and the two components a
// background template carries.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/core/data_struct.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/enums/bg_enum.h"

namespace engine {
class animator;
}

namespace ns_bg {

struct bg_index_comparer {
  bool operator()(bg_enum::index a, bg_enum::index b) const { return a == b; }
  std::size_t operator()(bg_enum::index a) const { return static_cast<std::size_t>(static_cast<int>(a)); }
};

class bg_data {
 public:
  static constexpr const char* TAG = "ns_bg.bg_data";
  bg_data(bg_enum::index in_index, bg_enum::stage_type in_stage_type, std::string in_filename_p, std::string in_filename_m)
      : index_(in_index), stage_type_(in_stage_type), filename_p_(std::move(in_filename_p)), filename_m_(std::move(in_filename_m)) {}
  bg_enum::index index() const { return index_; }
  bg_enum::stage_type stage_type() const { return stage_type_; }
  const std::string& filename_p() const { return filename_p_; }
  const std::string& filename_m() const { return filename_m_; }

 private:
  bg_enum::index index_ = bg_enum::index::NONE;
  bg_enum::stage_type stage_type_ = bg_enum::stage_type::NORMAL;
  std::string filename_p_;  // landscape
  std::string filename_m_;  // portrait
};

class bg_data_mgr {
 public:
  static constexpr const char* TAG = "ns_bg.bg_data_mgr";
  static bg_data_mgr& instance();

  bool add_item(bg_enum::index in_index, bg_enum::stage_type in_stage_type, const std::string& in_filename_p,
                const std::string& in_filename_m);
  std::shared_ptr<const bg_data> get_item(bg_enum::index in_index) const;
  bg_enum::stage_type get_stage_type(bg_enum::index in_index) const;
  std::string str_filename(bg_enum::index in_index, bool in_is_horizontal) const;
  std::string str_path(bg_enum::index in_index, const std::string& in_filename) const;
  // The folder of a stage type; empty for an unknown one.
  static std::string str_folder(bg_enum::stage_type in_stage_type);

 private:
  bg_data_mgr();
  std::unique_ptr<data_struct<bg_enum::index, std::shared_ptr<const bg_data>, bg_index_comparer, bg_index_comparer>> items_;
};

class bg_mgr {
 public:
  static constexpr const char* TAG = "ns_bg.bg_mgr";
  static bg_mgr& instance();
  void init() {}
  // Starts loading the background's template; the callback gets the path
  // and the template.
  bool load_bg(bg_enum::index in_bg_index, ns_loader::resource_loader::complete_callback in_callback);

 private:
  bg_mgr() = default;
};

// A plain marker on a background.
class bg_controller : public engine::component {
 public:
  static constexpr const char* TAG = "ns_bg.bg_controller";
  void awake() override { init(); }
  bool init();

 private:
  bool did_init_ = false;
};

// An animated background with the two places the trainers stand on.
class bg_controller_ani : public engine::component {
 public:
  static constexpr const char* TAG = "ns_bg.bg_controller_ani";
  static constexpr float ANI_SPEED = 0.5f;
  engine::animator* animator_ = nullptr;                       // set in the template
  engine::node_transform* transform_obj_trainer_my_ = nullptr;
  engine::node_transform* transform_obj_trainer_enemy_ = nullptr;

  void awake() override { init(); }
  bool init();
  bool refresh_speed();

 private:
  bool did_init_ = false;
};

// Registers the background templates ("prefab/background/..."): the GAME
// scene's meadow and the maze's four chapter tiers "type_1" .. "type_4", each
// showing the picture drawn for the screen's layout.
void register_bg_templates(engine::runtime& in_rt);

// The maze's chapter tiers, the same cycle the maze battle loads its
// background by: chapters 1-2 are tier 1, 3-4 tier 2, 5-6 tier 3, and from
// chapter 7 the tiers come round again (the loading screen and the result
// popups show the battle's own ground).
inline constexpr int TIER_COUNT = 3;
// Tier pictures drawn and registered as templates: one more than the cycle
// uses, ready for a fourth background row of the maze.
inline constexpr int DRAWN_TIER_COUNT = 4;
int chapter_tier(int in_chapter);
// The baked picture of a chapter's tier ("dungeon_maze_type_<tier>", in
// atlas/bg), for the loading screen and the result popups.
std::string tier_picture_name(int in_chapter);
// A picture's name for a layout: portrait pictures end in "_p".
std::string layout_picture_name(const std::string& in_name, bool in_portrait);

}  // namespace ns_bg
