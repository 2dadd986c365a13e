// The operator tool's panels in the tool's own scene, against the test game
// server's live and test sites: loading an account by nickname or id into
// the game's managers, the work lock, the basic data lines, and the account
// copy from a live account onto a test account.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/text/util_string.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/tools/install.h"
#include "game/tools/op/account_copy/part_account_copy.h"
#include "game/tools/op/controller.h"
#include "game/tools/op/op_tool_scene.h"
#include "game/tools/op/user/basic/part_basic.h"
#include "game/tools/op/user/part_user.h"
#include "op_fixture.h"

namespace {

using ns_tool_op::account_copy::part_account_copy;
using ns_tool_op::user::part_user;
using ns_tool_op::user::basic::part_basic;
using account = cm_test::game_test_server::op_account;
using message = std::pair<std::string, std::string>;

// The server save text of a wallet holding this much of goods type 0.
std::string wallet_save(long long in_gold) {
  return util_string::instance().compress(R"({"goods":{"0":)" + std::to_string(in_gold) + "}}");
}

long long gold() { return ns_user::user_info_mgr::instance().goods()->get_goods(0); }

class op_panels_test : public op_fixture {
 protected:
  void SetUp() override {
    op_fixture::SetUp();
    ns_tools::register_scenes(*rt_);
    ASSERT_TRUE(rt_->load_scene_now(ns_tool_op::SCENE_NAME));
    ASSERT_TRUE(steps_until([&] { return find<ns_tool_op::controller>("controller")->did_start(); }));
  }
  template <class T>
  T* find(const char* in_path) {
    engine::game_object* root = rt_->find(ns_tool_op::SCENE_NAME);
    engine::game_object* obj = root ? root->find_child(in_path) : nullptr;
    return obj ? obj->get_component<T>() : nullptr;
  }
  part_user& user() { return *find<part_user>("control/user"); }
  part_account_copy& copy() { return *find<part_account_copy>("control/account_copy"); }
  std::string basic_text() { return find<engine::ui::text>("control/user/part_basic/txt_desc")->get_text(); }
  static std::string wallet_name() {
    return ns_save_data::save_data_enum::type_name(ns_save_data::save_data_enum::type::USER);
  }
  void seed_live(account in_account) { server_.add_op_account("live", std::move(in_account)); }
  const cm_test::game_test_server::request* last(const std::string& in_packet) {
    requests_ = server_.requests();
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
      if (it->packet == in_packet) return &*it;
    return nullptr;
  }
  std::vector<cm_test::game_test_server::request> requests_;
};

TEST_F(op_panels_test, loading_by_nickname_takes_the_live_account_into_the_game_and_shows_its_basic_data) {
  seed_live({.uid = "1234567890123456", .nickname = "Mina", .db_index = 3, .version = "0.1.0", .is_ban = true,
             .state = 1, .join_date = "2026-01-02", .saves = {{wallet_name(), wallet_save(1234)}}});
  user().input_nickname->set_text("Mina");
  user().onLoadClick();
  ASSERT_TRUE(settle());
  EXPECT_EQ(packets("live"), (std::vector<std::string>{"uid_get_using_nickname_req", "enable_req", "load_req"}));
  const auto* load = last("load_req");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->fields.at("uid"), "1234567890123456");
  EXPECT_EQ(load->fields.at("db_idx"), "3");
  // The game now holds that account.
  auto& info = game_info_mgr::instance();
  EXPECT_EQ(info.uid(), "1234567890123456");
  EXPECT_EQ(info.nickname(), "Mina");
  EXPECT_EQ(ns_network::session::instance().db_index(), 3);
  EXPECT_EQ(gold(), 1234);
  // The records are in the local files too: the wallet read back from its
  // file holds the loaded gold again.
  auto* saves = ns_save_data::save_data_mgr::instance();
  ASSERT_NE(saves, nullptr);
  const ns_user::user_saved_data nothing;
  ASSERT_TRUE(ns_user::user_info_mgr::instance().load_from_save_data(&nothing));
  ASSERT_EQ(gold(), 0);
  ASSERT_TRUE(saves->load(ns_save_data::save_data_enum::type::USER));
  EXPECT_EQ(gold(), 1234);
  EXPECT_EQ(user().input_uid->get_text(), "1234567890123456");
  EXPECT_EQ(messages(), (std::vector<message>{{"NOTICE", part_user::STR_LOAD_SUCC}}));
  std::vector<std::string> lines;
  std::istringstream in(basic_text());
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  const std::vector<std::string> head = {"닉네임 Mina", "UID " + info.uid_seperate(), "플레이 버전 0.1.0", "밴 여부 True",
                                         "계정 상태 reset account", "가입일 2026-01-02"};
  ASSERT_EQ(lines.size(), 11u) << basic_text();
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), head);
  EXPECT_EQ(lines[6].rfind("플레이 시간 ", 0), 0u) << lines[6];
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()), std::vector<std::string>(4, part_basic::STR_LINE));
}

TEST_F(op_panels_test, a_nickname_answer_without_a_database_index_fails_and_sends_no_load) {
  seed_live({.uid = "u-1", .nickname = "Mina", .db_index = -1});
  user().input_nickname->set_text("Mina");
  user().onLoadClick();
  ASSERT_TRUE(settle());
  EXPECT_EQ(packets("live"), (std::vector<std::string>{"uid_get_using_nickname_req"}));
  EXPECT_EQ(messages(), (std::vector<message>{{"error", "user_info get fail!"}}));
}

TEST_F(op_panels_test, saves_that_do_not_load_clear_the_account_and_say_so) {
  seed_live({.uid = "u-1", .nickname = "Mina", .state = 2, .saves = {{wallet_name(), "not a save"}}});
  user().input_uid->set_text("u-1");
  user().onLoadUsingUidClick();
  ASSERT_TRUE(settle());
  EXPECT_EQ(messages(), (std::vector<message>{{"error", "user_info retrieve fail!"}}));
  EXPECT_EQ(mgr().state_account(), -1);
  EXPECT_EQ(game_info_mgr::instance().uid(), "");
}

TEST_F(op_panels_test, an_open_work_on_a_normal_account_blocks_both_loads_and_a_second_account_ends_it) {
  seed_live({.uid = "u-1", .nickname = "Mina", .state = 0, .saves = {{wallet_name(), wallet_save(5)}}});
  seed_live({.uid = "u-2", .nickname = "Bo", .state = 0, .saves = {{wallet_name(), wallet_save(6)}}});
  user().input_uid->set_text("u-1");
  user().onLoadUsingUidClick();
  ASSERT_TRUE(settle());
  trace_.clear();
  server_.clear_requests();
  mgr().set_is_work_ing(true);
  ASSERT_TRUE(settle());  // a work opened: the account is loaded again, silently
  EXPECT_EQ(packets("live"), (std::vector<std::string>{"enable_req", "load_req"}));
  EXPECT_TRUE(messages().empty());
  server_.clear_requests();
  user().input_nickname->set_text("Bo");
  user().onLoadClick();
  user().input_uid->set_text("u-2");
  user().onLoadUsingUidClick();
  ASSERT_TRUE(settle());
  EXPECT_TRUE(packets("live").empty());
  EXPECT_EQ(messages(), (std::vector<message>(2, {"error", part_user::STR_WORK_ING})));
  // On an account that is not in the normal state the work does not block,
  // and loading another account ends it.
  mgr().set_account("", false, false, false, 1, "");
  user().onLoadUsingUidClick();
  ASSERT_TRUE(settle());
  EXPECT_EQ(game_info_mgr::instance().uid(), "u-2");
  EXPECT_FALSE(mgr().is_work_ing());
  EXPECT_EQ(gold(), 6);
}

TEST(op_basic_lines, the_account_state_line_reads_normal_for_every_state_but_reset_and_delete) {
  const std::pair<int, const char*> rows[] = {{-1, "normal"}, {0, "normal"}, {1, "reset account"}, {2, "delete account"}, {7, "normal"}};
  for (const auto& [state, text] : rows) EXPECT_EQ(part_basic::str_state_account(state), text) << state;
}

TEST_F(op_panels_test, an_account_copy_sends_the_live_save_to_the_test_account_under_its_id) {
  seed_live({.uid = "src", .nickname = "Live", .saves = {{wallet_name(), wallet_save(777)}}});
  server_.add_op_account("test", {.uid = "tgt", .nickname = "Tester"});
  find<ns_tool_op::control>("control")->on_tab_click(ns_tool_op::control::type::ACCOUNT_COPY);
  copy().input_uid_from->set_text("src");
  copy().input_uid_to->set_text("tgt");
  copy().onProcessClick();
  ASSERT_TRUE(settle());
  EXPECT_EQ(messages(), (std::vector<message>{{"", std::string(part_account_copy::STR_COPY_QUESTION) +
                                                       "\n\nLive(src)\n->\nTester(tgt)"}}));
  copy().onAccountCopy(nullptr);
  ASSERT_TRUE(steps_until([&] { return server_.count("save_req") == 1; }));
  ASSERT_TRUE(settle());
  EXPECT_EQ(packets("live"), (std::vector<std::string>{"nickname_get_req", "enable_req", "load_req"}));
  // The state mark asked for twice goes out once.
  EXPECT_EQ(packets("test"), (std::vector<std::string>{"nickname_get_req", "save_req", "user_save_data_state_set_req"}));
  const auto* save = last("save_req");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->fields.at("uid"), "tgt");
  EXPECT_EQ(save->fields.at("update_offline"), "0");
  EXPECT_EQ(save->fields.at("db_idx"), "0");
  // Every other field is a registered record under its server name; the
  // wallet carries the live account's gold.
  auto* saves = ns_save_data::save_data_mgr::instance();
  for (const auto& [name, text] : save->fields) {
    if (name == "uid" || name == "update_offline" || name == "db_idx") continue;
    EXPECT_NE(saves->get_type(name), ns_save_data::save_data_enum::type::NONE) << name;
    EXPECT_FALSE(text.empty()) << name;
  }
  const auto wallet = util_string::instance().decompress(save->fields.at(wallet_name()), 1 << 20);
  ASSERT_TRUE(wallet);
  EXPECT_NE(wallet.value.find("777"), std::string::npos) << wallet.value;
  EXPECT_EQ(game_info_mgr::instance().uid(), "tgt");
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Tester");
  EXPECT_EQ(messages().back(), message("NOTICE", part_account_copy::STR_COPY_DONE));
}

TEST_F(op_panels_test, an_account_copy_whose_target_has_no_nickname_stops_with_the_target_error) {
  seed_live({.uid = "src", .nickname = "Live"});
  server_.add_op_account("test", {.uid = "tgt", .nickname = ""});
  find<ns_tool_op::control>("control")->on_tab_click(ns_tool_op::control::type::ACCOUNT_COPY);
  copy().input_uid_from->set_text("src");
  copy().input_uid_to->set_text("tgt");
  copy().onProcessClick();
  ASSERT_TRUE(settle());
  EXPECT_EQ(messages(), (std::vector<message>{{"ERROR", part_account_copy::STR_TARGET_ERROR}}));
  EXPECT_EQ(packets("live"), (std::vector<std::string>{"nickname_get_req"}));
  EXPECT_EQ(packets("test"), (std::vector<std::string>{"nickname_get_req"}));
  // An empty source id asks nothing.
  trace_.clear();
  copy().input_uid_from->set_text("");
  copy().onProcessClick();
  EXPECT_EQ(messages(), (std::vector<message>{{"ERROR", part_account_copy::STR_SOURCE_ERROR}}));
}

TEST_F(op_panels_test, the_copy_save_carries_no_field_for_a_save_type_without_a_server_name) {
  using T = ns_save_data::save_data_enum::type;
  ns_save_data::save_table table;
  table.add(T::SAVE_DATA_INFO, "info-text");  // registered without a server name
  table.add(T::USER, "wallet-text");
  table.add(T::GAME, "");
  const auto form = part_account_copy::make_save_form("tgt", "0", table);
  EXPECT_EQ(form->index_list(), (std::vector<std::string>{"uid", "update_offline", "db_idx", wallet_name()}));
  EXPECT_EQ(form->get_item(wallet_name()), "wallet-text");
}

}  // namespace
