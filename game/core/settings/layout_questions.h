// What every module asks of the saved settings above the core: whether the
// game shows its landscape layout (the field's places, the camera sizes, the
// backgrounds and the popups follow it), and the player's choice of layout
// stored. The saved data answers in its install; unanswered, the layout is
// the phone's and a choice is not stored.
#pragma once

namespace ns_setting {

class layout_questions {
 public:
  virtual ~layout_questions() = default;
  virtual bool is_mode_horizontal() const { return false; }
  virtual void set_mode_horizontal(bool /*in_is_horizontal*/) {}
};

}  // namespace ns_setting
