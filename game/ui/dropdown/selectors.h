// Drop-downs that report the player's choice as a value, not a position: a
// generic drop-down over any value type, the sort-order and filter selectors,
// and a left/right selector frame. A subclass supplies the values; the base
// builds the options and keeps selection by code apart from the player's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/dropdown.h"
#include "game/core/event/event.h"
#include "game/core/game_mgr.h"
#include "game/core/scene_helpers/sort_filter.h"

namespace engine::ui {
class text;
}

// --- generic drop-down ---------------------------------------------------------------------------

template <class T>
class dd_abstract : public engine::component {
 public:
  ns_event::event<T> event_select;
  engine::ui::dropdown* dropdown_ = nullptr;  // set in the scene

  void awake() override { init(); }
  void on_destroy() override { event_select.clear(); }

  virtual bool init() {
    if (did_init_) return false;
    did_init_ = true;
    if (!dropdown_) return false;
    type_list_ = std::make_unique<std::vector<T>>();
    engine::ref<dd_abstract> self(this);
    dropdown_->on_value_changed.add_listener([self](int v) {
      if (self) self->onSelect(v);
    });
    return init_type_list();
  }
  virtual bool init_type_list() = 0;
  virtual std::string str_type(T in_type) const = 0;
  virtual const char* tag() const = 0;

  // Rebuilds the options. A value whose text is empty gets no option, so
  // positions map through the options actually made.
  bool refresh_option() {
    if (!dropdown_ || !type_list_) return false;
    dropdown_->clear_options();
    option_types_.clear();
    if (type_list_->empty()) return false;
    std::vector<std::string> texts;
    for (const T& v : *type_list_) {
      std::string s = str_type(v);
      if (s.empty()) continue;
      texts.push_back(std::move(s));
      option_types_.push_back(v);
    }
    dropdown_->add_options(texts);
    dropdown_->refresh_shown_value();
    return true;
  }

  void onSelect(int in_value) {
    if (is_select_manual_) return;
    if (!game_mgr::instance().btn_click()) return;
    event_select.raise(get_type(in_value));
  }

  T current_type() const { return dropdown_ ? get_type(dropdown_->value()) : T{}; }
  void set_current_type(T in_value) {
    if (!dropdown_ || !type_list_) return;
    const int pos = get_list_index(in_value);
    if (pos < 0) return;
    is_select_manual_ = true;
    dropdown_->set_value(pos);
    dropdown_->refresh_shown_value();
    is_select_manual_ = false;
  }
  bool reset_type(T in_value) {
    const int pos = get_list_index(in_value);
    set_current_type(get_type(pos < 0 ? 0 : pos));
    return true;
  }

  // The value of an option position (T's zero value outside the options).
  T get_type(int in_position) const {
    if (in_position < 0 || in_position >= static_cast<int>(option_types_.size())) return T{};
    return option_types_[static_cast<std::size_t>(in_position)];
  }
  // The option position of a value, -1 when it has none.
  int get_list_index(T in_value) const {
    for (std::size_t i = 0; i < option_types_.size(); ++i)
      if (option_types_[i] == in_value) return static_cast<int>(i);
    return -1;
  }

  void show() { owner().set_active(true); }
  void hide() { owner().set_active(false); }
  const std::vector<T>* type_list() const { return type_list_.get(); }

 protected:
  bool add_type(T in_value) {
    if (!type_list_) return false;
    type_list_->push_back(in_value);
    return true;
  }
  std::unique_ptr<std::vector<T>> type_list_;

 private:
  std::vector<T> option_types_;
  bool is_select_manual_ = false;
  bool did_init_ = false;
};

// --- sort and filter selectors -------------------------------------------------------------------------

class sort_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "sort_abstract";
  using sort_type = ns_sort::sort_enum::type;
  ns_event::event<sort_type> event_refresh;
  engine::ui::dropdown* dropdown_ = nullptr;  // set in the scene

  void awake() override { init(); }
  void on_destroy() override { event_refresh.clear(); }
  bool init();
  virtual void init_sort_type_list() = 0;
  bool init_sort_type_list_internal(sort_type in_type);
  bool refresh_option();
  void onClick();
  void onSelect(int in_value);
  sort_type current_sort_type() const;
  void set_current_sort_type(sort_type in_type);
  sort_type get_sort_type(int in_position) const;
  int get_list_index(sort_type in_type) const;
  void show() { owner().set_active(true); }
  void hide() { owner().set_active(false); }

 protected:
  std::unique_ptr<std::vector<sort_type>> sort_type_list_;
};

class filter_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "filter_abstract";
  using filter_type = ns_filter::filter_enum::type;
  ns_event::event<filter_type> event_refresh;
  engine::ui::dropdown* dropdown_ = nullptr;  // set in the scene

  void awake() override { init(); }
  void on_destroy() override;
  bool init();
  virtual void init_filter_type_list() = 0;
  bool init_filter_type_list_internal(filter_type in_type);
  bool refresh_option();
  void onFilterClick();
  void onValueChanged(int in_value);
  void onDropShow();
  void onDropClose();
  filter_type current_filter_type() const;
  void set_current_filter_type(filter_type in_type);
  filter_type get_filter_type(int in_position) const;
  int get_list_index(filter_type in_type) const;
  void show() { owner().set_active(true); }
  void hide() { owner().set_active(false); }

 protected:
  std::unique_ptr<std::vector<filter_type>> filter_type_list_;

 private:
  bool did_init_ = false;
};

// --- left/right selector ------------------------------------------------------------------------------------

class select_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "select_abstract";
  engine::ui::text* txt_ = nullptr;  // set in the scene

  std::string text() const;
  void awake() override {}
  void on_destroy() override { dispose(); }
  virtual void onLeft() = 0;
  virtual void onRight() = 0;
  virtual void dispose() {}
};
