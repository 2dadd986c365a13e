// Per-language fonts. A font here is the name of a font family of the
// engine's font library (its language code: "ko", "en", "ja", "zh-CN", ...):
// putting a font on a text sets the text's family. Two managers exist, one
// for plain texts and one for rich texts; each is a scene object of the
// first scene holding the fonts, and each text carries an applier
// (font_apply.h) that swaps in the font of the current language.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/data_struct.h"
#include "game/core/event/event.h"
#include "game/core/lang/lang_enum.h"

namespace lib_font {

using font = std::string;  // empty: no font

// The part both managers share: the language table, the fonts and the
// refresh event. `Derived` supplies TAG and the refresh key.
template <class Derived>
class font_mgr_base : public engine::component {
 public:
  using delegate_refresh = std::function<void()>;
  ns_event::event<> event_refresh;

  static Derived* instance() { return instance_.get(); }

  // Set in the scene.
  std::vector<font> font_items;
  std::vector<float> line_spacing_offset_items;
  font font_default_;
  font font_common_;

  const font& font_default() const { return font_default_; }
  const font& font_common() const { return font_common_; }

  void awake() override {
    if (instance_ && instance_.get() != this) {
      rt().destroy(&owner());
      return;
    }
    instance_ = static_cast<Derived*>(this);
    rt().dont_destroy_on_load(&owner());
    init_type_items();
  }
  void on_destroy() override {
    if (instance_.get() == this) instance_.reset();
  }

  // The language table: Chinese at list position 1, Japanese at 0.
  void init_type_items() {
    using L = lang_enum::lang_type;
    type_items_.reset();
    type_items_.add(L::ZH_CN, 1);
    type_items_.add(L::ZH_TW, 1);
    type_items_.add(L::JP, 0);
  }

  font find_font(lang_enum::lang_type in_lang_type) const {
    const int idx = get_type_index(in_lang_type);
    if (idx >= 0) {
      font f = get_font(idx);
      if (!f.empty()) return f;
    }
    return find_font_default(in_lang_type);
  }
  font find_font_default(lang_enum::lang_type in_lang_type) const {
    using L = lang_enum::lang_type;
    return (in_lang_type == L::ENG || in_lang_type == L::KR) ? font_default_ : font_common_;
  }
  // None outside the list.
  font get_font(int in_index) const {
    if (in_index < 0 || in_index >= static_cast<int>(font_items.size())) return {};
    return font_items[static_cast<std::size_t>(in_index)];
  }
  int get_type_index(lang_enum::lang_type in_lang_type) const {
    return type_items_.has_item(in_lang_type) ? type_items_.get_item(in_lang_type) : -1;
  }
  int get_font_index(const font& in_font) const {
    if (in_font.empty()) return -1;
    for (std::size_t i = 0; i < font_items.size(); ++i)
      if (font_items[i] == in_font) return static_cast<int>(i);
    return -1;
  }
  float get_line_spacing_offset(int in_index) const {
    if (in_index < 0 || in_index >= static_cast<int>(line_spacing_offset_items.size())) return 0.0f;
    return line_spacing_offset_items[static_cast<std::size_t>(in_index)];
  }
  float find_line_spacing_offset(const font& in_font) const { return get_line_spacing_offset(get_font_index(in_font)); }
  // The common font is drawn 3 units smaller; every other font as laid out.
  int get_font_size_offset(const font& in_font) const {
    return (!in_font.empty() && in_font == font_common_ && in_font != font_default_) ? -3 : 0;
  }

  int test_index() const { return test_index_; }
  void set_test_index(int v) {
    if (v < 0 || v == test_index_) return;
    test_index_ = v;
    dispatch_refresh(false);
  }

  // Raises the refresh now when direct, else one frame later (a repeated
  // request restarts the wait). False without listeners.
  bool dispatch_refresh(bool in_is_direct);

 private:
  static inline engine::ref<Derived> instance_;
  data_struct<lang_enum::lang_type, int> type_items_;
  int test_index_ = 0;
};

class font_auto_mgr : public font_mgr_base<font_auto_mgr> {
 public:
  static constexpr const char* TAG = "lib_font.font_auto_mgr";
  static constexpr const char* REFRESH_KEY = "font_auto_refresh";
};

class font_tmp_auto_mgr : public font_mgr_base<font_tmp_auto_mgr> {
 public:
  static constexpr const char* TAG = "lib_font.font_tmp_auto_mgr";
  static constexpr const char* REFRESH_KEY = "font_tmp_auto_refresh";
};

// The font of the chat lists: the default font for every channel.
class font_select : public engine::component {
 public:
  static constexpr const char* TAG = "lib_font.font_select";
  font font_default;
  font font_thai;

  void awake() override { init(); }
  bool init();
  font find_font(int in_channel) const;
  font find_font(lang_enum::lang_type in_lang_type) const;

 private:
  bool did_init_ = false;
};

// The families of the baked font table, in the managers' usual order: the
// list holds Japanese then Chinese; Korean is the default (its face also
// draws Latin), Noto Sans the common font.
void set_default_fonts(font_auto_mgr& in_mgr);
void set_default_fonts(font_tmp_auto_mgr& in_mgr);

}  // namespace lib_font
