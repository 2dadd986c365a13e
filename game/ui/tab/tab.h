// Tabs and panels: the switcher of every multi-page screen. A row of tabs
// (tab_abstract and its two looks) selects one panel (part_interface) at a
// time; panels refresh lazily, once per showing unless told to rebuild.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/data_struct.h"
#include "game/core/log_mgr.h"
#include "game/core/obj_list.h"
#include "game/core/util_mgr.h"

namespace engine::ui {
class button;
class text;
}  // namespace engine::ui


// --- tabs ----------------------------------------------------------------------------------------

class tab_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "tab_abstract";
  enum class state : int { NORMAL = 0, HIGHLIGHT = 1, DISABLED = 2 };

  engine::ui::button* btn_ = nullptr;  // set in the scene

  void awake() override { init(); }
  virtual bool init();
  virtual bool refresh_state() { return true; }
  state current_state() const { return current_state_; }
  // Redraws even when the state is unchanged; the virtual refresh_state lets each look react to
  // the state just stored, so the store must come first.
  void set_current_state(state in_state) {
    current_state_ = in_state;
    refresh_state();
  }
  virtual bool interactable() const;
  virtual void set_interactable(bool in_on);
  virtual std::string text() const { return {}; }
  virtual void set_text(const std::string&) {}
  bool add_click_listener(std::function<void()> in_action);
  bool did_init() const { return did_init_; }

 private:
  bool did_init_ = false;
  state current_state_ = state::NORMAL;
};

class tab_button_item : public engine::component {
 public:
  static constexpr const char* TAG = "tab_button_item";
  engine::ui::text* txt_ = nullptr;
  std::string text() const;
  void set_text(const std::string& in_str);
};

// Two looks, one shown at a time.
class tab_button : public tab_abstract {
 public:
  static constexpr const char* TAG = "tab_button";
  tab_button_item* item_normal_ = nullptr;
  tab_button_item* item_highlight_ = nullptr;

  bool init() override;
  bool refresh_state() override;
  std::string text() const override;
  void set_text(const std::string& in_str) override;
};

// One label and a mark shown while highlighted.
class tab_button2 : public tab_abstract {
 public:
  static constexpr const char* TAG = "tab_button2";
  engine::ui::text* txt_ = nullptr;
  engine::game_object* game_obj_select_ = nullptr;

  bool init() override;
  bool refresh_state() override;
  std::string text() const override;
  void set_text(const std::string& in_str) override;
};

// --- panels ----------------------------------------------------------------------------------------

class part_interface {
 public:
  virtual ~part_interface() = default;
  virtual void dispose() = 0;
  virtual bool refresh(const obj_list& in_obj_list) = 0;
  virtual bool set_visible(bool in_is_visible) = 0;
  virtual void reset_did_refresh() = 0;
};

// Base of a scene panel: it joins the callback object with the interface the switcher uses.
// Showing and hiding act on the whole game object, and the base only stores the two refresh flags;
// acting on them is up to the derived refresh.
class part_abstract : public ns_custom::callback::SceneObjectCustomCallback, public part_interface {
 public:
  void reset_did_refresh() override { did_refresh_ = false; }
  void awake() override {
    // Runs before init, so the setting is in place when derived code starts; set_visible(false)
    // turns the object off, which is an ordinary event for a panel.
    set_dont_remove_when_disable();
    init();
  }
  virtual void init() = 0;
  bool refresh(const obj_list& in_obj_list) override = 0;
  virtual bool reset() { return false; }
  bool set_visible(bool in_is_visible) override {
    owner().set_active(in_is_visible);
    return true;
  }
  void dispose() override { SceneObjectCustomCallback::dispose(); }
  virtual const char* tag() const = 0;

  bool did_refresh() const { return did_refresh_; }
  void set_did_refresh(bool v) { did_refresh_ = v; }
  bool is_first_refresh() const { return is_first_refresh_; }
  void set_is_first_refresh(bool v) { is_first_refresh_ = v; }

 private:
  bool did_refresh_ = false;
  // Starts true and is not touched by reset_did_refresh, so a forced rebuild does not count as a
  // first refresh again.
  bool is_first_refresh_ = true;
};

// --- switcher ------------------------------------------------------------------------------------------

template <class T>
class part_base {
 public:
  part_base()
      : tab_items_(std::make_unique<data_struct<T, tab_abstract*>>()),
        part_items_(std::make_unique<data_struct<T, part_interface*>>()) {}

  T current_type() const { return current_type_; }

  // Finds the tab by child name and makes it ready for clicks. An empty action, an empty name, a
  // missing parent or a child without a tab_abstract logs an error and returns false with nothing
  // registered.
  bool add_tab(T in_type, engine::game_object* in_parent, const std::string& in_obj_name,
               std::function<void()> in_action, const std::string& in_str) {
    if (tab_items_ && in_parent && in_action && !in_obj_name.empty()) {
      engine::game_object* child = in_parent->find_child(in_obj_name);
      if (tab_abstract* tab = child ? child->get_component<tab_abstract>() : nullptr) {
        // Called directly because the tab may not have woken yet; when awake comes later, its init
        // does nothing and the state set meanwhile stays.
        tab->init();
        tab->set_interactable(true);
        tab->set_text(in_str);
        tab->add_click_listener(std::move(in_action));
        tab_items_->add(in_type, tab);
        return true;
      }
    }
    log_mgr::instance().log_error("part_base", "add tab error : " + in_obj_name);
    return false;
  }

  bool add_part(T in_type, engine::game_object* in_parent, const std::string& in_obj_name) {
    if (part_items_ && in_parent && !in_obj_name.empty()) {
      engine::game_object* child = in_parent->find_child(in_obj_name);
      if (part_interface* part = child ? child->get_component<part_interface>() : nullptr) {
        // Panels start hidden; set_type shows the chosen one, so call it once after adding them.
        child->set_active(false);
        part_items_->add(in_type, part);
        return true;
      }
    }
    log_mgr::instance().log_error("part_base", "add part error : " + in_obj_name);
    return false;
  }

  // Moves the selection from the current entry to in_type, but does not refresh the panel: the
  // caller does that next, for example with refresh_current_part. Tabs and panels are looked up
  // apart, so an entry may have only one of the two. False comes back only when a reset was asked
  // for and in_type has no panel, and by then the switch has been made.
  bool set_type(T in_type, bool in_is_reset_did_refresh, bool in_is_change_interactable) {
    // The old entry is put back first, so choosing the current type again ends with it highlighted
    // and shown, after its panel was hidden and shown once.
    if (tab_abstract* old_tab = get_tab(current_type_)) {
      old_tab->set_interactable(true);
      old_tab->set_current_state(tab_abstract::state::NORMAL);
    }
    if (part_interface* old_part = get_part(current_type_)) old_part->set_visible(false);
    tab_abstract* new_tab = get_tab(in_type);
    // With the flag set, the selected tab takes no clicks until another type is chosen; the old
    // tab was made interactable above.
    if (new_tab && in_is_change_interactable) new_tab->set_interactable(false);
    if (new_tab) new_tab->set_current_state(tab_abstract::state::HIGHLIGHT);
    part_interface* new_part = get_part(in_type);
    if (new_part) new_part->set_visible(true);
    current_type_ = in_type;
    if (in_is_reset_did_refresh) {
      if (!new_part) return false;
      new_part->reset_did_refresh();
    }
    return true;
  }

  tab_abstract* get_tab(T in_type) const { return tab_items_ ? tab_items_->get_item(in_type) : nullptr; }
  part_interface* get_part(T in_type) const { return part_items_ ? part_items_->get_item(in_type) : nullptr; }
  part_interface* current_part() const { return get_part(current_type_); }
  std::string str_tab(T in_type) const {
    tab_abstract* t = get_tab(in_type);
    return t ? t->text() : std::string{};
  }
  bool set_tab_visible(T in_type, bool in_is_visible) {
    tab_abstract* t = get_tab(in_type);
    if (!t) return false;
    t->owner().set_active(in_is_visible);
    return true;
  }
  // False covers both a type without a panel and a panel whose own refresh returned false.
  bool refresh_part(T in_type, const obj_list& in_obj_list) {
    part_interface* p = get_part(in_type);
    return p ? p->refresh(in_obj_list) : false;
  }
  bool refresh_part_using_params(T in_type, obj_arr in_params = {}) {
    return refresh_part(in_type, util_mgr::instance().make_obj_list(std::move(in_params)));
  }
  bool refresh_current_part(const obj_list& in_obj_list = nullptr) { return refresh_part(current_type_, in_obj_list); }
  bool refresh_current_part_using_params(obj_arr in_params = {}) {
    return refresh_part_using_params(current_type_, std::move(in_params));
  }

  // Only the panels get a dispose call; the tabs are just forgotten, as the lists hold plain
  // pointers and own none of these components. Afterwards lookups give null, add_tab and add_part
  // fail with a log line, and a second call does nothing.
  void dispose() {
    tab_items_.reset();
    if (part_items_) {
      for (const T& k : part_items_->index_list())
        if (part_interface* p = part_items_->get_item(k)) p->dispose();
    }
    part_items_.reset();
  }

 private:
  std::unique_ptr<data_struct<T, tab_abstract*>> tab_items_;
  std::unique_ptr<data_struct<T, part_interface*>> part_items_;
  // Starts as the zero value of T, which may be a real entry: the first set_type then resets that
  // tab and hides that panel, though none was chosen.
  T current_type_{};
};
