// Reading and writing the game's JSON tables. A table is one object whose
// member "infos" holds the array of rows.
//
// A row class T is default-constructible and offers
//   void from_json(const nlohmann::json& in_row);   // reads its fields
//   nlohmann::json to_json() const;                 // for to_json only
// A field that is missing or of another kind keeps its default. A row that is
// null or not an object is read as a null row.
//
// Numbers written in exponent notation (1.5e+20) reach the row classes as
// texts of the same characters; whole and plain decimal numbers stay numbers.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/codec/json.h"

// One field of a table row: read into `out` when the row has `in_key` of the
// field's kind (a text for a text, any number for a float, a whole number
// otherwise); `out` keeps its default for a missing field or another kind.
template <class T>
void read_row_field(const nlohmann::json& in_row, const std::string& in_key, T& out) {
  auto it = in_row.find(in_key);
  if (it == in_row.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->template get<std::string>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (it->is_number()) out = it->template get<T>();
  } else {
    if (it->is_number_integer()) out = it->template get<T>();
  }
}

class json_helper {
 public:
  static constexpr const char* TAG = "json_helper";
  static json_helper& instance();

  template <class T>
  using rows = std::vector<std::shared_ptr<T>>;

  // None for an empty text, malformed JSON, or a document without an
  // "infos" array.
  template <class T>
  std::optional<rows<T>> from_json(std::string_view in_json) const {
    auto doc = parse_collection(in_json);
    if (!doc) return std::nullopt;
    rows<T> out;
    out.reserve(doc->size());
    for (const auto& row : *doc) {
      if (!row.is_object()) {
        out.push_back(nullptr);
        continue;
      }
      auto r = std::make_shared<T>();
      r->from_json(row);
      out.push_back(std::move(r));
    }
    return out;
  }

  // The text asset at a resource path ("data/data_pet", "lang/lang_eng").
  template <class T>
  std::optional<rows<T>> from_file(std::string_view in_filename) const {
    auto text = read_resource(in_filename);
    if (!text) return std::nullopt;
    return from_json<T>(*text);
  }

  // A file of the file system.
  template <class T>
  std::optional<rows<T>> from_file_local(const std::filesystem::path& in_filename) const {
    auto text = read_local(in_filename);
    if (!text) return std::nullopt;
    return from_json<T>(*text);
  }

  // The compact text of {"infos": [...]}; empty for a missing or empty array.
  template <class T>
  std::string to_json(const rows<T>* in_array) const {
    if (!in_array || in_array->empty()) return {};
    nlohmann::json infos = nlohmann::json::array();
    for (const auto& r : *in_array) infos.push_back(r ? r->to_json() : nlohmann::json());
    return engine::json::dump(nlohmann::json{{"infos", std::move(infos)}});
  }

  // Wraps every number token written in exponent notation, sign included,
  // in double quotes. String values (and keys) are left exactly as they are.
  static std::string quote_exponent_numbers(std::string_view in_json);

  std::optional<std::string> read_resource(std::string_view in_filename) const;
  std::optional<std::string> read_local(const std::filesystem::path& in_filename) const;

 private:
  json_helper() = default;
  // The rows of the "infos" array, or none.
  std::optional<nlohmann::json> parse_collection(std::string_view in_json) const;
};
