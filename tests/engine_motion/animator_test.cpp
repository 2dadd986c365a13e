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
  bool on_message(std::string_view name, const std::any& arg) override {
    std::string line(name);
    if (const int* v = std::any_cast<int>(&arg)) line += " " + std::to_string(*v);
    got.push_back(line);
    return true;
  }
};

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
  EXPECT_FALSE(a->play("fly"));
  EXPECT_FLOAT_EQ(a->normalized_time(), 0.25f);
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
  EXPECT_FLOAT_EQ(a->normalized_time(), 2.75f);

  ASSERT_TRUE(a->play("run"));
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
  a->add_transition({"*", "jump", {{"jump", animator_condition::op::if_true}}});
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
  EXPECT_EQ(a->current_state(), "idle");
  a->step(0.1f);
  EXPECT_EQ(a->current_state(), "walk");  // speed is still 1
  // Each entry fired its clip's time-0 event once (the last walk fires on its first step).
  EXPECT_EQ(s.heard->got, (std::vector<std::string>{"enter_idle", "enter_walk", "enter_jump", "enter_idle"}));
}

TEST(timeline_player, signals_activations_and_curves_on_one_clock) {
  scene s;
  auto asset = std::make_shared<engine::timeline_asset>();
  asset->duration = 2.0f;
  int calls = 0;
  asset->signals.push_back({0.5f, "cue", 1, {}});
  asset->signals.push_back({1.5f, "", {}, [&] { ++calls; }});
  asset->activations.push_back({"body", {{0.25f, 1.0f}}});
  asset->properties.push_back({"body", "rotation", engine::curve::line(0, 0, 2, 90)});
  auto* tl = s.obj->add_component<engine::timeline_player>();
  tl->asset = asset;
  bool stopped = false;
  tl->stopped = [&] { stopped = true; };
  tl->play();
  tl->step(0.0f);
  EXPECT_FALSE(s.body->active_self());
  tl->step(0.5f);
  EXPECT_TRUE(s.body->active_self());
  EXPECT_EQ(s.heard->got, (std::vector<std::string>{"cue 1"}));
  tl->step(0.75f);  // 1.25
  EXPECT_FALSE(s.body->active_self());
  EXPECT_NEAR(s.body->transform().local_rotation(), 56.25f, 1e-3f);
  tl->step(1.0f);  // past the end: wrap none stops
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(tl->is_playing());
  EXPECT_NEAR(s.body->transform().local_rotation(), 90.0f, 1e-3f);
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
  EXPECT_DOUBLE_EQ(tl->time(), 0.5);
  EXPECT_TRUE(s.heard->got.empty());
  tl->step(0.25f);  // reaches 1.0: the signal fires
  EXPECT_EQ(s.heard->got, (std::vector<std::string>{"cue 7"}));
  tl->speed = 0.0f;
  tl->step(1.0f);
  EXPECT_DOUBLE_EQ(tl->time(), 1.0);
  tl->speed = -1.0f;  // no reverse play
  tl->step(1.0f);
  EXPECT_DOUBLE_EQ(tl->time(), 1.0);
}

}  // namespace
