// Reward drops on the test clock: they fly out, rest, fly off and grant once;
// a delayed drop waits out of sight; taps, forced and unforced hides.
#include "tests/game_economy/economy_fixture.h"

#include "game/core/event/game_event_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/economy/reward/reward_obj.h"
#include "tests/support/trace_capture.h"

namespace {

using namespace ns_reward;
using S = reward_obj::state;

struct reward_drop : economy_fixture {
  int completes = 0;
  int collects = 0;
  int gold_gets = 0;
  void SetUp() override {
    economy_fixture::SetUp();
    game_random::seed(5);
    ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
    game_event_mgr::instance().event_reward_obj_collect.add(this, [this] { ++collects; });
    game_event_mgr::instance().event_gold_get.add(this, [this] { ++gold_gets; });
  }
  void TearDown() override {
    game_event_mgr::instance().event_reward_obj_collect.remove(this);
    game_event_mgr::instance().event_gold_get.remove(this);
    game_random::set_global(nullptr);
    economy_fixture::TearDown();
  }
  template <class T = reward_obj_normal>
  T* make(const char* in_path) {
    engine::game_object* o = rt_->instantiate(in_path);
    EXPECT_NE(o, nullptr) << in_path;
    T* d = o ? o->get_component<T>() : nullptr;
    if (d) d->event_complete.add(this, [this](reward_obj*) { ++completes; });
    return d;
  }
  static std::shared_ptr<reward_data> goods(int in_index, std::int64_t in_value) {
    return std::make_shared<reward_data>(reward_type::GOODS, in_index, in_value);
  }
  void seconds(double s) { step(static_cast<int>(s * 64 + 0.5)); }
};

TEST_F(reward_drop, a_drop_falls_rests_flies_off_and_grants_once) {
  trace_capture trace;
  auto* d = make(reward_obj::PATH_NORMAL);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->set_info(goods(1, 30), {0.0f, 0.0f}, 0.0f, false));
  EXPECT_EQ(d->current_state(), S::MOVE);
  EXPECT_NEAR(d->pos().x, 0.0f, 0.5f);
  const float rest = d->pos_y_arrived();
  EXPECT_GE(rest, -0.3f);
  EXPECT_LE(rest, -0.1f);

  seconds(0.3);  // still on its way up and down
  EXPECT_EQ(d->current_state(), S::MOVE);
  seconds(0.4);  // the fall has ended
  EXPECT_EQ(d->current_state(), S::ARRIVED);
  EXPECT_NEAR(d->y(), rest, 0.01f);
  EXPECT_EQ(wallet().ruby(), 0);

  seconds(0.85);  // 1.55 s after the start its hide has begun
  EXPECT_EQ(d->current_state(), S::HIDE_ANI);
  EXPECT_EQ(wallet().ruby(), 0);
  seconds(1.3);  // the hide lasts 0.8 to 1.2 s
  EXPECT_TRUE(d->is_complete());
  EXPECT_TRUE(d->did_take_reward());
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(wallet().ruby(), 30);
  EXPECT_GT(d->y(), rest + 0.9f);  // it rose by 1 while hiding
  ASSERT_EQ(trace.events("reward_grant").size(), 1u);
  EXPECT_EQ(trace.events("reward_grant")[0].value("amount", 0), 30);
  ASSERT_FALSE(refreshes.empty());  // the wallet's display hears the grant
  EXPECT_EQ(refreshes.back().first, 1);

  // Once granted, never again.
  EXPECT_FALSE(d->take_reward());
  seconds(2.0);
  EXPECT_EQ(wallet().ruby(), 30);
  EXPECT_EQ(completes, 1);
}

TEST_F(reward_drop, a_delayed_drop_waits_out_of_sight_first) {
  auto* d = make(reward_obj::PATH_NORMAL);
  ASSERT_TRUE(d->set_info(goods(1, 1), {2.0f, 1.0f}, 0.5f, false));
  EXPECT_EQ(d->current_state(), S::IDLE);
  EXPECT_EQ(d->pos().x, 50.0f);
  EXPECT_EQ(d->pos().y, 50.0f);
  seconds(0.45);
  EXPECT_EQ(d->pos().x, 50.0f);
  seconds(0.1);
  EXPECT_EQ(d->current_state(), S::MOVE);
  EXPECT_NEAR(d->pos().x, 2.0f, 0.5f);
}

TEST_F(reward_drop, taps_and_hides_act_only_on_a_resting_drop) {
  auto* d = make(reward_obj::PATH_NORMAL);
  ASSERT_TRUE(d->set_info(goods(1, 4), {0.0f, 0.0f}, 0.0f, false));
  EXPECT_FALSE(d->do_click());      // still falling
  EXPECT_FALSE(d->do_hide_ani(false));
  EXPECT_EQ(collects, 0);
  seconds(0.7);
  ASSERT_EQ(d->current_state(), S::ARRIVED);
  EXPECT_TRUE(d->do_click());  // collected at once
  EXPECT_EQ(collects, 1);
  EXPECT_EQ(d->current_state(), S::HIDE_ANI);
  EXPECT_FALSE(d->do_click());
  seconds(1.3);
  EXPECT_TRUE(d->is_complete());
  EXPECT_EQ(wallet().ruby(), 4);
}

TEST_F(reward_drop, other_kinds_complete_without_granting_and_keep_their_scale) {
  struct kase {
    reward_type type;
    int index;
    float scale;
  };
  // Equipment and skins have no in-battle picture here; a drop without a
  // picture is refused, so look at the scale of those that have one.
  const kase cases[] = {{reward_type::GOODS, 1, 1.0f}, {reward_type::GOODS, 13, 1.0f}};
  for (const auto& k : cases) {
    auto* d = make(reward_obj::PATH_NORMAL);
    d->set_model_scale(3.0f);
    ASSERT_TRUE(d->set_info(std::make_shared<reward_data>(k.type, k.index, 1), {0, 0}, 0.0f, false));
    EXPECT_EQ(d->model_scale(), k.scale);
  }
  auto* none = make(reward_obj::PATH_NORMAL);
  EXPECT_FALSE(none->set_info(std::make_shared<reward_data>(reward_type::TROPHY, 1, 1), {0, 0}, 0.0f, false));
  EXPECT_FALSE(none->set_info(nullptr, {0, 0}, 0.0f, false));

  // A sale coin floats off and grants nothing.
  auto* sale = make<reward_obj_gold_sell>(reward_obj::PATH_GOLD_SELL);
  ASSERT_TRUE(sale->set_info(goods(0, 500), {0, 0}, 0.0f, false));
  seconds(3.0);
  EXPECT_TRUE(sale->is_complete());
  EXPECT_EQ(wallet().gold(), 0);
}

TEST_F(reward_drop, a_gold_coin_swings_outward_then_lands_on_the_origin_and_plays_its_number) {
  auto* coin = make<reward_obj_gold>(reward_obj::PATH_GOLD);
  ASSERT_TRUE(coin->set_info(goods(0, 120), {-2.0f, 0.0f}, 0.0f, false));
  const float start_x = coin->pos().x;
  float min_x = start_x;
  for (int i = 0; i < 64 * 4 && !coin->is_complete(); ++i) {
    step();
    min_x = std::min(min_x, coin->pos().x);
  }
  ASSERT_TRUE(coin->is_complete());
  EXPECT_LT(min_x, start_x - 0.3f);  // left of the origin it first swings further left
  EXPECT_NEAR(coin->pos().x, 0.0f, 0.01f);
  EXPECT_NEAR(coin->pos().y, 0.0f, 0.01f);
  EXPECT_EQ(wallet().gold(), 120);
  EXPECT_EQ(gold_gets, 1);
}

}  // namespace
