// The game notice board against the test game server: the list answer's
// rows, the banners (downloaded once, refused when too large or not from
// an allowed address), the detail with its link (https only), and the board
// without a connection.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/screenshot.h"
#include "engine/ui/text.h"
#include "game/net_save/session/session.h"
#include "game/social/notice/notice_game.h"
#include "game/social/notice/notice_screens.h"
#include "game/ui/notice/notice.h"
#include "social_fixture.h"

namespace {

using ns_notice_game::notice_game_connect_mgr;
using ns_notice_game::notice_game_info_mgr;
using ns_notice_game::notice_game_mgr;
using ns_popup::popup_enum;

// A small PNG, as a banner server would send it.
std::string png_bytes(int in_w, int in_h) {
  engine::image_argb img;
  img.w = in_w;
  img.h = in_h;
  img.px.assign(static_cast<std::size_t>(in_w) * in_h, 0xFF3366CCu);
  const std::string file = engine::temp_png_path("banner");
  std::string error;
  EXPECT_TRUE(engine::save_png(file, img, error)) << error;
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(file.c_str());
  return bytes;
}

class notice_test : public social_fixture {
 protected:
  void SetUp() override {
    social_fixture::SetUp();
    notice_game_info_mgr::instance().reset();
  }
  void TearDown() override {
    notice_game_info_mgr::instance().reset();
    ns_network::session::instance().set_network_reachable(true);
    social_fixture::TearDown();
  }
  template <class P>
  P* popup(popup_enum::index in_index) {
    return dynamic_cast<P*>(pm().get_popup(in_index));
  }
  bool open(popup_enum::index in_index) {
    return steps_until([&] { return pm().is_show(in_index); }) && (steps(20), true);
  }
  ns_notice_game::manage::notice_game_manage* board() {
    return popup<ns_notice_game::manage::notice_game_manage>(popup_enum::index::NOTICE_GAME_MANAGE);
  }
  std::string toast() {
    auto* p = dynamic_cast<ns_notice::notice*>(pm().get_popup(popup_enum::index::NOTICE));
    return p && p->txt_desc.get() ? p->txt_desc->get_text() : std::string();
  }
  static std::string lang(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
};

TEST_F(notice_test, the_list_keeps_rows_with_a_type_and_shows_each_banner_once_downloaded) {
  server_.set_banner("a.png", png_bytes(64, 24));
  // Larger than a banner may be: its header says so, nothing is decoded.
  std::string huge = png_bytes(8, 8);
  huge[18] = 0x10;  // a width of 4104 texels
  server_.set_banner("huge.png", huge);
  server_.set_banner("heavy.png", std::string(notice_game_mgr::BANNER_MAX_BYTES + 1, 'x'));
  server_.add_notice({3, server_.banner_address("a.png"), "", ""});
  server_.add_notice({7, server_.banner_address("huge.png"), "", ""});
  server_.add_notice({8, server_.banner_address("heavy.png"), "", ""});
  server_.add_notice({9, "x.pn", "", ""});
  ASSERT_TRUE(notice_game_mgr::instance().show_manage(true));
  ASSERT_TRUE(open(popup_enum::index::NOTICE_GAME_MANAGE));
  ASSERT_TRUE(steps_until([&] { return board()->list_ && board()->list_->items().size() == 4; }));
  const auto& lines = board()->list_->items();
  ASSERT_TRUE(steps_until([&] {
    return !lines[0]->is_default_shown() && lines[0]->info()->sprite() && lines[1]->is_default_shown() &&
           lines[2]->is_default_shown();
  }));
  EXPECT_TRUE(lines[3]->is_default_shown()) << "an address of four characters is not asked";
  EXPECT_EQ(server_.banner_count("a.png"), 1);
  EXPECT_FALSE(board()->txt_help_->owner().active_self());

  // The rows of an answer: a type that is not a number, a negative one and
  // a repeated one are passed over; type 0 is a type.
  const std::vector<std::string> fields{"notice_get_req", "1", "x", "u", "-1", "u", "0", "z",
                                        "4", "b", "4", "c", "5", "d", "end"};
  int index = 1;
  EXPECT_EQ(notice_game_connect_mgr::instance().notice_retrieve(&fields, index), 3);
  EXPECT_EQ(notice_game_info_mgr::instance().index_list(), (std::vector<int>{0, 4, 5}));
  EXPECT_EQ(notice_game_info_mgr::instance().get_item(4)->url_img(), "b");
  ASSERT_NE(notice_game_info_mgr::instance().get_item(0), nullptr);
  EXPECT_EQ(notice_game_info_mgr::instance().get_item(0)->url_img(), "z");

  // A banner from a plain http address of another machine is not asked.
  for (const char* url : {"http://cdn.example.org/b.png", "ftp://example.org/b.png", "https://user:pw@example.org/b.png"})
    EXPECT_FALSE(notice_game_mgr::is_banner_address_allowed(url)) << url;
  EXPECT_TRUE(notice_game_mgr::is_banner_address_allowed("https://cdn.example.org/b.png?v=2"));
}

TEST_F(notice_test, a_notice_opens_its_text_once_and_its_link_only_as_https) {
  server_.add_notice({1, "", "Season two starts <b>today</b>.", "http://example.org/season"});
  server_.add_notice({2, "", "Patch notes", "https://example.org/patch"});
  server_.add_notice({0, "", "No link", "short"});
  server_.add_notice({4, "", "Sign in", "https://user@example.org/x"});
  ASSERT_TRUE(notice_game_mgr::instance().show_manage(true));
  ASSERT_TRUE(steps_until([&] { return notice_game_info_mgr::instance().count() == 4; }));

  auto detail = [&] {
    return popup<ns_notice_game::detail::notice_game_detail>(popup_enum::index::NOTICE_GAME_DETAIL);
  };
  auto show = [&](int in_type) {
    server_.clear_requests();
    EXPECT_TRUE(notice_game_mgr::instance().show_detail(in_type));
    EXPECT_TRUE(open(popup_enum::index::NOTICE_GAME_DETAIL));
    EXPECT_TRUE(steps_until([&] { return detail() && detail()->txt_contents_->owner().active_self(); }));
  };
  auto close = [&] {
    pm().hide(popup_enum::index::NOTICE_GAME_DETAIL, false, false);
    steps(3);
  };
  // An http link shows its button, but the browser is not given it.
  show(1);
  EXPECT_EQ(detail()->txt_contents_->get_text(), "Season two starts <b>today</b>.");
  EXPECT_TRUE(detail()->game_obj_btn_community_->active_self());
  detail()->onCommunityClick();
  steps(3);
  EXPECT_TRUE(opened_urls_.empty());
  EXPECT_EQ(toast(), lang("NOTICE_GAME_LINK_REFUSED"));
  close();
  // Opened again, the text is there without a request.
  show(1);
  EXPECT_EQ(server_.count("notice_detail_get_req"), 0);
  close();
  show(2);
  detail()->onCommunityClick();
  EXPECT_EQ(opened_urls_, std::vector<std::string>{"https://example.org/patch"});
  close();
  // An https link naming a user shows its button, but is not opened either.
  show(4);
  EXPECT_TRUE(detail()->game_obj_btn_community_->active_self());
  detail()->onCommunityClick();
  steps(3);
  EXPECT_EQ(opened_urls_, std::vector<std::string>{"https://example.org/patch"});
  EXPECT_EQ(toast(), lang("NOTICE_GAME_LINK_REFUSED"));
  close();
  // A link of five characters has no button (and type 0 opens like any).
  show(0);
  ASSERT_TRUE(detail() && detail()->owner().active_self());
  EXPECT_EQ(detail()->txt_contents_->get_text(), "No link");
  EXPECT_FALSE(detail()->game_obj_btn_community_->active_self());
  close();
  // A type the store does not hold opens nothing.
  EXPECT_TRUE(notice_game_mgr::instance().show_detail(42));
  steps(20);
  EXPECT_FALSE(pm().is_show(popup_enum::index::NOTICE_GAME_DETAIL));
  EXPECT_EQ(toast(), lang("ERROR_NONE"));
}

TEST(notice_link_rules, a_link_opens_only_as_https_with_a_host_and_without_a_user_or_password) {
  const std::pair<const char*, bool> rows[] = {
      {"https://example.org/patch", true},     {"https://example.org", true},
      {"https://user@example.org/x", false},   {"https://user:pw@example.org/x", false},
      {"https://:pw@example.org/x", false},    {"https://:443/x", false},
      {"https://", false},                     {"http://example.org/x", false},
      {"ftp://example.org/x", false},          {"example.org/x", false},
      {"", false},
  };
  for (const auto& [url, openable] : rows) EXPECT_EQ(notice_game_mgr::is_link_openable(url), openable) << url;
}

TEST_F(notice_test, without_a_connection_the_board_says_so_and_asks_nothing) {
  ns_network::session::instance().set_network_reachable(false);
  ASSERT_TRUE(notice_game_mgr::instance().show_manage(true));
  ASSERT_TRUE(open(popup_enum::index::NOTICE_GAME_MANAGE));
  EXPECT_TRUE(board()->txt_help_->owner().active_self());
  EXPECT_EQ(board()->txt_help_->get_text(), lang("NOTICE_GAME_OFFLINE"));
  steps(30);
  EXPECT_EQ(server_.count("notice_get_req"), 0);
}

}  // namespace
