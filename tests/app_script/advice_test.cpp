// Tolu's advice in the sample battle, played through the script driver as
// a player plays it: the bubble left open through a won battle says nothing
// of the old enemy once the next one has come in.
#include <cstdint>
#include <string>

#include "app/content/turn_battle_sample.h"
#include "engine/ui/text.h"
#include "game/core/random/random_source.h"
#include "tests/app_script/game_under_script.h"

namespace {

class advice_script : public game_under_script {
 protected:
  void SetUp() override { start_game(); }
  void TearDown() override {
    stop_game();
    ns_scene_sample::set_turn_battle_sample_setup({});
    game_random::set_global(nullptr);
  }
  void enter(const ns_scene_sample::turn_battle_sample_setup& in_setup, std::uint64_t in_seed) {
    game_random::seed(in_seed);
    ns_scene_sample::set_turn_battle_sample_setup(in_setup);
    ASSERT_TRUE(rt_->load_scene_now(ns_scene_sample::turn_battle_sample_scene::SCENE_NAME));
    driver_->step();
  }
  bool shown(const std::string& in_path) const {
    const engine::game_object* o = driver_->find(in_path);
    return o && o->active_in_hierarchy();
  }
  std::string text_at(const std::string& in_path) const {
    const engine::game_object* o = driver_->find(in_path);
    const auto* t = o ? o->get_component<engine::ui::text>() : nullptr;
    return t ? t->get_text() : std::string();
  }
};

// One turn of the player: the first skill, the bubble left as it is.
constexpr const char* FIGHT_ON = R"(wait 10
press hud/command/command_menu_p/controller/part/normal/list/normal_item_p
wait_for hud/command/command_menu_p/controller/part/skill/list/skill_item_p 10
wait 20
press hud/command/command_menu_p/controller/part/skill/list/skill_item_p
wait_event "event":"command","team":0 60
)";

TEST_F(advice_script, the_bubble_left_open_says_nothing_of_the_old_enemy_once_the_next_one_comes_in) {
  enter({.stage = 21, .pet_index = -1, .player_lv = 14, .player_skill_lv = 3}, 2);
  ASSERT_TRUE(play("advice_next_enemy.script"));
  // The player fights on with the first skill until the wild pet falls.
  bool won = false;
  for (int turn = 0; turn < 12 && !won; ++turn) {
    ASSERT_TRUE(play_text(FIGHT_ON)) << "turn " << turn;
    for (int f = 0; f < 3000; ++f) {
      driver_->step();
      if (shown("hud/result[1]/btn_next")) {
        won = true;
        break;
      }
      if (shown("hud/result[1]/btn_again")) FAIL() << "the sample battle was lost at turn " << turn;
      if (shown("hud/command/command_menu_p/controller/part/normal/list/normal_item_p")) break;
    }
  }
  ASSERT_TRUE(won);
  ASSERT_TRUE(shown("hud/hud_control/hud_talk_advice")) << "the bubble was closed before the next enemy came";
  // What Tolu said last, of the enemy that fell.
  const std::string old_advice = text_at("hud/hud_control/hud_talk_advice/talk/txt_talk");
  ASSERT_FALSE(old_advice.empty());
  ASSERT_TRUE(play_text(R"(press hud/result[1]/btn_next
wait_event "name":"TURN_MY" 3000
wait_event "event":"command_visible","visible":true 60
wait 5
)"));
  // Hidden, or speaking anew: never the old advice.
  if (shown("hud/hud_control/hud_talk_advice")) {
    EXPECT_NE(text_at("hud/hud_control/hud_talk_advice/talk/txt_talk"), old_advice);
  }
}

}  // namespace
