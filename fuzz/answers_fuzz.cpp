// The readers of server answers: the split of an answer body into fields,
// list rows, the exception answer and the account answers. The first byte
// picks the reader; the rest are the fields, one a line.
#include "fuzz/fuzz_game.h"
#include "game/core/game_info_mgr.h"
#include "game/core/network/util_network.h"
#include "game/net_save/account/account_packets.h"
#include "game/net_save/network/http_channel.h"
#include "game/net_save/save_data/save_data_connect_mgr.h"
#include "game/net_save/session/exception_info.h"
#include "game/net_save/session/session.h"

CM_FUZZ_TARGET(answers) {
  cm_fuzz::game();
  if (size < 1) return 0;
  const std::string_view body = cm_fuzz::text(data + 1, size - 1);
  const auto f = cm_fuzz::fields(body);
  auto& a = ns_network::account_utils::instance();
  auto& s = ns_network::session::instance();
  switch (data[0] % 20) {
    case 0: lib_network::http_connect_web::retrieve_packet(body); break;
    case 1: {
      int i = 0;
      util_network::instance().retrieve_packet(&f, 2, i);
      int j = 1;
      util_network::instance().retrieve_packet(&f, 3, j);
      break;
    }
    case 2: {
      int i = 0;
      ns_save_data::save_data_connect_mgr::instance().data_retrieve(f, i);
      break;
    }
    case 3:
      if (auto* u = s.get_util_server()) u->on_exception_info_get_ans(std::make_shared<const std::vector<std::string>>(f));
      break;
    case 4: a.account.on_register_ans(f); break;
    case 5: a.account.on_reset_ans(f); break;
    case 6: a.account.on_delete_ans(f); break;
    case 7: a.account.on_ban_add_ans(f); break;
    case 8: a.platform.on_uid_get_ans(f); break;
    case 9: a.platform.on_platform_add_ans(f); break;
    case 10: a.platform.on_platform_update_name_ans(f); break;
    case 11: a.service_terms.on_get_ans(f); break;
    case 12: a.login.on_login_ans(f); break;
    case 13: a.login.on_login_count_add_ans(f); break;
    case 14: a.register_.on_register_ans(f); break;
    case 15: a.user_account.on_nickname_exist_ans(f); break;
    case 16: a.user_account.on_nickname_set_ans(f); break;
    case 17: a.user_account.on_nickname_change_ans(f); break;
    case 18: a.user_account.on_nickname_get_ans(f); break;
    default: {
      int i = 0;
      if (auto* u = s.get_util_server()) {
        u->maintenance_retrieve(f, i);
        u->ban_retrieve(f, i);
        u->login_count_retrieve(f, i);
      }
      break;
    }
  }
  // Whatever an answer started (timers, dialogs, a disconnect) runs out.
  cm_fuzz::steps(1);
  s.reset();
  a.reset();
  game_info_mgr::instance().set_is_error(true);  // still no writes
  return 0;
}
