// The language-table reader: the input as a language file laid over the
// base table (the base loaded afresh each time), then a few look-ups.
#include "fuzz/fuzz_game.h"
#include "game/core/lang/lang_mgr.h"

CM_FUZZ_TARGET(lang_table) {
  cm_fuzz::game();
  auto& l = lang_mgr::instance();
  l.init_base(true, lang_enum::lang_type::ENG);
  l.init_asset(cm_fuzz::text(data, size));
  l.get_text("OK");
  l.get_text_smart("SAVE_PROBLEM_TITLE");
  return 0;
}
