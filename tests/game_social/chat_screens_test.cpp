// The chat's screens against the test game server: the HUD's chat line (the
// newest line, filtered and shown as written, the hide and show toggle, a
// block), the chat popup's room and input, and the channel, report, block
// list and own-ban popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_forbidden.h"
#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_connect_mgr.h"
#include "game/social/chat/chat_mgr.h"
#include "game/social/chat/chat_popups.h"
#include "game/social/chat/chat_screens.h"
#include "game/ui/dialog/dialogs.h"
#include "game/ui/notice/notice.h"
#include "social_fixture.h"

namespace {

using ns_chat::chat_block_info_mgr;
using ns_chat::chat_connect_mgr;
using ns_chat::chat_enum;
using ns_chat::chat_info;
using ns_chat::chat_info_mgr;
using ns_chat::chat_mgr;
using ns_popup::popup_enum;

class chat_screens_test : public social_fixture {
 protected:
  void SetUp() override {
    social_fixture::SetUp();
    chat_info_mgr::instance().reset();
    ns_chat::chat_ranking_info_mgr::instance().reset();
    chat_block_info_mgr::instance().init();
    chat_block_info_mgr::instance().set_block_remain_time(-1);
    ns_chat::chat_spam_prevention_time_mgr::instance().reset();
    chat_connect_mgr::instance().reset_get_msg_first_sending();
    auto& info = game_info_mgr::instance();
    info.set_is_chat_hidden(false);
    info.set_chat_channel(chat_enum::channel::ENG);
    chat_mgr::instance().set_use_auto_refresh_timer(true);
    seconds(12.0);
  }
  void TearDown() override {
    chat_mgr::instance().stop_auto_refresh_timer(true);
    ns_lang_forbidden::local_data::instance().dispose();
    social_fixture::TearDown();
  }
  void post(const std::string& in_uid, const std::string& in_name, const std::string& in_text) {
    cm_test::game_test_server::chat_message m;
    m.uid = in_uid;
    m.name = in_name;
    m.text = in_text;
    server_.add_chat(m);
  }
  // The HUD's chat line, as a HUD carries it.
  ns_chat::brief::chat_brief* make_line() {
    engine::game_object* o = rt_->instantiate(ns_chat::PATH_CHAT_BRIEF, rt_->find_with_tag("popup_btm"));
    return o ? o->get_component<ns_chat::brief::chat_brief>() : nullptr;
  }
  static std::string text_of(const engine::ref<engine::ui::text>& in_text) {
    return in_text ? in_text->get_text() : std::string();
  }
  // What a text field draws: the runs' texts, and whether any run took a
  // colour, a size or a style from markup.
  static std::pair<std::string, bool> drawn(const std::string& in_text) {
    std::string out;
    bool styled = false;
    for (const auto& r : engine::ui::parse_rich_text(in_text, {}, true)) {
      out += r.text;
      styled = styled || r.style.colored || r.style.bold || r.style.italic;
    }
    return {out, styled};
  }
  std::string toast() {
    auto* p = dynamic_cast<ns_notice::notice*>(pm().get_popup(popup_enum::index::NOTICE));
    return p && p->txt_desc.get() ? p->txt_desc->get_text() : std::string();
  }
  template <class P>
  P* popup(popup_enum::index in_index) {
    return dynamic_cast<P*>(pm().get_popup(in_index));
  }
  bool open(popup_enum::index in_index) {
    return steps_until([&] { return pm().is_show(in_index); }) && (steps(20), true);
  }
  static std::string lang(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  // Message requests of one add type (0 older rows, 1 newest rows, 2 the line's).
  int count_get(int in_add_type) {
    int n = 0;
    for (const auto& r : server_.requests())
      if (r.packet == chat_connect_mgr::PACKET_GET && r.fields.at("add_type") == std::to_string(in_add_type)) ++n;
    return n;
  }
};

// --- the chat line ------------------------------------------------------------------------------

// A sender's name and text holding markup show as written, and the text
// passes the forbidden-word filter on the line as in the popup.
TEST_F(chat_screens_test, the_chat_line_shows_the_newest_line_filtered_and_as_written) {
  const engine::text_asset words(R"({"infos":[{"s":"ADMIN"}]})");
  ASSERT_TRUE(ns_lang_forbidden::local_data::instance().load_data(&words));
  post("a", "Ann", "first");
  post("b", "<i>B</i>", "call an admin <b>now</b>");
  auto* line = make_line();
  ASSERT_TRUE(line);
  // Enabled with the chat shown, the line asks at once.
  ASSERT_TRUE(steps_until([&] { return line->info() != nullptr; }));
  EXPECT_EQ(server_.count(chat_connect_mgr::PACKET_GET), 1);
  // The name: the rank colour around it, and no style from the sender.
  const auto name_runs = engine::ui::parse_rich_text(text_of(line->list_chat_min_->txt_name_), {}, true);
  ASSERT_EQ(name_runs.size(), 1u);
  EXPECT_EQ(name_runs[0].text, "<i>B</i>");
  EXPECT_FALSE(name_runs[0].style.italic);
  const auto msg = drawn(text_of(line->list_chat_min_->txt_msg_));
  EXPECT_EQ(msg.first, "CALL AN ***** <B>NOW</B>");
  EXPECT_FALSE(msg.second) << "markup in a received text must not style it";
  EXPECT_TRUE(line->list_chat_min_->owner().active_self());

  // Hidden: both lines go and nothing more is asked.
  line->onToggleClick();
  EXPECT_TRUE(game_info_mgr::instance().is_chat_hidden());
  EXPECT_FALSE(line->list_chat_min_->owner().active_self());
  EXPECT_TRUE(line->game_obj_btn_show_->active_self());
  seconds(12.0);
  EXPECT_EQ(server_.count(chat_connect_mgr::PACKET_GET), 1);
  // Shown again: the remembered line is back and the line asks at once.
  line->onToggleClick();
  EXPECT_TRUE(line->list_chat_min_->owner().active_self());
  ASSERT_TRUE(steps_until([&] { return server_.count(chat_connect_mgr::PACKET_GET) == 2; }));

  // Blocking the sender empties the line and asks at once; their lines are
  // not shown again, another sender's next line is.
  const auto bo = line->info();
  ASSERT_TRUE(bo);
  ASSERT_TRUE(chat_block_info_mgr::instance().add_item(bo.get()));
  EXPECT_EQ(line->info(), nullptr);
  EXPECT_FALSE(line->list_chat_min_->owner().active_self());
  ASSERT_TRUE(steps_until([&] { return server_.count(chat_connect_mgr::PACKET_GET) == 3; }));
  steps(10);
  EXPECT_EQ(line->info(), nullptr);
  post("a", "Ann", "still here");
  seconds(10.5);
  ASSERT_TRUE(steps_until([&] { return line->info() != nullptr; }));
  EXPECT_EQ(text_of(line->list_chat_min_->txt_msg_), "still here");
}

// What of the line shows: across the HUD only with a message (or the hidden
// chat's note), else only the channel's chip; nothing at all without a
// game server. A tap on the empty stretch goes through to what is under it.
TEST_F(chat_screens_test, the_chat_line_stands_across_the_hud_only_with_something_on_it) {
  struct seen {
    bool bg, hit, chip, hide, show;
  };
  const auto look = [](const ns_chat::brief::chat_brief& l) {
    return seen{l.img_bg_->owner().active_self(), l.img_hit_->raycast_target, l.game_obj_channel_->active_self(),
                l.game_obj_btn_hidden_->active_self(), l.game_obj_btn_show_->active_self()};
  };
  const auto expect_look = [&](const ns_chat::brief::chat_brief& l, seen in_want, const char* in_what) {
    SCOPED_TRACE(in_what);
    const seen got = look(l);
    EXPECT_EQ(got.bg, in_want.bg);
    EXPECT_EQ(got.hit, in_want.hit);
    EXPECT_EQ(got.chip, in_want.chip);
    EXPECT_EQ(got.hide, in_want.hide);
    EXPECT_EQ(got.show, in_want.show);
  };
  auto* line = make_line();
  ASSERT_TRUE(line);
  ASSERT_TRUE(steps_until([&] { return server_.count(chat_connect_mgr::PACKET_GET) == 1; }));
  steps(10);
  expect_look(*line, {false, false, true, false, false}, "an empty room: the chip alone");
  post("a", "Ann", "hello");
  seconds(10.5);
  ASSERT_TRUE(steps_until([&] { return line->info() != nullptr; }));
  expect_look(*line, {true, true, true, true, false}, "a message");
  line->onToggleClick();
  expect_look(*line, {true, true, true, false, true}, "hidden");
  line->onToggleClick();

  // No server: the chat reaches nobody, hidden or not.
  session_.stop();
  auto* offline = make_line();
  ASSERT_TRUE(offline);
  steps(10);
  expect_look(*offline, {false, false, false, false, false}, "no server");
  offline->onToggleClick();
  expect_look(*offline, {false, false, false, false, false}, "no server, hidden");
}

// The channel's short name is written in the game's language.
TEST_F(chat_screens_test, the_channel_chip_reads_in_the_games_language) {
  for (const auto& [lang, want] : {std::pair{lang_enum::lang_type::ENG, "EN"}, std::pair{lang_enum::lang_type::KR, "영"}}) {
    game_info_mgr::instance().set_lang_type(lang);
    ASSERT_TRUE(ns_core::load_local_tables(*rt_));
    auto* line = make_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(text_of(line->txt_channel_), want);
  }
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
}

// --- the chat popup ---------------------------------------------------------------------------------

TEST_F(chat_screens_test, the_popup_shows_the_room_posts_a_typed_line_and_asks_older_rows_near_the_top) {
  for (int i = 0; i < 30; ++i) post(std::string("u").append(std::to_string(i % 3)), std::string("P").append(std::to_string(i % 3)),
         std::string("line ").append(std::to_string(i)));
  ASSERT_TRUE(chat_mgr::instance().show_chat_popup());
  ASSERT_TRUE(open(popup_enum::index::CHAT_POPUP));
  auto* big = popup<ns_chat::big::chat_big>(popup_enum::index::CHAT_POPUP);
  ASSERT_TRUE(big);
  auto* part = big->owner().get_component_in_children<ns_chat::big::normal::part_normal>(false);
  ASSERT_TRUE(part && part->list_);
  auto& list = *part->list_;
  ASSERT_TRUE(steps_until([&] { return list.data_count() == 20; }));
  // The newest twenty, oldest first, with the view at the bottom.
  EXPECT_EQ(list.get_chat_info(0)->msg(), "line 10");
  EXPECT_EQ(list.get_chat_info(19)->msg(), "line 29");
  EXPECT_TRUE(list.is_bottom());
  // The same rows again add nothing.
  seconds(3.5);
  steps(30);
  EXPECT_EQ(list.data_count(), 20);

  // A typed line loses its commas and full stops and comes back as the newest.
  auto* input = big->owner().get_component_in_children<ns_chat::input_msg>(false);
  ASSERT_TRUE(input && input->input_text_);
  input->input_text_->set_text("Hi, all. Ready?");
  input->onSendClick();
  EXPECT_EQ(input->input_text_->get_text(), "");
  ASSERT_TRUE(steps_until([&] { return list.data_count() == 21; }));
  EXPECT_EQ(list.get_chat_info(20)->msg(), "Hi all Ready?");
  EXPECT_TRUE(list.is_bottom());
  // An empty field sends nothing and says what to do.
  input->onSendClick();
  steps(3);
  EXPECT_EQ(toast(), lang("CHAT_INPUT_HELP"));

  // Near the top (the sixth row first at the latest), older rows are asked
  // once; not again within a second.
  server_.clear_requests();
  seconds(1.5);
  part->onListFirstItemChanged(6, 12, true);
  part->onListFirstItemChanged(5, 11, false);  // not a move to the first row
  steps(3);
  EXPECT_EQ(count_get(0), 0);
  part->onListFirstItemChanged(5, 11, true);
  ASSERT_TRUE(steps_until([&] { return list.data_count() == 31; }));
  part->onListFirstItemChanged(4, 10, true);
  steps(10);
  EXPECT_EQ(count_get(0), 1);
  EXPECT_EQ(list.get_chat_info(0)->msg(), "line 0");
  EXPECT_EQ(list.get_chat_info(30)->msg(), "Hi all Ready?");

  // While the room is open the line's poll asks nothing; closing it asks at
  // once. A chat line made afterwards (the next screen's HUD) shows the
  // newest line, though the room's store holds it already.
  EXPECT_EQ(count_get(2), 0);
  big->hide(false);
  ASSERT_TRUE(steps_until([&] { return count_get(2) == 1; }));
  steps(5);
  auto* line = make_line();
  ASSERT_TRUE(line);
  ASSERT_TRUE(steps_until([&] { return line->info() && line->info()->msg() == "Hi all Ready?"; }));
}

TEST_F(chat_screens_test, manage_without_another_players_line_says_there_is_nothing_to_manage) {
  post("me-uid", "Mina", "only mine");
  ASSERT_TRUE(chat_mgr::instance().show_chat_popup());
  ASSERT_TRUE(open(popup_enum::index::CHAT_POPUP));
  auto* big = popup<ns_chat::big::chat_big>(popup_enum::index::CHAT_POPUP);
  auto* part = big->owner().get_component_in_children<ns_chat::big::normal::part_normal>(false);
  ASSERT_TRUE(steps_until([&] { return part->list_->data_count() == 1; }));
  big->onManageClick();
  steps(3);
  EXPECT_EQ(toast(), lang("CHAT_EMPTY"));
  EXPECT_FALSE(part->list_->is_func_visible());
}

// The player's own line in the room: no block or report buttons; a block
// asked from its row opens no confirmation and shows no notice, and neither
// it nor a report puts the player on the block list.
TEST_F(chat_screens_test, the_players_own_line_cannot_be_blocked_from_its_row) {
  post("a", "Ann", "hello");
  post("me-uid", "Mina", "mine");
  ASSERT_TRUE(chat_mgr::instance().show_chat_popup());
  ASSERT_TRUE(open(popup_enum::index::CHAT_POPUP));
  auto* big = popup<ns_chat::big::chat_big>(popup_enum::index::CHAT_POPUP);
  auto* part = big->owner().get_component_in_children<ns_chat::big::normal::part_normal>(false);
  ASSERT_TRUE(steps_until([&] { return part->list_->data_count() == 2; }));
  big->onManageClick();
  steps(3);
  ASSERT_TRUE(part->list_->is_func_visible());
  ns_chat::list_chat_max* mine = nullptr;
  ns_chat::list_chat_max* anns = nullptr;
  for (auto* row : big->owner().get_components_in_children<ns_chat::list_chat_max>(false))
    if (row->info()) (row->info()->is_me() ? mine : anns) = row;
  ASSERT_TRUE(mine && anns);
  EXPECT_TRUE(anns->game_obj_func_->active_self());
  EXPECT_FALSE(mine->game_obj_func_->active_self());

  const std::string help = toast();  // what the manage button said
  mine->onBlockClick();
  steps(20);
  EXPECT_FALSE(pm().is_show(popup_enum::index::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(toast(), help) << "no notice of a block";
  // The report, which blocks the sender first, leaves the player off the list.
  ASSERT_TRUE(chat_mgr::instance().show_report(mine->info()));
  ASSERT_TRUE(open(popup_enum::index::CHAT_REPORT));
  popup<ns_chat::report::report_popup>(popup_enum::index::CHAT_REPORT)->onReportClick();
  steps(20);
  EXPECT_FALSE(pm().is_show(popup_enum::index::COMMON_CONFIRM_POPUP));
  EXPECT_TRUE(chat_block_info_mgr::instance().index_list().empty());
  EXPECT_FALSE(chat_block_info_mgr::instance().add_item(mine->info().get()));
  EXPECT_TRUE(chat_block_info_mgr::instance().index_list().empty());
}

// --- the popups around it ------------------------------------------------------------------------------

TEST_F(chat_screens_test, the_channel_popup_lists_ten_channels_and_a_change_moves_the_chat_line) {
  post("a", "Ann", "hello");
  auto* line = make_line();
  ASSERT_TRUE(steps_until([&] { return line->info() != nullptr; }));
  ASSERT_TRUE(chat_mgr::instance().show_channel_select_popup());
  ASSERT_TRUE(open(popup_enum::index::CHAT_CHANNEL_SELECT));
  auto* p = popup<ns_chat::channel_select::chat_channel_select>(popup_enum::index::CHAT_CHANNEL_SELECT);
  ASSERT_TRUE(p && p->list_);
  const auto& rows = p->list_->items();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0]->channel(), chat_enum::channel::ENG);
  EXPECT_EQ(rows[9]->channel(), chat_enum::channel::VIETNAM);
  // Every channel is named, in the look it shows.
  for (const auto& r : rows) {
    const auto& look = r->channel() == chat_enum::channel::ENG ? *r->obj_select_->txt_ : *r->obj_normal_->txt_;
    EXPECT_FALSE(look.get_text().empty()) << static_cast<int>(r->channel());
  }
  EXPECT_EQ(chat_mgr::instance().str_channel_brief(chat_enum::channel::JP), "JA");
  EXPECT_TRUE(rows[0]->obj_select_->owner().active_self());
  EXPECT_FALSE(rows[1]->obj_select_->owner().active_self());
  // The current channel: a red toast and nothing else.
  rows[0]->onClick();
  steps(3);
  EXPECT_EQ(toast(), lang("LANG_SELECT_SAME_NOTICE"));
  EXPECT_FALSE(pm().is_show(popup_enum::index::COMMON_CONFIRM_POPUP));
  // Korean, confirmed: the chat line forgets its line and names the channel.
  rows[1]->onClick();
  ASSERT_TRUE(open(popup_enum::index::COMMON_CONFIRM_POPUP));
  popup<common_confirm_popup>(popup_enum::index::COMMON_CONFIRM_POPUP)->onConfirmClick();
  steps(3);
  EXPECT_EQ(game_info_mgr::instance().chat_channel(), chat_enum::channel::KR);
  EXPECT_EQ(line->info(), nullptr);
  EXPECT_EQ(text_of(line->txt_channel_), chat_mgr::instance().str_channel_brief(chat_enum::channel::KR));
  ASSERT_TRUE(steps_until([&] { return !pm().is_show(popup_enum::index::CHAT_CHANNEL_SELECT); }));
}

TEST_F(chat_screens_test, reporting_blocks_the_sender_and_the_block_list_unblocks_them) {
  auto bo = std::make_shared<chat_info>(chat_enum::msg_type::NORMAL, "b", "Bo<i>", "buy gold at example", 1, -1, 5, 5);
  ASSERT_TRUE(chat_mgr::instance().show_report(bo));
  ASSERT_TRUE(open(popup_enum::index::CHAT_REPORT));
  auto* report = popup<ns_chat::report::report_popup>(popup_enum::index::CHAT_REPORT);
  ASSERT_TRUE(report && report->obj_reason_);
  EXPECT_EQ(report->reason_int(), 0) << "no reason chosen is sent as 0";
  report->obj_reason_->set_current_filter_type(ns_filter::filter_enum::type::REPORT_AD);
  report->onReportClick();
  EXPECT_TRUE(chat_block_info_mgr::instance().is_exist("b"));
  ASSERT_TRUE(steps_until([&] { return server_.count(chat_connect_mgr::PACKET_REPORT) == 1; }));
  EXPECT_EQ(server_.requests().back().fields.at("type"), "3");

  // The block list names them as written; unblocking the last shows the empty line.
  ASSERT_TRUE(steps_until([&] { return !pm().is_show(popup_enum::index::CHAT_REPORT); }));
  ASSERT_TRUE(chat_mgr::instance().show_block_manage());
  ASSERT_TRUE(open(popup_enum::index::CHAT_BLOCK_MANAGE));
  auto* manage = popup<ns_chat::block_manage::chat_block_manage>(popup_enum::index::CHAT_BLOCK_MANAGE);
  ASSERT_TRUE(manage && manage->list_);
  ASSERT_EQ(manage->list_->items().size(), 1u);
  EXPECT_EQ(drawn(text_of(manage->list_->items()[0]->txt_name_)).first, "Bo<i>");
  EXPECT_FALSE(manage->list_->game_obj_empty_->active_self());
  manage->list_->items()[0]->onUnblockClick();
  ASSERT_TRUE(open(popup_enum::index::COMMON_CONFIRM_POPUP));
  popup<common_confirm_popup>(popup_enum::index::COMMON_CONFIRM_POPUP)->onConfirmClick();
  steps(3);
  EXPECT_FALSE(chat_block_info_mgr::instance().is_exist("b"));
  EXPECT_TRUE(manage->list_->items().empty());
  EXPECT_TRUE(manage->list_->game_obj_empty_->active_self());
}

TEST_F(chat_screens_test, a_banned_player_is_told_how_long_and_a_ban_of_no_time_opens_nothing) {
  pm().show_using_params(popup_enum::index::CHAT_BLOCK_ME, {obj(std::int32_t{0})});
  steps(20);
  EXPECT_FALSE(pm().is_show(popup_enum::index::CHAT_BLOCK_ME));
  chat_block_info_mgr::instance().set_block_remain_time(3725);
  EXPECT_FALSE(chat_connect_mgr::instance().add_msg_normal(chat_enum::type::NORMAL, "hello"));
  ASSERT_TRUE(open(popup_enum::index::CHAT_BLOCK_ME));
  auto* p = popup<ns_chat::block_me::chat_block_me>(popup_enum::index::CHAT_BLOCK_ME);
  ASSERT_TRUE(p && p->txt_desc_);
  EXPECT_NE(p->txt_desc_->get_text().find("01:02:05"), std::string::npos) << p->txt_desc_->get_text();
}

}  // namespace
