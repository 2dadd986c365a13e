#include "game/social/install.h"

#include <memory>

#include "game/core/chat/chat_questions.h"
#include "game/core/seam/seam.h"
#include "game/scenes/maze/maze_ranking.h"
#include "game/scenes/maze/maze_survey.h"
#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_mgr.h"
#include "game/social/ranking/ranking_connect_mgr.h"
#include "game/social/ranking/ranking_mgr.h"
#include "game/social/ranking/ranking_popup.h"
#include "game/social/review/review.h"
#include "game/turn_battle/frame/ranking_questions.h"

namespace ns_social {

namespace {

class maze_ranking_answers final : public ns_dungeon_maze::maze_ranking_questions {
 public:
  bool ranking_maze_set(int in_stage) override {
    return ns_ranking::ranking_connect_mgr::instance().ranking_maze_set_redis(in_stage);
  }
};

class lost_run_ranking_answers final : public ns_scene_control::ranking_questions {
 public:
  bool show_ranking_maze(bool in_is_game_end) override {
    return ns_ranking::ranking_mgr::instance().show_ranking_maze(in_is_game_end);
  }
};

class maze_survey_answers final : public ns_dungeon_maze::maze_survey_questions {
 public:
  bool is_survey_enable() const override { return ns_survey::survey_mgr::instance().is_survey_enable(); }
  bool show_survey_confirm_popup() override { return ns_survey::survey_mgr::instance().show_survey_confirm_popup(); }
};

class chat_answers final : public ns_chat::chat_questions {
 public:
  bool dispatch_channel_set() override { return ns_chat::chat_mgr::instance().dispatch_channel_set(); }
  bool reset_for_scene_change() override {
    ns_chat::chat_mgr::instance().stop_auto_refresh_timer(true);
    ns_chat::chat_spam_prevention_time_mgr::instance().reset();
    return true;
  }
};

}  // namespace

void install_answers() {
  ns_seam::answer<ns_chat::chat_questions>(std::make_unique<chat_answers>());
  ns_seam::answer<ns_dungeon_maze::maze_ranking_questions>(std::make_unique<maze_ranking_answers>());
  ns_seam::answer<ns_scene_control::ranking_questions>(std::make_unique<lost_run_ranking_answers>());
  ns_seam::answer<ns_dungeon_maze::maze_survey_questions>(std::make_unique<maze_survey_answers>());
}

void install(engine::runtime& rt) {
  ns_ranking::register_ranking_templates(rt);
  register_review_templates(rt);
}

}  // namespace ns_social
