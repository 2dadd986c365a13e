// Key-value preferences (settings, small flags) kept as one JSON object in
// a file of a storage::file_store, written atomically with a backup.
//
// Values are typed: a getter of another type than the stored one answers
// its fallback (except get_float, which also reads whole numbers).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/media/storage.h"

namespace engine {

class preferences {
 public:
  explicit preferences(storage::file_store store, std::string file_name = "preferences.json");

  // Reads the file (or its backup). A missing file gives an empty set and
  // true; a damaged file and backup give an empty set, false and a reason
  // in last_error().
  bool load();
  // Writes every value now.
  storage::write_result save() const;

  bool has(std::string_view key) const;
  void remove(std::string_view key);
  void clear();

  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view fallback = {}) const;

  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  const std::string& last_error() const { return last_error_; }
  const storage::file_store& store() const { return store_; }
  storage::file_store& store() { return store_; }

 private:
  storage::file_store store_;
  std::string file_name_;
  nlohmann::json values_ = nlohmann::json::object();
  std::string last_error_;
};

}  // namespace engine
