// The mail box against the test game server: the list with its rewards, a
// take and take-all with the grant, a take refused by the channel or by the
// server, an answer that comes twice, a list refreshed while a take is in
// flight, the add request's rewards, the badge count and the key records;
// and the list rules and texts without a server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_info_mgr.h"
#include "game/core/seam/seam.h"
#include "game/economy/ad/ad_data.h"
#include "game/economy/mailbox_questions.h"
#include "game/core/reward/reward_data_list.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/social/mail/message_box_connect_mgr.h"
#include "game/social/mail/message_box_info.h"
#include "game/social/mail/message_box_mgr.h"
#include "game/social/mail/message_box_text_info_mgr.h"
#include "social_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using cm_test::game_test_server;
using ns_message_box::message_box_connect_mgr;
using ns_message_box::message_box_enum;
using ns_message_box::message_box_info_mgr;
using ns_message_box::message_box_mgr;
using ns_message_box::message_box_record_info_mgr;
using ns_message_box::message_box_text_info_mgr;
using reward_type = ns_reward::reward_enum::type;

// Kind and index travel to the server as plain numbers. GOODS and GOLD are both 0, so a swap of
// the two compiles and passes unnoticed. RUBY differs from GOODS, which makes a swap show up in
// the balance.
constexpr int GOODS = 0;
constexpr int RUBY = 1;
constexpr int GOLD = 0;
constexpr int NEW = static_cast<int>(message_box_enum::state::NEW);
constexpr int REWARD_NORMAL = static_cast<int>(message_box_enum::type::REWARD_NORMAL);

// The two lists and the text cache are process-wide singletons, so mails or texts left by one test
// would otherwise show up in the next one's counts and lookups.
void clear_mail_box() {
  message_box_info_mgr::instance().reset();
  message_box_record_info_mgr::instance().reset();
  message_box_text_info_mgr::instance().reset();
}

// Runs the mail box against the fixture's server, with an empty box and an empty wallet at the
// start of each test. Tests can therefore compare absolute balances and counts. A typical run
// seeds mails on the server, loads the list, takes, waits for idle() and then for the list to
// shrink.
class mail_test : public social_fixture {
 protected:
  void SetUp() override {
    social_fixture::SetUp();
    clear_mail_box();
    wallet().reset();
  }
  // Undoes SetUp in reverse: the mail state goes first, then the base fixture.
  void TearDown() override {
    clear_mail_box();
    social_fixture::TearDown();
  }
  // The accessors look the singleton up on each call, so no test holds a reference from before a
  // reset.
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static message_box_info_mgr& list() { return message_box_info_mgr::instance(); }
  static message_box_connect_mgr& connect() { return message_box_connect_mgr::instance(); }
  static std::int64_t rubies() { return wallet().get_goods(RUBY); }

  // A mail for the player on the server; its number.
  std::int64_t seed(int in_reward_type, int in_index, std::int64_t in_value, int in_type = REWARD_NORMAL) {
    // The number is read back from the last mail the server holds for the player, so this relies
    // on add_mail appending. A reward type and index of -1 seed a mail without a reward.
    game_test_server::mail m;
    m.type = in_type;
    m.reward_type = in_reward_type;
    m.reward_index = in_index;
    m.reward_value = in_value;
    m.title = "Season";
    server_.add_mail("me-uid", m);
    return server_.mails("me-uid").back().index;
  }
  // Waits for both the answer and the count. The list is emptied as soon as it is asked for, so a
  // count on its own could match before the answer is in. in_count is the exact number of mails
  // expected in the list, not a minimum.
  bool load_list(int in_count) {
    return connect().message_get() &&
           steps_until([&] { return !connect().is_message_get_send() && list().count() == in_count; });
  }
  // Watches the connection manager rather than the mail list. The removal of the taken mails can
  // still be outstanding when this returns true, which is why the tests wait for the list count as
  // well.
  bool idle() {
    return steps_until([] { return !lib_network::http_connect_mgr::instance().is_exist(message_box_connect_mgr::PACKET_TAKE); });
  }
  // Gives the comma-separated numbers of each take request the server received, in the order it
  // logged them. An empty result means no take reached the server.
  std::vector<std::string> sent_takes() {
    std::vector<std::string> out;
    for (const auto& r : server_.requests())
      if (r.packet == message_box_connect_mgr::PACKET_TAKE) out.push_back(r.fields.at("msg_list"));
    return out;
  }
  // An unknown number gives false too, so a false answer alone does not prove that the mail
  // exists.
  bool taken_on_server(std::int64_t in_no) {
    for (const auto& m : server_.mails("me-uid"))
      if (m.index == in_no) return m.is_taken;
    return false;
  }
};

// --- the list's rules ---------------------------------------------------------------------------------

// What the list readers hand to the list: a mail keeps a valid reward, and
// only mails of the list's kind, with a number and type, are listed once.
TEST(mail_list_rules, a_listed_mail_keeps_its_reward_and_only_fitting_mails_are_listed) {
  // These tests run without the fixture, so they clear the singletons themselves, before and
  // after.
  clear_mail_box();
  struct row {
    const char* what;
    int no, type, reward_type, reward_index;
    std::int64_t value;
    int state;
    bool is_record;
    bool listed;
    std::int64_t listed_value;  // the listed mail's reward amount (0: none)
  };
  // The rows run in order against the same lists and build on each other: the fourth is a
  // duplicate just because the first has already listed number 1.
  const row rows[] = {
      {"a valid reward stays with its mail", 1, 1, GOODS, RUBY, 100, NEW, false, true, 100},
      {"no reward: listed without one", 2, 1, -1, -1, 0, NEW, false, true, 0},
      {"an amount of 0 is no reward", 3, 1, GOODS, RUBY, 0, 0, false, true, 0},
      {"a number already listed", 1, 1, GOODS, RUBY, 5, NEW, false, false, 0},
      {"a negative number", -1, 1, GOODS, RUBY, 5, NEW, false, false, 0},
      {"a negative type", 4, -1, GOODS, RUBY, 5, NEW, false, false, 0},
      {"a record state in the mail list", 5, 1, GOODS, RUBY, 5, 2, false, false, 0},
      {"a mail state in the record list", 6, 1, GOODS, RUBY, 5, NEW, true, false, 0},
  };
  auto& mails = message_box_info_mgr::instance();
  for (const row& r : rows) {
    // The two managers are different types, so both branches are cast to the shared base to give
    // the conditional one reference type.
    auto& target = r.is_record ? static_cast<ns_message_box::message_box_info_mgr_abstract&>(
                                     message_box_record_info_mgr::instance())
                               : static_cast<ns_message_box::message_box_info_mgr_abstract&>(mails);
    // A refused mail comes back as null, and the list stays as it was.
    const auto added = target.add_item(r.no, r.type, r.reward_type, r.reward_index, -1, r.value, r.state, "a", "b",
                                       "c", r.is_record);
    EXPECT_EQ(added != nullptr, r.listed) << r.what;
    if (added) {
      EXPECT_EQ(added->reward_value(), r.listed_value) << r.what;
    }
  }
  // The first mail of a number stays as it was.
  ASSERT_TRUE(mails.get_item_using_no(1));
  // Still 100 from the first row, not the 5 that the duplicate carried.
  EXPECT_EQ(mails.get_item_using_no(1)->reward_value(), 100);
  // Numbers 1, 2 and 3 are listed. The other five rows were refused, the last of them by the
  // record list.
  EXPECT_EQ(mails.count(), 3);
  clear_mail_box();
}

TEST(mail_list_rules, records_sort_most_recent_first_then_by_number) {
  clear_mail_box();
  auto& records = message_box_record_info_mgr::instance();
  // The key's index serves as the record's identity, so the sorted order can be read back from
  // reward_index().
  auto key = [](int i) { return std::make_shared<ns_reward::reward_data>(reward_type::PICK_KEY, i, 1); };
  // The last argument is the time passed, so a smaller value is more recent. Keys 1 and 2 tie at
  // 10 and keep the order they were added in, and key 0 at 60 goes last: 1, 2, 0.
  records.add_item(key(0), "t", 60);
  records.add_item(key(1), "t", 10);
  records.add_item(key(2), "t", 10);
  ASSERT_TRUE(records.sort());
  std::vector<int> order;
  for (const auto& r : records.items()) order.push_back(r->reward_index());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
  // A record needs a reward; null is refused rather than listed empty.
  EXPECT_EQ(records.add_item(nullptr, "t", 1), nullptr);
  clear_mail_box();
}

// The add request's rewards carry their amounts.
TEST(mail_list_rules, the_add_text_carries_kind_index_and_amount_of_each_valid_reward) {
  ns_reward::reward_data_list rewards;
  rewards.add_item(reward_type::GOODS, RUBY, 100, false);
  rewards.add_item(reward_type::PICK_KEY, 3, 1, false);
  // Each reward is written as kind|index|amount, with commas between rewards. 100 rubies become
  // 0|1|100 and one key of index 3 becomes 8|3|1.
  EXPECT_EQ(message_box_connect_mgr::make_str_reward(&rewards), "0|1|100,8|3|1");
  ns_reward::reward_data_list empty;
  // An empty list and a null list both give an empty text, so a caller can't tell them apart by
  // the result.
  EXPECT_EQ(message_box_connect_mgr::make_str_reward(&empty), "");
  EXPECT_EQ(message_box_connect_mgr::make_str_reward(nullptr), "");
}

TEST(mail_list_rules, a_skin_index_from_the_server_splits_into_index_and_sub_index) {
  const auto* reader = message_box_connect_mgr::instance().util_retrieve();
  struct row {
    int type, server, index, sub;
    bool ok;
  };
  // For type 25 the last two digits are the sub index: 1234 gives 1200 and 34, and 99 gives 0 and
  // 99. Type 0 passes the index through with a sub index of -1. A negative type or index fails and
  // sets both outputs to -1.
  const row rows[] = {
      {25, 1234, 1200, 34, true}, {25, 99, 0, 99, true}, {25, -1, -1, -1, false},
      {0, 1234, 1234, -1, true},  {-1, 5, -1, -1, false},
  };
  for (const row& r : rows) {
    // No row expects 7, so an output that the conversion leaves unwritten fails the comparison.
    int index = 7, sub = 7;
    EXPECT_EQ(reader->convert_reward_index(r.type, r.server, index, sub), r.ok) << r.server;
    EXPECT_EQ(index, r.index) << r.server;
    EXPECT_EQ(sub, r.sub) << r.server;
  }
}

// --- against the server -------------------------------------------------------------------------------

TEST_F(mail_test, the_list_answer_fills_the_list_with_each_mail_and_its_reward) {
  const auto a = seed(GOODS, RUBY, 100);
  const auto b = seed(-1, -1, 0);
  const auto c = seed(25, 1234, 1);  // a soldier skin with its sub index
  ASSERT_TRUE(load_list(3));
  // The server numbers mails in 64 bits while the list looks them up by int, hence the casts
  // throughout these tests.
  const auto mail_a = list().get_item_using_no(static_cast<int>(a));
  ASSERT_TRUE(mail_a);
  EXPECT_TRUE(mail_a->is_reward_valid());
  EXPECT_EQ(mail_a->reward_value(), 100);
  EXPECT_EQ(mail_a->reward_index(), RUBY);
  EXPECT_EQ(mail_a->state(), NEW);
  EXPECT_EQ(mail_a->str_param_1(), "Season");
  ASSERT_TRUE(list().get_item_using_no(static_cast<int>(b)));
  // The mail without a reward is still listed; it just reports its reward as not valid.
  EXPECT_FALSE(list().get_item_using_no(static_cast<int>(b))->is_reward_valid());
  ASSERT_TRUE(list().get_item_using_no(static_cast<int>(c)));
  const auto skin = list().get_item_using_no(static_cast<int>(c))->reward_data();
  // The server sent the single number 1234, and the reader split it before building the reward.
  EXPECT_EQ(skin->index(), 1200);
  EXPECT_EQ(skin->sub_index(), 34);
  // The types of the list have texts of their own: none is asked for.
  EXPECT_EQ(server_.count(message_box_connect_mgr::PACKET_TEXT_GET), 0);
  EXPECT_TRUE(message_box_text_info_mgr::instance().get_item(REWARD_NORMAL));
}

TEST_F(mail_test, a_type_without_texts_of_its_own_asks_the_server_for_them) {
  const int iap = static_cast<int>(message_box_enum::type::IAP);
  server_.set_mail_text(iap, "Purchase {0}", "Thank you");
  seed(GOODS, RUBY, 10, iap);
  ASSERT_TRUE(load_list(1));
  // The texts come with a request of their own, so they may still be missing when the list is
  // complete and need a separate wait.
  ASSERT_TRUE(steps_until([&] { return message_box_text_info_mgr::instance().get_item(iap) != nullptr; }));
  EXPECT_EQ(message_box_text_info_mgr::instance().get_item(iap)->desc(), "Thank you");
}

TEST_F(mail_test, take_all_grants_the_merged_rewards_once_and_removes_the_mails) {
  const auto a = seed(GOODS, RUBY, 100);
  const auto b = seed(GOODS, RUBY, 50);
  const auto key = seed(8, 3, 1);   // keys are taken one by one
  const auto none = seed(-1, -1, 0);  // nothing to take
  ASSERT_TRUE(load_list(4));
  // The capture has to exist before the take, so that it sees both the take and its grant.
  trace_capture trace;
  ASSERT_TRUE(message_box_mgr::instance().take_all());
  ASSERT_TRUE(idle());
  ASSERT_TRUE(steps_until([&] { return list().count() == 2; }));
  // Both ruby mails go out in a single request. The key mail and the mail without a reward are
  // left out of it.
  EXPECT_EQ(sent_takes(), (std::vector<std::string>{std::to_string(a) + "," + std::to_string(b)}));
  EXPECT_EQ(rubies(), 150);
  EXPECT_TRUE(taken_on_server(a));
  EXPECT_TRUE(taken_on_server(b));
  EXPECT_FALSE(taken_on_server(key));
  EXPECT_TRUE(list().get_item_using_no(static_cast<int>(key)));
  EXPECT_TRUE(list().get_item_using_no(static_cast<int>(none)));
  // The mails of a take are held while it is in flight and dropped once it is answered.
  EXPECT_EQ(connect().take_msg_list(), nullptr);
  ASSERT_EQ(trace.events("mail_take").size(), 1u);
  // One grant of the merged amount.
  EXPECT_EQ(trace.events("reward_grant").size(), 1u);
  // With nothing claimable left, take-all sends nothing.
  list().remove_item(static_cast<int>(key));
  EXPECT_FALSE(message_box_mgr::instance().take_all());
}

// A fairy-ad mail taken counts as a watched ad of the kind its reward
// names: rubies the ruby fairy, gold the gold fairy, anything else none.
TEST_F(mail_test, a_taken_fairy_ad_mail_books_a_watch_of_its_fairy) {
  const int FAIRY_AD = static_cast<int>(message_box_enum::type::FAIRY_REWARD_AD);
  const engine::text_asset rows(R"({"infos": [{"i": 5, "c": 10, "ct": 5, "v": 1000}, {"i": 6, "c": 5, "ct": 30, "v": 10}]})");
  // mail_test does not clear the ad managers itself, so the test loads the rows, starts from fresh
  // counts and puts both back at the end.
  ASSERT_TRUE(ns_ad::local_data::instance().load_data(&rows));
  auto& ads = ns_ad::ad_info_mgr::instance();
  ads.init();
  using ad = ns_ad::ad_enum::index;
  const auto ruby = seed(GOODS, RUBY, 20, FAIRY_AD);
  const auto gold = seed(GOODS, GOLD, 500, FAIRY_AD);
  const auto other = seed(GOODS, 2, 5, FAIRY_AD);
  const auto plain = seed(GOODS, RUBY, 5);
  ASSERT_TRUE(load_list(4));
  ASSERT_TRUE(message_box_mgr::instance().take_all());
  ASSERT_TRUE(idle());
  ASSERT_TRUE(steps_until([&] { return list().count() == 0; }));
  EXPECT_TRUE(taken_on_server(ruby) && taken_on_server(gold) && taken_on_server(other) && taken_on_server(plain));
  EXPECT_EQ(ads.get_watch_count(ad::FAIRY_RUBY), 1);
  EXPECT_EQ(ads.get_watch_count(ad::FAIRY_GOLD), 1);
  // One ruby and one gold watch. Neither the fairy mail with goods index 2 nor the normal ruby
  // mail adds to the total.
  EXPECT_EQ(ads.ad_watch_count(), 2);
  ads.init();
  ns_ad::local_data::instance().dispose();
}

TEST_F(mail_test, take_all_sends_at_most_a_hundred_numbers) {
  // The mails go straight into the local list and the server has never heard of them, so the test
  // checks the request and not a grant. Numbering starts at 0, which is a valid mail number.
  for (int i = 0; i < 150; ++i) list().add_item(i, REWARD_NORMAL, GOODS, GOLD, -1, 1, NEW, "", "", "");
  ASSERT_TRUE(message_box_mgr::instance().take_all());
  ASSERT_TRUE(steps_until([&] { return sent_takes().size() == 1; }));
  std::string expected;
  // Builds 0,1,...,99: the first hundred in list order, with mails 100 to 149 left out.
  for (int i = 0; i < 100; ++i) expected.append(i ? "," : "").append(std::to_string(i));
  EXPECT_EQ(sent_takes().front(), expected);
}

// A second take while one is in flight is refused, and the answer of the
// first completes exactly the first one's mails.
TEST_F(mail_test, a_take_refused_while_one_is_in_flight_leaves_the_first_answer_its_own_mails) {
  const auto a = seed(GOODS, RUBY, 100);
  const auto b = seed(GOODS, RUBY, 7);
  ASSERT_TRUE(load_list(2));
  ASSERT_TRUE(message_box_mgr::instance().take(static_cast<int>(a)));
  // The refusal is immediate and comes from the client; nothing is queued for later.
  EXPECT_FALSE(message_box_mgr::instance().take(static_cast<int>(b)));
  ASSERT_TRUE(idle());
  ASSERT_TRUE(steps_until([&] { return list().count() == 1; }));
  // 100 and not 107: the refused take left no trace in the pending mails.
  EXPECT_EQ(rubies(), 100);
  EXPECT_TRUE(list().get_item_using_no(static_cast<int>(b)));
  EXPECT_FALSE(taken_on_server(b));
  // The mail left behind can be taken afterwards, once.
  ASSERT_TRUE(message_box_mgr::instance().take(static_cast<int>(b)));
  ASSERT_TRUE(idle());
  ASSERT_TRUE(steps_until([&] { return list().count() == 0; }));
  EXPECT_EQ(rubies(), 107);
}

// The server refuses: the session ends, nothing is granted and the mails stay.
TEST_F(mail_test, a_take_the_server_refuses_grants_nothing_and_ends_the_session) {
  const auto a = seed(GOODS, RUBY, 100);
  ASSERT_TRUE(load_list(1));
  // The second field of an answer is its result, and 0 means it failed.
  server_.set_answer_override(message_box_connect_mgr::PACKET_TAKE, "message_box_take_req|0");
  ASSERT_TRUE(message_box_mgr::instance().take(static_cast<int>(a)));
  ASSERT_TRUE(steps_until([] { return game_info_mgr::instance().is_error(); }));
  // A few more frames give a wrongly delayed grant the chance to show before the balance is read.
  steps(3);
  EXPECT_EQ(rubies(), 0);
  EXPECT_TRUE(list().get_item_using_no(static_cast<int>(a)));
  EXPECT_EQ(connect().take_msg_list(), nullptr);
}

TEST_F(mail_test, an_answer_that_comes_again_grants_nothing_more) {
  const auto a = seed(GOODS, RUBY, 100);
  ASSERT_TRUE(load_list(1));
  ASSERT_TRUE(message_box_mgr::instance().take(static_cast<int>(a)));
  // Has to be fetched before idle(), while the take is still in flight. The pointer is kept so
  // that the same request can be answered a second time.
  const auto request = connect().take_request_in_flight();
  ASSERT_TRUE(request);
  ASSERT_TRUE(idle());
  ASSERT_TRUE(steps_until([&] { return rubies() == 100; }));
  // The fields of a successful answer as the handler receives them: the packet name, then result
  // 1.
  const std::vector<std::string> again{"message_box_take_req", "1"};
  connect().on_take_ans(request, &again);
  steps(3);
  EXPECT_EQ(rubies(), 100);
  // The repeated answer is ignored quietly; it does not end the session the way a refused take
  // does.
  EXPECT_FALSE(game_info_mgr::instance().is_error());
}

// The list is emptied when it is asked for again; a take answered after
// that still grants the mails the server took.
TEST_F(mail_test, a_mail_taken_while_the_list_is_asked_again_keeps_its_reward) {
  const auto a = seed(GOODS, RUBY, 100);
  const auto b = seed(GOODS, RUBY, 5);
  ASSERT_TRUE(load_list(2));
  ASSERT_TRUE(message_box_mgr::instance().take(static_cast<int>(a)));
  // Sent while the take is still unanswered. The list is empty from here on, so the grant has to
  // come from the mails the take holds itself and not from a lookup in the list.
  ASSERT_TRUE(connect().message_get());
  EXPECT_EQ(list().count(), 0);
  // Both requests must finish, in whichever order they do, before the list and the balance are
  // compared.
  ASSERT_TRUE(steps_until([&] { return rubies() == 100 && !connect().is_message_get_send(); }));
  steps(3);
  ASSERT_EQ(list().count(), 1);
  EXPECT_TRUE(list().get_item_using_no(static_cast<int>(b)));
  EXPECT_EQ(rubies(), 100);
}

TEST_F(mail_test, an_added_mail_arrives_with_its_amount_and_sets_the_badge) {
  // The economy's question takes the shared pointer, while the direct calls further down take a
  // plain pointer to the same list.
  auto bought = std::make_shared<ns_reward::reward_data_list>();
  bought->add_item(reward_type::GOODS, RUBY, 30, false);
  const auto& rewards = *bought;
  const int shop = static_cast<int>(message_box_enum::type::SHOP_BUY_PRODUCT);
  std::vector<int> added;
  // The listener captures a local by reference, so it has to be removed before the test returns.
  message_box_mgr::instance().event_add_succ.add(this, [&](int in_type) { added.push_back(in_type); });
  // A purchase the shop delivers by mail, as the economy asks for it.
  using mailed = ns_economy::mailbox_questions;
  ASSERT_TRUE(ns_seam::ask<mailed>().message_add(mailed::mail_type::SHOP_BUY_PRODUCT, bought, -1));
  EXPECT_FALSE(connect().message_add(shop, &rewards, -1));  // one at a time
  // The badge rises to 1 before any list has been loaded, so it is counted apart from the listed
  // mails.
  ASSERT_TRUE(steps_until([&] { return list().alarm_count() == 1; }));
  message_box_mgr::instance().event_add_succ.remove(this);
  ASSERT_EQ(server_.count(message_box_connect_mgr::PACKET_ADD), 1);
  for (const auto& r : server_.requests())
    if (r.packet == message_box_connect_mgr::PACKET_ADD) {
      EXPECT_EQ(r.fields.at("reward_list"), "0|1|30");
      EXPECT_EQ(r.fields.at("type"), std::to_string(shop));
      EXPECT_EQ(r.fields.at("expire_hour"), "-1");
    }
  // Raised exactly once, with the type of the added mail; the refused second request raised
  // nothing.
  EXPECT_EQ(added, std::vector<int>{shop});
  ASSERT_TRUE(load_list(1));
  ASSERT_TRUE(list().items().front());
  EXPECT_EQ(list().items().front()->reward_value(), 30);
  EXPECT_EQ(list().items().front()->type(), shop);
  // No add is in flight any more, so these two are refused for their own arguments: a negative
  // type and an empty reward list.
  EXPECT_FALSE(connect().message_add(-1, &rewards, -1));
  ns_reward::reward_data_list empty;
  EXPECT_FALSE(connect().message_add(shop, &empty, -1));
}

TEST_F(mail_test, the_badge_count_follows_the_count_answer) {
  struct row {
    const char* what;
    std::vector<std::string> fields;
    int count;
  };
  // The rows share one badge count, so their order matters: the second keeps the 4 set by the
  // first. The fields are the packet name, the result, the count and an end mark.
  const row rows[] = {
      {"a row", {"p", "1", "4", "end"}, 4},
      {"no row keeps the count", {"p", "1", "end"}, 4},
      {"not a number", {"p", "1", "x", "end"}, -1},
      {"a failed result zeroes it", {"p", "0"}, 0},
  };
  for (const row& r : rows) {
    connect().on_count_get_ans(&r.fields);
    EXPECT_EQ(list().alarm_count(), r.count) << r.what;
  }
  seed(GOODS, RUBY, 1);
  seed(GOODS, RUBY, 2);
  // The same handler, now reached by a real request: two untaken mails on the server give 2.
  ASSERT_TRUE(connect().count_get());
  ASSERT_TRUE(steps_until([&] { return list().alarm_count() == 2; }));

  // Emptying the list takes the badge back to 0 and tells the badge so.
  ASSERT_TRUE(load_list(2));
  int badge_refreshes = 0;
  message_box_mgr::instance().event_count_refresh.add(this, [&] { ++badge_refreshes; });
  // Lets the refresh caused by loading the list go out first. With the counter zeroed after it,
  // the final 1 belongs to the reset alone.
  steps(2);
  badge_refreshes = 0;
  ASSERT_TRUE(list().reset());
  steps(2);
  message_box_mgr::instance().event_count_refresh.remove(this);
  EXPECT_EQ(list().alarm_count(), 0);
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(badge_refreshes, 1);
}

TEST_F(mail_test, key_records_come_from_the_spent_keys_and_sort_most_recent_first) {
  // After the result come rows of four: key index, change in keys, a text and the time passed.
  // Only a negative change on a valid index becomes a record, so the gain of 5 and the row with
  // index -1 are dropped.
  const std::vector<std::string> answer{"p", "1", "3", "-2", "t1", "60", "4", "5", "t2", "10",
                                        "-1", "-1", "t3", "5", "6", "-1", "t4", "10", "end"};
  connect().on_message_record_get_ans(&answer);
  const auto& records = message_box_record_info_mgr::instance().items();
  ASSERT_EQ(records.size(), 2u);
  // Key 6 was spent 10 ago and key 3 60 ago, so the answer's order is reversed.
  EXPECT_EQ(records[0]->reward_index(), 6);
  EXPECT_EQ(records[1]->reward_index(), 3);
  // The change of -2 is stored as a positive amount.
  EXPECT_EQ(records[1]->reward_value(), 2);
  EXPECT_EQ(records[1]->time_passed(), 60);
  EXPECT_EQ(records[1]->state(), static_cast<int>(message_box_enum::state::RECEIVED));
}

TEST_F(mail_test, changes_within_one_frame_reach_a_listener_once_on_the_next_frame) {
  int raised = 0;
  auto& mgr = message_box_mgr::instance();
  // The return value tells whether a refresh was scheduled; without a listener there is none.
  EXPECT_FALSE(mgr.dispatch_refresh());  // nobody listens
  mgr.event_refresh.add(this, [&] { ++raised; });
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(mgr.dispatch_refresh());
  // Dispatching only marks the refresh as due. The three calls collapse into one event, raised
  // when frames are stepped.
  EXPECT_EQ(raised, 0);
  steps(2);
  EXPECT_EQ(raised, 1);
  mgr.event_refresh.remove(this);
  EXPECT_FALSE(mgr.dispatch_state_refresh(-1));
}

// --- texts --------------------------------------------------------------------------------------------

TEST_F(mail_test, mail_texts_fill_the_templates_cut_descriptions_and_add_the_fairy_caution) {
  auto& mgr = message_box_mgr::instance();
  const std::string fifty(50, 'a');
  // The limit is 45 characters, and the two dots come on top of it, so fifty become 47. Exactly 45
  // pass unchanged.
  EXPECT_EQ(mgr.convert_desc(fifty), std::string(45, 'a') + "..");
  EXPECT_EQ(mgr.convert_desc(std::string(45, 'b')), std::string(45, 'b'));
  // A line break of two characters turns into one space, not two.
  EXPECT_EQ(mgr.convert_desc("one\r\ntwo"), "one two");
  const ns_message_box::message_box_text_info texts(1, "{0} and {1}{0}", "desc {2}");
  const ns_message_box::message_box_info mail(1, 1, NEW, "A", "B", "C");
  // {0}, {1} and {2} stand for the mail's three parameters, and a placeholder that appears twice
  // is filled both times.
  EXPECT_EQ(mgr.str_title(&mail, &texts), "A and BA");
  EXPECT_EQ(mgr.str_desc(&mail, &texts), "desc C");
  EXPECT_EQ(mgr.str_title(nullptr, &texts), "");
  const int fairy = static_cast<int>(message_box_enum::type::FAIRY_REWARD);
  const ns_message_box::message_box_text_info fairy_texts(fairy, "t", "d");
  const ns_message_box::message_box_info gold(1, fairy, reward_type::GOODS, GOLD, 100, -1, NEW, "", "", "");
  const ns_message_box::message_box_info ruby(1, fairy, reward_type::GOODS, RUBY, 100, -1, NEW, "", "", "");
  // The caution is added for a gold reward and not for rubies, although both mails are of the same
  // fairy type.
  EXPECT_EQ(mgr.str_desc(&gold, &fairy_texts), "d(" + lang_mgr::instance().get_text("MSG_FAIRY_CAUTION") + ")");
  EXPECT_EQ(mgr.str_desc(&ruby, &fairy_texts), "d");
  // A type with texts of its own caches them; the first texts of a type stay.
  auto& cache = message_box_text_info_mgr::instance();
  // False means that no request is needed. The call also fills the cache, which is why the add
  // that follows is refused and the title stays the local one.
  EXPECT_FALSE(cache.check_get_from_server(REWARD_NORMAL));
  EXPECT_FALSE(cache.add_item(REWARD_NORMAL, "other", "other"));
  EXPECT_EQ(cache.get_item(REWARD_NORMAL)->title(), lang_mgr::instance().get_text("REWARD"));
  EXPECT_TRUE(cache.check_get_from_server(static_cast<int>(message_box_enum::type::IAP)));
}

}  // namespace
