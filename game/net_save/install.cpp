#include "game/net_save/install.h"

#include <memory>

#include "game/core/network/game_connect_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/net_save/session/session.h"

namespace ns_net_save {

namespace {
// The core's server clock and resets go over the game channel.
class game_channel_answers final : public ns_network::game_channel_questions {
 public:
  bool send(const std::string& in_packet, const engine::http_fields& in_fields, answer_fn in_on_answer,
            failure_fn in_on_failure, bool in_is_unique, bool in_is_resend_enable) override {
    auto list = std::make_shared<lib_network::data_list>();
    for (const auto& [k, v] : in_fields) list->add_item(k, v);
    const bool ok = lib_network::http_connect_mgr::instance().send(
        in_packet, list,
        [on_answer = std::move(in_on_answer)](const std::shared_ptr<const std::vector<std::string>>& f) {
          if (on_answer) on_answer(f ? *f : std::vector<std::string>{});
        },
        in_is_unique, in_is_resend_enable);
    if (!ok && in_on_failure) in_on_failure("not sent");
    return ok;
  }
  void send_basic_info() override { ns_network::session::instance().send_basic_info(); }
  void receive_basic_info() override { ns_network::session::instance().receive_basic_info(); }
  bool check_exception(const std::string& in_type) override {
    return ns_network::session::instance().check_exception(in_type, nullptr, nullptr, false, false);
  }
};
}  // namespace

void install(engine::runtime& /*rt*/, const install_options& in_options) {
  ns_save_data::save_writer::instance().set_threaded(in_options.threaded_writes);
  lib_network::ip_info_mgr::instance().setup_from_setting();
  lib_network::http_connect_mgr::instance().add_root_obj();
  auto& s = ns_network::session::instance();
  s.check_add_event();

  ns_seam::answer<ns_network::game_channel_questions>(std::make_unique<game_channel_answers>());
}

}  // namespace ns_net_save
