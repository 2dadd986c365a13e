// The creature-type matchup as the player sees it: a type icon, a grade
// icon, the button that opens the matchup table, and the button that makes
// the talk bubble's advice about the current pairing.
//
// For templates: obj_property needs `img_property_`; obj_advantage its four
// grade objects; btn_matchup its `is_battle_` flag. Each initialises once
// when created (a second init answers false). Clicks pass the click gate.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/units/rules/property/property_enum.h"
#include "game/units/rules/property/property_mgr.h"

namespace ns_property {

// A creature type's icon; a click shows the type's name as a tooltip.
class obj_property : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.obj_property";
  engine::ref<engine::ui::image> img_property_;

  void awake() override { init(); }
  bool init();
  // False for -1 or without image (the previous icon stays); else stores
  // the type and shows its icon.
  bool set_info(int in_property);
  // False without image or sprite (the image is left as it was).
  bool set_icon(int in_property);
  void onClick();
  int property() const { return property_; }
  void set_property(int in_property) { property_ = in_property; }

 private:
  bool did_init_ = false;
  int property_ = -1;
};

// One of the four grade icons of a matchup result (DRAW shows none); a
// click explains the grade.
class obj_advantage : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.obj_advantage";
  using result = property_enum::result;
  using compare_type = property_mgr::compare_type;
  engine::ref<engine::game_object> game_obj_icon_strong_;
  engine::ref<engine::game_object> game_obj_icon_strong_some_;
  engine::ref<engine::game_object> game_obj_icon_weak_some_;
  engine::ref<engine::game_object> game_obj_icon_weak_;

  void awake() override { init(); }
  bool init();
  bool set_info(result in_result, compare_type in_compare_type);
  bool reset();
  void onClick();
  result get_result() const { return result_; }
  void set_result(result in_result) { result_ = in_result; }
  compare_type get_compare_type() const { return compare_type_; }
  void set_compare_type(compare_type in_type) { compare_type_ = in_type; }
  // The grade icon shown now; null when none is.
  engine::game_object* shown_icon() const;

 private:
  bool did_init_ = false;
  result result_ = result::NONE;
  compare_type compare_type_ = compare_type::SKILL;
};

// Opens the matchup table (in battle it marks the active creatures' skills).
class btn_matchup : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.btn_matchup";
  bool is_battle_ = false;

  void awake() override { init(); }
  bool init();
  void onClick();
  bool is_battle() const { return is_battle_; }

 private:
  bool did_init_ = false;
};

// Hands an advice text about the current pairing to the battle's talk bubble.
class btn_matchup_advice_ghost : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.btn_matchup_advice_ghost";
  static constexpr const char* COLOR_HIGHLIGHT = "#FFF999";

  void awake() override { init(); }
  bool init();
  void onClick();
  // Empty when either side has no active creature.
  static std::string str_advice();
  // The advice for a pairing of two types (the rule behind str_advice).
  static std::string str_advice(int in_my_type, int in_enemy_type);
  static property_enum::compatibility calc_compatibility(property_enum::result in_result);

 private:
  bool did_init_ = false;
};

}  // namespace ns_property
