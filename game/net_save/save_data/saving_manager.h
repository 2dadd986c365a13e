// The common half of a saving manager whose record R uses the versioned
// record format for its local file and JSON for the server copy. D provides
// make_save_data(), load_from_save_data(const R*), SAVE_ID, SAVE_TYPE and
// its converter; R provides to_json() and a static from_json() that gives
// none for text of the wrong shape.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/records/saved_record.h"
#include "game/net_save/save_data/record_check.h"
#include "game/core/records/save_data_interface.h"

namespace ns_save_data {

bool request_save_local(const char* in_save_id, save_data_enum::type in_type, bool in_is_direct, bool in_is_force);

template <class D, class R>
class saving_manager : public save_data_interface {
 public:
  std::string save_to_str() override {
    const R r = self().make_save_data();
    try {
      return r.to_json().dump();
    } catch (const std::exception&) {
      return {};
    }
  }
  bool load_from_str(const std::string& in_str, bool /*in_is_from_server*/) override {
    if (in_str.empty()) return false;
    auto r = parse(in_str);
    return r && self().load_from_save_data(&*r);
  }
  std::any load_save_data_from_str(const std::string& in_str) override {
    auto r = parse(in_str);
    return r ? std::any(*r) : std::any();
  }
  bool load_from_parsed(const std::any& in_record, bool /*in_is_from_server*/) override {
    const R* r = std::any_cast<R>(&in_record);
    return r && self().load_from_save_data(r);
  }
  std::optional<engine::byte_buffer> save_to_data() override {
    const R r = self().make_save_data();
    return saved_record::encode(r);
  }
  bool load_from_data(engine::byte_view in_bytes, bool /*in_is_from_server*/) override {
    if (in_bytes.empty()) return false;
    R r;
    if (!saved_record::decode(in_bytes, r)) return false;
    return self().load_from_save_data(&r);
  }
  bool check_data(engine::byte_view in_bytes, std::string& out_why) const override {
    return check_record_bytes<R>(in_bytes, out_why);
  }
  bool save(bool in_is_direct, bool in_is_force) override {
    return request_save_local(D::SAVE_ID, D::SAVE_TYPE, in_is_direct, in_is_force);
  }
  std::string save_to_log() override { return {}; }
  bool is_lang() const override { return false; }

 private:
  static std::optional<R> parse(const std::string& in_str) {
    try {
      const auto j = nlohmann::ordered_json::parse(in_str);
      if (!j.is_object()) return std::nullopt;
      return R::from_json(j);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  D& self() { return static_cast<D&>(*this); }
};

}  // namespace ns_save_data
