/*
 * Hands out server URL templates from a main list and then a spare list, remembering the last one
 * given so that it can be switched off after a failure. The lists exist only after reset(), so
 * setup_from_setting() or reset() has to run before addresses are added. The list in use, the next
 * index and the previous index are shared by popping, disabling and refreshing, and must change
 * together.
 */
#include "game/net_save/network/ip_info_mgr.h"

#include "game/core/log_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/net_save/network/server_setting.h"

namespace lib_network {

ip_info_mgr& ip_info_mgr::instance() {
  static ip_info_mgr inst;
  return inst;
}

bool ip_info_mgr::reset() {
  main_ip_items_ = std::make_unique<std::vector<ip_info>>();
  sub_ip_items_ = std::make_unique<std::vector<ip_info>>();
  current_type_ = type::MAIN;
  ip_index_ = 0;
  prev_ip_index_ = -1;
  default_ip_.clear();
  pay_ip_.clear();
  op_tool_ip_.clear();
  op_tool_dev_ip_.clear();
  redis_ip_.clear();
  return true;
}

// Refuses an empty or repeated base, and also a null list, which is what add_main_ip and
// add_sub_ip pass before the first reset().
bool ip_info_mgr::add(std::vector<ip_info>* in_list, std::string_view in_base) {
  if (!in_list || in_base.empty()) return false;
  for (const auto& i : *in_list)
    if (i.ip == in_base) return false;
  in_list->push_back({std::string(in_base), std::string(in_base) + "/{0}.php", true});
  return true;
}

bool ip_info_mgr::add_main_ip(std::string_view in_base) { return add(main_ip_items_.get(), in_base); }
bool ip_info_mgr::add_sub_ip(std::string_view in_base) { return add(sub_ip_items_.get(), in_base); }

// Walks from ip_index_ to the next enabled entry, wrapping at the end, and looks at no more than
// MAX_WALK entries. With three entries, entry 1 disabled and ip_index_ 1, it returns entry 2 and
// leaves prev_ip_index_ 2 and ip_index_ 3; the next call finds 3 out of range and starts at 0.
std::string ip_info_mgr::pop_from(std::vector<ip_info>* in_list) {
  if (!in_list || in_list->empty()) return {};
  const int count = static_cast<int>(in_list->size());
  if (ip_index_ < 0 || ip_index_ >= count) ip_index_ = 0;
  const int start = ip_index_;
  int p = start;
  for (int walked = 0; walked < MAX_WALK; ++walked) {
    if (p >= count) {
      p = 0;
      ip_index_ = 0;
    }
    // A full round without a hit. The wrap above has to come first: for a walk begun at 0, p
    // reaches count and equals start only once it is set back to 0.
    if (walked > 0 && p == start) return {};
    const ip_info& item = (*in_list)[static_cast<std::size_t>(p)];
    if (item.is_enable) {
      prev_ip_index_ = p;
      ip_index_ = p + 1;
      return item.full_ip;
    }
    ++p;
    ip_index_ = p;
  }
  return {};
}

// Falls from MAIN to SUB within one call, so a caller sees an empty string only when both lists
// give nothing. FAIL then lasts until refresh() or reset().
std::string ip_info_mgr::pop_full_ip() {
  if (current_type_ == type::MAIN) {
    std::string r = pop_from(main_ip_items_.get());
    if (!r.empty()) return r;
    current_type_ = type::SUB;
    ip_index_ = 0;
    // An index into the main list must not be used to disable an entry of the spare list.
    prev_ip_index_ = -1;
  }
  if (current_type_ == type::SUB) {
    std::string r = pop_from(sub_ip_items_.get());
    if (!r.empty()) return r;
    prev_ip_index_ = -1;
    current_type_ = type::FAIL;
    ip_index_ = -1;
  }
  return {};
}

bool ip_info_mgr::set_disable_prev_item() {
  std::vector<ip_info>* list = current_type_ == type::MAIN  ? main_ip_items_.get()
                               : current_type_ == type::SUB ? sub_ip_items_.get()
                                                            : nullptr;
  if (!list || prev_ip_index_ < 0 || prev_ip_index_ >= static_cast<int>(list->size())) return false;
  (*list)[static_cast<std::size_t>(prev_ip_index_)].is_enable = false;
  return true;
}

bool ip_info_mgr::is_ip_enable(const std::vector<ip_info>* in_list) {
  if (!in_list) return false;
  for (const auto& i : *in_list)
    if (i.is_enable) return true;
  return false;
}

// The pointer goes into the vector, so adding to that list or calling reset() can leave it
// dangling.
const ip_info* ip_info_mgr::get_item(const std::vector<ip_info>* in_list, int in_index) {
  if (!in_list || in_index < 0 || in_index >= static_cast<int>(in_list->size())) return nullptr;
  return &(*in_list)[static_cast<std::size_t>(in_index)];
}

// Picks a random starting point in the first list that still has an enabled entry, main before
// spare. It enables nothing itself; the entry picked may be a disabled one, which pop_from() steps
// over.
bool ip_info_mgr::refresh() {
  auto pick = [this](std::vector<ip_info>* l, type t) {
    current_type_ = t;
    ip_index_ = util_mgr_random::instance().random_value(0, static_cast<int>(l->size()), false);
    return true;
  };
  if (is_ip_enable(main_ip_items_.get())) return pick(main_ip_items_.get(), type::MAIN);
  if (is_ip_enable(sub_ip_items_.get())) return pick(sub_ip_items_.get(), type::SUB);
  current_type_ = type::FAIL;
  ip_index_ = -1;
  return false;
}

bool ip_info_mgr::setup_from_setting() {
  reset();
  std::string why;
  const auto base = ns_network::server_setting::base_address(&why);
  if (!base) {
    log_mgr::instance().log(TAG, "server connection off: " + why);
    return false;
  }
  // The base is joined without a separator: a base B gives the template "Bgame/{0}.php".
  add_main_ip(*base + "game");
  set_redis_ip(*base + "redis");
  return true;
}

// An address set explicitly wins; otherwise the first main entry is used, even if it has been
// disabled.
std::string ip_info_mgr::default_ip() const {
  if (!default_ip_.empty()) return default_ip_;
  if (const ip_info* i = get_item(main_ip_items_.get(), 0)) return i->ip;
  return {};
}

void ip_info_mgr::set_default_ip(std::string_view v) {
  if (v.empty()) return;
  default_ip_ = v;
  log_mgr::instance().log(TAG, "default ip : " + default_ip_);
}

// Unlike the setters below, which store their value as given, this one turns a base into a
// template. An empty value is ignored by them all, so clearing takes reset().
void ip_info_mgr::set_redis_ip(std::string_view in_base) {
  if (in_base.empty()) return;
  redis_ip_ = std::string(in_base) + "/{0}.php";
  log_mgr::instance().log(TAG, "redis ip : " + redis_ip_);
}

void ip_info_mgr::set_pay_ip(std::string_view v) {
  if (v.empty()) return;
  pay_ip_ = v;
  log_mgr::instance().log(TAG, "pay ip : " + pay_ip_);
}

void ip_info_mgr::set_op_tool_ip(std::string_view v) {
  if (v.empty()) return;
  op_tool_ip_ = v;
  log_mgr::instance().log(TAG, "op_tool ip : " + op_tool_ip_);
}

void ip_info_mgr::set_op_tool_dev_ip(std::string_view v) {
  if (v.empty()) return;
  op_tool_dev_ip_ = v;
  log_mgr::instance().log(TAG, "op_tool_dev ip : " + op_tool_dev_ip_);
}

std::string ip_info_mgr::lang_ip() const {
  const std::string d = default_ip();
  return d.empty() ? std::string() : d + "/data";
}

}  // namespace lib_network
