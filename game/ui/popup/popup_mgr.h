// The one place through which popups are opened and closed. A request waits
// one frame (none while the game is paused) and then looks its index up in
// the popup table.
#pragma once

#include <string>

#include "game/core/logic_enums.h"
#include "game/core/enums/popup_enum.h"

namespace ns_popup {

class popup_mgr {
 public:
  static constexpr const char* TAG = "ns_popup.popup_mgr";
  static popup_mgr& instance();

  // Request to open a popup on its table layer; whether the wait started.
  bool show(popup_enum::index in_index, obj_list in_args);
  bool show_using_params(popup_enum::index in_index, obj_arr in_params);
  bool show_using_params2(popup_enum::index in_index, popup_enum::layer in_layer, obj_arr in_params);
  // COMMON_POPUP without callbacks, closable by the back key, no close button.
  bool show_common_popup(const std::string& in_str_title, const std::string& in_str_desc);
  // Refuses an empty description.
  bool show_common_popup(const std::string& in_str_title, const std::string& in_str_desc,
                         logic::enums::callback_with_obj in_callback_ok, obj_list in_obj_list_ok,
                         logic::enums::callback_with_obj in_callback_cancel, obj_list in_obj_list_cancel,
                         bool in_is_hide_using_back_btn, bool in_use_close_btn);

  bool hide(popup_enum::index in_index, bool in_use_tween, bool in_use_esc);
  // A live popup of the index exists.
  bool is_show(popup_enum::index in_index) const;
  // The layer object is found and has at least one child.
  bool is_show(popup_enum::layer in_layer) const;

 private:
  popup_mgr() = default;
  void on_show(const obj_list& in_obj_list);
};

}  // namespace ns_popup
