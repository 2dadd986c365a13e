// The take-result and detail popups and the tiles they show, from their
// templates: lines for what was granted, their staggered appearance, the
// close guard, scrolling, and the receive-type marks.
#include "tests/game_economy/economy_fixture.h"

#include "engine/core/runtime.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/util_mgr.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/reward/reward_popups.h"
#include "game/economy/reward/reward_templates.h"

namespace {

using namespace ns_reward;
using rt_label = reward_enum::receive_type;

// Opens the popups from their registered templates under the object tagged popup and moves the
// clock by hand, which makes the timing of lines and of the close guard exact.
struct reward_popups : economy_fixture {
  engine::game_object& layer() { return *rt_->find_with_tag("popup"); }
  // Returns null when the template yields no object or the object lacks the wanted component, so
  // callers assert on the result before using it.
  template <class P>
  P* open(const char* in_path) {
    engine::game_object* o = rt_->instantiate(in_path, &layer());
    return o ? o->get_component<P>() : nullptr;
  }
  // Makes the given number of valid entries. The index cycles through 0 to 13 and the amount is i
  // + 1, so it is never zero: entry 14 is goods 0 with an amount of 15.
  static std::shared_ptr<reward_data_list> goods_list(int in_count) {
    auto l = std::make_shared<reward_data_list>();
    for (int i = 0; i < in_count; ++i) l->add_item(reward_type::GOODS, i % 14, i + 1, false);
    return l;
  }
  // A line whose tween has not been created yet counts as not playing, so this can be asked before
  // the line's turn comes.
  static bool playing(take_result::item* in_line) {
    auto* t = in_line->tween_.get() ? in_line->tween_->current() : nullptr;
    return t && t->is_playing();
  }
  // Turns seconds into whole steps of 1/64 s, rounded to the nearest. 0.11 s gives 7 steps and 0.1
  // s gives 6.
  void seconds(double s) { step(static_cast<int>(s * 64 + 0.5)); }
};

TEST_F(reward_popups, the_take_result_lists_what_was_granted_one_line_after_another) {
  ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
  // Four rewards are handed over but the trophy is refused, so the popup is built from the three
  // granted currencies and not from the list that was asked for.
  reward_data_list handed;
  handed.add_item(reward_type::GOODS, 0, 40, true);
  handed.add_item(reward_type::TROPHY, 2, 1, true);
  handed.add_item(reward_type::GOODS, 1, 3, true);
  handed.add_item(reward_type::GOODS, 13, 2, true);
  const take_report got = reward_mgr::instance().take(&handed, "test");
  auto granted = std::make_shared<reward_data_list>(&got.granted);
  ASSERT_EQ(granted->count(), 3);

  auto* p = open<take_result::reward_take_result>(PATH_POPUP_TAKE_RESULT);
  ASSERT_NE(p, nullptr);
  // set_info expects three values in this order: the list, whether it went to the mail box, and a
  // further flag.
  ASSERT_TRUE(p->set_info(util_mgr::instance().make_obj_list({granted, false, false})));
  const auto* lines = p->list_->items();
  ASSERT_EQ(lines->size(), 3u);
  // Lines keep the order of the granted list, so each tile is compared with the entry at the same
  // position.
  for (std::size_t i = 0; i < lines->size(); ++i) {
    auto* tile = (*lines)[i]->reward_item_.get();
    EXPECT_EQ(tile->reward_index(), granted->get_item(static_cast<int>(i))->index());
    EXPECT_EQ(tile->list_item_->img_pic_->get_sprite(),
              reward_mgr::instance().get_pic(granted->get_item(static_cast<int>(i)).get()));
  }
  EXPECT_FALSE(p->txt_help_->owner().active_self());  // not a mailed delivery
  EXPECT_FALSE(p->scroll_->enabled());

  // Lines appear at 0, 0.1 and 0.2 s; the dark layer closes it after 0.5 s.
  step();
  EXPECT_TRUE(playing((*lines)[0]));
  EXPECT_FALSE(playing((*lines)[1]));
  EXPECT_FALSE(p->is_hide_when_click_dark_layer());
  EXPECT_FALSE(p->game_obj_close_msg_->active_self());
  seconds(0.11);
  EXPECT_TRUE(playing((*lines)[1]));
  EXPECT_FALSE(playing((*lines)[2]));
  seconds(0.11);
  EXPECT_TRUE(playing((*lines)[2]));
  seconds(0.2);
  EXPECT_FALSE(p->is_hide_when_click_dark_layer());
  seconds(0.1);
  EXPECT_TRUE(p->is_hide_when_click_dark_layer());
  EXPECT_TRUE(p->game_obj_close_msg_->active_self());
}

TEST_F(reward_popups, the_take_result_refuses_a_spoiled_list_and_scrolls_only_a_long_one) {
  auto* p = open<take_result::reward_take_result>(PATH_POPUP_TAKE_RESULT);
  ASSERT_NE(p, nullptr);
  auto spoiled = goods_list(2);
  // The entry is pushed straight into the items with an amount of 0. That one invalid entry makes
  // the popup refuse the whole list.
  spoiled->items().push_back(std::make_shared<reward_data>(reward_type::GOODS, 0, 0));
  EXPECT_FALSE(p->set_info(util_mgr::instance().make_obj_list({spoiled, false, false})));
  // Here the list is good but the third value is missing, which is refused as well.
  EXPECT_FALSE(p->set_info(util_mgr::instance().make_obj_list({goods_list(2), false})));

  struct kase {
    int count;
    bool scrolls;
  };
  // Sixteen lines still fit and the seventeenth turns scrolling on. Each case opens its own popup,
  // so no state carries over.
  for (const kase k : {kase{16, false}, kase{17, true}}) {
    auto* q = open<take_result::reward_take_result>(PATH_POPUP_TAKE_RESULT);
    ASSERT_TRUE(q->set_info(util_mgr::instance().make_obj_list({goods_list(k.count), true, false})));
    EXPECT_EQ(q->scroll_->enabled(), k.scrolls) << k.count;
    EXPECT_TRUE(q->txt_help_->owner().active_self());  // delivered to the mail box
  }
  // Three lines wait 0.5 s. The longer lists tested wait 0.2 s per line: 4 lines give 0.8 s and 20
  // give 4 s.
  EXPECT_EQ(take_result::reward_take_result::close_guard_sec(3), 0.5f);
  EXPECT_FLOAT_EQ(take_result::reward_take_result::close_guard_sec(4), 0.8f);
  EXPECT_FLOAT_EQ(take_result::reward_take_result::close_guard_sec(20), 4.0f);
}

TEST_F(reward_popups, the_detail_names_the_reward_and_hides_a_count_of_one) {
  // The two amounts sit on either side of the rule: 1 hides the count text and 5 shows it.
  for (std::int64_t value : {1, 5}) {
    auto* p = open<overview::reward_overview>(PATH_POPUP_OVERVIEW);
    ASSERT_NE(p, nullptr);
    auto ruby = std::make_shared<reward_data>(reward_type::GOODS, 1, value);
    ASSERT_TRUE(p->set_info(util_mgr::instance().make_obj_list({ruby})));
    EXPECT_EQ(p->txt_title_->get_text(), reward_mgr::instance().str_reward(reward_type::GOODS, 1));
    EXPECT_EQ(p->list_reward_->list_item_->txt_count_->owner().active_self(), value != 1) << value;
    EXPECT_FALSE(p->game_obj_btn_take_->active_self());
    EXPECT_EQ(p->reward_index(), 1);
  }
  auto* p = open<overview::reward_overview>(PATH_POPUP_OVERVIEW);
  EXPECT_FALSE(p->set_info(util_mgr::instance().make_obj_list({})));
  // A kind with no amount to show gives an empty text. For goods the owned amount appears, so
  // seven are added first and the digit is looked for, whatever the wording around it.
  EXPECT_EQ(p->str_have(reward_type::TREASURE, 1), "");
  ASSERT_TRUE(ns_goods::goods_mgr::instance().add_goods(reward_type::GOODS, 1, 7, true, "test"));
  EXPECT_NE(p->str_have(reward_type::GOODS, 1).find('7'), std::string::npos);
}

TEST_F(reward_popups, a_tile_picks_its_face_and_its_receive_type_mark) {
  struct kase {
    const char* what;
    reward_type type;
    // The label says why a reward is received, and use_marks says whether the tile may show it.
    // The marks need both, as the second and third cases show.
    rt_label label;
    bool use_marks;
    bool ok;
    bool item_shown, portrait_shown, marks_shown;
  };
  const kase cases[] = {
      {"a currency", reward_type::GOODS, rt_label::FIRST, true, true, true, false, true},
      {"marks not used", reward_type::GOODS, rt_label::FIRST, false, true, true, false, false},
      {"no label", reward_type::GOODS, rt_label::NONE, true, true, true, false, false},
      {"a treasure shows nothing", reward_type::TREASURE, rt_label::FIRST, true, false, false, false, true},
      {"a collaboration is a portrait", reward_type::SOLDIER_COLLAB, rt_label::NONE, true, true, false, true, false},
  };
  for (const auto& k : cases) {
    engine::game_object* o = rt_->instantiate(PATH_LIST_REWARD, &layer());
    auto* tile = o->get_component<list_reward>();
    // Set before set_info, because that call decides which marks to show.
    tile->set_use_receive_type(k.use_marks);
    auto r = std::make_shared<reward_data>(k.type, 1, 3);
    r->set_receive_type(k.label);
    EXPECT_EQ(tile->set_info(r, false, true), k.ok) << k.what;
    EXPECT_EQ(tile->list_item_->owner().active_self(), k.item_shown) << k.what;
    EXPECT_EQ(tile->list_portrait_->owner().active_self(), k.portrait_shown) << k.what;
    EXPECT_EQ(tile->receive_type_list_->owner().active_self(), k.marks_shown) << k.what;
  }

  // EVENT_X2 shows the event and the x2 marks, and the event background.
  engine::game_object* o = rt_->instantiate(PATH_LIST_REWARD, &layer());
  auto* tile = o->get_component<list_reward>();
  tile->set_use_receive_type(true);
  auto r = std::make_shared<reward_data>(reward_type::GOODS, 0, 3);
  // This one label lights two marks together and swaps the normal background for the event one.
  r->set_receive_type(rt_label::EVENT_X2);
  ASSERT_TRUE(tile->set_info(r, false, true));
  auto* marks = tile->receive_type_list_.get();
  EXPECT_TRUE(marks->game_obj_type_event_->active_self());
  EXPECT_TRUE(marks->game_obj_type_x2_->active_self());
  EXPECT_FALSE(marks->game_obj_type_first_->active_self());
  EXPECT_TRUE(tile->list_item_->img_bg_event_->owner().active_self());
  EXPECT_FALSE(tile->list_item_->img_bg_->owner().active_self());
  EXPECT_EQ(tile->list_item_->txt_count_->get_text(), "");  // tiles show no count text

  EXPECT_EQ(marks->type_event_rebirth_->str_ratio(0.0f), "");
  EXPECT_EQ(marks->type_event_rebirth_->str_ratio(20.0f), "+20%");
  // Setting a rebirth ratio replaces the plain event mark with the text +20%. A ratio of 0 yields
  // an empty text.
  EXPECT_TRUE(tile->set_receive_type_event_rebirth(20.0f));
  EXPECT_EQ(marks->type_event_rebirth_->txt_event_->get_text(), "+20%");
  EXPECT_FALSE(marks->game_obj_type_event_->active_self());
}

}  // namespace
