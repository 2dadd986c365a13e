// The survey offer after a maze win (once, beyond the first chapter), the
// survey and store pages opened only as https, the review request and the
// inquiry mail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/services.h"
#include "game/core/game_info_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/maze_popups.h"
#include "game/social/review/link_setting.h"
#include "game/social/install.h"
#include "game/social/review/review.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "tests/support/trace_capture.h"
#include "social_fixture.h"

namespace {

using ns_popup::popup_enum;
using ns_survey::confirm::survey_confirm_popup;

class review_test : public social_fixture {
 protected:
  void TearDown() override {
    unsetenv("CM_SURVEY_URL");
    social_fixture::TearDown();
  }
  static void set_best_stage(int in_best) {
    ns_dungeon_maze::dungeon_maze_info_mgr::saved_data d;
    d.current_stage = 1;
    d.last_stage = in_best;
    ASSERT_TRUE(ns_dungeon_maze::dungeon_maze_info_mgr::instance().load_from_save_data(&d));
  }
  survey_confirm_popup* offer() {
    return static_cast<survey_confirm_popup*>(pm().get_popup(popup_enum::index::SURVEY_CONFIRM));
  }
  // What a maze win does, then a few frames for the popup to open.
  bool win() {
    const bool asked = ns_dungeon_maze::dungeon_maze_result_win::check_show_survey();
    steps(4);
    return asked;
  }
  bool opened() { return steps_until([&] { return offer() && !offer()->did_click(); }); }
  void close_offer() {
    offer()->onCloseClick();
    ASSERT_TRUE(steps_until([&] { return offer() == nullptr; }));
  }
};

TEST_F(review_test, a_win_offers_the_survey_once_from_the_second_chapter_on) {
  set_best_stage(10);
  EXPECT_FALSE(win());
  EXPECT_EQ(offer(), nullptr);
  set_best_stage(11);
  ASSERT_TRUE(win());
  ASSERT_TRUE(opened());
  EXPECT_TRUE(game_info_mgr::instance().did_survey()) << "offered counts, taken or not";
  // Neither the back key nor the dark layer closes it; the close button does, opening nothing.
  EXPECT_FALSE(offer()->is_hide_using_back_btn());
  EXPECT_FALSE(offer()->is_hide_when_click_dark_layer());
  close_offer();
  EXPECT_TRUE(opened_urls_.empty());
  EXPECT_FALSE(win());
  EXPECT_EQ(offer(), nullptr);
}

TEST_F(review_test, the_survey_form_is_the_one_of_the_players_language) {
  struct row {
    lang_enum::lang_type lang;
    std::string url;
  };
  const row rows[] = {{lang_enum::lang_type::KR, ns_review::link_setting::survey_url_kr()},
                      {lang_enum::lang_type::ENG, ns_review::link_setting::survey_url()}};
  for (const row& r : rows) {
    game_info_mgr::instance().set_did_survey(false);
    set_lang(r.lang);
    set_best_stage(25);
    opened_urls_.clear();
    ASSERT_TRUE(win());
    ASSERT_TRUE(opened());
    offer()->onConfirmClick();
    ASSERT_TRUE(steps_until([&] { return offer() == nullptr; }));
    EXPECT_EQ(opened_urls_, std::vector<std::string>{r.url});
    EXPECT_EQ(r.url.rfind("https://", 0), 0u) << r.url;
  }
}

TEST_F(review_test, only_https_pages_are_opened) {
  setenv("CM_SURVEY_URL", "http://survey.example.org/form", 1);
  EXPECT_TRUE(ns_survey::survey_mgr::instance().show_survey());
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "https://a b", "https://"})
    EXPECT_FALSE(ns_review::link_setting::open_https(url)) << url;
  EXPECT_TRUE(opened_urls_.empty());
  setenv("CM_SURVEY_URL", "https://survey.example.org/form?id=7", 1);
  ns_survey::survey_mgr::instance().show_survey();
  EXPECT_EQ(opened_urls_, std::vector<std::string>{"https://survey.example.org/form?id=7"});
}

TEST_F(review_test, the_review_goes_to_the_store_page_unless_a_scene_answers_it) {
  auto& review = ns_review::review_mgr::instance();
  EXPECT_TRUE(review.show_review());
  EXPECT_EQ(opened_urls_, std::vector<std::string>{ns_review::link_setting::store_url()});
  EXPECT_FALSE(review.check_show_request(true)) << "asked once";
  // A scene with the store's review component: the platform's review, no page.
  opened_urls_.clear();
  auto* platform = &rt_->emplace_service<engine::platform::services>();
  const int before = platform->review_requests();
  rt_->create_object("review")->add_component<ns_review::review_play_store>();
  EXPECT_TRUE(review.show_review());
  steps(3);
  EXPECT_TRUE(opened_urls_.empty());
  EXPECT_EQ(platform->review_requests(), before + 1);
}

// A review request queued behind what is on screen is handed to the review
// when the deferred popups reach it, and only while the review was not given.
TEST_F(review_test, a_queued_review_request_opens_when_the_deferred_popups_reach_it) {
  auto& review = ns_review::review_mgr::instance();
  auto& queue = ns_popup::popup_reserve_mgr::instance();
  queue.reset();
  game_info_mgr::instance().set_did_review_popup_confirm(false);
  trace_capture trace;
  ASSERT_TRUE(review.check_show_request(false));
  EXPECT_TRUE(queue.is_exist());
  EXPECT_TRUE(trace.events("review_request").empty()) << "it waits its turn";
  ASSERT_TRUE(steps_until([&] { return !trace.events("review_request").empty(); }));
  EXPECT_FALSE(queue.is_exist());
  EXPECT_EQ(trace.events("review_request").size(), 1u);
  // Once the player has gone to the review, nothing more is queued.
  EXPECT_TRUE(review.show_review());
  EXPECT_FALSE(review.check_show_request(false));
  EXPECT_FALSE(queue.is_exist());
}

TEST_F(review_test, an_inquiry_mails_support_with_its_category_and_code) {
  auto* o = rt_->create_object("inquiry");
  auto* inquiry = o->add_component<ns_inquiry::inquiry_popup>();
  struct row {
    void (ns_inquiry::inquiry_popup::*click)();
    const char* subject;
  };
  const row rows[] = {{&ns_inquiry::inquiry_popup::onBugClick, "Bug%20report%280004%29"},
                      {&ns_inquiry::inquiry_popup::onAccountClick, "Account%280001%29"}};
  for (const row& r : rows) {
    opened_urls_.clear();
    (inquiry->*r.click)();
    ASSERT_EQ(opened_urls_.size(), 1u);
    EXPECT_EQ(opened_urls_[0].rfind(std::string("mailto:support@capsule-maze.invalid?subject=") + r.subject + "&body=", 0),
              0u)
        << opened_urls_[0];
  }
}

}  // namespace
