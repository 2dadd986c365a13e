// The mail screens on their sample screen against the test game server,
// played by the script driver the way a player does: open the box, read the
// rows, open a mail, take it, look at the records.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/content/content.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "game/core/game_info_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/network/server_setting.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/social/mail/mail_screens.h"
#include "game/social/mail/message_box_info.h"
#include "game/social/mail/message_box_text_info_mgr.h"
#include "game/startup/startup.h"
#include "game/ui/popup/popup_mgr.h"
#include "game_test_server.h"

namespace {

using cm_test::game_test_server;

constexpr const char* BOX = "mail_sample/popup/mail_box/panel";
constexpr const char* DETAIL = "mail_sample/popup_top/mail_detail/panel";

struct mail_screens_fixture : ::testing::Test {
  std::unique_ptr<engine::runtime> rt;
  engine::manual_clock* clock = nullptr;
  std::ostringstream out, err;
  std::unique_ptr<app::script::driver> d;
  game_test_server server;

  void SetUp() override {
    ASSERT_TRUE(server.start());
    ns_network::server_setting::set_override(server.base_address());
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    auto& info = game_info_mgr::instance();
    info.init();
    info.set_is_error(false);
    engine::renderer_config cfg;
    cfg.mode = engine::renderer_config::backend::surface;
    engine::renderer::install(*rt, cfg);
    engine::input::install(*rt).poll_sdl = false;
    engine::ui::event_system::install(*rt);
    app::register_content(*rt);
    ns_startup::start(*rt);
    ASSERT_TRUE(lib_network::ip_info_mgr::instance().setup_from_setting());
    info.set_uid("me-uid");
    ns_user::user_info_mgr::instance().reset();
    ns_message_box::message_box_info_mgr::instance().reset();
    ns_message_box::message_box_record_info_mgr::instance().reset();
    ns_message_box::message_box_text_info_mgr::instance().reset();
    ASSERT_TRUE(rt->load_scene_now("mail_sample"));
    d = std::make_unique<app::script::driver>(*rt, *clock, out, err);
    d->step();
  }
  void TearDown() override {
    d.reset();
    rt.reset();
    ns_popup::popup_mgr::instance().reset();
    server.stop();
    ns_network::server_setting::set_override("");
    lib_network::ip_info_mgr::instance().reset();
  }
  // Runs the script; the server answers on its own thread, so each wait
  // gives it real time as well as frames.
  int run(const std::string& in_script) {
    std::istringstream in(in_script);
    return d->run(in);
  }
  std::int64_t seed(int in_reward_type, int in_index, std::int64_t in_value, const std::string& in_title) {
    game_test_server::mail m;
    m.type = 1;
    m.reward_type = in_reward_type;
    m.reward_index = in_index;
    m.reward_value = in_value;
    m.title = in_title;
    server.add_mail("me-uid", m);
    return server.mails("me-uid").back().index;
  }
};

TEST_F(mail_screens_fixture, a_player_opens_the_box_reads_a_mail_and_takes_its_reward) {
  const auto first = seed(0, 1, 100, "first");
  seed(0, 0, 500, "second");
  const std::string rows = std::string(BOX) + "/parts/Mail/list";
  const std::string script = std::string() +
                             // The box asks for the list and shows a row for each mail.
                             "press mail_sample/btn_mail\n"
                             "wait_event \"mail_list\"\n"
                             "wait_for " + rows + "/list_mail[2]\n"
                             "expect " + rows + "/list_mail[1]/back/txt_title Reward\n"
                             "expect " + rows + "/list_mail[1]/back/txt_desc A reward is waiting for you.\n"
                             "wait_for " + rows + "/list_mail[1]/back/alarm/reward\n"
                             // Opening a new mail marks it read and shows its take button.
                             "press " + rows + "/list_mail[1]/back\n"
                             "wait_for " + DETAIL + "/reward_normal/btn_take\n"
                             "expect " + DETAIL + "/title_plate/txt_title Reward\n"
                             "wait_gone " + rows + "/list_mail[1]/back/alarm\n"
                             // Taking it grants the reward, closes the mail and leaves one row.
                             "press " + DETAIL + "/reward_normal/btn_take\n"
                             "wait_event \"mail_take\"\n"
                             "wait_gone " + DETAIL + "\n"
                             // What it paid shows over the box; the back key closes it.
                             "wait_for mail_sample/popup_top/reward_take_result/panel\n"
                             "wait 40\n"
                             "key back\n"
                             "wait_gone mail_sample/popup_top/reward_take_result\n"
                             "wait 10\n"
                             // The records tab: nothing received yet.
                             "press " + BOX + "/tabs/tabMailRecord\n"
                             "wait_event \"mail_records\"\n"
                             "wait 3\n"
                             "expect " + BOX + "/parts/MailRecord/txt_help Your mail box is empty.\n";
  EXPECT_EQ(run(script), 0) << err.str() << out.str();
  EXPECT_EQ(server.count("message_box_record_get_req"), 1);
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(1), 100);
  EXPECT_EQ(ns_message_box::message_box_info_mgr::instance().count(), 1);
  const auto mails = server.mails("me-uid");
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_TRUE(mails[0].is_read);
  EXPECT_TRUE(mails[0].is_taken);
  EXPECT_EQ(mails[0].index, first);
  EXPECT_FALSE(mails[1].is_taken);
}

}  // namespace
