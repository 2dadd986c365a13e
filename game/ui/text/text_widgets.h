// Small text widgets: a label that shows a language text with an optional
// decoration, a text style preset, and the read-only nickname and user-id
// lines that copy their value to the clipboard.
#pragma once

#include <string>

#include "engine/ui/text.h"

namespace ns_text {

enum class ADD_TYPE : int { NONE = 0, APOSTROPHE = 1, LINE = 2, BRACKET_SOFT = 3, BRACKET_HARD = 4, BRACKET_LINE = 5 };

// A label showing the language text of `str_lang` (or a text given before it
// initialised), decorated by `add_type`. `text_common` sits on a plain text,
// `text_common_tmp` on a rich text; they behave the same.
class text_common_base : public engine::component {
 public:
  std::string str_lang;
  ADD_TYPE add_type = ADD_TYPE::NONE;

  // Empty without a text component.
  std::string text() const;
  // Before initialisation only stored (and decorated when it initialises);
  // afterwards written as given.
  void set_text(const std::string& in_str);
  // 0 without a text component.
  float alpha() const;
  // Below 0 ignored; afterwards only the alpha of the text colour changes.
  void set_alpha(float in_alpha);

  engine::ui::text* txt() const { return txt_.get(); }
  bool did_init() const { return did_init_; }

  void awake() override { init(); }
  void on_destroy() override { dispose(); }
  bool init();
  void dispose();

 private:
  engine::ref<engine::ui::text> txt_;
  bool did_init_ = false;
  std::string reserved_str_;
  float reserved_alpha_ = -1.0f;
};

class text_common : public text_common_base {
 public:
  static constexpr const char* TAG = "text_common";
};
class text_common_tmp : public text_common_base {
 public:
  static constexpr const char* TAG = "text_common_tmp";
};

// A style preset applied to the text of the same object on creation.
class text_setting : public engine::component {
 public:
  static constexpr const char* TAG = "text_setting";
  int font_size = 26;
  engine::ui::font_style font_style = engine::ui::font_style::normal;
  bool use_outline = true;
  bool use_shadow = true;

  void awake() override;
};

// "Nickname : {nickname}"; hides itself for an empty nickname.
class nickname_viewer : public engine::component {
 public:
  static constexpr const char* TAG = "nickname_viewer";
  engine::ui::text* txt = nullptr;  // set in the scene

  void awake() override { refresh(); }
  void refresh();
  void onCopyClick();
};

// "User ID : {display id}(test)"; hides itself for an empty id. Copies the
// plain id.
class uid_viewer : public engine::component {
 public:
  static constexpr const char* TAG = "uid_viewer";
  engine::ui::text* txt = nullptr;  // set in the scene

  void awake() override { refresh(); }
  void refresh();
  void onCopyClick();
};

}  // namespace ns_text
