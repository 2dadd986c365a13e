// A store that keeps its state for one run: it implements the save interface,
// but the record it writes carries none of its fields and loading a record
// takes nothing over. Saving goes through the saved-data manager under the
// store's id and type, which writes nothing while that type is not
// registered. The store's record type names what a full record would hold.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "engine/codec/json.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/save_data_interface.h"
#include "game/net_save/save_data/save_data_mgr.h"

namespace ns_economy {

template <class saved_data_T>
class empty_record_store : public ns_save_data::save_data_interface {
 public:
  using saved_data = saved_data_T;

  bool reset() override {
    init();
    save(true, true);
    return true;
  }
  bool save(bool in_is_direct, bool in_is_force) override {
    auto* m = ns_save_data::save_data_mgr::instance();
    return m && m->save_local(save_id_, save_type_, in_is_direct, in_is_force);
  }
  // An empty JSON object: none of the record's fields is filled.
  std::string save_to_str() override { return engine::json::value::object().dump(); }
  std::any load_save_data_from_str(const std::string& in_str) override {
    if (in_str.empty()) return {};
    auto parsed = engine::json::parse(in_str);
    if (!parsed || !parsed.value.is_object()) return {};
    return saved_data{};
  }
  bool load_from_str(const std::string& in_str, bool in_is_from_server) override {
    return load_from_parsed(load_save_data_from_str(in_str), in_is_from_server);
  }
  // Whether the record reads as one; nothing of it is applied.
  bool load_from_parsed(const std::any& in_record, bool /*in_is_from_server*/) override {
    return in_record.has_value() && std::any_cast<saved_data>(&in_record) != nullptr;
  }
  std::optional<engine::byte_buffer> save_to_data() override {
    const std::string s = save_to_str();
    return engine::byte_buffer(s.begin(), s.end());
  }
  bool load_from_data(engine::byte_view in_bytes, bool in_is_from_server) override {
    if (in_bytes.empty()) return false;
    return load_from_str(std::string(in_bytes.begin(), in_bytes.end()), in_is_from_server);
  }
  std::string save_to_log() override { return {}; }
  bool is_lang() const override { return false; }

  const std::string& save_id() const { return save_id_; }
  ns_save_data::save_data_enum::type save_type() const { return save_type_; }

 protected:
  empty_record_store(std::string in_save_id, ns_save_data::save_data_enum::type in_save_type)
      : save_id_(std::move(in_save_id)), save_type_(in_save_type) {}
  // The requests of the store's own changes: not direct, not forced.
  bool request_save() { return save(false, false); }

 private:
  std::string save_id_;
  ns_save_data::save_data_enum::type save_type_;
};

}  // namespace ns_economy
