// The popup base every dialog, toast and tooltip derives from, and the popup
// table: where each popup's template lives, which layer it is shown on, and
// how the manager treats it. A popup declares its row where its module
// registers its templates (register_popup); the table holds every row
// registered so far.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/events.h"
#include "game/core/data_struct.h"
#include "game/core/obj_list.h"
#include "game/core/enums/popup_enum.h"
#include "game/ui/tween/tween_alpha.h"

namespace engine {
class game_object;
class runtime;
}  // namespace engine

namespace ns_popup {

// One row of the popup table (read-only after construction).
class popup_info {
 public:
  popup_info(std::string in_path, std::string in_filename_pc, std::string in_filename_mobile,
             popup_enum::layer in_layer = popup_enum::layer::POPUP, bool in_is_real_popup = true,
             bool in_is_showing_index_list_add_enable = true)
      : path_(std::move(in_path)),
        filename_pc_(std::move(in_filename_pc)),
        filename_mobile_(std::move(in_filename_mobile)),
        layer_(in_layer),
        is_real_popup_(in_is_real_popup),
        is_showing_index_list_add_enable_(in_is_showing_index_list_add_enable) {}

  const std::string& path() const { return path_; }
  const std::string& filename_pc() const { return filename_pc_; }
  const std::string& filename_mobile() const { return filename_mobile_; }
  popup_enum::layer layer() const { return layer_; }
  bool is_real_popup() const { return is_real_popup_; }
  bool is_showing_index_list_add_enable() const { return is_showing_index_list_add_enable_; }
  // The PC file while the PC layout is in use, else the phone file.
  const std::string& filename() const;

 private:
  std::string path_;
  std::string filename_pc_;
  std::string filename_mobile_;
  popup_enum::layer layer_ = popup_enum::layer::POPUP;
  bool is_real_popup_ = true;
  bool is_showing_index_list_add_enable_ = true;
};

// Whether the PC layout is in use (the scene manager's platform, through the
// interface's services).
bool is_pc_layout();

// A popup's row as its module declares it: the index, the template folder,
// the landscape (PC) and portrait file names, the layer, whether it is a
// real popup (hide_all and the back key count it) and whether it joins the
// list of shown popups (the back key closes the front one of that list).
struct popup_row {
  popup_enum::index index = popup_enum::index::NONE;
  const char* path = "";
  const char* filename_pc = "";
  const char* filename_mobile = "";
  popup_enum::layer layer = popup_enum::layer::POPUP;
  bool is_real_popup = true;
  bool is_showing_index_list_add_enable = true;
};

using popup_builder = std::function<void(engine::game_object&)>;

// Declares a popup: its row for the popup table and its templates with the
// runtime, under "path/file" for each layout. A row whose two file names are
// the same takes one template; without a portrait builder the landscape one
// builds both files. A row with an index outside the table, an empty folder
// or file name, or no builder is refused (false) and nothing is registered.
// Declaring an index again replaces its row and its templates.
bool register_popup(engine::runtime& rt, const popup_row& in_row, popup_builder in_build_pc,
                    popup_builder in_build_mobile = nullptr);

// The popup table: the rows declared so far, in the order they were first
// declared.
class util_popup_info {
 public:
  const popup_info* get_item(popup_enum::index in_index) const;
  std::string get_path(popup_enum::index in_index) const;
  std::string get_filename(popup_enum::index in_index) const;
  popup_enum::layer get_layer(popup_enum::index in_index) const;
  bool is_real_popup(popup_enum::index in_index) const;
  bool is_showing_index_list_add_enable(popup_enum::index in_index) const;
  const data_struct<popup_enum::index, std::shared_ptr<popup_info>>& items() const;
};

class popup : public engine::component, public engine::ui::pointer_click_handler {
 public:
  static constexpr float TWEEN_DURATION = 0.15f;

  // The creation hook: init, the fade, events, reset, low-resolution insets.
  void awake() override;
  // The trace tells of every shown popup that goes, however it goes: hidden,
  // or taken away with its scene.
  void on_destroy() override;

  virtual bool init() = 0;
  virtual bool reset() { return false; }
  virtual void onCloseClick();
  virtual void onBgClick();
  void on_pointer_click(engine::ui::pointer_event_data& e) override;
  virtual bool add_event();
  virtual bool remove_event();
  // Fills the popup from the request's arguments; false refuses them.
  virtual bool set_info(const obj_list& in_args) = 0;
  virtual bool show(bool in_use_tween);
  virtual bool show_complete();
  virtual bool hide(bool in_use_tween, bool in_use_esc = false);
  virtual bool hide_internal();
  virtual void dispose();
  virtual bool is_hide_using_back_btn() const { return is_hide_using_back_btn_; }

  void onHomeClick();
  void set_base_info(popup_enum::index in_index, popup_enum::layer in_layer);

  popup_enum::index popup_index() const { return popup_index_; }
  popup_enum::layer layer() const { return layer_; }
  bool is_hide_when_click_dark_layer() const { return is_hide_when_click_dark_layer_; }
  bool did_add_event() const { return did_add_event_; }
  bool did_click() const { return did_click_; }
  bool is_bg_click() const { return is_bg_click_; }
  ns_tween::tween_alpha_ui* tween() const { return tween_.get(); }
  // A template may give its own fade (used unchanged).
  void set_tween(ns_tween::tween_alpha_ui* in_tween) { tween_ = engine::ref<ns_tween::tween_alpha_ui>(in_tween); }

 protected:
  void set_is_hide_using_back_btn(bool v) { is_hide_using_back_btn_ = v; }
  void set_is_hide_when_click_dark_layer(bool v) { is_hide_when_click_dark_layer_ = v; }
  void set_did_add_event(bool v) { did_add_event_ = v; }
  void set_did_click(bool v) { did_click_ = v; }
  void set_is_bg_click(bool v) { is_bg_click_ = v; }

 private:
  bool is_hide_when_click_dark_layer_ = true;
  bool is_hide_using_back_btn_ = true;
  popup_enum::index popup_index_ = popup_enum::index::NONE;
  popup_enum::layer layer_ = popup_enum::layer::NONE;
  engine::ref<ns_tween::tween_alpha_ui> tween_;
  bool did_add_event_ = false;
  bool did_click_ = false;
  bool is_bg_click_ = false;
};

}  // namespace ns_popup
