// The records the scenes keep: with the maze run and the tutorials every
// record the game saves is registered (the chat's block list for the device
// only), and the tutorial record keeps the tutorials seen in order and
// refuses what no build wrote.
#include <gtest/gtest.h>

#include "game/core/records/saved_record.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/tutorial/tutorial_info_mgr.h"
#include "tests/game_core/core_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_save_data::save_data_enum;
using ns_save_data::save_data_mgr;
using ns_tutorial::tutorial_info_mgr;

class saved_records_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    tutorial_info_mgr::instance().init();
  }
};

TEST_F(saved_records_test, every_record_of_the_game_is_registered_in_its_order) {
  auto* saves = save_data_mgr::instance();
  ASSERT_NE(saves, nullptr);
  const auto& order = save_data_mgr::registration_order();
  EXPECT_EQ(order.size(), 15u);
  // The local notifications join in the game's own start (not this boot).
  std::vector<save_data_enum::type> expected;
  for (auto t : order)
    if (t != save_data_enum::type::NOTI_LOCAL) expected.push_back(t);
  EXPECT_EQ(saves->index_list(), expected);
  EXPECT_EQ(saves->get_item(save_data_enum::type::TUTORIAL), &tutorial_info_mgr::instance());
  EXPECT_EQ(saves->str_name_for_server(save_data_enum::type::TUTORIAL), "tutorial");
  // The chat's block list is kept on the device only.
  EXPECT_TRUE(saves->is_server_save_enable_type(save_data_enum::type::TUTORIAL));
  EXPECT_FALSE(saves->is_server_save_enable_type(save_data_enum::type::CHAT_BLOCK));
}

TEST_F(saved_records_test, the_tutorials_seen_are_kept_in_order_and_written_once_a_debounce) {
  auto& r = tutorial_info_mgr::instance();
  EXPECT_EQ(r.save_to_str(), R"({"items":null})");
  trace_capture trace;
  EXPECT_TRUE(r.push_data(0, true));
  EXPECT_TRUE(r.push_data(6, true));
  EXPECT_FALSE(r.push_data(6, true));
  EXPECT_FALSE(r.push_data(-1, true));
  EXPECT_TRUE(r.is_exist(6));
  EXPECT_FALSE(r.is_exist(3));
  EXPECT_EQ(r.save_to_str(), R"({"items":{"0":true,"6":true}})");
  steps(8);
  int written = 0;
  for (const auto& e : trace.events("save")) written += e.value("name", std::string()) == "tutorial";
  EXPECT_EQ(written, 1);
  // Back from its bytes and from the server's text.
  const auto bytes = r.save_to_data();
  ASSERT_TRUE(bytes);
  r.init();
  EXPECT_TRUE(r.load_from_data(*bytes, false));
  EXPECT_EQ(r.index_list(), (std::vector<int>{0, 6}));
  EXPECT_TRUE(r.load_from_str(R"({"items":null})", true));
  EXPECT_EQ(r.count(), 0);
  EXPECT_TRUE(r.load_from_str(R"({"items":{"6":true,"0":true}})", true));
  EXPECT_EQ(r.index_list(), (std::vector<int>{6, 0}));
}

TEST_F(saved_records_test, a_tutorial_record_that_no_build_wrote_is_refused) {
  auto& r = tutorial_info_mgr::instance();
  r.push_data(2, false);
  for (const char* bad : {"", "[]", R"({"list":{}})", R"({"items":{"-1":true}})", R"({"items":{"x":true}})",
                          R"({"items":{"99999999999":true}})", R"({"items":{"3":1}})"}) {
    EXPECT_FALSE(r.load_from_str(bad, true)) << bad;
    EXPECT_EQ(r.index_list(), std::vector<int>{2}) << bad;
  }
  tutorial_info_mgr::saved_data d;
  d.items = {1, 1};
  std::string why;
  EXPECT_FALSE(r.check_data(saved_record::encode(d), why));
  d.items = {5000};
  EXPECT_FALSE(r.check_data(saved_record::encode(d), why));
  d.items = {1, 7};
  EXPECT_TRUE(r.check_data(saved_record::encode(d), why)) << why;
}

}  // namespace
