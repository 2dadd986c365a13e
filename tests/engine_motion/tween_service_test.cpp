// The tween manager is a service of its runtime: a later runtime (even one at
// the same address) starts with an empty manager of its own, tweens end with
// the runtime that stepped them, and scene objects can still reach the
// manager while the runtime tears them down.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"

namespace {

using engine::tween;

// A runtime rebuilt in the same storage, each time on a new manual clock.
struct clocked {
  engine::manual_clock* clock = nullptr;
  std::optional<engine::runtime> rt;
  void start() {
    clock = new engine::manual_clock();
    rt.emplace(std::unique_ptr<engine::clock_source>(clock));
  }
  void step(double dt) {
    clock->advance(dt);
    rt->step();
  }
};

// Kills its own tweens when destroyed, as game components do.
struct tweened : engine::component {
  int* killed = nullptr;
  void on_destroy() override { *killed = engine::tween_manager::of(rt()).kill_target(&owner()); }
};

}  // namespace

TEST(tween_service, a_later_runtime_at_the_same_address_has_its_own_manager) {
  clocked c;
  c.start();
  const engine::runtime* first_address = &*c.rt;
  float first_value = 0.0f;
  auto first = tween::to<float>(nullptr, [&] { return first_value; }, [&](float v) { first_value = v; }, 10.0f, 1.0f);
  engine::tween_manager::of(*c.rt).reseed(7);
  c.step(0.25);
  ASSERT_GT(first_value, 0.0f);
  EXPECT_EQ(engine::tween_manager::of(*c.rt).count(), 1u);
  c.rt.reset();
  EXPECT_FALSE(first->is_active()) << "tweens end with their runtime";

  c.start();
  ASSERT_EQ(&*c.rt, first_address);
  auto& mgr = engine::tween_manager::of(*c.rt);
  EXPECT_EQ(mgr.count(), 0u);
  EXPECT_EQ(&engine::tween_manager::current(), &mgr);
  engine::tween_manager fresh;
  EXPECT_EQ(mgr.next_seed(), fresh.next_seed()) << "the first runtime's seed state leaked";

  // One update system steps the new manager's tweens; the old tween stays put.
  float value = 0.0f;
  tween::to<float>(nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
      ->set_ease(engine::ease::linear);
  const float first_left_at = first_value;
  c.step(0.25);
  c.step(0.25);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_EQ(first_value, first_left_at);
  EXPECT_EQ(&engine::tween_manager::of(*c.rt), &mgr);
}

TEST(tween_service, components_reach_the_manager_as_the_runtime_ends) {
  int killed = -1;
  engine::tween_ptr t;
  {
    engine::runtime rt(std::make_unique<engine::manual_clock>());
    auto* obj = rt.create_object("mover");
    obj->add_component<tweened>()->killed = &killed;
    t = tween::move(obj, {5, 0, 0}, 1.0f);
    rt.step();
  }
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(t->is_active());
}
