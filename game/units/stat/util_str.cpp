#include "game/units/stat/util_str.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "game/core/lang/lang_mgr.h"
#include "game/core/numbers/rounding.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/units/stat/stat_mgr.h"

namespace ns_unit {

namespace {
std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

float round_even(float v) { return core_round::round_whole(v, core_round::midpoint::to_even); }

std::string whole_text(float v) { return std::to_string(static_cast<long long>(round_even(v))); }

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::string util_str::str_name(index in_index) const {
  switch (in_index) {
    case index::ATTACK: return text("ATK");
    case index::DEFENSE: return text("DEF");
    case index::HP: return text("HP_BRIEF");
    case index::MP: return text("MP");
    case index::AGILITY: return text("AGILITY");
    case index::ATTACK_SPEED: return text("ATK_SPEED");
    case index::CRITICAL_RATIO: return text("CRITICAL_RATIO");
    case index::CRITICAL_PROB: return text("CRITICAL_PROB");
    case index::DPS: return text("DPS");
    default: return {};
  }
}

std::string util_str::str_name_brief(index in_index) const {
  switch (in_index) {
    case index::ATTACK: return text("ATK_B");
    case index::DEFENSE: return text("DEF_B");
    case index::SKILL_ATTACK: return text("SKILL_ATK_B");
    case index::SKILL_DEFENSE: return text("SKILL_DEF_B");
    case index::HP: return text("HP_B");
    default: return str_name(in_index);
  }
}

std::string util_str::str_unit(index in_index, bool in_is_attack_speed_sec) const {
  if (in_index == index::ATTACK_SPEED && in_is_attack_speed_sec) return lower(text("TIME_SEC_BRIEF"));
  return stat_mgr::instance().is_percent_unit(in_index) ? std::string("%") : std::string();
}

std::string util_str::str_value(index in_index, float in_value, bool in_is_attack_speed_sec) const {
  const auto& m = stat_mgr::instance();
  float v = m.convert_value_for_viewing(in_index, in_value, in_is_attack_speed_sec);
  if (in_index == index::ATTACK_SPEED && v < 0.0f) v = 0.0f;
  if (m.is_percent_unit(in_index)) return core_text::float_text(v);
  return util_mgr_format::instance().str_num(static_cast<std::int64_t>(v));
}

std::string util_str::str_stat(index in_index, float in_value, bool in_with_title,
                               bool in_is_attack_speed_sec) const {
  const std::string value = str_value(in_index, in_value, in_is_attack_speed_sec) +
                            str_unit(in_index, in_is_attack_speed_sec);
  return in_with_title ? str_name(in_index) + " " + value : value;
}

std::string util_str::str_stat(index in_index, float in_min, float in_max, bool in_with_title,
                               bool in_is_attack_speed_sec) const {
  if (in_index == index::NORMAL_ATTACK_TYPE) return {};
  if (in_min == in_max) return str_stat(in_index, in_min, in_with_title, in_is_attack_speed_sec);
  const std::string range = str_value(in_index, in_min, in_is_attack_speed_sec) + "~" +
                            str_value(in_index, in_max, in_is_attack_speed_sec) +
                            str_unit(in_index, in_is_attack_speed_sec);
  return in_with_title ? str_name(in_index) + " " + range : range;
}

std::string util_str::str_diff_stat_using_value(index in_index, float in_diff) const {
  if (in_diff == 0.0f || std::isnan(in_diff)) return {};
  const std::string unit = stat_mgr::instance().is_percent_unit(in_index) ? "%" : "";
  return std::string("(") + (in_diff > 0.0f ? "+" : "-") + core_text::float_text(std::fabs(in_diff)) + unit + ")";
}

std::string util_str::str_titled(const char* in_key, float in_value) const {
  if (in_value < 0.0f) return {};
  return text(in_key) + " " + whole_text(in_value);
}

std::string util_str::str_attack(float in_value) const { return str_titled("ATK", in_value); }
std::string util_str::str_defense(float in_value) const { return str_titled("DEF", in_value); }
std::string util_str::str_hp(float in_value) const { return str_titled("HP", in_value); }

std::string util_str::str_attack_speed(float in_value) const {
  if (!(in_value > 0.0f)) return {};
  return text("ATK_SPEED") + " " + core_text::float_text(std::floor(in_value * 10.0f) / 10.0f);
}

std::string util_str::str_critical(float in_value) const {
  if (in_value < 0.0f) return {};
  return text("CRITICAL_PROB") + " " + whole_text(in_value * 100.0f) + "%";
}

std::string util_str::str_level_using_type(int in_lv_type, int in_value) const {
  switch (in_lv_type) {
    case stat_enum::LV_TYPE_LEVEL: return str_level(in_value);
    case stat_enum::LV_TYPE_REINFORCEMENT: return str_reinforcement(in_value);
    case stat_enum::LV_TYPE_TRANSCEDENCE: return str_transcedence(in_value);
    default: return {};
  }
}

std::string util_str::str_reinforcement(int in_value) const {
  if (in_value < 0) return {};
  return std::string("+").append(std::to_string(in_value));
}

std::string util_str::str_level(int in_value) const {
  if (in_value < 0) return {};
  return core_text::format(text("LV"), {std::to_string(in_value)});
}

std::string util_str::str_transcedence(int in_value) const {
  if (in_value < 0) return {};
  return text("TRANSCENDENCE") + " : " + std::to_string(in_value);
}

std::string util_str::str_level_name(int in_value, const std::string& in_name) const {
  if (in_value < 0) return {};
  return str_level(in_value) + " " + in_name;
}

}  // namespace ns_unit
