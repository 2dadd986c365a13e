// The reward model: merging lists, chances and amount ranges over a seeded
// or scripted random source, copies and validity.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/core/random/random_source.h"
#include "game/core/reward/reward_data_list.h"

using namespace ns_reward;
using type = reward_enum::type;
using rt = reward_enum::receive_type;

namespace {
// Answers every float draw with a fixed value and counts the draws.
struct fixed_source : random_source {
  // Tests set this before a call to decide the outcome of a chance.
  float roll = 0.5f;
  int draws = 0;
  int range_int(int a, int b) override {
    ++draws;
    return b <= a ? a : b - 1;
  }
  float range_float(float, float) override {
    ++draws;
    return roll;
  }
};

// Installs a scripted source before each test, so chance rolls are known in advance. Tests that
// need real variety call the seed function, which takes this source's place until the teardown
// clears the global.
struct reward_model : ::testing::Test {
  std::shared_ptr<fixed_source> src = std::make_shared<fixed_source>();
  void SetUp() override { game_random::set_global(src); }
  void TearDown() override { game_random::set_global(nullptr); }

  // Amounts in list order. Entries are read without a null check, so a list holding a missing
  // entry must not be passed.
  static std::vector<std::int64_t> values(const reward_data_list& l) {
    std::vector<std::int64_t> v;
    for (const auto& r : l.items()) v.push_back(r->value());
    return v;
  }
};
}  // namespace

// Entries merge only when kind, index and sub index all match and merging is asked for; treasures
// stay apart even then. A merged amount lands in the earlier entry's place: goods 1, goods 2,
// trophy 1 and again goods 2 give 5, 6, 5 and not a fourth entry.
TEST_F(reward_model, adds_merge_equal_entries_only) {
  struct add {
    type t;
    int index;
    std::int64_t value;
    int sub_index;
    rt label;
  };
  struct kase {
    const char* what;
    bool overlap;
    std::vector<add> adds;
    std::vector<std::int64_t> want;
  };
  const kase cases[] = {
      {"equal goods merge", true, {{type::GOODS, 1, 5, -1, rt::NONE}, {type::GOODS, 1, 7, -1, rt::NONE}}, {12}},
      {"without merging each add is an entry",
       false,
       {{type::GOODS, 1, 5, -1, rt::NONE}, {type::GOODS, 1, 7, -1, rt::NONE}},
       {5, 7}},
      {"treasures never merge", true, {{type::TREASURE, 3, 1, -1, rt::NONE}, {type::TREASURE, 3, 1, -1, rt::NONE}},
       {1, 1}},
      {"sub indexes keep entries apart", true, {{type::GOODS, 1, 5, 2, rt::NONE}, {type::GOODS, 1, 5, -1, rt::NONE}},
       {5, 5}},
      {"other index or kind is another entry",
       true,
       {{type::GOODS, 1, 5, -1, rt::NONE}, {type::GOODS, 2, 5, -1, rt::NONE}, {type::TROPHY, 1, 5, -1, rt::NONE},
        {type::GOODS, 2, 1, -1, rt::NONE}},
       {5, 6, 5}},
      {"amounts add in 64 bits", true, {{type::GOODS, 0, 3000000000, -1, rt::NONE}, {type::GOODS, 0, 3000000000, -1,
       rt::NONE}}, {6000000000}},
  };
  for (const auto& k : cases) {
    reward_data_list l;
    // An add that merges also reports success, so the return value does not say whether the list
    // grew.
    for (const auto& a : k.adds) EXPECT_TRUE(l.add_item(a.t, a.index, a.value, a.sub_index, k.overlap, a.label));
    EXPECT_EQ(values(l), k.want) << k.what;
  }

  // A merged entry keeps the label it was first offered under.
  reward_data_list l;
  l.add_item(type::GOODS, 1, 5, true, rt::FIRST);
  l.add_item(type::GOODS, 1, 5, true, rt::CLEAR);
  ASSERT_EQ(l.count(), 1);
  EXPECT_EQ(l.get_item(0)->value(), 10);
  EXPECT_EQ(l.get_item(0)->receive_type(), rt::FIRST);
}

TEST_F(reward_model, refused_adds_change_nothing) {
  reward_data_list l;
  // Starts with one entry that the refused adds would match, so an amount merged by mistake would
  // show up in the final comparison as well as an extra entry.
  l.add_item(type::GOODS, 0, 1, true);
  EXPECT_FALSE(l.add_item(type::NONE, 0, 5, true));
  EXPECT_FALSE(l.add_item(type::GOODS, -1, 5, true));
  EXPECT_FALSE(l.add_item(type::GOODS, 0, 0, true));
  EXPECT_FALSE(l.add_item(type::GOODS, 0, -3, true));
  // The casts choose between the overloads that take a pointer; a bare nullptr would be ambiguous.
  EXPECT_FALSE(l.add_item(static_cast<const reward_data*>(nullptr), true));
  EXPECT_FALSE(l.add_item(static_cast<const std::vector<reward_data_list::item_ptr>*>(nullptr), true));
  std::vector<reward_data_list::item_ptr> none;
  // An empty sequence is refused like a null one, since nothing was added.
  EXPECT_FALSE(l.add_item(&none, true));
  EXPECT_EQ(values(l), std::vector<std::int64_t>{1});
}

TEST_F(reward_model, a_reward_added_by_object_keeps_neither_sub_index_nor_label) {
  // The arguments are kind, index, amount and sub index, so this reward has sub index 2. The list
  // entry ends up with -1, and with the label passed to the add instead of the reward's own.
  reward_data r(type::SOLDIER_SKIN, 4, 1, 2);
  r.set_receive_type(rt::EVENT);
  reward_data_list l;
  ASSERT_TRUE(l.add_item(&r, false, rt::TRY));
  EXPECT_EQ(l.get_item(0)->sub_index(), -1);
  EXPECT_EQ(l.get_item(0)->receive_type(), rt::TRY);

  // Lists and sequences add their entries the same way, merging into this one.
  reward_data_list other;
  other.add_item(type::SOLDIER_SKIN, 4, 2, 7, false, rt::NONE);
  other.add_item(type::GOODS, 0, 3, false);
  EXPECT_TRUE(l.add_item(&other, true));
  // The skin entry of the other list loses its sub index 7 on the way in, so it matches the entry
  // already here and 1 + 2 gives 3. The goods have no match and are appended with 3.
  EXPECT_EQ(values(l), (std::vector<std::int64_t>{3, 3}));
  // A list adding its own entries doubles them.
  EXPECT_TRUE(l.add_item(&l, true));
  EXPECT_EQ(values(l), (std::vector<std::int64_t>{6, 6}));
}

TEST_F(reward_model, lookups_and_validity) {
  reward_data_list l;
  // An empty list does not count as valid.
  EXPECT_FALSE(l.is_valid());
  // Same kind and index, kept apart by the sub index, so the lookups below must tell 5 and 6 from
  // each other.
  l.add_item(type::GOODS, 1, 5, 2, false, rt::NONE);
  l.add_item(type::GOODS, 1, 6, false);
  EXPECT_TRUE(l.is_valid());
  // Positions outside the list give null, including the one just past the last entry.
  EXPECT_EQ(l.get_item(-1), nullptr);
  EXPECT_EQ(l.get_item(l.count()), nullptr);
  // A sub index of -1 finds the entry stored without one and is no wildcard; otherwise the first
  // entry with 5 would come back.
  EXPECT_EQ(l.get_item(type::GOODS, 1, -1)->value(), 6);
  EXPECT_EQ(l.get_item(type::GOODS, 1, 2)->value(), 5);
  EXPECT_EQ(l.get_item(type::NONE, 1, -1), nullptr);
  EXPECT_EQ(l.get_item(type::GOODS, -1, -1), nullptr);

  // Entries are shared: a reward changed by its holder is changed in the list.
  l.get_item(1)->set_value(0);
  // One entry with amount 0 is enough to make the whole list invalid.
  EXPECT_FALSE(l.is_valid());
  l.items().push_back(nullptr);
  EXPECT_EQ(l.get_item(type::GOODS, 7, -1), nullptr);  // a missing entry matches nothing
}

TEST_F(reward_model, clone_copies_valid_entries_without_labels) {
  reward_data_list src_list;
  src_list.add_item(type::GOODS, 1, 5, false, rt::EVENT);
  src_list.add_item(type::TROPHY, 2, 1, false);
  // Pushed straight into the sequence because an add would refuse an amount of 0.
  src_list.items().push_back(std::make_shared<reward_data>(type::GOODS, 0, 0));  // invalid, left out

  reward_data_list copy(&src_list);
  ASSERT_EQ(copy.count(), 2);
  EXPECT_NE(copy.get_item(0), src_list.get_item(0));  // copies, not the same objects
  EXPECT_EQ(copy.get_item(0)->receive_type(), rt::NONE);
  EXPECT_EQ(copy.str_reward_debug(), "GOODS|1|5 / TROPHY|2|1");

  // Cloning from null fails but still empties the target, so the earlier contents are lost.
  EXPECT_FALSE(copy.clone(nullptr));
  EXPECT_EQ(copy.count(), 0);
  EXPECT_EQ(copy.str_reward_debug(), "");
  reward_data_list unnamed;
  // A kind without a name is written as its number in the debug text.
  unnamed.add_item(static_cast<type>(13), 0, 9, false);
  EXPECT_EQ(unnamed.str_reward_debug(), "13|0|9");
}

// An unforced row costs exactly one draw whatever its chance, and a forced one costs none. A roll
// equal to the chance passes (0.3 at 0.3), except that a chance of 0 fails even at roll 0.
TEST_F(reward_model, chance_rows_roll_once_unless_forced) {
  struct kase {
    float prob;
    float roll;
    bool force;
    bool added;
    int draws;
  };
  const kase cases[] = {
      {1.0f, 1.0f, false, true, 1},  {0.0f, 0.0f, false, false, 1}, {0.3f, 0.3f, false, true, 1},
      {0.3f, 0.31f, false, false, 1}, {0.0f, 1.0f, true, true, 0},  {-1.0f, 0.0f, false, false, 1},
  };
  for (const auto& k : cases) {
    src->roll = k.roll;
    // The source is shared by all rows, so the count has to restart for each.
    src->draws = 0;
    reward_prob_data row(type::GOODS, 0, 10, k.prob);
    reward_data_list l;
    EXPECT_EQ(l.add_item(&row, k.force, true), k.added) << k.prob << " at " << k.roll;
    EXPECT_EQ(l.count(), k.added ? 1 : 0);
    EXPECT_EQ(src->draws, k.draws);
  }
  reward_data_list l;
  // Forcing skips the roll but not the null check.
  EXPECT_FALSE(l.add_item(static_cast<const reward_prob_data*>(nullptr), true, true));
  reward_prob_data empty;
  EXPECT_EQ(empty.type(), type::NONE);
  EXPECT_FALSE(empty.is_valid());
  // A chance of 0 makes a row invalid even though its reward is fine.
  EXPECT_FALSE(reward_prob_data(type::GOODS, 0, 1, 0.0f).is_valid());
  EXPECT_TRUE(reward_prob_data(type::GOODS, 0, 1, 0.5f).is_valid());
}

TEST_F(reward_model, amount_ranges_draw_inclusive_bounds) {
  // Replaces the scripted source, whose integer draws would return the upper end each time and
  // never show 1 or 2.
  game_random::seed(7);
  std::set<int> seen;
  const reward_minmax_data range(type::GOODS, 0, 1, 3);
  for (int i = 0; i < 300; ++i) seen.insert(range.random_value());
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(reward_minmax_data(type::GOODS, 0, 5, 5).random_value(), 5);

  struct kase {
    type t;
    std::int64_t lo, hi;
    bool valid;
  };
  // A range is valid when its kind is set, its upper bound is above 0 and its lower bound does not
  // exceed the upper. A lower bound of 0 is allowed, as 0..3 shows.
  const kase cases[] = {{type::GOODS, 0, 0, false}, {type::GOODS, 5, 3, false}, {type::GOODS, 0, 3, true},
                        {type::NONE, 1, 3, false}};
  // The index passed is -1 in each row, so the valid row also shows that the index plays no part
  // in the validity of a range.
  for (const auto& k : cases) EXPECT_EQ(reward_minmax_data(k.t, -1, k.lo, k.hi).is_valid(), k.valid) << k.lo;
  EXPECT_FALSE(reward_minmax_data().is_valid());
  EXPECT_EQ(range.str_log(), "type GOODS / idx 0 / value_min 1 / value_max 3");
}

TEST_F(reward_model, a_copied_reward_loses_its_label) {
  // The amount lies outside 32 bits to show that it is held and written in full. Being negative,
  // it also makes the copy invalid.
  reward_data r(type::GOODS, 1, -4000000000LL, 3);
  r.set_receive_type(rt::EVENT);
  const reward_data copy(&r);
  EXPECT_EQ(copy.type(), type::GOODS);
  EXPECT_EQ(copy.sub_index(), 3);
  EXPECT_EQ(copy.receive_type(), rt::NONE);
  EXPECT_EQ(copy.str_value(), "-4000000000");
  EXPECT_FALSE(copy.is_valid());
  // Copying from null gives an empty reward instead of failing: no kind and index -1.
  const reward_data nothing(static_cast<const reward_data*>(nullptr));
  EXPECT_EQ(nothing.type(), type::NONE);
  EXPECT_EQ(nothing.index(), -1);

  reward_full_data full(&r);
  // The new amount shows in the reward handed out, and it turns the negative, invalid reward into
  // a valid one.
  full.set_value(9);
  EXPECT_EQ(full.reward_data()->value(), 9);
  EXPECT_TRUE(full.is_valid());
  reward_full_data missing(static_cast<const reward_data*>(nullptr));
  EXPECT_EQ(missing.type(), type::NONE);
  EXPECT_EQ(missing.value(), 0);
  EXPECT_FALSE(missing.is_valid());
}

TEST_F(reward_model, shuffle_replays_from_a_seed) {
  auto order = [] {
    game_random::seed(42);
    reward_data_list l;
    // Distinct indexes keep the eight entries from merging and let the order be read back
    // afterwards.
    for (int i = 0; i < 8; ++i) l.add_item(type::GOODS, i, 1, true);
    l.shuffle();
    std::vector<int> v;
    for (const auto& r : l.items()) v.push_back(r->index());
    return v;
  };
  const auto first = order();
  EXPECT_EQ(first, order());
  // Guards against a shuffle that does nothing, which would pass the replay check too. The fixed
  // seed keeps the result stable.
  EXPECT_NE(first, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}
