// The sound facade every part of the game calls: music by group, effects by
// meaning. Battle effects are refused while a full-screen menu, a reward
// popup or the sleep screen is up.
#pragma once

#include <vector>

#include "game/ui/sound/sound_enum.h"

namespace ns_sound {

class sound_helper {
 public:
  static constexpr const char* TAG = "ns_sound.sound_helper";
  static constexpr float VOLUME_ATTACK_MIN = 0.1f;
  static constexpr float VOLUME_ATTACK_MAX = 0.5f;
  static constexpr float VOLUME_HURT_MIN = 0.1f;
  static constexpr float VOLUME_HURT_MAX = 0.4f;
  static sound_helper& instance();

  // A random track of the group, leaving out `in_except_type` when the group
  // has several; refused for the group already playing.
  bool play_bgm(sound_enum::group_type in_group_type, sound_enum::bgm_type in_except_type = sound_enum::bgm_type::NONE);
  bool play_bgm(sound_enum::bgm_type in_bgm_type, sound_enum::group_type in_group_type, bool in_is_force);
  bool stop_bgm();
  sound_enum::bgm_type find_bgm(sound_enum::group_type in_group_type, sound_enum::bgm_type in_except_type) const;
  std::vector<sound_enum::bgm_type> make_bgm_list(sound_enum::group_type in_group_type,
                                                  sound_enum::bgm_type in_except_bgm_type) const;

  // False without an effect player.
  bool play_effect(sound_enum::effect_type in_type, float in_volume = 1.0f, bool in_is_force = false);
  bool play_effect_btn_click();
  bool play_effect_levelup();
  bool play_effect_hero_levelup();
  bool play_effect_constellation_levelup();
  bool play_effect_alarm();
  bool play_effect_reward();
  bool play_effect_equip();
  bool play_effect_talk_click();
  bool play_effect_pick_base();
  bool play_effect_pick_a();
  bool play_effect_pick_s();
  bool play_effect_pick_chest_start();
  bool play_effect_pick_chest_hammer();
  // Gated by is_battle_effect_enable.
  bool play_effect_gold_pick();
  bool play_effect_monster_kill();
  bool play_effect_result_win();
  bool play_effect_result_lose();
  bool play_effect_attack(sound_enum::effect_type in_type);
  bool play_effect_attack_hero();
  bool play_effect_hurt(sound_enum::effect_type in_type);
  // A damage type (ns_unit.unit_enum.damage_type as its number).
  bool play_effect_hurt(int in_damage_type);
  bool play_effect_hurt_hero(bool in_is_critical);
  bool play_effect_skill(int in_skill_index);

  sound_enum::effect_type get_random_attack_type() const { return sound_enum::effect_type::NONE; }
  sound_enum::effect_type get_random_hurt_type_hero() const;
  // A creature-type index (-1 none, 0 normal .. 11 dark) to its hit bump.
  sound_enum::effect_type get_effect_hit_bump(int in_property) const;

  bool is_battle_effect_enable() const;

 private:
  sound_helper() = default;
  bool play_gated(sound_enum::effect_type in_type, float in_volume = 1.0f);
};

}  // namespace ns_sound
