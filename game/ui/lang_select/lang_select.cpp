/*
 * Builds the language popup and carries a choice through to the restart. Opening the popup makes
 * the list create one item per offered language; a click on an item raises event_select, which
 * leads to onItemSelect and a confirmation, and only the confirmed callback stores the language
 * and logs in again. The item template must be registered before the list is filled, because
 * make_items gives up without it.
 */
#include "game/ui/lang_select/lang_select.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/palette/palette.h"
#include "game/core/text/text_form.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/ui/lang_select/restart_questions.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_lang_select {

using L = lang_enum::lang_type;

// --- looks ------------------------------------------------------------------------------------

bool obj_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* f = font_select.get()) f->init();
  return true;
}

lib_font::font obj_abstract::find_font(lang_enum::lang_type) const {
  // Without a selector the result is empty, and set_text then leaves the text's own family in
  // place.
  return font_select.get() ? font_select->font_default : lib_font::font();
}

bool obj_abstract::set_text(lang_enum::lang_type in_lang_type) {
  auto* t = txt.get();
  if (!t) return false;
  const lib_font::font f = find_font(in_lang_type);
  if (!f.empty()) t->set_language(f);
  t->set_text(lang_mgr::instance().str_lang(in_lang_type));
  return true;
}

bool obj_abstract::set_info(lang_enum::lang_type in_lang_type) { return set_text(in_lang_type); }

// --- items ------------------------------------------------------------------------------------------

bool list_language::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* n = obj_normal_.get()) n->init();
  if (auto* s = obj_select_.get()) s->init();
  return true;
}

bool list_language::set_info(lang_enum::lang_type in_lang_type) {
  // NONE is refused before anything is stored, so the item keeps its earlier language and texts.
  if (in_lang_type == L::NONE) return false;
  lang_type_ = in_lang_type;
  // Both looks get the name, although one is hidden, because set_state only switches visibility.
  if (auto* n = obj_normal_.get()) n->set_info(in_lang_type);
  if (auto* s = obj_select_.get()) s->set_info(in_lang_type);
  return set_state();
}

bool list_language::set_state() {
  auto& u = util_mgr::instance();
  // Hiding both first means that exactly one look can remain, whichever was shown before. The
  // current language is read now, so a later change shows only after another call.
  u.set_visible_obj(obj_normal_.get(), false);
  u.set_visible_obj(obj_select_.get(), false);
  const bool current = lang_type_ == game_info_mgr::instance().lang_type();
  // The cast gives the two branches a common type; obj_select and obj_normal pointers do not
  // convert to each other.
  u.set_visible_obj(current ? static_cast<engine::component*>(obj_select_.get()) : obj_normal_.get(), true);
  return true;
}

void list_language::onClick() {
  // A click that arrives while a list is scrolling is not taken as a choice.
  if (!event_select.has_listener() || lang_type_ == L::NONE || game_info_mgr::instance().is_scrolling()) return;
  game_mgr::instance().btn_click(true, false);
  event_select.raise(this);
}

bool btn_list_select_language::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool btn_list_select_language::set_info(lang_enum::lang_type in_lang_type) {
  if (in_lang_type == L::NONE) return false;
  lang_type_ = in_lang_type;
  auto& u = util_mgr::instance();
  u.set_text(txt_name.get(), lang_mgr::instance().str_lang(in_lang_type));
  // The mark is set or cleared on each call, so an item can be reused for another language.
  u.set_visible_obj(game_obj_check.get(), in_lang_type == game_info_mgr::instance().lang_type());
  return true;
}

void btn_list_select_language::onClick() {
  if (!event_select.has_listener() || lang_type_ == L::NONE) return;
  game_mgr::instance().btn_click(true, false);
  event_select.raise(this);
}

// --- list -----------------------------------------------------------------------------------------------

bool list::dispose_items() {
  // The list holds raw pointers, so it is emptied right after the objects are disposed of;
  // on_destroy comes through here too.
  for (list_language* i : items)
    if (i) util_mgr::instance().dispose(&i->owner());
  items.clear();
  return true;
}

bool list::make_items() {
  engine::game_object* parent = transform_parent.get();
  // Checked before the old items go, so a missing template or parent leaves the present list
  // untouched.
  if (prefab_item.empty() || !parent || !rt().templates().has(prefab_item)) return false;
  // Each call rebuilds the list from nothing, which keeps repeated openings from doubling the
  // items.
  dispose_items();
  for (const L lang : lang_mgr::offered_lang_types()) {
    engine::game_object* o = rt().instantiate(prefab_item, parent);
    auto* item = o ? o->get_component<list_language>() : nullptr;
    if (!item) continue;
    o->set_active(true);
    item->init();
    item->set_info(lang);
    // Without this listener list_language::onClick returns early and the item does not react.
    item->event_select.add(this, &list::onItemSelect);
    items.push_back(item);
  }
  return true;
}

void list::onItemSelect(list_language* in_item) {
  if (!in_item || in_item->lang_type() == L::NONE) return;
  const L chosen = in_item->lang_type();
  auto& lm = lang_mgr::instance();
  // Choosing the language already in use ends with a notice, since a restart would change nothing.
  if (chosen == game_info_mgr::instance().lang_type()) {
    ns_notice::notice_mgr::instance().show_error_notice("LANG_SELECT_SAME_NOTICE");
    return;
  }
  auto& u = util_mgr::instance();
  const std::string name = u.str_color(lm.str_lang(chosen), ns_palette::HEX_VALUE);
  // The coloured name takes the place of "{0}" in the translated sentence, so each language
  // decides where the name stands.
  std::string desc = core_text::replace_all(lm.get_text("LANG_SELECT_CONFIRM"), "{0}", name);
  // The restart goes through the title: a run that cannot be continued
  // from there yet is lost, and the player is told so first.
  if (ns_seam::ask<restart_questions>().is_run_lost_by_restart())
    desc += "\n\n" + u.str_color(lm.get_text("LANG_SELECT_RUN_LOST"), ns_palette::HEX_WARN);
  // The chosen language travels as the only argument, and onLangSelect reads it back at index 0.
  // The callback is static, so it needs no live list when the player confirms.
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lm.get_text("LANG_SELECT"), desc,
      &list::onLangSelect, util_mgr::instance().make_obj_list({chosen}), nullptr, nullptr, lm.get_text("CONFIRM"),
      true);
}

void list::onLangSelect(const obj_list& in_args) {
  if (!in_args) return;
  const L chosen = util_mgr::instance().convert_to_type<L>(in_args, 0, L::ENG);
  if (chosen == L::NONE) return;
  // Stored before the relogin, which would otherwise load everything again in the old language.
  game_info_mgr::instance().set_lang_type(chosen);
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::LANG_SELECT, true, false);
  game_mgr::instance().relogin(false, "");
}

// --- popup ------------------------------------------------------------------------------------------------

bool lang_select::make_list() { return list_.get() && list_->make_items(); }

bool lang_select::set_info(const obj_list&) {
  // The popup uses no arguments and rebuilds its items at each call, so the mark follows the
  // current language. The result of make_list does not affect the return value.
  make_list();
  return true;
}

// --- template ------------------------------------------------------------------------------------------------

namespace {

using engine::ui::anchor_preset;
namespace factory = engine::ui::factory;

template <class O>
O* make_look(engine::game_object& in_item, const char* in_name, const char* in_sprite, engine::color in_color) {
  auto* img = ns_ui::parts::make_panel(in_item, in_name, {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, in_sprite);
  // The look lies over the whole item; if it took raycasts, it would catch the clicks meant for
  // the item's button.
  img->raycast_target = false;
  auto* t = ns_ui::parts::make_label(img->owner(), "txt", {anchor_preset::stretch_all, {0, 2}, {-24, -8}, true}, 24.0f,
                                     in_color);
  // Long names shrink from 24 down to 14 to stay inside the frame.
  t->set_best_fit(true, 14, 24);
  auto* o = img->owner().add_component<O>();
  o->txt = engine::ref<engine::ui::text>(t);
  return o;
}

void build_item(engine::game_object& item) {
  auto* r = engine::ui::ensure_rect_transform(item);
  r->set_size_delta({264, 64});
  auto* img = item.add_component<engine::ui::image>();
  // Almost fully transparent: the image is there as the button's graphic and click area, while the
  // visible frame comes from the looks.
  img->set_color({1, 1, 1, 0.001f});
  auto* b = item.add_component<engine::ui::button>();
  b->set_target_graphic(img);
  auto* it = item.add_component<list_language>();
  it->obj_normal_ =
      engine::ref<obj_normal>(make_look<obj_normal>(item, "obj_normal", "frame_slot", {0.21f, 0.16f, 0.29f, 1}));
  it->obj_select_ =
      engine::ref<obj_select>(make_look<obj_select>(item, "obj_select", "btn_green_normal", engine::color::white()));
  // The listener holds a ref, not the raw pointer, so a click after the component is gone does
  // nothing.
  engine::ref<list_language> self(it);
  b->on_click.add_listener([self] {
    if (auto* s = self.get()) s->onClick();
  });
}

void build(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  engine::ui::text* title = nullptr;
  engine::game_object& panel = ns_ui::parts::make_dialog_panel(root, 600, 620, title);
  title->set_text(lang_mgr::instance().get_text("LANG_SELECT"));
  auto* p = root.add_component<lang_select>();
  engine::game_object& grid =
      factory::make_rect(panel, "items", {anchor_preset::top_center, {0, -120}, {540, 440}, true})->owner();
  auto* layout = grid.add_component<engine::ui::grid_layout_group>();
  // Two columns of 264 with a gap of 12 fill the grid's width of 540 exactly; change these numbers
  // together.
  layout->cell_size = {264, 64};
  layout->spacing = {12, 12};
  layout->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
  layout->constraint_count = 2;
  auto* l = root.add_component<list>();
  // The same path is registered below, which is how make_items finds the template.
  l->prefab_item = lang_select::ITEM_PATH;
  l->transform_parent = engine::ref<engine::game_object>(&grid);
  p->list_ = engine::ref<list>(l);
  auto* close = ns_ui::parts::make_close_button(panel);
  // The cast makes the object's type match the class of the member pointer, since onCloseClick
  // belongs to the popup base.
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

}  // namespace

void register_lang_select_template(engine::runtime& in_rt) {
  ns_popup::register_popup(in_rt,
                           {ns_popup::popup_enum::index::LANG_SELECT, "prefab/ui/popup/lang_select", "lang_select",
                            "lang_select", ns_popup::popup_enum::layer::POPUP_COMMON},
                           build);
  // The item is a template of its own, because the list instantiates it by path once per language.
  in_rt.templates().add(lang_select::ITEM_PATH, build_item);
}

}  // namespace ns_lang_select
