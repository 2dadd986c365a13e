// The back key (Escape on a keyboard): closes the popup on top of the stack
// of showing popups that lets the back key close it, asks the story to skip,
// and with no popup left raises the global back event that scenes answer.
// One checker lives across scenes; the popup manager pushes every popup that
// joins its showing list and takes it off when it leaves.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ns_input_checker {

struct esc_input_enum {
  enum class type : int { POPUP = 0, SKILL_DEPLOY = 1, SKILL_BRIEF = 2 };
};

class esc_input_data {
 public:
  esc_input_data(esc_input_enum::type in_type, int in_sub_index) : type_(in_type), sub_index_(in_sub_index) {}
  esc_input_enum::type type() const { return type_; }
  int sub_index() const { return sub_index_; }
  bool operator==(const esc_input_data&) const = default;

 private:
  esc_input_enum::type type_ = esc_input_enum::type::POPUP;
  int sub_index_ = -1;
};

class esc_input_checker : public engine::component {
 public:
  static constexpr const char* TAG = "ns_input_checker.esc_input_checker";
  static esc_input_checker* instance() { return instance_.get(); }

  void awake() override;
  void on_destroy() override;
  void update() override;

  // Removes an equal entry, then pushes the new one on top.
  bool add_item(esc_input_enum::type in_type, int in_sub_index);
  // Removes the lowest equal entry; false when there is none.
  bool remove_item(esc_input_enum::type in_type, int in_sub_index);
  bool reset();
  // Bottom first, top last.
  const std::vector<esc_input_data>& items() const { return items_; }

  // What a back-key press does (the frame's check calls it).
  void check_cancel();

 private:
  static inline engine::ref<esc_input_checker> instance_;
  std::vector<esc_input_data> items_;
};

// Hands the popup manager's showing-list changes to the checker.
void install_back_key_answers();

}  // namespace ns_input_checker
