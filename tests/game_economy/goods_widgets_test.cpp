// Goods widgets follow the goods refresh event while shown; slots colour what
// is not held; the overview lists the three main currencies.
#include "tests/game_economy/economy_fixture.h"

#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "game/economy/goods/goods_widgets.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/reward/reward_popups.h"

namespace {

using namespace ns_goods;
namespace factory = engine::ui::factory;

struct goods_widgets : economy_fixture {
  engine::game_object& layer() { return *rt_->find_with_tag("popup"); }
  engine::ui::text* text_on(engine::game_object& o) { return factory::make_text(o, "txt", {}, "", 20.0f); }
  goods_normal* display(int in_goods_type) {
    engine::game_object* o = rt_->create_object("goods", &layer());
    auto* t = text_on(*o);
    auto* d = o->add_component<goods_normal>();
    d->txt_ = engine::ref(t);
    d->refresh();
    d->set_goods_type(in_goods_type);
    return d;
  }
  template <class S>
  S* make_slot() {
    engine::game_object* o = rt_->create_object("slot", &layer());
    auto* t = text_on(*o);
    auto* s = o->add_component<S>();
    s->txt_value_ = engine::ref(t);
    return s;
  }
};

TEST_F(goods_widgets, displays_redraw_for_their_own_type_or_all_types_while_shown) {
  auto* gold = display(0);
  auto* ruby = display(1);
  auto* none = display(-1);
  EXPECT_EQ(none->txt_->get_text(), "0");
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, 1, 1500, true, "test"));
  EXPECT_EQ(ruby->txt_->get_text(), "1,500");
  EXPECT_EQ(gold->txt_->get_text(), "0");

  // A change made without the wallet's refresh shows only on a refresh of all.
  ASSERT_TRUE(wallet().add_goods(0, 20, false, "test"));
  EXPECT_EQ(gold->txt_->get_text(), "0");
  goods().dispatch_goods_refresh(-1, refresh_type::SET, false);
  EXPECT_EQ(gold->txt_->get_text(), "20");

  // Hidden, it keeps listening but redraws only when shown again.
  gold->owner().set_active(false);
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, 0, 5, true, "test"));
  EXPECT_EQ(gold->txt_->get_text(), "20");
  gold->owner().set_active(true);
  EXPECT_EQ(gold->txt_->get_text(), "25");
}

TEST_F(goods_widgets, slots_write_amounts_and_colour_what_is_short) {
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, 0, 99, true, "test"));
  auto* s = make_slot<slot>();
  const engine::color red{1, 0, 0, 1}, white{1, 1, 1, 1};
  ASSERT_TRUE(s->set_info(reward_type::GOODS, 0, 100, false));
  EXPECT_EQ(s->txt_value_->get_text(), "100");
  EXPECT_EQ(s->txt_value_->color(), red);
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, 0, 1, true, "test"));
  s->set_value(100, false);
  EXPECT_EQ(s->txt_value_->color(), white);
  s->set_text_color({0, 0, 1, 1});
  s->set_value(500, true);  // the player's own: the colour stays
  EXPECT_EQ(s->txt_value_->color(), (engine::color{0, 0, 1, 1}));
  EXPECT_FALSE(s->set_info(reward_type::NONE, 0, 1, false));
  EXPECT_FALSE(s->set_info(reward_type::GOODS, -1, 1, false));
  EXPECT_EQ(s->index(), 0);  // a refused slot keeps what it showed

  auto* range = make_slot<slot2>();
  range->set_info(reward_type::GOODS, 1, 5, 5);
  EXPECT_EQ(range->txt_value_->get_text(), "5");
  range->set_info(reward_type::GOODS, 1, 5, 9);
  EXPECT_EQ(range->txt_value_->get_text(), "5-9");

  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, 1, 3, true, "test"));
  auto* need = make_slot<slot3>();
  need->set_info(reward_type::GOODS, 1, 10);
  EXPECT_EQ(need->txt_value_->get_text(), "<color=#FF0000>3</color>/10");
  need->set_info(reward_type::GOODS, 1, 2);
  EXPECT_EQ(need->txt_value_->get_text(), "3/2");
}

// The goods list button's request opens the overview through the popup
// table: gold, ruby and arena coins with their amounts, kept up to date, and
// a row opens the currency's detail.
TEST_F(goods_widgets, the_overview_lists_the_main_currencies_follows_the_wallet_and_opens_a_detail) {
  using ns_popup::popup_enum;
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, g(goods_type::RUBY), 12, true, "test"));
  ASSERT_TRUE(goods().show_overview());
  auto* p = open_popup<overview::goods_overview>(popup_enum::index::GOODS_OVERVIEW);
  ASSERT_NE(p, nullptr);
  const auto* rows = p->list_->items();
  ASSERT_EQ(rows->size(), 3u);
  const int kinds[] = {g(goods_type::GOLD), g(goods_type::RUBY), g(goods_type::PVP_COIN)};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ((*rows)[i]->reward_index(), kinds[i]);
    EXPECT_EQ((*rows)[i]->txt_name_->get_text(), ns_reward::reward_mgr::instance().str_reward(reward_type::GOODS, kinds[i]));
  }
  overview::list_goods* ruby = (*rows)[1];
  EXPECT_EQ(ruby->txt_value_->get_text(), goods().str_value(reward_type::GOODS, g(goods_type::RUBY)));
  const std::string before = ruby->txt_value_->get_text();
  ASSERT_TRUE(goods().add_goods(reward_type::GOODS, g(goods_type::RUBY), 1000, true, "test"));
  EXPECT_NE(ruby->txt_value_->get_text(), before);
  EXPECT_EQ(ruby->txt_value_->get_text(), goods().str_value(reward_type::GOODS, g(goods_type::RUBY)));
  // A press on the ruby row, as the player makes it.
  step(30);
  click(&ruby->owner());
  auto* detail = open_popup<ns_reward::overview::reward_overview>(popup_enum::index::REWARD_OVERVIEW);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->reward_index(), g(goods_type::RUBY));
}

}  // namespace
