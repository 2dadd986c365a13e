/*
 * Connects questions asked by other game modules to the social, pet, battle and economy managers
 * that answer them. Each class implements one abstract interface of an asking module, mostly by
 * forwarding to a singleton, and install_answers gives the seam one object of each. The classes
 * hold no data, so all state stays in the managers, which are looked up at each call.
 * install_answers must therefore run before a module counts on these answers.
 */
#include "game/social/seam_answers.h"

#include <limits>
#include <memory>

#include "game/core/chat/chat_questions.h"
#include "game/core/lang/text_cache_questions.h"
#include "game/core/seam/seam.h"
#include "game/economy/mailbox_questions.h"
#include "game/scenes/maze/maze_ranking.h"
#include "game/scenes/maze/maze_survey.h"
#include "game/net_save/account_screens/account_screen_questions.h"
#include "game/net_save/network/server_setting.h"
#include "game/net_save/network/util_packet_retrieve.h"
#include "game/scenes/tutorial/tutorial_mgr.h"
#include "game/social/notice/notice_game.h"
#include "game/scenes/stage/scene_game_social_questions.h"
#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_info.h"
#include "game/social/chat/chat_mgr.h"
#include "game/social/chat/chat_screens.h"
#include "game/social/mail/event_connect_mgr.h"
#include "game/social/mail/message_box_text_info_mgr.h"
#include "game/social/mail/message_box_connect_mgr.h"
#include "game/social/mail/message_box_mgr.h"
#include "game/social/offline/offline_mode_mgr.h"
#include "game/social/ranking/ranking_connect_mgr.h"
#include "game/social/ranking/ranking_mgr.h"
#include "game/social/review/review.h"
#include "game/turn_battle/frame/ranking_questions.h"
#include "game/ui/popup/reserve_openers.h"
#include "game/ui/skin/skin.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/battle/battle_event_mgr.h"
#include "game/core/util_convert.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/economy/unlock/contents_unlock_mgr.h"

namespace ns_social {

namespace {

// The mail texts are read again in the new language.
class text_cache_answers final : public ns_lang::text_cache_questions {
 public:
  void reset_text_caches() override { ns_message_box::message_box_text_info_mgr::instance().reset(); }
};

// The account and options screens: a server exception ends the running
// tutorial; the options' notice button opens the board, and a game without a
// server to ask says so with the options' own toast.
class account_screen_answers final : public ns_account::account_screen_questions {
 public:
  bool end_tutorial(bool in_is_skip) override { return ns_tutorial::tutorial_mgr::instance().end(in_is_skip); }
  bool show_notice_board(bool in_need_send_packet) override {
    // Tested first, so without an address show_manage is not called, whatever in_need_send_packet
    // says.
    if (!ns_network::server_setting::base_address()) return false;
    return ns_notice_game::notice_game_mgr::instance().show_manage(in_need_send_packet);
  }
};

// Lets the maze hand a stage to the ranking without knowing the connect manager; the manager's
// result is passed back unchanged.
class maze_ranking_answers final : public ns_dungeon_maze::maze_ranking_questions {
 public:
  bool ranking_maze_set(int in_stage) override {
    return ns_ranking::ranking_connect_mgr::instance().ranking_maze_set_redis(in_stage);
  }
};

// The showing side of the ranking, apart from the maze's interface above, which only sends a
// stage.
class lost_run_ranking_answers final : public ns_scene_control::ranking_questions {
 public:
  bool show_ranking_maze(bool in_is_game_end) override {
    return ns_ranking::ranking_mgr::instance().show_ranking_maze(in_is_game_end);
  }
};

// The test and the opening are separate questions. show_survey_confirm_popup does not test the
// chapter itself, so the asker has to ask is_survey_enable first.
class maze_survey_answers final : public ns_dungeon_maze::maze_survey_questions {
 public:
  bool is_survey_enable() const override { return ns_survey::survey_mgr::instance().is_survey_enable(); }
  bool show_survey_confirm_popup() override { return ns_survey::survey_mgr::instance().show_survey_confirm_popup(); }
};

class chat_answers final : public ns_chat::chat_questions {
 public:
  bool dispatch_channel_set() override { return ns_chat::chat_mgr::instance().dispatch_channel_set(); }
  // Stops the refresh timer and clears the spam-prevention times, but leaves chat_info_mgr alone:
  // that has its own question, reset_chat. The result is true whatever the two calls do.
  bool reset_for_scene_change() override {
    ns_chat::chat_mgr::instance().stop_auto_refresh_timer(true);
    ns_chat::chat_spam_prevention_time_mgr::instance().reset();
    return true;
  }
  void dispatch_hidden_refresh() override { ns_chat::chat_mgr::instance().dispatch_hidden_refresh(); }
  ns_chat::chat_enum::channel find_channel_using_system() const override {
    return ns_chat::chat_mgr::instance().find_channel_using_system();
  }
  void reset_chat() override { ns_chat::chat_info_mgr::instance().reset(); }
  // Chat and chat ranking are kept by two managers, so clearing one leaves the other as it was; a
  // full clear takes both calls.
  void reset_chat_ranking() override { ns_chat::chat_ranking_info_mgr::instance().reset(); }
  engine::game_object* make_chat_brief(engine::game_object& in_parent, engine::vec2 in_anchor,
                                       engine::vec2 in_position) override {
    // The asker chooses parent and place, while the template's path stays on this side. The
    // pointer from place_template is returned as it is, so the asker must handle whatever that
    // call can return.
    return ns_skin::place_template(in_parent, ns_chat::PATH_CHAT_BRIEF, in_anchor, in_position);
  }
};

// Events and offline time belong to two different connect managers; each result is the manager's
// own and is not combined with another.
class scene_game_social_answers final : public ns_scene_game::scene_game_social_questions {
 public:
  bool event_refresh() override { return ns_event::event_connect_mgr::instance().event_refresh(); }
  bool offline_time_get() override { return ns_offline_mode::offline_mode_connect_mgr::instance().time_get(); }
  bool offline_time_set() override { return ns_offline_mode::offline_mode_connect_mgr::instance().time_set(); }
};

// The shop's mailed purchases and the ads that pay by mail.
class mailbox_answers final : public ns_economy::mailbox_questions {
 public:
  bool message_add(mail_type in_type, const std::shared_ptr<ns_reward::reward_data_list>& in_list,
                   int in_expire_hour) override {
    // The type crosses as its integer value, so renumbering mail_type changes what the message box
    // receives. The list crosses as a raw pointer: the caller's shared_ptr keeps the ownership,
    // and an empty one arrives as null.
    return ns_message_box::message_box_connect_mgr::instance().message_add(static_cast<int>(in_type), in_list.get(),
                                                                          in_expire_hour);
  }
  bool take(std::int64_t in_msg_no) override {
    // The number comes with 64 bits but the message box takes an int. With a 32-bit int,
    // 2147483647 passes and 2147483648 is refused; without the test the cast could turn it into a
    // different message's number. Zero passes, negative numbers do not.
    if (in_msg_no < 0 || in_msg_no > std::numeric_limits<int>::max()) return false;
    return ns_message_box::message_box_mgr::instance().take(static_cast<int>(in_msg_no));
  }
};

// What a deferred popup opens when the queue reaches it: the capture
// popups of the turn battle (the closing entry tells the battle that the
// player has dealt with every one of them), the unlock announcement and the
// package effect of the economy, the notice board and the review request.
class reserve_open_answers final : public ns_popup::reserve_openers {
 public:
  bool open_pet_capture_succ(const obj& in_pet_info) override { return pets().show_capture_succ(record_of(in_pet_info)); }
  // Opens no popup but raises a battle event, so its entry belongs behind the capture popups it
  // closes.
  bool open_pet_capture_succ_complete() override { return ns_battle::battle_event_mgr::instance().dispatch_capture_succ(); }
  bool open_pet_dismiss_capture(const obj& in_pet_info_new) override {
    return pets().show_dismiss_capture(record_of(in_pet_info_new));
  }
  bool open_pet_replace_starting(const obj& in_pet_info_new) override {
    return pets().show_replace_starting(record_of(in_pet_info_new));
  }
  // The index is passed on unchecked, so its range is for contents_unlock_mgr to judge.
  bool open_contents_unlock(int in_index) override {
    return ns_contents_unlock::contents_unlock_mgr::instance().show_unlock_popup(in_index);
  }
  bool open_package_effect(int in_iap_index) override { return ns_iap::iap_mgr::instance().show_package_effect(in_iap_index); }
  bool open_notice_game(bool in_need_send_packet) override {
    return ns_notice_game::notice_game_mgr::instance().show_manage(in_need_send_packet);
  }
  // Calls show_request and not check_show_request(false), which would put a new entry in the queue
  // instead of opening the popup.
  bool open_review() override { return ns_review::review_mgr::instance().show_request(); }

 private:
  static ns_unit::pet::pet_mgr& pets() { return ns_unit::pet::pet_mgr::instance(); }
  // Queue entries carry their arguments as generic obj values; this turns one back into the shared
  // pet record. The nullptr is the converter's fallback, so the three pet popups above can be
  // handed an empty record.
  static std::shared_ptr<ns_unit::pet::pet_info> record_of(const obj& in_value) {
    return util_convert::instance().convert_to_type<std::shared_ptr<ns_unit::pet::pet_info>>(in_value, nullptr);
  }
};

}  // namespace

// Each answer is handed over by unique_ptr under its interface type, so a new class above has no
// effect until it gets a line here. The last call installs a callback instead of an object: it
// captures nothing and looks up the offline manager only when the seconds arrive.
void install_answers() {
  ns_seam::answer<ns_lang::text_cache_questions>(std::make_unique<text_cache_answers>());
  ns_seam::answer<ns_chat::chat_questions>(std::make_unique<chat_answers>());
  // Two interfaces have ranking in their names: this one, asked by the maze, sends a stage, and
  // the next one shows the popup. Swapping the two classes would not compile, as each derives from
  // its own interface.
  ns_seam::answer<ns_dungeon_maze::maze_ranking_questions>(std::make_unique<maze_ranking_answers>());
  ns_seam::answer<ns_scene_control::ranking_questions>(std::make_unique<lost_run_ranking_answers>());
  ns_seam::answer<ns_dungeon_maze::maze_survey_questions>(std::make_unique<maze_survey_answers>());
  ns_seam::answer<ns_scene_game::scene_game_social_questions>(std::make_unique<scene_game_social_answers>());
  ns_seam::answer<ns_economy::mailbox_questions>(std::make_unique<mailbox_answers>());
  ns_seam::answer<ns_account::account_screen_questions>(std::make_unique<account_screen_answers>());
  ns_seam::answer<ns_popup::reserve_openers>(std::make_unique<reserve_open_answers>());
  // The offline time a combined answer carries goes to the offline-time
  // requests, as the time answer's own does.
  ns_game::util_packet_retrieve::set_offline_time_receiver(
      [](std::int64_t in_sec) { return ns_offline_mode::offline_mode_connect_mgr::instance().do_process_time_get(in_sec); });
}

}  // namespace ns_social
