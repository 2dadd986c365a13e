/*
 * Turns a queued request into a call to the virtual opener of its kind. The type picks the case, a
 * checked cast recovers the concrete class, and the values it carries become the arguments.
 * Modules override the single openers, while this dispatch stays common to them.
 */
#include "game/ui/popup/reserve_openers.h"

#include "game/core/seam/seam.h"
#include "game/ui/popup/popup_reserve_mgr.h"

CM_DECLARE_SEAM(ns_popup::reserve_openers)

namespace ns_popup {

bool reserve_openers::open(const reserve_data_abstract& in_request) {
  using T = popup_enum::reserve_type;
  switch (in_request.type()) {
    case T::PET_CAPTURE_SUCC: {
      auto* d = dynamic_cast<const reserve_data_pet_capture_succ*>(&in_request);
      // A failed cast stops at the null test, so the opener is not called with data of the wrong
      // class. The references passed on belong to the request and last only as long as it does.
      return d && open_pet_capture_succ(d->pet_info());
    }
    case T::PET_CAPTURE_SUCC_COMPLETE:
      return dynamic_cast<const reserve_data_pet_capture_succ_complete*>(&in_request) &&
             open_pet_capture_succ_complete();
    case T::PET_DISMISS_CAPTURE: {
      auto* d = dynamic_cast<const reserve_data_pet_dismiss_capture*>(&in_request);
      return d && open_pet_dismiss_capture(d->pet_info_new());
    }
    case T::PET_REPLACE_STARTING: {
      auto* d = dynamic_cast<const reserve_data_pet_replace_staring*>(&in_request);
      return d && open_pet_replace_starting(d->pet_info_new());
    }
    case T::CONTENTS_UNLOCK: {
      auto* d = dynamic_cast<const reserve_data_contents_unlock*>(&in_request);
      return d && open_contents_unlock(d->index());
    }
    case T::NOTICE_GAME: {
      auto* d = dynamic_cast<const reserve_data_notice_game*>(&in_request);
      return d && open_notice_game(d->need_send_packet());
    }
    case T::REVIEW: return dynamic_cast<const reserve_data_review*>(&in_request) && open_review();
    case T::PACKAGE_EFFECT: {
      auto* d = dynamic_cast<const reserve_data_package_effect*>(&in_request);
      return d && open_package_effect(d->iap_index());
    }
    default: return false;
  }
}

}  // namespace ns_popup
