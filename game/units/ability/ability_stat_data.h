// The numbers an owner gives an ability (ratio, probability, cooldown,
// duration, target type), its growth per level, and the records that pair
// them: an ability's first-level numbers with their growth, and an ability
// granted from a level on.
#pragma once

namespace ns_ability {

class ability_stat_data {
 public:
  ability_stat_data() = default;
  // A copy of another record; the empty values for null.
  explicit ability_stat_data(const ability_stat_data* in_src) { clone(in_src); }
  ability_stat_data(int in_index, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                    int in_target_type)
      : index_(in_index),
        ratio_(in_ratio),
        prob_(in_prob),
        cooltime_(in_cooltime),
        duration_(in_duration),
        target_type_(in_target_type) {}

  // Copies the six fields; false for a null source.
  bool clone(const ability_stat_data* in_src);

  // Whether the ability takes effect now: never without a target type;
  // always when its mapped skill lays a buff; else a draw against the
  // probability (1 or more always passes). The arguments are not used.
  bool is_enable_use(float in_ratio = 0.0f, bool in_need_check_ratio = false) const;

  int index() const { return index_; }
  float ratio() const { return ratio_; }
  void set_ratio(float v) { ratio_ = v; }
  float probability() const { return prob_; }
  void set_probability(float v) { prob_ = v; }
  float cooltime() const { return cooltime_; }
  void set_cooltime(float v) { cooltime_ = v; }
  float duration() const { return duration_; }
  void set_duration(float v) { duration_ = v; }
  int target_type() const { return target_type_; }
  void set_target_type(int v) { target_type_ = v; }

 private:
  int index_ = -1;
  float ratio_ = 0.0f;
  float prob_ = 0.0f;
  float cooltime_ = 0.0f;
  float duration_ = 0.0f;
  int target_type_ = -1;
};

// The change of one number per level.
class ability_level_up_data {
 public:
  ability_level_up_data() = default;
  ability_level_up_data(int in_type, float in_value) : levelup_type_(in_type), levelup_value_(in_value) {}
  int levelup_type() const { return levelup_type_; }
  float levelup_value() const { return levelup_value_; }

 private:
  int levelup_type_ = -1;
  float levelup_value_ = 0.0f;
};

class ability_stat_default_data {
 public:
  static constexpr const char* TAG = "ability.ability_stat_default_data";
  ability_stat_default_data(int in_index, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                            int in_target_type, int in_levelup_type, float in_levelup_value)
      : ability_stat_data_(in_index, in_ratio, in_prob, in_cooltime, in_duration, in_target_type),
        levelup_data_(in_levelup_type, in_levelup_value) {}

  const ability_stat_data* ability_stat_data_ptr() const { return &ability_stat_data_; }
  int index() const { return ability_stat_data_.index(); }
  float probability() const { return ability_stat_data_.probability(); }
  float ratio() const { return ability_stat_data_.ratio(); }
  float cooltime() const { return ability_stat_data_.cooltime(); }
  float duration() const { return ability_stat_data_.duration(); }
  int target_type() const { return ability_stat_data_.target_type(); }
  int levelup_type() const { return levelup_data_.levelup_type(); }
  float levelup_value() const { return levelup_data_.levelup_value(); }
  bool check_exception() const { return false; }

 private:
  ability_stat_data ability_stat_data_;
  ability_level_up_data levelup_data_;
};

class ability_stat_lv_data {
 public:
  ability_stat_lv_data(int in_index, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                       int in_target_type, int in_enable_lv)
      : ability_(in_index, in_ratio, in_prob, in_cooltime, in_duration, in_target_type), enable_lv_(in_enable_lv) {}

  const ability_stat_data* ability() const { return &ability_; }
  int index() const { return ability_.index(); }
  float probability() const { return ability_.probability(); }
  float ratio() const { return ability_.ratio(); }
  float cooltime() const { return ability_.cooltime(); }
  float duration() const { return ability_.duration(); }
  int target_type() const { return ability_.target_type(); }
  int enable_lv() const { return enable_lv_; }

 private:
  ability_stat_data ability_;
  int enable_lv_ = -1;
};

}  // namespace ns_ability
