// The load answer of the server copy, fields one a line: its rows read over
// the frames that follow, each unpacked and parsed within the limits, then
// the copy chosen and applied.
#include "fuzz/fuzz_game.h"
#include "game/core/game_info_mgr.h"
#include "game/net_save/save_data/save_data_connect_mgr.h"
#include "game/net_save/session/session.h"
#include "game/scenes/core/scene_mgr.h"

CM_FUZZ_TARGET(load_answer) {
  cm_fuzz::game();
  // The server copy is chosen only while the login scene is current.
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::index::LOGIN_M);
  auto f = std::make_shared<const std::vector<std::string>>(cm_fuzz::fields(cm_fuzz::text(data, size)));
  auto& c = ns_save_data::save_data_connect_mgr::instance();
  c.load(false);
  c.onLoadAns(f);
  cm_fuzz::steps(static_cast<int>(f->size() / 2) + 2);
  ns_network::session::instance().reset();
  game_info_mgr::instance().set_is_error(true);  // still no writes
  return 0;
}
