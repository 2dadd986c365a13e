// The counter store: capped adds and the record value (a room of one, no
// maximum), subtractions by policy, settings, and a refresh per change one
// frame later.
#include "tests/game_economy/economy_fixture.h"

#include "game/economy/goods/goods_info_mgr.h"

namespace {

enum class key : int { A = 0, B = 1 };

class counters final : public ns_goods::goods_info_mgr<key> {
 public:
  counters() : goods_info_mgr("test.counters", 0, ns_save_data::save_data_enum::type::NONE, "save_test_counters") {}
  std::vector<int> refreshed;

 protected:
  void onDispatchRefresh(const obj_list& in_args) override {
    refreshed.push_back(static_cast<int>(util_mgr::instance().convert_to_type<key>(in_args, 0, key::A)));
  }
  int convert_index_to_int(key k) const override { return static_cast<int>(k); }
  key convert_index_from_int(int v) const override { return static_cast<key>(v); }
};

using sub = ns_goods::goods_enum::sub_type;

struct counter_store : economy_fixture {
  counters c;
};

TEST_F(counter_store, capped_adds_fill_to_the_maximum_and_the_record_adds_each_new_value) {
  EXPECT_TRUE(c.add_item(key::A, 5, 10, false, false, "t"));
  EXPECT_EQ(c.get_value(key::A), 5);
  EXPECT_EQ(c.record_value(), 5);
  EXPECT_TRUE(c.add_item(key::A, 8, 10, false, false, "t"));  // cut to the room of 5
  EXPECT_EQ(c.get_value(key::A), 10);
  EXPECT_EQ(c.record_value(), 15);
  EXPECT_TRUE(c.is_full(key::A));
  EXPECT_FALSE(c.add_item(key::A, 1, 10, false, false, "t"));
  EXPECT_TRUE(c.add_item(key::A, 1, 10, false, true, "t"));  // forced past the maximum
  EXPECT_EQ(c.get_value(key::A), 11);
  EXPECT_FALSE(c.add_item(key::A, 0, 10, false, false, "t"));

  // The plain add knows no maximum and leaves the record alone.
  EXPECT_TRUE(c.add_item(key::B, 4, false, false, "t"));
  EXPECT_TRUE(c.add_item(key::B, 4, false, false, "t"));
  EXPECT_FALSE(c.add_item(key::B, 0, false, false, "t"));
  EXPECT_EQ(c.get_value(key::B), 8);
  EXPECT_FALSE(c.is_full(key::B));
  EXPECT_EQ(c.record_value(), 26);  // 15, then the forced 11
  EXPECT_EQ(c.total_value(), 19);
  EXPECT_TRUE(c.has_value(key::B, 8));
  EXPECT_FALSE(c.has_value(key::B, 9));
  EXPECT_TRUE(c.has_value(key::B, 1));
  EXPECT_FALSE(c.has_value(key::B, 0));
}

TEST_F(counter_store, a_room_of_one_still_takes_one_and_a_maximum_of_0_caps_nothing) {
  ASSERT_TRUE(c.add_item(key::A, 9, 10, false, false, "t"));
  EXPECT_TRUE(c.add_item(key::A, 5, 10, false, false, "t"));
  EXPECT_EQ(c.get_value(key::A), 10);
  EXPECT_TRUE(c.add_item(key::B, 7, 0, false, false, "t"));
  EXPECT_TRUE(c.add_item(key::B, 7, 0, false, false, "t"));
  EXPECT_EQ(c.get_value(key::B), 14);
  EXPECT_FALSE(c.is_full(key::B));
  // A setting with a maximum takes 0 itself.
  EXPECT_TRUE(c.set_item(key::A, 0, 10));
  EXPECT_EQ(c.get_value(key::A), 0);
}

TEST_F(counter_store, subtractions_follow_their_policy_below_zero) {
  struct kase {
    sub policy;
    std::int64_t taken;  // from 5
    bool ok;
    std::int64_t after;
  };
  const kase cases[] = {{sub::FAIL_BELOW_0, 7, false, 5}, {sub::SET_0_BELOW_0, 7, true, 0},
                        {sub::ENABLE_BELOW_0, 7, true, -2}, {sub::FAIL_BELOW_0, 5, true, 0}};
  for (const auto& k : cases) {
    counters s;
    s.set_item(key::A, 5);
    EXPECT_EQ(s.sub_item(key::A, k.taken, false, k.policy), k.ok) << static_cast<int>(k.policy) << " " << k.taken;
    EXPECT_EQ(s.get_value(key::A), k.after) << static_cast<int>(k.policy) << " " << k.taken;
    // Nothing is taken from a counter at 0 or below, whatever the policy.
    if (k.after <= 0) {
      EXPECT_FALSE(s.sub_item(key::A, 1, false, sub::ENABLE_BELOW_0));
    }
  }
  EXPECT_FALSE(c.sub_item(key::A, 1, false, sub::ENABLE_BELOW_0));  // no counter, value 0
}

TEST_F(counter_store, settings_and_refreshes_one_frame_after_each_change) {
  EXPECT_TRUE(c.set_item(key::A, -3));
  EXPECT_FALSE(c.set_item(key::A, -3));  // the present value: no change, no refresh
  EXPECT_FALSE(c.set_item(key::B, -1, 5));
  EXPECT_FALSE(c.set_item(key::B, 0, 0));  // a new counter already holds 0
  EXPECT_TRUE(c.add_item(key::B, 2, false, false, "t"));
  EXPECT_FALSE(c.is_full(key::B));  // made with maximum 0: never full
  EXPECT_TRUE(c.refreshed.empty());
  step();
  EXPECT_EQ(c.refreshed, (std::vector<int>{0, 1}));

  // Two changes of one key in one frame refresh twice.
  c.add_item(key::A, 1, false, false, "t");
  c.add_item(key::A, 1, false, false, "t");
  step();
  EXPECT_EQ(c.refreshed, (std::vector<int>{0, 1, 0, 0}));

  c.reset();
  EXPECT_EQ(c.total_value(), 0);
  EXPECT_EQ(c.record_value(), 0);
  EXPECT_EQ(c.get_item(key::A), nullptr);
}

TEST_F(counter_store, its_record_carries_nothing_and_loading_takes_nothing) {
  c.add_item(key::A, 5, 10, false, false, "t");
  EXPECT_EQ(c.save_to_str(), "{}");
  EXPECT_TRUE(c.load_from_str("{}", false));
  EXPECT_FALSE(c.load_from_str("", false));
  EXPECT_FALSE(c.load_from_str("not json", false));
  EXPECT_FALSE(c.load_from_data({}, false));
  EXPECT_EQ(c.get_value(key::A), 5);
  EXPECT_EQ(c.save_to_log(), "");
}

}  // namespace
