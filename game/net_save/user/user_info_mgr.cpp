/*
 * Turns the wallet into a record and back, in binary and in JSON, and forwards goods calls to the
 * current goods_list. Loading fills a complete new list and then swaps it in, so a change of list
 * happens in one step. In the other direction, the list changes an item and calls save() on this
 * manager.
 */
#include "game/net_save/user/user_info_mgr.h"

#include <limits>

namespace ns_user {

void user_saved_data::write_record(record_writer& out) const {
  out.write_count(goods.size());
  for (const auto& [type, value] : goods) {
    out.write_i32(type);
    out.write_i64(value);
  }
}

bool user_saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != 1) return false;
  // The 12 matches one written pair: 4 bytes of type and 8 bytes of amount. A field added to the
  // pair must change this figure as well.
  const std::size_t n = in.read_count(12);
  goods.clear();
  // The loop stops as soon as the reader has failed, and the same state decides the result. After
  // a false return, goods may hold part of the record and must not be used.
  for (std::size_t i = 0; i < n && in.ok(); ++i) {
    const int type = in.read_i32();
    const std::int64_t value = in.read_i64();
    // One type outside the wallet, such as CASH (2), refuses the whole record instead of being
    // skipped.
    if (!is_save_enable_goods(type)) {
      in.fail("goods type " + std::to_string(type) + " is not held in the wallet");
      return false;
    }
    goods.emplace_back(type, value);
  }
  return in.ok();
}

nlohmann::ordered_json user_saved_data::to_json() const {
  nlohmann::ordered_json g = nlohmann::ordered_json::object();
  for (const auto& [type, value] : goods) g[std::to_string(type)] = value;
  return {{"goods", g}};
}

std::optional<user_saved_data> user_saved_data::from_json(const nlohmann::ordered_json& j, std::string& /*out_why*/) {
  user_saved_data d;
  // A missing or null entry is a valid empty record; loading it sets every amount to 0.
  if (!j.contains("goods") || j["goods"].is_null()) return d;
  const auto& g = j["goods"];
  if (!g.is_object()) return std::nullopt;
  for (const auto& [key, value] : g.items()) {
    int type = -1;
    try {
      std::size_t used = 0;
      type = std::stoi(key, &used);
      // std::stoi stops at the first character that is not a digit: "1x" gives 1 with one of two
      // characters used, and is refused here. Text without a number, or one too large for int,
      // throws and is refused below.
      if (used != key.size()) return std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
    if (!is_save_enable_goods(type) || !value.is_number_integer()) return std::nullopt;
    d.goods.emplace_back(type, value.get<std::int64_t>());
  }
  return d;
}

user_info_mgr& user_info_mgr::instance() {
  static user_info_mgr inst;
  return inst;
}

void user_info_mgr::init() { goods_ = std::make_unique<goods_list>(); }

bool user_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

user_info_mgr::saved_data user_info_mgr::make_save_data() const {
  saved_data d;
  if (goods_)
    for (int t : goods_->items().index_list()) d.goods.emplace_back(t, goods_->get_goods(t));
  return d;
}

bool user_info_mgr::load_from_save_data(const saved_data* in_data) {
  if (!in_data) return false;
  // The new list starts with all held types at 0, which is what clears the types the record lacks.
  // set_value() is used because it neither saves nor raises events, and works in the error state
  // too.
  auto list = std::make_unique<goods_list>();
  for (const auto& [type, value] : in_data->goods)
    if (goods_item* item = list->get_item(type)) item->set_value(value);
  goods_ = std::move(list);
  return true;
}

bool user_info_mgr::add_goods(int in_type, std::int64_t in_value, bool in_need_after_process,
                              const std::string& in_reason) {
  // Without a list the call gives false and changes nothing.
  return goods_ && goods_->add_goods(in_type, in_value, in_need_after_process, in_reason);
}
bool user_info_mgr::sub_goods(int in_type, std::int64_t in_value, bool in_need_after_process,
                              bool in_use_shortage_popup, const std::string& in_reason, bool in_is_force) {
  return goods_ && goods_->sub_goods(in_type, in_value, in_need_after_process, in_use_shortage_popup, in_reason,
                                     in_is_force);
}
bool user_info_mgr::set_goods(int in_type, std::int64_t in_value, const std::string& in_reason) {
  return goods_ && goods_->set_goods(in_type, in_value, in_reason);
}
bool user_info_mgr::has_goods(int in_type, std::int64_t in_value) const {
  return goods_ && goods_->has_goods(in_type, in_value);
}
std::int64_t user_info_mgr::get_goods(int in_type) const { return goods_ ? goods_->get_goods(in_type) : 0; }

}  // namespace ns_user
