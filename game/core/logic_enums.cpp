/*
 * Chooses outside links by the current language and platform, and converts between anchor presets
 * and points. The link methods read the setting on each call, so a returned address should not be
 * kept across a language change.
 */
#include "game/core/logic_enums.h"

#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_enum.h"
#include "game/core/network/session_questions.h"
#include "game/core/seam/seam.h"

namespace logic {

std::string enums::URL_KEL_VARN() { return URL_KEL_VESK_GOOGLE_PLAY_PC; }
std::string enums::URL_KEL_VARN_GOOGLE_PLAY() { return URL_KEL_VESK_GOOGLE_PLAY_PC; }

std::string enums::URL_NAVER_CAFE() {
  return ns_seam::ask<ns_network::session_questions>().is_platform_mobile() ? URL_NAVER_CAFE_MOBILE : URL_NAVER_CAFE_PC;
}

std::string enums::URL_COMMUNITY() {
  return game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR ? URL_NAVER_CAFE() : std::string(URL_DISCORD);
}

std::string enums::URL_SERVICE_TERMS() {
  return game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR ? URL_SERVICE_TERMS_KR : URL_SERVICE_TERMS_ENG;
}

std::string enums::URL_PERSONAL_INFO() {
  return game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR ? URL_PERSONAL_INFO_KR : URL_PERSONAL_INFO_ENG;
}

// Fractions of the parent, with x running from left to right and y from bottom to top.
engine::vec2 enums::get_anchor_min(ANCHOR_PRESET in_preset) {
  switch (in_preset) {
    case ANCHOR_PRESET::LEFT_TOP: return {0.0f, 1.0f};
    case ANCHOR_PRESET::LEFT_MIDDLE: return {0.0f, 0.5f};
    case ANCHOR_PRESET::LEFT_BOTTOM: return {0.0f, 0.0f};
    case ANCHOR_PRESET::CENTER_TOP: return {0.5f, 1.0f};
    case ANCHOR_PRESET::CENTER_MIDDLE: return {0.5f, 0.5f};
    case ANCHOR_PRESET::CENTER_BOTTOM: return {0.5f, 0.0f};
    case ANCHOR_PRESET::RIGHT_TOP: return {1.0f, 1.0f};
    case ANCHOR_PRESET::RIGHT_MIDDLE: return {1.0f, 0.5f};
    case ANCHOR_PRESET::RIGHT_BOTTOM: return {1.0f, 0.0f};
    // NONE and END land here and give the same point as LEFT_BOTTOM, so converting them back does
    // not return them.
    default: return {0.0f, 0.0f};
  }
}

engine::vec2 enums::get_anchor_max(ANCHOR_PRESET in_preset) { return get_anchor_min(in_preset); }

enums::ANCHOR_PRESET enums::get_anchor_preset(engine::vec2 in_size) {
  // Distinct presets lie at least 0.5 apart and the tolerance is about 0.00001 in distance, so at
  // most one can match. For example, (0.5, 1.0) stops at 3, CENTER_TOP.
  for (int i = 0; i <= 8; ++i) {
    const auto preset = static_cast<ANCHOR_PRESET>(i);
    if ((get_anchor_min(preset) - in_size).sqr_length() < 9.9999994e-11f) return preset;
  }
  return ANCHOR_PRESET::NONE;
}

}  // namespace logic
