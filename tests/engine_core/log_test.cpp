// Log lines stay one line of readable text whatever is put into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/url_rules.h"

namespace {

TEST(LogLines, OutsideBytesAreEscapedCutAndUserInfoIsLeftOut) {
  struct row {
    std::string in, want;
  };
  const std::vector<row> rows = {
      {"plain 캡슐", "plain 캡슐"},
      {"two\nlines\r\x1b[31m", "two\\nlines\\x0d\\x1b[31m"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"bad \xff\xc3 utf8 \xed\xa0\x80", "bad \\xff\\xc3 utf8 \\xed\\xa0\\x80"},
      {"GET http://localhost:1@example.com/game_server/ failed", "GET http://example.com/game_server/ failed"},
      {"https://user:secret@h.org:8443/p?q=a@b", "https://h.org:8443/p?q=a@b"},
  };
  for (const auto& r : rows) EXPECT_EQ(engine::log::safe_line(r.in, 400), r.want) << r.in;
  const std::string cut = engine::log::safe_line(std::string(1000, 'a'), 100);
  EXPECT_EQ(cut, std::string(100, 'a') + "... (900 bytes cut)");

  // Every line written goes through it.
  std::vector<std::string> said;
  engine::log::set_sink([&](engine::log::level, std::string_view, std::string_view text) { said.emplace_back(text); });
  CM_ENGINE_ERROR("test", "a\nforged line https://u:p@x.org/");
  engine::log::reset_sink();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "a\\nforged line https://x.org/");
}

TEST(engine_log, engine_warnings_and_errors_reach_the_sink) {
  std::vector<std::string> lines;
  engine::log::set_sink([&](engine::log::level lv, std::string_view tag, std::string_view text) {
    lines.push_back(std::string(lv == engine::log::level::warning ? "W " : lv == engine::log::level::error ? "E " : "I ") +
                    std::string(tag) + ": " + std::string(text));
  });
  CM_ENGINE_WARNING("storage", "a damaged file");
  CM_ENGINE_ERROR("net", "no answer");
  engine::log::reset_sink();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "W storage: a damaged file");
  EXPECT_EQ(lines[1], "E net: no answer");
}

TEST(UrlRules, OneAllowListForEveryOpener) {
  for (const char* ok : {"https://example.com/", "HTTP://example.com/a?b=c#d", "mailto:help@example.com?subject=%20",
                         "https://example.com/path@x?q=a@b#c@d", "https://example.com:8443"})
    EXPECT_TRUE(engine::url_rules::is_openable(ok)) << ok;
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "ms-settings:", "https://a b", "https://a\tb",
                          "https://a.b/\"x", "https://a.b/<x>", "https://a.b/{x}", "https://a.b/|", "https:x", "mailto:",
                          "https://a.b/\xc3\xa9", "https://user:pw@example.com/", "https://user@example.com/x",
                          "http://:pw@example.com", "https:///path", "https://:8080/"})
    EXPECT_FALSE(engine::url_rules::is_openable(bad)) << bad;
  EXPECT_FALSE(engine::url_rules::is_openable("https://a.b/" + std::string(engine::url_rules::MAX_URL_BYTES, 'x')));
}

}  // namespace
