// Saved records to bytes and to JSON text, and back, plus the value writers
// and readers the saved-data JSON converters call for one value.
//
// Binary form: the explicit versioned record format of saved_record.h; the
// text variant is those bytes in standard Base64. JSON form: compact text,
// members in insertion order, null members written. The six whole-object
// operations never throw: they log "<Operation> error : <reason>" and give
// the empty result.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/codec/base64.h"
#include "game/core/records/enum_key_names.h"
#include "engine/codec/bytes.h"
#include "engine/core/log.h"
#include "game/core/numbers/bb_number.h"
#include "game/core/records/saved_record.h"

// A big number's JSON form: a string holding its text.
inline void to_json(nlohmann::ordered_json& j, const BBNumber& v) { j = v.ToString(); }
inline void from_json(const nlohmann::ordered_json& j, BBNumber& v) { v = BBNumber(j.get<std::string>()); }

// The running serializer handed to converters: writes and reads member
// values in their JSON form (the JSON library's conversions for the type).
// Shared references to records are written as the record (or null).
class json_serializer {
 public:
  using json = nlohmann::ordered_json;
  template <class V>
  void write_value(json& out, const V& v) const {
    if constexpr (is_shared<V>::value) {
      if (v) {
        write_value(out, *v);
      } else {
        out = nullptr;
      }
    } else {
      out = v;
    }
  }
  template <class V>
  V read_value(const json& in) const {
    if constexpr (is_shared<V>::value) {
      if (in.is_null()) return nullptr;
      auto p = std::make_shared<typename V::element_type>();
      in.get_to(*p);
      return p;
    } else {
      return in.template get<V>();
    }
  }

 private:
  template <class V>
  struct is_shared : std::false_type {};
  template <class T>
  struct is_shared<std::shared_ptr<T>> : std::true_type {};
};

// A converter that takes over the whole-object JSON form of T.
template <class T>
class json_converter {
 public:
  using json = nlohmann::ordered_json;
  virtual ~json_converter() = default;
  virtual void write_json(json& out, const json_serializer& s, const T& value) const = 0;
  virtual std::shared_ptr<T> read_json(const json& in, const json_serializer& s) const = 0;
};

class util_serializer {
 public:
  static constexpr const char* TAG = "util_serializer";
  using json = nlohmann::ordered_json;

  // --- binary ------------------------------------------------------------------
  static std::optional<engine::byte_buffer> ObjectToByteArraySerialize(const saved_record_interface* obj);
  template <class T>
  static std::shared_ptr<T> Deserialize(engine::byte_view byteData);
  static std::string ObjectToStringSerialize(const saved_record_interface* obj);
  template <class T>
  static std::shared_ptr<T> Deserialize(std::string_view xmlText);
  template <class T>
  static std::shared_ptr<T> Deserialize(const std::string& xmlText) {
    return Deserialize<T>(std::string_view(xmlText));
  }

  // --- JSON --------------------------------------------------------------------
  template <class T>
  static std::optional<std::string> ObjectToJsonSerialize(const T* obj, const json_converter<T>* converter = nullptr);
  template <class T>
  static std::shared_ptr<T> DeserializeJson(std::string_view jsonText, const json_converter<T>* converter = nullptr);

  // --- value writers and readers -------------------------------------------
  // The container as one JSON object in key order (JSON null when empty;
  // entries with a null value left out). With integer keys a key that is
  // negative or not a whole number refuses the whole container: false, and
  // the member is written as JSON null so the record stays well formed.
  template <class DS>
  static bool serialize_data_struct(json* in_writer, const json_serializer* in_serializer, const DS* in_data_struct,
                                    bool in_use_key_int = true);
  template <class DS>
  static bool serialize_data_struct_key_int(json* in_writer, const json_serializer* in_serializer,
                                            const DS* in_data_struct);
  // A new container with the object's members in the order they appear; an
  // empty one for JSON null; none without reader or serializer. A value that
  // is not an object, or a member name that is not a key, throws.
  template <class DS>
  static std::shared_ptr<DS> deserialize_data_struct(const json* in_reader, const json_serializer* in_serializer);

  static bool serialize_value_infinity(json* in_writer, const json_serializer* in_serializer, const BBNumber* in_obj);
  static BBNumber deserialize_value_infinity(const json* in_reader, const json_serializer* in_serializer);

  // Wrapped number fields W (W(value) and value() for bool, int32, int64).
  template <class W>
  static bool serialize_encrypt_obj_bool(json* in_writer, const json_serializer* in_serializer, const W* in_obj) {
    if (!in_writer || !in_serializer || !in_obj) return false;
    *in_writer = static_cast<bool>(in_obj->value());
    return true;
  }
  template <class W>
  static bool serialize_encrypt_obj_int(json* in_writer, const json_serializer* in_serializer, const W* in_obj) {
    if (!in_writer || !in_serializer || !in_obj) return false;
    *in_writer = static_cast<std::int32_t>(in_obj->value());
    return true;
  }
  template <class W>
  static bool serialize_encrypt_obj_long(json* in_writer, const json_serializer* in_serializer, const W* in_obj) {
    if (!in_writer || !in_serializer || !in_obj) return false;
    *in_writer = static_cast<std::int64_t>(in_obj->value());
    return true;
  }
  template <class W>
  static std::shared_ptr<W> deserialize_encrypt_obj_bool(const json* in_reader, const json_serializer* in_serializer) {
    if (!in_reader || !in_serializer) return nullptr;
    return std::make_shared<W>(in_reader->get<bool>());
  }
  template <class W>
  static std::shared_ptr<W> deserialize_encrypt_obj_int(const json* in_reader, const json_serializer* in_serializer) {
    if (!in_reader || !in_serializer) return nullptr;
    return std::make_shared<W>(in_reader->get<std::int32_t>());
  }
  template <class W>
  static std::shared_ptr<W> deserialize_encrypt_obj_long(const json* in_reader, const json_serializer* in_serializer) {
    if (!in_reader || !in_serializer) return nullptr;
    return std::make_shared<W>(in_reader->get<std::int64_t>());
  }

 private:
  static void log_error(std::string_view prefix, std::string_view what);

  template <class V>
  static bool is_null_value(const V& v) {
    if constexpr (std::is_pointer_v<V>) {
      return v == nullptr;
    } else if constexpr (requires { v == nullptr; }) {
      return v == nullptr;
    } else if constexpr (requires { v.has_value(); }) {
      return !v.has_value();
    } else {
      return false;
    }
  }
  template <class K>
  static bool key_to_int(const K& key, std::int32_t& out);
  template <class K>
  static std::string key_text(const K& key);
  template <class K>
  static K key_from_text(const std::string& name);
};

// ---------------------------------------------------------------------------

template <class T>
std::shared_ptr<T> util_serializer::Deserialize(engine::byte_view byteData) {
  if (byteData.empty()) return nullptr;
  auto rec = std::make_shared<T>();
  auto res = saved_record::decode(byteData, *rec);
  if (!res) {
    log_error("Deserialize error : ", res.error);
    return nullptr;
  }
  return rec;
}

template <class T>
std::shared_ptr<T> util_serializer::Deserialize(std::string_view xmlText) {
  if (xmlText.empty()) return nullptr;
  auto bytes = engine::base64::decode(xmlText);
  if (!bytes) {
    log_error("Deserialize error : ", "not Base64: " + bytes.error);
    return nullptr;
  }
  if (bytes.value.empty()) {
    log_error("Deserialize error : ", "no record bytes");
    return nullptr;
  }
  return Deserialize<T>(engine::byte_view(bytes.value));
}

template <class T>
std::optional<std::string> util_serializer::ObjectToJsonSerialize(const T* obj, const json_converter<T>* converter) {
  if (!obj) return std::nullopt;
  try {
    json j;
    if (converter) {
      converter->write_json(j, json_serializer{}, *obj);
    } else if constexpr (requires { json(*obj); }) {
      j = *obj;
    } else {
      throw std::invalid_argument("the type has no JSON form and no converter was given");
    }
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const std::exception& e) {
    log_error("ObjectToJsonSerialize error : ", e.what());
    return std::nullopt;
  }
}

template <class T>
std::shared_ptr<T> util_serializer::DeserializeJson(std::string_view jsonText, const json_converter<T>* converter) {
  if (jsonText.empty()) return nullptr;
  try {
    const json j = json::parse(jsonText);
    if (converter) return converter->read_json(j, json_serializer{});
    if (j.is_null()) return nullptr;
    if constexpr (requires(T& t) { j.get_to(t); }) {
      auto out = std::make_shared<T>();
      j.get_to(*out);
      return out;
    } else {
      throw std::invalid_argument("the type has no JSON form and no converter was given");
    }
  } catch (const std::exception& e) {
    log_error("DeserializeJson error : ", e.what());
    return nullptr;
  }
}

template <class K>
bool util_serializer::key_to_int(const K& key, std::int32_t& out) {
  if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
    const auto v = static_cast<long long>(key);
    if (v < 0 || v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  } else if constexpr (std::is_convertible_v<K, std::string_view>) {
    const std::string_view s(key);
    if (s.empty() || s.size() > 10) return false;
    long long v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  } else {
    return false;
  }
}

template <class K>
std::string util_serializer::key_text(const K& key) {
  if constexpr (std::is_enum_v<K>) {
    if (const auto name = enum_key_name(key)) return std::string(*name);
    return std::to_string(static_cast<long long>(key));
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(static_cast<long long>(key));
  } else if constexpr (std::is_convertible_v<K, std::string_view>) {
    return std::string(std::string_view(key));
  } else {
    return json(key).dump();
  }
}

template <class K>
K util_serializer::key_from_text(const std::string& name) {
  if constexpr (std::is_enum_v<K>) {
    // A member name, or the number (records written by number still load).
    if (const auto value = enum_key_from_name<K>(name)) return *value;
  }
  if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) {
    if (name.empty() || name.size() > 19) throw std::invalid_argument("data_struct key \"" + name + "\" is not a number");
    long long v = 0;
    std::size_t i = 0;
    const bool neg = name[0] == '-';
    if (neg) i = 1;
    if (i == name.size()) throw std::invalid_argument("data_struct key \"" + name + "\" is not a number");
    for (; i < name.size(); ++i) {
      if (name[i] < '0' || name[i] > '9') throw std::invalid_argument("data_struct key \"" + name + "\" is not a number");
      v = v * 10 + (name[i] - '0');
    }
    if (neg) v = -v;
    using U = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>;
    using I = typename U::type;
    if (v < static_cast<long long>(std::numeric_limits<I>::min()) ||
        v > static_cast<long long>(std::numeric_limits<I>::max())) {
      throw std::out_of_range("data_struct key \"" + name + "\" is out of range");
    }
    return static_cast<K>(static_cast<I>(v));
  } else {
    return K(name);
  }
}

template <class DS>
bool util_serializer::serialize_data_struct(json* in_writer, const json_serializer* in_serializer,
                                            const DS* in_data_struct, bool in_use_key_int) {
  if (!in_writer || !in_serializer || !in_data_struct) return false;
  if (in_use_key_int) return serialize_data_struct_key_int(in_writer, in_serializer, in_data_struct);
  const auto& keys = in_data_struct->index_list();
  if (keys.empty()) {
    *in_writer = nullptr;
    return true;
  }
  json obj = json::object();
  for (const auto& key : keys) {
    const auto value = in_data_struct->get_item(key);
    if (is_null_value(value)) continue;
    in_serializer->write_value(obj[key_text(key)], value);
  }
  *in_writer = std::move(obj);
  return true;
}

template <class DS>
bool util_serializer::serialize_data_struct_key_int(json* in_writer, const json_serializer* in_serializer,
                                                    const DS* in_data_struct) {
  if (!in_writer || !in_serializer || !in_data_struct) return false;
  const auto& keys = in_data_struct->index_list();
  if (keys.empty()) {
    *in_writer = nullptr;
    return true;
  }
  json obj = json::object();
  for (const auto& key : keys) {
    const auto value = in_data_struct->get_item(key);
    if (is_null_value(value)) continue;
    std::int32_t k = 0;
    if (!key_to_int(key, k)) {
      // Refuse the container, but leave a value in place of it.
      *in_writer = nullptr;
      return false;
    }
    in_serializer->write_value(obj[std::to_string(k)], value);
  }
  *in_writer = std::move(obj);
  return true;
}

template <class DS>
std::shared_ptr<DS> util_serializer::deserialize_data_struct(const json* in_reader, const json_serializer* in_serializer) {
  if (!in_reader || !in_serializer) return nullptr;
  auto out = std::make_shared<DS>();
  if (in_reader->is_null()) return out;
  if (!in_reader->is_object()) {
    throw std::invalid_argument(std::string("data_struct expects a JSON object, found ") + in_reader->type_name());
  }
  using K = std::decay_t<decltype(out->index_list().front())>;
  using V = std::decay_t<decltype(out->get_item(std::declval<K>()))>;
  for (const auto& [name, value] : in_reader->items()) {
    out->add(key_from_text<K>(name), in_serializer->template read_value<V>(value));
  }
  return out;
}
