/*
 * Gives the tabs their looks and click wiring. A tab's init puts it in the NORMAL state,
 * set_current_state then calls the virtual refresh_state, and each look shows or hides its own
 * objects. Scene pointers may be unset: a getter then gives an empty or false result and a setter
 * does nothing.
 */
#include "game/ui/tab/tab.h"

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

bool tab_abstract::init() {
  // A later init, from awake after add_tab for instance, returns here and leaves a highlighted tab
  // highlighted.
  if (did_init_) return false;
  did_init_ = true;
  set_current_state(state::NORMAL);
  return true;
}

bool tab_abstract::interactable() const { return btn_ ? btn_->interactable() : false; }

void tab_abstract::set_interactable(bool in_on) {
  if (btn_) btn_->set_interactable(in_on);
}

bool tab_abstract::add_click_listener(std::function<void()> in_action) {
  if (!in_action || !btn_) return false;
  btn_->on_click.add_listener(std::move(in_action));
  return true;
}

std::string tab_button_item::text() const { return txt_ ? txt_->get_text() : std::string{}; }
void tab_button_item::set_text(const std::string& in_str) {
  if (txt_) txt_->set_text(in_str);
}

bool tab_button::init() { return tab_abstract::init(); }

bool tab_button::refresh_state() {
  const state s = current_state();
  const bool highlight = s == state::HIGHLIGHT;
  // DISABLED shares the normal look, so each state shows one item and hides the other.
  const bool normal = s == state::NORMAL || s == state::DISABLED;
  if (item_normal_) item_normal_->owner().set_active(normal);
  if (item_highlight_) item_highlight_->owner().set_active(highlight);
  return true;
}

std::string tab_button::text() const { return item_normal_ ? item_normal_->text() : std::string{}; }
void tab_button::set_text(const std::string& in_str) {
  if (item_normal_) item_normal_->set_text(in_str);
  if (item_highlight_) item_highlight_->set_text(in_str);
}

bool tab_button2::init() { return tab_abstract::init(); }

bool tab_button2::refresh_state() {
  if (game_obj_select_) game_obj_select_->set_active(current_state() == state::HIGHLIGHT);
  return true;
}

std::string tab_button2::text() const { return txt_ ? txt_->get_text() : std::string{}; }
void tab_button2::set_text(const std::string& in_str) {
  if (txt_) txt_->set_text(in_str);
}
