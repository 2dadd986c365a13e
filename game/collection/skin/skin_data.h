// Skins: the looks a player can own, their table "data_skin", and the
// collection table "data_skin_collection" whose rows grant a team-wide
// ability for owning enough skins.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"

namespace ns_skin {

struct skin_enum {
  enum class index : int { NONE = -1, DEFAULT = 0, SLIME = 1, END = 2 };
};

// Two skin indexes are equal when their values are; the hash is the value.
struct skin_index_comparer {
  bool operator()(skin_enum::index a, skin_enum::index b) const { return a == b; }
  std::size_t operator()(skin_enum::index a) const { return static_cast<std::size_t>(static_cast<int>(a)); }
};

// One row of "data_skin" as written.
class json_data {
 public:
  int i = -1;
  std::string n;
  std::string f;
  int o = -1;
  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const;
};

class skin_data {
 public:
  static constexpr const char* TAG = "ns_skill_hero.skin_data";
  // Refills from a row and resolves the name.
  bool load(const json_data& in_row);
  // The name in the current language again.
  bool reset_str();

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& filename() const { return filename_; }
  int order() const { return order_; }

 private:
  int index_ = -1;
  std::string name_;
  std::string name_lang_;
  std::string filename_;
  int order_ = -1;
};

// One row of "data_skin_collection" as written; every value -1 by default.
class json_data_collection {
 public:
  int i = -1;
  int c = -1;
  int ab_i = -1;
  float ab_r = -1.0f;
  float ab_p = -1.0f;
  float ab_d = -1.0f;
  float ab_c = -1.0f;
  int ab_t_t = -1;
  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const;
};

// The ability a collection row grants.
struct skin_ability_stat_data {
  int index = -1;
  float ratio = -1.0f;
  float prob = -1.0f;
  float cooltime = -1.0f;
  float duration = -1.0f;
  int target_type = -1;
  // An ability index and a target type; a ratio, chance, cooldown and
  // duration that are not negative.
  bool is_valid() const {
    return index >= 0 && target_type >= 0 && ratio >= 0.0f && prob >= 0.0f && cooltime >= 0.0f && duration >= 0.0f;
  }
};

class skin_collection_data {
 public:
  static constexpr const char* TAG = "ns_skill_hero.skin_collection_data";
  bool load(const json_data_collection& in_row);
  int index() const { return index_; }
  int count() const { return count_; }
  // The granted ability; null when the row's ability is not sound.
  const skin_ability_stat_data* ability_stat_data() const { return ability_ ? &*ability_ : nullptr; }

 private:
  int index_ = -1;
  int count_ = -1;
  std::optional<skin_ability_stat_data> ability_;
};

class local_data : public local_json_data::local_data_abstract<skin_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_skin";
  static local_data& instance();
  const char* TAG() const override { return "ns_skin.local_data"; }
  // Every row rebuilds its name; false when the table has no rows.
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

class local_data_collection : public local_json_data::local_data_abstract<skin_collection_data, json_data_collection> {
 public:
  static constexpr const char* TABLE_NAME = "data_skin_collection";
  static local_data_collection& instance();
  const char* TAG() const override { return "ns_skin.local_data_collection"; }

 protected:
  data_ptr make_data(const json_data_collection& in_data) override;

 private:
  local_data_collection() : local_data_abstract(TABLE_NAME) {}
};

}  // namespace ns_skin
