// What a unit reads and changes of its battle state (HP, MP, stats, kills,
// usable skills). The battle side keeps that state for each party member;
// the unit finds it again on every use through the battle side seam
// (battle_side_questions::play_data), by its side and list index, and holds
// no pointer to it.
#pragma once

#include <memory>
#include <vector>

namespace ns_skill {
class skill_info;
}

namespace ns_unit {

class unit_stat;

class unit_play_view {
 public:
  virtual ~unit_play_view() = default;

  virtual int hp() const = 0;
  virtual int hp_prev() const = 0;
  virtual int hp_max() const = 0;
  // Keeps the old value as the previous HP.
  virtual void set_hp(int in_value) = 0;
  virtual int mp() const = 0;
  virtual int mp_max() const = 0;
  virtual bool is_alive() const = 0;
  virtual bool is_hp_max() const { return hp() >= hp_max(); }
  virtual bool is_mp_max() const { return mp() >= mp_max(); }
  virtual float hp_ratio() const;
  virtual bool add_hp(int in_value, bool in_is_force) = 0;
  virtual bool add_hp_ratio(float in_ratio, bool in_is_force) = 0;
  virtual bool sub_hp(int in_value) = 0;
  virtual bool add_mp(int in_value) = 0;
  virtual bool sub_mp(int in_value) = 0;
  virtual bool do_kill() = 0;
  virtual int kill_count() const = 0;
  virtual int lv() const = 0;
  virtual unit_stat* stat() const = 0;
  virtual void set_did_battle(bool in_value) = 0;
  virtual bool has_buff(int in_buff_index) const = 0;
  // The skills usable now, in slot order; null when none.
  virtual std::unique_ptr<std::vector<ns_skill::skill_info*>> make_skill_enable_list(bool in_is_attack_only) const = 0;
  virtual ns_skill::skill_info* get_skill_info_using_order(int in_slot) const = 0;
};

}  // namespace ns_unit
