// A drop-down: a caption showing the chosen option; a press opens a list of
// the options (over everything, with a full-screen blocker behind it that
// closes the list when pressed), a press on an option chooses it.
//
// The list is built from `style` each time it opens, below the drop-down,
// or above it when there is no room below on the canvas. A list longer than
// `max_list_height` scrolls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class text;
class image;

struct dropdown_option {
  std::string text;
  std::shared_ptr<const sprite> icon;
};

struct dropdown_style {
  std::shared_ptr<const sprite> list_background;  // sliced
  std::shared_ptr<const sprite> item_background;  // sliced
  std::shared_ptr<const sprite> check;            // mark of the chosen option
  engine::color list_color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::color frame_color{0.6f, 0.65f, 0.75f, 1.0f};
  engine::color item_color{1.0f, 1.0f, 1.0f, 0.0f};
  engine::color item_highlight{0.85f, 0.92f, 1.0f, 1.0f};
  engine::color chosen_color{0.88f, 0.93f, 1.0f, 1.0f};
  engine::color text_color{0.15f, 0.15f, 0.2f, 1.0f};
  engine::color check_color{0.2f, 0.45f, 0.9f, 1.0f};
  float item_height = 40.0f;
  float font_size = 18.0f;
  float max_list_height = 240.0f;
  float padding = 6.0f;
  int sort_order = 30000;  // the list canvas; the blocker is one lower
};

class dropdown : public selectable, public pointer_click_handler, public submit_handler, public cancel_handler {
 public:
  std::vector<dropdown_option> options;
  dropdown_style style;

  text* caption_text() const { return caption_.get(); }
  void set_caption_text(text* t);
  image* caption_image() const { return caption_image_.get(); }
  void set_caption_image(image* i);
  // Language for the caption and the list texts (empty: current).
  std::string language;

  int value() const { return value_; }
  void set_value(int v);
  void set_value_without_notify(int v);
  void add_options(const std::vector<std::string>& texts);
  void clear_options();
  // Shows the chosen option in the caption (after editing `options`).
  void refresh_shown_value();

  void show();
  void hide();
  bool is_expanded() const { return static_cast<bool>(list_); }

  ui_event<int> on_value_changed;
  ui_event<> on_show;  // the list opened
  ui_event<> on_hide;  // the list closed

  // The list's items while open (tests press them).
  std::vector<game_object*> items() const;

  void awake() override;
  void on_disable() override;
  void on_destroy() override;
  void on_pointer_click(pointer_event_data& e) override;
  void on_submit(base_event_data& e) override;
  void on_cancel(base_event_data& e) override;

 private:
  void set(int v, bool notify);
  void choose(int index);

  ref<text> caption_;
  ref<image> caption_image_;
  int value_ = 0;
  ref<game_object> list_;
  ref<game_object> blocker_;
  std::vector<ref<game_object>> items_;
};

}  // namespace engine::ui
