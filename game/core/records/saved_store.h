// The one base of the stores kept as one record (the game record, the
// creature, skill, party, preset, trainer, skin, equipment and equipping
// stores, the user, setting, play record, notification and saved-data
// information records). A store declares its record and how it builds and
// applies one; the base gives it the record's bytes and their check, the
// text form of the server copy, and the save request.
//
// `D`, the store, declares
//   struct saved_data : saved_record_of<saved_data> {
//     static constexpr const char* RECORD_TYPE = "...";
//     static constexpr std::uint16_t RECORD_VERSION = 1;
//     ...fields, write_record, read_record...
//   };
//   saved_data make_save_data() const;
//   bool load_from_save_data(const saved_data* in_saved);  // false for none
// and, when its server copy names its fields,
//   nlohmann::ordered_json saved_data::to_json() const;
//   static std::optional<saved_data> saved_data::from_json(const nlohmann::ordered_json& in, std::string& out_why);
// Without them the server copy is the record's bytes: {"data": "<base64>"}.
// A record whose server copy may be JSON null (for an empty record) says
// so with `static constexpr bool TEXT_MAY_BE_NULL = true`; any other text
// must be a JSON object.
// A store the player keeps calls keep_as(save id, save type) once it is
// made; saving it asks the saved-data manager for a write, saving any other
// store asks for nothing.
#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/codec/base64.h"
#include "game/core/log_mgr.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/save_data_interface.h"
#include "game/core/records/save_questions.h"
#include "game/core/records/saved_record.h"
#include "game/core/records/util_serializer.h"
#include "game/core/seam/seam.h"

// The name and version of a record, read from its RECORD_TYPE and
// RECORD_VERSION.
template <class R>
struct saved_record_of : saved_record_interface {
  std::string_view record_type() const override { return R::RECORD_TYPE; }
  std::uint16_t record_version() const override { return R::RECORD_VERSION; }
};

namespace ns_save_data {

template <class R>
concept record_with_json = requires(const R& r, const nlohmann::ordered_json& j, std::string& why) {
  { r.to_json() } -> std::convertible_to<nlohmann::ordered_json>;
  { R::from_json(j, why) } -> std::same_as<std::optional<R>>;
};

template <class R>
concept record_text_may_be_null = requires { requires R::TEXT_MAY_BE_NULL; };

template <class D>
class saved_store : public save_data_interface {
 public:
  using json = nlohmann::ordered_json;

  // --- the bytes of the local file ----------------------------------------------------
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

  // --- the text of the server copy ----------------------------------------------------
  std::string save_to_str() override {
    const auto d = self().make_save_data();
    try {
      if constexpr (record_with_json<typename D::saved_data>) {
        return d.to_json().dump(-1, ' ', false, json::error_handler_t::replace);
      } else {
        auto bytes = util_serializer::ObjectToByteArraySerialize(&d);
        if (!bytes) return {};
        return json{{"data", engine::base64::encode(engine::byte_view(*bytes))}}.dump();
      }
    } catch (const std::exception& e) {
      log_mgr::instance().log_error(D::saved_data::RECORD_TYPE, std::string("save_to_str error : ") + e.what());
      return {};
    }
  }
  std::any load_save_data_from_str(const std::string& in_str) override {
    if (in_str.empty()) return {};
    std::string why;
    if (auto d = parse(in_str, why)) return std::any(std::move(*d));
    if (why.empty()) why = "a field has the wrong kind";
    log_mgr::instance().log_error(D::saved_data::RECORD_TYPE, "load_save_data_from_str error : " + why);
    return {};
  }
  bool load_from_str(const std::string& in_str, bool in_is_from_server) override {
    if (in_str.empty()) return false;
    return load_from_parsed(load_save_data_from_str(in_str), in_is_from_server);
  }
  bool load_from_parsed(const std::any& in_record, bool /*in_is_from_server*/) override {
    const auto* d = std::any_cast<typename D::saved_data>(&in_record);
    return d && self().load_from_save_data(d);
  }

  // --- saving -------------------------------------------------------------------------------
  bool save(bool in_is_direct, bool in_is_force) override {
    if (!save_id_) return false;
    return ns_seam::ask<save_questions>().save_local(save_id_, save_type_, in_is_direct, in_is_force);
  }
  bool save() { return save(false, false); }
  std::string save_to_log() override { return {}; }
  bool is_lang() const override { return false; }

  // The name and type the player's copy of the store is saved under; null
  // for a store that is not saved.
  const char* save_id() const { return save_id_; }
  save_data_enum::type save_type() const { return save_type_; }

 protected:
  // The store is the player's: saving it writes it under that name and type.
  void keep_as(const char* in_save_id, save_data_enum::type in_save_type) {
    save_id_ = in_save_id;
    save_type_ = in_save_type;
  }

 private:
  // The record the text holds; none, with the reason in out_why, for text
  // that is not such a record.
  static auto parse(const std::string& in_str, std::string& out_why) {
    using record = typename D::saved_data;
    std::optional<record> out;
    const json j = json::parse(in_str, nullptr, false);
    if (j.is_discarded() || !(j.is_object() || (record_text_may_be_null<record> && j.is_null()))) {
      out_why = "not a JSON object";
    } else if constexpr (record_with_json<record>) {
      out = record::from_json(j, out_why);
    } else {
      if (const auto it = j.find("data"); it != j.end() && it->is_string()) {
        auto bytes = engine::base64::decode(it->template get<std::string>());
        record d;
        if (bytes && saved_record::decode(engine::byte_view(bytes.value), d)) out = std::move(d);
      }
      if (!out) out_why = std::string("not a ") + record::RECORD_TYPE + " record";
    }
    return out;
  }

  D& self() { return static_cast<D&>(*this); }
  const D& self() const { return static_cast<const D&>(*this); }

  const char* save_id_ = nullptr;
  save_data_enum::type save_type_ = save_data_enum::type::NONE;
};

// How a module hands its player's stores to the saved-data manager: the save
// type, the store and the name of its server copy.
using saved_store_registrar = std::function<bool(save_data_enum::type, save_data_interface*, std::string)>;

}  // namespace ns_save_data
