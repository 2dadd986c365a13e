// Buy buttons and the level-up container's bulk offers; the options'
// toggles, volume sliders and popups.
#include "ui_fixture.h"

#include "engine/ui/factory.h"
#include "game/core/conf.h"
#include "game/core/palette/palette.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/goods/goods_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/sound/sound_questions.h"
#include "game/ui/seam_answers.h"
#include "game/core/lang/lang_mgr.h"
#include "game/ui/button/buy_buttons.h"
#include "game/net_save/account_screens/option.h"
#include "game/net_save/account_screens/account_templates.h"
#include "game/ui/templates/popup_templates.h"

namespace {

using ns_popup::popup_enum;
using I = popup_enum::index;

using ns_ui::parts::txt;

// Gives the buttons a wallet the test can fill. The answers keep a pointer to the wallet field, so
// assigning to it changes what the next question about goods returns, with nothing to reinstall.
struct buy_fixture : ui_fixture {
  std::int64_t wallet = 0;
  struct wallet_answers final : ns_goods::goods_questions {
    explicit wallet_answers(const std::int64_t* in_wallet) : wallet(in_wallet) {}
    // The kind of goods and its index are ignored, and holding exactly the amount is enough.
    bool has_goods(ns_reward::reward_enum::type, int, std::int64_t a) const override { return a <= *wallet; }
    const std::int64_t* wallet;
  };
  // Held by pointer so that it can be installed in SetUp and taken out in TearDown, before the
  // base fixture is torn down.
  std::unique_ptr<ns_seam::scoped_answer<ns_goods::goods_questions>> answer;
  void SetUp() override {
    ui_fixture::SetUp();
    answer = std::make_unique<ns_seam::scoped_answer<ns_goods::goods_questions>>(
        std::make_unique<wallet_answers>(&wallet));
  }
  void TearDown() override {
    answer.reset();
    ui_fixture::TearDown();
  }
  engine::game_object& root() { return *rt_->find_with_tag("popup"); }
  // Builds a buy button by hand, with the disabled mark, cost and title that btn_buy refers to. It
  // starts with no cost set; a test gives it one through set_info.
  btn_buy* make_buy(engine::game_object& parent, const char* name) {
    auto* b = engine::ui::factory::make_button(parent, name, {}, "", {1, 1, 1, 1}, {1, 1, 1, 1}, 20);
    engine::game_object* disable = rt_->create_object("disable", &b->owner());
    auto* cost = engine::ui::factory::make_text(b->owner(), "cost", {}, "", 20, {1, 1, 1, 1});
    auto* title = engine::ui::factory::make_text(b->owner(), "title", {}, "", 20, {1, 1, 1, 1});
    auto* buy = b->owner().add_component<btn_buy>();
    buy->game_obj_disable_ = engine::ref<engine::game_object>(disable);
    buy->txt_cost_ = engine::ref<engine::ui::text>(cost);
    buy->txt_title_ = engine::ref<engine::ui::text>(title);
    // Called only once the references are set, since the state is drawn on the objects they point
    // to.
    buy->refresh_state();
    return buy;
  }
};

TEST_F(buy_fixture, a_button_the_wallet_cannot_pay_is_marked_yet_still_clicks) {
  auto* b = make_buy(root(), "buy");
  int clicks = 0;
  b->btn_->on_click.add_listener([&] { ++clicks; });
  // One short of the cost of 100; the wallet is later raised to exactly 100 to test the other side
  // of the limit.
  wallet = 99;
  EXPECT_TRUE(b->set_info(0, 100, false));
  // The set_info call succeeded, yet the button is not interactable: its result tells whether the
  // cost was accepted, not whether it can be paid.
  EXPECT_FALSE(b->interactable());
  EXPECT_TRUE(b->game_obj_disable_->active_self());
  const engine::color red = b->txt_cost_->color();
  EXPECT_GT(red.r, 0.9f);
  EXPECT_LT(red.g, 0.5f);
  step();
  click(&b->owner());
  // Not being interactable changes only the look here. The click still reaches the listener, so a
  // handler can't take a click as proof that the player can pay.
  EXPECT_EQ(clicks, 1);
  wallet = 100;
  b->set_info(0, 100, false);
  EXPECT_TRUE(b->interactable());
  EXPECT_FALSE(b->game_obj_disable_->active_self());
  EXPECT_FLOAT_EQ(b->txt_cost_->color().g, 1.0f);
  // A cost of nothing never passes the wallet test; a negative one is refused.
  EXPECT_TRUE(b->set_info(0, 0, false));
  // The wallet holds 100 and would answer yes to a cost of 0, so this result comes from the
  // button's own rule and not from has_goods.
  EXPECT_FALSE(b->interactable());
  EXPECT_FALSE(b->set_info(0, -1, false));
  // A cost that is absent is refused in the same way as a negative one.
  EXPECT_FALSE(b->set_info(std::nullopt, false));
  // Without colour change the text stays white.
  b->is_color_change_ = false;
  b->refresh_state();
  EXPECT_FLOAT_EQ(b->txt_cost_->color().g, 1.0f);
}

TEST_F(buy_fixture, setting_interactable_to_its_value_leaves_the_look) {
  auto* b = make_buy(root(), "buy");
  b->set_interactable(false);
  // Serves as a marker: had the second call drawn the look again, the disabled mark would be
  // active once more.
  b->game_obj_disable_->set_active(false);  // changed by hand
  b->set_interactable(false);
  EXPECT_FALSE(b->game_obj_disable_->active_self());
}

TEST(btn_levelup_cost, the_amount_held_is_red_while_short) {
  // The arguments are the amount needed, then the amount held, while the text shows the held
  // amount first. Only the held part is coloured.
  EXPECT_EQ(ns_common_ui::btn_levelup::str_cost(10, 3), "<color=#FF7070>3</color>/10");
  // Holding exactly what is needed is not short, so there is no colour tag.
  EXPECT_EQ(ns_common_ui::btn_levelup::str_cost(10, 10), "10/10");
  EXPECT_EQ(ns_common_ui::btn_levelup::str_cost(2000, 1500), "<color=#FF7070>1,500</color>/2,000");
}

// A container whose level costs one gold a level, with a set affordable count.
class test_container : public btn_container_abstract {
 public:
  // The answer of calc_levelup_add_max. Buying does not lower it, so a test sets it anew for each
  // case.
  int affordable = 0;
  int bought = 0;
  // The level itself has no part in the price: ten levels more cost 10 whatever the level. Adding
  // none or fewer has no cost at all, which is not the same as a cost of 0.
  ns_button::cost calc_levelup_cost(int, int in_lv_add) override {
    if (in_lv_add <= 0) return std::nullopt;
    return ns_button::cost_data{0, 0, in_lv_add};
  }
  int calc_levelup_add_max() override { return affordable; }
  // Adds up the levels without asking the wallet or the affordable count, so bought shows exactly
  // how many levels the container asked for.
  bool do_levelup_internal(int in_lv_add, bool) override {
    if (in_lv_add <= 0) return false;
    bought += in_lv_add;
    return true;
  }
  // Answers false and does nothing until the single button is set. The fixture can assign the
  // buttons only after add_component has made the container, and then calls init itself.
  bool init() override { return btn_levelup_.get() ? btn_container_abstract::init() : false; }
};

struct container_fixture : buy_fixture {
  test_container* c = nullptr;
  engine::game_object* holder = nullptr;
  void SetUp() override {
    buy_fixture::SetUp();
    // Far more than any cost in these tests, so only the affordable count decides which offers
    // appear.
    wallet = 1'000'000;
    engine::game_object& row = *rt_->create_object("row", &root());
    engine::ui::ensure_rect_transform(row);
    // Holds the +10 and +100 offers only. The max offer sits directly in the row, so it can stay
    // visible while the holder is hidden.
    holder = rt_->create_object("multi", &row);
    auto multi = [&](engine::game_object& parent, const char* name) {
      auto* b = make_buy(parent, name);
      auto* m = b->owner().add_component<btn_levelup_multi>();
      // The offer and the buy button it drives are components of the same object, so hiding that
      // object hides both.
      m->btn_buy_ = engine::ref<btn_buy>(b);
      return m;
    };
    auto* one = make_buy(row, "one");
    auto* m10 = multi(*holder, "m10");
    auto* m100 = multi(*holder, "m100");
    auto* mmax = multi(row, "mmax");
    c = row.add_component<test_container>();
    c->btn_levelup_ = engine::ref<btn_buy>(one);
    c->btn_levelup_10_ = engine::ref<btn_levelup_multi>(m10);
    c->btn_levelup_100_ = engine::ref<btn_levelup_multi>(m100);
    c->btn_levelup_max_ = engine::ref<btn_levelup_multi>(mmax);
    c->game_obj_container_multi_ = engine::ref<engine::game_object>(holder);
    c->init();
  }
  // Reads the offer's own flag and not its parents', so a hidden holder does not make its offers
  // count as off.
  bool on(btn_levelup_multi* m) { return m->owner().active_self(); }
};

TEST_F(container_fixture, bulk_offers_follow_the_affordable_count_after_a_level_up) {
  // After init even the single button stays hidden; the first set_btn_levelup brings it up.
  EXPECT_FALSE(c->btn_levelup_->owner().active_self());
  ASSERT_TRUE(c->set_btn_levelup(1, false));
  EXPECT_TRUE(c->btn_levelup_->owner().active_self());
  EXPECT_EQ(c->btn_levelup_->title(), txt("LEVELUP"));
  EXPECT_FALSE(on(c->btn_levelup_max_.get()));  // no level-up bought yet
  // With 50 affordable, +10 and a max of +50 are offered but not +100. With exactly 10 the max
  // offer already says +10, so the separate +10 is off and the holder, left empty, is hidden. With
  // 0 nothing is offered.
  struct row {
    int affordable;
    bool m10, m100, max, holder;
  } rows[] = {{150, true, true, true, true}, {50, true, false, true, true}, {10, false, false, true, false},
              {0, false, false, false, false}};
  for (const row& r : rows) {
    c->affordable = r.affordable;
    // The order matters: the click marks that a level-up took place, and the next set_btn_levelup
    // uses that mark to bring up the offers and clears it.
    c->onLevelupClick();
    EXPECT_TRUE(c->did_levelup_prev());
    c->set_btn_levelup(2, false);
    EXPECT_FALSE(c->did_levelup_prev());
    EXPECT_EQ(on(c->btn_levelup_10_.get()), r.m10) << r.affordable;
    EXPECT_EQ(on(c->btn_levelup_100_.get()), r.m100) << r.affordable;
    EXPECT_EQ(on(c->btn_levelup_max_.get()), r.max) << r.affordable;
    EXPECT_EQ(holder->active_self(), r.holder) << r.affordable;
    if (r.max) {
      EXPECT_EQ(c->btn_levelup_max_->lv_add(), r.affordable);
      EXPECT_EQ(c->btn_levelup_max_->btn_buy_->title(), std::string("+").append(std::to_string(r.affordable)));
    }
  }
  // The last row left nothing affordable and the offers hidden, so they have to be brought back
  // before +100 can be clicked.
  c->affordable = 150;
  c->onLevelupClick();
  c->set_btn_levelup(2, false);
  // The clicks above have already bought levels, so only the difference tells what this one adds.
  const int before = c->bought;
  c->onLevelup100Click();
  EXPECT_EQ(c->bought - before, 100);
}

TEST_F(container_fixture, the_offers_hide_three_seconds_after_the_last_level_up) {
  c->affordable = 150;
  c->onLevelupClick();
  c->set_btn_levelup(1, false);
  EXPECT_TRUE(c->is_btn_multi_hide_timer_ing());
  step(128);  // 2 s
  c->onLevelupClick();
  c->set_btn_levelup(2, false);  // restarts the wait
  // This is 4.5 seconds after the first level-up, so offers that are still shown prove that the
  // second one restarted the three seconds.
  step(160);  // 2.5 s after the second
  EXPECT_TRUE(on(c->btn_levelup_10_.get()));
  // A refresh without a level-up keeps the offers while the wait runs.
  c->set_btn_levelup(3, false);
  EXPECT_TRUE(on(c->btn_levelup_10_.get()));
  // 160 and 40 steps make 3.125 seconds since the second level-up, just past the limit. The
  // refresh in between had no level-up, and the offers hiding now shows that it did not restart
  // the wait.
  step(40);
  EXPECT_FALSE(on(c->btn_levelup_10_.get()));
  EXPECT_FALSE(on(c->btn_levelup_max_.get()));
  EXPECT_FALSE(c->is_btn_multi_hide_timer_ing());
  // And hide_multi hides them at once.
  c->onLevelupClick();
  // Brings the offers up again first, so that the next call, for the same level, has something to
  // hide.
  c->set_btn_levelup(4, false);
  c->set_btn_levelup(4, true);
  EXPECT_FALSE(on(c->btn_levelup_10_.get()));
}

// --- options --------------------------------------------------------------------------------------

struct option_fixture : ui_fixture {
  // The settings live in a singleton that outlasts the fixture, so what the tests change is put
  // back for the next one.
  void TearDown() override {
    auto& i = game_info_mgr::instance();
    i.set_use_damage(true);
    i.set_use_low_spec(false);
    i.set_use_sleep_mode(false);
    i.set_sound_volume_bgm(1.0f);
    ui_fixture::TearDown();
  }
  ns_popup::popup* open_mini() {
    pm().show(I::OPTION_MINI, nullptr);
    // Gives the popup time to open; at 64 steps a second, 20 are about 0.3 seconds.
    step(20);
    return pm().get_popup(I::OPTION_MINI);
  }
  // The path starts at the popup's own object. The result is null when the popup is not there, so
  // callers either check it or open the popup first.
  engine::game_object* mini(const char* path) {
    auto* p = pm().get_popup(I::OPTION_MINI);
    return p ? p->owner().find_child(path) : nullptr;
  }
};

TEST_F(option_fixture, a_damage_toggle_flips_the_setting_and_every_copy_follows) {
  ASSERT_NE(open_mini(), nullptr);
  engine::game_object* layer = rt_->find_with_tag("popup");
  // A second copy made directly from the prefab, beside the one the popup manager opened, so two
  // toggles show one setting.
  engine::game_object* other = rt_->instantiate(std::string(ns_ui::PATH_OPTION) + "option_mini", layer);
  ASSERT_NE(other, nullptr);
  step();
  auto& i = game_info_mgr::instance();
  auto* a = mini("panel/btn_damage/btn_toggle");
  auto* b = other->find_child("panel/btn_damage/btn_toggle");
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(i.use_damage());
  EXPECT_TRUE(a->find_child("on")->active_self());
  click(a);
  step();
  EXPECT_FALSE(i.use_damage());
  EXPECT_TRUE(a->find_child("off")->active_self());
  EXPECT_FALSE(a->find_child("on")->active_self());
  // This copy was never clicked; it can only have followed the setting.
  EXPECT_TRUE(b->find_child("off")->active_self());
  // It still toggles while the click gate refuses (a list scrolls).
  i.set_is_scrolling(true);
  // Calls the handler directly while scrolling is flagged. The flag is lowered straight after,
  // because TearDown does not reset it.
  a->get_component<ns_option::btn_damage>()->onClick();
  i.set_is_scrolling(false);
  EXPECT_TRUE(i.use_damage());
  // No step has run since the call, so the other copy is updated within it.
  EXPECT_TRUE(b->find_child("on")->active_self());
}

TEST_F(option_fixture, low_spec_and_sleep_mode_turn_on_only_after_the_confirmation) {
  ASSERT_NE(open_mini(), nullptr);
  auto& i = game_info_mgr::instance();
  auto* low = mini("panel/btn_speclow/btn_toggle");
  click(low);
  step(20);
  ASSERT_TRUE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  // Asking is not yet agreeing: the setting must stay off while the confirmation is open.
  EXPECT_FALSE(i.use_low_spec());
  pm().hide(I::COMMON_CONFIRM_POPUP, true, true);  // cancelled by the back key
  step(20);
  EXPECT_FALSE(i.use_low_spec());
  click(low);
  step(20);
  click(pm().get_popup(I::COMMON_CONFIRM_POPUP)->owner().find_child("panel/btn_confirm"));
  step(20);
  EXPECT_TRUE(i.use_low_spec());
  EXPECT_TRUE(low->find_child("on")->active_self());
  // No popup may open on the way off, which the check below confirms after the same 20 steps that
  // were enough to open one before.
  click(low);  // off needs no confirmation
  step(20);
  EXPECT_FALSE(i.use_low_spec());
  EXPECT_FALSE(pm().is_show(I::COMMON_CONFIRM_POPUP));

  click(mini("panel/btn_sleep_mode/btn_toggle"));
  step(20);
  auto* desc = pm().get_popup(I::COMMON_CONFIRM_POPUP)->owner().find_child("panel/txt_desc");
  // The description is a template: the number must have taken the place of {0}, so a 1 is present
  // and the placeholder is gone.
  const std::string d = desc->get_component<engine::ui::text>()->get_text();
  EXPECT_NE(d.find('1'), std::string::npos);
  EXPECT_EQ(d.find("{0}"), std::string::npos);
  click(pm().get_popup(I::COMMON_CONFIRM_POPUP)->owner().find_child("panel/btn_confirm"));
  step(20);
  EXPECT_TRUE(i.use_sleep_mode());
}

TEST_F(option_fixture, the_music_slider_stores_clamped_values) {
  ASSERT_NE(open_mini(), nullptr);
  auto* s = mini("panel/slider_bgm")->get_component<ns_option::slider_bgm>();
  ASSERT_NE(s, nullptr);
  // The music player, standing in: it keeps the volume it was given.
  struct music final : ns_sound::sound_questions {
    explicit music(float& in_applied) : applied(in_applied) {}
    void set_bgm_volume(float in_volume) override { applied = in_volume; }
    float& applied;
  };
  // No clamped volume is negative, so a change from -1 proves that the player was really called.
  float applied = -1.0f;
  ns_seam::scoped_answer<ns_sound::sound_questions> player(std::make_unique<music>(applied));
  // One slider event must do two things: store the volume in the settings and pass it on to the
  // player.
  s->onSliderValueChanged(0.0f);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().sound_volume_bgm(), 0.0f);
  EXPECT_FLOAT_EQ(applied, 0.0f);
  // 1.7 is held at 1 and -3 at 0. Each expected value differs from the one stored before, so a
  // call that did nothing would be noticed.
  s->set_current_value(1.7f);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().sound_volume_bgm(), 1.0f);
  s->set_current_value(-3.0f);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().sound_volume_bgm(), 0.0f);
}

TEST_F(option_fixture, the_options_show_the_version_and_warn_a_guest_on_logout) {
  ASSERT_NE(open_mini(), nullptr);
  EXPECT_NE(mini("panel/txt_version")->get_component<engine::ui::text>()->get_text().find(conf::CLIENT_VERSION()), std::string::npos);
  engine::game_object* o = rt_->instantiate(std::string(ns_ui::PATH_OPTION) + "option", rt_->find_with_tag("popup"));
  auto* p = o->get_component<ns_option::option>();
  // The option screen takes a null info and still reports success.
  ASSERT_TRUE(p->set_info(nullptr));
  p->show(true);
  // While it fades in its buttons do nothing.
  p->onLogoutClick();
  // Enough time for a confirmation to have appeared had the early click counted, and for the fade
  // to end so that the next click is heard.
  step(20);
  EXPECT_FALSE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  // The warning looked for below is the one for guests, so the test rests on this state and stops
  // if it does not hold.
  ASSERT_TRUE(game_info_mgr::instance().is_guest());
  p->onLogoutClick();
  step(20);
  ASSERT_TRUE(pm().is_show(I::COMMON_CONFIRM_POPUP));
  auto* desc = pm().get_popup(I::COMMON_CONFIRM_POPUP)->owner().find_child("panel/txt_desc");
  // The warning is recognised by its colour tag and not by its words, so the check does not depend
  // on the wording.
  EXPECT_NE(desc->get_component<engine::ui::text>()->get_text().find(std::string("<color=") + ns_palette::HEX_WARN + ">"), std::string::npos);
}

}  // namespace
