#include "game/turn_battle/frame/install.h"

#include <memory>

#include "game/battle/battle_event_mgr.h"
#include "game/core/enums/popup_enum.h"
#include "game/core/util_convert.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/ui/services/ui_services.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_scene_control {

namespace {

using ns_popup::popup_enum;
using record_ptr = std::shared_ptr<ns_unit::pet::pet_info>;

record_ptr record_of(const obj& in_value) { return util_convert::instance().convert_to_type<record_ptr>(in_value, nullptr); }

// A queued capture popup opens when its turn comes; the closing entry tells
// the battle that the player has dealt with every one of them.
bool do_reserve_action(int in_type, const obj& in_request) {
  const auto head =
      util_convert::instance().convert_to_type<std::shared_ptr<ns_popup::reserve_data_abstract>>(in_request, nullptr);
  if (!head) return false;
  auto& pets = ns_unit::pet::pet_mgr::instance();
  using T = popup_enum::reserve_type;
  switch (static_cast<T>(in_type)) {
    case T::PET_CAPTURE_SUCC: {
      auto* d = dynamic_cast<ns_popup::reserve_data_pet_capture_succ*>(head.get());
      return d && pets.show_capture_succ(record_of(d->pet_info()));
    }
    case T::PET_DISMISS_CAPTURE: {
      auto* d = dynamic_cast<ns_popup::reserve_data_pet_dismiss_capture*>(head.get());
      return d && pets.show_dismiss_capture(record_of(d->pet_info_new()));
    }
    case T::PET_REPLACE_STARTING: {
      auto* d = dynamic_cast<ns_popup::reserve_data_pet_replace_staring*>(head.get());
      return d && pets.show_replace_starting(record_of(d->pet_info_new()));
    }
    case T::PET_CAPTURE_SUCC_COMPLETE: return ns_battle::battle_event_mgr::instance().dispatch_capture_succ();
    default: return false;
  }
}

}  // namespace

void install_answers() {
  auto& ui = ns_ui::get_services();
  // The queue's other kinds belong to dormant features; a kind already
  // answered elsewhere keeps its answer.
  auto before = ui.reserve_action;
  ui.reserve_action = [before](int in_type, const obj& in_request) {
    if (do_reserve_action(in_type, in_request)) return true;
    return before ? before(in_type, in_request) : false;
  };
}

}  // namespace ns_scene_control
