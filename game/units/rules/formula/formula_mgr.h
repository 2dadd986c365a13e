// The game's balance constants: the single row of "data_formula", each value
// converted once and kept by its formula index, and a facade with one
// read-only property per constant. A missing table, row or value reads 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "game/units/rules/formula/formula_enum.h"
#include "game/core/data_struct.h"
#include "game/core/decimal.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/obj_list.h"

namespace ns_formula {

// Equal indexes are equal integers; an index hashes as its integer.
struct formula_index_comparer {
  // Hash and equality live in one functor, so the stores can take this type for both roles. The
  // two must agree: indexes that compare equal have to hash alike.
  std::size_t operator()(formula_enum::index in_index) const { return std::hash<int>()(static_cast<int>(in_index)); }
  bool operator()(formula_enum::index a, formula_enum::index b) const { return a == b; }
};

// The row as written: every key of the table with the number it holds (a
// whole number for the integer keys, a 32-bit float for the others).
class json_data {
 public:
  // Converts nothing. Percentages and minutes stay as written until formula_data::load, so numbers
  // read from this class are not yet in the units the game uses.
  void from_json(const nlohmann::json& in_row);
  // Writes the raw numbers held here, before conversion, so the output can be fed to from_json
  // again.
  nlohmann::json to_json() const;
  // 0 for a key the row does not hold.
  std::int32_t get_int(const std::string& in_key) const;
  // Also serves the keys that end up as decimals, because the row keeps them as floats. An integer
  // key asked for here reads 0, since the two maps are searched separately.
  float get_float(const std::string& in_key) const;

  // Kept outside the maps because from_json reads these two by literal name rather than through
  // the key table. formula_data::load does not pick them up.
  float of_s_s_2 = 0.0f;
  float of_s_s_3 = 0.0f;

 private:
  // Holds the keys the table marks as integers, under their JSON names.
  std::unordered_map<std::string, std::int32_t> ints_;
  // Holds float and decimal keys together; which of the two a value becomes is decided at load
  // time.
  std::unordered_map<std::string, float> floats_;
};

// The converted constants, split over three stores by value type. An index lives in the store its
// key table row names, and the typed getters do not look in the other two, so a constant has to be
// read with its own type.
class formula_data {
 public:
  static constexpr const char* TAG = "ns_formula.formula_data";
  using index = formula_enum::index;

  // Creates the three stores empty. Until load has run, lookups find nothing and read as 0.
  formula_data();
  // Stores every constant by the key table; false for no row.
  bool load(const json_data* in_row);
  // An integer of 0 or more; a float or decimal above 0.
  bool add_item_int(index in_index, std::int32_t in_value);
  // Zero is refused here but accepted for integers. A float constant that reads 0 was therefore
  // absent or refused, while an integer 0 may have been set on purpose.
  bool add_item_float(index in_index, float in_value);
  // Follows the float rule: zero and below are not stored.
  bool add_item_decimal(index in_index, const decimal& in_value);
  // Used for float constants marked as percent: 25 in the row becomes 0.25.
  static float convert_prob(float v) { return v * 0.01f; }
  // The same arithmetic for percent constants stored as decimals. It runs on the float, before the
  // change to decimal.
  static float convert_ratio(float v) { return v * 0.01f; }
  // Minutes to seconds. The cast comes before the multiplication, so the product cannot overflow;
  // load then checks that it fits 32 bits.
  static std::int64_t convert_sec(std::int32_t v) { return static_cast<std::int64_t>(v) * 60; }
  // A float as a decimal of at most seven significant digits.
  static decimal to_decimal(float in_value);

  // Returns 0 for the NONE index as well as for an absent constant.
  std::int32_t get_value_int(index in_index) const;
  // Looks in the decimal store alone. A constant filed as float is not converted on request and
  // reads as zero.
  decimal get_value_decimal(index in_index) const;
  // Looks in the float store alone, so asking for an integer constant gives 0 rather than its
  // value as a float.
  float get_value_float(index in_index) const;
  // The constant as a boxed value: the integer when it is above 0, else the
  // decimal when it is above 0, else the float when it is above 0; empty
  // otherwise.
  obj get_obj(index in_index) const;
  // A constant answer: no check is made on the loaded values, so false says nothing about whether
  // they are complete.
  bool check_exception() const { return false; }
  bool print_log() const { return false; }

 private:
  template <class V>
  using table = data_struct<index, V, formula_index_comparer, formula_index_comparer>;
  // Owned through unique pointers, which makes the record movable but not copyable. A moved-from
  // record has null stores, a case the add and get methods test for.
  std::unique_ptr<table<std::int32_t>> items_int_;
  std::unique_ptr<table<decimal>> items_decimal_;
  std::unique_ptr<table<float>> items_float_;
};

// Connects the table to its two forms: json_data as read and formula_data as served. The loading
// itself is left to the base class, which gets the converted record from make_data.
class local_data : public local_json_data::local_data_abstract<formula_data, json_data> {
 public:
  // Passed to the base constructor, so it decides which table is loaded.
  static constexpr const char* TABLE_NAME = "data_formula";
  // One shared object, created on the first call. formula_mgr reads through it, so a table loaded
  // into it is seen by all users of the facade.
  static local_data& instance();
  const char* TAG() const override { return "ns_formula.local_data"; }

 protected:
  // Builds a fresh record for each call and keeps no reference to the JSON form, which may go away
  // afterwards.
  data_ptr make_data(const json_data& in_data) override;

 private:
  // Private, so the one object is the one made inside instance().
  local_data() : local_data_abstract(TABLE_NAME) {}
};

// Typed access to the constants by name. It caches nothing: each accessor fetches the current
// record through get_data and looks its index up, so the values follow whatever record the table
// holds at that moment. Code that reads a constant in a tight loop can fetch it once beforehand.
class formula_mgr {
 public:
  static constexpr const char* TAG = "ns_formula.formula_mgr";
  static formula_mgr& instance();
  // Nothing to prepare, because the facade has no state. Calling it does not load the table.
  void init() {}

  // Row 0 of the table; null before it is loaded.
  std::shared_ptr<formula_data> get_data() const { return local_data::instance().get_data_using_index(0); }
  // The three typed getters take the record anew on each call. Two calls in a row can therefore
  // see different records if the table is reloaded between them.
  std::int32_t get_value_int(formula_enum::index in_index) const;
  // Gives a decimal zero when the record or the value is missing, so the caller needs no null
  // check but should expect zero.
  decimal get_value_decimal(formula_enum::index in_index) const;
  // Gives 0 when the record or the value is missing. Test for that before dividing by the result.
  float get_value_float(formula_enum::index in_index) const;
  // Fixed at false, whatever state the table is in.
  bool check_exception() const { return false; }
  // All three arguments are ignored, so null pointers are accepted and the answer stays false.
  bool check_exception_item(formula_enum::index /*in_index*/, const void* /*in_obj_from*/, const void* /*in_data*/) const {
    return false;
  }

  // The return type of an accessor selects the store it reads. Changing int to float here without
  // changing the kind in the key table would compile and return 0. The same holds for the
  // accessors that follow.
  int stage_wave() const { return get_value_int(formula_enum::index::STAGE_WAVE); }
  int stage_boss_hard() const { return get_value_int(formula_enum::index::STAGE_BOSS_HARD); }
  // A float between two integers: a fractional time survives here, while the tap count beside it
  // has to be a whole number in the row.
  float stage_boss_hard_shield_show_time() const { return get_value_float(formula_enum::index::STAGE_BOSS_HARD_SHIELD_SHOW_TIME); }
  int stage_boss_hard_shield_tap_count() const { return get_value_int(formula_enum::index::STAGE_BOSS_HARD_SHIELD_TAP_COUNT); }
  // The first three values of this formula are decimals, limited to seven significant digits by
  // the conversion from float; a row value of 1.07 arrives as exactly 1.07.
  decimal stage_monster_hp_value_1() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_1); }
  decimal stage_monster_hp_value_2() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_2); }
  decimal stage_monster_hp_value_3() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_3); }
  // The fourth value is an integer, unlike the three before it, and comes from another store. A
  // fractional number in the row would be skipped and read as 0.
  int stage_monster_hp_value_4() const { return get_value_int(formula_enum::index::STAGE_MONSTER_HP_VALUE_4); }
  decimal stage_monster_hp_value_boss() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS); }
  // Integer start value for the decimals that follow. If it is missing it reads 0, so a test of
  // the form stage >= start would hold from stage 0.
  int stage_monster_hp_value_boss_stage_start() const { return get_value_int(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS_STAGE_START); }
  // The seven values from here are looked up one by one under separate indexes. A single missing
  // one reads zero without affecting its neighbours.
  decimal stage_monster_hp_value_boss_stage_1() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS_STAGE_1); }
  decimal stage_monster_hp_value_boss_stage_2() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS_STAGE_2); }
  decimal stage_monster_hp_value_boss_stage_3() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS_STAGE_3); }
  decimal stage_monster_hp_value_boss_stage_4() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS_STAGE_4); }
  decimal stage_monster_hp_value_boss_stage_5() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS_STAGE_5); }
  decimal stage_monster_hp_value_boss_stage_6() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS_STAGE_6); }
  decimal stage_monster_hp_value_boss_stage_7() const { return get_value_decimal(formula_enum::index::STAGE_MONSTER_HP_VALUE_BOSS_STAGE_7); }
  // Used as a factor, a missing value would silently turn the whole product into zero, since no
  // error is reported.
  decimal stage_gold_value() const { return get_value_decimal(formula_enum::index::STAGE_GOLD_VALUE); }
  decimal stage_gold_value_boss() const { return get_value_decimal(formula_enum::index::STAGE_GOLD_VALUE_BOSS); }
  // Returned as stored. Whether the number is already a fraction depends on the percent mark in
  // the key table, so callers should not divide by 100 again for a marked constant.
  float stage_exp_prob() const { return get_value_float(formula_enum::index::STAGE_EXP_PROB); }
  float stage_exp_long() const { return get_value_float(formula_enum::index::STAGE_EXP_LONG); }
  float stage_exp_prob_long() const { return get_value_float(formula_enum::index::STAGE_EXP_PROB_LONG); }
  // Integer amount next to float chances: 0 can mean a stored zero or a missing value, and the
  // accessor does not tell them apart.
  int stage_dice_value() const { return get_value_int(formula_enum::index::STAGE_DICE_VALUE); }
  float stage_dice_prob() const { return get_value_float(formula_enum::index::STAGE_DICE_PROB); }
  float stage_dice_long() const { return get_value_float(formula_enum::index::STAGE_DICE_LONG); }
  float stage_dice_prob_long() const { return get_value_float(formula_enum::index::STAGE_DICE_PROB_LONG); }
  // Four decimals for the amount, followed by three floats for the chance and timing, so one
  // feature draws on two stores.
  decimal stage_equipment_stone_levelup_value_1() const { return get_value_decimal(formula_enum::index::STAGE_EQUIPMENT_STONE_LEVELUP_VALUE_1); }
  decimal stage_equipment_stone_levelup_value_2() const { return get_value_decimal(formula_enum::index::STAGE_EQUIPMENT_STONE_LEVELUP_VALUE_2); }
  decimal stage_equipment_stone_levelup_value_3() const { return get_value_decimal(formula_enum::index::STAGE_EQUIPMENT_STONE_LEVELUP_VALUE_3); }
  decimal stage_equipment_stone_levelup_value_4() const { return get_value_decimal(formula_enum::index::STAGE_EQUIPMENT_STONE_LEVELUP_VALUE_4); }
  float stage_equipment_stone_levelup_prob() const { return get_value_float(formula_enum::index::STAGE_EQUIPMENT_STONE_LEVELUP_PROB); }
  float stage_equipment_stone_levelup_long() const { return get_value_float(formula_enum::index::STAGE_EQUIPMENT_STONE_LEVELUP_LONG); }
  float stage_equipment_stone_levelup_prob_long() const { return get_value_float(formula_enum::index::STAGE_EQUIPMENT_STONE_LEVELUP_PROB_LONG); }
  float stage_equipment_prob() const { return get_value_float(formula_enum::index::STAGE_EQUIPMENT_PROB); }
  float stage_equipment_long() const { return get_value_float(formula_enum::index::STAGE_EQUIPMENT_LONG); }
  float stage_equipment_prob_long() const { return get_value_float(formula_enum::index::STAGE_EQUIPMENT_PROB_LONG); }
  // The day dungeon has its own four values, separate from the stage ones; all four are decimals
  // here, while the fourth stage value is an integer.
  decimal dungeon_day_monster_hp_value_1() const { return get_value_decimal(formula_enum::index::DUNGEON_DAY_MONSTER_HP_VALUE_1); }
  decimal dungeon_day_monster_hp_value_2() const { return get_value_decimal(formula_enum::index::DUNGEON_DAY_MONSTER_HP_VALUE_2); }
  decimal dungeon_day_monster_hp_value_3() const { return get_value_decimal(formula_enum::index::DUNGEON_DAY_MONSTER_HP_VALUE_3); }
  decimal dungeon_day_monster_hp_value_4() const { return get_value_decimal(formula_enum::index::DUNGEON_DAY_MONSTER_HP_VALUE_4); }
  // Value 1 is a decimal and value 2 a float. A formula that combines them has to choose one type,
  // and going through float gives up the exact decimal digits.
  decimal dungeon_day_reward_property_stone_stone_value_1() const { return get_value_decimal(formula_enum::index::DUNGEON_DAY_REWARD_PROPERTY_STONE_STONE_VALUE_1); }
  float dungeon_day_reward_property_stone_stone_value_2() const { return get_value_float(formula_enum::index::DUNGEON_DAY_REWARD_PROPERTY_STONE_STONE_VALUE_2); }
  decimal dungeon_day_reward_equipment_stone_levelup_stone_value_1() const { return get_value_decimal(formula_enum::index::DUNGEON_DAY_REWARD_EQUIPMENT_STONE_LEVELUP_STONE_VALUE_1); }
  decimal dungeon_day_reward_equipment_stone_transcedence_stone_value_1() const { return get_value_decimal(formula_enum::index::DUNGEON_DAY_REWARD_EQUIPMENT_STONE_TRANSCEDENCE_STONE_VALUE_1); }
  decimal dungeon_day_reward_equipment_stone_transcedence_stone_value_2() const { return get_value_decimal(formula_enum::index::DUNGEON_DAY_REWARD_EQUIPMENT_STONE_TRANSCEDENCE_STONE_VALUE_2); }
  // Whole numbers for normal and hard; each mode has an index of its own and there is no fallback
  // from one to the other.
  int dungeon_ad_first_reward_ruby_normal() const { return get_value_int(formula_enum::index::DUNGEON_AD_FIRST_REWARD_RUBY_NORMAL); }
  int dungeon_ad_first_reward_ruby_hard() const { return get_value_int(formula_enum::index::DUNGEON_AD_FIRST_REWARD_RUBY_HARD); }
  // The first and the repeat reward use the same pairing, a decimal value 1 with a float value 2,
  // under separate indexes.
  decimal dungeon_ad_first_reward_stone_value_1() const { return get_value_decimal(formula_enum::index::DUNGEON_AD_FIRST_REWARD_STONE_VALUE_1); }
  float dungeon_ad_first_reward_stone_value_2() const { return get_value_float(formula_enum::index::DUNGEON_AD_FIRST_REWARD_STONE_VALUE_2); }
  decimal dungeon_ad_repeat_reward_stone_value_1() const { return get_value_decimal(formula_enum::index::DUNGEON_AD_REPEAT_REWARD_STONE_VALUE_1); }
  float dungeon_ad_repeat_reward_stone_value_2() const { return get_value_float(formula_enum::index::DUNGEON_AD_REPEAT_REWARD_STONE_VALUE_2); }
  // Three modes for the mastery chance but two for the legendary chance: there is no normal
  // accessor for the latter.
  float dungeon_ad_repeat_reward_equipment_mastery_prob_normal() const { return get_value_float(formula_enum::index::DUNGEON_AD_REPEAT_REWARD_EQUIPMENT_MASTERY_PROB_NORMAL); }
  float dungeon_ad_repeat_reward_equipment_mastery_prob_hard() const { return get_value_float(formula_enum::index::DUNGEON_AD_REPEAT_REWARD_EQUIPMENT_MASTERY_PROB_HARD); }
  float dungeon_ad_repeat_reward_equipment_mastery_prob_ordeal() const { return get_value_float(formula_enum::index::DUNGEON_AD_REPEAT_REWARD_EQUIPMENT_MASTERY_PROB_ORDEAL); }
  float dungeon_ad_repeat_reward_equipment_legendary_prob_hard() const { return get_value_float(formula_enum::index::DUNGEON_AD_REPEAT_REWARD_EQUIPMENT_LEGENDARY_PROB_HARD); }
  float dungeon_ad_repeat_reward_equipment_legendary_prob_ordeal() const { return get_value_float(formula_enum::index::DUNGEON_AD_REPEAT_REWARD_EQUIPMENT_LEGENDARY_PROB_ORDEAL); }
  decimal dungeon_cn_reward_coin_value_1() const { return get_value_decimal(formula_enum::index::DUNGEON_CN_REWARD_COIN_VALUE_1); }
  decimal dungeon_cn_reward_coin_value_2() const { return get_value_decimal(formula_enum::index::DUNGEON_CN_REWARD_COIN_VALUE_2); }
  decimal dungeon_cn_reward_coin_value_3() const { return get_value_decimal(formula_enum::index::DUNGEON_CN_REWARD_COIN_VALUE_3); }
  // A float, so fractions are kept. The integer constants with sec in their name come from the
  // other store.
  float dungeon_awakening_time() const { return get_value_float(formula_enum::index::DUNGEON_AWAKENING_TIME); }
  float dungeon_awakening_time_add_when_monster_kill() const { return get_value_float(formula_enum::index::DUNGEON_AWAKENING_TIME_ADD_WHEN_MONSTER_KILL); }
  // Reward amounts and hit point values of this dungeon are decimals, while its two times above
  // are floats.
  decimal dungeon_awakening_reward_value_constellation_piece() const { return get_value_decimal(formula_enum::index::DUNGEON_AWAKENING_REWARD_VALUE_CONSTELLATION_PIECE); }
  decimal dungeon_awakening_reward_value_dice() const { return get_value_decimal(formula_enum::index::DUNGEON_AWAKENING_REWARD_VALUE_DICE); }
  decimal dungeon_awakening_monster_hp_value_1() const { return get_value_decimal(formula_enum::index::DUNGEON_AWAKENING_MONSTER_HP_VALUE_1); }
  decimal dungeon_awakening_monster_hp_value_2() const { return get_value_decimal(formula_enum::index::DUNGEON_AWAKENING_MONSTER_HP_VALUE_2); }
  decimal dungeon_awakening_monster_hp_value_3() const { return get_value_decimal(formula_enum::index::DUNGEON_AWAKENING_MONSTER_HP_VALUE_3); }
  // Integer, whereas the other offline values are floats. Dividing it by another int would drop
  // the fraction.
  int offline_stage_value_1() const { return get_value_int(formula_enum::index::OFFLINE_STAGE_VALUE_1); }
  float offline_stage_speed_value_1() const { return get_value_float(formula_enum::index::OFFLINE_STAGE_SPEED_VALUE_1); }
  float offline_gold_value_1() const { return get_value_float(formula_enum::index::OFFLINE_GOLD_VALUE_1); }
  float offline_exp_value_1() const { return get_value_float(formula_enum::index::OFFLINE_EXP_VALUE_1); }
  float offline_dice_value_1() const { return get_value_float(formula_enum::index::OFFLINE_DICE_VALUE_1); }
  float offline_dice_value_2() const { return get_value_float(formula_enum::index::OFFLINE_DICE_VALUE_2); }
  float offline_ruby_value_1() const { return get_value_float(formula_enum::index::OFFLINE_RUBY_VALUE_1); }
  float offline_ruby_value_2() const { return get_value_float(formula_enum::index::OFFLINE_RUBY_VALUE_2); }
  int rebirth_enable_stage() const { return get_value_int(formula_enum::index::REBIRTH_ENABLE_STAGE); }
  // Seconds as an integer. If the key table marks the constant as minutes, load has already
  // multiplied by 60: 30 in the row is then read as 1800 here.
  int rebirth_cooltime_sec() const { return get_value_int(formula_enum::index::REBIRTH_COOLTIME_SEC); }
  int rebirth_cooltime_stage() const { return get_value_int(formula_enum::index::REBIRTH_COOLTIME_STAGE); }
  // Values 1 and 2 are floats and value 3 is an integer, so a row that writes value 3 with a
  // decimal point loses it.
  float rebirth_stage_start_value_1() const { return get_value_float(formula_enum::index::REBIRTH_STAGE_START_VALUE_1); }
  float rebirth_stage_start_value_2() const { return get_value_float(formula_enum::index::REBIRTH_STAGE_START_VALUE_2); }
  int rebirth_stage_start_value_3() const { return get_value_int(formula_enum::index::REBIRTH_STAGE_START_VALUE_3); }
  // The strength of the buff is a float and its duration below an integer; they are stored apart,
  // so one can be missing while the other is set.
  float rebirth_speed_buff_ratio() const { return get_value_float(formula_enum::index::REBIRTH_SPEED_BUFF_RATIO); }
  int rebirth_speed_buff_sec() const { return get_value_int(formula_enum::index::REBIRTH_SPEED_BUFF_SEC); }
  float rebirth_trophy_piece_value_1() const { return get_value_float(formula_enum::index::REBIRTH_TROPHY_PIECE_VALUE_1); }
  float rebirth_trophy_piece_value_2() const { return get_value_float(formula_enum::index::REBIRTH_TROPHY_PIECE_VALUE_2); }
  float rebirth_trophy_piece_value_3() const { return get_value_float(formula_enum::index::REBIRTH_TROPHY_PIECE_VALUE_3); }
  float rebirth_trophy_piece_value_4() const { return get_value_float(formula_enum::index::REBIRTH_TROPHY_PIECE_VALUE_4); }
  // Gold and experience values are decimals, unlike the four trophy piece values above, which are
  // floats.
  decimal rebirth_gold_value_1() const { return get_value_decimal(formula_enum::index::REBIRTH_GOLD_VALUE_1); }
  decimal rebirth_exp_value_1() const { return get_value_decimal(formula_enum::index::REBIRTH_EXP_VALUE_1); }
  decimal rebirth_exp_value_2() const { return get_value_decimal(formula_enum::index::REBIRTH_EXP_VALUE_2); }
  float rebirth_ad_buff() const { return get_value_float(formula_enum::index::REBIRTH_AD_BUFF); }
  decimal soldier_reinforcement_value_1() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_VALUE_1); }
  // The low series has four values and the regular one below has five, so the two cannot be
  // swapped position by position.
  decimal soldier_reinforcement_cost_low_1() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_LOW_1); }
  decimal soldier_reinforcement_cost_low_2() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_LOW_2); }
  decimal soldier_reinforcement_cost_low_3() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_LOW_3); }
  decimal soldier_reinforcement_cost_low_4() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_LOW_4); }
  decimal soldier_reinforcement_cost_1() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_1); }
  decimal soldier_reinforcement_cost_2() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_2); }
  decimal soldier_reinforcement_cost_3() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_3); }
  decimal soldier_reinforcement_cost_4() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_4); }
  decimal soldier_reinforcement_cost_5() const { return get_value_decimal(formula_enum::index::SOLDIER_REINFORCEMENT_COST_5); }
  // One formula spread over three types: values 1 and 2 are decimals, 3 is an integer, 4 and 5 are
  // floats. Each has to be read with its own accessor type to avoid a 0.
  decimal hero_levelup_gold_1() const { return get_value_decimal(formula_enum::index::HERO_LEVELUP_GOLD_1); }
  decimal hero_levelup_gold_2() const { return get_value_decimal(formula_enum::index::HERO_LEVELUP_GOLD_2); }
  int hero_levelup_gold_3() const { return get_value_int(formula_enum::index::HERO_LEVELUP_GOLD_3); }
  float hero_levelup_gold_4() const { return get_value_float(formula_enum::index::HERO_LEVELUP_GOLD_4); }
  float hero_levelup_gold_5() const { return get_value_float(formula_enum::index::HERO_LEVELUP_GOLD_5); }
  // A decimal followed by two integers; the multiply pair after them also joins an integer with a
  // decimal.
  decimal hero_levelup_value_1() const { return get_value_decimal(formula_enum::index::HERO_LEVELUP_VALUE_1); }
  int hero_levelup_value_2() const { return get_value_int(formula_enum::index::HERO_LEVELUP_VALUE_2); }
  int hero_levelup_value_3() const { return get_value_int(formula_enum::index::HERO_LEVELUP_VALUE_3); }
  int hero_levelup_multiply_value_1() const { return get_value_int(formula_enum::index::HERO_LEVELUP_MULTIPLY_VALUE_1); }
  decimal hero_levelup_multiply_value_2() const { return get_value_decimal(formula_enum::index::HERO_LEVELUP_MULTIPLY_VALUE_2); }
  // Mastery and legendary follow one pattern, two values plus a separate full value, all floats
  // under their own indexes.
  float soldier_weapon_mastery_value_1() const { return get_value_float(formula_enum::index::SOLDIER_WEAPON_MASTERY_VALUE_1); }
  float soldier_weapon_mastery_value_2() const { return get_value_float(formula_enum::index::SOLDIER_WEAPON_MASTERY_VALUE_2); }
  float soldier_weapon_mastery_full_value_1() const { return get_value_float(formula_enum::index::SOLDIER_WEAPON_MASTERY_FULL_VALUE_1); }
  float soldier_weapon_legendary_value_1() const { return get_value_float(formula_enum::index::SOLDIER_WEAPON_LEGENDARY_VALUE_1); }
  float soldier_weapon_legendary_value_2() const { return get_value_float(formula_enum::index::SOLDIER_WEAPON_LEGENDARY_VALUE_2); }
  float soldier_weapon_legendary_full_value_1() const { return get_value_float(formula_enum::index::SOLDIER_WEAPON_LEGENDARY_FULL_VALUE_1); }
  // The three buffs each pair a float ratio with an integer duration. A missing ratio reads 0, not
  // 1, so multiplying by it directly would cancel the amount.
  float ad_buff_atk_ratio() const { return get_value_float(formula_enum::index::AD_BUFF_ATK_RATIO); }
  int ad_buff_atk_sec() const { return get_value_int(formula_enum::index::AD_BUFF_ATK_SEC); }
  float ad_buff_gold_ratio() const { return get_value_float(formula_enum::index::AD_BUFF_GOLD_RATIO); }
  int ad_buff_gold_sec() const { return get_value_int(formula_enum::index::AD_BUFF_GOLD_SEC); }
  float ad_buff_speed_ratio() const { return get_value_float(formula_enum::index::AD_BUFF_SPEED_RATIO); }
  int ad_buff_speed_sec() const { return get_value_int(formula_enum::index::AD_BUFF_SPEED_SEC); }
  // Six values of the first cost series. The number after the last underscore is the position
  // within the series.
  float constellation_levelup_cost_1() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST_1); }
  float constellation_levelup_cost_2() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST_2); }
  float constellation_levelup_cost_3() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST_3); }
  float constellation_levelup_cost_4() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST_4); }
  float constellation_levelup_cost_5() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST_5); }
  float constellation_levelup_cost_6() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST_6); }
  // Second series, told apart by the 2 before the underscore: cost2_1 and cost_2 are different
  // constants.
  float constellation_levelup_cost2_1() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST2_1); }
  float constellation_levelup_cost2_2() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST2_2); }
  float constellation_levelup_cost2_3() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST2_3); }
  float constellation_levelup_cost2_4() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST2_4); }
  float constellation_levelup_cost2_5() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST2_5); }
  float constellation_levelup_cost2_6() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST2_6); }
  // A single value with its own index, not to be confused with cost_3, the third value of the
  // first series. Both are floats, so a mix-up would compile.
  float constellation_levelup_cost3() const { return get_value_float(formula_enum::index::CONSTELLATION_LEVELUP_COST3); }
  // Base and addition are handed out separately; the sum is left to the caller.
  int constellation_lv_max_base() const { return get_value_int(formula_enum::index::CONSTELLATION_LV_MAX_BASE); }
  int constellation_lv_max_add() const { return get_value_int(formula_enum::index::CONSTELLATION_LV_MAX_ADD); }
  int constellation_lv_max_6() const { return get_value_int(formula_enum::index::CONSTELLATION_LV_MAX_6); }
  // Here 0 is ambiguous: it may be a stored index of 0 or a missing constant, and both read the
  // same.
  int constellation_lv_max_6_index_critical_prob() const { return get_value_int(formula_enum::index::CONSTELLATION_LV_MAX_6_INDEX_CRITICAL_PROB); }
  // Float ratio, followed by integers for the free level and the refund values.
  float equipment_reinforcement_refund_ratio() const { return get_value_float(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_RATIO); }
  int equipment_reinforcement_refund_free_lv() const { return get_value_int(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_FREE_LV); }
  // Seven accessors from d to sss, one index for each. A further step needs a new index, a key
  // table row and an accessor, since nothing here is computed from the letter.
  int equipment_reinforcement_refund_value_d() const { return get_value_int(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_VALUE_D); }
  int equipment_reinforcement_refund_value_c() const { return get_value_int(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_VALUE_C); }
  int equipment_reinforcement_refund_value_b() const { return get_value_int(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_VALUE_B); }
  int equipment_reinforcement_refund_value_a() const { return get_value_int(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_VALUE_A); }
  int equipment_reinforcement_refund_value_s() const { return get_value_int(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_VALUE_S); }
  int equipment_reinforcement_refund_value_ss() const { return get_value_int(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_VALUE_SS); }
  int equipment_reinforcement_refund_value_sss() const { return get_value_int(formula_enum::index::EQUIPMENT_REINFORCEMENT_REFUND_VALUE_SSS); }
  // The ad and free variants have separate constants throughout. Counts and ruby amounts are
  // integers, chances are floats and gold ratios are decimals.
  float chest_fairy_ready_time() const { return get_value_float(formula_enum::index::CHEST_FAIRY_READY_TIME); }
  int chest_fairy_ad_count() const { return get_value_int(formula_enum::index::CHEST_FAIRY_AD_COUNT); }
  float chest_fairy_ad_prob() const { return get_value_float(formula_enum::index::CHEST_FAIRY_AD_PROB); }
  int chest_fairy_ad_ruby() const { return get_value_int(formula_enum::index::CHEST_FAIRY_AD_RUBY); }
  float chest_fairy_ad_ruby_prob() const { return get_value_float(formula_enum::index::CHEST_FAIRY_AD_RUBY_PROB); }
  decimal chest_fairy_ad_gold_ratio() const { return get_value_decimal(formula_enum::index::CHEST_FAIRY_AD_GOLD_RATIO); }
  int chest_fairy_free_ruby_count() const { return get_value_int(formula_enum::index::CHEST_FAIRY_FREE_RUBY_COUNT); }
  int chest_fairy_free_ruby() const { return get_value_int(formula_enum::index::CHEST_FAIRY_FREE_RUBY); }
  float chest_fairy_free_ruby_prob() const { return get_value_float(formula_enum::index::CHEST_FAIRY_FREE_RUBY_PROB); }
  decimal chest_fairy_free_gold_ratio() const { return get_value_decimal(formula_enum::index::CHEST_FAIRY_FREE_GOLD_RATIO); }
  // A ratio kept as a decimal, unlike the float ratios of the ad buffs above, so it can enter
  // decimal products without a detour through float.
  decimal property_buff_ratio_strong() const { return get_value_decimal(formula_enum::index::PROPERTY_BUFF_RATIO_STRONG); }
  int iap_condition_reward_ruby_free() const { return get_value_int(formula_enum::index::IAP_CONDITION_REWARD_RUBY_FREE); }
  int iap_condition_reward_ruby_ad() const { return get_value_int(formula_enum::index::IAP_CONDITION_REWARD_RUBY_AD); }
  // An integer count that is not checked against anything here; a missing value reads as a time of
  // 0.
  int iap_condition_time_sec() const { return get_value_int(formula_enum::index::IAP_CONDITION_TIME_SEC); }
  float pvp_time() const { return get_value_float(formula_enum::index::PVP_TIME); }
  // Time and offset are floats while the two values after them are decimals.
  float pvp_hp_offset() const { return get_value_float(formula_enum::index::PVP_HP_OFFSET); }
  decimal pvp_ai_hp_type_1() const { return get_value_decimal(formula_enum::index::PVP_AI_HP_TYPE_1); }
  decimal pvp_ai_hp_type_2() const { return get_value_decimal(formula_enum::index::PVP_AI_HP_TYPE_2); }
  float trophy_piece_exchange_value_1() const { return get_value_float(formula_enum::index::TROPHY_PIECE_EXCHANGE_VALUE_1); }
  float trophy_piece_exchange_value_2() const { return get_value_float(formula_enum::index::TROPHY_PIECE_EXCHANGE_VALUE_2); }
  float trophy_piece_exchange_value_3() const { return get_value_float(formula_enum::index::TROPHY_PIECE_EXCHANGE_VALUE_3); }
  float trophy_piece_exchange_value_4() const { return get_value_float(formula_enum::index::TROPHY_PIECE_EXCHANGE_VALUE_4); }
  float trophy_piece_exchange_value_5() const { return get_value_float(formula_enum::index::TROPHY_PIECE_EXCHANGE_VALUE_5); }
  int ad_stamp_reward_ruby() const { return get_value_int(formula_enum::index::AD_STAMP_REWARD_RUBY); }
  float trophy_pick_cost_1() const { return get_value_float(formula_enum::index::TROPHY_PICK_COST_1); }
  float trophy_pick_cost_2() const { return get_value_float(formula_enum::index::TROPHY_PICK_COST_2); }
  // The 40 belongs to the constant's name. This pair is separate from the plain level-up pair
  // below, and choosing between them is up to the caller.
  float trophy_levelup_40_cost_1() const { return get_value_float(formula_enum::index::TROPHY_LEVELUP_40_COST_1); }
  float trophy_levelup_40_cost_2() const { return get_value_float(formula_enum::index::TROPHY_LEVELUP_40_COST_2); }
  float trophy_levelup_cost_1() const { return get_value_float(formula_enum::index::TROPHY_LEVELUP_COST_1); }
  float trophy_levelup_cost_2() const { return get_value_float(formula_enum::index::TROPHY_LEVELUP_COST_2); }
  int trophy_pick_again_ad_count() const { return get_value_int(formula_enum::index::TROPHY_PICK_AGAIN_AD_COUNT); }
  // Returned without a lower bound. Before the table is loaded it reads 0, which used directly as
  // a limit would allow no taps at all.
  int tap_count_max() const { return get_value_int(formula_enum::index::TAP_COUNT_MAX); }
  // Spelled transcedence, as in the index, and distinct from the transcendence constants further
  // down. A search for one spelling does not find the other.
  float equipment_transcedence_cost_1() const { return get_value_float(formula_enum::index::EQUIPMENT_TRANSCEDENCE_COST_1); }
  float equipment_transcedence_cost_2() const { return get_value_float(formula_enum::index::EQUIPMENT_TRANSCEDENCE_COST_2); }
  // The accessor has no number but reads the index ending in COST_1.
  int gold_exchange_cost() const { return get_value_int(formula_enum::index::GOLD_EXCHANGE_COST_1); }
  // A ratio stored as an integer, so a fractional value in the row is skipped and reads 0.
  int gold_exchange_type_2_ratio() const { return get_value_int(formula_enum::index::GOLD_EXCHANGE_TYPE_2_RATIO); }
  float gold_exchange_value_1() const { return get_value_float(formula_enum::index::GOLD_EXCHANGE_VALUE_1); }
  int gold_exchange_count_max() const { return get_value_int(formula_enum::index::GOLD_EXCHANGE_COUNT_MAX); }
  // Base and increment for the level limit, to be combined by the caller.
  int equipment_lv_max_base() const { return get_value_int(formula_enum::index::EQUIPMENT_LV_MAX_BASE); }
  int equipment_lv_max_add_transcedence() const { return get_value_int(formula_enum::index::EQUIPMENT_LV_MAX_ADD_TRANSCEDENCE); }
  // Five values for the low series and five for the regular one below, both floats, so the
  // positions correspond.
  float equipment_levelup_cost_low_1() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_LOW_1); }
  float equipment_levelup_cost_low_2() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_LOW_2); }
  float equipment_levelup_cost_low_3() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_LOW_3); }
  float equipment_levelup_cost_low_4() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_LOW_4); }
  float equipment_levelup_cost_low_5() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_LOW_5); }
  // The name says level where the index says LV. It sits between the two cost series and is an
  // integer.
  int equipment_levelup_level_high() const { return get_value_int(formula_enum::index::EQUIPMENT_LEVELUP_LV_HIGH); }
  float equipment_levelup_cost_1() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_1); }
  float equipment_levelup_cost_2() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_2); }
  float equipment_levelup_cost_3() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_3); }
  float equipment_levelup_cost_4() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_4); }
  float equipment_levelup_cost_5() const { return get_value_float(formula_enum::index::EQUIPMENT_LEVELUP_COST_5); }
  float dungeon_ordeal_time() const { return get_value_float(formula_enum::index::DUNGEON_ORDEAL_TIME); }
  float exp_potion_value_1() const { return get_value_float(formula_enum::index::EXP_POTION_VALUE_1); }
  // The free, iap and ad times are three independent integers; none of them falls back to another.
  int skip_prev_stage_time_free() const { return get_value_int(formula_enum::index::SKIP_PREV_STAGE_TIME_FREE); }
  int skip_prev_stage_time_iap() const { return get_value_int(formula_enum::index::SKIP_PREV_STAGE_TIME_IAP); }
  int skip_prev_stage_time_ad() const { return get_value_int(formula_enum::index::SKIP_PREV_STAGE_TIME_AD); }
  int skip_prev_stage_gauge_count() const { return get_value_int(formula_enum::index::SKIP_PREV_STAGE_GAUGE_COUNT); }
  float skip_prev_stage_value_1() const { return get_value_float(formula_enum::index::SKIP_PREV_STAGE_VALUE_1); }
  // Reads 0 when missing, which as a starting index would mean starting from the very beginning.
  int soldier_levelup_cost_after_awakening_start_index() const { return get_value_int(formula_enum::index::SOLDIER_LEVELUP_COST_AFTER_AWAKENING_START_INDEX); }
  // Start level of the second growth formula, whose three coefficients follow as floats. A missing
  // start reads 0, so a comparison level >= start would be true at once.
  int hero_growth_formula_2_lv_start() const { return get_value_int(formula_enum::index::HERO_GROWTH_FORMULA_2_LV_START); }
  float hero_growth_formula_2_a() const { return get_value_float(formula_enum::index::HERO_GROWTH_FORMULA_2_A); }
  float hero_growth_formula_2_b() const { return get_value_float(formula_enum::index::HERO_GROWTH_FORMULA_2_B); }
  float hero_growth_formula_2_c() const { return get_value_float(formula_enum::index::HERO_GROWTH_FORMULA_2_C); }
  // The third formula has a start level and a single ratio. The accessors do not check that its
  // start lies above that of the second formula.
  int hero_growth_formula_3_lv_start() const { return get_value_int(formula_enum::index::HERO_GROWTH_FORMULA_3_LV_START); }
  float hero_growth_formula_3_ratio() const { return get_value_float(formula_enum::index::HERO_GROWTH_FORMULA_3_RATIO); }
  // Four costs with separate indexes and no shared default. A missing one reads 0, which a caller
  // would take as free.
  int pick_cost_1_equipment() const { return get_value_int(formula_enum::index::PICK_COST_1_EQUIPMENT); }
  int pick_cost_1_skill() const { return get_value_int(formula_enum::index::PICK_COST_1_SKILL); }
  int pick_cost_1_relic() const { return get_value_int(formula_enum::index::PICK_COST_1_RELIC); }
  int pick_cost_1_soldier_skin() const { return get_value_int(formula_enum::index::PICK_COST_1_SOLDIER_SKIN); }
  float exp_buff() const { return get_value_float(formula_enum::index::EXP_BUFF); }
  // Integer stage and float gold value, read from different stores.
  int stage_skip_potion_stage() const { return get_value_int(formula_enum::index::STAGE_SKIP_POTION_STAGE); }
  float stage_skip_potion_gold() const { return get_value_float(formula_enum::index::STAGE_SKIP_POTION_GOLD); }
  // The formula's coefficients are floats, while the addition, maximum and costs that follow are
  // integers.
  float equipment_transcendence_formula_a() const { return get_value_float(formula_enum::index::EQUIPMENT_TRANSCENDENCE_FORMULA_A); }
  float equipment_transcendence_formula_b() const { return get_value_float(formula_enum::index::EQUIPMENT_TRANSCENDENCE_FORMULA_B); }
  int equipment_transcendence_add() const { return get_value_int(formula_enum::index::EQUIPMENT_TRANSCENDENCE_ADD); }
  int equipment_transcendence_max() const { return get_value_int(formula_enum::index::EQUIPMENT_TRANSCENDENCE_MAX); }
  int equipment_transcendence_cost() const { return get_value_int(formula_enum::index::EQUIPMENT_TRANSCENDENCE_COST); }
  int equipment_transcendence_cost_add() const { return get_value_int(formula_enum::index::EQUIPMENT_TRANSCENDENCE_COST_ADD); }
  float trophy_tier_2_levelup_cost_ratio() const { return get_value_float(formula_enum::index::TROPHY_TIER_2_LEVELUP_COST_RATIO); }
  // Integer coefficients for the cost but float ones for the damage below, although both series
  // are named a, b and c.
  int skill_legendary_levelup_cost_a() const { return get_value_int(formula_enum::index::SKILL_LEGENDARY_LEVELUP_COST_A); }
  int skill_legendary_levelup_cost_b() const { return get_value_int(formula_enum::index::SKILL_LEGENDARY_LEVELUP_COST_B); }
  int skill_legendary_levelup_cost_c() const { return get_value_int(formula_enum::index::SKILL_LEGENDARY_LEVELUP_COST_C); }
  float skill_legendary_damage_a() const { return get_value_float(formula_enum::index::SKILL_LEGENDARY_DAMAGE_A); }
  float skill_legendary_damage_b() const { return get_value_float(formula_enum::index::SKILL_LEGENDARY_DAMAGE_B); }
  float skill_legendary_damage_c() const { return get_value_float(formula_enum::index::SKILL_LEGENDARY_DAMAGE_C); }
  // Two integer level thresholds that read 0 before the table is loaded, so a check level >=
  // threshold passes during that time.
  int exp_2_appear_team_lv() const { return get_value_int(formula_enum::index::EXP_2_APPEAR_TEAM_LV); }
  int hero_growth_tier_2_appear_lv() const { return get_value_int(formula_enum::index::HERO_GROWTH_TIER_2_APPEAR_LV); }

 private:
  // Private, so code outside the class goes through instance() and shares the one object.
  formula_mgr() = default;
};

}  // namespace ns_formula
