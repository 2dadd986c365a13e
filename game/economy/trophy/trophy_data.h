// The trophy table "data_trophy": one trophy per row, its row position equal
// to its index, each with a tier, a level cap and one ability (a stat bonus of
// the battle rules). Only rows with a type and an ability are trophies.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"
#include "game/units/ability/ability_stat_data.h"

namespace ns_trophy {

struct trophy_enum {
  enum class type : int { NONE = -1, ATK = 0, SUB = 1, GOODS = 2, END = 3 };
  static constexpr int STAR_MAX = 5;
  // Pick-again ad watches when the formula table gives none.
  static constexpr int PICK_AGAIN_AD_COUNT_DEFAULT = 2;
  // The goods type a refund costs (rubies).
  static constexpr int REFUND_GOODS_TYPE = 1;
  // The two trophies the first two picks always give.
  static constexpr int INDEX_SKIP_MONSTER = 44;
  static constexpr int INDEX_SKIP_STAGE_AFTER_REBIRTH = 45;
  // The tiers a pick fills, lowest first.
  static constexpr int TIER_MAX = 9;
};

class json_data {
 public:
  int i = -1;
  std::string n;
  int t = -1;
  int tr = -1;
  int m_l = -1;
  float a_b = 0.0f;
  float a_i = 0.0f;
  int ab_i = -1;
  float ab_r = -1.0f;
  float ab_p = -1.0f;
  float ab_d = -1.0f;
  float ab_c = -1.0f;
  int ab_t_t = -1;
  int l_t = -1;
  float l_v = -1.0f;
  void from_json(const nlohmann::json& in_row);
};

class trophy_data {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_data";
  explicit trophy_data(const json_data& in_row);

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  trophy_enum::type type() const { return type_; }
  int tier() const { return tier_; }
  int lv_max() const { return lv_max_; }
  const ns_ability::ability_stat_default_data* ability_stat_default_data() const { return ability_.get(); }
  // A trophy: it has a type and an ability.
  bool is_valid() const { return type_ != trophy_enum::type::NONE && ability_; }
  // The name in the current language.
  bool reset_str();

 private:
  int index_ = -1;
  std::string name_;
  std::string name_lang_;
  trophy_enum::type type_ = trophy_enum::type::NONE;
  int tier_ = -1;
  int lv_max_ = -1;
  std::unique_ptr<ns_ability::ability_stat_default_data> ability_;
};

class local_data : public local_json_data::local_data_abstract<trophy_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_trophy";
  static local_data& instance();
  const char* TAG() const override { return "ns_trophy.local_data"; }

  // The number of valid rows.
  int count_total() const;
  bool reset_str() override;

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

}  // namespace ns_trophy
