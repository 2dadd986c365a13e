// The user record "save_user": the wallet. Its record carries every goods
// amount, so the wallet survives a restart.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"
#include "game/net_save/user/goods_list.h"

namespace ns_user {

// The record: the amount of each held goods type in type order. Version 1.
struct user_saved_data : saved_record_of<user_saved_data> {
  // read_record() compares with a literal 1, not with this constant, so both must change together.
  // Once the number is raised, records of version 1 load only if read_record() still accepts them.
  static constexpr std::uint16_t RECORD_VERSION = 1;
  static constexpr const char* RECORD_TYPE = "user_info_mgr.saved_data";
  // Pairs of type and amount. Nothing here prevents a repeated type; on loading the last pair
  // wins, so (0, 5) followed by (0, 9) leaves 9 gold.
  std::vector<std::pair<int, std::int64_t>> goods;

  void write_record(record_writer& out) const override;
  bool read_record(record_reader& in, std::uint16_t version) override;
  // {"goods": {"0": 12, "1": 3, ...}} (keys: goods types).
  nlohmann::ordered_json to_json() const;
  static std::optional<user_saved_data> from_json(const nlohmann::ordered_json& j, std::string& out_why);
};

// The private constructor makes instance() the way to reach the one wallet of the process.
class user_info_mgr : public ns_save_data::saved_store<user_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_user.user_info_mgr";
  static constexpr const char* SAVE_ID = "save_user";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::USER;
  using saved_data = user_saved_data;

    static user_info_mgr& instance();

  // Replaces the list with one where every amount is 0, without saving; reset() does the same and
  // then saves.
  void init() override;
  bool reset() override;
  saved_data make_save_data() const;
  // Sets every held amount from the record (types not in it become 0).
  bool load_from_save_data(const saved_data* in_data);

  // The manager keeps ownership. init(), reset() and a successful load replace the list, so fetch
  // this pointer again after them.
  goods_list* goods() { return goods_.get(); }
  bool add_goods(int in_type, std::int64_t in_value, bool in_need_after_process, const std::string& in_reason);
  bool sub_goods(int in_type, std::int64_t in_value, bool in_need_after_process, bool in_use_shortage_popup,
                 const std::string& in_reason, bool in_is_force);
  bool set_goods(int in_type, std::int64_t in_value, const std::string& in_reason);
  bool has_goods(int in_type, std::int64_t in_value) const;
  std::int64_t get_goods(int in_type) const;
  bool gold_add(std::int64_t v, bool p, const std::string& r) { return add_goods(goods_type::GOLD, v, p, r); }
  bool ruby_add(std::int64_t v, bool p, const std::string& r) { return add_goods(goods_type::RUBY, v, p, r); }
  // Always asks for the shortage popup; call sub_goods() directly to fail quietly. With f true
  // there is no shortage, and the amount may go below zero.
  bool gold_sub(std::int64_t v, bool p, const std::string& r, bool f) {
    return sub_goods(goods_type::GOLD, v, p, true, r, f);
  }
  bool ruby_sub(std::int64_t v, bool p, const std::string& r, bool f) {
    return sub_goods(goods_type::RUBY, v, p, true, r, f);
  }
  std::int64_t gold() const { return get_goods(goods_type::GOLD); }
  std::int64_t ruby() const { return get_goods(goods_type::RUBY); }

 private:
  user_info_mgr() {
    keep_as(SAVE_ID, SAVE_TYPE);
    // Gives the wallet its list before any record is loaded. The static in instance() is still
    // being built at this point, so init() must not call instance().
    init();
  }
  std::unique_ptr<goods_list> goods_;
};

}  // namespace ns_user
