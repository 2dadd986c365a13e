#include "game/ui/popup/popup_mgr.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"

namespace ns_popup {

popup_mgr& popup_mgr::instance() {
  static popup_mgr inst;
  return inst;
}

bool popup_mgr::show(popup_enum::index in_index, obj_list in_args) {
  return show_using_params2(in_index, popup_enum::layer::NONE, in_args ? *in_args : obj_arr{});
}

bool popup_mgr::show_using_params(popup_enum::index in_index, obj_arr in_params) {
  return show_using_params2(in_index, popup_enum::layer::NONE, std::move(in_params));
}

bool popup_mgr::show_using_params2(popup_enum::index in_index, popup_enum::layer in_layer, obj_arr in_params) {
  auto& u = util_mgr::instance();
  obj_list packed = u.make_obj_list({in_index, obj(u.make_obj_list(std::move(in_params))), in_layer});
  const int delay = game_info_mgr::instance().is_pause() ? 0 : 1;
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::POPUP_READY, delay, [this](const obj_list& l) { on_show(l); }, packed,
             false) == 1;
}

void popup_mgr::on_show(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return;
  const auto index = util_mgr::instance().convert_to_type<popup_enum::index>(in_obj_list, 0, popup_enum::index::NONE);
  if (index == popup_enum::index::NONE) return;
  // TODO(popups): look the index up in the popup table, load its template
  // under the layer and show it. Until the table exists every request stops
  // here, as a request for an index without a table row does.
}

bool popup_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc) {
  return show_common_popup(in_str_title, in_str_desc, nullptr, nullptr, nullptr, nullptr, true, false);
}

bool popup_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                  logic::enums::callback_with_obj in_callback_ok, obj_list in_obj_list_ok,
                                  logic::enums::callback_with_obj in_callback_cancel, obj_list in_obj_list_cancel,
                                  bool in_is_hide_using_back_btn, bool in_use_close_btn) {
  if (in_str_desc.empty()) return false;
  return show_using_params(popup_enum::index::COMMON_POPUP,
                           {in_str_title, in_str_desc, obj(std::move(in_callback_ok)), obj(std::move(in_obj_list_ok)),
                            obj(std::move(in_callback_cancel)), obj(std::move(in_obj_list_cancel)),
                            in_is_hide_using_back_btn, in_use_close_btn});
}

bool popup_mgr::hide(popup_enum::index in_index, bool /*in_use_tween*/, bool /*in_use_esc*/) {
  if (in_index == popup_enum::index::NONE) return false;
  // TODO(popups): cancel a pending load and hide the live popup. No popup can
  // be live before the popup table exists.
  return false;
}

bool popup_mgr::is_show(popup_enum::index /*in_index*/) const { return false; }

bool popup_mgr::is_show(popup_enum::layer in_layer) const {
  const char* tag = popup_enum::layer_tag(in_layer);
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt || !*tag) return false;
  const engine::game_object* layer_obj = rt->find_with_tag(tag);
  return layer_obj && layer_obj->child_count() > 0;
}

}  // namespace ns_popup
