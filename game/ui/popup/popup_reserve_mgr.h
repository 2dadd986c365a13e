// The deferred popup queue: popups that must not interrupt what is on screen
// wait here, first in first out, and are handed out one at a time when the
// screen is free. One restartable delay drives it.
#pragma once

#include <memory>
#include <vector>

#include "game/core/obj_list.h"
#include "game/core/enums/popup_enum.h"

namespace ns_popup {

// Base of the queued requests. The type selects the opener, and the concrete class carries the
// arguments that opener needs, so the two must match: reserve_openers casts to the class belonging
// to the type and opens nothing on a mismatch.
class reserve_data_abstract {
 public:
  using reserve_type = popup_enum::reserve_type;
  explicit reserve_data_abstract(reserve_type in_type) : type_(in_type) {}
  virtual ~reserve_data_abstract() = default;
  // By default two requests are the same when their types match, whatever they carry: with a
  // notice request waiting, a second one is refused even if its need_send_packet differs. Kinds
  // that may wait several at a time override this.
  virtual bool is_same(const reserve_data_abstract* in_other) const {
    return in_other && in_other->type() == type_;
  }
  reserve_type type() const { return type_; }
  bool need_check_popup_show() const { return need_check_popup_show_; }

 private:
  reserve_type type_;
  // Starts true and has no setter, so the queue holds these requests back while another popup is
  // open.
  bool need_check_popup_show_ = true;
};

// The records of pets are the units' own; the queue carries them as values.
class reserve_data_pet_capture_succ : public reserve_data_abstract {
 public:
  explicit reserve_data_pet_capture_succ(obj in_pet_info)
      : reserve_data_abstract(reserve_type::PET_CAPTURE_SUCC), pet_info_(std::move(in_pet_info)) {}
  const obj& pet_info() const { return pet_info_; }

 private:
  obj pet_info_;
};

class reserve_data_pet_capture_succ_complete : public reserve_data_abstract {
 public:
  reserve_data_pet_capture_succ_complete() : reserve_data_abstract(reserve_type::PET_CAPTURE_SUCC_COMPLETE) {}
};

class reserve_data_pet_dismiss_capture : public reserve_data_abstract {
 public:
  explicit reserve_data_pet_dismiss_capture(obj in_pet_info_new)
      : reserve_data_abstract(reserve_type::PET_DISMISS_CAPTURE), pet_info_new_(std::move(in_pet_info_new)) {}
  const obj& pet_info_new() const { return pet_info_new_; }

 private:
  obj pet_info_new_;
};

class reserve_data_pet_replace_staring : public reserve_data_abstract {
 public:
  explicit reserve_data_pet_replace_staring(obj in_pet_info_new)
      : reserve_data_abstract(reserve_type::PET_REPLACE_STARTING), pet_info_new_(std::move(in_pet_info_new)) {}
  const obj& pet_info_new() const { return pet_info_new_; }

 private:
  obj pet_info_new_;
};

class reserve_data_contents_unlock : public reserve_data_abstract {
 public:
  // Requests built with the default -1 compare equal to each other, so only one of them can wait.
  explicit reserve_data_contents_unlock(int in_index = -1)
      : reserve_data_abstract(reserve_type::CONTENTS_UNLOCK), index_(in_index) {}
  // Unlocks are told apart by index: with 3 waiting, another 3 is refused while 4 is queued behind
  // it. The cast yields null for a null or foreign request, which then counts as different.
  bool is_same(const reserve_data_abstract* in_other) const override {
    auto* o = dynamic_cast<const reserve_data_contents_unlock*>(in_other);
    return o && o->type() == type() && o->index_ == index_;
  }
  int index() const { return index_; }

 private:
  int index_;
};

class reserve_data_notice_game : public reserve_data_abstract {
 public:
  explicit reserve_data_notice_game(bool in_need_send_packet)
      : reserve_data_abstract(reserve_type::NOTICE_GAME), need_send_packet_(in_need_send_packet) {}
  bool need_send_packet() const { return need_send_packet_; }

 private:
  bool need_send_packet_;
};

class reserve_data_package_effect : public reserve_data_abstract {
 public:
  explicit reserve_data_package_effect(int in_iap_index = -1)
      : reserve_data_abstract(reserve_type::PACKAGE_EFFECT), iap_index_(in_iap_index) {}
  // Same rule as for unlocks, keyed by iap_index: effects for different purchases can wait
  // together, a repeat of one already waiting is dropped.
  bool is_same(const reserve_data_abstract* in_other) const override {
    auto* o = dynamic_cast<const reserve_data_package_effect*>(in_other);
    return o && o->type() == type() && o->iap_index_ == iap_index_;
  }
  int iap_index() const { return iap_index_; }

 private:
  int iap_index_;
};

class reserve_data_review : public reserve_data_abstract {
 public:
  reserve_data_review() : reserve_data_abstract(reserve_type::REVIEW) {}
};

// The caller chooses the type, so the inherited comparison separates attendance requests of
// different types and merges those of the same type.
class reserve_data_attendance : public reserve_data_abstract {
 public:
  explicit reserve_data_attendance(reserve_type in_type) : reserve_data_abstract(in_type) {}
};

class popup_reserve_mgr {
 public:
  static constexpr const char* TAG = "ns_popup.popup_reserve_mgr";
  static constexpr const char* DELAY_KEY = "popup_reserve";
  static popup_reserve_mgr& instance();

  // Takes a share in the request and appends it; false for null or for a duplicate of one still
  // waiting. A request already handed out no longer counts.
  bool add_data(std::shared_ptr<reserve_data_abstract> in_data);
  // Arms the delay: 0.1 s for DIRECT, 0.5 s for FAST, 5 s for any other type. False when nothing
  // waits.
  bool check_start_timer(popup_enum::reserve_timer_type in_type);
  bool reset();
  bool is_exist() const { return !items_.empty(); }
  const std::vector<std::shared_ptr<reserve_data_abstract>>& items() const { return items_; }
  // Whether the head may be handed out now.
  bool is_process_enable(const reserve_data_abstract& in_head) const;
  // Tries the head once. False covers an empty queue, a head held back (it stays) and an opener
  // that opened nothing (the head is gone).
  bool do_process();

 private:
  popup_reserve_mgr() = default;
  void on_timer();
  // Front is the oldest request. Entries are never null, since add_data refuses null, so the queue
  // dereferences them unchecked.
  std::vector<std::shared_ptr<reserve_data_abstract>> items_;
};

}  // namespace ns_popup
