// The seams: an unanswered question gets the interface's own answer, an
// installed one answers, and the registry names what nobody answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/core/seam/seam.h"

namespace test_seam {

// A small interface with a built-in answer is taken through the seam's whole cycle: declared,
// asked while unanswered, answered, and cleared again. Its -1 differs from the 25 of the installed
// answer, so a result shows who gave it. The installed answer and the registry are shared by the
// whole process.
class weather_questions {
 public:
  virtual ~weather_questions() = default;
  virtual int temperature() const { return -1; }
};

class sunny final : public weather_questions {
 public:
  int temperature() const override { return 25; }
};

}  // namespace test_seam

CM_DECLARE_SEAM(test_seam::weather_questions)

namespace {

bool listed_unanswered(const char* in_name) {
  const auto names = ns_seam::registry::instance().unanswered();
  return std::find(names.begin(), names.end(), in_name) != names.end();
}

TEST(seam, asks_the_interface_until_answered_and_the_answers_after) {
  using test_seam::weather_questions;
  // Start unanswered, whatever ran earlier in the process.
  ns_seam::seam<weather_questions>::clear();
  EXPECT_EQ(ns_seam::ask<weather_questions>().temperature(), -1);
  EXPECT_TRUE(ns_seam::registry::instance().is_declared("test_seam::weather_questions"));
  EXPECT_TRUE(listed_unanswered("test_seam::weather_questions"));

  ns_seam::answer<weather_questions>(std::make_unique<test_seam::sunny>());
  EXPECT_EQ(ns_seam::ask<weather_questions>().temperature(), 25);
  EXPECT_FALSE(listed_unanswered("test_seam::weather_questions"));

  // Clearing brings the interface's own answer back and leaves nothing installed for later tests.
  ns_seam::seam<weather_questions>::clear();
  EXPECT_EQ(ns_seam::ask<weather_questions>().temperature(), -1);
}

TEST(seam, a_second_declaration_of_a_name_is_not_listed_twice) {
  // Compared with the earlier size, not a fixed number, because other seams linked into the
  // program are listed too.
  const auto before = ns_seam::registry::instance().entries().size();
  EXPECT_FALSE(ns_seam::declare<test_seam::weather_questions>("test_seam::weather_questions"));
  EXPECT_EQ(ns_seam::registry::instance().entries().size(), before);
}

}  // namespace
