// What the popup manager tells the back key: a popup joined the list of
// showing popups (it goes on top of the back key's stack) or left it. The
// back key's checker answers; without it nothing happens.
#pragma once

#include "game/core/enums/popup_enum.h"

namespace ns_popup {

class back_key_stack {
 public:
  virtual ~back_key_stack() = default;
  virtual void popup_shown(popup_enum::index /*in_index*/) {}
  virtual void popup_left(popup_enum::index /*in_index*/) {}
};

}  // namespace ns_popup
