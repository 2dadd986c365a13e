/*
 * Counts, steps over and snaps to code points by byte offset; the string's boundaries are 0, 1, 4
 * and 7.
 */
#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

namespace {
using namespace engine::ui;
TEST(utf8, steps_over_whole_code_points) {
  const std::string s = "a\xED\x95\x9C\xEA\xB8\x80";  // a + two Hangul syllables
  EXPECT_EQ(utf8::count(s), 3u);
  EXPECT_EQ(utf8::next(s, 0), 1u);
  EXPECT_EQ(utf8::next(s, 1), 4u);
  EXPECT_EQ(utf8::prev(s, 7), 4u);
  EXPECT_EQ(utf8::prev(s, 4), 1u);
  EXPECT_EQ(utf8::snap(s, 5), 4u);
}
}  // namespace
