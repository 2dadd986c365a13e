/*
 * Steps an animator and a timeline player by hand over a two-object tree and checks the pose, the
 * sprite and the messages after each step. Clips write to the child "body", while their events
 * reach the listener on the parent, which keeps them in order. Most tests pass step() an exact dt;
 * the time scale test moves a manual clock and lets the runtime do the stepping. Where a step must
 * land exactly on a point, the times are binary fractions such as 0.25 or 0.375, whose sums carry
 * no rounding error.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"

namespace {

using engine::animator;
using engine::animator_condition;

// Records the messages clip events and timeline signals send.
class listener : public engine::component {
 public:
  std::vector<std::string> got;
  // Only an int argument is added to the line: an event with 3 is kept as "on_step 3", one without
  // an argument as its bare name.
  bool on_message(std::string_view name, const std::any& arg) override {
    std::string line(name);
    if (const int* v = std::any_cast<int>(&arg)) line += " " + std::to_string(*v);
    got.push_back(line);
    return true;
  }
};

// Members are initialised from top to bottom, so the order matters: the runtime creates the
// objects, and the objects create their components. The raw pointers are valid only as long as rt
// lives.
struct scene {
  engine::runtime rt{std::make_unique<engine::manual_clock>()};
  engine::game_object* obj = rt.create_object("hero");
  engine::game_object* body = obj->create_child("body");
  listener* heard = obj->add_component<listener>();
  engine::sprite_renderer* sr = body->add_component<engine::sprite_renderer>();
  std::shared_ptr<engine::sprite> open = std::make_shared<engine::sprite>(std::make_shared<engine::texture>(2, 2));
  std::shared_ptr<engine::sprite> shut = std::make_shared<engine::sprite>(std::make_shared<engine::texture>(2, 2));

  std::shared_ptr<engine::animation_clip> walk_clip() {
    auto c = std::make_shared<engine::animation_clip>();
    c->name = "walk";
    c->length = 1.0f;
    // x is ten times the normalized time, so a test can read the play head from the body's
    // position.
    c->properties.push_back({"body", "position.x", engine::curve::line(0, 0, 1, 10)});
    c->sprites.push_back({"body", {{0.0f, open}, {0.5f, shut}}});
    c->events.push_back({0.5f, "on_step", 3});
    return c;
  }
  std::shared_ptr<engine::animation_clip> still_clip(const char* name, float length, bool loop) {
    auto c = std::make_shared<engine::animation_clip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    // Sits at time 0 so that entering the state shows up in the listener.
    c->events.push_back({0.0f, std::string("enter_") + name, {}});
    return c;
  }
};

TEST(animator, play_by_name_at_a_normalized_time_then_advance) {
  scene s;
  auto* a = s.obj->add_component<animator>();
  a->add_state("walk", s.walk_clip());
  a->add_state("run", s.walk_clip(), 2.0f);
  ASSERT_TRUE(a->play("walk", 0.25f));
  // A failed play leaves the current state alone: the checks below still see walk at 0.25.
  EXPECT_FALSE(a->play("fly"));
  EXPECT_FLOAT_EQ(a->normalized_time(), 0.25f);
  // play() poses the object itself, with no step needed: 0.25 of the way along the line is 2.5.
  EXPECT_NEAR(s.body->transform().local_position().x, 2.5f, 1e-4f);
  EXPECT_EQ(s.sr->spr, s.open);
  a->step(0.5f);
  EXPECT_FLOAT_EQ(a->normalized_time(), 0.75f);
  EXPECT_NEAR(s.body->transform().local_position().x, 7.5f, 1e-4f);
  EXPECT_EQ(s.sr->spr, s.shut);
  EXPECT_EQ(s.heard->got, (std::vector<std::string>{"on_step 3"}));
  EXPECT_FLOAT_EQ(a->state_length(), 1.0f);
  a->step(2.0f);  // passes the event of two more passes in one step
  EXPECT_EQ(s.heard->got.size(), 3u);
  // Normalized time counts whole passes and does not wrap: 0.75 + 2.0 = 2.75. The events crossed
  // on the way were those at 1.5 and 2.5.
  EXPECT_FLOAT_EQ(a->normalized_time(), 2.75f);

  ASSERT_TRUE(a->play("run"));
  // At speed 2 the 1 s clip lasts 0.5 s, so the step of 0.125 s below covers a quarter of it.
  EXPECT_FLOAT_EQ(a->state_length(), 0.5f);
  a->step(0.125f);
  EXPECT_FLOAT_EQ(a->normalized_time(), 0.25f);
  EXPECT_TRUE(a->is_in_state("run"));
}

TEST(animator, parameters_drive_transitions_and_triggers_are_consumed) {
  scene s;
  auto* a = s.obj->add_component<animator>();
  a->add_state("idle", s.still_clip("idle", 1.0f, true));
  a->add_state("walk", s.still_clip("walk", 1.0f, true));
  a->add_state("jump", s.still_clip("jump", 0.5f, false));
  a->add_parameter("speed", engine::animator_param::floating);
  a->add_parameter("jump", engine::animator_param::trigger);
  a->add_transition({"idle", "walk", {{"speed", animator_condition::op::greater, 0.1f}}});
  a->add_transition({"walk", "idle", {{"speed", animator_condition::op::less, 0.1f}}});
  // "*" stands for any source state, so jump can be reached from idle and walk alike.
  a->add_transition({"*", "jump", {{"jump", animator_condition::op::if_true}}});
  // With no conditions the exit time alone decides. 1.0 is the end of the 0.5 s clip, reached by
  // the second step of 0.25 s.
  a->add_transition({"jump", "idle", {}, true, 1.0f});

  s.rt.step();  // start() enters the first state
  EXPECT_EQ(a->current_state(), "idle");
  a->set_float("speed", 1.0f);
  a->step(0.1f);
  EXPECT_EQ(a->current_state(), "walk");
  a->set_trigger("jump");
  a->step(0.1f);
  EXPECT_EQ(a->current_state(), "jump");
  EXPECT_FALSE(a->get_bool("jump"));  // consumed
  a->step(0.25f);
  EXPECT_EQ(a->current_state(), "jump");  // exit time not reached
  a->step(0.25f);
  // The step that enters idle does not go on to walk, though the speed condition already holds;
  // that takes the next step.
  EXPECT_EQ(a->current_state(), "idle");
  a->step(0.1f);
  EXPECT_EQ(a->current_state(), "walk");  // speed is still 1
  // Each entry fired its clip's time-0 event once (the last walk fires on its first step).
  EXPECT_EQ(s.heard->got, (std::vector<std::string>{"enter_idle", "enter_walk", "enter_jump", "enter_idle"}));
}

// A clip that keys body x with a curve and shows one sprite.
std::shared_ptr<engine::animation_clip> x_clip(const char* name, float length, engine::curve x,
                                               std::shared_ptr<engine::sprite> frame = nullptr) {
  auto c = std::make_shared<engine::animation_clip>();
  c->name = name;
  c->length = length;
  c->properties.push_back({"body", "position.x", std::move(x)});
  if (frame) c->sprites.push_back({"body", {{0.0f, std::move(frame)}}});
  return c;
}

TEST(animator, transition_blend_mixes_both_states_by_weight) {
  struct row {
    float duration;
    bool fixed;
    float source_speed;
    // Expected value, worked out by hand: a fixed duration is taken as it is, any other is a share
    // of one source pass, so duration * 2 s / source_speed.
    float seconds;  // the blend's length in seconds
  };
  // The source runs x = 10 * t over a 2 s loop; the destination holds 100.
  const row rows[] = {
      {0.25f, true, 1.0f, 0.25f},
      {1.0f, true, 2.0f, 1.0f},    // seconds are not stretched by the state speed
      {0.25f, false, 1.0f, 0.5f},  // a quarter of a 2 s pass
      {0.5f, false, 2.0f, 0.5f},   // half of a pass that takes 1 s at speed 2
      {0.0f, true, 1.0f, 0.0f},    // no duration: switches at once
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "duration " << r.duration << (r.fixed ? " s" : " of a pass"));
    scene s;
    auto* a = s.obj->add_component<animator>();
    a->add_state("low", x_clip("low", 2.0f, engine::curve::line(0, 0, 2, 20), s.open), r.source_speed);
    a->add_state("high", x_clip("high", 1.0f, engine::curve::constant(100), s.shut));
    a->add_parameter("go", engine::animator_param::trigger);
    // The trigger is the only condition and no exit time is set, so the blend starts on the first
    // step after set_trigger().
    engine::animator_transition t{"low", "high", {{"go", animator_condition::op::if_true}}};
    t.duration = r.duration;
    t.fixed_duration = r.fixed;
    a->add_transition(t);
    ASSERT_TRUE(a->play("low"));
    a->set_trigger("go");
    // A step of zero still evaluates transitions, so the blend starts here with its progress at
    // exactly 0.
    a->step(0.0f);
    // Queries report the destination from the moment the blend begins.
    EXPECT_EQ(a->current_state(), "high");
    EXPECT_FLOAT_EQ(a->normalized_time(), 0.0f);
    if (r.seconds == 0.0f) {
      EXPECT_FALSE(a->in_transition());
      EXPECT_FLOAT_EQ(s.body->transform().local_position().x, 100.0f);
      EXPECT_EQ(s.sr->spr, s.shut);
      continue;
    }
    ASSERT_TRUE(a->in_transition());
    // At progress 0 the destination has no weight yet, so only the source shows, at its start.
    EXPECT_FLOAT_EQ(s.body->transform().local_position().x, 0.0f);
    a->step(r.seconds * 0.25f);
    EXPECT_FLOAT_EQ(a->transition_progress(), 0.25f);
    EXPECT_EQ(s.sr->spr, s.open);  // sprites switch half way
    a->step(r.seconds * 0.25f);
    // The source keeps playing during the blend, at its own speed. For the row with duration 1 and
    // speed 2, half the blend is 0.5 s, which is 1 s of clip time and x = 10, so the even mix is
    // (10 + 100) / 2 = 55.
    const float source_x = 10.0f * (0.5f * r.seconds * r.source_speed);
    EXPECT_NEAR(s.body->transform().local_position().x, (source_x + 100.0f) / 2.0f, 1e-4f);
    EXPECT_EQ(s.sr->spr, s.shut);
    // The destination is 1 s long at speed 1, so its normalized time equals the seconds since the
    // blend began.
    EXPECT_FLOAT_EQ(a->normalized_time(), 0.5f * r.seconds);
    a->step(r.seconds * 0.5f);
    EXPECT_FALSE(a->in_transition());
    EXPECT_FLOAT_EQ(s.body->transform().local_position().x, 100.0f);
  }
}

TEST(animator, exit_time_gates_transitions) {
  struct row {
    bool loop;
    // Below 1 this is a point in every pass of a looping clip. From 1.125 a step of 0.5 ends at
    // 1.625, short of the next point at 1.75, so the state stays. From 0.625 the same step ends at
    // 1.125, only 0.125 into its pass, but it crossed 0.75 on the way and leaves.
    float exit_time;
    // An exit time of 1.5 counts from the start of play: 0.25 + 1.0 = 1.25 is too early, 0.25 +
    // 1.25 = 1.5 is enough. A clip that does not loop stops at 1 and could never get there, so its
    // end counts as reached.
    float start;  // normalized
    float dt;
    bool condition;
    bool leaves;
  };
  const row rows[] = {
      {true, 0.75f, 0.25f, 0.375f, true, false},  // before the exit point
      {true, 0.75f, 0.25f, 0.5f, true, true},     // lands on it
      {true, 0.75f, 0.875f, 0.0f, true, true},    // past it in this pass
      {true, 0.75f, 1.125f, 0.5f, true, false},   // the point recurs each pass
      {true, 0.75f, 0.625f, 0.5f, true, true},    // crossed within one long step
      {true, 0.75f, 0.25f, 0.5f, false, false},   // conditions still apply
      {true, 1.5f, 0.25f, 1.0f, true, false},     // 1 or more: reached once
      {true, 1.5f, 0.25f, 1.25f, true, true},
      {false, 1.5f, 0.25f, 1.0f, true, true},     // a clip that stops at 1
      {false, 0.75f, 0.25f, 0.25f, true, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "exit " << r.exit_time << " from " << r.start << " by " << r.dt
                                    << (r.loop ? " looping" : ""));
    scene s;
    auto* a = s.obj->add_component<animator>();
    a->add_state("walk", s.still_clip("walk", 1.0f, r.loop));
    a->add_state("idle", s.still_clip("idle", 1.0f, true));
    a->add_transition({"walk", "idle", {{"stop", animator_condition::op::if_true}}, true, r.exit_time});
    // The parameter was not added first; setting it is enough for the condition to find it.
    a->set_bool("stop", r.condition);
    // Both clips last 1 s, so dt adds directly to the normalized start.
    ASSERT_TRUE(a->play("walk", r.start));
    a->step(r.dt);
    EXPECT_EQ(a->current_state(), r.leaves ? "idle" : "walk");
  }
}

TEST(animator, events_fire_once_per_pass_from_their_own_state_during_a_blend) {
  scene s;
  auto* a = s.obj->add_component<animator>();
  auto from = s.still_clip("from", 1.0f, true);
  // Assigning the list drops the enter event that still_clip() put there, so the listener hears
  // only the events named here.
  from->events = {{0.5f, "from_mid", {}}};
  auto to = s.still_clip("to", 1.0f, true);
  to->events = {{0.0f, "to_start", {}}, {0.25f, "to_quarter", {}}};
  a->add_state("from", from);
  a->add_state("to", to);
  ASSERT_TRUE(a->play("from", 0.25f));
  ASSERT_TRUE(a->cross_fade("to", 0.5f));
  // The source plays from 0.25 to 0.75 while the blend lasts, then stops:
  // its next 0.5 (at 1.5 s) never fires. The destination plays 1.5 passes.
  for (int i = 0; i < 24; ++i) a->step(0.0625f);
  EXPECT_FALSE(a->in_transition());
  // At 0.25 s both states reach an event in the same step, and the source's is sent first. The
  // destination starts its second pass at 1.0 s, which repeats both of its events before the run
  // ends at 1.5 s.
  EXPECT_EQ(s.heard->got,
            (std::vector<std::string>{"to_start", "from_mid", "to_quarter", "to_start", "to_quarter"}));
}

TEST(animator, an_interrupting_transition_blends_from_the_values_showing) {
  scene s;
  auto* a = s.obj->add_component<animator>();
  a->add_state("a", x_clip("a", 1.0f, engine::curve::constant(0)));
  auto b = x_clip("b", 1.0f, engine::curve::constant(100));
  // b is interrupted at 0.5. Had it gone on playing during the blend to c, this event would fire,
  // which the empty listener further down rules out.
  b->events.push_back({0.75f, "b_late", {}});
  a->add_state("b", b);
  auto c = x_clip("c", 1.0f, engine::curve::constant(-100));
  // Neither a nor b keys rotation, so there is no earlier value to blend it from.
  c->properties.push_back({"body", "rotation", engine::curve::line(0, 0, 1, 90)});
  a->add_state("c", c);
  a->add_parameter("hit", engine::animator_param::trigger);
  // b counts as the current state as soon as the fade from a begins, so its transitions can
  // already be taken in the middle of that fade.
  engine::animator_transition t{"b", "c", {{"hit", animator_condition::op::if_true}}};
  t.duration = 1.0f;
  a->add_transition(t);

  ASSERT_TRUE(a->play("a"));
  ASSERT_TRUE(a->cross_fade("b", 1.0f));
  a->step(0.5f);
  EXPECT_FLOAT_EQ(s.body->transform().local_position().x, 50.0f);
  a->set_trigger("hit");
  a->step(0.0f);
  EXPECT_EQ(a->current_state(), "c");
  EXPECT_TRUE(a->in_transition());
  EXPECT_FLOAT_EQ(s.body->transform().local_position().x, 50.0f);  // no jump
  a->step(0.5f);
  // The blend runs from the 50 that was showing, not from b's own 100: half way from 50 to -100 is
  // -25.
  EXPECT_FLOAT_EQ(s.body->transform().local_position().x, -25.0f);
  // A property no earlier state set is the destination's own from the start.
  EXPECT_FLOAT_EQ(s.body->transform().local_rotation(), 45.0f);
  a->step(0.5f);
  EXPECT_FALSE(a->in_transition());
  EXPECT_FLOAT_EQ(s.body->transform().local_position().x, -100.0f);
  EXPECT_TRUE(s.heard->got.empty());  // the interrupted state fires no more events

  // A plain play interrupts a blend by snapping.
  ASSERT_TRUE(a->cross_fade("a", 1.0f));
  a->step(0.25f);
  ASSERT_TRUE(a->play("b"));
  EXPECT_FALSE(a->in_transition());
  EXPECT_FLOAT_EQ(s.body->transform().local_position().x, 100.0f);
}

TEST(animator, zero_time_scale_and_negative_speed_hold_the_play_head) {
  scene s;
  // The cast holds because scene builds its runtime with a manual_clock.
  auto* clock = static_cast<engine::manual_clock*>(&s.rt.clock());
  auto* a = s.obj->add_component<animator>();
  a->add_state("walk", s.walk_clip());
  a->add_state("stand", x_clip("stand", 1.0f, engine::curve::constant(0)));
  auto frame = [&] {
    // The clock moves first, so the step that follows sees 0.25 s of new time.
    clock->advance(0.25);
    s.rt.step();
  };
  s.rt.step();  // start() enters walk
  frame();
  EXPECT_FLOAT_EQ(a->normalized_time(), 0.25f);
  s.rt.set_time_scale(0.0f);
  frame();
  EXPECT_FLOAT_EQ(a->normalized_time(), 0.25f);
  EXPECT_NEAR(s.body->transform().local_position().x, 2.5f, 1e-4f);
  // The time scale stays 0 for the rest of the test; every advance from here on comes from this
  // flag.
  a->unscaled_time = true;  // runs on real time
  frame();
  EXPECT_FLOAT_EQ(a->normalized_time(), 0.5f);
  // Moving from 0.25 to 0.5 reached the clip's on_step event, the only one heard in this test so
  // far.
  EXPECT_EQ(s.heard->got.size(), 1u);
  a->speed = -1.0f;  // no reverse play: holds, fires nothing
  frame();
  EXPECT_FLOAT_EQ(a->normalized_time(), 0.5f);
  EXPECT_EQ(s.heard->got.size(), 1u);
  // A held clock holds a blend too.
  ASSERT_TRUE(a->cross_fade("stand", 0.5f));
  a->speed = 0.0f;
  frame();
  EXPECT_FLOAT_EQ(a->transition_progress(), 0.0f);
  // Walk is held at 0.5, where x is 5, and stand has no weight while progress is 0.
  EXPECT_NEAR(s.body->transform().local_position().x, 5.0f, 1e-4f);
  a->speed = 1.0f;
  frame();
  // One frame of 0.25 s is half of the 0.5 s fade. It also takes walk on to 0.75.
  EXPECT_FLOAT_EQ(a->transition_progress(), 0.5f);
  EXPECT_NEAR(s.body->transform().local_position().x, 3.75f, 1e-4f);  // walk 7.5 half way to 0
}

TEST(timeline_player, signals_activations_and_curves_on_one_clock) {
  scene s;
  auto asset = std::make_shared<engine::timeline_asset>();
  asset->duration = 2.0f;
  int calls = 0;
  asset->signals.push_back({0.5f, "cue", 1, {}});
  // A signal can carry a callback in place of a message; with an empty name, nothing is added to
  // the listener.
  asset->signals.push_back({1.5f, "", {}, [&] { ++calls; }});
  // The body is active only inside this window. Outside it the player switches the object off,
  // even if it was on before play.
  asset->activations.push_back({"body", {{0.25f, 1.0f}}});
  asset->properties.push_back({"body", "rotation", engine::curve::line(0, 0, 2, 90)});
  auto* tl = s.obj->add_component<engine::timeline_player>();
  tl->asset = asset;
  bool stopped = false;
  tl->stopped = [&] { stopped = true; };
  tl->play();
  // A zero step applies the timeline at time 0, which lies before the window, so the body goes off
  // at once.
  tl->step(0.0f);
  EXPECT_FALSE(s.body->active_self());
  tl->step(0.5f);
  EXPECT_TRUE(s.body->active_self());
  EXPECT_EQ(s.heard->got, (std::vector<std::string>{"cue 1"}));
  tl->step(0.75f);  // 1.25
  EXPECT_FALSE(s.body->active_self());
  // The curve turns 45 degrees per second: 1.25 * 45 = 56.25.
  EXPECT_NEAR(s.body->transform().local_rotation(), 56.25f, 1e-3f);
  // 1.25 + 1.0 overshoots the 2 s duration. The signal at 1.5 still fires, and the pose is taken
  // at the end, 90 degrees, not beyond it.
  tl->step(1.0f);  // past the end: wrap none stops
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(tl->is_playing());
  EXPECT_NEAR(s.body->transform().local_rotation(), 90.0f, 1e-3f);
  // Works on a stopped player too, and applies the pose for that time: 0.5 is inside the window,
  // so the body is active again.
  tl->set_time(0.5);
  EXPECT_TRUE(s.body->active_self());
  EXPECT_EQ(s.heard->got.size(), 1u);  // jumps fire nothing
}

TEST(animator, lists_each_clip_once_in_state_order_with_its_length) {
  scene s;
  auto* a = s.obj->add_component<animator>();
  EXPECT_TRUE(a->clips().empty());
  auto walk = s.walk_clip();
  a->add_state("walk", walk);
  a->add_state("run", walk, 2.0f);  // same clip, listed once
  a->add_state("jump", s.still_clip("jump", 0.5f, false));
  // A state may have no clip; it adds no entry to the list.
  a->add_state("empty", nullptr);
  const auto clips = a->clips();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name, "walk");
  EXPECT_EQ(clips[1]->name, "jump");
  EXPECT_FLOAT_EQ(clips[1]->length, 0.5f);
  // Found by clip name whatever state plays it, before any state is entered.
  ASSERT_TRUE(a->find_clip("jump"));
  EXPECT_FLOAT_EQ(a->find_clip("jump")->length, 0.5f);
  EXPECT_EQ(a->find_clip("run"), nullptr);  // a state name, not a clip name
  EXPECT_EQ(a->find_clip(""), nullptr);
}

TEST(timeline_player, speed_scales_the_clock_and_zero_holds_it) {
  scene s;
  auto asset = std::make_shared<engine::timeline_asset>();
  asset->duration = 2.0f;
  asset->signals.push_back({1.0f, "cue", 7, {}});
  asset->properties.push_back({"body", "rotation", engine::curve::line(0, 0, 2, 90)});
  auto* tl = s.obj->add_component<engine::timeline_player>();
  tl->asset = asset;
  tl->speed = 2.0f;
  tl->play();
  tl->step(0.25f);
  // Speed multiplies dt: 0.25 s at speed 2 moves the clock by 0.5.
  EXPECT_DOUBLE_EQ(tl->time(), 0.5);
  EXPECT_TRUE(s.heard->got.empty());
  // A signal fires in the step that lands exactly on its time, not in the one after it.
  tl->step(0.25f);  // reaches 1.0: the signal fires
  EXPECT_EQ(s.heard->got, (std::vector<std::string>{"cue 7"}));
  tl->speed = 0.0f;
  tl->step(1.0f);
  EXPECT_DOUBLE_EQ(tl->time(), 1.0);
  // A negative speed acts like zero: the time stays at 1.0.
  tl->speed = -1.0f;  // no reverse play
  tl->step(1.0f);
  EXPECT_DOUBLE_EQ(tl->time(), 1.0);
}

}  // namespace
