// The ordered dictionary keeps first-insertion order through replace and
// remove, and never stores an absent reference.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/data_struct.h"

namespace {

TEST(data_struct, order_survives_replace_and_remove) {
  data_struct<int, int> d;
  d.add(5, 50);
  d.add(1, 10);
  d.add(3, 30);
  d.add(5, 55);  // replace keeps the place
  EXPECT_EQ(d.count(), 3);
  EXPECT_EQ(d.get_item_using_list_index(0), 55);
  EXPECT_TRUE(d.remove(5));
  EXPECT_EQ(d.get_item_using_list_index(0), 10);  // the former second moves up
  d.add(5, 5);                                    // re-added: at the end
  EXPECT_EQ((std::vector<int>{1, 3, 5}), d.index_list());
  EXPECT_EQ(d.get_item(9), 0);
  EXPECT_FALSE(d.has_item(9));
  d.add(9, 0);
  EXPECT_TRUE(d.has_item(9));  // a stored 0 is told from absence
  EXPECT_EQ(d.get_item_using_list_index(-1), 0);
  EXPECT_EQ(d.get_item_using_list_index(d.count()), 0);
  EXPECT_TRUE(d.remove(42));  // plain values: true even when absent
}

TEST(data_struct, reference_values_are_never_absent) {
  data_struct<int, std::shared_ptr<int>> d;
  EXPECT_TRUE(d.add(1, std::make_shared<int>(1)));
  EXPECT_FALSE(d.add(1, nullptr));  // refused; the old value stays
  EXPECT_EQ(*d.get_item(1), 1);
  EXPECT_FALSE(d.remove(2));
  EXPECT_TRUE(d.remove(1));
  EXPECT_EQ(d.count(), 0);
  EXPECT_EQ(d.get_item_using_list_index(0), nullptr);
  EXPECT_TRUE(d.reset());
}

}  // namespace
