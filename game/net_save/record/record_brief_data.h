// The summary of a server copy that the recency rule and the server-load
// confirmation look at; every field starts at 0.
#pragma once

#include <cstdint>

namespace ns_record {

// Holds plain totals, levels and counts with no methods of its own, so code that fills it assigns
// the fields directly. util_recent_state::check_recent_state takes it by const pointer when
// deciding whether the local or the server copy is newer. A field left unset reads the same as a
// real 0, so the object alone cannot tell a missing value from a count of nothing.
class record_brief_data {
 public:
  // 64 bits wide, like pick_count_total, pick_key_total and fishing_exp; passing one of these
  // through an int would lose values above 2147483647.
  std::int64_t ruby_total = 0;
  int play_time = 0;
  int stage_last = 0;
  int ad_watch_count = 0;
  int awakening_ability_make_count = 0;
  int constellation_levelup_count = 0;
  int achievement_total_level = 0;
  int carnival_mileage = 0;
  int dungeon_ad_play_count = 0;
  int dungeon_awakening_play_count = 0;
  int dungeon_cn_play_count = 0;
  int dungeon_day_play_count = 0;
  int dungeon_ordeal_play_count = 0;
  int equipment_total_count = 0;
  int hero_lv = 0;
  int hero_growth_lv_total = 0;
  int mission_daily_take_count_total = 0;
  int mission_repeat_lv_total = 0;
  std::int64_t pick_count_total = 0;
  std::int64_t pick_key_total = 0;
  int profile_badge_count = 0;
  int profile_image_count = 0;
  int quest_index = 0;
  int roulette_spin_count_total = 0;
  int shop_buy_count_total = 0;
  int skill_hero_count_total = 0;
  int skin_count = 0;
  int soldier_add_count_total = 0;
  int trophy_lv_total = 0;
  int tutorial_count = 0;
  int adventurer_grade_point_total = 0;
  int pass_stage_record_count = 0;
  int pass_dungeon_ad_record_count = 0;
  int pass_stage_2_record_count = 0;
  int pass_fishing_record_count = 0;
  std::int64_t fishing_exp = 0;
  int essence_enforce_lv_total = 0;
  int fishing_rod_count = 0;
  int quest_fishing_index = 0;
  int treasure_lv_total = 0;
  int research_lv_total = 0;
  int pass_stage_3_record_count = 0;
  int pass_stage_4_record_count = 0;
  int pass_stage_5_record_count = 0;
  int relic_count = 0;
};

}  // namespace ns_record
