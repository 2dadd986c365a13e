// The language select: the eleven languages in their order with the current
// one marked; a confirmed choice stores the language and restarts the game
// through the login scene, so every table and text loads again in it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/event/event.h"
#include "game/core/lang/lang_enum.h"
#include "game/ui/font/font_mgr.h"
#include "game/ui/popup/popup.h"

namespace ns_lang_select {

// One look of a language item (normal or selected): its text and font.
class obj_abstract : public engine::component {
 public:
  engine::ref<engine::ui::text> txt;
  engine::ref<lib_font::font_select> font_select;

  virtual const char* TAG() const = 0;
  void awake() override { init(); }
  bool init();
  bool set_info(lang_enum::lang_type in_lang_type);
  bool set_text(lang_enum::lang_type in_lang_type);
  lib_font::font find_font(lang_enum::lang_type in_lang_type) const;

 private:
  bool did_init_ = false;
};

class obj_normal : public obj_abstract {
 public:
  const char* TAG() const override { return "ns_lang_select.obj_normal"; }
};

class obj_select : public obj_abstract {
 public:
  const char* TAG() const override { return "ns_lang_select.obj_select"; }
};

class list_language : public engine::component {
 public:
  static constexpr const char* TAG = "ns_lang_select.list_language";
  using delegate_select = std::function<void(list_language*)>;
  ns_event::event<list_language*> event_select;
  engine::ref<obj_normal> obj_normal_;
  engine::ref<obj_select> obj_select_;

  void awake() override { init(); }
  bool init();
  bool set_info(lang_enum::lang_type in_lang_type);
  bool set_state();
  void onClick();
  engine::game_object* get_game_obj() { return &owner(); }
  lang_enum::lang_type lang_type() const { return lang_type_; }

 private:
  lang_enum::lang_type lang_type_ = lang_enum::lang_type::NONE;
  bool did_init_ = false;
};

// A single-object item: the name and a check mark on the current language.
class btn_list_select_language : public engine::component {
 public:
  static constexpr const char* TAG = "ns_lang_select.btn_list_select_language";
  ns_event::event<btn_list_select_language*> event_select;
  engine::ref<engine::ui::text> txt_name;
  engine::ref<engine::game_object> game_obj_check;

  void awake() override { init(); }
  bool init();
  bool set_info(lang_enum::lang_type in_lang_type);
  void onClick();
  lang_enum::lang_type lang_type() const { return lang_type_; }

 private:
  lang_enum::lang_type lang_type_ = lang_enum::lang_type::NONE;
  bool did_init_ = false;
};

class list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_lang_select.list";
  // The item template's load path (the engine copies templates, not live
  // objects) and where the items go.
  std::string prefab_item;
  engine::ref<engine::game_object> transform_parent;
  std::vector<list_language*> items;

  void on_destroy() override { dispose_items(); }
  bool make_items();
  bool dispose_items();
  void onItemSelect(list_language* in_item);
  // The confirmation's callback: [chosen language].
  static void onLangSelect(const obj_list& in_args);

 private:
  bool has_list_ = true;
};

class lang_select : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_lang_select.lang_select";
  static constexpr const char* PATH = "prefab/ui/popup/lang_select/lang_select";
  static constexpr const char* ITEM_PATH = "prefab/ui/popup/lang_select/list_language";
  engine::ref<ns_lang_select::list> list_;

  bool init() override { return true; }
  bool set_info(const obj_list& in_obj_list) override;
  bool make_list();
};

void register_lang_select_template(engine::runtime& in_rt);

}  // namespace ns_lang_select
