// Sets the settings language for one test and puts English back afterwards.
#pragma once

#include "game/core/game_info_mgr.h"

struct lang_guard {
  explicit lang_guard(int lang) { game_info_mgr::instance().set_lang_type(static_cast<lang_enum::lang_type>(lang)); }
  ~lang_guard() { game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG); }
  lang_guard(const lang_guard&) = delete;
  lang_guard& operator=(const lang_guard&) = delete;
};
