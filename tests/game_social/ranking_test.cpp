// The maze ranking: the test server's ordering, the popup paging through the
// server's list with the player's own line, answers that are empty, cut or
// unreadable, a name holding markup, the report of a run, and the ranking
// that ends a lost run with no server at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/core/seam/seam.h"
#include "game/scenes/maze/maze_ranking.h"
#include "game/social/ranking/ranking_connect_mgr.h"
#include "game/social/ranking/ranking_mgr.h"
#include "game/social/ranking/ranking_popup.h"
#include "game/turn_battle/frame/ranking_questions.h"
#include "social_fixture.h"
#include "tests/game_core/scene_stub.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_popup::popup_enum;
using ns_ranking::ranking_connect_mgr;
using ns_ranking::ranking_mgr;
using ns_ranking::maze::ranking_maze;
using cm_test::game_test_server;

constexpr const char* GET = ranking_connect_mgr::PACKET_GET;

class ranking_test : public social_fixture {
 protected:
  ranking_maze* popup() { return static_cast<ranking_maze*>(pm().get_popup(popup_enum::index::RANKING_MAZE)); }
  ns_ranking::common::list* list() { return popup() ? popup()->list_.get() : nullptr; }
  int rows() { return list() ? list()->data_count() : -1; }
  bool open(bool in_is_game_end = false) {
    return ranking_mgr::instance().show_ranking_maze(in_is_game_end) && steps_until([&] { return popup() != nullptr; });
  }
  // The texts of a line as they show, tags applied.
  static std::string shown(const engine::ui::text* in_text) {
    std::string out;
    for (const auto& run : engine::ui::parse_rich_text(in_text->get_text(), {}, true)) out += run.text;
    return out;
  }
  void seed(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      const std::string n = std::to_string(i);
      server_.set_ranker("u" + n, "P" + n, 500 - i);
    }
  }
  std::vector<std::string> page_starts() {
    std::vector<std::string> out;
    for (const auto& r : server_.requests())
      if (r.packet == GET) out.push_back(r.fields.at("start_index"));
    return out;
  }
};

TEST(game_test_server_rules, best_stage_first_ties_share_a_rank_and_a_lower_stage_keeps_the_best) {
  game_test_server s;
  s.set_ranker("a", "Ann", 30);
  s.set_ranker("b", "Bo,b", 42);
  s.set_ranker("c", "Cy", 30);
  s.set_ranker("a", "Ann2", 12);  // lower: the best stays, the name follows
  EXPECT_EQ(s.answer(game_test_server::channel::cache, GET, {{"start_index", "0"}, {"count", "20"}}),
            std::string(GET) + "|1|b|0|1|42|b,Bob|a|1|2|30|a,Ann2|c|2|2|30|c,Cy|end");
  EXPECT_EQ(s.answer(game_test_server::channel::cache, GET, {{"start_index", "2"}, {"count", "20"}}),
            std::string(GET) + "|1|c|2|2|30|c,Cy|end");
  EXPECT_EQ(s.answer(game_test_server::channel::cache, ranking_connect_mgr::PACKET_MY_RECORD_GET, {{"uid", "c"}}),
            std::string(ranking_connect_mgr::PACKET_MY_RECORD_GET) + "|1|2|30|c,Cy|end");
}

// The other packets the server keeps rows for: each answer after the ones before it.
TEST(game_test_server_rules, chat_mail_purchases_and_offline_time_keep_their_rows) {
  game_test_server s;
  using C = game_test_server::channel;
  struct row {
    C on;
    std::string packet;
    game_test_server::form fields;
    std::string answer;
  };
  const row rows[] = {
      {C::cache, "chat_add_redis_req", {{"uid", "a"}, {"name", "Ann"}, {"msg", "hi, all"}, {"index", "1"}}, "chat_add_redis_req|1"},
      {C::cache, "chat_add_redis_req", {{"uid", "b"}, {"name", "Bo"}, {"msg", "yo"}, {"index", "1"}}, "chat_add_redis_req|1"},
      {C::cache, "chat_get_redis_v2_req", {{"index", "1"}, {"count", "1"}, {"add_type", "2"}},
       "chat_get_redis_v2_req|1|0|2|b,Bo,yo,0,-1,-1,1700000001,2|end"},
      {C::cache, "chat_get_redis_v2_req", {{"index", "1"}, {"count", "20"}, {"add_type", "0"}, {"time", "1700000001"}, {"id", "2"}},
       "chat_get_redis_v2_req|1|0|0|a,Ann,hi all,0,-1,-1,1700000000,1|end"},
      {C::main, "message_box_add_req", {{"uid", "a"}, {"type", "3"}, {"reward_list", "1|0|100"}}, "message_box_add_req|1|3"},
      {C::main, "message_box_count_get_req", {{"uid", "a"}}, "message_box_count_get_req|1|1|end"},
      {C::main, "message_box_take_req", {{"uid", "a"}, {"msg_list", "1"}}, "message_box_take_req|1"},
      {C::main, "message_box_count_get_req", {{"uid", "a"}}, "message_box_count_get_req|1|0|end"},
      {C::main, "message_box_take_req", {{"uid", "a"}, {"msg_list", "1"}}, "message_box_take_req|0"},
      {C::main, "purchase_free_req", {{"uid", "a"}, {"product_id", "7"}, {"is_force", "1"}}, "purchase_free_req|1|7|1"},
      {C::main, "purchase_info_get_req", {{"uid", "a"}}, "purchase_info_get_req|1|end|7|1|end"},
      {C::main, "offline_time_set_req", {{"uid", "a"}}, "offline_time_set_req|1"},
      {C::main, "offline_time_get_req", {{"uid", "a"}}, "offline_time_get_req|1|1"},
      {C::main, "no_such_req", {}, "no_such_req|0"},
  };
  for (const row& r : rows) EXPECT_EQ(s.answer(r.on, r.packet, r.fields), r.answer) << r.packet;
  EXPECT_EQ(s.count("message_box_count_get_req"), 2);
}

TEST_F(ranking_test, the_popup_pages_twenty_rows_at_a_time_until_the_list_ends) {
  seed(45);
  server_.set_ranker("me-uid", "server copy", 480);
  trace_capture trace;
  ASSERT_TRUE(open());
  ASSERT_TRUE(steps_until([&] { return rows() == 20; }));
  // The own line: the nickname of this device, the server's rank, highlighted.
  auto* mine = popup()->my_rank_.get();
  ASSERT_TRUE(steps_until([&] { return mine->owner().active_self(); }));
  EXPECT_EQ(shown(mine->txt_name_.get()), "Mina (me)");
  EXPECT_EQ(shown(mine->txt_rank_.get()), "21");
  EXPECT_EQ(shown(mine->txt_value_.get()), "48-10");
  EXPECT_TRUE(mine->game_obj_highlight_->active_self());
  // Scrolling to the bottom asks for the next page from the last row's index.
  for (int expected : {40, 46}) {
    list()->ScrollToY(rows());
    ASSERT_TRUE(steps_until([&] { return rows() == expected; })) << rows();
  }
  // The page after the last is empty: the end of the list; no further asking.
  list()->ScrollToY(0);
  step();
  list()->ScrollToY(rows());
  ASSERT_TRUE(steps_until([&] { return ranking_connect_mgr::instance().is_ranking_get_end(); }));
  list()->ScrollToY(0);
  step();
  list()->ScrollToY(rows());
  steps(10);
  EXPECT_EQ(page_starts(), (std::vector<std::string>{"0", "20", "40", "46"}));
  EXPECT_EQ(trace.events("ranking_page").size(), 4u);
  EXPECT_EQ(trace.events("ranking_my_record").size(), 1u);
  // A medal for the podium only, and the stage as chapter and stage.
  list()->ScrollToY(0);
  step();
  auto* first = list()->GetItemType(0);
  ASSERT_TRUE(first);
  auto* line = first->list_rank_.get();
  EXPECT_TRUE(line->obj_rank_->game_obj_rank_1_->active_self());
  EXPECT_EQ(shown(line->txt_value_.get()), "50-10");
  // Opening again starts from the top with the end cleared.
  popup()->hide(false);
  ASSERT_TRUE(steps_until([&] { return popup() == nullptr; }));
  ASSERT_TRUE(open());
  ASSERT_TRUE(steps_until([&] { return rows() == 20; }));
  EXPECT_FALSE(ranking_connect_mgr::instance().is_ranking_get_end());
  EXPECT_EQ(page_starts().back(), "0");
}

// The next page is asked once the loaded lines end within one screenful
// below the last visible line (twice the last less the first reaches the
// count), and not on a jump to the first line.
TEST_F(ranking_test, the_next_page_is_asked_once_the_loaded_lines_end_within_a_screenful) {
  seed(45);
  ASSERT_TRUE(open());
  ASSERT_TRUE(steps_until([&] { return rows() == 20; }));
  popup()->onFirstItemChanged(10, 14, false);  // 18 of 20
  popup()->onFirstItemChanged(10, 15, true);
  steps(10);
  EXPECT_EQ(page_starts(), std::vector<std::string>{"0"});
  popup()->onFirstItemChanged(10, 15, false);  // 20 of 20
  ASSERT_TRUE(steps_until([&] { return rows() == 40; }));
  EXPECT_EQ(page_starts(), (std::vector<std::string>{"0", "20"}));
}

TEST_F(ranking_test, a_name_holding_markup_shows_as_written) {
  const std::string name = "<color=#ff0000>BOSS</color><size=90>!";
  server_.set_ranker("x", name, 99);
  ASSERT_TRUE(open());
  ASSERT_TRUE(steps_until([&] { return rows() == 1; }));
  ASSERT_TRUE(steps_until([&] { return list()->GetItemType(0) != nullptr; }));
  auto* txt = list()->GetItemType(0)->list_rank_->txt_name_.get();
  const auto runs = engine::ui::parse_rich_text(txt->get_text(), {}, true);
  std::string text;
  for (const auto& r : runs) {
    text += r.text;
    EXPECT_EQ(r.style.col, (engine::color{0x90 / 255.0f, 0x90 / 255.0f, 0xA1 / 255.0f, 1.0f})) << r.text;
    EXPECT_FLOAT_EQ(r.style.size, engine::ui::run_style{}.size) << r.text;
  }
  EXPECT_EQ(text, name);
}

// Answers as they may come: each row is read only whole and with a member
// text of two comma-separated parts; nothing readable ends the list.
TEST_F(ranking_test, answers_that_are_empty_cut_or_unreadable) {
  struct row {
    const char* what;
    std::vector<std::string> fields;
    std::vector<std::string> names;  // the rows raised
    bool end;
  };
  const row rows[] = {
      {"empty", {"p", "1", "end"}, {}, true},
      {"no list at all", {"p", "1"}, {}, true},
      {"cut inside the second row", {"p", "1", "a", "0", "1", "9", "a,Ann", "b", "1", "2"}, {"Ann"}, false},
      {"member texts of one or three parts", {"p", "1", "a", "0", "1", "9", "Ann", "b", "1", "2", "8", "b,B,x", "end"}, {}, true},
      {"an empty member text is skipped, the next row read", {"p", "1", "a", "0", "1", "9", "", "b", "1", "2", "8", "b,Bo", "end"}, {"Bo"}, false},
      {"a failed result changes nothing", {"p", "0", "end"}, {}, false},
      {"a result that is not a number", {"p", "x", "a", "0", "1", "9", "a,Ann"}, {}, false},
  };
  auto& connect = ranking_connect_mgr::instance();
  std::vector<std::string> raised;
  ranking_mgr::instance().maze_ranking_refresh.add(this, [&](const ns_ranking::ranking_rows& in_rows) {
    for (const auto& r : in_rows) raised.push_back(r->name());
  });
  for (const row& r : rows) {
    raised.clear();
    connect.ranking_maze_get(0, true);  // clears the end
    connect.on_ranking_maze_get_ans(&r.fields);
    EXPECT_EQ(raised, r.names) << r.what;
    EXPECT_EQ(connect.is_ranking_get_end(), r.end) << r.what;
  }
  ranking_mgr::instance().maze_ranking_refresh.remove(this);
  // Past the end nothing is asked until the next opening.
  connect.on_ranking_maze_get_ans(&rows[0].fields);
  EXPECT_FALSE(connect.ranking_maze_get(20, false));
  EXPECT_FALSE(connect.ranking_maze_get(-1, true));
}

TEST_F(ranking_test, a_cut_answer_from_the_server_shows_the_whole_rows) {
  server_.set_answer_override(GET, std::string(GET) + "|1|a|0|1|30|a,Ann|b|1|2|2");
  ASSERT_TRUE(open());
  ASSERT_TRUE(steps_until([&] { return rows() == 1; }));
  steps(10);
  EXPECT_EQ(rows(), 1);
  EXPECT_FALSE(ranking_connect_mgr::instance().is_ranking_get_end());
  EXPECT_FALSE(popup()->my_rank_->owner().active_self()) << "no own record on the server";
}

TEST_F(ranking_test, a_run_reports_its_stage_with_the_nickname_of_that_moment) {
  trace_capture trace;
  auto& maze = ns_seam::ask<ns_dungeon_maze::maze_ranking_questions>();
  EXPECT_FALSE(maze.ranking_maze_set(0));
  game_info_mgr::instance().set_nickname("Mina2");
  ASSERT_TRUE(maze.ranking_maze_set(23));
  ASSERT_TRUE(steps_until([&] { return server_.count(ranking_connect_mgr::PACKET_SET) == 1; }));
  const auto ranking = server_.ranking();
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0].uid, "me-uid");
  EXPECT_EQ(ranking[0].name, "Mina2");
  EXPECT_EQ(ranking[0].stage, 23);
  ASSERT_EQ(trace.events("ranking").size(), 1u);
  EXPECT_EQ(trace.events("ranking")[0].value("stage", 0), 23);
}

// With no server set up the popup says so; its closing still ends the run
// at the login scene (and a popup opened by the button does not).
TEST_F(ranking_test, offline_the_lost_run_ranking_says_so_and_closing_returns_to_login) {
  ns_network::server_setting::set_override("");
  lib_network::ip_info_mgr::instance().setup_from_setting();
  cm_test::scene_stub scenes(cm_test::scene_stub::type::DUNGEON_MAZE);
  scenes.answer_again();
  ASSERT_TRUE(ns_seam::ask<ns_scene_control::ranking_questions>().show_ranking_maze(true));
  ASSERT_TRUE(steps_until([&] { return popup() != nullptr; }));
  EXPECT_TRUE(popup()->game_obj_offline_->active_self());
  EXPECT_EQ(rows(), 0);
  EXPECT_TRUE(scenes.changes.empty());
  ASSERT_TRUE(steps_until([&] { return !popup()->did_click(); })) << "opened";
  popup()->onCloseClick();
  ASSERT_TRUE(steps_until([&] { return popup() == nullptr; }));
  EXPECT_EQ(scenes.changes, (std::vector<cm_test::scene_stub::index>{cm_test::scene_stub::index::LOGIN_M}));
  ASSERT_TRUE(open(false));
  popup()->hide(false);
  steps(3);
  EXPECT_EQ(scenes.changes.size(), 1u);
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(ranking_test, rank_score_and_name_texts) {
  auto& m = ranking_mgr::instance();
  EXPECT_EQ(m.str_rank(0, false, true, false), "-");
  EXPECT_EQ(m.str_rank(0, false, true, true), "");
  EXPECT_EQ(m.str_rank(2, false, false, true), "2nd");
  EXPECT_EQ(m.str_rank(1234, true, true, false), "<color=#FFF999>1,234</color>");
  EXPECT_EQ(m.str_rank(4, 9, false), "Rank 4 ~ Rank 8");
  EXPECT_EQ(m.str_rank(4, 6, false), "Rank 4 ~ Rank 5");
  EXPECT_EQ(m.str_rank(4, 5, false), "Rank 4");
  EXPECT_EQ(m.str_score(-5, true), "0");
  EXPECT_EQ(m.str_name("ABCDEFGHIJ", "x", true, true), "ABCDEFGHIJ");
  EXPECT_EQ(m.str_name("ABCDEFGHIJK", "x", true, true), "ABCDEFGHIJ..");
  EXPECT_EQ(m.str_name("Mina", "me-uid", true, false), "Mina (me)");
  EXPECT_EQ(m.str_name("Mina", "me-uid", false, false), "Mina");
}

}  // namespace
