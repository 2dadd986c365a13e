// The battle state of one party member of a side: HP (with the value before
// the last change, for the gauge), MP, a stat block carrying the battle's
// buff modifiers, the active buffs and two battle flags. It holds no
// reference to the stored record: every use looks the record up again by
// (current battle scene type, side, list index).
#pragma once

#include <memory>
#include <vector>

#include "game/core/enums/team_enum.h"
#include "game/units/skill/skill_info.h"
#include "game/units/stat/unit_stat.h"
#include "game/units/unit/unit_buff_data.h"

namespace ns_unit::pet {
class pet_info;
}

namespace ns_unit {

class unit_play_data {
 public:
  static constexpr const char* TAG = "ns_unit.unit_play_data";
  using team_type = ns_team::team_enum::team_type;
  using skill_list_type = std::vector<std::unique_ptr<ns_skill::skill_info>>;
  using buff_ptr = std::shared_ptr<unit_buff_data>;

  unit_play_data(team_type in_team, int in_list_index);

  bool init();
  bool reset_battle_info();
  bool reset_battle_info_skill();
  // Stats from the record; HP and MP from its backups (when is_init and both
  // maxima are stored) or full, a dead member staying dead on a level-up.
  bool reset_stat(bool in_is_init);
  bool reset_hp(int in_value);
  bool reset_hp(int in_value, int in_max);
  bool reset_mp(int in_value);
  bool reset_mp(int in_value, int in_max);
  bool add_hp(int in_value, bool in_is_force);
  // Heals ceil(ratio x 0.01 x maximum) in single precision.
  bool add_hp_ratio(float in_ratio, bool in_is_force);
  bool sub_hp(int in_value);
  bool add_mp(int in_value);
  bool add_mp_ratio(float in_ratio);
  bool sub_mp(int in_value);
  // A forced ratio heal that also works at 0 HP; on success the revival
  // toast and the pet manager's revival event (one frame later).
  bool do_rebirth(float in_ratio);
  // "REBIRTH_SUCC_NOTI" with the row's name; false without record or row.
  bool show_rebirth_noti() const;
  // The skills that can be used now, in slot order; null when none.
  std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool in_is_attack_only, int in_mp) const;
  bool is_skill_lock(const ns_skill::skill_info* in_skill, int in_slot) const;
  ns_skill::skill_info* get_skill_info(int in_skill_index) const;
  ns_skill::skill_info* get_skill_info_using_order(int in_slot) const;
  bool is_skill_type_buff(int in_slot) const;
  bool add_buff_data(buff_ptr in_buff);
  bool remove_buff_data(const std::vector<buff_ptr>& in_remove_list);
  bool restore_stat(int in_buff_id);
  buff_ptr get_buff_data(int in_position) const;
  buff_ptr get_buff_data_using_id(int in_id) const;
  bool has_buff(int in_buff_index) const;
  bool do_levelup() {
    reset_stat(false);
    return true;
  }
  bool do_kill() {
    ++kill_count_;
    return true;
  }

  std::shared_ptr<pet::pet_info> pet_info() const;
  int lv() const;
  const skill_list_type* skill_list() const;
  team_type team() const { return team_; }
  team_type team_opponent() const { return team_ == team_type::MY_TEAM ? team_type::ENEMY_TEAM : team_type::MY_TEAM; }
  int list_index() const { return list_index_; }
  unit_stat* stat() const { return stat_.get(); }
  const std::vector<buff_ptr>& buff_list() const { return buff_list_; }
  bool is_dead() const { return hp_ <= 0; }
  bool did_set() const { return stat_ && hp_max_ > 0 && mp_max_ > 0; }
  bool is_alive() const { return did_set() && hp_ > 0; }
  bool is_hp_max() const { return hp_ >= hp_max_; }
  bool is_mp_max() const { return mp_ >= mp_max_; }
  float hp_ratio() const { return ratio(hp_, hp_max_); }
  float mp_ratio() const { return ratio(mp_, mp_max_); }
  buff_ptr buff_data_last() const { return buff_list_.empty() ? nullptr : buff_list_.back(); }
  int buff_id_last() const { return buff_list_.empty() ? -1 : buff_list_.back()->id(); }
  int buff_id_new() const { return buff_list_.empty() ? 0 : buff_list_.back()->id() + 1; }

  int hp() const { return hp_; }
  void set_hp(int v) {
    hp_prev_ = hp_;
    hp_ = v;
  }
  int hp_prev() const { return hp_prev_; }
  void set_hp_prev(int v) { hp_prev_ = v; }
  int hp_max() const { return hp_max_; }
  void set_hp_max(int v) { hp_max_ = v; }
  int mp() const { return mp_; }
  void set_mp(int v) { mp_ = v; }
  int mp_max() const { return mp_max_; }
  void set_mp_max(int v) { mp_max_ = v; }
  bool did_battle() const { return did_battle_; }
  void set_did_battle(bool v) { did_battle_ = v; }
  int kill_count() const { return kill_count_; }
  void set_kill_count(int v) { kill_count_ = v; }

 private:
  static float ratio(int in_value, int in_max);

  team_type team_;
  int list_index_;
  bool did_battle_ = false;
  int kill_count_ = 0;
  int hp_ = 0;
  int hp_prev_ = 0;
  int hp_max_ = 0;
  int mp_ = 0;
  int mp_max_ = 0;
  std::unique_ptr<unit_stat> stat_;
  std::vector<buff_ptr> buff_list_;
};

}  // namespace ns_unit
