/*
 * Loads the texts of the settings language and then the login's data tables. After the runtime
 * check a failure does not end the run: it clears a shared flag and the next step still goes
 * ahead, so one start can report several broken tables. Each language step first asks what is
 * already loaded, which makes a repeated call cheap.
 */
#include "game/core/boot.h"

#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/json/local_data_registry.h"

namespace ns_core {

const std::vector<std::string>& login_table_names() {
  static const std::vector<std::string> names = {
      "data_buff",  "data_ability",     "data_property", "data_property_result", "data_skill",
      "data_skill_lv", "data_bullet",   "data_bullet_unit", "data_pet",          "data_pet_lv",
      "data_trainer", "data_trainer_lv", "data_lang_forbidden", "data_formula",  "data_contents_unlock"};
  return names;
}

bool load_local_tables(engine::runtime& rt) {
  static constexpr const char* TAG = "ns_core.load_local_tables";
  auto& log = log_mgr::instance();
  if (engine::runtime::current_or_null() != &rt) {
    log.log_error(TAG, "the runtime is not the current one; no tables loaded");
    return false;
  }
  bool ok = true;

  auto& info = game_info_mgr::instance();
  // Comes before lang_type() is read, so the language used below is the one left by this check.
  info.check_exception_lang_type(false);
  const lang_enum::lang_type lang = info.lang_type();
  auto& texts = lang_mgr::instance();
  const std::string lang_name = std::to_string(static_cast<int>(lang));
  // The base table when another (or no) language is loaded; then the full
  // table, once per base load.
  if (!texts.is_lang_type_same(lang) && !texts.init_base(true, lang)) {
    log.log_error(TAG, "language base table \"" + lang_mgr::get_base_path(lang) + "\" (language " + lang_name +
                           ") could not be loaded");
    ok = false;
  }
  // Asks for the language again: if the base table did not take it, the full table is not tried
  // over another language's base, and only the first failure is logged.
  if (texts.is_lang_type_same(lang) && !texts.did_init_asset() && !texts.init_asset_using_resource(lang)) {
    log.log_error(TAG, "language table \"" + lang_mgr::get_asset_path(lang) + "\" (language " + lang_name +
                           ") could not be loaded");
    ok = false;
  }

  // The login's data tables that are not loaded yet.
  if (!local_json_data::local_data_registry::instance().load(login_table_names())) ok = false;
  return ok;
}

}  // namespace ns_core
