// Version texts, answer rows, list joining, reward texts and dates.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "game/core/network/util_network.h"

using vs = logic::enums::VERSION_STATE;

TEST(util_network, compares_versions) {
  struct kase {
    const char* server;
    const char* client;
    vs want;
  };
  const kase cases[] = {
      {"1.2.3", "1.2.3", vs::SAME},          {"1.3.0", "1.2.9", vs::NEED_MAJOR_UPDATE},
      {"2.0.0", "1.9.9", vs::NEED_MAJOR_UPDATE}, {"1.2.4", "1.2.3", vs::NEED_MINOR_UPDATE},
      {"1.2.3", "2.0.0", vs::CLIENT_NEW},    {"1.2", "1.2.0", vs::INVALID},
      {"1.x.0", "1.0.0", vs::SAME},          {"", "1.0.0", vs::INVALID},
      {"1..0", "1.0.0", vs::SAME},           {"1.2.3.4", "1.2.3", vs::INVALID},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(util_network::instance().check_version(c.server, c.client), c.want) << c.server << " / " << c.client;
  }
}

// The index goes in on the field before the first row and comes out on the last field consumed.
// From 0 the rows begin at "b1", and reading stops on "end" at 5, so a following read would begin
// at "z".
TEST(util_network, reads_rows_up_to_end) {
  auto& net = util_network::instance();
  const str_arr fields{"a", "b1", "b2", "c1", "c2", "end", "z"};
  int index = 0;
  auto rows = net.retrieve_packet(&fields, 2, index);
  ASSERT_TRUE(rows);
  EXPECT_EQ(*rows, (std::vector<str_arr>{{"b1", "b2"}, {"c1", "c2"}}));
  EXPECT_EQ(index, 5);

  // An "end" right after the start is a valid answer with no rows: the result is set but empty,
  // unlike the refused calls below.
  const str_arr empty_list{"a", "end", "z"};
  index = 0;
  rows = net.retrieve_packet(&empty_list, 2, index);
  ASSERT_TRUE(rows);
  EXPECT_TRUE(rows->empty());
  EXPECT_EQ(index, 1);

  // A last row cut short by the end of the answer is dropped, nothing read past it.
  const str_arr cut{"a", "b1", "b2", "c1"};
  index = 0;
  rows = net.retrieve_packet(&cut, 2, index);
  ASSERT_TRUE(rows);
  EXPECT_EQ(*rows, (std::vector<str_arr>{{"b1", "b2"}}));
  EXPECT_EQ(index, 3);

  // A null answer, a negative index or a row width of zero yields no result at all, so a caller
  // can tell bad input from an empty list.
  EXPECT_FALSE(net.retrieve_packet(nullptr, 2, index));
  index = -1;
  EXPECT_FALSE(net.retrieve_packet(&fields, 2, index));
  index = 0;
  EXPECT_FALSE(net.retrieve_packet(&fields, 0, index));
}

namespace {
// Has the members the reward joining reads from an entry. An amount of zero makes it invalid,
// which the second entry of the test list relies on.
struct reward {
  int t, i;
  std::int64_t v;
  bool is_valid() const { return t != -1 && i >= 0 && v > 0; }
  int type() const { return t; }
  int index() const { return i; }
  std::int64_t value() const { return v; }
};
struct reward_list {
  std::vector<std::shared_ptr<reward>> items;
  int count() const { return static_cast<int>(items.size()); }
  std::shared_ptr<reward> get_item(int i) const { return items[static_cast<std::size_t>(i)]; }
};
}  // namespace

TEST(util_network, joins_lists_fields_and_rewards) {
  auto& net = util_network::instance();
  // Negative numbers are left out together with their separator, so 3, -1, 5 becomes "3|5".
  const std::vector<int> ints{3, -1, 5};
  EXPECT_EQ(net.convert_list_to_str(&ints, "|"), "3|5");
  // An empty text at the front leaves no separator, while one between two texts does: "", "a", "",
  // "b" gives "a,,b".
  const std::vector<std::string> texts{"", "a", "", "b"};
  EXPECT_EQ(net.convert_list_to_str(&texts, ","), "a,,b");
  // The cast names the element type, which a bare nullptr could not supply.
  EXPECT_EQ(net.convert_list_to_str(static_cast<const std::vector<int>*>(nullptr)), "");

  std::vector<engine::http_part> form;
  // An empty value or a null form is refused. The size check below shows that only the one
  // accepted field reached the form.
  EXPECT_FALSE(net.add_item(&form, "uid", ""));
  EXPECT_TRUE(net.add_item(&form, "uid", "1234"));
  EXPECT_FALSE(net.add_item(nullptr, "uid", "1234"));
  ASSERT_EQ(form.size(), 1u);
  EXPECT_EQ(form[0].name, "uid");

  // Entries are written as type_index_value. The middle one has amount 0, is invalid and
  // disappears along with its comma.
  reward_list list;
  list.items = {std::make_shared<reward>(reward{1, 2, 300}), std::make_shared<reward>(reward{4, 0, 0}),
                std::make_shared<reward>(reward{4, 0, 5})};
  EXPECT_EQ(net.convert_reward_to_str(&list), "1_2_300,4_0_5");
  EXPECT_EQ(net.convert_reward_to_str(static_cast<const reward_list*>(nullptr)), "");
  // The delay is random, so only its bounds can be checked, over repeated draws.
  for (int k = 0; k < 50; ++k) {
    const float d = net.make_delay_for_packet();
    EXPECT_GE(d, 0.1f);
    EXPECT_LE(d, 10.0f);
  }
}

TEST(util_date, writes_dates) {
  using namespace std::chrono;
  // This day is a Wednesday. Month and day are written without leading zeros, an empty colour adds
  // no tags, and leaving out the weekday still keeps the space after the date.
  const year_month_day d{year{2025}, month{3}, day{5}};
  EXPECT_EQ(util_date::instance().str_date(d, "#ffcc00", true), "<color=#ffcc00>2025/3/5 Wed</color>");
  EXPECT_EQ(util_date::instance().str_date(d, "", false), "2025/3/5 ");
  EXPECT_EQ(util_date::instance().str_dayofweek(0), "Sun");
  // Weekdays count from 0 for Sunday, so 7 is already out of range and gives an empty text.
  EXPECT_EQ(util_date::instance().str_dayofweek(7), "");
}
