// The part of a saving manager that is the same for every store kept as one
// record: the bytes are the record in the versioned record format, and the
// text form is read into a record before it is applied.
//
// `D` is the store. It keeps its record type as `D::saved_data`, builds one
// with `make_save_data() const` and applies one with
// `load_from_save_data(const saved_data*)`, which answers false for none,
// and names its JSON converter `D::converter_type`.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "game/core/records/save_data_interface.h"
#include "game/core/records/saved_record.h"
#include "game/core/records/util_serializer.h"

namespace ns_save_data {

template <class D>
class saved_store : public save_data_interface {
 public:
  std::optional<engine::byte_buffer> save_to_data() override {
    const auto d = self().make_save_data();
    return util_serializer::ObjectToByteArraySerialize(&d);
  }

  bool load_from_data(engine::byte_view in_bytes, bool /*in_is_from_server*/) override {
    if (in_bytes.empty()) return false;
    auto d = util_serializer::Deserialize<typename D::saved_data>(in_bytes);
    return d && self().load_from_save_data(d.get());
  }

  bool check_data(engine::byte_view in_bytes, std::string& out_why) const override {
    typename D::saved_data d;
    auto r = saved_record::decode(in_bytes, d);
    if (!r) out_why = r.error;
    return r.ok();
  }

  bool load_from_str(const std::string& in_str, bool in_is_from_server) override {
    if (in_str.empty()) return false;
    return load_from_parsed(load_save_data_from_str(in_str), in_is_from_server);
  }

  bool load_from_parsed(const std::any& in_record, bool /*in_is_from_server*/) override {
    const auto* d = std::any_cast<typename D::saved_data>(&in_record);
    return d && self().load_from_save_data(d);
  }

  std::unique_ptr<saved_data_converter_abstract> make_converter() override {
    return std::make_unique<typename D::converter_type>();
  }

 private:
  D& self() { return static_cast<D&>(*this); }
};

}  // namespace ns_save_data
