// What a deferred popup opens when the queue reaches it (popup_reserve_mgr).
// The kinds belong to the modules above the interface: the capture popups to
// the turn battle, the unlock announcement and the package effect to the
// economy, the notice board and the review request to the social module.
// Each kind is one question; the social module, which sees every one of
// them, answers them in its install. Unanswered, a kind opens nothing and
// the request is consumed.
#pragma once

#include "game/core/obj_list.h"

namespace ns_popup {

class reserve_data_abstract;

class reserve_openers {
 public:
  virtual ~reserve_openers() = default;

  // The captured creature's record (a record of the units, carried as a value).
  virtual bool open_pet_capture_succ(const obj& /*in_pet_info*/) { return false; }
  // Every capture popup of the battle has been dealt with.
  virtual bool open_pet_capture_succ_complete() { return false; }
  virtual bool open_pet_dismiss_capture(const obj& /*in_pet_info_new*/) { return false; }
  virtual bool open_pet_replace_starting(const obj& /*in_pet_info_new*/) { return false; }
  virtual bool open_contents_unlock(int /*in_index*/) { return false; }
  virtual bool open_package_effect(int /*in_iap_index*/) { return false; }
  virtual bool open_notice_game(bool /*in_need_send_packet*/) { return false; }
  virtual bool open_review() { return false; }

  // The request handed to the operation of its kind; false for a kind that
  // opens nothing or a request not of its kind's class.
  bool open(const reserve_data_abstract& in_request);
};

}  // namespace ns_popup
