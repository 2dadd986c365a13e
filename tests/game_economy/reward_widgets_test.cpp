// The reward lists, the amount slider and the gem row from their templates:
// tiles copied from the hidden template tile, added to or made afresh, a
// tile's press opening the reward's detail; the slider's whole-number bounds
// and its four buttons; the gems shown.
#include "tests/game_economy/economy_fixture.h"

#include "engine/core/runtime.h"
#include "engine/ui/slider.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/reward/reward_popups.h"
#include "game/economy/reward/reward_templates.h"
#include "game/economy/reward/reward_widgets.h"

namespace {

using namespace ns_reward;

// The widgets are made under the object tagged "popup", which must exist before make() runs
// because layer() dereferences it without a check.
struct reward_widgets : economy_fixture {
  engine::game_object& layer() { return *rt_->find_with_tag("popup"); }
  // Null means either that the template could not be made or that its object has no C.
  template <class C>
  C* make(const char* in_path) {
    engine::game_object* o = rt_->instantiate(in_path, &layer());
    return o ? o->get_component<C>() : nullptr;
  }
  static std::shared_ptr<reward_data_list> goods(std::initializer_list<int> in_kinds) {
    auto l = std::make_shared<reward_data_list>();
    // The given number becomes the reward's index within GOODS, the same number get_item() is
    // asked for later; the amount is fixed at 10.
    for (int k : in_kinds) l->add_item(reward_type::GOODS, k, 10, false);
    return l;
  }
};

TEST_F(reward_widgets, the_reward_lists_copy_their_hidden_tile_and_add_or_start_afresh) {
  auto* v2 = make<reward_list_v2>(PATH_REWARD_LIST_V2);
  ASSERT_NE(v2, nullptr);
  ASSERT_NE(v2->prefab_item_.get(), nullptr);
  EXPECT_FALSE(v2->prefab_item_->active_self());
  // The last argument decides whether the old tiles go: true gives 2 tiles here, false then adds
  // one to make 3, and true again leaves just the 1 new tile.
  ASSERT_TRUE(v2->make_items(goods({0, 1}).get(), true, true));
  ASSERT_EQ(v2->items()->size(), 2u);
  // Added to what is there, then made afresh.
  ASSERT_TRUE(v2->make_items(goods({13}).get(), true, false));
  ASSERT_EQ(v2->items()->size(), 3u);
  ASSERT_NE(v2->get_item(reward_type::GOODS, 13), nullptr);
  // Index 6 has not been put in the list yet, so the lookup must give null instead of some other
  // tile.
  EXPECT_EQ(v2->get_item(reward_type::GOODS, 6), nullptr);
  EXPECT_EQ(v2->get_item(reward_type::NONE, 0), nullptr);
  ASSERT_TRUE(v2->make_items(goods({6}).get(), true, true));
  ASSERT_EQ(v2->items()->size(), 1u);
  EXPECT_EQ(v2->get_item(reward_type::GOODS, 13), nullptr);
  // A null list is refused, but the start-afresh flag still takes effect: the one tile left from
  // the call before is gone.
  EXPECT_FALSE(v2->make_items(static_cast<const reward_data_list*>(nullptr), true, true));
  EXPECT_TRUE(v2->items()->empty());

  auto* items = make<reward_list>(PATH_REWARD_LIST);
  ASSERT_NE(items, nullptr);
  // With false as the second argument the tiles are shown while their count text is switched off.
  ASSERT_TRUE(items->make_items(goods({0, 1, 13}).get(), false));
  ASSERT_EQ(items->items()->size(), 3u);
  for (auto* tile : *items->items()) {
    EXPECT_TRUE(tile->owner().active_self());
    EXPECT_FALSE(tile->txt_count_->owner().active_self());
  }
  EXPECT_FALSE(items->prefab_item_->active_self());
  // The tiles stand side by side, not on one another.
  step(2);
  // The positions are read after two frames, and the second tile must begin at or beyond the right
  // edge of the first.
  const auto a = engine::ui::rect_of(&(*items->items())[0]->owner())->world_rect();
  const auto b = engine::ui::rect_of(&(*items->items())[1]->owner())->world_rect();
  EXPECT_GE(b.x, a.x + a.w);
}

TEST_F(reward_widgets, a_tile_press_opens_the_detail_of_its_reward) {
  for (const char* path : {PATH_REWARD_LIST_V2, PATH_REWARD_LIST}) {
    engine::game_object* tile = nullptr;
    // The two list classes take different arguments in make_items(), so this branch just fetches
    // the tile and the press and its checks are shared. Wrapping the path in std::string compares
    // the text, not the addresses.
    if (std::string(path) == PATH_REWARD_LIST_V2) {
      auto* l = make<reward_list_v2>(path);
      ASSERT_TRUE(l->make_items(goods({1}).get(), true, true));
      tile = &(*l->items())[0]->owner();
    } else {
      auto* l = make<reward_list>(path);
      ASSERT_TRUE(l->make_items(goods({1}).get(), true));
      tile = &(*l->items())[0]->owner();
    }
    step(30);
    click(tile->find_child("hit"));
    auto* detail = open_popup<overview::reward_overview>(ns_popup::popup_enum::index::REWARD_OVERVIEW);
    ASSERT_NE(detail, nullptr) << path;
    EXPECT_EQ(detail->reward_index(), 1) << path;
    // The popup is closed before the next round, or the second list could pass on the detail that
    // the first one opened.
    pm().hide(ns_popup::popup_enum::index::REWARD_OVERVIEW, false, false);
    step(10);
  }
}

TEST_F(reward_widgets, the_amount_slider_keeps_whole_values_inside_its_bounds) {
  struct kase {
    int min, max;  // -1 for the one-argument form with max
    bool ok;
    int lo, hi, at;
  };
  // The slider starts at its upper bound. A lone maximum of 5 gives 1..5, but a maximum of 1 would
  // give 1..1 and leave nothing to slide, so the lower bound drops to 0; 3..3 becomes 0..3 in the
  // same way. A maximum of 0 or less is refused.
  const kase cases[] = {
      {-1, 1, true, 0, 1, 1}, {-1, 5, true, 1, 5, 5}, {-1, 0, false, 0, 0, 0},
      {3, 3, true, 0, 3, 3},  {2, 7, true, 2, 7, 7},  {-1, -1, false, 0, 0, 0},
  };
  for (const kase& k : cases) {
    auto* a = make<ns_item::amount_slider>(PATH_AMOUNT_SLIDER);
    ASSERT_NE(a, nullptr);
    // Since -1 stands for the one-argument form, the table cannot hold a real minimum of -1; that
    // refusal is checked after the loop.
    const bool ok = k.min == -1 ? a->set_info(k.max) : a->set_info(k.min, k.max);
    EXPECT_EQ(ok, k.ok) << k.min << ".." << k.max;
    if (!ok) continue;
    EXPECT_EQ(a->value_min(), k.lo) << k.min << ".." << k.max;
    EXPECT_EQ(a->value_max(), k.hi) << k.min << ".." << k.max;
    EXPECT_EQ(a->value_current(), k.at) << k.min << ".." << k.max;
  }
  EXPECT_FALSE(make<ns_item::amount_slider>(PATH_AMOUNT_SLIDER)->set_info(-1, 5));

  // The buttons, pressed as the player presses them.
  auto* a = make<ns_item::amount_slider>(PATH_AMOUNT_SLIDER);
  ASSERT_TRUE(a->set_info(2, 6));
  std::vector<int> heard;
  // The listener joins after set_info(), so the starting value is not heard. It refers to a local
  // vector and must be removed before the test returns.
  a->event_value_changed.add(this, [&heard](int v) { heard.push_back(v); });
  step(30);
  auto press = [&](const char* in_name) {
    click(a->owner().find_child(in_name));
    step(2);
    return a->value_current();
  };
  EXPECT_EQ(press("btn_plus"), 6);  // at the top already
  EXPECT_EQ(press("btn_minus"), 5);
  EXPECT_EQ(press("btn_min"), 2);
  EXPECT_EQ(press("btn_minus"), 2);  // at the bottom already
  EXPECT_EQ(press("btn_plus"), 3);
  EXPECT_EQ(press("btn_max"), 6);
  // Six presses are heard four times, because the plus at 6 and the minus at 2 change nothing.
  EXPECT_EQ(heard, (std::vector<int>{5, 2, 3, 6}));
  a->set_value_current(99);
  EXPECT_EQ(a->value_current(), 6);
  a->event_value_changed.remove(this);
}

TEST_F(reward_widgets, the_gem_row_shows_its_first_gems) {
  auto* gems = make<ns_item::gem_list>(PATH_GEM_LIST);
  ASSERT_NE(gems, nullptr);
  auto shown = [gems] {
    std::string s;
    // One character for each of the five places, '1' where the gem is lit.
    for (int i = 0; i < 5; ++i) s += gems->get_item(i)->game_obj_gem_->active_self() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "00000");
  ASSERT_TRUE(gems->set_info(2));
  EXPECT_EQ(shown(), "11000");
  // More gems than places is no error: 9 lights all five.
  ASSERT_TRUE(gems->set_info(9));
  EXPECT_EQ(shown(), "11111");
  ASSERT_TRUE(gems->set_info(0));
  EXPECT_EQ(shown(), "00000");
  EXPECT_EQ(gems->get_item(5), nullptr);
  EXPECT_EQ(gems->get_item(-1), nullptr);
}

}  // namespace
