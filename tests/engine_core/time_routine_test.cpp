/*
 * Steps the runtime frame by frame through the fixture's frames() and checks scaled and unscaled
 * time, the order in which systems run, and the life of coroutine routines. Systems report by
 * appending to the shared log, routines through pointers to locals of the test, and the expected
 * values follow from counting frames. A routine runs at once up to its first wait, so its first
 * effect shows before a frame is stepped.
 */
#include "fixture.h"
#include "engine/core/recycled_blocks.h"

using namespace engine;

using frame_clock = rt_fixture;

// Sixteen frames of 0.1 s make 1.6 s unscaled. Scaled time gets 0.1 from the first frame, nothing
// from the ten at scale 0 and 5 * 0.02 from the rest, 0.2 in all. Frames at scale 0 still raise
// frame_count.
TEST_F(frame_clock, time_scale_zero_and_a_fifth) {
  frames(1, 0.1);
  EXPECT_FLOAT_EQ(rt->time().delta_time, 0.1f);
  rt->set_time_scale(0.0f);
  frames(10, 0.1);
  EXPECT_FLOAT_EQ(rt->time().delta_time, 0.0f);
  EXPECT_FLOAT_EQ(rt->time().unscaled_delta_time, 0.1f);
  EXPECT_NEAR(rt->time().time, 0.1, 1e-6);
  rt->set_time_scale(0.2f);
  frames(5, 0.1);
  EXPECT_NEAR(rt->time().time, 0.1 + 5 * 0.02, 1e-6);
  EXPECT_NEAR(rt->time().unscaled_time, 1.6, 1e-6);
  EXPECT_EQ(rt->time().frame_count, 16u);
}

TEST_F(frame_clock, a_long_stall_is_capped_but_real_time_is_not) {
  frames(1, 5.0);
  EXPECT_FLOAT_EQ(rt->time().unscaled_delta_time, rt->time().maximum_delta_time);
  EXPECT_DOUBLE_EQ(rt->time().realtime_since_startup, 5.0);
}

TEST_F(frame_clock, injected_wall_clock) {
  const auto fixed = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
  rt->set_wall_clock([fixed] { return fixed; });
  EXPECT_EQ(rt->wall_clock_now(), fixed);
}

TEST_F(frame_clock, systems_run_in_phase_order_and_can_remove_themselves) {
  rt->add_system(phase::render, 0, [&](runtime&) { log.push_back("render"); });
  rt->add_system(phase::input, 0, [&](runtime&) { log.push_back("input"); });
  int late_id = 0;
  // The id is known only once add_system returns, so the callable captures late_id by reference
  // and reads it when the frame runs. "late" therefore shows in the first frame's log but not in
  // the second.
  late_id = rt->add_system(phase::late_update, 0, [&](runtime& r) {
    log.push_back("late");
    r.remove_system(late_id);
  });
  // Order 5 is registered before order 1, so the log shows sorting by order number within a phase,
  // not by registration.
  rt->add_system(phase::update, 5, [&](runtime&) { log.push_back("update5"); });
  rt->add_system(phase::update, 1, [&](runtime&) { log.push_back("update1"); });
  frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"input", "update1", "update5", "late", "render", "input", "update1",
                                           "update5", "render"}));
}

namespace {
// Set while the one copy of a system's callable lives.
bool g_system_alive = false;
// Each destroyed instance clears the flag, including temporaries left behind while the callable is
// handed over. The test therefore raises the flag only after add_system has returned.
struct system_guard {
  ~system_guard() { g_system_alive = false; }
};
}  // namespace

// A system that removes itself and adds others while it runs finishes its
// call with its callable intact (the list moves under it); the systems it
// added to a later phase run in the same frame.
TEST_F(frame_clock, a_system_removing_itself_and_adding_others_finishes_its_run) {
  int self_id = 0;
  self_id = rt->add_system(phase::update, 0, [&, guard = system_guard{}](runtime& r) {
    (void)guard;
    r.remove_system(self_id);
    // Orders -1 to -16 sort ahead of the running system (order 0), in a part of the phase the pass
    // has already gone by, so these wait for the next frame. "after" must still run exactly once
    // although entries were removed and inserted before it.
    for (int i = 0; i < 16; ++i)
      r.add_system(phase::update, -1 - i, [&, i](runtime&) { log.push_back("early" + std::to_string(i)); });
    r.add_system(phase::render, 0, [&](runtime&) { log.push_back("render"); });
    log.push_back(g_system_alive ? "self kept" : "self gone");
  });
  g_system_alive = true;
  rt->add_system(phase::update, 1, [&](runtime&) { log.push_back("after"); });
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"self kept", "after", "render"}));
  EXPECT_FALSE(g_system_alive);  // gone with the pass that held it
  log.clear();
  frames(1);
  // Sixteen early systems, "after" and "render" make 18. The lowest order runs first, so "early15"
  // (order -16) leads and "after" (order 1) lands at index 16.
  ASSERT_EQ(log.size(), 18u);
  EXPECT_EQ(log.front(), "early15");
  EXPECT_EQ(log[16], "after");
}

TEST_F(frame_clock, quit_notifies_once_and_stops_run) {
  int quits = 0;
  rt->add_quit_listener([&] { ++quits; });
  // The request comes in the update phase of frame 3, and the count stays at 3: no further frame
  // begins.
  rt->add_system(phase::update, 0, [](runtime& r) {
    if (r.time().frame_count == 3) r.request_quit();
  });
  rt->run(100, false);
  EXPECT_EQ(rt->time().frame_count, 3u);
  EXPECT_EQ(quits, 1);
}

// --- routines --------------------------------------------------------------------

namespace {

struct host : component {};

// Counts before it waits, so *n rises as soon as the routine starts, and one more frame is needed
// after the last count for the routine to end. The int must outlive the routine, which keeps only
// the pointer.
routine count_frames(int* n, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++*n;
    co_await next_frame();
  }
}

routine wait_scaled(bool* done, double s) {
  co_await wait_seconds(s);
  *done = true;
}

routine wait_real(bool* done, double s) {
  co_await wait_realtime(s);
  *done = true;
}

routine child_then_mark(std::vector<int>* log) {
  log->push_back(1);
  co_await wait_frames(2);
  log->push_back(2);
}

routine parent_routine(std::vector<int>* log) {
  log->push_back(0);
  co_await child_then_mark(log);
  log->push_back(3);
}

routine throws_after_a_frame() {
  co_await next_frame();
  throw std::runtime_error("boom");
}

}  // namespace

using routines = rt_fixture;

TEST_F(routines, run_synchronously_to_the_first_wait_then_once_per_frame) {
  auto* h = rt->create_object("h")->add_component<host>();
  int n = 0;
  h->start_routine(count_frames(&n, 3));
  EXPECT_EQ(n, 1);
  frames(1);
  EXPECT_EQ(n, 2);
  frames(5);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(rt->running_routine_count(), 0u);
}

// Blocks waiting in recycled storage, all sizes together.
std::size_t spare_blocks() {
  // spare() answers for one block size at a time, so the sum walks the sizes in steps of k_step,
  // k_largest included.
  std::size_t n = 0;
  for (std::size_t b = recycled_blocks::k_step; b <= recycled_blocks::k_largest; b += recycled_blocks::k_step)
    n += recycled_blocks::spare(b);
  return n;
}

// Routines start and end all the time: a routine's frame and its one-deep
// stack go back to recycled storage when it ends and the next one takes them.
TEST_F(routines, an_ended_routine_leaves_its_frame_and_stack_to_the_next) {
  auto* h = rt->create_object("h")->add_component<host>();
  int n = 0;
  // This first run stocks the storage; the second is measured against what it left.
  h->start_routine(count_frames(&n, 2));
  frames(3);
  ASSERT_EQ(rt->running_routine_count(), 0u);
  const std::size_t kept = spare_blocks();
  h->start_routine(count_frames(&n, 2));
  EXPECT_EQ(spare_blocks() + 2, kept);  // the frame and the stack, both taken from the kept ones
  frames(3);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(rt->running_routine_count(), 0u);
  EXPECT_EQ(spare_blocks(), kept);
}

TEST_F(routines, scaled_wait_stands_still_at_time_scale_zero_real_wait_does_not) {
  auto* h = rt->create_object("h")->add_component<host>();
  bool scaled = false, real = false;
  h->start_routine(wait_scaled(&scaled, 0.5));
  h->start_routine(wait_real(&real, 0.5));
  rt->set_time_scale(0.0f);
  frames(40, 0.02);  // 0.8 s of real time
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  rt->set_time_scale(0.2f);
  frames(124, 0.02);  // 124 * 0.004 = 0.496 s scaled
  EXPECT_FALSE(scaled);
  // Two frames, not one: 125 * 0.004 is 0.5 on paper, where rounding would decide the result,
  // while 126 frames give 0.504.
  frames(2, 0.02);
  EXPECT_TRUE(scaled);
}

TEST_F(routines, zero_second_wait_resumes_next_frame_not_this_one) {
  bool done = false;
  rt->start_routine(wait_scaled(&done, 0.0));
  EXPECT_FALSE(done);
  frames(1);
  EXPECT_TRUE(done);
}

TEST_F(routines, wait_until_and_while) {
  bool flag = false;
  int stage = 0;
  // The pointers are parameters, not captures: a coroutine copies its parameters into its frame,
  // while captures stay in the lambda object.
  auto r = [](bool* f, int* st) -> routine {
    co_await wait_until([f] { return *f; });
    *st = 1;
    co_await wait_while([f] { return *f; });
    *st = 2;
  };
  rt->start_routine(r(&flag, &stage));
  frames(3);
  EXPECT_EQ(stage, 0);
  flag = true;
  frames(1);
  EXPECT_EQ(stage, 1);
  frames(2);
  EXPECT_EQ(stage, 1);
  flag = false;
  frames(1);
  EXPECT_EQ(stage, 2);
}

// The child's wait_frames(2) ends in the second frame, and the parent resumes in that same frame,
// so 2 and 3 appear together.
TEST_F(routines, nested_routine_runs_to_its_end_before_the_parent_goes_on) {
  std::vector<int> log;
  rt->start_routine(parent_routine(&log));
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  frames(1);
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  frames(1);
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

// Each counter is 1 at the start and 3 after two frames. Deactivating or stopping by id acts
// before the next frame, while destroy() leaves its object one more.
TEST_F(routines, end_with_their_owner_destroyed_or_deactivated) {
  game_object* a = rt->create_object("a");
  game_object* b = rt->create_object("b");
  int na = 0, nb = 0, nc = 0;
  a->add_component<host>()->start_routine(count_frames(&na, 100));
  b->add_component<host>()->start_routine(count_frames(&nb, 100));
  auto* c = rt->create_object("c")->add_component<host>();
  routine_id id = c->start_routine(count_frames(&nc, 100));
  frames(2);
  rt->destroy(a);
  b->set_active(false);
  c->stop_routine(id);
  frames(5);
  EXPECT_EQ(na, 4);  // ran in the frame its destroy was asked, not after
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(nc, 3);
  EXPECT_EQ(rt->running_routine_count(), 0u);
  b->set_active(true);
  frames(2);
  EXPECT_EQ(nb, 3);  // a stopped routine does not come back
  EXPECT_EQ(b->get_component<host>()->start_routine(count_frames(&nb, 1)) != 0, true);
  game_object* off = rt->create_object("off");
  off->set_active(false);
  EXPECT_EQ(off->add_component<host>()->start_routine(count_frames(&nb, 1)), 0u);
}

TEST_F(routines, a_routine_that_stops_itself_or_throws_ends_cleanly) {
  auto* h = rt->create_object("h")->add_component<host>();
  auto self_stop = [](host* hh) -> routine {
    co_await next_frame();
    hh->stop_all_routines();
    co_await next_frame();
    ADD_FAILURE() << "ran past its own stop";
  };
  h->start_routine(self_stop(h));
  h->start_routine(throws_after_a_frame());
  frames(3);
  EXPECT_EQ(rt->running_routine_count(), 0u);
}

TEST_F(routines, the_owner_destroyed_from_inside_its_routine) {
  game_object* go = rt->create_object("go");
  auto* h = go->add_component<host>();
  auto kill_owner = [](runtime* r, game_object* g) -> routine {
    co_await next_frame();
    // The object goes while its routine is still on the call stack, so the coroutine frame must
    // last until the next co_await, which must not resume.
    r->destroy_immediate(g);
    co_await next_frame();
    ADD_FAILURE() << "ran after its owner was destroyed";
  };
  h->start_routine(kill_owner(rt.get(), go));
  frames(3);
  EXPECT_EQ(rt->running_routine_count(), 0u);
}
