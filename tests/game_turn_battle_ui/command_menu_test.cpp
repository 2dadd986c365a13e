// The command menu on its sample scene, driven by the script driver as a
// player acts, for what a script alone cannot set up: a phone's hold, a
// later turn, the enemy's command, and a defence that cannot win.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/content/content.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/startup/startup.h"
#include "game/turn_battle/ui/command/normal_page.h"
#include "game/turn_battle/ui/command/skill_page.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/skill/skill_mgr.h"
#include "tests/support/trace_capture.h"

namespace {

using E = ns_battle::battle_enum;
using team_type = ns_team::team_enum::team_type;
// Everything the tests look up in the menu lies under this object; path() adds the rest, with [n]
// picking the nth of several like-named children.
constexpr const char* PART = "command_menu_sample/command/command_menu_p/controller/part";

// Loads the sample scene in a full runtime and lets a script driver press its buttons. Script
// errors collect in `err`, which the assertions print when a run fails.
struct command_menu_fixture : ::testing::Test {
  std::unique_ptr<engine::runtime> rt;
  engine::manual_clock* clock = nullptr;
  std::ostringstream out, err;
  std::unique_ptr<app::script::driver> d;

  void start(bool in_is_mobile) {
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    // Set before the scene loads, so the menu is built for the right kind of device from the
    // start.
    rt->device().is_mobile = in_is_mobile;
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    engine::renderer_config cfg;
    cfg.mode = engine::renderer_config::backend::surface;
    engine::renderer::install(*rt, cfg);
    // Real device events are not polled, so the script driver is the only source of input and a
    // mouse on the test machine cannot disturb a run.
    engine::input::install(*rt).poll_sdl = false;
    engine::ui::event_system::install(*rt);
    app::register_content(*rt);
    ns_startup::start(*rt);
    // The pets' skills are drawn at random: the same draw every run.
    game_random::seed(7);
    ASSERT_TRUE(rt->load_scene_now("command_menu_sample"));
    d = std::make_unique<app::script::driver>(*rt, *clock, out, err);
    // One step before the test looks, so the freshly loaded scene has run a frame.
    d->step();
  }
  void TearDown() override {
    // The driver was built on references to the runtime and the clock, so it goes before them.
    d.reset();
    rt.reset();
    // The popup manager is a singleton that outlives the runtime; without the reset, an overview
    // left open by one test would still be recorded in the next.
    ns_popup::popup_mgr::instance().reset();
  }
  // Returns the driver's result, 0 when every script line succeeded.
  int run(const std::string& script) {
    std::istringstream in(script);
    return d->run(in);
  }
  std::string path(const std::string& in_rest) const { return std::string(PART) + "/" + in_rest; }
  // The active buttons of a page's list.
  int active_children(const std::string& in_list) const {
    engine::game_object* l = d->find(path(in_list));
    // A missing list gives -1, so a wrong path cannot pass for an empty page where a test expects
    // 0.
    if (!l) return -1;
    int n = 0;
    // Buttons already marked for destruction can still be among the children, so they are left out
    // of the count.
    for (std::size_t i = 0; i < l->child_count(); ++i)
      if (l->child(i)->active_self() && !l->child(i)->destroy_pending()) ++n;
    return n;
  }
};

// Tries a right click, a short hold and a long hold on the same skill, with one trace running
// throughout, so the counts add up over the whole test.
TEST_F(command_menu_fixture, on_a_phone_a_hold_opens_a_skills_overview_and_a_short_tap_chooses_it) {
  start(true);
  trace_capture t;
  ASSERT_EQ(run("press " + path("normal/list/normal_item_p[0]") + "\nwait 20\n"), 0) << err.str();
  auto* help = d->find(path("skill/txt_help"))->get_component<engine::ui::text>();
  EXPECT_EQ(help->get_text(), "Hold a skill to see what it does.");
  // A right click means nothing on a phone.
  ASSERT_EQ(run("press " + path("skill/list/skill_item_p[0]") + " right\nwait 5\n"), 0) << err.str();
  EXPECT_TRUE(t.events("popup_show").empty());
  // Held for 0.1 s: released before the overview, so it is a tap.
  ASSERT_EQ(run("hold " + path("skill/list/skill_item_p[0]") + " 6\nwait_event \"event\":\"command\" 5\n"), 0)
      << err.str();
  EXPECT_TRUE(t.events("popup_show").empty());
  // Held for 0.25 s: the overview opens, and lifting the finger off it chooses nothing.
  ASSERT_EQ(run("press command_menu_sample/buttons/btn_attack\npress " + path("normal/list/normal_item_p[0]") +
                "\nwait 20\nhold " + path("skill/list/skill_item_p[0]") + " 15\nwait_event \"index\":2 5\nwait 5\n"),
            0)
      << err.str();
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::SKILL_OVERVIEW));
  // The one command is the earlier tap's; the long hold added none.
  EXPECT_EQ(t.events("command").size(), 1u);
}

TEST_F(command_menu_fixture, the_newcomers_arrow_shows_in_the_first_turn_only) {
  start(false);
  EXPECT_TRUE(d->find(path("normal/list/normal_item_p[0]/arrow_help"))->active_self());
  EXPECT_FALSE(d->find(path("normal/list/normal_item_p[1]/arrow_help"))->active_self());
  // The turn counter is set by hand instead of playing a turn, and pressing the attack button then
  // shows the menu again with the new count.
  ns_battle::battle_info_mgr::instance().turn_count_total = 2;
  ASSERT_EQ(run("press command_menu_sample/buttons/btn_attack\nwait 1\n"), 0) << err.str();
  EXPECT_FALSE(d->find(path("normal/list/normal_item_p[0]/arrow_help"))->active_self());
}

TEST_F(command_menu_fixture, while_the_enemy_gives_the_command_both_pages_are_empty) {
  start(false);
  // The page starts filled, so the zeros below show that it was emptied and not that it never had
  // buttons.
  EXPECT_EQ(active_children("normal/list"), 4);
  auto& info = ns_battle::battle_info_mgr::instance();
  info.current_turn_team_type_attack = team_type::ENEMY_TEAM;
  info.current_turn_command = E::command_turn::ATTACK;
  auto& events = ns_battle::battle_event_mgr::instance();
  events.dispatch_command_visible(true);
  // The buttons are counted after a frame, once the page has handled the event.
  d->step();
  EXPECT_EQ(active_children("normal/list"), 0);
  events.dispatch_command_skill_show();
  d->step();
  EXPECT_EQ(active_children("skill/list"), 0);
}

TEST_F(command_menu_fixture, a_defence_that_would_still_lose_the_clash_highlights_nothing) {
  start(false);
  ASSERT_EQ(run("press command_menu_sample/buttons/btn_defend\npress " + path("normal/list/normal_item_p[0]") +
                "\nwait 2\n"),
            0)
      << err.str();
  // Against the wild pet's first skill at its first level the best answer
  // is highlighted.
  auto& info = ns_battle::battle_info_mgr::instance();
  // Keeps the attack the sample scene chose and replaces only its skill object, so that this case
  // and the stronger one differ in level alone.
  const int attack_index = info.skill_info_attack()->index();
  info.set_skill_info_attack(std::make_shared<ns_skill::skill_info>(attack_index, team_type::ENEMY_TEAM));
  ns_battle::battle_event_mgr::instance().dispatch_command_skill_show();
  d->step();
  auto* page = d->find(path("skill"))->get_component<ns_scene_control::command::skill::part_skill>();
  ASSERT_NE(page, nullptr);
  const int best = page->skill_index_recommand();
  ASSERT_GE(best, 0);
  // Counted over all four buttons, so a highlight left on a second one would fail the test.
  int highlighted = 0;
  for (int i = 0; i < 4; ++i)
    if (d->find(path("skill/list/skill_item_p[" + std::to_string(i) + "]/highlight"))->active_self()) ++highlighted;
  EXPECT_EQ(highlighted, 1);

  // An attack at the top skill level that no answer of this pet outclashes.
  auto strong = std::make_shared<ns_skill::skill_info>(attack_index, team_type::ENEMY_TEAM);
  // Fifty times the experience figure for the top level, to put the attack well past anything the
  // pet can answer.
  strong->set_exp(ns_skill::skill_mgr::instance().get_exp_need(ns_skill::skill_mgr::instance().lv_max()) * 50);
  info.set_skill_info_attack(strong);
  ns_battle::battle_event_mgr::instance().dispatch_command_skill_show();
  d->step();
  // -1 stands for no recommendation. The same page component is asked again, so the earlier choice
  // has to be cleared when the page is shown anew.
  EXPECT_EQ(page->skill_index_recommand(), -1);
  for (int i = 0; i < 4; ++i) {
    engine::game_object* b = d->find(path("skill/list/skill_item_p[" + std::to_string(i) + "]"));
    ASSERT_NE(b, nullptr);
    // Both markers are checked on each button, since either one left on would still point the
    // player at a losing answer.
    EXPECT_FALSE(b->find_child("highlight")->active_self()) << i;
    EXPECT_FALSE(b->find_child("recommand")->active_self()) << i;
  }
}

}  // namespace
