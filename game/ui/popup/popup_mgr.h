// The one place through which popups are opened and closed. A request waits
// one frame (none while the game is paused), then looks its index up in the
// popup table, finds the layer object of the current scene by its tag and
// either refreshes the popup already open or loads the template and makes a
// fresh popup under the layer, fading it in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "game/core/data_struct.h"
#include "game/core/logic_enums.h"
#include "game/core/enums/popup_enum.h"
#include "game/ui/popup/popup.h"

namespace ns_popup {

class popup_mgr {
 public:
  static constexpr const char* TAG = "ns_popup.popup_mgr";
  static popup_mgr& instance();

  // --- opening ---------------------------------------------------------------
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
  bool show_common_confirm_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                 logic::enums::callback_with_obj in_callback_ok, obj_list in_obj_list_ok,
                                 logic::enums::callback_with_obj in_callback_cancel, obj_list in_obj_list_cancel,
                                 const std::string& in_str_btn_confirm, bool in_is_hide_using_back_btn);
  // Closes an open exit confirmation instead (false).
  bool show_exit_popup(logic::enums::callback in_callback_yes);
  bool show_exit_popup(const std::string& in_str_title, const std::string& in_str_desc,
                       const std::string& in_str_btn_yes, logic::enums::callback in_callback_yes);
  // Sizes without templates: they accept the common arguments and open nothing.
  bool show_common_medium_popup(const std::string&, const std::string&) { return false; }
  bool show_common_medium_popup(const std::string&, const std::string&, logic::enums::callback_with_obj, obj_list,
                                logic::enums::callback_with_obj, obj_list, bool, bool) {
    return false;
  }
  bool show_common_big_popup(const std::string&, const std::string&) { return false; }
  bool show_common_big_popup(const std::string&, const std::string&, logic::enums::callback_with_obj, obj_list,
                             logic::enums::callback_with_obj, obj_list, bool, bool) {
    return false;
  }
  bool show_common_confirm_medium_popup(const std::string&, const std::string&, logic::enums::callback_with_obj,
                                        obj_list, logic::enums::callback_with_obj, obj_list, const std::string&,
                                        bool) {
    return false;
  }
  bool show_giveup_popup(const std::string&, const std::string&, logic::enums::callback_with_obj, obj_list,
                         logic::enums::callback_with_obj, obj_list, const std::string&, bool) {
    return false;
  }

  // --- closing ---------------------------------------------------------------
  bool hide(popup_enum::index in_index, bool in_use_tween, bool in_use_esc);
  bool hide_all(bool in_is_only_real_popup, bool in_is_only_showing_index, popup_enum::index in_except_index);
  // Forgets an index (destroys a live popup); whether a live object went.
  bool remove_item(popup_enum::index in_index);
  // Drops pending requests, entries whose object is gone and the showing list.
  bool reset();

  // --- queries ---------------------------------------------------------------
  // A live popup of the index exists.
  bool is_show(popup_enum::index in_index) const;
  // The layer object is found and has at least one child.
  bool is_show(popup_enum::layer in_layer) const;
  bool is_show_anything() const;
  bool is_show_anything_except(const std::vector<popup_enum::index>& in_indexes) const;
  bool is_front_popup_exist(popup_enum::index in_index) const;
  popup_enum::index last_showing_index() const;
  bool is_real_popup(popup_enum::index in_index) const { return util_popup_info_.is_real_popup(in_index); }
  bool is_hide_enable_when_click(popup_enum::index in_index) const;
  bool is_hide_using_back_btn(popup_enum::index in_index) const;
  bool move_to_top(popup_enum::index in_index);
  bool is_result_popup_showing() const { return false; }

  // The live popup of an index, or none.
  popup* get_popup(popup_enum::index in_index) const;
  const std::vector<popup_enum::index>& showing_index_list() const { return showing_index_list_; }
  const std::vector<popup_enum::index>& loading_index_list() const { return loading_index_list_; }
  const util_popup_info& popup_info_table() const { return util_popup_info_; }
  // The registered indexes in creation order (live or not).
  const std::vector<popup_enum::index>& registered_indexes() const { return items_.index_list(); }

 private:
  popup_mgr();
  void on_show(const obj_list& in_obj_list);
  void on_load_complete(const std::string& in_path, std::shared_ptr<const engine::object_template> in_item,
                        const obj_list& in_obj_list);
  void on_load_failed(popup_enum::index in_index, const std::string& in_path, const std::string& in_reason);
  popup* make_popup(popup_enum::index in_index, const engine::object_template* in_template, const obj_list& in_args,
                    popup_enum::layer in_layer);
  void refresh_layer();
  engine::game_object* get_layer_obj(popup_enum::layer in_layer) const;
  bool add_showing_index(popup_enum::index in_index);
  bool remove_showing_index(popup_enum::index in_index);
  bool remove_loading_index(popup_enum::index in_index);

  data_struct<popup_enum::index, engine::ref<popup>> items_;
  data_struct<popup_enum::layer, engine::ref<engine::game_object>> layer_items_;
  std::vector<popup_enum::index> showing_index_list_;
  std::vector<popup_enum::index> loading_index_list_;
  util_popup_info util_popup_info_;
};

}  // namespace ns_popup
