/*
 * Turns drop-down positions into sort and filter values and back. At init each selector creates
 * its list, hooks the drop-down, lets the subclass fill the list and then builds one option per
 * entry in the same order, so a position serves as a list index. A choice by the player arrives as
 * a position, is looked up and goes out through event_refresh as a value. The value -1 stands for
 * no type throughout and is never raised. The filter selector also reports to game_info_mgr
 * whether its drop-down is open.
 */
#include "game/ui/dropdown/selectors.h"

#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"

// --- sort -------------------------------------------------------------------------------------------

bool sort_abstract::init() {
  // Meant to run once, from awake: each further call would add another listener, and one choice
  // would then raise the event several times.
  if (!dropdown_) return false;
  sort_type_list_ = std::make_unique<std::vector<sort_type>>();
  // The listener holds a handle and not a bare this, because the drop-down can still fire after
  // this selector is gone; the test inside then skips the call.
  engine::ref<sort_abstract> self(this);
  dropdown_->on_value_changed.add_listener([self](int v) {
    if (self) self->onSelect(v);
  });
  // The subclass adds its types here, which needs the list created above; the options are built
  // only afterwards.
  init_sort_type_list();
  return refresh_option();
}

// Refuses -1, since that value is what the lookups return for nothing found.
bool sort_abstract::init_sort_type_list_internal(sort_type in_type) {
  if (static_cast<int>(in_type) == -1 || !sort_type_list_) return false;
  sort_type_list_->push_back(in_type);
  return true;
}

bool sort_abstract::refresh_option() {
  if (!dropdown_ || !sort_type_list_) return false;
  // Old options go first, so an empty list leaves an empty drop-down and a false result.
  dropdown_->clear_options();
  if (sort_type_list_->empty()) return false;
  std::vector<std::string> texts;
  // Options follow list order, which get_sort_type relies on: position 2 must be the third entry.
  // An entry skipped here would shift every later position by one.
  for (sort_type t : *sort_type_list_)
    if (static_cast<int>(t) != -1) texts.push_back(ns_sort::sort_mgr::instance().str_type(t));
  dropdown_->add_options(texts);
  dropdown_->refresh_shown_value();
  return true;
}

void sort_abstract::onClick() {
  if (dropdown_) dropdown_->show();
}

void sort_abstract::onSelect(int in_value) {
  const sort_type t = get_sort_type(in_value);
  if (static_cast<int>(t) == -1) return;
  event_refresh.raise(t);
}

sort_abstract::sort_type sort_abstract::get_sort_type(int in_position) const {
  // Negative positions are rejected before the cast to an unsigned index, where they would become
  // huge. With three entries, 0 to 2 are valid and 3 gives -1.
  if (!sort_type_list_ || in_position < 0 || in_position >= static_cast<int>(sort_type_list_->size()))
    return static_cast<sort_type>(-1);
  return (*sort_type_list_)[static_cast<std::size_t>(in_position)];
}

// If a type was added twice, the first position wins.
int sort_abstract::get_list_index(sort_type in_type) const {
  if (!sort_type_list_) return -1;
  for (std::size_t i = 0; i < sort_type_list_->size(); ++i)
    if ((*sort_type_list_)[i] == in_type) return static_cast<int>(i);
  return -1;
}

sort_abstract::sort_type sort_abstract::current_sort_type() const {
  return dropdown_ ? get_sort_type(dropdown_->value()) : static_cast<sort_type>(-1);
}

// A type that is not in the list leaves the current selection as it is.
void sort_abstract::set_current_sort_type(sort_type in_type) {
  const int pos = get_list_index(in_type);
  if (!dropdown_ || pos < 0) return;
  dropdown_->set_value(pos);
  dropdown_->refresh_shown_value();
}

// --- filter --------------------------------------------------------------------------------------------

bool filter_abstract::init() {
  if (did_init_) return false;
  // Set before the drop-down is checked, so dropdown_ has to be assigned before awake; a later
  // call returns false at once.
  did_init_ = true;
  if (!dropdown_) return false;
  filter_type_list_ = std::make_unique<std::vector<filter_type>>();
  engine::ref<filter_abstract> self(this);
  dropdown_->on_value_changed.add_listener([self](int v) {
    if (self) self->onValueChanged(v);
  });
  // Opening and closing are tracked as well as the choice, because the drop-down can close without
  // a new value.
  dropdown_->on_show.add_listener([self] {
    if (self) self->onDropShow();
  });
  dropdown_->on_hide.add_listener([self] {
    if (self) self->onDropClose();
  });
  init_filter_type_list();
  return refresh_option();
}

void filter_abstract::on_destroy() {
  event_refresh.clear();
  // A selector destroyed while its list is open may get no hide event, so the flag is cleared here
  // too.
  game_info_mgr::instance().set_is_dropdown_show(false);
}

bool filter_abstract::init_filter_type_list_internal(filter_type in_type) {
  if (static_cast<int>(in_type) == -1 || !filter_type_list_) return false;
  filter_type_list_->push_back(in_type);
  return true;
}

bool filter_abstract::refresh_option() {
  if (!dropdown_ || !filter_type_list_) return false;
  dropdown_->clear_options();
  if (filter_type_list_->empty()) return false;
  std::vector<std::string> texts;
  // As with the sort options, the order must match the list so that get_filter_type finds the
  // right entry.
  for (filter_type t : *filter_type_list_)
    if (static_cast<int>(t) != -1) texts.push_back(ns_filter::filter_mgr::instance().str_type(t));
  dropdown_->add_options(texts);
  dropdown_->refresh_shown_value();
  return true;
}

// The drop-down opens first and the result of btn_click is ignored, so a refused click does not
// keep it closed.
void filter_abstract::onFilterClick() {
  if (!dropdown_) return;
  dropdown_->show();
  game_mgr::instance().btn_click();
}

void filter_abstract::onValueChanged(int in_value) {
  const filter_type t = get_filter_type(in_value);
  // A position outside the list raises no event, so listeners need not handle -1.
  if (static_cast<int>(t) == -1) return;
  event_refresh.raise(t);
}

void filter_abstract::onDropShow() { game_info_mgr::instance().set_is_dropdown_show(true); }
void filter_abstract::onDropClose() { game_info_mgr::instance().set_is_dropdown_show(false); }

filter_abstract::filter_type filter_abstract::get_filter_type(int in_position) const {
  if (!filter_type_list_ || in_position < 0 || in_position >= static_cast<int>(filter_type_list_->size()))
    return static_cast<filter_type>(-1);
  return (*filter_type_list_)[static_cast<std::size_t>(in_position)];
}

int filter_abstract::get_list_index(filter_type in_type) const {
  if (!filter_type_list_) return -1;
  for (std::size_t i = 0; i < filter_type_list_->size(); ++i)
    if ((*filter_type_list_)[i] == in_type) return static_cast<int>(i);
  return -1;
}

filter_abstract::filter_type filter_abstract::current_filter_type() const {
  // Read from the drop-down on each call, so there is no stored copy to keep in step.
  return dropdown_ ? get_filter_type(dropdown_->value()) : static_cast<filter_type>(-1);
}

void filter_abstract::set_current_filter_type(filter_type in_type) {
  const int pos = get_list_index(in_type);
  if (!dropdown_ || pos < 0) return;
  dropdown_->set_value(pos);
  dropdown_->refresh_shown_value();
}

// --- left/right ----------------------------------------------------------------------------------------------

std::string select_abstract::text() const { return txt_ ? txt_->get_text() : std::string{}; }
