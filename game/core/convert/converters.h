// Fixed two-way tables between enumerations (or an enumeration and an
// integer or a text label). Pairs are written in code when a converter is
// made; a lookup that finds no pair answers -1 (the text lookup: empty).
//
// Enumerations of the features that own them (abilities, stats, ads,
// bullets, damage kinds, countdowns, effects, particles,
// sounds) are taken as their integer values, so each feature's enum passes
// straight in (any enum type is accepted) and callers cast the answer back.
#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>

#include "game/core/lang/lang_enum.h"
#include "game/core/timer/timer_enum.h"
#include "game/core/enums/chat_enum.h"

namespace converter_detail {
template <class K>
struct key_hash {
  std::size_t operator()(const K& k) const {
    if constexpr (std::is_enum_v<K>) {
      return std::hash<std::underlying_type_t<K>>()(static_cast<std::underlying_type_t<K>>(k));
    } else {
      return std::hash<K>()(k);
    }
  }
};
// An enumeration value or a plain integer, as an int.
template <class E>
constexpr int as_int(E v) {
  return static_cast<int>(v);
}
}  // namespace converter_detail

template <class T1, class T2>
class converter_abstract {
 public:
  virtual ~converter_abstract() = default;

  bool is_exist_type1(const T2& in_value) const { return items_type1_.count(in_value) != 0; }
  T1 get_type1(const T2& in_value) const {
    auto it = items_type1_.find(in_value);
    return it == items_type1_.end() ? T1{} : it->second;
  }
  bool is_exist_type2(const T1& in_value) const { return items_type2_.count(in_value) != 0; }
  T2 get_type2(const T1& in_value) const {
    auto it = items_type2_.find(in_value);
    return it == items_type2_.end() ? T2{} : it->second;
  }

 protected:
  converter_abstract() = default;
  // Empties both tables; every override calls it first, then writes pairs.
  virtual void init() {
    items_type1_.clear();
    items_type2_.clear();
  }
  // One pair; a later pair with the same value wins for that direction.
  void init_internal(const T1& in_type1, const T2& in_type2) {
    items_type1_[in_type2] = in_type1;
    items_type2_[in_type1] = in_type2;
  }
  // The lookups of every concrete converter: the pair's value or `none`.
  T1 find_type1(const T2& v, T1 none) const { return is_exist_type1(v) ? get_type1(v) : none; }
  T2 find_type2(const T1& v, T2 none) const { return is_exist_type2(v) ? get_type2(v) : none; }

 private:
  std::unordered_map<T2, T1, converter_detail::key_hash<T2>> items_type1_;
  std::unordered_map<T1, T2, converter_detail::key_hash<T1>> items_type2_;
};

// Declares a converter between two integer-valued types with its two named
// lookups (either may be absent).
#define CM_INT_CONVERTER_LOOKUPS(to1, to2)                                                            \
  template <class E>                                                                                  \
  int to1(E in_value) const {                                                                         \
    return find_type1(converter_detail::as_int(in_value), -1);                                        \
  }                                                                                                   \
  template <class E>                                                                                  \
  int to2(E in_value) const {                                                                         \
    return find_type2(converter_detail::as_int(in_value), -1);                                        \
  }

// ns_ability.ability_enum.index <-> skill index. No pairs.
class converter_ability_skill_mgr : public converter_abstract<int, int> {
 public:
  static converter_ability_skill_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_ability_index, get_skill_index)
 private:
  converter_ability_skill_mgr() { init(); }
};

// ns_ability.ability_enum.index <-> ns_unit.stat_enum.index.
class converter_ability_stat_mgr : public converter_abstract<int, int> {
 public:
  static converter_ability_stat_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_ability_type, get_stat_type)

 protected:
  void init() override;

 private:
  converter_ability_stat_mgr() { init(); }
  void init_stat_attack();
  void init_stat_attack_speed();
  void init_stat_critical_ratio();
  void init_stat_critical_prob();
  // Kept for the stats that no ability raises yet; init does not call them.
  void init_stat_multi() {}
  void init_stat_hp() {}
};

// ns_ad.ad_enum.index <-> ns_timer.timer_enum.type.
class converter_ad_timer_mgr : public converter_abstract<int, ns_timer::timer_enum::type> {
 public:
  static converter_ad_timer_mgr& instance();
  int get_ad_index(ns_timer::timer_enum::type in_value) const { return find_type1(in_value, -1); }
  template <class E>
  ns_timer::timer_enum::type get_timer_type(E in_ad_index) const {
    return find_type2(converter_detail::as_int(in_ad_index), ns_timer::timer_enum::type::NONE);
  }

 protected:
  void init() override;

 private:
  converter_ad_timer_mgr() { init(); }
};

// ns_bullet.bullet_enum.index <-> ns_unit.unit_enum.damage_type.
class converter_bullet_damage_mgr : public converter_abstract<int, int> {
 public:
  static converter_bullet_damage_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_bullet_index, get_damage_type)

 protected:
  void init() override;

 private:
  converter_bullet_damage_mgr() { init(); }
};

// ns_chat.chat_enum.channel <-> lang_enum.lang_type.
class converter_chat_channel_lang_mgr : public converter_abstract<ns_chat::chat_enum::channel, lang_enum::lang_type> {
 public:
  static converter_chat_channel_lang_mgr& instance();
  ns_chat::chat_enum::channel get_channel(lang_enum::lang_type in_lang_type) const {
    return find_type1(in_lang_type, ns_chat::chat_enum::channel::NONE);
  }
  lang_enum::lang_type get_lang_type(ns_chat::chat_enum::channel in_channel) const {
    return find_type2(in_channel, lang_enum::lang_type::NONE);
  }

 protected:
  void init() override;

 private:
  converter_chat_channel_lang_mgr() { init(); }
};

// ns_cooltime.cooltime_enum.type <-> ns_ability.ability_enum.index. No pairs.
class converter_cooltime_ability_mgr : public converter_abstract<int, int> {
 public:
  static converter_cooltime_ability_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_cooltime_type, get_ability_type)
 private:
  converter_cooltime_ability_mgr() { init(); }
};

// lang_enum.lang_type <-> the language's asset label (exact, case-sensitive).
class converter_lang_asset_mgr : public converter_abstract<lang_enum::lang_type, std::string> {
 public:
  static converter_lang_asset_mgr& instance();
  lang_enum::lang_type get_lang_type(const std::string& in_label) const {
    return find_type1(in_label, lang_enum::lang_type::NONE);
  }
  std::string get_asset_label(lang_enum::lang_type in_lang_type) const { return find_type2(in_lang_type, std::string()); }

 protected:
  void init() override;

 private:
  converter_lang_asset_mgr() { init(); }
};

// ns_unit.unit_enum.damage_type <-> ns_effect.effect_enum.type. No pairs.
class converter_damage_effect_mgr : public converter_abstract<int, int> {
 public:
  static converter_damage_effect_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_damage_type, get_effect_type)
 private:
  converter_damage_effect_mgr() { init(); }
};

// ns_effect.effect_enum.type -> ns_particle.particle_enum.type. No pairs.
class converter_effect_particle_mgr : public converter_abstract<int, int> {
 public:
  static converter_effect_particle_mgr& instance();
  template <class E>
  int get_particle_type(E in_effect_type) const {
    return find_type2(converter_detail::as_int(in_effect_type), -1);
  }

 private:
  converter_effect_particle_mgr() { init(); }
};

// Skill index <-> ns_effect.effect_enum.type. No pairs.
class converter_skill_effect_mgr : public converter_abstract<int, int> {
 public:
  static converter_skill_effect_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_skill_index, get_effect_type)
 private:
  converter_skill_effect_mgr() { init(); }
};

// ns_bullet.bullet_enum.index <-> ns_sound.sound_enum.effect_type. No pairs.
class converter_bullet_sound_effect_mgr : public converter_abstract<int, int> {
 public:
  static converter_bullet_sound_effect_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_bullet_index, get_effect_type)
 private:
  converter_bullet_sound_effect_mgr() { init(); }
};

// ns_unit.unit_enum.damage_type <-> ns_sound.sound_enum.effect_type. No pairs.
class converter_damage_sound_effect_mgr : public converter_abstract<int, int> {
 public:
  static converter_damage_sound_effect_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_damage_type, get_effect_type)
 private:
  converter_damage_sound_effect_mgr() { init(); }
};

// Skill index <-> ns_sound.sound_enum.effect_type. No pairs.
class converter_skill_sound_efect_mgr : public converter_abstract<int, int> {
 public:
  static converter_skill_sound_efect_mgr& instance();
  CM_INT_CONVERTER_LOOKUPS(get_skill_index, get_effect_type)
 private:
  converter_skill_sound_efect_mgr() { init(); }
};

#undef CM_INT_CONVERTER_LOOKUPS
