// The reward drops of the GAME scene, on the test clock with a seeded random
// source: a drop event makes a coin under the scene's HUD gold; a coin flies
// out, rests, flies to the collection point and grants; finished drops are
// pooled and reused; a gold shower shares its amount among its coins; the
// removal, the resets and the sale coins.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/ui/text.h"
#include "game/core/boot.h"
#include "game/core/enums/goods_enum.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/reward/reward_data_list.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/economy/reward/reward_obj.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/scenes/stage/scene_game.h"
#include "tests/game_core/core_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using reward_type = ns_reward::reward_enum::type;
using drop_state = ns_reward::reward_obj::state;
constexpr int GOLD = static_cast<int>(ns_goods::goods_enum::goods_type::GOLD);
constexpr int RUBY = static_cast<int>(ns_goods::goods_enum::goods_type::RUBY);

// Opens the shower of a reward list, which only a scene's own reward class may call.
struct shower : ns_scene_game::util_reward {
  using util_reward_abstract::make_reward_obj;
};

class game_scene_drops : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_core::load_local_tables(*rt_);
    game_random::seed(11);
    wallet().reset();
    ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);  // the pictures of the drops
    // The template loads of drops made outside a battle scene.
    if (!ns_loader::resource_loader::instance())
      rt_->create_object("loader")->add_component<ns_loader::resource_loader>();
  }
  void TearDown() override {
    game_random::set_global(nullptr);
    core_fixture::TearDown();
  }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static std::shared_ptr<ns_reward::reward_data> goods(int in_index, std::int64_t in_value) {
    return std::make_shared<ns_reward::reward_data>(reward_type::GOODS, in_index, in_value);
  }
  // Until every listed drop has finished, at most the seconds given.
  void until_all_complete(const ns_scene_ingame::util_reward_abstract& in_drops, double in_max_seconds = 6.0) {
    for (int i = 0; i < static_cast<int>(in_max_seconds / FRAME); ++i) {
      bool done = true;
      for (const auto& d : in_drops.items()) done = done && (!d.get() || d->is_complete());
      if (done) return;
      step();
    }
  }
  trace_capture trace;
};

TEST_F(game_scene_drops, the_game_scene_makes_a_drop_on_the_drop_event_under_its_gold_display) {
  ASSERT_TRUE(rt_->load_scene_now(ns_scene_game::SCENE_NAME_P));
  ns_scene_game::controller* c = nullptr;
  for (int i = 0; i < 32 * 5 && !c; ++i) {
    step();
    if (auto* scene = rt_->find_component<ns_scene_game::scene_game>()) c = scene->controller_concrete();
  }
  ASSERT_NE(c, nullptr);
  auto* drops = dynamic_cast<ns_scene_game::util_reward*>(c->util_reward());
  ASSERT_NE(drops, nullptr);
  auto* gold_text = rt_->find("/hud/hud_game/gold/txt");
  ASSERT_NE(gold_text, nullptr);
  auto* label = gold_text->get_component<engine::ui::text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->get_text(), "0");

  ASSERT_TRUE(game_event_mgr::instance().dispatch_reward_obj_make(reward_type::GOODS, GOLD, {1.0f, 0.5f}, false));
  EXPECT_EQ(drops->item_count(), 0);  // the template arrives in a later frame
  step();
  ASSERT_EQ(drops->item_count(), 1);
  EXPECT_EQ(drops->items()[0]->owner().name(), "reward_obj_gold");
  EXPECT_EQ(drops->items()[0]->current_state(), drop_state::MOVE);
  // A removal takes the listed drops of that kind out of play.
  ASSERT_TRUE(game_event_mgr::instance().dispatch_reward_obj_remove(reward_type::GOODS, GOLD));
  EXPECT_EQ(drops->item_count(), 0);
}

TEST_F(game_scene_drops, a_coin_flies_out_rests_flies_home_grants_and_is_reused) {
  ns_scene_game::util_reward drops;
  ASSERT_TRUE(drops.make_reward_obj(reward_type::GOODS, GOLD, {1.0f, 0.5f}, 0.0f, false, false));
  step();
  ASSERT_EQ(drops.item_count(), 1);
  ns_reward::reward_obj* coin = drops.items()[0].get();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->current_state(), drop_state::MOVE);
  seconds(0.75);
  EXPECT_EQ(coin->current_state(), drop_state::ARRIVED);  // at rest, nothing granted yet
  EXPECT_EQ(wallet().gold(), 0);
  until_all_complete(drops);
  ASSERT_TRUE(coin->is_complete());
  EXPECT_EQ(wallet().gold(), 1);
  ASSERT_EQ(trace.events("reward_grant").size(), 1u);
  EXPECT_EQ(trace.events("reward_grant")[0].value("amount", 0), 1);

  // A finished coin is pooled, still listed until the reset of finished drops,
  // and the next gold drop reuses it at once.
  EXPECT_EQ(drops.pool_count(), 1);
  EXPECT_EQ(drops.item_count(), 1);
  EXPECT_FALSE(coin->owner().active_self());
  drops.reset_complete_items();
  EXPECT_EQ(drops.item_count(), 0);
  EXPECT_EQ(drops.pool_count(), 1);
  ASSERT_TRUE(drops.make_reward_obj(reward_type::GOODS, GOLD, {0.0f, 0.0f}, 0.0f, false, false));
  ASSERT_EQ(drops.item_count(), 1);
  EXPECT_EQ(drops.items()[0].get(), coin);
  EXPECT_EQ(drops.pool_count(), 0);
}

TEST_F(game_scene_drops, a_gold_shower_shares_its_amount_among_its_coins) {
  struct kase {
    const char* what;
    std::int64_t gold;
    bool is_boss;
    int coins_min, coins_max;
  };
  const kase cases[] = {
      {"a boss's gold", 100, true, 30, 30},
      {"other gold", 100, false, 5, 10},
      {"less gold than coins", 3, true, 3, 3},
      {"no gold", 0, true, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    wallet().reset();
    shower drops;
    ns_reward::reward_data_list list;
    list.add_item(reward_type::GOODS, GOLD, k.gold, false);
    if (k.gold <= 0) list.items().push_back(goods(GOLD, 0));  // the list refuses an empty entry itself
    ASSERT_TRUE(drops.make_reward_obj(&list, {0.0f, 0.0f}, k.is_boss, false, false));
    step();  // the templates arrive
    const int coins = drops.item_count();
    EXPECT_GE(coins, k.coins_min);
    EXPECT_LE(coins, k.coins_max);
    // The first coin starts at once, the others 0.01 s apart.
    int moving = 0;
    for (const auto& d : drops.items()) moving += d->current_state() == drop_state::MOVE ? 1 : 0;
    EXPECT_EQ(moving, coins > 0 ? 1 : 0);
    until_all_complete(drops);
    EXPECT_EQ(wallet().gold(), k.gold);
  }

  // Two gold entries make two showers, each starting at once.
  shower drops;
  ns_reward::reward_data_list list;
  list.items().push_back(goods(GOLD, 40));
  list.items().push_back(goods(GOLD, 60));
  ASSERT_TRUE(drops.make_reward_obj(&list, {0.0f, 0.0f}, true, false, false));
  step();
  EXPECT_EQ(drops.item_count(), 60);
  int moving = 0;
  for (const auto& d : drops.items()) moving += d->current_state() == drop_state::MOVE ? 1 : 0;
  EXPECT_EQ(moving, 2);
  seconds(0.3);
  for (const auto& d : drops.items()) EXPECT_NE(d->current_state(), drop_state::IDLE);

  ns_reward::reward_data_list empty;
  EXPECT_FALSE(drops.make_reward_obj(&empty, {0.0f, 0.0f}, true, false, false));
  EXPECT_FALSE(drops.make_reward_obj(static_cast<const ns_reward::reward_data_list*>(nullptr), {0.0f, 0.0f}, true,
                                     false, false));
}

TEST_F(game_scene_drops, removals_resets_and_the_sale_coins) {
  ns_scene_game::util_reward drops;
  EXPECT_FALSE(drops.remove_item(reward_type::NONE, 0));
  EXPECT_FALSE(drops.remove_item(reward_type::GOODS, -1));
  EXPECT_FALSE(drops.make_reward_obj(goods(GOLD, 0), {0.0f, 0.0f}, 0.0f, false, false));
  EXPECT_FALSE(drops.make_reward_obj(std::shared_ptr<ns_reward::reward_data>(), {0.0f, 0.0f}, 0.0f, false, false));

  ASSERT_TRUE(drops.make_reward_obj(goods(GOLD, 2), {0.0f, 0.0f}, 0.0f, false, false));
  ASSERT_TRUE(drops.make_reward_obj(goods(GOLD, 3), {0.0f, 0.0f}, 0.0f, false, false));
  step();
  ASSERT_EQ(drops.item_count(), 2);
  EXPECT_EQ(drops.items()[0]->owner().name(), "reward_obj_gold");
  EXPECT_FALSE(drops.remove_item(reward_type::GOODS, RUBY));
  EXPECT_EQ(drops.item_count(), 2);

  // A finished drop stays pooled through a reset and serves the next drop.
  until_all_complete(drops);
  EXPECT_EQ(wallet().gold(), 5);
  EXPECT_EQ(drops.pool_count(), 2);
  ASSERT_TRUE(drops.reset());
  step();
  EXPECT_EQ(drops.item_count(), 0);
  EXPECT_EQ(drops.pool_count(), 2);
  ASSERT_TRUE(drops.make_reward_obj(goods(GOLD, 1), {0.0f, 0.0f}, 0.0f, false, false));
  ASSERT_EQ(drops.item_count(), 1);
  EXPECT_EQ(drops.pool_count(), 1);  // made at once, from the pool
  // A reset destroys a drop still in play: it never grants.
  ASSERT_TRUE(drops.reset());
  step();
  EXPECT_EQ(drops.item_count(), 0);
  seconds(4.0);
  EXPECT_EQ(wallet().gold(), 5);

  // An equipment sale: ten coins in the sale look, 0.01 s apart, granting nothing.
  ASSERT_TRUE(drops.take_equipment_sell_reward({1.0f, 1.0f}));
  step();
  ASSERT_EQ(drops.item_count(), 10);
  std::set<std::string> names;
  for (const auto& d : drops.items()) names.insert(d->owner().name());
  EXPECT_EQ(names, std::set<std::string>{"reward_obj_gold_sell"});
  until_all_complete(drops);
  EXPECT_EQ(wallet().gold(), 5);
  // A removal grants what the drops of that kind carry at once.
  ASSERT_TRUE(drops.make_reward_obj(goods(GOLD, 4), {0.0f, 0.0f}, 0.0f, false, false));
  step();
  EXPECT_TRUE(drops.remove_item(reward_type::GOODS, GOLD));
  EXPECT_EQ(wallet().gold(), 9);
  EXPECT_FALSE(drops.take_dead_reward({}, {}, 0, 0));
  EXPECT_TRUE(drops.take_clear_reward({}, {}, 0, 0, 1.0f));
}

}  // namespace
