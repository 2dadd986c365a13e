#include "game/core/boot.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_enum.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/time_updater.h"
#include "game/core/timer/timer.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/scene/scene_mgr.h"

namespace ns_core {

namespace {

template <class T>
void make_persistent(engine::runtime& rt, const char* in_name) {
  engine::game_object* obj = rt.create_object(in_name);
  rt.dont_destroy_on_load(obj);
  obj->add_component<T>();
}

}  // namespace

void boot(engine::runtime& rt) {
  if (time_updater::instance()) return;
  make_persistent<time_updater>(rt, "time_updater");
  make_persistent<ns_timer::timer>(rt, "timer");
  make_persistent<ns_delay_timer::delay_timer>(rt, "delay_timer");
  make_persistent<play_time_updater>(rt, "play_time_updater");
  make_persistent<ns_save_data::save_data_mgr>(rt, "save_data_mgr");
  make_persistent<ns_scene::scene_mgr>(rt, "scene_mgr");

  engine::game_object* forever = rt.create_object(tag_enum::CONTENTS_FOREVER);
  forever->set_tag(tag_enum::CONTENTS_FOREVER);
  rt.dont_destroy_on_load(forever);

  // The run state sets the engine's time scale; the frame rate follows the
  // low-spec option.
  game_info_mgr::instance().refresh_time_scale();
  game_mgr::instance().refresh_framerate();
}

bool load_local_tables(engine::runtime& rt) {
  constexpr const char* TAG = "ns_core.load_local_tables";
  auto& log = log_mgr::instance();
  if (engine::runtime::current_or_null() != &rt) {
    log.log_error(TAG, "the runtime is not the current one; no tables loaded");
    return false;
  }
  bool ok = true;

  auto& info = game_info_mgr::instance();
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
  if (texts.is_lang_type_same(lang) && !texts.did_init_asset() && !texts.init_asset_using_resource(lang)) {
    log.log_error(TAG, "language table \"" + lang_mgr::get_asset_path(lang) + "\" (language " + lang_name +
                           ") could not be loaded");
    ok = false;
  }

  // Every registered data table that is not loaded yet.
  if (!local_json_data::local_data_registry::instance().load_all()) ok = false;
  return ok;
}

}  // namespace ns_core
