/*
 * Holds chat messages and senders' ranks in memory, behind two singletons. Message lists are
 * appended to one vector that is then sorted as a whole, so the lookups can take the front as the
 * oldest entry and the back as the last. Only the NORMAL room has a store; other rooms get false
 * or null. A uid in the rank cache is either ranked or marked unranked, not both, and both add
 * methods keep it so.
 */
#include "game/social/chat/chat_info.h"

#include <algorithm>

#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_forbidden.h"

namespace ns_chat {

// --- one message ---------------------------------------------------------------------

bool chat_info::is_me() const { return game_info_mgr::instance().is_me(uid_); }

bool chat_info::is_same(const chat_info* in_other) const {
  return in_other && msg_type_ == in_other->msg_type_ && time_ == in_other->time_ && id_ == in_other->id_ &&
         uid_ == in_other->uid_ && msg_ == in_other->msg_;
}

// A default-built record fails, since its time and id start at -1 and its strings are empty. Time
// 0 and id 0 pass; level and image index are not looked at.
bool chat_info::is_valid() const { return time_ >= 0 && id_ >= 0 && !uid_.empty() && !name_.empty() && !msg_.empty(); }

const std::string& chat_info::check_lang_forbidden() {
  if (!did_check_lang_forbidden_) {
    if (msg_type_ == chat_enum::msg_type::NORMAL) msg_ = ns_lang_forbidden::lang_forbidden_mgr::instance().check_str(msg_);
    // Set for announcements too, so later calls of either kind go straight to the text and a
    // player's text is filtered once.
    did_check_lang_forbidden_ = true;
  }
  return msg_;
}

// --- the message store -------------------------------------------------------------------

chat_info_mgr& chat_info_mgr::instance() {
  static chat_info_mgr inst;
  return inst;
}

bool chat_info_mgr::add_item(chat_enum::type in_type, const chat_info_list& in_list, chat_enum::add_type in_add_type) {
  if (in_type != chat_enum::type::NORMAL) return false;
  return add_item_internal(&normal_list_, in_list, in_add_type);
}

bool chat_info_mgr::add_item_internal(chat_info_list* in_target, const chat_info_list& in_list,
                                      chat_enum::add_type /*in_add_type*/) {
  if (!in_target || in_list.empty()) return false;
  // Duplicates are kept; a caller that wants none asks is_exist_item first. The incoming list must
  // not be the target itself, because insert may move the elements it is still reading.
  in_target->insert(in_target->end(), in_list.begin(), in_list.end());
  // Older first by time, then by id; a missing entry sorts last.
  std::stable_sort(in_target->begin(), in_target->end(), [](const chat_info_ptr& a, const chat_info_ptr& b) {
    // Two missing entries compare as equal, which keeps the ordering valid for the sort. As (time,
    // id), the entries (5,2), null, (3,9), (5,1) become (3,9), (5,1), (5,2), null.
    if (!a || !b) return a && !b;
    if (a->time() != b->time()) return a->time() < b->time();
    return a->id() < b->id();
  });
  return true;
}

bool chat_info_mgr::is_exist_item(chat_enum::type in_type, const chat_info* in_item) const {
  if (in_type != chat_enum::type::NORMAL) return false;
  return is_exist_item_internal(&normal_list_, in_item);
}

bool chat_info_mgr::is_exist_item_internal(const chat_info_list* in_list, const chat_info* in_item) {
  if (!in_list || !in_item) return false;
  return std::any_of(in_list->begin(), in_list->end(), [&](const chat_info_ptr& m) { return m && m->is_same(in_item); });
}

chat_info_ptr chat_info_mgr::get_first_item(chat_enum::type in_type) const {
  if (in_type != chat_enum::type::NORMAL || normal_list_.empty()) return nullptr;
  return normal_list_.front();
}

chat_info_ptr chat_info_mgr::get_last_item(chat_enum::type in_type) const {
  if (in_type != chat_enum::type::NORMAL || normal_list_.empty()) return nullptr;
  return normal_list_.back();
}

// The pointer leads to the live store, so a later add_item or reset changes what its holder sees.
const chat_info_list* chat_info_mgr::get_list(chat_enum::type in_type) const {
  return in_type == chat_enum::type::NORMAL ? &normal_list_ : nullptr;
}

chat_info_ptr chat_info_mgr::get_item(chat_enum::type in_type, int in_index) const {
  const auto* list = get_list(in_type);
  // Index 0 is the oldest message. With three stored, 2 is the last, while 3 and -1 give null.
  if (!list || in_index < 0 || in_index >= get_count(list)) return nullptr;
  return (*list)[static_cast<std::size_t>(in_index)];
}

bool chat_info_mgr::reset() { return reset_list(&normal_list_); }

bool chat_info_mgr::reset_list(chat_info_list* in_list) {
  if (in_list) in_list->clear();
  return true;
}

// --- the rank cache ------------------------------------------------------------------------

bool chat_ranking_info::clone(const chat_ranking_info* in_other) {
  if (!in_other) return false;
  // The uid stays untouched because it is the key the entry is cached under.
  rank_ = in_other->rank_;
  return true;
}

chat_ranking_info_mgr& chat_ranking_info_mgr::instance() {
  static chat_ranking_info_mgr inst;
  return inst;
}

bool chat_ranking_info_mgr::add_item(const std::shared_ptr<chat_ranking_info>& in_info) {
  if (!in_info) return false;
  // A uid that gains a place leaves the unranked set here.
  unranked_.erase(in_info->uid());
  // A known entry keeps its object and takes only the number, so pointers handed out earlier show
  // the new rank.
  if (auto known = items_.get_item(in_info->uid())) return known->clone(in_info.get());
  return items_.add(in_info->uid(), in_info);
}

std::shared_ptr<chat_ranking_info> chat_ranking_info_mgr::get_item(const std::string& in_uid) const {
  if (in_uid.empty()) return nullptr;
  return items_.get_item(in_uid);
}

int chat_ranking_info_mgr::get_rank(const std::string& in_uid) const {
  auto info = get_item(in_uid);
  return info ? info->rank() : -1;
}

bool chat_ranking_info_mgr::reset() {
  items_.reset();
  unranked_.clear();
  return true;
}

void chat_ranking_info_mgr::add_unranked(const std::string& in_uid) {
  // A cached rank wins: a uid that has one is not marked, which keeps the two collections apart.
  if (!in_uid.empty() && !get_item(in_uid)) unranked_.insert(in_uid);
}

bool chat_ranking_info_mgr::is_unranked(const std::string& in_uid) const { return unranked_.count(in_uid) > 0; }

}  // namespace ns_chat
