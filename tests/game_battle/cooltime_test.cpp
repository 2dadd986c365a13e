// Cooldown lists stepped across whole and partial seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/cooltime/cooltime.h"

namespace {

using ns_cooltime::cooltime;
using type = ns_cooltime::cooltime_enum::type;

// Steps a cooldown list by hand and records which events it raises and in what order. add_item
// returns an id, update takes time off every entry, and the events report the time left and
// finally the end with that id. Two flags of add_item choose which progress events an entry
// raises, which is why the first part logs both kinds and the second only the whole seconds.
// Finished entries are gone after the update that ends them.
TEST(cooltime_list, passes_seconds_and_ends_after_the_walk) {
  cooltime c;
  std::vector<std::string> log;
  c.event_cooltime_passed.add(&c, std::function<void(type, float, int)>([&](type, float r, int) {
    log.push_back("passed " + std::to_string(r));
  }));
  c.event_cooltime_1sec_passed.add(&c, std::function<void(type, float, int)>([&](type, float r, int) {
    log.push_back("sec " + std::to_string(r));
  }));
  c.event_cooltime_end.add(&c, std::function<void(type, int, const obj_list&)>([&](type, int id, const obj_list&) {
    log.push_back("end " + std::to_string(id));
  }));
  // 2.5 s less three steps of 1 s leaves 1.5, 0.5 and -0.5. The last value is reported as it is,
  // below zero, and the end follows only after the progress events of that step.
  ASSERT_EQ(c.add_item(type::ATTACK, 2.5f, false, false, true, true, false, nullptr), 0);
  EXPECT_TRUE(c.is_exist(type::ATTACK));
  for (int k = 0; k < 3; ++k) c.update(1.0f, type::NONE, false);
  EXPECT_EQ(log, (std::vector<std::string>{"passed 1.500000", "sec 1.500000", "passed 0.500000", "sec 0.500000",
                                           "passed -0.500000", "sec -0.500000", "end 0"}));
  EXPECT_FALSE(c.is_exist(type::ATTACK));
  EXPECT_FALSE(c.update(1.0f, type::NONE, false));

  // Partial steps raise the second only when a whole second is crossed.
  log.clear();
  c.add_item(type::SKILL, 1.5f, false, false, true, false, false, nullptr);
  c.update(0.25f, type::NONE, false);
  c.update(0.5f, type::NONE, false);
  EXPECT_TRUE(log.empty());
  // 0.25 + 0.5 stays under one second and raises nothing; this step brings the total to 1.25,
  // crosses 1 and reports the 0.25 s left.
  c.update(0.5f, type::NONE, false);  // 1.25
  EXPECT_EQ(log, std::vector<std::string>{"sec 0.250000"});
  c.update(0.25f, type::NONE, false);  // 1.5: done
  EXPECT_EQ(log.back(), "end 1");
}

TEST(cooltime_list, unique_entries_restart_only_when_longer_or_forced) {
  cooltime c;
  const int id = c.add_item(type::TWINKLE, 5.0f, false, true, false, false, false, nullptr);
  c.update(2.0f, type::NONE, false);  // 3 s left
  // With 3 s left, a request for 2 s changes nothing but still returns the id of the running
  // entry, so the id does not tell whether the time was restarted.
  EXPECT_EQ(c.add_item(type::TWINKLE, 2.0f, false, true, false, false, false, nullptr), id);
  EXPECT_FLOAT_EQ(c.remain_time(type::TWINKLE), 3.0f);
  EXPECT_EQ(c.add_item(type::TWINKLE, 5.0f, false, true, false, false, false, nullptr), id);
  EXPECT_FLOAT_EQ(c.remain_time(type::TWINKLE), 5.0f);
  // The flag before the last argument forces the restart, which is how a shorter time can replace
  // a longer one.
  EXPECT_EQ(c.add_item(type::TWINKLE, 1.0f, false, true, false, false, true, nullptr), id);
  EXPECT_FLOAT_EQ(c.remain_time(type::TWINKLE), 1.0f);
  EXPECT_EQ(c.count(), 1);
  // An entry without a type or without a duration is refused with -1, which no accepted entry gets
  // as its id.
  EXPECT_EQ(c.add_item(type::NONE, 1.0f, false, false, false, false, false, nullptr), -1);
  EXPECT_EQ(c.add_item(type::ATTACK, 0.0f, false, false, false, false, false, nullptr), -1);

  // The ids removed are returned, and an empty result means that nothing matched.
  auto ids = c.remove_item(type::TWINKLE);
  ASSERT_TRUE(ids);
  EXPECT_EQ(*ids, std::vector<int>{id});
  EXPECT_FALSE(c.is_exist(type::TWINKLE));
  EXPECT_FALSE(c.remove_item(type::TWINKLE));

  c.set_next_id(ns_cooltime::cooltime_enum::ID_MAX);
  // The highest id is still handed out once, and only then does the counter go back to 0.
  EXPECT_EQ(c.add_item(type::ATTACK, 1.0f, true, false, false, false, false, nullptr), 1000000);
  EXPECT_EQ(c.next_id(), 0);
  EXPECT_TRUE(c.reset_buff_cooltime());
  EXPECT_EQ(c.count(), 1);  // the slot stays, empty
  EXPECT_FALSE(c.buff_list());
}

}  // namespace
