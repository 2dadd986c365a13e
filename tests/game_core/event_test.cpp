// The event bus: joining and leaving, guarded raises, the deferred and
// debounced raises, and the subscription bases with the 0.2 s sweep.
#include "core_fixture.h"

#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/game_event_mgr.h"

namespace {

game_event_mgr& bus() { return game_event_mgr::instance(); }

// Joins an event with a counting callable for the length of a test.
template <class Ev, class Fn>
struct joined {
  joined(Ev& e, Fn fn) : ev(e) { ev.add(this, std::function(fn)); }
  ~joined() { ev.remove(this); }
  Ev& ev;
};

class event_fixture : public core_fixture {};

TEST_F(event_fixture, listeners_join_in_order_duplicates_count_and_leave_last_entry) {
  std::vector<int> calls;
  auto& ev = bus().event_fps_print;
  int key_a = 0, key_b = 0;
  ev.add(&key_a, [&](int v) { calls.push_back(v); });
  ev.add(&key_b, [&](int v) { calls.push_back(v * 10); });
  ev.add(&key_a, [&](int v) { calls.push_back(v * 100); });
  EXPECT_TRUE(bus().dispatch_fps_print(1));
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 100}));
  ev.remove(&key_a);  // the last entry of a goes
  calls.clear();
  bus().dispatch_fps_print(2);
  EXPECT_EQ(calls, (std::vector<int>{2, 20}));
  ev.remove(&key_a);
  ev.remove(&key_b);
  EXPECT_FALSE(bus().dispatch_fps_print(3));

  // Guarded raises refuse bad arguments even with listeners.
  joined j1(bus().event_reward_obj_make, [](ns_reward::reward_enum::type, int, engine::vec2, bool) {});
  joined j2(bus().event_tooltip_show, [](const std::string&) {});
  joined j3(bus().event_test_bg_set, [](ns_bg::bg_enum::index) {});
  EXPECT_FALSE(bus().dispatch_reward_obj_make(ns_reward::reward_enum::type::GOODS, -1, {}, false));
  EXPECT_FALSE(bus().dispatch_reward_obj_make(ns_reward::reward_enum::type::NONE, 0, {}, false));
  EXPECT_TRUE(bus().dispatch_reward_obj_make(ns_reward::reward_enum::type::GOODS, 0, {}, false));
  EXPECT_FALSE(bus().dispatch_tooltip_show(""));
  EXPECT_FALSE(bus().dispatch_test_bg_set(ns_bg::bg_enum::index::NORMAL_1));
}

TEST_F(event_fixture, deferred_raise_is_debounced_and_takes_the_newest_argument) {
  std::vector<bool> got;
  joined j(bus().event_hud_visible, [&](bool v) { got.push_back(v); });
  EXPECT_TRUE(bus().dispatch_hud_visible(true, false));
  steps(2);  // 0.0625 s
  EXPECT_TRUE(bus().dispatch_hud_visible(false, false));
  steps(3);  // 0.09375 s after the second request
  EXPECT_TRUE(got.empty());
  step();  // 0.125 s
  EXPECT_EQ(got, std::vector<bool>{false});
  steps(10);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_TRUE(bus().dispatch_hud_visible(true, true));  // direct
  EXPECT_EQ(got.back(), true);
}

TEST_F(event_fixture, do_action_every_frame_is_delivered_after_silence_and_held_while_paused) {
  int calls = 0;
  joined j(bus().event_do_action, [&] { ++calls; });
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(bus().dispatch_do_action());
    step();
  }
  EXPECT_EQ(calls, 0);
  steps(3);  // 0.125 s after the last request (its first step was above)
  EXPECT_EQ(calls, 1);

  bus().dispatch_do_action();
  game_info_mgr::instance().set_is_pause(true);
  steps(30);
  EXPECT_EQ(calls, 1);
  game_info_mgr::instance().set_is_pause(false);
  steps(4);
  EXPECT_EQ(calls, 2);
}

TEST_F(event_fixture, deferred_raise_without_listeners_at_delivery_calls_nobody) {
  int calls = 0;
  {
    joined j(bus().event_bgm_set, [&] { ++calls; });
    EXPECT_TRUE(bus().dispatch_bgm_set());
  }
  step();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(bus().dispatch_bgm_set());
  EXPECT_FALSE(bus().dispatch_record_refresh());
}

// A scene component that also listens to the game speed.
class speed_listener : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  bool add_event() override {
    const bool r = SceneObjectCustomCallback::add_event();
    if (r) game_event_mgr::instance().event_game_speed_refresh.add(this, &speed_listener::on_speed);
    return r;
  }
  bool remove_event() override {
    const bool r = SceneObjectCustomCallback::remove_event();
    if (r) game_event_mgr::instance().event_game_speed_refresh.remove(this, &speed_listener::on_speed);
    return r;
  }
  void on_speed() { ++heard; }
  int heard = 0;
};

// One whose hooks never reach the base: it never leaves by itself.
class forgetful_listener : public speed_listener {
 public:
  void on_disable() override {}
  void on_destroy() override {}
};

TEST_F(event_fixture, scene_listener_joins_once_and_leaves_when_disabled_or_destroyed) {
  auto& ev = bus().event_game_speed_refresh;
  engine::game_object* obj = rt_->create_object("listener");
  auto* c = obj->add_component<speed_listener>();
  EXPECT_TRUE(c->did_add_event());
  c->on_enable();  // enabled again without a disable
  EXPECT_EQ(ev.count(), 1);
  c->set_enabled(false);
  EXPECT_EQ(ev.count(), 0);
  c->set_enabled(true);
  EXPECT_EQ(ev.count(), 1);

  c->set_dont_remove_when_disable();
  c->set_enabled(false);
  game_info_mgr::instance().set_game_speed(2.0f);
  EXPECT_EQ(c->heard, 1);  // still listening while disabled
  rt_->destroy(obj);
  step();
  EXPECT_EQ(ev.count(), 0);
  EXPECT_EQ(bus().event_remove_event_check.count(), 0);
}

TEST_F(event_fixture, sweep_runs_every_fifth_of_a_second_also_while_paused) {
  int sweeps = 0;
  joined j(bus().event_remove_event_check, [&] { ++sweeps; });
  steps(6);  // 0.1875 s
  EXPECT_EQ(sweeps, 0);
  step();  // 0.21875 s
  EXPECT_EQ(sweeps, 1);
  game_info_mgr::instance().set_is_pause(true);  // unscaled frame time is one frame at 32 fps
  steps(7);
  EXPECT_EQ(sweeps, 2);
}

TEST_F(event_fixture, sweep_makes_a_listener_of_a_destroyed_object_leave) {
  auto& ev = bus().event_game_speed_refresh;
  engine::game_object* obj = rt_->create_object("listener");
  auto* c = obj->add_component<speed_listener>();
  rt_->destroy(obj);  // pending until the end of the frame
  bus().dispatch_remove_event_check();
  EXPECT_FALSE(c->did_add_event());
  EXPECT_EQ(ev.count(), 0);

  // A listener destroyed without ever running its leaving hooks is never
  // called again and no longer counts.
  engine::game_object* obj2 = rt_->create_object("forgetful");
  obj2->add_component<forgetful_listener>();
  EXPECT_EQ(ev.count(), 1);
  rt_->destroy(obj2);
  step();
  EXPECT_FALSE(bus().dispatch_game_speed_refresh());
  EXPECT_EQ(bus().event_remove_event_check.count(), 0);
}

// A plain listener: joins from init unless told not to.
class plain_listener : public ns_custom::callback::CustomCallback {
 public:
  explicit plain_listener(bool in_is_init) : CustomCallback(in_is_init) { complete_construction(); }
  void init() override { add_event(); }
};

TEST_F(event_fixture, plain_listener_joins_from_init_only_when_asked) {
  plain_listener a(true);
  plain_listener b(false);
  EXPECT_TRUE(a.did_add_event());
  EXPECT_FALSE(b.did_add_event());
  b.dispose();  // never joined: no effect
  EXPECT_FALSE(b.did_add_event());
  a.dispose();
  EXPECT_FALSE(a.did_add_event());
  EXPECT_FALSE(a.remove_event());
}

}  // namespace

namespace {

// A plain object (no life token) that counts its calls.
struct plain_counter {
  int* calls;
  void on_fps(int) { ++*calls; }
};

// A scene listener that destroys its own object when called.
class self_destroying_listener : public engine::component {
 public:
  void on_fps(int) {
    ++heard;
    engine::runtime::current_or_null()->destroy_immediate(&owner());
  }
  static inline int heard = 0;
};

}  // namespace

// Under the sanitizers a call into a destroyed object is a reported error:
// these raises must never make one.
TEST_F(event_fixture, a_raise_never_calls_an_object_that_left_or_died_during_it) {
  auto& ev = bus().event_fps_print;
  int calls = 0;
  // The first listener makes the second leave and deletes it: the second is
  // not called, in this raising or any later one.
  auto* victim = new plain_counter{&calls};
  int killer_key = 0;
  ev.add(&killer_key, [&](int) {
    ev.remove(victim, &plain_counter::on_fps);
    delete victim;
    victim = nullptr;
  });
  ev.add(victim, &plain_counter::on_fps);
  plain_counter survivor{&calls};
  ev.add(&survivor, &plain_counter::on_fps);
  EXPECT_TRUE(bus().dispatch_fps_print(1));
  EXPECT_EQ(calls, 1);  // the survivor only
  ev.remove(&killer_key);
  EXPECT_TRUE(bus().dispatch_fps_print(2));
  EXPECT_EQ(calls, 2);

  // A listener that leaves from within its own call finishes that call.
  int self_key = 0, self_calls = 0;
  ev.add(&self_key, [&](int) {
    ev.remove(&self_key);
    ++self_calls;
  });
  bus().dispatch_fps_print(3);
  bus().dispatch_fps_print(4);
  EXPECT_EQ(self_calls, 1);
  ev.remove(&survivor, &plain_counter::on_fps);

  // A scene listener, joined twice, destroys its own object at once in its
  // first call: its second entry is skipped, and a clear in the middle of a
  // raising stops the rest.
  self_destroying_listener::heard = 0;
  engine::game_object* obj = rt_->create_object("self_destroying");
  auto* c = obj->add_component<self_destroying_listener>();
  ev.add(c, &self_destroying_listener::on_fps);
  ev.add(c, &self_destroying_listener::on_fps);
  int clear_key = 0, after_clear = 0;
  ev.add(&clear_key, [&](int) { ev.clear(); });
  ev.add(&survivor, [&](int) { ++after_clear; });
  EXPECT_TRUE(bus().dispatch_fps_print(5));
  EXPECT_EQ(self_destroying_listener::heard, 1);
  EXPECT_EQ(after_clear, 0);
  EXPECT_FALSE(bus().dispatch_fps_print(6));
}

namespace {

// Set while the one copy of a listener's callable lives (its copies made
// while joining come and go before the raise).
bool g_guard_alive = false;
struct life_guard {
  ~life_guard() { g_guard_alive = false; }
};
std::vector<std::string> g_heard;

}  // namespace

// Listeners that leave, join others and raise the event again from within
// their own call: each call runs to its end with its callable intact, a
// nested raise calls the listeners as they stand then, and the outer raise
// goes on with the entries it began with.
TEST_F(event_fixture, listeners_change_the_list_and_raise_again_while_called) {
  auto& ev = bus().event_fps_print;
  g_heard.clear();
  int self_key = 0, late_key = 0, nested_key = 0, last_key = 0;
  ev.add(&self_key, [guard = life_guard{}, &ev, &self_key, &late_key](int v) {
    (void)guard;
    ev.remove(&self_key);
    g_heard.push_back(g_guard_alive ? "self kept" : "self gone");
    if (v == 1) ev.add(&late_key, [](int) { g_heard.push_back("late"); });
  });
  g_guard_alive = true;
  ev.add(&nested_key, [&ev](int v) {
    g_heard.push_back("nested " + std::to_string(v));
    if (v == 1) ev.raise(2);
  });
  ev.add(&last_key, [](int v) { g_heard.push_back("last " + std::to_string(v)); });
  EXPECT_TRUE(ev.raise(1));
  EXPECT_EQ(g_heard, (std::vector<std::string>{"self kept", "nested 1", "nested 2", "last 2", "late", "last 1"}));
  EXPECT_FALSE(g_guard_alive);  // the callable went with the raise that held it

  g_heard.clear();
  EXPECT_TRUE(ev.raise(3));
  EXPECT_EQ(g_heard, (std::vector<std::string>{"nested 3", "last 3", "late"}));
  ev.remove(&nested_key);
  ev.remove(&last_key);
  ev.remove(&late_key);
}
