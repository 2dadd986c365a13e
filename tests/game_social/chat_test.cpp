// The chat against the test game server: reading message answers, the gate
// on message requests, a refresh of the newest rows with the senders' ranks,
// the chat line's poll, sending through the send window, blocking a sender
// and the player's own ban, and the texts of names and channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"
#include "game/core/chat/chat_questions.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_forbidden.h"
#include "game/core/seam/seam.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_connect_mgr.h"
#include "game/social/chat/chat_info.h"
#include "game/social/chat/chat_mgr.h"
#include "game/ui/dialog/dialogs.h"
#include "game/ui/notice/notice.h"
#include "social_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_chat::chat_block_info_mgr;
using ns_chat::chat_connect_mgr;
using ns_chat::chat_enum;
using ns_chat::chat_info;
using ns_chat::chat_info_list;
using ns_chat::chat_info_mgr;
using ns_chat::chat_mgr;
using ns_chat::chat_ranking_info_mgr;
using ns_chat::chat_spam_prevention_time_mgr;
using ns_popup::popup_enum;
using add_type = chat_enum::add_type;

class chat_test : public social_fixture {
 protected:
  void SetUp() override {
    social_fixture::SetUp();
    chat_info_mgr::instance().reset();
    chat_ranking_info_mgr::instance().reset();
    chat_block_info_mgr::instance().init();
    chat_block_info_mgr::instance().set_block_remain_time(-1);
    chat_spam_prevention_time_mgr::instance().reset();
    chat_connect_mgr::instance().reset_get_msg_first_sending();
    chat_mgr::instance().set_use_auto_refresh_timer(true);
    auto& info = game_info_mgr::instance();
    info.set_is_chat_hidden(false);
    info.set_chat_channel(chat_enum::channel::ENG);
    // Some seconds pass first, so the first automatic request is not early.
    seconds(12.0);
  }
  void TearDown() override {
    chat_mgr::instance().stop_auto_refresh_timer(true);
    social_fixture::TearDown();
  }
  static chat_connect_mgr& conn() { return chat_connect_mgr::instance(); }
  static chat_mgr& mgr() { return chat_mgr::instance(); }
  static chat_info_mgr& store() { return chat_info_mgr::instance(); }
  void post(const std::string& in_uid, const std::string& in_name, const std::string& in_text, int in_channel = 0) {
    cm_test::game_test_server::chat_message m;
    m.uid = in_uid;
    m.name = in_name;
    m.text = in_text;
    m.channel = in_channel;
    server_.add_chat(m);
  }
  std::string toast_text() {
    auto* p = dynamic_cast<ns_notice::notice*>(pm().get_popup(popup_enum::index::NOTICE));
    return p && p->txt_desc.get() ? p->txt_desc->get_text() : std::string();
  }
  // The texts the server holds, in arrival order.
  std::vector<std::string> sent_texts() {
    std::vector<std::string> out;
    for (const auto& r : server_.requests())
      if (r.packet == chat_connect_mgr::PACKET_ADD) out.push_back(r.fields.at("msg"));
    return out;
  }
  static std::vector<std::string> texts(const chat_info_list& in_list) {
    std::vector<std::string> out;
    for (const auto& m : in_list) out.push_back(m->msg());
    return out;
  }
};

// --- reading answers ---------------------------------------------------------------------------

TEST_F(chat_test, a_message_answer_keeps_only_whole_rows_and_the_store_stays_sorted) {
  store().add_item(chat_enum::type::NORMAL, {std::make_shared<chat_info>(chat_enum::msg_type::NORMAL, "a", "Ann", "old",
                                                                         1, -1, 100, 7)},
                   add_type::LAST);
  const std::vector<std::string> fields{
      "chat_get_redis_v2_req", "1", "0", "1",
      "b,Bo,late,0,3,-1,300,2",         // kept
      "c,Cy,seven,0,3,-1",              // 7 parts: skipped
      "c,Cy,nine,0,3,-1,200,1,x",       // 9 parts: skipped
      "c,Cy,no time,0,3,-1,-1,4",       // time -1: skipped
      "c,,no name,0,3,-1,200,5",        // empty name: skipped
      "s,Sys,made it,1,3,-1,250,6",     // announcement: switched off, never kept
      "a,Ann,old,0,1,-1,100,7",         // already stored: skipped
      "d,Di,early,0,3,-1,200,3",        // out of order: sorted in
      "d,Di,early,0,3,-1,200,3",        // identical rows of one answer are both kept
      "end"};
  conn().onGetMsgRedisAns(&fields);
  EXPECT_EQ(texts(store().normal_list()), (std::vector<std::string>{"old", "early", "early", "late"}));

  // A brief answer offers its row to the chat line and leaves the store alone.
  chat_info_list offered;
  int key = 0;
  mgr().event_brief_refresh.add(&key, [&](const ns_chat::chat_info_ptr& m) { offered.push_back(m); });
  const std::vector<std::string> brief{"chat_get_redis_v2_req", "1", "0", "2", "e,Ed,newest,0,3,-1,400,9", "end"};
  conn().onGetMsgRedisAns(&brief);
  mgr().event_brief_refresh.remove(&key);
  EXPECT_EQ(store().normal_count(), 4);
  EXPECT_EQ(texts(offered), (std::vector<std::string>{"newest"}));
}

// --- the gate ------------------------------------------------------------------------------------

TEST_F(chat_test, automatic_requests_wait_their_interval_and_direct_or_manual_ones_do_not) {
  struct row {
    double after;  // seconds after the previous message request
    add_type kind;
    bool is_auto, is_direct, is_fast;
    bool allowed;
  };
  const row rows[] = {
      {9.0, add_type::BRIEF, true, false, false, false}, {9.5, add_type::BRIEF, true, false, false, true},
      {2.25, add_type::BRIEF, true, false, true, false}, {2.5, add_type::BRIEF, true, false, true, true},
      {2.25, add_type::LAST, true, false, false, false}, {2.5, add_type::LAST, true, false, false, true},
      {0.0, add_type::BRIEF, true, true, false, true},   {0.0, add_type::LAST, false, false, false, true},
  };
  for (const row& r : rows) {
    ASSERT_TRUE(conn().get_msg(chat_enum::type::NORMAL, -1, -1, 1, add_type::LAST, false, false, false));
    seconds(r.after);
    EXPECT_EQ(conn().is_send_get_enable(r.kind, r.is_auto, r.is_direct, r.is_fast), r.allowed)
        << "after " << r.after << " s, add type " << static_cast<int>(r.kind);
  }
  // A second older-rows request waits for the answer of the first; newest rows do not.
  ASSERT_TRUE(conn().get_msg(chat_enum::type::NORMAL, 100, 1, 20, add_type::FIRST, false, false, false));
  EXPECT_FALSE(conn().get_msg(chat_enum::type::NORMAL, 100, 1, 20, add_type::FIRST, false, false, false));
  EXPECT_TRUE(conn().is_send_get_enable(add_type::LAST, false, false, false));
  // A hidden chat asks nothing, not even directly.
  game_info_mgr::instance().set_is_chat_hidden(true);
  EXPECT_FALSE(conn().is_send_get_enable(add_type::LAST, false, false, false));
  EXPECT_FALSE(conn().is_send_get_enable(add_type::BRIEF, true, true, false));
}

// --- against the server ----------------------------------------------------------------------------

TEST_F(chat_test, a_refresh_fills_the_store_a_frame_later_and_asks_the_missing_ranks_once) {
  server_.set_ranker("a", "Ann", 40);
  server_.set_ranker("b", "Bo", 30);
  post("a", "Ann", "hello");
  post("b", "Bo", "hi <b>there</b>");
  post("a", "Ann", "how are you");
  post("x", "Xi", "another room", 1);
  std::vector<std::string> refreshed;
  int ranked = 0;
  int key = 0;
  mgr().event_refresh.add(&key, [&](const chat_info_list& l, add_type) { refreshed = texts(l); });
  mgr().event_ranking_refresh.add(&key, [&] { ++ranked; });
  trace_capture trace;
  ASSERT_TRUE(conn().get_msg(chat_enum::type::NORMAL, -1, -1, 20, add_type::LAST, false, false, false));
  ASSERT_TRUE(steps_until([&] { return ranked == 1; }));
  mgr().event_refresh.remove(&key);
  mgr().event_ranking_refresh.remove(&key);

  EXPECT_EQ(refreshed, (std::vector<std::string>{"hello", "hi <b>there</b>", "how are you"}));
  EXPECT_EQ(store().normal_count(), 3);
  EXPECT_EQ(chat_ranking_info_mgr::instance().get_rank("a"), 1);
  EXPECT_EQ(chat_ranking_info_mgr::instance().get_rank("b"), 2);
  const auto reqs = server_.requests();
  const auto rank_req = std::find_if(reqs.begin(), reqs.end(), [](const auto& r) {
    return r.packet == chat_connect_mgr::PACKET_RANKING_GET;
  });
  ASSERT_NE(rank_req, reqs.end());
  EXPECT_EQ(rank_req->fields.at("uid_list"), "a,b");
  EXPECT_EQ(trace.events("chat_answer").size(), 1u);

  // Asking again sends the stored ends along; nothing new arrives, and with
  // every rank cached no rank request follows.
  server_.clear_requests();
  seconds(3.0);
  ASSERT_TRUE(conn().get_msg(chat_enum::type::NORMAL, -1, -1, 20, add_type::LAST, false, false, false));
  ASSERT_TRUE(steps_until([&] { return server_.count(chat_connect_mgr::PACKET_GET) == 1; }));
  steps(10);
  const auto again = server_.requests();
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again[0].fields.at("first_id"), "1");
  EXPECT_EQ(again[0].fields.at("last_id"), "3");
  EXPECT_EQ(server_.count(chat_connect_mgr::PACKET_RANKING_GET), 0);
  EXPECT_EQ(store().normal_count(), 3);
}

// A sender the server gives no place in the ranking (the player before a
// first ranked run) is named bare in the room once the answer has come, not
// as a rank still being worked out; a place that comes later shows.
TEST_F(chat_test, a_sender_the_ranking_answer_leaves_out_is_named_without_waiting_for_a_rank) {
  server_.set_ranker("a", "Ann", 40);
  post("a", "Ann", "hello");
  post("me-uid", "Mina", "my own line");
  const chat_info mine(chat_enum::msg_type::NORMAL, "me-uid", "Mina", "my own line", 1, -1, 2, 2);
  const std::string calculating = "<color=#FFFFFF>Mina (" + lang_mgr::instance().get_text("CALC_ING") + ")</color>";
  EXPECT_EQ(mgr().str_name(&mine, false), calculating);
  int ranked = 0;
  int key = 0;
  mgr().event_ranking_refresh.add(&key, [&] { ++ranked; });
  ASSERT_TRUE(conn().get_msg(chat_enum::type::NORMAL, -1, -1, 20, add_type::LAST, false, false, false));
  ASSERT_TRUE(steps_until([&] { return ranked == 1; }));
  EXPECT_EQ(mgr().str_name(&mine, false), "<color=#FFFFFF>Mina</color>");
  EXPECT_EQ(chat_ranking_info_mgr::instance().get_rank("a"), 1);

  // Ranked since: a later answer that brings the sender again asks again,
  // and the place shows.
  server_.set_ranker("me-uid", "Mina", 50);
  post("me-uid", "Mina", "ranked now");
  seconds(3.0);
  ASSERT_TRUE(conn().get_msg(chat_enum::type::NORMAL, -1, -1, 20, add_type::LAST, false, false, false));
  ASSERT_TRUE(steps_until([&] { return ranked == 2; }));
  mgr().event_ranking_refresh.remove(&key);
  EXPECT_EQ(chat_ranking_info_mgr::instance().get_rank("me-uid"), 1);
  EXPECT_EQ(mgr().str_name(&mine, false), "<color=" + std::string(chat_mgr::str_rank_color(1)) + ">Mina (" +
                                              mgr().str_rank(1) + ")</color>");
}

TEST_F(chat_test, the_poll_fetches_at_once_then_every_ten_seconds_and_pauses_for_a_scene_change) {
  post("a", "Ann", "first");
  int offered = 0;
  int key = 0;
  mgr().event_brief_refresh.add(&key, [&](const ns_chat::chat_info_ptr&) { ++offered; });
  ASSERT_TRUE(mgr().start_auto_refresh_timer(true, false));
  ASSERT_TRUE(steps_until([&] { return offered == 1; }));
  EXPECT_EQ(server_.count(chat_connect_mgr::PACKET_GET), 1);
  seconds(9.0);
  EXPECT_EQ(server_.count(chat_connect_mgr::PACKET_GET), 1);
  seconds(1.25);
  ASSERT_TRUE(steps_until([&] { return server_.count(chat_connect_mgr::PACKET_GET) == 2; }));
  // A paused poll asks nothing until it is started again.
  ns_seam::ask<ns_chat::chat_questions>().reset_for_scene_change();
  seconds(12.0);
  EXPECT_EQ(server_.count(chat_connect_mgr::PACKET_GET), 2);
  EXPECT_TRUE(mgr().use_auto_refresh_timer());
  // Hiding the chat turns the poll off: starting it then does nothing.
  mgr().stop_auto_refresh_timer(false);
  game_info_mgr::instance().set_is_chat_hidden(true);
  mgr().set_use_auto_refresh_timer(true);
  EXPECT_FALSE(mgr().start_auto_refresh_timer(true, false));
  mgr().event_brief_refresh.remove(&key);
}

TEST_F(chat_test, three_sends_pass_in_a_window_the_fourth_waits_and_a_text_repeats_three_times_at_most) {
  auto& words = ns_lang_forbidden::local_data::instance();
  const engine::text_asset rows(R"({"infos":[{"s":"ADMIN"}]})");
  ASSERT_TRUE(words.load_data(&rows));
  auto send = [&](const std::string& t) { return conn().add_msg_normal(chat_enum::type::NORMAL, t); };
  int added = 0;
  int key = 0;
  mgr().event_add.add(&key, [&] { ++added; });
  EXPECT_TRUE(send("one"));
  seconds(1.0);
  EXPECT_TRUE(send("two"));
  EXPECT_TRUE(send("you admin"));
  seconds(2.25);
  EXPECT_FALSE(send("four"));
  steps(4);
  EXPECT_EQ(toast_text(), "You are sending too fast. Try again in 7 s.");
  EXPECT_EQ(chat_spam_prevention_time_mgr::instance().send_count(), 3);
  // The window the first send opened runs out: the next send opens a new one.
  seconds(7.5);
  EXPECT_TRUE(send("four"));
  ASSERT_TRUE(steps_until([&] { return added == 4; }));
  // The forbidden word was masked before it went out.
  EXPECT_EQ(sent_texts(), (std::vector<std::string>{"one", "two", "YOU *****", "four"}));

  // The same text, slowly: three in a row pass, the fourth is refused until
  // another text comes between.
  chat_spam_prevention_time_mgr::instance().reset();
  for (int i = 0; i < 2; ++i) {
    seconds(11.0);
    EXPECT_TRUE(send("four")) << i;
  }
  seconds(11.0);
  EXPECT_FALSE(send("four"));
  steps(4);
  EXPECT_EQ(toast_text(), "You cannot send the same message again.");
  EXPECT_TRUE(send("five"));
  EXPECT_TRUE(send("four"));
  mgr().event_add.remove(&key);
  words.dispose();
}

TEST_F(chat_test, blocking_a_sender_confirms_first_hides_their_messages_from_the_line_and_a_ban_stops_sending) {
  post("a", "Ann", "from ann");
  post("b", "Bo<i>", "from bo");
  ASSERT_TRUE(conn().get_msg(chat_enum::type::NORMAL, -1, -1, 20, add_type::LAST, false, false, false));
  ASSERT_TRUE(steps_until([&] { return store().normal_count() == 2; }));
  auto bo = store().get_last_item(chat_enum::type::NORMAL);
  ASSERT_EQ(bo->uid(), "b");

  int block_refreshed = 0;
  int key = 0;
  mgr().event_block_refresh.add(&key, [&] { ++block_refreshed; });
  ASSERT_TRUE(mgr().show_ban_confirm(bo));
  ASSERT_TRUE(steps_until([&] { return pm().is_show(popup_enum::index::COMMON_CONFIRM_POPUP); }));
  steps(20);
  auto* confirm = dynamic_cast<common_confirm_popup*>(pm().get_popup(popup_enum::index::COMMON_CONFIRM_POPUP));
  ASSERT_TRUE(confirm);
  // The sender's name shows as written, tags and all.
  EXPECT_NE(confirm->txt_desc->get_text().find(engine::ui::escape_rich_text("Bo<i>")), std::string::npos);
  confirm->onConfirmClick();
  steps(20);
  EXPECT_TRUE(chat_block_info_mgr::instance().is_exist("b"));
  EXPECT_EQ(block_refreshed, 1);
  // A second block of the same sender, the player's own message and an
  // announcement are refused before any popup.
  EXPECT_FALSE(mgr().show_ban_confirm(bo));
  EXPECT_FALSE(mgr().show_ban_confirm(std::make_shared<chat_info>(chat_enum::msg_type::NORMAL, "me-uid", "Mina", "mine",
                                                                  1, -1, 5, 5)));
  EXPECT_FALSE(mgr().show_ban_confirm(std::make_shared<chat_info>(chat_enum::msg_type::NOTICE, "n", "Notice", "news",
                                                                  1, -1, 5, 6)));

  // The chat line is offered the newest message of a sender not blocked.
  ns_chat::chat_info_ptr offered;
  mgr().event_brief_refresh.add(&key, [&](const ns_chat::chat_info_ptr& m) { offered = m; });
  EXPECT_TRUE(mgr().dispatch_brief_refresh(&store().normal_list()));
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->msg(), "from ann");
  mgr().event_brief_refresh.remove(&key);
  mgr().event_block_refresh.remove(&key);

  // The server reports a ban of the player: sending is refused.
  server_.set_chat_ban("me-uid", 600);
  ASSERT_TRUE(conn().block_get());
  ASSERT_TRUE(steps_until([&] { return chat_block_info_mgr::instance().block_remain_time() == 600; }));
  EXPECT_FALSE(conn().add_msg_normal(chat_enum::type::NORMAL, "let me talk"));
  steps(3);
  EXPECT_EQ(server_.count(chat_connect_mgr::PACKET_ADD), 0);
}

// The block list outlives the run: each block and unblock writes its record,
// and the list read back from the file is the one left, in the order of
// blocking, names and pictures with it. The server copy does not carry it.
TEST_F(chat_test, the_block_list_is_written_at_each_change_and_read_back_from_its_file) {
  using ns_save_data::save_data_enum;
  auto* saves = ns_save_data::save_data_mgr::instance();
  ASSERT_NE(saves, nullptr);
  auto& blocks = chat_block_info_mgr::instance();
  const auto write_and_reload = [&] {
    steps(10);  // the delayed write
    ASSERT_TRUE(saves->flush());
    blocks.init();  // a new run
    ASSERT_TRUE(blocks.index_list().empty());
    ASSERT_TRUE(saves->load(save_data_enum::type::CHAT_BLOCK));
  };
  const std::string path = saves->get_path(save_data_enum::type::CHAT_BLOCK);
  std::filesystem::remove(path);

  ASSERT_TRUE(blocks.add_item(std::make_shared<ns_chat::chat_block_info>("c", "Cy", 4)));
  ASSERT_TRUE(blocks.add_item(std::make_shared<ns_chat::chat_block_info>("b", "Bo<i>", 7)));
  write_and_reload();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(blocks.index_list(), (std::vector<std::string>{"c", "b"}));
  ASSERT_TRUE(blocks.get_item("b"));
  EXPECT_EQ(blocks.get_item("b")->name(), "Bo<i>");
  EXPECT_EQ(blocks.get_item("b")->profile_image_index(), 7);

  ASSERT_TRUE(blocks.remove_item("c"));
  write_and_reload();
  EXPECT_EQ(blocks.index_list(), std::vector<std::string>{"b"});
  EXPECT_FALSE(saves->is_server_save_enable_type(save_data_enum::type::CHAT_BLOCK));

  // Texts that are no block list leave the list as it is.
  for (const char* bad : {"", "{}", R"({"items":null})", R"({"items":{"":{"n":"x","p":1}}})",
                          R"({"items":{"d":{"n":1,"p":1}}})", R"({"items":{"d":{"n":"x"}}})"}) {
    EXPECT_FALSE(blocks.load_from_str(bad, false)) << bad;
    EXPECT_EQ(blocks.index_list(), std::vector<std::string>{"b"}) << bad;
  }
  EXPECT_TRUE(blocks.load_from_str(blocks.save_to_str(), false));
  EXPECT_EQ(blocks.index_list(), std::vector<std::string>{"b"});
}

TEST_F(chat_test, reporting_sends_the_message_and_shows_the_reported_name) {
  auto m = std::make_shared<chat_info>(chat_enum::msg_type::NORMAL, "b", "Bo", "spam spam", 1, -1, 5, 5);
  EXPECT_FALSE(conn().report(m.get(), -1));
  ASSERT_TRUE(conn().report(m.get(), 2));
  ASSERT_TRUE(steps_until([&] { return server_.count(chat_connect_mgr::PACKET_REPORT) == 1; }));
  ASSERT_TRUE(steps_until([&] { return toast_text().find("Bo") != std::string::npos; }));
  const auto reqs = server_.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].fields.at("type"), "2");
  EXPECT_EQ(reqs[0].fields.at("report_uid"), "b");
  EXPECT_EQ(reqs[0].fields.at("msg"), "spam spam");
  // No reason chosen is reason 0, and goes out as such.
  ASSERT_TRUE(conn().report(m.get(), 0));
  ASSERT_TRUE(steps_until([&] { return server_.count(chat_connect_mgr::PACKET_REPORT) == 2; }));
  EXPECT_EQ(server_.requests().back().fields.at("type"), "0");
}

// --- texts -----------------------------------------------------------------------------------------

TEST_F(chat_test, names_carry_rank_colours_and_are_cut_to_eight_characters) {
  const std::pair<int, const char*> colours[] = {{1, "#FF0900"}, {2, "#FF7000"}, {3, "#F5FF00"}, {4, "#AAFFB6"},
                                                 {10, "#AAFFB6"}, {11, "#A8C2C8"}, {30, "#A8C2C8"}, {31, "#FFFFFF"},
                                                 {0, "#FFFFFF"},  {-1, "#FFFFFF"}};
  for (const auto& [rank, colour] : colours) EXPECT_STREQ(chat_mgr::str_rank_color(rank), colour) << rank;

  chat_info nine(chat_enum::msg_type::NORMAL, "u9", "Ninenames", "hi", 1, -1, 1, 1);
  EXPECT_EQ(mgr().str_name(&nine, true), "<color=#FFFFFF>Ninename..</color>");
  EXPECT_EQ(mgr().str_name(&nine, false), "<color=#FFFFFF>Ninename.. (Calculating)</color>");
  chat_ranking_info_mgr::instance().add_item(std::make_shared<ns_chat::chat_ranking_info>("u9", 3));
  EXPECT_EQ(mgr().str_name(&nine, true), "<color=#F5FF00>Ninename.. (" + mgr().str_rank(3) + ")</color>");
  // Markup in a name shows as written.
  chat_info tagged(chat_enum::msg_type::NORMAL, "t", "<b>x</b>", "hi", 1, -1, 1, 1);
  EXPECT_EQ(mgr().str_name(&tagged, true), "<color=#FFFFFF>" + engine::ui::escape_rich_text("<b>x</b>") + "</color>");

  const std::pair<const char*, chat_enum::channel> langs[] = {
      {"ChineseTraditional", chat_enum::channel::CN}, {"Chinese", chat_enum::channel::CN},
      {"Korean", chat_enum::channel::KR},             {"Italian", chat_enum::channel::ENG},
      {"Vietnamese", chat_enum::channel::VIETNAM}};
  for (const auto& [lang, channel] : langs) EXPECT_EQ(mgr().find_channel(lang), channel) << lang;
  EXPECT_EQ(mgr().str_channel_brief(chat_enum::channel::KR), "KR");
  EXPECT_EQ(mgr().str_channel(chat_enum::channel::NONE), "");
}

TEST_F(chat_test, a_new_channel_is_announced_once) {
  int set = 0;
  int key = 0;
  mgr().event_channel_set.add(&key, [&] { ++set; });
  game_info_mgr::instance().set_chat_channel(chat_enum::channel::KR);
  game_info_mgr::instance().set_chat_channel(chat_enum::channel::KR);
  mgr().event_channel_set.remove(&key);
  EXPECT_EQ(set, 1);
}

}  // namespace
