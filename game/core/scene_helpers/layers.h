// Anchor points of rectangles, scale up to the root, world-to-screen points,
// the names of the sorting, popup and per-team layers, and scroll positions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/logic_enums.h"
#include "game/core/geometry/lib_area.h"
#include "game/core/enums/popup_enum.h"

class util_transform {
 public:
  static constexpr const char* TAG = "util_transform";
  using anchor = logic::enums::ANCHOR_PRESET;
  static util_transform& instance();

  // The anchor point of the rectangle; (0, 0) for NONE or any other value.
  engine::vec2 calc_pos(anchor in_anchor, float in_center_x, float in_center_y, float in_width_half,
                        float in_height_half) const;
  // Minus the anchor point.
  engine::vec2 calc_anchor(anchor in_anchor, float in_center_x, float in_center_y, float in_width_half,
                           float in_height_half) const;
  engine::vec2 calc_pos_internal(anchor in_anchor, float in_center_x, float in_center_y, float in_left, float in_right,
                                 float in_top, float in_btm) const;
  // Product of the x scales of the transform and its ancestors.
  float calc_scale_root(const engine::node_transform* in_transform) const;
  float calc_scale_root(const engine::node_transform* in_transform, float in_scale) const;
  float calc_scale_root_offset(const engine::node_transform* in_transform) const;
  float calc_scale_root_offset(float in_scale_root) const;
  // The main camera's world point at a viewport position.
  engine::vec2 find_world_pos(float in_viewport_x, float in_viewport_y) const;
  // Screen point with the origin at the top-left, through the game camera.
  engine::vec2 calc_world_to_screen_pos(engine::vec3 in_world) const;
  // A world rectangle (centre and size) as a top-left screen rectangle;
  // none below one unit or without a camera.
  std::optional<lib_area::rect_xy> make_rect_screen(float in_x, float in_y, float in_width, float in_height) const;
  engine::node_transform* get_transform(engine::component* in_obj) const;
  engine::node_transform* get_transform(engine::game_object* in_game_obj) const;

 private:
  util_transform() = default;
};

class layer_enum {
 public:
  enum class index : int {
    NONE = -1,
    BG = 0,
    CLOUD = 1,
    OBJ_BTM = 2,
    UI_BTM = 3,
    OBJ_MID = 4,
    EFFECT_MID = 5,
    BG_MID = 6,
    FIELD = 7,
    OBJ_TOP = 8,
    DEFAULT = 9,
    UI_TOP = 10,
    MENU = 11,
    HUD = 12,
    RESULT = 13,
    POPUP_BTM = 14,
    POPUP_FULL = 15,
    POPUP = 16,
    POPUP_TOP = 17,
    POPUP_REWARD = 18,
    GOODS = 19,
    TUTORIAL = 20,
    TUTO_SKIP = 21,
    BRIGHT = 22,
    BRIGHT_CHAPTER = 23,
    LOADING = 24,
    POPUP_COMMON = 25,
    NOTICE = 26,
    SLEEP = 27,
    MASK_RESOLUTION_LOW = 28,
    HP_GAUGE = 29,
    END = 30,
  };

  // Sorting layers, in drawing order.
  static constexpr const char* BG = "bg";
  static constexpr const char* CLOUD = "cloud";
  static constexpr const char* OBJ_BTM = "obj_btm";
  static constexpr const char* UI_BTM = "ui_btm";
  static constexpr const char* OBJ_MID = "obj_mid";
  static constexpr const char* EFFECT_MID = "effect_mid";
  static constexpr const char* BG_MID = "bg_mid";
  static constexpr const char* FIELD = "field";
  static constexpr const char* OBJ_TOP = "obj_top";
  static constexpr const char* DEFAULT = "Default";
  static constexpr const char* UI_TOP = "ui_top";
  static constexpr const char* MENU = "menu";
  static constexpr const char* HUD = "hud";
  static constexpr const char* RESULT = "result";
  static constexpr const char* POPUP_BTM = "popup_btm";
  static constexpr const char* POPUP_FULL = "popup_full";
  static constexpr const char* POPUP = "popup";
  static constexpr const char* POPUP_TOP = "popup_top";
  static constexpr const char* POPUP_REWARD = "popup_reward";
  static constexpr const char* GOODS = "goods";
  static constexpr const char* TUTORIAL = "tutorial";
  static constexpr const char* TUTO_SKIP = "tuto_skip";
  static constexpr const char* BRIGHT = "bright";
  static constexpr const char* BRIGHT_CHAPTER = "bright_chapter";
  static constexpr const char* LOADING = "loading";
  static constexpr const char* POPUP_COMMON = "popup_common";
  static constexpr const char* NOTICE = "notice";
  static constexpr const char* SLEEP = "sleep";
  static constexpr const char* MASK_RESOLUTION_LOW = "mask_resolution_low";
  static constexpr const char* HP_GAUGE = "hp_gauge";
  static constexpr const char* SKILL = "skill";
  static constexpr const char* CHARACTER_PET = "character_pet";

  // Object layers (what the cameras draw).
  static constexpr const char* LAYER_NAME_DEFAULT = "Default";
  static constexpr const char* LAYER_NAME_BG = "bg";
  static constexpr const char* LAYER_NAME_BG_MY = "bg_my";
  static constexpr const char* LAYER_NAME_BG_ENEMY = "bg_enemy";
  static constexpr const char* LAYER_NAME_TEAM_MY = "team_my";
  static constexpr const char* LAYER_NAME_TEAM_ENEMY = "team_enemy";
  static constexpr const char* LAYER_NAME_SKILL_MY = "skill_my";
  static constexpr const char* LAYER_NAME_SKILL_ENEMY = "skill_enemy";
  static constexpr const char* LAYER_NAME_TRAINER = "trainer";
};

class layer_mgr {
 public:
  static constexpr const char* TAG = "layer_mgr";
  // Team sides of ns_team.team_enum.team_type.
  static constexpr int MY_TEAM = 0;
  static constexpr int ENEMY_TEAM = 1;

  static layer_mgr& instance();

  std::string get_layer_name(ns_popup::popup_enum::layer in_layer) const;
  std::string get_layer_name(int in_sorting_layer_index) const;
  // Exact, case-sensitive; -1 for a name that is not a sorting layer.
  int get_sorting_layer_index(std::string_view in_name) const;
  // The engine layer number of an object-layer name; -1 when not defined.
  int name_to_layer(std::string_view in_name) const;
  bool set_layer_recursive(engine::game_object* in_game_obj, std::string_view in_layer_name) const;
  bool set_layer_recursive(engine::game_object* in_game_obj, int in_layer) const;
  template <class Team>
  std::string get_layer_name_team(Team in_team) const {
    return by_team(static_cast<int>(in_team), layer_enum::LAYER_NAME_TEAM_MY, layer_enum::LAYER_NAME_TEAM_ENEMY);
  }
  template <class Team>
  std::string get_layer_name_skill(Team in_team) const {
    return by_team(static_cast<int>(in_team), layer_enum::LAYER_NAME_SKILL_MY, layer_enum::LAYER_NAME_SKILL_ENEMY);
  }
  template <class Team>
  std::string get_layer_name_bg_team(Team in_team) const {
    return by_team(static_cast<int>(in_team), layer_enum::LAYER_NAME_BG_MY, layer_enum::LAYER_NAME_BG_ENEMY);
  }
  // The sorting layer names in drawing order (for engine::sorting_layers::set).
  static const std::vector<std::string>& sorting_layer_names();

 private:
  layer_mgr() = default;
  static std::string by_team(int team, const char* my, const char* enemy);
};

class util_ui_mgr {
 public:
  static constexpr const char* TAG = "util_ui_mgr";
  static util_ui_mgr& instance();

  // A negative value leaves that axis alone.
  bool set_scroll_pos(engine::ui::scroll_rect* in_scroll_view, float in_pos_x, float in_pos_y) const;
  bool set_scroll_center_pos(engine::ui::scroll_rect* in_scroll_view, engine::component* in_obj) const;
  // Only an item under the view's content is accepted.
  bool set_scroll_center_pos(engine::ui::scroll_rect* in_scroll_view, engine::game_object* in_game_obj) const;

 private:
  util_ui_mgr() = default;
};
