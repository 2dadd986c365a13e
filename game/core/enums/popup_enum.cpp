/*
 * Maps a popup layer to the fixed tag text of its parent object.
 */
#include "game/core/enums/popup_enum.h"

namespace ns_popup {

const char* popup_enum::layer_tag(layer in_layer) {
  switch (in_layer) {
    case layer::RESULT: return "result";
    case layer::POPUP_BTM: return "popup_btm";
    case layer::POPUP: return "popup";
    case layer::POPUP_TOP: return "popup_top";
    case layer::POPUP_FULL: return "popup_full";
    case layer::POPUP_COMMON: return "popup_common";
    case layer::POPUP_REWARD: return "popup_reward";
    case layer::NOTICE: return "notice";
    case layer::MENU: return "menu";
    case layer::SLEEP: return "sleep";
    // A newly added layer also lands here, without a compiler warning, until it gets its own case
    // above.
    default: return "";
  }
}

}  // namespace ns_popup
