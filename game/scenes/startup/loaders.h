// The two loaders of the login scene. json_loader runs the asset step (its
// success one frame later) and loads the game's data tables in their fixed
// order; lang_loader loads the language tables of the player's language.
// Each answers with a success event on the global bus; a table that does not
// load ends in the session's disconnect with the name of what failed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/lang/lang_enum.h"

namespace engine {
struct http_response;
}

namespace ns_scene_login {

class json_loader : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_login.json_loader";

  void awake() override { did_init_ = true; }
  bool init();
  bool did_init() const { return did_init_; }
  // Raises asset_load_succ one frame later; false while inactive.
  bool asset_download();
  // Loads the tables and raises data_load_succ, within this call; false
  // while inactive. A table that fails disconnects (the machine stays).
  bool lood_json_data_addr();
  bool print_iap() { return false; }
  // The name of the table that failed last; empty when all loaded.
  const std::string& failed_table() const { return failed_table_; }

 private:
  static engine::routine asset_routine(engine::ref<json_loader> self);
  // Loads every table; false with the failing table's name (and the reason).
  bool load_tables(std::string& out_failed, std::string& out_why);

  engine::routine_id asset_routine_ = 0;
  bool did_init_ = false;
  std::string failed_table_;
};

class lang_loader : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_login.lang_loader";

  void awake() override { did_init_ = true; }
  bool init();
  bool did_init() const { return did_init_; }
  // The base table of the player's language when another is loaded, then
  // the full table: lang_load_succ at once when it is already there, else
  // through the language routine. False while inactive.
  bool load_lang();
  // The full table from the game's files; a failure disconnects.
  bool load_lang_using_local(lang_enum::lang_type in_lang_type);
  bool load_lang_using_ss(lang_enum::lang_type) { return false; }
  // The full table from a download's answer: false without an answer or
  // for a failed one, else whether the language manager took the text.
  bool load_lang_using_web_internal(const engine::http_response* in_request);

 private:
  // The download address is always empty here: the local file is read.
  // The language routine: the table from its download address when the
  // language manager gives one (it gives none in this build), else, or when
  // that fails, from the game's own files.
  static engine::routine load_lang_using_web(engine::ref<lang_loader> self, lang_enum::lang_type in_lang_type);

  engine::routine_id lang_routine_ = 0;
  bool did_init_ = false;
};

}  // namespace ns_scene_login
