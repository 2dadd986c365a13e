// What the core asks of the interface above it: the common dialog, the sleep
// screen and the inquiry popup shown or hidden, whether the sleep screen or a
// full-screen menu is open, and whether a list is being dragged. The
// interface answers in ns_ui::install_answers; unanswered (a game without an
// interface), nothing opens and nothing is shown.
#pragma once

#include <string>

#include "game/core/enums/popup_enum.h"
#include "game/core/obj_list.h"

namespace ns_interface {

class interface_questions {
 public:
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  virtual ~interface_questions() = default;

  virtual bool show_common_popup(const std::string& /*in_str_title*/, const std::string& /*in_str_desc*/) {
    return false;
  }
  virtual bool show_popup(index /*in_index*/, obj_list /*in_args*/) { return false; }
  virtual bool show_popup_using_params2(index /*in_index*/, layer /*in_layer*/, obj_arr /*in_params*/) {
    return false;
  }
  virtual bool hide_popup(index /*in_index*/, bool /*in_use_tween*/, bool /*in_use_esc*/) { return false; }
  // A popup of the layer is open.
  virtual bool is_popup_layer_show(layer /*in_layer*/) const { return false; }
  // The sleep screen is open (the battle sleeps under it).
  virtual bool is_battle_sleep_ing() const { return false; }
  // A list view is being dragged.
  virtual bool is_list_scrolling() const { return false; }
};

}  // namespace ns_interface
