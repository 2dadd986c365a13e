#include "game/scenes/startup/loaders.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/resources.h"
#include "engine/net/http_client.h"
#include "game/core/boot.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/text/text_form.h"
#include "game/net_save/session/session.h"

namespace ns_scene_login {

namespace {

local_json_data::local_data_base* table_by_tag(const std::string& in_tag) {
  for (auto* t : local_json_data::local_data_registry::instance().tables())
    if (t && std::string_view(t->TAG()) == in_tag) return t;
  return nullptr;
}

}  // namespace

bool json_loader::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool json_loader::asset_download() {
  if (!is_active_and_enabled()) return false;
  if (asset_routine_ != 0) stop_routine(asset_routine_);
  asset_routine_ = start_routine(asset_routine(engine::ref<json_loader>(this)));
  return true;
}

engine::routine json_loader::asset_routine(engine::ref<json_loader> self) {
  co_await engine::next_frame();
  if (!self) co_return;
  self->asset_routine_ = 0;
  game_event_mgr::instance().dispatch_asset_load_succ();
}

bool json_loader::load_tables(std::string& out_failed, std::string& out_why) {
  auto& registry = local_json_data::local_data_registry::instance();
  // Only its presence matters to the load: the tables read their own files.
  const std::map<std::string, std::shared_ptr<engine::text_asset>> text_assets;
  for (const std::string& name : ns_core::login_table_names()) {
    auto* table = registry.find(name);
    // A table whose feature has no rows yet has no file to read.
    if (!table) {
      log_mgr::instance().log(TAG, "no table \"" + name + "\" in this build; passed over");
      continue;
    }
    if (!table->has_file()) continue;
    // Start-up has read it: its rows are taken as they are, their texts made
    // again in the language loaded since.
    if (table->was_read()) {
      table->reset_str();
      continue;
    }
    try {
      if (!game_mgr::instance().load_json_data_addr(table, &text_assets)) {
        out_failed = name;
        out_why = "missing, empty or unreadable";
        return false;
      }
    } catch (const std::exception& e) {
      out_failed = name;
      out_why = e.what();
      return false;
    }
  }
  // The language-dependent texts of the abilities and of the purchase
  // catalogue are made again; the rows that were only needed to build
  // others (the matchup rows live on in the types) are dropped.
  if (auto* t = registry.find("data_ability")) t->reset_str();
  if (auto* t = table_by_tag("ns_iap.local_iap_data")) t->reset_str();
  if (auto* t = table_by_tag("ns_achievement.local_detail_data")) t->dispose();
  if (auto* t = registry.find("data_property_result")) t->dispose();
  return true;
}

bool json_loader::lood_json_data_addr() {
  if (!is_active_and_enabled()) return false;
  auto& gm = game_mgr::instance();
  // Loaded earlier in this pass: the language step has not cleared the flag yet.
  if (gm.need_reset_str()) {
    game_event_mgr::instance().dispatch_data_load_succ();
    return true;
  }
  std::string failed, why;
  failed_table_.clear();
  if (!load_tables(failed, why)) {
    failed_table_ = failed;
    log_mgr::instance().log_error(TAG, "table \"" + failed + "\" did not load: " + why);
    ns_network::session::instance().disconnect(
        core_text::format(lang_mgr::instance().get_text("ERROR_ASSET_BUNDLE"), {failed}), true, true,
        "asset_bundle fail : " + failed);
    return true;
  }
  gm.set_need_reset_str(true);
  // Raised outside the load: a failure in the states that follow is theirs,
  // not the tables'.
  game_event_mgr::instance().dispatch_data_load_succ();
  return true;
}

bool lang_loader::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

bool lang_loader::load_lang() {
  if (!is_active_and_enabled()) return false;
  if (lang_routine_ != 0) {
    stop_routine(lang_routine_);
    lang_routine_ = 0;
  }
  const lang_enum::lang_type lang = game_info_mgr::instance().lang_type();
  auto& texts = lang_mgr::instance();
  if (!texts.is_lang_type_same(lang)) texts.init_base(true, lang);
  if (texts.did_init_asset()) return game_event_mgr::instance().dispatch_lang_load_succ();
  lang_routine_ = start_routine(load_lang_using_web(engine::ref<lang_loader>(this), lang));
  return true;
}

engine::routine lang_loader::load_lang_using_web(engine::ref<lang_loader> self, lang_enum::lang_type in_lang_type) {
  if (!self) co_return;
  const std::string url = lang_mgr::instance().get_data_url(in_lang_type);
  if (!url.empty()) {
    auto http = std::make_unique<engine::http_client>();
    auto answer = std::make_shared<std::optional<engine::http_response>>();
    if (http->get(url, [answer](const engine::http_response& in_response) { *answer = in_response; }) != 0) {
      while (!answer->has_value()) {
        co_await engine::next_frame();
        if (!self) co_return;
        http->pump();
      }
    }
    if (self->load_lang_using_web_internal(answer->has_value() ? &answer->value() : nullptr)) {
      self->lang_routine_ = 0;
      co_return;
    }
  }
  self->lang_routine_ = 0;
  self->load_lang_using_local(in_lang_type);
}

bool lang_loader::load_lang_using_web_internal(const engine::http_response* in_request) {
  if (!in_request || !in_request->ok()) return false;
  try {
    return lang_mgr::instance().init_asset(std::string_view(in_request->body));
  } catch (const std::exception&) {
    return false;
  }
}

bool lang_loader::load_lang_using_local(lang_enum::lang_type in_lang_type) {
  const bool ok = lang_mgr::instance().init_asset_using_resource(in_lang_type);
  if (!ok) {
    log_mgr::instance().log_error(TAG, "language table \"" + lang_mgr::get_asset_path(in_lang_type) + "\" did not load");
    ns_network::session::instance().disconnect(lang_mgr::instance().get_text("ERROR_LANG_LOAD"), true, true,
                                               "lang_load");
  }
  return ok;
}

}  // namespace ns_scene_login
