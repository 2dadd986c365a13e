/*
 * Keeps cooldown entries in a vector and, beside it, a use count per type that lets is_exist
 * answer without a walk. add_item creates or restarts an entry, update moves time forward and then
 * ends what is complete, and the events report progress and ends to listeners. Slots may be null
 * after reset_buff_cooltime, which is why the walks test the pointer first.
 */
#include "game/core/timer/cooltime_list.h"

#include <algorithm>
#include <cmath>

namespace ns_cooltime {

cooltime_info* cooltime::first_of(type in_type) const {
  for (const auto& e : items_)
    if (e && e->type() == in_type) return e.get();
  return nullptr;
}

int cooltime::add_item(type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force,
                       obj_list in_additional_info_list) {
  if (in_duration <= 0.0f || in_type == type::NONE) return -1;
  if (in_is_unique) {
    if (cooltime_info* e = first_of(in_type)) {
      int& count = use_count_dic_[in_type];
      if (count == 0) count = 1;
      // With 5 s left, an unforced start of 3 s changes nothing and its list is dropped. A restart
      // replaces length and list; the id, buff flag and dispatch flags stay as first given.
      if (in_is_reset_force || in_duration > e->remain_time()) e->reset(in_duration, std::move(in_additional_info_list));
      return e->id();
    }
  }
  const int id = id_;
  items_.push_back(std::make_unique<cooltime_info>(in_type, in_duration, in_is_buff_type, id, in_use_dispatch_1sec_passed,
                                                   in_use_dispatch_passed, std::move(in_additional_info_list)));
  ++use_count_dic_[in_type];
  // Ids run from 0 to ID_MAX inclusive, then start at 0 again.
  id_ = id_ + 1 > cooltime_enum::ID_MAX ? 0 : id_ + 1;
  return id;
}

bool cooltime::is_exist(type in_type) const {
  if (in_type == type::NONE) return false;
  auto it = use_count_dic_.find(in_type);
  return it != use_count_dic_.end() && it->second > 0;
}

float cooltime::remain_time(type in_type) const {
  const cooltime_info* e = first_of(in_type);
  return e ? e->remain_time() : 0.0f;
}

bool cooltime::update(float in_elapsed, type in_type, bool in_is_only_buff_type) {
  if (items_.empty()) return false;
  std::vector<cooltime_info*> complete;
  // The size is taken once, so entries appended by a listener wait for the next update. The second
  // bound in the loop ends it early if the list has shrunk.
  const std::size_t n = items_.size();
  for (std::size_t k = 0; k < n && k < items_.size(); ++k) {
    cooltime_info* e = items_[k].get();
    if (!e) continue;
    if (in_type != type::NONE && e->type() != in_type) continue;
    if (in_is_only_buff_type && !e->is_buff_type()) continue;
    e->set_current_time(e->current_time() + in_elapsed);
    if (e->use_dispatch_passed() && event_cooltime_passed.has_listener())
      event_cooltime_passed.raise(e->type(), e->duration() - e->current_time(), e->id());
    // Raised when a whole second is crossed: 0.95 to 1.05 raises, 1.05 to 1.15 does not. A step
    // from 0.9 to 3.1 crosses three but raises once.
    if (e->use_dispatch_1sec_passed() && event_cooltime_1sec_passed.has_listener() &&
        std::floor(e->prev_time()) != std::floor(e->current_time()))
      event_cooltime_1sec_passed.raise(e->type(), e->duration() - e->current_time(), e->id());
    if (e->is_complete()) complete.push_back(e);
  }
  for (cooltime_info* e : complete) {
    // A listener may have removed or restarted the entry meanwhile. It is looked up by address
    // before being read, and a restarted one is no longer complete and stays.
    auto it = std::find_if(items_.begin(), items_.end(), [e](const auto& p) { return p.get() == e; });
    if (it == items_.end() || !e->is_complete()) continue;
    // Taken out and uncounted before the event, so a listener can start the type afresh, while the
    // local owner keeps the list alive during the call.
    std::unique_ptr<cooltime_info> done = std::move(*it);
    items_.erase(it);
    int& count = use_count_dic_[done->type()];
    if (count > 0) --count;
    if (done->id() >= 0 && done->type() != type::NONE)
      event_cooltime_end.raise(done->type(), done->id(), done->additional_info_list());
  }
  return true;
}

// Removal raises no end event.
std::optional<std::vector<int>> cooltime::remove_item(type in_type) {
  if (in_type == type::NONE) return std::nullopt;
  std::vector<int> ids;
  std::erase_if(items_, [&](const std::unique_ptr<cooltime_info>& e) {
    if (!e || e->type() != in_type) return false;
    ids.push_back(e->id());
    return true;
  });
  if (ids.empty()) return std::nullopt;
  use_count_dic_[in_type] = 0;
  return ids;
}

bool cooltime::reset() {
  items_.clear();
  use_count_dic_.clear();
  id_ = 0;
  return true;
}

bool cooltime::reset_buff_cooltime() {
  if (items_.empty()) return false;
  for (auto& e : items_)
    if (e && e->is_buff_type()) e.reset();
  return true;
}

// One type per buff entry in list order, so a type can appear twice.
std::optional<std::vector<cooltime::type>> cooltime::buff_list() const {
  std::vector<type> out;
  for (const auto& e : items_)
    if (e && e->is_buff_type()) out.push_back(e->type());
  if (out.empty()) return std::nullopt;
  return out;
}

void cooltime::dispose() {
  event_cooltime_end.clear();
  event_cooltime_1sec_passed.clear();
  items_.clear();
  use_count_dic_.clear();
  id_ = 0;
}

}  // namespace ns_cooltime
