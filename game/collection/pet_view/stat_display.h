// Stat display pieces for templates: a stat's symbol and items showing a
// stat's name and value, with a difference or a min-max pair. They check
// their references when made; screens fill their texts themselves.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ns_stat {

class stat_symbol : public engine::component {
 public:
  static constexpr const char* TAG = "ns_stat.stat_symbol";
  engine::ref<engine::ui::image> img_;
  void awake() override;
};

class stat_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_stat.stat_item";
  engine::ref<stat_symbol> symbol_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_value_;
  void awake() override;
  bool reset() { return true; }
};

class stat_item_diff : public engine::component {
 public:
  static constexpr const char* TAG = "ns_stat.stat_item_diff";
  engine::ref<stat_symbol> symbol_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_value_;
  engine::ref<engine::ui::text> txt_diff_;
  void awake() override;
  bool reset() { return true; }
  engine::game_object* get_game_obj() { return &owner(); }
};

class stat_item_minmax : public engine::component {
 public:
  static constexpr const char* TAG = "ns_stat.stat_item_minmax";
  engine::ref<stat_symbol> symbol_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_value_;
  void awake() override;
  bool reset() { return true; }
  engine::game_object* get_game_obj() { return &owner(); }

  // Adding enables the text's outline (making one when its object has
  // none); removing disables an existing one. False without text, and when
  // removing from an object without outline.
  static bool set_outline(engine::ui::text* in_txt, bool in_is_add);
  bool set_name_outline(bool in_is_add) { return set_outline(txt_name_.get(), in_is_add); }
  bool set_value_outline(bool in_is_add) { return set_outline(txt_value_.get(), in_is_add); }
  void set_name_color(engine::color in_color);
  void set_value_color(engine::color in_color);
};

}  // namespace ns_stat
