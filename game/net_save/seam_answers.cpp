#include "game/net_save/seam_answers.h"

#include <memory>

#include "game/core/network/game_connect_questions.h"
#include "game/core/network/session_questions.h"
#include "game/core/records/save_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/settings/layout_questions.h"
#include "game/net_save/maintenance/maintenance_mgr.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/nickname/nickname_mgr.h"
#include "game/net_save/platform/platform_mgr.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/net_save/setting/setting_info_mgr.h"
#include "game/net_save/version/version_mgr.h"
#include "game/ui/screen/resolution.h"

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

// The layout the game shows, and the orientation button's choice stored for
// the next start to read.
class layout_answers final : public ns_setting::layout_questions {
 public:
  // A window taller than wide shows the phone layout on every device: the
  // field's places and camera sizes follow the screen's shape.
  bool is_mode_horizontal() const override {
    int w = 0, h = 0;
    if (lib_resolution_checker::resolution_setting::screen_size(w, h) && h > w) return false;
    return ns_setting::setting_info_mgr::instance().is_mode_horizontal();
  }
  void set_mode_horizontal(bool in_is_horizontal) override {
    ns_setting::setting_info_mgr::instance().set_is_mode_horizontal(in_is_horizontal);
  }
};

// The core's stores save through the saved-data manager, while it runs.
class save_answers final : public ns_save_data::save_questions {
 public:
  using save_data_mgr = ns_save_data::save_data_mgr;
  bool save_local(const std::string& in_save_id, ns_save_data::save_data_enum::type in_type, bool in_is_direct,
                  bool in_is_force) override {
    auto* saves = save_data_mgr::instance();
    return saves && saves->save_local(in_save_id, in_type, in_is_direct, in_is_force);
  }
  void save_local_pending() override {
    if (auto* saves = save_data_mgr::instance()) saves->save_local_pending();
  }
  void reset_all_saves() override {
    if (auto* saves = save_data_mgr::instance()) saves->reset_all();
  }
  bool save_auto() override {
    auto* saves = save_data_mgr::instance();
    return saves && saves->save_auto();
  }
  void count_play_second() override {
    auto& record = ns_record::record_info_mgr::instance();
    record.set_play_time(record.play_time() + 1);
  }
};

// The session, the maintenance's tester flag and the platform services.
class session_answers final : public ns_network::session_questions {
 public:
  using session = ns_network::session;
  bool is_online(bool in_is_redis) const override { return session::instance().is_online(in_is_redis); }
  bool is_session_reset_ing() const override { return session::instance().is_reset_ing(); }
  void reset_session() override { session::instance().reset(); }
  std::string str_db_index() const override { return session::instance().str_db_index(); }
  bool is_master() const override { return ns_maintenance::maintenance_mgr::instance().is_master(); }
  bool is_platform_mobile() const override { return ns_platform::platform_mgr::instance().is_mobile(); }
  std::string str_current_platform_name() const override {
    return ns_platform::platform_mgr::instance().str_current_platform_name();
  }
};

}  // namespace

void install_answers() {
  ns_seam::answer<ns_setting::layout_questions>(std::make_unique<layout_answers>());
  ns_seam::answer<ns_save_data::save_questions>(std::make_unique<save_answers>());

  ns_seam::answer<ns_network::session_questions>(std::make_unique<session_answers>());
  ns_seam::answer<ns_network::game_channel_questions>(std::make_unique<game_channel_answers>());
}

}  // namespace ns_net_save
