/*
 * Pins down how engine::platform::services behaves when no store stands behind it. Sign-in, ads
 * and purchases answer through their callbacks with a refusal, while notifications, review
 * requests and URLs are recorded in the object so that a test can read them back. Each test makes
 * its own services object, so these records start empty. The URL and battery tests also check
 * which input is accepted, refused or turned into -1.
 */
#include <gtest/gtest.h>

#include "engine/platform/services.h"

namespace {

using namespace engine::platform;

TEST(PlatformServices, StoreServicesAnswerAsUnavailable) {
  services s;
  int calls = 0;
  s.sign_in([&](const sign_in_result& r) {
    ++calls;
    EXPECT_FALSE(r.signed_in);
    EXPECT_TRUE(r.guest);
    EXPECT_TRUE(r.player_id.empty());
    EXPECT_FALSE(r.error.empty());
  });
  EXPECT_FALSE(s.signed_in());

  EXPECT_FALSE(s.rewarded_ad_ready());
  s.show_rewarded_ad([&](ad_result r) {
    ++calls;
    EXPECT_EQ(r, ad_result::not_available);
  });

  EXPECT_FALSE(s.purchases_available());
  EXPECT_TRUE(s.catalogue().empty());
  s.buy("gem_100", [&](const purchase_result& r) {
    ++calls;
    EXPECT_EQ(r.status, purchase_status::not_available);
    EXPECT_EQ(r.product_id, "gem_100");
  });
  // The counter is read without pumping or waiting, so a callback delivered later would fail here.
  EXPECT_EQ(calls, 3);  // every callback, before the call returned

  s.sign_in({});  // no callback is fine
  s.show_rewarded_ad({});
  s.buy("x", {});
}

TEST(PlatformServices, NotificationsAndReviewsAreRecorded) {
  services s;
  EXPECT_TRUE(s.request_notification_permission());
  s.schedule_notification({1, "캡슐", "금고가 가득 찼어요", 3600.0});
  s.schedule_notification({2, "Gold", "Your safe is full", 60.0});
  // Reusing id 1 replaces the first entry instead of adding a third. The new entry goes behind id
  // 2, which is why it is found at index 1 below and moves to index 0 once id 2 is cancelled.
  s.schedule_notification({1, "캡슐", "replaced", 10.0});
  ASSERT_EQ(s.scheduled_notifications().size(), 2u);
  EXPECT_EQ(s.scheduled_notifications()[1].text, "replaced");
  s.cancel_notification(2);
  // An unknown id is ignored and leaves the list as it was.
  s.cancel_notification(99);
  ASSERT_EQ(s.scheduled_notifications().size(), 1u);
  EXPECT_EQ(s.scheduled_notifications()[0].id, 1);
  s.cancel_all_notifications();
  EXPECT_TRUE(s.scheduled_notifications().empty());

  s.request_review();
  s.request_review();
  EXPECT_EQ(s.review_requests(), 2);
}

TEST(PlatformServices, OpenUrlRecordsAndRefusesOtherSchemes) {
  services s;
  std::vector<std::string> opened;
  s.set_url_opener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // "#", "&", "=" and the newline must be escaped, or the text could end the query or start
  // another field.
  const std::string mail = services::mailto("help@example.com", "문의 #1", "a&b=c\n");
  EXPECT_EQ(mail, "mailto:help@example.com?subject=%EB%AC%B8%EC%9D%98%20%231&body=a%26b%3Dc%0A");
  // Empty parts are left out, and "?" goes before whichever part comes first.
  EXPECT_EQ(services::mailto("a@b.c", "", ""), "mailto:a@b.c");
  EXPECT_EQ(services::mailto("a@b.c", "", "x"), "mailto:a@b.c?body=x");

  EXPECT_TRUE(s.open_url("https://example.com/page"));
  // The scheme is matched without regard to case, but the opener receives the URL exactly as
  // given.
  EXPECT_TRUE(s.open_url("HTTP://example.com"));
  EXPECT_TRUE(s.open_url(mail));
  EXPECT_FALSE(s.open_url("file:///etc/passwd"));
  EXPECT_FALSE(s.open_url("javascript:alert(1)"));
  EXPECT_FALSE(s.open_url("https://example.com/a b"));
  EXPECT_FALSE(s.open_url(""));
  // These cover other schemes, quotes, angle brackets, a backslash, a control character, a missing
  // host or address, a non-ASCII byte and user names before the host.
  for (const char* bad : {"data:text/html,x", "intent://scan", "https://example.com/\"onload", "https://a.b/<x>",
                          "https://a.b/\\x", "https://a.b/\x7f", "https://", "mailto:", "https://ex\xc3\xa9.com",
                          "https://user:pw@example.com/", "https://user@example.com/x"})
    EXPECT_FALSE(s.open_url(bad)) << bad;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/page", "HTTP://example.com", mail}));
  // Seven single calls and eleven in the loop make 18, while only three reached the opener.
  EXPECT_EQ(s.opened_urls().size(), 18u);  // refused ones are recorded too
}

TEST(PlatformServices, BatteryInfoKeepsKnownValuesAndMarksTheRestUnknown) {
  struct row {
    // The first three members are the input and the want_ members the expected result, where -1
    // stands for unknown.
    power_state state;
    int seconds, percent;
    int want_seconds, want_percent;
  };
  // Zero is a known value and stays 0, while -20 seconds and 101 percent become -1. Each number is
  // judged by itself: with no_battery, 5 seconds is kept although -3 percent is dropped.
  const row rows[] = {
      {power_state::on_battery, 3600, 57, 3600, 57},
      {power_state::charging, 0, 0, 0, 0},
      {power_state::charged, -1, 100, -1, 100},
      {power_state::on_battery, -20, 101, -1, -1},
      {power_state::unknown, -1, -1, -1, -1},
      {power_state::no_battery, 5, -3, 5, -1},
  };
  for (const row& r : rows) {
    const battery_info b = services::battery_from(r.state, r.seconds, r.percent);
    EXPECT_EQ(b.state, r.state);
    EXPECT_EQ(b.seconds, r.want_seconds) << r.seconds;
    EXPECT_EQ(b.percent, r.want_percent) << r.percent;
  }
  // What this machine reports is one of those answers.
  const battery_info live = services::battery();
  // The real reading depends on the machine, so only its range is checked.
  EXPECT_TRUE(live.percent == -1 || (live.percent >= 0 && live.percent <= 100));
  EXPECT_GE(live.seconds, -1);
  EXPECT_TRUE(services().network_reachable());
}

}  // namespace
