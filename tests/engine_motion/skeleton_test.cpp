/*
 * Checks skeletal animation from parsing a rig to drawing it: rejected input, bone poses, key
 * interpolation, skins, draw batches, mixing, events, queues and the component that plays it all.
 * Most tests use a figure, which ties one skeleton to one animation state and logs the state's
 * callbacks as text, so their order can be compared as a list. A step advances the state, writes
 * its pose into the skeleton and then derives world transforms. Expected values come from the
 * shared test rig, whose animations are short enough to work out by hand. The last tests go
 * through a runtime, for the component and for loading from disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/animation_state.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/screenshot.h"
#include "tests/engine_motion/test_rig.h"

namespace {

using engine::animation_state;
using engine::animation_state_data;
using engine::skeleton;
using engine::vec2;

// Tolerance for values that go through float trigonometry or blending.
constexpr float k_eps = 1e-4f;

// Members are built in declaration order and each needs earlier ones: mixes and sk take data,
// state takes mixes. The listeners capture this, so a figure must not be copied or moved: the
// copy's callbacks would still write to the first one's log.
struct figure {
  std::shared_ptr<engine::skeleton_data> data = motion_test::make_rig();
  std::shared_ptr<animation_state_data> mixes = std::make_shared<animation_state_data>(data);
  skeleton sk{data};
  animation_state state{mixes};
  std::vector<std::string> log;

  figure() {
    state.listener.start = [this](engine::track_entry& e) { log.push_back("start " + e.animation_name()); };
    state.listener.interrupt = [this](engine::track_entry& e) { log.push_back("interrupt " + e.animation_name()); };
    state.listener.end = [this](engine::track_entry& e) { log.push_back("end " + e.animation_name()); };
    state.listener.complete = [this](engine::track_entry& e) { log.push_back("complete " + e.animation_name()); };
    // Logged as name, integer and string with spaces between, so an event with an empty string
    // ends in a space, as in "step 1 ".
    state.listener.event = [this](engine::track_entry&, const engine::skeleton_event& ev) {
      log.push_back(ev.name() + " " + std::to_string(ev.int_value) + " " + ev.string_value);
    };
  }
  // The order matters: update moves the time, apply writes local bone values for that time, and
  // world transforms are derived from those. Without the last call bone positions would still show
  // the previous pose.
  void step(float dt) {
    state.update(dt);
    state.apply(sk);
    sk.update_world_transform();
  }
  // Bone 2 is the arm; the tests read bone 1 as the body. The value is local, so the parent's
  // rotation is not in it.
  float arm_rotation() const { return sk.bones()[2].local.rotation; }
  int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
};

TEST(skeleton_data, rejects_bad_rigs_with_a_reason) {
  struct bad_case {
    const char* json;
    const char* reason;
  };
  // Each row pairs a faulty rig with a piece of text its error must contain. The piece names the
  // culprit where it can, such as triangle index 5 in a mesh of three vertices, so a rejection for
  // some other reason does not pass.
  const bad_case cases[] = {
      {"[1, 2]", "JSON object"},
      {R"({"format": "other", "version": 1, "bones": [{"name": "r"}]})", "\"format\""},
      {R"({"format": "cm-rig", "version": 9, "bones": [{"name": "r"}]})", "version 9"},
      {R"({"format": "cm-rig", "version": 1, "bones": []})", "bones"},
      {R"({"format": "cm-rig", "version": 1, "bones": [{"name": "r"}, {"name": "a", "parent": "zz"}]})",
       "parent \"zz\""},
      {R"({"format": "cm-rig", "version": 1, "bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "q"}]})",
       "unknown bone \"q\""},
      {R"({"format": "cm-rig", "version": 1, "bones": [{"name": "r"}],
          "slots": [{"name": "s", "bone": "r", "color": "red"}]})", "colour"},
      {R"({"format": "cm-rig", "version": 1, "bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}],
          "skins": {"default": {"s": {"m": {"type": "mesh", "uvs": [0,0, 1,0, 1,1], "triangles": [0,1,5],
          "vertices": [0,0, 1,0, 1,1]}}}}})", "index 5"},
      {R"({"format": "cm-rig", "version": 1, "bones": [{"name": "r"}], "animations": {"a": {"timelines": [
          {"type": "rotate", "bone": "r", "keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}]}}})",
       "ascending"},
      {R"({"format": "cm-rig", "version": 1, "bones": [{"name": "r"}], "animations": {"a": {"timelines": [
          {"type": "event", "keys": [{"time": 0, "name": "boom"}]}]}}})", "unknown event \"boom\""},
      {R"({"format": "cm-rig", "version": 1, "bones": [{"name": "r"}], "animations": {"a": {"timelines": [
          {"type": "rotate", "bone": "r", "keys": [{"time": 0, "value": 0, "curve": [2, 0, 0.5, 1]}]}]}}})",
       "bezier"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(engine::skeleton_data::parse(c.json, error), nullptr) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error << "\nwanted: " << c.reason;
  }
  // The good rig must still parse; otherwise a parser that refuses everything would pass the rows
  // above.
  ASSERT_NE(motion_test::make_rig(), nullptr);
}

TEST(skeleton_pose, bone_world_positions_follow_parents_and_flips) {
  figure f;
  // Read before any step: a new skeleton already has its world transforms for the setup pose.
  EXPECT_EQ(*f.sk.bone_position("hand"), (vec2{2, 1}));
  f.state.set_animation(0, "spin", false);
  f.step(0.5f);  // arm at 45 degrees
  const vec2 hand = *f.sk.bone_position("hand");
  // The arm pivots at (1, 1) and the hand sits one unit along it, so at 45 degrees both
  // coordinates are 1 + sqrt(0.5).
  EXPECT_NEAR(hand.x, 1.0f + std::sqrt(0.5f), k_eps);
  EXPECT_NEAR(hand.y, 1.0f + std::sqrt(0.5f), k_eps);
  EXPECT_NEAR(*f.sk.bone_rotation("hand"), 45.0f, k_eps);
  f.sk.flip_x = true;
  // The flip shows up in world positions only once they are derived again.
  f.sk.update_world_transform();
  EXPECT_NEAR(f.sk.bone_position("hand")->x, -(1.0f + std::sqrt(0.5f)), k_eps);
  // An unknown bone gives an empty optional, not a default position.
  EXPECT_FALSE(f.sk.bone_position("tail").has_value());
}

TEST(skeleton_pose, linear_stepped_and_bezier_keys) {
  struct key_case {
    float t;
    float rotation;
    float scale_x;
  };
  // stepped until 0.5, then a symmetric ease-in-out bezier 40 -> 80 over 0.5..1.5.
  const key_case cases[] = {{0.25f, 0.0f, 1.25f}, {0.5f, 40.0f, 1.5f}, {1.0f, 60.0f, 2.0f}, {2.0f, 80.0f, 2.0f}};
  for (const auto& c : cases) {
    // A fresh figure for each row, so one step from zero lands exactly on the row's time.
    figure f;
    f.state.set_animation(0, "curves", false);
    f.step(c.t);
    EXPECT_NEAR(f.arm_rotation(), c.rotation, 1e-3f) << c.t;
    EXPECT_NEAR(f.sk.bones()[1].local.scale_x, c.scale_x, k_eps) << c.t;
  }
  // Early in the bezier it moves slower than linear, late it moves faster.
  figure f;
  f.state.set_animation(0, "curves", false);
  f.step(0.7f);
  // A straight line would be at 40 + 0.2 * 40 = 48 here.
  EXPECT_LT(f.arm_rotation(), 48.0f);
  EXPECT_GT(f.arm_rotation(), 40.0f);
  f.step(0.6f);
  // Now at 1.3 s, where a straight line would be at 40 + 0.8 * 40 = 72.
  EXPECT_GT(f.arm_rotation(), 72.0f);
}

TEST(skeleton_pose, slot_colour_attachment_and_draw_order_keys) {
  figure f;
  f.state.set_animation(0, "blink", false);
  f.step(0.1f);
  EXPECT_EQ(f.sk.draw_order(), (std::vector<int>{2, 0, 1}));  // first key holds before its time
  f.step(0.4f);                                               // 0.5
  EXPECT_NEAR(f.sk.slots()[0].col.r, 0.5f, 1e-3f);
  EXPECT_NEAR(f.sk.slots()[0].col.a, 0.5f, 1e-3f);
  // An empty name means the slot shows nothing at this time.
  EXPECT_EQ(f.sk.attachment_name(1), "");
  EXPECT_EQ(f.sk.attachment_name(0), "body");
  f.step(0.3f);  // 0.8
  EXPECT_EQ(f.sk.attachment_name(0), "body_alt");
  EXPECT_EQ(f.sk.draw_order(), (std::vector<int>{0, 1, 2}));

  // Skins: the active skin first, the default skin for the rest.
  ASSERT_TRUE(f.sk.set_skin("big"));
  // Switching skins is followed by a return to the setup pose, which picks the attachments again
  // from the new skin: the body is now 4 wide, while the arm comes from the default skin.
  f.sk.set_to_setup_pose();
  EXPECT_EQ(f.sk.slots()[0].attachment->width, 4.0f);
  EXPECT_EQ(f.sk.attachment_name(1), "arm");
  // Unknown names are refused with false and no exception.
  EXPECT_FALSE(f.sk.set_skin("missing"));
  EXPECT_FALSE(f.sk.set_attachment("arm", "nothing"));

  // Keys name attachments: the skin's own, else the default skin's; the
  // setup pose follows the skin too, and back without a skin.
  figure g;
  ASSERT_TRUE(g.sk.set_skin("big"));
  g.state.set_animation(0, "blink", false);
  g.step(0.1f);
  ASSERT_NE(g.sk.slots()[0].attachment, nullptr);
  EXPECT_EQ(g.sk.slots()[0].attachment->width, 4.0f);  // "body" in "big"
  g.step(0.7f);                                         // 0.8
  ASSERT_NE(g.sk.slots()[0].attachment, nullptr);
  EXPECT_EQ(g.sk.slots()[0].attachment->width, 1.0f);  // "body_alt" from the default skin
  ASSERT_TRUE(g.sk.set_skin(""));
  g.sk.set_to_setup_pose();
  ASSERT_NE(g.sk.slots()[0].attachment, nullptr);
  // The default skin's body is 2 wide, against 4 in "big", so the width tells which skin the
  // attachment came from.
  EXPECT_EQ(g.sk.slots()[0].attachment->width, 2.0f);
  g.state.set_animation(0, "blink", false);
  g.step(0.1f);
  ASSERT_NE(g.sk.slots()[0].attachment, nullptr);
  EXPECT_EQ(g.sk.slots()[0].attachment->width, 2.0f);
}

TEST(skeleton_draw, batches_carry_tint_slot_colour_uvs_and_blend) {
  figure f;
  f.sk.tint = {0.5f, 1, 1, 1};
  f.sk.update_world_transform();
  std::vector<skeleton::draw_batch> batches;
  std::size_t n = 0;
  f.sk.build_draw_batches(batches, n);
  ASSERT_EQ(n, 2u);  // body + arm share a texture and blend; the glow is additive
  // Two quads, each with 4 vertices and 6 indices.
  EXPECT_EQ(batches[0].verts.size(), 8u);
  EXPECT_EQ(batches[0].indices.size(), 12u);
  EXPECT_EQ(batches[1].blend, engine::slot_blend::additive);
  // Body region: 2x1 centred on the body bone at (0, 1); texture quarter uvs.
  EXPECT_EQ(batches[0].verts[0].pos, (vec2{-1.0f, 0.5f}));
  // Vertex 0 is the lower left corner and vertex 2 the upper right. Texture v grows downwards, so
  // the lower corner has the larger v.
  EXPECT_EQ(batches[0].verts[0].uv, (vec2{0.0f, 0.5f}));
  EXPECT_EQ(batches[0].verts[2].uv, (vec2{0.5f, 0.0f}));
  EXPECT_EQ(batches[0].verts[0].col, (engine::color{0.5f, 1, 1, 1}));
  // Tint and slot colour multiply: red 0.5 * 1, green and blue 1 * 0.
  EXPECT_EQ(batches[0].verts[4].col, (engine::color{0.5f, 0, 0, 1}));  // arm slot is red
  // Weighted glow vertex 1 sits at the hand.
  EXPECT_EQ(batches[1].verts[1].pos, (vec2{2.0f, 1.0f}));
}

TEST(animation_mixing, half_way_through_the_mix_blends_half_of_each) {
  figure f;
  // Mix times are set per pair, from "hold" to "wave", and have to be in place before the second
  // set_animation call, whose entry already reports 0.4.
  f.mixes->set_mix("hold", "wave", 0.4f);
  f.state.set_animation(0, "hold", true);
  f.step(0.1f);
  EXPECT_NEAR(f.arm_rotation(), 10.0f, k_eps);
  EXPECT_NEAR(f.sk.bones()[1].local.y, 3.0f, k_eps);
  auto e = f.state.set_animation(0, "wave", true);
  EXPECT_FLOAT_EQ(e->mix_duration, 0.4f);
  f.step(0.2f);
  EXPECT_NEAR(e->mix_fraction(), 0.5f, k_eps);
  // Half way from hold's 10 degrees to wave's 30.
  EXPECT_NEAR(f.arm_rotation(), 20.0f, k_eps);
  // "wave" does not key the body: it eases from hold's 3 back to setup 1.
  EXPECT_NEAR(f.sk.bones()[1].local.y, 2.0f, k_eps);
  f.step(0.3f);
  EXPECT_NEAR(f.arm_rotation(), 30.0f, k_eps);
  // After 0.5 s the 0.4 s mix is over and the old entry is released. "hold" kept running while it
  // faded: it reached 0.6 s, past its 0.5 s length, which is why its complete comes after wave's
  // start and before its own end.
  EXPECT_EQ(e->mixing_from(), nullptr);
  EXPECT_EQ(f.log, (std::vector<std::string>{"start hold", "interrupt hold", "start wave", "complete hold",
                                             "end hold"}));
}

TEST(animation_mixing, default_mix_track_alpha_and_empty_fade_out) {
  figure f;
  f.mixes->default_mix = 1.0f;
  f.state.set_animation(0, "wave", true);
  auto over = f.state.set_animation(1, "hold", true);
  over->alpha = 0.5f;
  f.step(0.1f);
  // 30 + 0.5 * (10 - 30) = 20. The full half shows after 0.1 s, so the one-second default mix does
  // not fade in the first entry of a track.
  EXPECT_NEAR(f.arm_rotation(), 20.0f, k_eps);  // half of hold over wave
  f.state.set_empty_animation(1, 0.5f);
  f.step(0.25f);
  // Half of the fade leaves a weight of 0.5 * 0.5 = 0.25, so 30 - 0.25 * 20 = 25.
  EXPECT_NEAR(f.arm_rotation(), 25.0f, k_eps);  // the upper track half faded out
  f.step(0.5f);
  EXPECT_NEAR(f.arm_rotation(), 30.0f, k_eps);
}

TEST(animation_events, fire_once_per_pass_across_loop_boundaries) {
  figure f;
  auto e = f.state.set_animation(0, "spin", true);
  int own_events = 0;
  // An entry's own listener is called as well as the state's, so the log and this counter both see
  // each event.
  e->listener.event = [&](engine::track_entry&, const engine::skeleton_event& ev) {
    ++own_events;
    if (ev.name() == "shout") {
      EXPECT_EQ(ev.int_value, 7);  // the key overrides the default
      EXPECT_FLOAT_EQ(ev.float_value, 0.5f);
      EXPECT_EQ(ev.string_value, "hey");
    }
  };
  for (int i = 0; i < 9; ++i) f.step(0.3f);  // 2.7 s: frames straddle the boundaries at 1 and 2
  // "step" sits at the start of a pass and "shout" at its middle, so 2.7 s hold steps at 0, 1 and
  // 2 and shouts at 0.5, 1.5 and 2.5. Passes complete at 1 and 2.
  EXPECT_EQ(f.count("step 1 "), 3);
  EXPECT_EQ(f.count("shout 7 hey"), 3);
  EXPECT_EQ(f.count("complete spin"), 2);
  EXPECT_EQ(own_events, 6);
  f.log.clear();
  f.step(2.2f);  // 4.9 s in one frame: passes 2, 3 and 4 are touched
  // One long step must replay what it crosses in time order: the end of a pass at 3, then step and
  // shout, the same from 4 on. The shout at 2.5 has already fired and must not come again.
  EXPECT_EQ(f.log, (std::vector<std::string>{"complete spin", "step 1 ", "shout 7 hey", "complete spin",
                                             "step 1 ", "shout 7 hey"}));
  EXPECT_EQ(e->completed_passes(), 4);
  EXPECT_NEAR(e->animation_time(), 0.9f, 1e-3f);
}

TEST(animation_events, non_looping_entry_completes_once_and_holds) {
  figure f;
  f.state.set_animation(0, "spin", false);
  // Runs to 2.5 s, well past the one-second length, so a second pass would show up as doubled log
  // lines.
  for (int i = 0; i < 10; ++i) f.step(0.25f);
  EXPECT_EQ(f.count("step 1 "), 1);
  EXPECT_EQ(f.count("shout 7 hey"), 1);
  EXPECT_EQ(f.count("complete spin"), 1);
  EXPECT_NEAR(f.arm_rotation(), 90.0f, k_eps);
}

TEST(animation_queue, queued_entries_delays_and_time_scales) {
  figure f;
  f.state.set_animation(0, "hold", false);
  // Without an explicit delay the entry waits for the one before it to finish.
  auto q = f.state.add_animation(0, "wave", true);  // after hold's 0.5 s
  EXPECT_FLOAT_EQ(q->delay(), 0.5f);
  f.step(0.4f);
  EXPECT_EQ(f.state.current(0)->animation_name(), "hold");
  f.step(0.2f);  // 0.6: wave started 0.1 s ago
  EXPECT_EQ(f.state.current(0), q);
  // The time past the switch is carried over to the new entry, so playback does not lose the rest
  // of a frame.
  EXPECT_NEAR(q->track_time(), 0.1, 1e-5);
  EXPECT_NEAR(f.arm_rotation(), 30.0f, k_eps);  // no mix set: cut over
  EXPECT_EQ(f.log, (std::vector<std::string>{"start hold", "complete hold", "interrupt hold", "start wave",
                                             "end hold"}));

  // A first entry with a delay waits; state and entry time scales multiply.
  figure g;
  auto d = g.state.add_animation(0, "spin", false, 0.5f);
  d->time_scale = 2.0f;
  g.state.time_scale = 0.5f;
  g.step(0.8f);  // state time 0.4: still waiting
  EXPECT_TRUE(g.log.empty());
  // The delay is counted in state time; the entry's own scale applies only after it has started.
  g.step(0.6f);  // state time 0.7: 0.2 past the delay, times 2 = 0.4 into spin
  EXPECT_NEAR(d->animation_time(), 0.4f, 1e-5f);
  // "spin" turns 90 degrees in a second, so 0.4 s gives 36.
  EXPECT_NEAR(g.arm_rotation(), 36.0f, 1e-3f);
  g.state.clear_track(0);
  EXPECT_EQ(g.log.back(), "end spin");
  g.step(0.1f);
  // With no entry left on the track, the next step must undo the last pose instead of leaving the
  // arm at 36 degrees.
  EXPECT_NEAR(g.arm_rotation(), 0.0f, k_eps);  // back to setup
}

TEST(animation_callbacks, a_complete_callback_may_switch_animations) {
  figure f;
  // The callback replaces the very entry that is reporting its completion, while the state is
  // still inside its step. The state has to cope with its track changing under it.
  f.state.set_animation(0, "hold", false)->listener.complete = [&](engine::track_entry&) {
    f.state.set_animation(0, "wave", true);
  };
  f.step(0.3f);
  // 0.6 s in total, past hold's 0.5 s, so the callback runs in this step.
  f.step(0.3f);
  EXPECT_EQ(f.state.current(0)->animation_name(), "wave");
  f.step(0.1f);
  EXPECT_NEAR(f.arm_rotation(), 30.0f, k_eps);
}

TEST(skeleton_renderer, component_plays_the_start_animation_and_reports_bone_world_position) {
  engine::runtime rt(std::make_unique<engine::manual_clock>());
  auto* clock = static_cast<engine::manual_clock*>(&rt.clock());
  auto* obj = rt.create_object("figure");
  obj->transform().set_position({10, 0, 0});
  auto* r = obj->add_component<engine::skeleton_renderer>();
  // Has to be set before set_data, which creates the state and starts this animation right away.
  r->start_animation = "spin";
  r->set_data(motion_test::make_rig());
  int events = 0;
  r->state()->listener.event = [&](engine::track_entry&, const engine::skeleton_event&) { ++events; };
  for (int i = 0; i < 2; ++i) {
    clock->advance(0.25);
    rt.step();
  }
  const vec2 hand = *r->bone_world_position("hand");
  // The object's x of 10 is added to the skeleton's own hand position, 1 + sqrt(0.5) after half a
  // second of "spin".
  EXPECT_NEAR(hand.x, 11.0f + std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(hand.y, 1.0f + std::sqrt(0.5f), 1e-3f);
  EXPECT_EQ(events, 1);  // "shout" at 0.5; "step" at 0 fired before the listener was set
}

}  // namespace

namespace {

TEST(skeleton_data, loads_a_rig_file_by_resource_path_with_its_sprites) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run side by side out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("cm_motion_rig_" + std::to_string(::getpid()));
  fs::create_directories(root / "rig");
  {
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before anything loads it.
    std::ofstream(root / "rig" / "figure.json") << motion_test::k_rig_json;
    std::ofstream(root / "rig" / "broken.json") << R"({"format": "cm-rig", "version": 1, "bones": [{"x": 1}]})";
    engine::image_argb img;
    img.w = img.h = 4;
    img.px.assign(16, 0xFF00FF00u);
    std::string error;
    ASSERT_TRUE(engine::save_png((root / "tile.png").string(), img, error)) << error;
  }
  engine::runtime rt(std::make_unique<engine::manual_clock>());
  // Resource paths are relative to this root and carry no extension: "rig/figure" finds
  // rig/figure.json, and the rig's sprite "tile" finds tile.png.
  rt.resources().set_roots({root});
  auto r = engine::skeleton_data::load(rt, "rig/figure");
  ASSERT_TRUE(r) << r.error;
  const auto* body = r.asset->default_skin()->find(0, "body");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(body->spr, nullptr);
  // The width of 4 matches the picture written above, so the sprite really came from disk.
  EXPECT_EQ(body->spr->tex()->width(), 4);
  EXPECT_EQ(engine::skeleton_data::load(rt, "rig/figure").asset, r.asset);  // cached

  auto missing = engine::skeleton_data::load(rt, "rig/nothing");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("rig/nothing"), std::string::npos);
  auto broken = engine::skeleton_data::load(rt, "rig/broken");
  EXPECT_FALSE(broken);
  // The bone has no name, so the error has to point at it by its index.
  EXPECT_NE(broken.error.find("bones[0]"), std::string::npos) << broken.error;
  fs::remove_all(root);
}

}  // namespace
