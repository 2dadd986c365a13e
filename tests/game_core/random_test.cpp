// Random ranges and rolls: exact ends, draws consumed, replay from a seed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/core/random/random_source.h"
#include "game/core/random/util_mgr_random.h"

namespace {
// Answers every draw with one end of the range, and counts the draws.
struct end_source : random_source {
  bool high = false;
  int draws = 0;
  // The upper end is exclusive, so the highest answer for 0..3 is 2. An empty range answers its
  // lower end and still counts as a draw.
  int range_int(int a, int b) override {
    ++draws;
    return b <= a ? a : (high ? b - 1 : a);
  }
  // Unlike the integer form, the upper end itself can come out.
  float range_float(float a, float b) override {
    ++draws;
    return high ? b : a;
  }
};

// Shares one scripted source between the test and the global random state. The global is reset
// after each test so that a scripted or seeded source does not carry over into the next one.
struct random_fixture : ::testing::Test {
  std::shared_ptr<end_source> ends = std::make_shared<end_source>();
  const util_mgr_random& rnd = util_mgr_random::instance();
  void TearDown() override { game_random::set_global(nullptr); }
  // The draw count is not reset here, so tests compare it with a value noted beforehand.
  void use_ends(bool high) {
    ends->high = high;
    game_random::set_global(ends);
  }
};
}  // namespace

TEST_F(random_fixture, range_ends_follow_each_form) {
  struct kase {
    bool high;
    int min, max;
    bool use_max;
    int want;
  };
  // With the flag set the end is included: 0..3 answers 3 instead of 2. The last row ends at the
  // largest int, where one more would overflow, so the highest answer there stays one below the
  // end.
  const kase ints[] = {{false, 0, 3, false, 0}, {true, 0, 3, false, 2}, {true, 0, 3, true, 3},
                       {true, -5, -1, false, -2}, {true, 2147483600, 2147483647, true, 2147483646}};
  for (const auto& k : ints) {
    use_ends(k.high);
    EXPECT_EQ(rnd.random_value(k.min, k.max, k.use_max), k.want) << k.min << ".." << k.max;
  }
  use_ends(true);
  EXPECT_EQ(rnd.random_value(std::int64_t{0}, std::int64_t{3}), 3);  // the float draw includes the end
  // With the flag the 64-bit form reaches one past the given end, so it cannot simply replace the
  // int form.
  EXPECT_EQ(rnd.random_value(std::int64_t{0}, std::int64_t{3}, true), 4);
  EXPECT_EQ(rnd.random_value(2.0f, 5.0f), 5.0f);
  use_ends(false);
  EXPECT_EQ(rnd.random_value(2.0f, 5.0f), 2.0f);

  // A draw taken for equal ends would shift the later values of a seeded sequence, hence the check
  // on the count.
  const int before = ends->draws;
  EXPECT_EQ(rnd.random_value(3, 3), 3);
  EXPECT_EQ(rnd.random_value(std::int64_t{7}, std::int64_t{7}), 7);
  EXPECT_EQ(rnd.random_value(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(ends->draws, before);  // equal ends draw nothing
}

// Certain and impossible chances also use up a draw, so the number of draws does not depend on the
// chance. A roll passes when it is not above the chance.
TEST_F(random_fixture, probability_rolls_always_draw) {
  use_ends(true);  // the roll comes out 1
  int before = ends->draws;
  EXPECT_TRUE(rnd.is_random_prob_ok(1.5f));
  EXPECT_FALSE(rnd.is_random_prob_ok(0.0f));
  EXPECT_FALSE(rnd.is_random_prob_ok(0.99f));
  EXPECT_EQ(ends->draws, before + 3);
  use_ends(false);  // the roll comes out 0
  EXPECT_TRUE(rnd.is_random_prob_ok(0.01f));
  EXPECT_TRUE(rnd.is_prob_ok(0.3f, 0.3f));
  EXPECT_FALSE(rnd.is_prob_ok(0.31f, 0.3f));
  // The roll comes first and the chance second. A chance of 1 accepts even a roll of 5, and a
  // chance of 0 refuses even a roll of -1.
  EXPECT_TRUE(rnd.is_prob_ok(5.0f, 1.0f));
  EXPECT_FALSE(rnd.is_prob_ok(-1.0f, 0.0f));
}

TEST_F(random_fixture, seeded_draws_cover_their_ranges_and_replay) {
  game_random::seed(1234);
  std::set<int> open, closed;
  std::map<std::int64_t, int> wide;
  // The limits start reversed so that the first draw replaces both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 4000; ++i) {
    open.insert(rnd.random_value(0, 3));
    closed.insert(rnd.random_value(0, 3, true));
    ++wide[rnd.random_value(std::int64_t{0}, std::int64_t{3})];
    const float f = rnd.random_value(0.25f, 0.75f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_EQ(open, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(closed, (std::set<int>{0, 1, 2, 3}));
  // This must come before the lookups below, because reading a missing key of a map would insert
  // it with a count of 0. With the ends half as likely, the expected counts are about 667, 1333,
  // 1333 and 667.
  ASSERT_EQ(wide.size(), 4u);
  EXPECT_LT(wide[0], wide[1]);  // the ends are half as likely
  EXPECT_LT(wide[3], wide[2]);
  EXPECT_GE(lo, 0.25f);
  EXPECT_LE(hi, 0.75f);

  // Reseeds, shuffles and then draws once more, so the comparison also covers the state the
  // shuffle leaves behind.
  auto sequence = [&] {
    game_random::seed(99);
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    rnd.shuffle(&v);
    v.push_back(rnd.random_value(0, 1000));
    return v;
  };
  const auto first = sequence();
  EXPECT_EQ(first, sequence());
  EXPECT_EQ(rnd.shuffle(static_cast<std::vector<int>*>(nullptr)), nullptr);

  // The first element is 1 exactly when the pair was swapped, so the sum counts swaps. A fair
  // shuffle gives about 1000 with a standard deviation near 22, well inside the tolerance, and the
  // seed set by the last sequence keeps the outcome the same on each run.
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> two{0, 1};
    rnd.shuffle(&two);
    swapped += two[0];
  }
  EXPECT_NEAR(swapped, 1000, 120);
}

TEST_F(random_fixture, big_number_range_draws_exponent_then_significand) {
  game_random::seed(7);
  // The bounds are 5 x 10^2 and 1 x 10^4, so the possible exponents are 2, 3 and 4. All three must
  // turn up while each value stays within the bounds.
  const BBNumber min(5e2), max(1e4);
  std::set<double> exps;
  for (int i = 0; i < 600; ++i) {
    const BBNumber v = rnd.random_value(min, max);
    exps.insert(v.exponent());
    EXPECT_GE(v, min);
    EXPECT_LE(v, max);
  }
  EXPECT_EQ(exps, (std::set<double>{2, 3, 4}));
  // With the bounds the wrong way round the first one is returned.
  EXPECT_EQ(rnd.random_value(BBNumber(1e5), BBNumber(1e3)), BBNumber(1e5));
  use_ends(true);
  // Exponent 4 with a significand of exactly 1 draws in [1, 10] x 10^3.
  EXPECT_EQ(rnd.random_value(min, max), BBNumber(1e4));
}
