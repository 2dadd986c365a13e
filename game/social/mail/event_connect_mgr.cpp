/*
 * Sends the event refresh request and turns a successful answer into a request for the mail count.
 * The scene is tested before sending and again on the answer, because the player may have left the
 * GAME scene while the request was under way.
 */
#include "game/social/mail/event_connect_mgr.h"

#include "game/core/game_info_mgr.h"
#include "game/core/util_convert.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/session/session.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/social/mail/message_box_connect_mgr.h"

namespace ns_event {

namespace {

bool is_game_scene() {
  const auto* scenes = ns_scene::scene_mgr::instance();
  // False as well while there is no scene manager, so the callers need no null test.
  return scenes && scenes->current_scene_type() == ns_scene::scene_enum::type::GAME;
}

}  // namespace

event_mgr& event_mgr::instance() {
  static event_mgr inst;
  return inst;
}

event_connect_mgr& event_connect_mgr::instance() {
  static event_connect_mgr inst;
  return inst;
}

bool event_connect_mgr::event_refresh() {
  if (!is_game_scene()) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("uid", game_info_mgr::instance().uid());
  data->add_item("db_idx", ns_network::session::instance().str_db_index());
  return lib_network::http_connect_mgr::instance().send(
      PACKET_REFRESH, std::move(data),
      [](const std::shared_ptr<const std::vector<std::string>>& in_fields) {
        // The callback goes through the singleton and captures nothing, so it holds no pointer
        // that could dangle.
        event_connect_mgr::instance().on_event_refresh_ans(in_fields.get());
      },
      true, true);
}

void event_connect_mgr::on_event_refresh_ans(const std::vector<std::string>* in_fields) {
  // Field 1 has to read as 1; the fallback of -1 makes an unreadable field count as a failure.
  if (!in_fields || util_convert::instance().convert_to_int(*in_fields, 1, -1) != 1) return;
  if (is_game_scene()) ns_message_box::message_box_connect_mgr::instance().count_get();
}

}  // namespace ns_event
