// The server copy of the saved data: the packed record strings, the save
// table built one record per frame, the save queue against a loopback
// server, the rows of the load answer and the recency rule.
#include "net_save_fixture.h"

#include <algorithm>
#include <mutex>

#include "engine/codec/base64.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/text/util_string.h"
#include "game/core/util_mgr.h"
#include "game/net_save/record/record_brief_data.h"
#include "game/scenes/core/scene_mgr.h"
#include "loopback_server.h"

namespace {

using ns_save_data::save_data_connect_mgr;
using ns_save_data::save_table;
using rs = ns_save_data::save_data_enum::recent_state;

// Follows a record on its way to the server and back: packed with its length, gathered into a
// save_table frame by frame, sent through the connect manager's queue, and read from the rows of a
// load answer. Nothing moves on by itself: the tests step the runtime until a callback or a
// request shows up. The managers are singletons, so flags and listeners a test sets are shared
// state.
class server_copy : public net_save_fixture {};

TEST_F(server_copy, packed_text_starts_with_the_length_in_little_endian) {
  const std::string packed = util_string::instance().compress("abc");
  auto raw = engine::base64::decode(packed);
  ASSERT_TRUE(raw);
  // The packed form is base64 over a four-byte length and the data. Without this check the index
  // reads below could run past a short buffer. For "abc" the length is 3, so the bytes are 3, 0,
  // 0, 0.
  ASSERT_GE(raw.value.size(), 4u);
  EXPECT_EQ(raw.value[0], 3);
  EXPECT_EQ(raw.value[1], 0);
  EXPECT_EQ(raw.value[2], 0);
  EXPECT_EQ(raw.value[3], 0);
}

TEST_F(server_copy, save_table_takes_one_record_per_frame_and_never_the_info_record) {
  std::shared_ptr<save_table> table;
  int frames = 0;
  // The list names the records wanted, and NONE alone asks for all that may go to the server.
  // Compare the CHAT_BLOCK list below, which yields an empty table.
  const std::vector<type> all = {type::NONE};
  ASSERT_TRUE(mgr()->make_save_str(
      [&](const obj_list& l) { table = util_mgr::instance().convert_to_type<std::shared_ptr<save_table>>(l, 1, nullptr); },
      true, &all));
  // The table arrives through the callback in a later frame. The limit of 20 turns a callback that
  // never comes into a failed assertion instead of an endless loop.
  while (!table && frames < 20) {
    step();
    ++frames;
  }
  ASSERT_TRUE(table);
  // GAME, USER, the tutorials seen, SETTING, the three player creature
  // stores, the party, its presets, the player's skill store, the trainer
  // and the maze run, in the order of their registration: one record a
  // frame, the callback on the twelfth.
  EXPECT_EQ(table->index_list(),
            (std::vector<type>{type::GAME, type::USER, type::TUTORIAL, type::SETTING, type::PET, type::PET_DUNGEON_MAZE,
                               type::PET_DUNGEON_MAZE_STARTING, type::PARTY, type::PARTY_PRESET, type::SKILL,
                               type::TRAINER, type::DUNGEON_MAZE}));
  EXPECT_EQ(frames, 12);
  auto back = util_string::instance().decompress(table->get_item(type::USER));
  ASSERT_TRUE(back);
  EXPECT_EQ(back.value, ns_user::user_info_mgr::instance().save_to_str());

  std::shared_ptr<save_table> none;
  const std::vector<type> chat = {type::CHAT_BLOCK};
  // Kept apart from the table pointer, so that a callback that never ran can be told from one that
  // ran with a null table.
  bool called = false;
  mgr()->make_save_str(
      [&](const obj_list& l) {
        called = true;
        none = util_mgr::instance().convert_to_type<std::shared_ptr<save_table>>(l, 1, nullptr);
      },
      true, &chat);
  steps(2);
  EXPECT_TRUE(called);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->count(), 0);
  EXPECT_FALSE(save_data_connect_mgr::instance().save(none, true)) << "an empty table sends nothing";
}

TEST_F(server_copy, load_answer_rows_keep_only_known_records_that_unpack) {
  auto& us = util_string::instance();
  // After the leading fields come pairs of name and packed text, closed by "end". Here "stage" and
  // "user_x" unpack but are not kept, and the text of "setting" is not base64, so "user" alone
  // remains. One bad row does not cost the others.
  const std::vector<std::string> f = {"x",    "1",       "3",   "2026-01-01", "0",    "user",
                                      us.compress("{\"goods\":{\"0\":9}}"),  "stage", us.compress("{}"),
                                      "setting", "not base64!", "user_x", us.compress("{}"), "end"};
  int index = ns_save_data::save_data_enum::LOAD_ANS_STR_INDEX;
  auto table = save_data_connect_mgr::instance().data_retrieve(f, index);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->index_list(), std::vector<type>{type::USER});
  // A negative length in front of the packed text gives no record.
  const engine::byte_buffer neg = {0xff, 0xff, 0xff, 0xff, 1, 2, 3};
  const std::vector<std::string> g = {"x", "1", "3", "t", "0", "user", engine::base64::encode(neg), "end"};
  int j = 4;
  // When the sole row is dropped the result is null, not an empty table, so callers must check the
  // pointer.
  EXPECT_EQ(save_data_connect_mgr::instance().data_retrieve(g, j), nullptr);
}

TEST_F(server_copy, recency_rule) {
  ns_save_data::util_recent_state rule;
  ns_record::record_brief_data server;
  auto& info = game_info_mgr::instance();
  auto& rec = ns_record::record_info_mgr::instance();
  // The base for every d below: d is the count passed in minus this 10.
  info.set_login_count(10);
  // Without a server record the local data wins, even with equal counts.
  EXPECT_EQ(rule.check_recent_state(nullptr, 10, false), rs::CLIENT);
  rec.set_play_time(500);
  EXPECT_EQ(rule.check_recent_state(&server, 12, false), rs::SERVER);  // d = 2
  EXPECT_EQ(rule.check_recent_state(&server, 9, false), rs::CLIENT);   // d = -1
  rec.set_play_time(100);
  EXPECT_EQ(rule.check_recent_state(&server, 10, false), rs::SAME);  // d = 0, local time larger
  server.play_time = 200;
  // d = 1, and the server's play time of 200 is above the local 100.
  EXPECT_EQ(rule.check_recent_state(&server, 11, false), rs::SERVER);
  // The same d = 0 with more local play time gave SAME above. An improper last save turns that
  // into SERVER, since the local copy is then not relied on.
  ns_save_data::save_data_info_mgr::instance().set_did_save_properly(false);
  server.play_time = 0;
  EXPECT_EQ(rule.check_recent_state(&server, 10, false), rs::SERVER);
  ns_save_data::save_data_info_mgr::instance().set_did_save_properly(true);
}

TEST_F(server_copy, login_scene_keeps_the_local_data_when_the_server_says_use_client) {
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::index::LOGIN_M);
  int succ = 0;
  int key = 0;
  // The address of key identifies the listener for remove. The lambda holds a reference to succ,
  // so it must be removed before the test returns.
  ns_network::session::instance().server_save_data_load_succ.add(&key, [&] { ++succ; });
  save_table texts;
  // Plain JSON, not packed text: check_load_from_server is given records that are already
  // unpacked.
  texts.add(type::USER, "{\"goods\":{\"0\":9}}");
  // The last argument is the server's verdict: 1 keeps the local gold of 0, 2 applies the server's
  // 9. Both count as a successful load, hence two signals.
  EXPECT_TRUE(mgr()->check_load_from_server(&texts, 0, "t", 1));
  EXPECT_EQ(ns_user::user_info_mgr::instance().gold(), 0);
  EXPECT_TRUE(mgr()->check_load_from_server(&texts, 0, "t", 2));
  EXPECT_EQ(ns_user::user_info_mgr::instance().gold(), 9);
  EXPECT_EQ(succ, 2);
  ns_network::session::instance().server_save_data_load_succ.remove(&key);
}

// Adds a loopback server that notes the form field names of each save request and replies with
// answer_. The handler runs on a server thread, so requests_ is shared with the test and guarded
// by mutex_.
class server_copy_net : public server_copy {
 protected:
  void SetUp() override {
    server_copy::SetUp();
    server_.server().Post("/game_server/game/save_req.php", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      std::vector<std::string> names;
      for (const auto& f : req.files) names.push_back(f.first);
      std::sort(names.begin(), names.end());
      requests_.push_back(names);
      res.set_content(answer_, "text/plain");
    });
    ASSERT_TRUE(server_.start());
    // The override must be in place before setup_from_setting, which takes up the address the
    // requests go to.
    ns_network::server_setting::set_override(server_.url("/game_server/"));
    ASSERT_TRUE(lib_network::ip_info_mgr::instance().setup_from_setting());
    save_data_connect_mgr::instance().init();
  }
  void TearDown() override {
    // The runtime goes first, while the server can still answer it. The server is stopped here
    // because its handler uses mutex_, requests_ and answer_, which are declared after server_ and
    // so destroyed before it.
    rt_.reset();
    server_.stop();
    lib_network::ip_info_mgr::instance().reset();
    save_data_connect_mgr::instance().init();
    server_copy::TearDown();
  }
  std::size_t request_count() {
    std::lock_guard lock(mutex_);
    return requests_.size();
  }
  cm_test::loopback_server server_;
  std::mutex mutex_;
  std::vector<std::vector<std::string>> requests_;
  // Fields are split by a bar; the second one is the result, 1 for success and 0 for failure. A
  // test that changes it does so before its first save.
  std::string answer_ = "x|1|";
};

TEST_F(server_copy_net, two_saves_go_one_after_the_other_without_the_info_record) {
  auto t1 = std::make_shared<save_table>();
  t1->add(type::USER, util_string::instance().compress("{}"));
  auto t2 = std::make_shared<save_table>();
  t2->add(type::GAME, util_string::instance().compress("{}"));
  t2->add(type::SAVE_DATA_INFO, util_string::instance().compress("{}"));
  game_info_mgr::instance().set_uid("player-1");
  int succ = 0;
  int key = 0;
  game_event_mgr::instance().event_save_to_server_succ.add(&key, [&] { ++succ; });
  EXPECT_TRUE(save_data_connect_mgr::instance().save(t1, true));
  // False means not sent now, not lost: the table waits in the queue, which also still holds the
  // one in flight, so the count is 2.
  EXPECT_FALSE(save_data_connect_mgr::instance().save(t2, true)) << "refused while the first is in flight";
  EXPECT_EQ(save_data_connect_mgr::instance().queue().count(), 2);
  ASSERT_TRUE(steps_until([&] { return request_count() == 2; }));
  // The server notes a request before the client has handled its answer. Waiting for the queue to
  // empty lets the second success event arrive before succ is checked.
  steps_until([&] { return save_data_connect_mgr::instance().queue().count() == 0; });
  game_event_mgr::instance().event_save_to_server_succ.remove(&key);
  std::lock_guard lock(mutex_);
  // Form fields as the server saw them (sorted by name).
  EXPECT_EQ(requests_[0], (std::vector<std::string>{"db_idx", "uid", "update_offline", "user"}));
  EXPECT_EQ(requests_[1], (std::vector<std::string>{"db_idx", "game", "uid", "update_offline"}));
  EXPECT_EQ(succ, 2);
}

TEST_F(server_copy_net, a_failed_save_answer_disconnects) {
  answer_ = "x|0|";
  auto t1 = std::make_shared<save_table>();
  t1->add(type::USER, util_string::instance().compress("{}"));
  // Set by hand so that the failed answer has a flag to clear.
  mgr()->set_is_save_to_server_manual_ing(true);
  EXPECT_TRUE(save_data_connect_mgr::instance().save(t1, false));
  ASSERT_TRUE(steps_until([] { return game_info_mgr::instance().is_error(); }));
  EXPECT_FALSE(mgr()->is_save_to_server_manual_ing());
  // The failed table stays queued; a success would have taken it out.
  EXPECT_EQ(save_data_connect_mgr::instance().queue().count(), 1);
}

}  // namespace
