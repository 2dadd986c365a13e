/*
 * Plays tweens and sequences through a real runtime whose clock moves only when a test advances
 * it, then compares the driven values, callback counts and manager state with numbers worked out
 * by hand. A test builds a rig first, since a tween joins the running runtime's manager as it is
 * made, and then sets the tween up before the first step. Each step is one frame, so one large
 * step checks how a frame that crosses several boundaries is handled, and many small ones check
 * ordinary play. Tests on ended tweens step once more before looking at the manager or at recycled
 * storage, because killed tweens are let go during a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/recycled_blocks.h"
#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_animation.h"

namespace {

using engine::ease;
using engine::loop_type;
using engine::tween;
using engine::vec3;

// A runtime on a manual clock, stepped by fixed amounts.
struct rig {
  // Borrowed: the runtime owns the clock through the unique_ptr it is given, so this pointer is
  // valid only while rt lives.
  engine::manual_clock* clock;
  engine::runtime rt;
  rig() : rig(new engine::manual_clock()) {}
  // Large steps are allowed, so one frame can span several loop passes.
  explicit rig(engine::manual_clock* c) : clock(c), rt(std::unique_ptr<engine::clock_source>(c)) {
    // The longest step in these tests is 5 seconds, in the loop table; a lower limit would shorten
    // that frame and change the expected positions.
    rt.set_maximum_delta_time(10.0f);
  }
  // The clock must move before the runtime steps, or the frame would see no time pass and dt would
  // count towards the following one.
  void step(double dt) {
    clock->advance(dt);
    rt.step();
  }
  void run(double seconds, double dt = 1.0 / 60.0) {
    const int n = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < n; ++i) step(dt);
  }
  engine::tween_manager& tweens() { return engine::tween_manager::of(rt); }
};

// t is the share of the duration played and expected the share of the distance covered. The latter
// may leave the range 0 to 1: in_back at 0.5 gives -0.0877, which the test sees as about -8.77 on
// the way to 100.
struct ease_case {
  ease e;
  float t;
  float expected;
};

TEST(tween_ease, value_at_time_through_a_running_tween) {
  // The in, out and in_out forms follow from one another: out_bounce at 0.5 is 0.765625, so
  // in_bounce there is 1 - 0.765625 = 0.234375, and in_out_bounce at 0.25 is half of that,
  // 0.1171875. The second out_bounce entry, at 0.9, falls on a later arc than the first.
  const ease_case cases[] = {
      {ease::linear, 0.5f, 0.5f},          {ease::in_quad, 0.5f, 0.25f},
      {ease::out_quad, 0.5f, 0.75f},       {ease::in_out_quad, 0.25f, 0.125f},
      {ease::in_out_quad, 0.75f, 0.875f},  {ease::in_cubic, 0.5f, 0.125f},
      {ease::out_cubic, 0.5f, 0.875f},     {ease::in_out_cubic, 0.25f, 0.0625f},
      {ease::in_quart, 0.5f, 0.0625f},     {ease::out_quart, 0.5f, 0.9375f},
      {ease::in_quint, 0.5f, 0.03125f},    {ease::out_quint, 0.5f, 0.96875f},
      {ease::in_out_quint, 0.75f, 0.984375f},
      {ease::in_sine, 0.5f, 0.29289322f},  {ease::out_sine, 0.5f, 0.70710678f},
      {ease::in_out_sine, 0.25f, 0.14644661f},
      {ease::in_expo, 0.5f, 0.03125f},     {ease::out_expo, 0.5f, 0.96875f},
      {ease::in_out_expo, 0.25f, 0.015625f},
      {ease::in_circ, 0.5f, 0.13397460f},  {ease::out_circ, 0.5f, 0.86602540f},
      {ease::in_back, 0.5f, -0.0876975f},  {ease::out_back, 0.5f, 1.0876975f},
      {ease::in_out_back, 0.25f, -0.0996818f},
      {ease::in_elastic, 0.5f, -0.015625f}, {ease::out_elastic, 0.5f, 1.015625f},
      {ease::in_bounce, 0.5f, 0.234375f},  {ease::out_bounce, 0.5f, 0.765625f},
      {ease::out_bounce, 0.9f, 0.988125f}, {ease::in_out_bounce, 0.25f, 0.1171875f},
  };
  for (const auto& c : cases) {
    // A new rig for each case, so the previous tween is gone and can't write into this case's
    // value.
    rig r;
    float value = 0.0f;
    auto t = tween::to<float>(nullptr, [&] { return value; }, [&](float v) { value = v; }, 100.0f, 2.0f);
    t->set_ease(c.e);
    // The tween lasts 2 seconds, so the share is doubled to get a time: in_quad at 0.5 steps 1
    // second and should read 25.
    r.step(c.t * 2.0);
    EXPECT_NEAR(value, c.expected * 100.0f, 2e-3f) << engine::ease_name(c.e) << " at " << c.t;
  }
}

TEST(tween_ease, every_ease_starts_at_zero_and_ends_at_one) {
  // Relies on the enum counting up from 0 without gaps and on in_out_bounce being its last value;
  // an ease added after that one would go untested until this bound moves.
  for (int i = 0; i <= static_cast<int>(ease::in_out_bounce); ++i) {
    const auto e = static_cast<ease>(i);
    // Compared exactly, since other tests expect a finished tween to sit on its end value with no
    // rounding left over.
    EXPECT_EQ(engine::evaluate_ease(e, 0.0f), 0.0f) << engine::ease_name(e);
    EXPECT_EQ(engine::evaluate_ease(e, 1.0f), 1.0f) << engine::ease_name(e);
    ease parsed{};
    ASSERT_TRUE(engine::parse_ease(engine::ease_name(e), parsed));
    EXPECT_EQ(parsed, e);
  }
  // Back overshoot: out_back peaks about 10 % past the end.
  float peak = 0.0f;
  // The curve peaks near t = 0.58, inside the range, so it has to be searched for; steps of a
  // thousandth come close enough for the tolerance below.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, engine::evaluate_ease(ease::out_back, i / 1000.0f));
  EXPECT_NEAR(peak, 1.0998f, 1e-3f);
}

TEST(tween_timing, delay_start_update_and_complete_callbacks) {
  rig r;
  auto* obj = r.rt.create_object("box");
  int starts = 0, updates = 0, completes = 0, kills = 0;
  auto t = tween::move(obj, {10, 0, 0}, 1.0f);
  t->set_ease(ease::linear).set_delay(0.5f);
  t->on_start([&] { ++starts; }).on_update([&] { ++updates; }).on_complete([&] { ++completes; });
  t->on_kill([&] { ++kills; });
  // Still inside the half-second delay, so neither the start callback nor the setter may have run.
  r.step(0.25);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(obj->transform().position().x, 0.0f);
  r.step(0.75);  // 0.5 into the play
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(obj->transform().position().x, 5.0f, 1e-4f);
  // 1.25 seconds of play for a 1 second tween: the surplus is cut off and the end value is met
  // exactly.
  r.step(0.75);
  EXPECT_EQ(obj->transform().position().x, 10.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);  // auto kill
  // One update for each of the two frames that played, the finishing one included; the frame spent
  // waiting adds none.
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(t->is_active());
  EXPECT_EQ(r.tweens().count(), 0u);
}

// Each case reaches its time in a single step, so the passes crossed inside one frame must still
// be counted one by one.
TEST(tween_loops, yoyo_and_restart_positions_steps_and_complete) {
  struct loop_case {
    loop_type type;
    double at;
    float expected;
  };
  // Yoyo at 1.25 is a quarter into the backward pass, so 10 - 2.5 = 7.5; at 2.25 it runs forward
  // again and reads 2.5. Restart at 1.25 simply reads 2.5. By 5.0 the three passes are over, and
  // as three is odd even yoyo rests at the end value.
  const loop_case cases[] = {
      {loop_type::yoyo, 0.5, 5.0f},     {loop_type::yoyo, 1.25, 7.5f},  {loop_type::yoyo, 2.25, 2.5f},
      {loop_type::yoyo, 5.0, 10.0f},    {loop_type::restart, 1.25, 2.5f}, {loop_type::restart, 2.75, 7.5f},
      {loop_type::restart, 5.0, 10.0f},
  };
  for (const auto& c : cases) {
    rig r;
    float v = 0.0f;
    int steps = 0, completes = 0;
    auto t = tween::to<float>(nullptr, [&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f);
    t->set_ease(ease::linear).set_loops(3, c.type).on_step([&] { ++steps; }).on_complete([&] { ++completes; });
    r.step(c.at);
    EXPECT_NEAR(v, c.expected, 1e-4f) << static_cast<int>(c.type) << " at " << c.at;
    // Whole passes finished, capped at the three there are: 2.75 gives 2 and 5.0 gives 3, so the
    // end of the last pass counts as a step as well as a completion.
    EXPECT_EQ(steps, std::min(3, static_cast<int>(c.at)));
    EXPECT_EQ(completes, c.at >= 3.0 ? 1 : 0);
  }
}

TEST(tween_loops, yoyo_passes_back_through_the_start_frame_by_frame) {
  rig r;
  float v = 0.0f;
  int steps = 0;
  auto t = tween::to<float>(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
  t->set_ease(ease::linear).set_loops(-1, loop_type::yoyo).on_step([&] { ++steps; });
  float lowest_after_first_pass = 1.0f;
  // 110 frames are about 1.83 seconds, so passes of 0.5 seconds end at 0.5, 1.0 and 1.5, and the
  // fourth is playing when the loop stops.
  for (int i = 0; i < 110; ++i) {
    r.step(1.0 / 60.0);
    // The first frames are left out because the opening pass itself starts near 0 and would
    // satisfy the check without any return. A frame moves the value by 1/30, so some frame near
    // the turn falls below 0.05.
    if (i > 40) lowest_after_first_pass = std::min(lowest_after_first_pass, v);
  }
  EXPECT_EQ(steps, 3);
  EXPECT_LT(lowest_after_first_pass, 0.05f);
  EXPECT_TRUE(t->is_playing());
  t->complete();  // endless: ends the pass now playing
  EXPECT_FALSE(t->is_active());
}

TEST(tween_kill, with_and_without_completing_and_by_target) {
  rig r;
  auto* a = r.rt.create_object("a");
  auto* b = r.rt.create_object("b");
  int a_done = 0, b_done = 0;
  auto ta = tween::move(a, {10, 0, 0}, 1.0f);
  ta->set_ease(ease::linear).on_complete([&] { ++a_done; });
  auto tb = tween::move(b, {10, 0, 0}, 1.0f);
  tb->set_ease(ease::linear).on_complete([&] { ++b_done; });
  r.step(0.25);
  // The flag chooses how the tween ends: false leaves the target where it is and skips the
  // complete callback, true jumps to the end and fires it. The result is the number of tweens
  // ended.
  EXPECT_EQ(r.tweens().kill_target(a, false), 1);
  EXPECT_EQ(r.tweens().kill_target(b, true), 1);
  EXPECT_NEAR(a->transform().position().x, 2.5f, 1e-4f);  // left where it was
  EXPECT_EQ(b->transform().position().x, 10.0f);           // jumped to the end
  EXPECT_EQ(a_done, 0);
  EXPECT_EQ(b_done, 1);
  // If a were still being driven it would reach 7.5 here.
  r.step(0.5);
  EXPECT_NEAR(a->transform().position().x, 2.5f, 1e-4f);
  EXPECT_EQ(r.tweens().count(), 0u);
}

TEST(tween_kill, a_destroyed_target_silently_ends_its_tweens) {
  rig r;
  auto* obj = r.rt.create_object("doomed");
  int callbacks = 0;
  auto t = tween::move(obj, {5, 5, 0}, 1.0f);
  t->on_complete([&] { ++callbacks; }).on_update([&] { ++callbacks; }).on_kill([&] { ++callbacks; });
  auto seq = tween::make_sequence();
  seq->append(tween::scale(obj, 2.0f, 0.5f));
  seq->set_target(obj);
  r.step(0.1);
  // The step above has already run the update callback, so silence is measured from this count and
  // not from zero. The kill callback shares the counter, so it must stay quiet too.
  const int before = callbacks;
  r.rt.destroy_immediate(obj);
  r.step(0.1);
  // Long enough to pass the end of both the move and the sequence, so a late completion would show
  // up in the count.
  r.step(2.0);
  EXPECT_EQ(callbacks, before);
  EXPECT_FALSE(t->is_active());
  EXPECT_FALSE(seq->is_active());
  EXPECT_EQ(r.tweens().count(), 0u);
}

TEST(tween_time, time_scale_zero_stops_scaled_tweens_only) {
  rig r;
  float scaled = 0.0f, unscaled = 0.0f;
  auto a = tween::to<float>(nullptr, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
  auto b = tween::to<float>(nullptr, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f);
  a->set_ease(ease::linear);
  b->set_ease(ease::linear).set_ignore_time_scale();
  r.rt.set_time_scale(0.0f);
  r.step(0.25);
  r.step(0.25);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
  // Double speed reaches only the scaled tween: 0.25 seconds count as 0.5 for it, while the other
  // goes from 0.5 to 0.75.
  r.rt.set_time_scale(2.0f);
  r.step(0.25);
  EXPECT_NEAR(scaled, 0.5f, 1e-5f);
  EXPECT_NEAR(unscaled, 0.75f, 1e-5f);
}

TEST(tween_control, pause_play_goto_rewind_restart) {
  rig r;
  float v = 0.0f;
  auto t = tween::to<float>(nullptr, [&] { return v; }, [&](float x) { v = x; }, 8.0f, 1.0f);
  // Without this the tween would be killed on completion, and the rewind and restart below would
  // have nothing to act on.
  t->set_ease(ease::linear).set_auto_kill(false);
  r.step(0.25);
  t->pause();
  r.step(0.5);
  EXPECT_NEAR(v, 2.0f, 1e-4f);
  // Takes effect at once, with no frame in between, and while paused: 0.75 of the way to 8 is 6.
  t->goto_time(0.75f);
  EXPECT_NEAR(v, 6.0f, 1e-4f);
  t->play();
  r.step(0.5);
  EXPECT_EQ(v, 8.0f);
  EXPECT_TRUE(t->is_complete());
  EXPECT_TRUE(t->is_active());  // no auto kill
  t->rewind();
  EXPECT_EQ(v, 0.0f);
  r.step(0.5);
  EXPECT_EQ(v, 0.0f);  // rewound tweens stay paused
  t->restart();
  r.step(0.5);
  EXPECT_NEAR(v, 4.0f, 1e-4f);
}

TEST(tween_sequence, append_join_insert_interval_and_callbacks_in_order) {
  rig r;
  auto* obj = r.rt.create_object("hero");
  std::vector<std::string> log;
  auto seq = tween::make_sequence();
  auto m1 = tween::move(obj, {4, 0, 0}, 1.0f);
  m1->set_ease(ease::linear);
  auto m2 = tween::move(obj, {4, 4, 0}, 1.0f);  // starts from where m1 ended
  m2->set_ease(ease::linear);
  auto s = tween::scale(obj, 3.0f, 1.0f);
  s->set_ease(ease::linear);
  // Resulting layout: m1 and s share 0 to 1, the gap fills 1 to 1.5, and m2 runs from 1.5 to 2.5.
  // The join starts with the child appended last and, being no longer than it, doesn't move the
  // end. The "end" callback, appended afterwards, therefore sits at 2.5.
  seq->append(m1).join(s).append_interval(0.5f).append(m2);
  seq->insert_callback(0.0f, [&] { log.push_back("start"); });
  seq->insert_callback(1.2f, [&] { log.push_back("gap"); });
  seq->append_callback([&] { log.push_back("end"); });
  seq->on_complete([&] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(seq->duration(), 2.5f);
  EXPECT_EQ(r.tweens().count(), 1u);  // children left the manager

  r.step(0.5);
  EXPECT_NEAR(obj->transform().position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(obj->transform().local_scale().x, 2.0f, 1e-4f);
  // This one frame crosses the end of m1 and s as well as the callback at 1.2, so m1 must be
  // brought to its end value although no frame lands there.
  r.step(1.0);  // 1.5: in the gap
  EXPECT_NEAR(obj->transform().position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(obj->transform().position().y, 0.0f, 1e-4f);
  r.step(0.5);  // 2.0: half of m2
  // Shows when m2 reads its start: had it kept the position from its creation, x would be half way
  // from 0 to 4 here, which is 2.
  EXPECT_NEAR(obj->transform().position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(obj->transform().position().y, 2.0f, 1e-4f);
  r.step(1.0);
  EXPECT_NEAR(obj->transform().position().y, 4.0f, 1e-4f);
  // The callback placed at the sequence's end runs before the sequence's own completion, though
  // both fall in the same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "gap", "end", "complete"}));
  EXPECT_FALSE(seq->is_active());
}

TEST(tween_sequence, restart_loops_replay_children_and_callbacks_each_pass) {
  rig r;
  float v = 0.0f;
  int calls = 0, steps = 0;
  auto seq = tween::make_sequence();
  auto child = tween::to<float>(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  child->set_ease(ease::linear);
  seq->append(child).insert_callback(0.5f, [&] { ++calls; });
  seq->set_loops(3, loop_type::restart).on_step([&] { ++steps; });
  // One full pass plus a quarter of the next: the callback at 0.5 has run once, and the child has
  // gone back to its start and reads 0.25.
  r.step(1.25);
  EXPECT_NEAR(v, 0.25f, 1e-4f);
  EXPECT_EQ(calls, 1);
  r.step(1.0);  // 2.25
  EXPECT_EQ(calls, 2);
  r.step(2.0);  // spans the last boundary and the end in one frame
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(v, 1.0f);
}

// Blocks waiting in recycled storage, all sizes together.
std::size_t spare_blocks() {
  namespace rb = engine::recycled_blocks;
  std::size_t n = 0;
  // Steps through the block sizes up to and including the largest, so the total changes by one
  // however big the block taken is.
  for (std::size_t b = rb::k_step; b <= rb::k_largest; b += rb::k_step) n += rb::spare(b);
  return n;
}

// A component the colour, alpha and fill factories can drive.
struct gauge : engine::component {
  float fill = 0.2f;
  float alpha = 1.0f;
  engine::color tint{1, 1, 1, 1};
  float fill_amount() const { return fill; }
  void set_fill_amount(float f) { fill = f; }
};

// Fill, fade and colour start from the component's values when they begin,
// end quietly with their component, and the next one takes the storage an
// ended one left.
TEST(tween_shapes, fill_fade_and_colour_follow_their_component) {
  rig r;
  auto* obj = r.rt.create_object("gauge");
  auto* g = obj->add_component<gauge>();
  auto fill = tween::fill(g, 1.0f, 1.0f);
  auto fade = tween::fade(g, 0.0f, 1.0f);
  auto tint = tween::to_color(g, engine::color{0.0f, 0.5f, 1.0f, 1.0f}, 1.0f);
  for (auto* t : {fill.get(), fade.get(), tint.get()}) t->set_ease(ease::linear);
  // From 0.4 to 1 the half-way value is 0.7; a start read when the tween was made would give 0.6.
  g->fill = 0.4f;  // read when the tween begins, not when it is made
  r.step(0.5);
  EXPECT_NEAR(g->fill, 0.7f, 1e-5f);
  EXPECT_NEAR(g->alpha, 0.5f, 1e-5f);
  EXPECT_NEAR(g->tint.r, 0.5f, 1e-5f);
  EXPECT_NEAR(g->tint.g, 0.75f, 1e-5f);
  EXPECT_NEAR(g->tint.b, 1.0f, 1e-5f);
  EXPECT_EQ(fill->target(), g);

  r.rt.destroy_immediate(obj);
  r.step(0.1);
  for (auto* t : {fill.get(), fade.get(), tint.get()}) EXPECT_FALSE(t->is_active());
  EXPECT_EQ(r.tweens().count(), 0u);
  // These pointers keep the ended tweens alive; their storage can be reused only once they are
  // dropped, which must happen before the spare blocks are counted.
  tint.reset();
  fill.reset();
  fade.reset();

  auto* other = r.rt.create_object("other")->add_component<gauge>();
  // Counted after the object and its component exist, so that making the fade is the only thing
  // between the two counts.
  const std::size_t kept = spare_blocks();
  auto again = tween::fade(other, 0.5f, 1.0f);
  EXPECT_EQ(spare_blocks() + 1, kept);  // made in storage an ended tween left
  again->set_ease(ease::linear);
  r.step(1.0);
  EXPECT_FALSE(again->is_active());
  EXPECT_EQ(other->alpha, 0.5f);
  EXPECT_EQ(other->fill, 0.2f);
}

TEST(tween_shapes, path_counter_and_seeded_shake) {
  rig r;
  auto* obj = r.rt.create_object("walker");
  // The walker starts at 0, so the path is 4 long and half the time should reach 2. The start
  // point isn't listed but belongs to the path.
  auto p = tween::path(obj, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 1.0f);
  p->set_ease(ease::linear);
  r.step(0.5);
  EXPECT_NEAR(obj->transform().position().x, 2.0f, 0.02f);  // even speed on a straight path
  r.step(0.5);
  EXPECT_NEAR(obj->transform().position().x, 4.0f, 1e-4f);

  std::vector<int> counts;
  tween::counter(nullptr, 0, 10, 1.0f, [&](int n) { counts.push_back(n); })->set_ease(ease::linear);
  for (int i = 0; i < 4; ++i) r.step(0.25);
  // The raw values are 2.5, 5, 7.5 and 10, so halves round up; cutting off the fraction would give
  // 2 and 7 instead.
  EXPECT_EQ(counts, (std::vector<int>{3, 5, 8, 10}));

  auto trace = [&](std::uint64_t seed) {
    auto* o = r.rt.create_object("shaker");
    // Each run shakes a new object from the same place for its full second, which leaves the seed
    // as the only difference between the traces.
    o->transform().set_local_position({1, 1, 0});
    tween::shake_position(o, 1.0f, {0.5f, 0.25f, 0}, 10, 90.0f, true, seed);
    std::vector<vec3> out;
    for (int i = 0; i < 10; ++i) {
      r.step(0.1);
      out.push_back(o->transform().local_position());
    }
    return out;
  };
  const auto a = trace(7), b = trace(7), c = trace(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (const auto& q : a) {
    EXPECT_LE(std::fabs(q.x - 1.0f), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(q.y - 1.0f), 0.25f + 1e-5f);
  }
  EXPECT_EQ(a.back(), (vec3{1, 1, 0}));  // back where it started
}

// A long shake keeps every turn of its path: at each turn the offset is
// the strength times what is left of the fade. The second shake runs in
// the storage the first one kept, and starts from none of its turns.
TEST(tween_shapes, a_long_shake_fades_turn_by_turn) {
  rig r;
  constexpr int turns = 60;  // one turn a frame for a second
  for (std::uint64_t seed : {11u, 12u}) {
    auto* o = r.rt.create_object("shaker");
    o->transform().set_local_position({1, 1, 0});
    // Equal strength on x and y keeps the offset's length the same in whatever direction a turn
    // points, so the distance can be checked without knowing the angle.
    tween::shake_position(o, 1.0f, {0.5f, 0.5f, 0}, turns, 90.0f, true, seed);
    for (int i = 1; i < turns; ++i) {
      r.step(1.0 / 60.0);
      const vec3 q = o->transform().local_position();
      const float away = std::hypot(q.x - 1.0f, q.y - 1.0f);
      // At turn 15 of 60, three quarters of the fade remain, so the distance should be 0.375; at
      // turn 30 it is 0.25.
      EXPECT_NEAR(away, 0.5f * static_cast<float>(turns - i) / turns, 2e-3f) << "seed " << seed << " turn " << i;
    }
    r.step(0.1);  // past the end (sixty frame steps may fall short of a second)
    EXPECT_EQ(o->transform().local_position(), (vec3{1, 1, 0}));
  }
}

// A tween made where an ended one was kept starts clean: its own settings,
// none of the callbacks of the one before.
TEST(tween_kill, a_tween_in_reused_storage_starts_clean) {
  rig r;
  auto* obj = r.rt.create_object("mover");
  int old_calls = 0;
  auto first = tween::move(obj, {5, 0, 0}, 1.0f);
  first->set_delay(0.5f).set_loops(3, loop_type::yoyo).set_id("first");
  first->on_complete([&] { ++old_calls; }).on_update([&] { ++old_calls; });
  // Past the delay by 0.25 seconds, so the update callback has run once; that single call is what
  // the later checks on old_calls expect.
  r.step(0.75);
  first->kill();
  // Kept as a bare address for comparison only; nothing reads through it once the tween is
  // released.
  const void* where = first.get();
  first.reset();
  r.step(0.1);  // the manager lets go of the killed tween
  EXPECT_EQ(old_calls, 1);
  // Read back because the first move was stopped part way under its default ease. Aiming the
  // second move at the same x leaves y as the only moving axis.
  const vec3 from = obj->transform().position();

  auto second = tween::move(obj, {from.x, 2, 0}, 0.5f);
  EXPECT_EQ(static_cast<const void*>(second.get()), where);  // the kept storage
  EXPECT_EQ(second->delay(), 0.0f);
  EXPECT_EQ(second->loops(), 1);
  EXPECT_TRUE(second->id().empty());
  EXPECT_EQ(second->elapsed(), 0.0f);
  EXPECT_FALSE(second->has_started());
  second->set_ease(ease::linear);
  r.step(0.25);
  EXPECT_NEAR(obj->transform().position().y, from.y + (2.0f - from.y) * 0.5f, 1e-4f);
  r.step(0.25);
  EXPECT_FALSE(second->is_active());
  EXPECT_EQ(obj->transform().position(), (vec3{from.x, 2, 0}));
  EXPECT_EQ(old_calls, 1);
}

// A component that starts a tween from its update, as game code does.
class starter : public engine::component {
 public:
  float value = 0.0f;
  // Limits the component to one tween; a new one on each update would keep starting over from the
  // current value.
  bool started = false;
  void update() override {
    if (started) return;
    started = true;
    tween::to<float>(this, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
        ->set_ease(ease::linear);
  }
};

TEST(tween_timing, a_tween_made_during_update_counts_from_the_next_frame) {
  rig r;
  auto* s = r.rt.create_object("s")->add_component<starter>();
  // The tween is made in the middle of this frame. If the frame's 0.5 seconds counted for it, the
  // value would read 0.5 and not 0.
  r.step(0.5);
  EXPECT_EQ(s->value, 0.0f);
  r.step(0.25);
  EXPECT_NEAR(s->value, 0.25f, 1e-5f);
}

TEST(tween_animation, template_configured_component_autoplays_on_enable) {
  rig r;
  r.rt.templates().add("fx/bob", [](engine::game_object& root) {
    auto* a = root.add_component<engine::tween_animation>();
    a->type = engine::tween_animation::kind::local_move;
    a->from = {0, 0, 0, 0};
    a->to = {0, 2, 0, 0};
    a->use_from = true;
    a->duration = 1.0f;
    a->ease_type = ease::linear;
    // Endless, so the tween is still playing at 1.5 seconds, when the object is switched off; a
    // single pass would have ended by then.
    a->loops = -1;
    a->loop = loop_type::yoyo;
  });
  auto* obj = r.rt.instantiate("fx/bob");
  ASSERT_NE(obj, nullptr);
  auto* anim = obj->get_component<engine::tween_animation>();
  // Checked before any step: instantiating the template has already enabled the component and
  // started its tween.
  ASSERT_NE(anim->current(), nullptr);
  r.step(0.5);
  EXPECT_NEAR(obj->transform().local_position().y, 1.0f, 1e-4f);
  r.step(1.0);
  EXPECT_NEAR(obj->transform().local_position().y, 1.0f, 1e-4f);  // on the way back
  obj->set_active(false);
  r.step(0.25);
  EXPECT_NEAR(obj->transform().local_position().y, 1.0f, 1e-4f);  // paused while inactive
  obj->set_active(true);                                          // plays again from the start
  r.step(0.25);
  EXPECT_NEAR(obj->transform().local_position().y, 0.5f, 1e-4f);
}

}  // namespace
