// Font appliers: a component on a text object that puts the current
// language's font on the text once per language and corrects its size and
// line spacing by the font's offsets. `font_auto` serves plain texts (whole
// sizes), `font_tmp_auto` rich texts (fractional sizes).
#pragma once

#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/scene_helpers/util_mgr_ui.h"
#include "game/ui/font/font_mgr.h"

namespace lib_font {

template <class Mgr, class Size>
class font_apply_base : public ns_custom::callback::SceneObjectCustomCallback, public font_common_interface {
 public:
  // Set in the scene.
  bool convert_line_spacing = false;
  bool need_change_kr = true;
  bool only_vietnam = false;

  bool did_set() const { return did_set_; }
  float line_spacing_default() const { return line_spacing_default_; }
  Size font_size_default() const { return font_size_default_; }
  Size font_size_default_max() const { return font_size_default_max_; }

  void awake() override;
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;

  bool set_font();
  bool set_font_common() override;
  bool refresh_setting(engine::ui::text* in_text);
  bool set_default_setting(engine::ui::text* in_text);
  void on_refresh();

 private:
  static bool recorded(Size v);
  bool did_set_ = false;
  float line_spacing_default_ = -1.0f;
  Size font_size_default_ = static_cast<Size>(-1);
  Size font_size_default_max_ = static_cast<Size>(-1);
};

class font_auto : public font_apply_base<font_auto_mgr, int> {
 public:
  static constexpr const char* TAG = "lib_font.font_auto";
  bool is_rich_text() const override { return false; }
};

class font_tmp_auto : public font_apply_base<font_tmp_auto_mgr, float> {
 public:
  static constexpr const char* TAG = "lib_font.font_tmp_auto";
  bool is_rich_text() const override { return true; }
};

}  // namespace lib_font
