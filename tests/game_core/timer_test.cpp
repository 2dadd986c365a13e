// Typed timers and keyed delays: lengths, restarts, pause and time scale.
#include "core_fixture.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/random/random_source.h"
#include "game/core/util_mgr.h"

namespace {

using ns_timer::timer_enum;
using type = timer_enum::type;

ns_timer::timer_helper& timers() { return ns_timer::timer_helper::instance(); }
ns_delay_timer::delay_timer_helper& delays() { return ns_delay_timer::delay_timer_helper::instance(); }

class timer_fixture : public core_fixture {};

TEST_F(timer_fixture, frame_timers_fire_on_their_frame_and_unique_keeps_the_last) {
  int a = 0, b = 0, at_once = 0;
  EXPECT_EQ(timers().start_using_frame(type::SKILL_ATTACK, 2, [&](const obj_list&) { ++a; }, nullptr, false), 1);
  // Zero length: called at once, the running timer of the type untouched.
  EXPECT_EQ(timers().start_using_frame(type::SKILL_ATTACK, 0, [&](const obj_list&) { ++at_once; }, nullptr, true), 1);
  EXPECT_EQ(at_once, 1);
  EXPECT_TRUE(timers().is_exist(type::SKILL_ATTACK));
  step();
  EXPECT_EQ(a, 0);
  step();
  EXPECT_EQ(a, 1);

  timers().start_using_frame(type::TUTORIAL, 1, [&](const obj_list&) { ++a; }, nullptr, false);
  timers().start_using_frame(type::TUTORIAL, 1, [&](const obj_list&) { ++b; }, nullptr, true);
  step();
  EXPECT_EQ(a, 1);  // the first was cancelled by the unique start
  EXPECT_EQ(b, 1);
  EXPECT_EQ(timers().start_using_frame(type::NONE, 1, [](const obj_list&) {}, nullptr, false), 0);
  EXPECT_EQ(timers().start_using_frame(type::TUTORIAL, 1, nullptr, nullptr, false), 0);
}

TEST_F(timer_fixture, ids_reuse_the_first_gap_and_collected_timers_still_fire) {
  auto* t = ns_timer::timer::instance();
  int fired = 0;
  for (int i = 0; i < 3; ++i) t->start_using_frame(static_cast<type>(100 + i), 5, [&](const obj_list&) { ++fired; }, nullptr, false);
  t->complete_force(static_cast<type>(101));  // frees id 1
  EXPECT_EQ(fired, 1);
  t->start_using_frame(type::POPUP_READY, 5, [](const obj_list&) {}, nullptr, false);
  EXPECT_EQ(t->count(), 3);
  EXPECT_EQ(t->items()->get_item(1)->type(), type::POPUP_READY);

  // Two timers due in one step: the first cancels the second, which was
  // collected already and is still called.
  int second = 0;
  t->reset();
  t->start_using_frame(type::SKILL_ATTACK, 1, [&](const obj_list&) { timers().remove_items(type::TUTORIAL); }, nullptr, false);
  t->start_using_frame(type::TUTORIAL, 1, [&](const obj_list&) { ++second; }, nullptr, false);
  step();
  EXPECT_EQ(second, 1);

  // complete_force fires the first started timer of the type only.
  std::vector<int> order;
  t->start_using_frame(type::SAVE_AUTO, 9, [&](const obj_list&) { order.push_back(1); }, nullptr, false);
  t->start_using_frame(type::SAVE_AUTO, 9, [&](const obj_list&) { order.push_back(2); }, nullptr, false);
  EXPECT_EQ(timers().complete_force(type::SAVE_AUTO), 1);
  EXPECT_EQ(order, std::vector<int>{1});
  EXPECT_TRUE(timers().is_exist(type::SAVE_AUTO));
}

TEST_F(timer_fixture, seconds_follow_the_time_scale_and_nothing_moves_while_paused) {
  game_info_mgr::instance().set_game_speed(2.0f);  // time scale 2
  int scaled = 0, origin = 0;
  timers().start_using_sec(type::SKILL_ATTACK, 2.5f, false, [&](const obj_list&) { ++scaled; });
  timers().start_using_sec(type::TUTORIAL, 2.5f, true, [&](const obj_list&) { ++origin; });
  steps(39);  // 1.21875 s of real time
  EXPECT_EQ(scaled, 0);
  step();  // 1.25 s
  EXPECT_EQ(scaled, 1);

  game_info_mgr::instance().set_is_pause(true);
  steps(100);  // frame, scaled and unscaled timers all stand still
  EXPECT_EQ(origin, 0);
  game_info_mgr::instance().set_is_pause(false);
  steps(39);  // 40 + 39 frames of unscaled time = 2.46875 s
  EXPECT_EQ(origin, 0);
  step();
  EXPECT_EQ(origin, 1);
}

TEST_F(timer_fixture, once_per_second_calls_restart_from_zero) {
  int per_sec = 0, updates = 0;
  float last_remain = 0.0f;
  timers().start_using_sec(
      type::RESET_COOLTIME_DAILY, 10.0f, true, [](const obj_list&) {},
      [&](float remain, const obj_list&) {
        ++updates;
        last_remain = remain;
      },
      [&](const obj_list&) { ++per_sec; }, nullptr, true);
  step(0.4);
  step(0.4);
  EXPECT_EQ(per_sec, 0);
  step(0.4);  // 1.2 > 1.0
  EXPECT_EQ(per_sec, 1);
  step(0.4);
  step(0.4);
  EXPECT_EQ(per_sec, 1);  // restarted from 0, not from 0.2
  EXPECT_EQ(updates, 5);
  EXPECT_FLOAT_EQ(last_remain, 8.0f);

  int exact = 0;
  timers().start_using_sec(type::RESET_COOLTIME_WEEKLY, 10.0f, true, [](const obj_list&) {}, nullptr,
                           [&](const obj_list&) { ++exact; }, nullptr, true);
  step(0.5);
  step(0.5);  // exactly 1.0: no call
  EXPECT_EQ(exact, 0);
}

TEST_F(timer_fixture, delays_restart_or_refuse_a_pending_id) {
  std::vector<int> got;
  auto cb = [&](const obj_list& l) { got.push_back(util_mgr::instance().convert_to_int(l, 0)); };
  EXPECT_TRUE(delays().dispatch_refresh("k", cb, util_mgr::instance().make_obj_list({1})));
  EXPECT_TRUE(delays().dispatch_refresh("k", cb, util_mgr::instance().make_obj_list({2})));
  step();
  EXPECT_EQ(got, std::vector<int>{2});  // once, with the second request's arguments

  got.clear();
  EXPECT_TRUE(delays().start_using_frame("r", 2, cb, util_mgr::instance().make_obj_list({1}), false));
  EXPECT_FALSE(delays().start_using_frame("r", 1, cb, util_mgr::instance().make_obj_list({2}), false));
  step();
  EXPECT_TRUE(got.empty());
  step();
  EXPECT_EQ(got, std::vector<int>{1});  // the first request, as first asked

  // A frame delay and a seconds delay of one id are separate.
  got.clear();
  delays().start_using_frame("same", 1, cb, util_mgr::instance().make_obj_list({3}), true);
  delays().start_using_sec("same", 0.0625f, true, cb, util_mgr::instance().make_obj_list({4}), true);
  // Zero seconds: at once; the pending seconds delay of the id stays.
  delays().start_using_sec("same", 0.0f, true, cb, util_mgr::instance().make_obj_list({5}), true);
  EXPECT_EQ(got, std::vector<int>{5});
  steps(2);
  EXPECT_EQ(got, (std::vector<int>{5, 3, 4}));

  got.clear();
  EXPECT_TRUE(delays().dispatch_refresh("direct", cb, util_mgr::instance().make_obj_list({6}), true));
  EXPECT_EQ(got, std::vector<int>{6});
  EXPECT_FALSE(delays().dispatch_refresh("", cb));
  EXPECT_FALSE(delays().dispatch_refresh("x", nullptr));
  const float r = delays().delay_random();
  EXPECT_GE(r, 1.0f);
  EXPECT_LE(r, 10.0f);
}

// A delay that restarts its own id from its callback: the running call
// finishes as it began, and the new wait fires once, a wait later.
TEST_F(timer_fixture, a_delay_restarted_from_its_own_callback_fires_again_once) {
  std::vector<std::string> got;
  std::function<void(int)> arm = [&](int round) {
    const std::string tag = "round " + std::to_string(round) + " of a delay with a long name";
    delays().start_using_frame(
        "again", 2,
        [&, round, tag](const obj_list&) {
          if (round < 3) arm(round + 1);
          got.push_back(tag);  // read after the new delay was armed
        },
        nullptr, true);
  };
  arm(1);
  step();
  EXPECT_TRUE(got.empty());
  steps(2);
  EXPECT_EQ(got, std::vector<std::string>{"round 1 of a delay with a long name"});
  steps(2);
  steps(2);
  EXPECT_EQ(got, (std::vector<std::string>{"round 1 of a delay with a long name", "round 2 of a delay with a long name",
                                           "round 3 of a delay with a long name"}));
  steps(4);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_FALSE(ns_delay_timer::delay_timer::instance()->is_pending_frame("again"));
}

TEST_F(timer_fixture, delays_on_unscaled_time_keep_real_length_and_stop_while_paused) {
  game_info_mgr::instance().set_game_speed(2.0f);
  int origin = 0, scaled = 0;
  delays().start_using_sec("o", 0.25f, true, [&](const obj_list&) { ++origin; }, nullptr, true);
  delays().start_using_sec("s", 0.25f, false, [&](const obj_list&) { ++scaled; }, nullptr, true);
  steps(4);  // 0.125 s real, 0.25 s scaled
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(origin, 0);
  game_info_mgr::instance().set_is_pause(true);
  steps(20);
  EXPECT_EQ(origin, 0);
  game_info_mgr::instance().set_is_pause(false);
  steps(4);
  EXPECT_EQ(origin, 1);
}

// The random delay of the periodic resets ("reset_delay") draws from the
// game's random source: under one seed a run waits exactly as long again.
TEST_F(timer_fixture, random_delays_replay_under_a_fixed_seed) {
  auto run = [&](std::uint64_t seed) {
    game_random::seed(seed);
    const float len = delays().delay_random();
    int fired_at = -1;
    EXPECT_TRUE(delays().start_using_sec("reset_delay", len, [&](const obj_list&) { fired_at = 0; }));
    int frames = 0;
    while (fired_at < 0 && frames < 400) {
      step();
      ++frames;
    }
    return std::pair<float, int>(len, frames);
  };
  const auto first = run(2024);
  const auto again = run(2024);
  EXPECT_EQ(first.first, again.first);
  EXPECT_EQ(first.second, again.second);
  EXPECT_GE(first.first, 1.0f);
  EXPECT_LE(first.first, 10.0f);
  EXPECT_EQ(first.second, static_cast<int>(std::ceil(first.first * 32.0f)));  // 32 frames a second

  // The same draw as the shared source gives for that seed.
  game_random::seed(2024);
  EXPECT_EQ(util_mgr::instance().random_value(1.0f, 10.0f), first.first);
  // Other seeds give other lengths.
  std::set<float> lens;
  for (std::uint64_t s = 1; s <= 8; ++s) {
    game_random::seed(s);
    lens.insert(delays().delay_random());
  }
  EXPECT_GT(lens.size(), 4u);
  game_random::set_global(nullptr);
}

TEST_F(timer_fixture, a_destroyed_component_refuses_everything) {
  rt_->destroy(&ns_timer::timer::instance()->owner());
  step();
  EXPECT_FALSE(timers().is_exist(type::SKILL_ATTACK));
  EXPECT_EQ(timers().start_using_frame(type::SKILL_ATTACK, 1, [](const obj_list&) {}), 0);
}

TEST_F(timer_fixture, a_second_timer_component_removes_itself) {
  auto* first = ns_timer::timer::instance();
  engine::game_object* copy = rt_->create_object("timer_copy");
  copy->add_component<ns_timer::timer>();
  step();
  EXPECT_EQ(ns_timer::timer::instance(), first);
  EXPECT_EQ(rt_->find("timer_copy"), nullptr);
}

}  // namespace
