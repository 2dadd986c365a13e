// What the saved data and the session ask of the scenes is answered by the
// game's scene manager (the auto-save's refusal in the login scene is in
// auto_save_test).
#include "net_save_fixture.h"

#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/scenes/core/scene_mgr.h"

namespace {

using index = ns_scene::scene_enum::index;

// Puts the scene manager into a chosen scene with reset_scene and checks what other code learns of
// it through the seam. One test reads the answers directly. The other raises a session error and
// looks at the pause flag, which must follow the kind of scene.
class scene_questions_test : public net_save_fixture {
 protected:
  const ns_scene::scene_questions& scenes() { return ns_seam::ask<ns_scene::scene_questions>(); }
  void stand_in(index in_index) { ns_scene::scene_mgr::instance()->reset_scene(in_index); }
};

TEST_F(scene_questions_test, the_scene_managers_current_scene_answers) {
  ASSERT_NE(ns_scene::scene_mgr::instance(), nullptr);
  EXPECT_TRUE(scenes().has_scene_mgr());
  struct row {
    index scene;
    bool login, battle;
  };
  // The two columns are independent answers: a scene may be neither, as SETTING_M and NONE are, so
  // "not login" must not be read as "battle".
  const row rows[] = {{index::LOGIN_M, true, false},        {index::LOGIN_P, true, false},
                      {index::GAME_M, false, true},         {index::GAME_CONTROL_P, false, true},
                      {index::DUNGEON_MAZE_M, false, true}, {index::DUNGEON_MAZE_P, false, true},
                      {index::SETTING_M, false, false},     {index::NONE, false, false}};
  for (const row& r : rows) {
    stand_in(r.scene);
    EXPECT_EQ(scenes().scene_index_current(), r.scene);
    EXPECT_EQ(scenes().is_current_scene_login(), r.login) << ns_scene::scene_enum::index_name(r.scene);
    EXPECT_EQ(scenes().is_current_scene_battle(), r.battle) << ns_scene::scene_enum::index_name(r.scene);
  }
}

TEST_F(scene_questions_test, an_error_pauses_the_game_in_a_battle_scene_only) {
  auto& info = game_info_mgr::instance();
  for (index scene : {index::SETTING_M, index::DUNGEON_MAZE_P}) {
    // Cleared in each round, so a pause seen below comes from this round's set_error and not from
    // an earlier state.
    info.set_is_error(false);
    info.set_is_pause(false);
    stand_in(scene);
    EXPECT_TRUE(ns_network::session::instance().set_error());
    EXPECT_EQ(info.is_pause(), scene == index::DUNGEON_MAZE_P) << ns_scene::scene_enum::index_name(scene);
  }
  // The battle scene runs last and leaves the pause on in a singleton, so both flags are put back.
  info.set_is_error(false);
  info.set_is_pause(false);
}

}  // namespace
