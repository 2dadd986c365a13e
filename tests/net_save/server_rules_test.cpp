// Nickname rules, the version check, the packet cipher, the answer readers,
// the maintenance state, the log stages and the notification record.
#include "net_save_fixture.h"

#include <memory>
#include <optional>

#include "game/core/boot.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/network/game_connect_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/network/util_network.h"
#include "game/net_save/encrypt/encrypt_mgr.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/maintenance/maintenance_mgr.h"
#include "game/net_save/network/util_packet_retrieve.h"
#include "game/net_save/nickname/nickname_mgr.h"
#include "game/net_save/notification/noti_local.h"
#include "game/net_save/version/version_mgr.h"
#include "engine/platform/services.h"

namespace {

using ns_nickname::check_nickname;
using R = ns_nickname::nickname_enum::CHECK_RESULT;

// Each case needs the local tables, so they are loaded after the base SetUp, which has to come
// first because the load dereferences rt_. A failed ASSERT here makes the framework skip the test
// body, so a table problem shows up as one clear failure instead of many wrong verdicts.
class nickname_rules : public net_save_fixture {
 protected:
  void SetUp() override {
    net_save_fixture::SetUp();
    ASSERT_TRUE(ns_core::load_local_tables(*rt_));
  }
};

TEST_F(nickname_rules, verdicts_for_scripts_lengths_spaces_and_symbols) {
  struct row {
    const char* text;
    R want;
  };
  // Length is counted in characters, not bytes: the 16 Hangul syllables take 48 bytes in UTF-8 and
  // still pass, and a 17th fails. The place of a space matters too: a leading one is judged a
  // special character, while an inner or trailing one gives ERROR_SPACE.
  const row rows[] = {
      {"", R::ERROR_EMPTY},
      {"abcdefghijklmnop", R::SUCC},        // 16 letters
      {"abcdefghijklmnopq", R::ERROR_LENGTH},  // 17
      {"트레이너", R::SUCC},
      {"가나다라마바사아자차카타파하가나", R::SUCC},  // 16 syllables
      {"가나다라마바사아자차카타파하가나다", R::ERROR_LENGTH},
      {"สมชายใจดี", R::SUCC},                // Thai with vowel marks
      {"12345", R::SUCC},
      {"٣٤٥", R::SUCC},                       // Arabic-Indic digits
      {"Ash트레이너7", R::SUCC},
      {"Zoë", R::SUCC},
      {"e\xCC\x81tienne", R::SUCC},           // combining acute accent
      {"a b", R::ERROR_SPACE},
      {" ab", R::ERROR_SPECIAL_CHARACTER},
      {"ab ", R::ERROR_SPACE},
      {"_", R::ERROR_SPECIAL_CHARACTER},
      {"a#b", R::ERROR_SPECIAL_CHARACTER},
      {"ab\n", R::ERROR_SPECIAL_CHARACTER},
      {"\xF0\x9F\x98\x80", R::ERROR_SPECIAL_CHARACTER},  // emoji
      {"ab\xFF", R::ERROR_SPECIAL_CHARACTER},             // broken UTF-8
  };
  for (const auto& r : rows) {
    // The word starts out filled to prove that check_nickname clears it on these verdicts, success
    // included. Text left from an earlier call would otherwise pass for a forbidden word.
    std::string word = "stale";
    EXPECT_EQ(check_nickname(r.text, &word), r.want) << r.text;
    EXPECT_EQ(word, "") << r.text;
  }
}

TEST_F(nickname_rules, a_forbidden_word_in_another_case_is_reported_in_upper_case) {
  std::string word;
  // The match ignores case and finds the word inside a longer name. What comes back is the
  // upper-case form, not the player's spelling.
  EXPECT_EQ(check_nickname("xAdMinx", &word), R::ERROR_FORBIDDEN);
  EXPECT_EQ(word, "ADMIN");
  EXPECT_EQ(ns_nickname::nickname_mgr::instance().check_exception("superadmin", word), R::ERROR_FORBIDDEN);
  EXPECT_FALSE(ns_nickname::nickname_mgr::instance().check_enable("superadmin"));
  EXPECT_TRUE(ns_nickname::nickname_mgr::instance().check_enable("Trainer"));
  // With no word to name there is nothing to show, and the call answers false.
  EXPECT_FALSE(ns_nickname::nickname_mgr::instance().show_error_forbidden(""));
}

// --- version ------------------------------------------------------------------------------

TEST(version_check, comparison_of_server_and_client_versions) {
  using vs = logic::enums::VERSION_STATE;
  struct row {
    const char* server;
    const char* client;
    vs want;
  };
  // Parts are compared as numbers from left to right: 1.10.0 is newer than 1.9.0 since 10 > 9,
  // though as text it would sort lower. A newer first or second part is a major update, a newer
  // third part alone a minor one, and an older server gives CLIENT_NEW. Anything but three parts
  // is INVALID on the server side, whatever the client has.
  const row rows[] = {
      {"1.2.0", "1.1.9", vs::NEED_MAJOR_UPDATE}, {"2.0.0", "1.9.9", vs::NEED_MAJOR_UPDATE},
      {"1.1.5", "1.1.3", vs::NEED_MINOR_UPDATE}, {"1.1.3", "1.1.3", vs::SAME},
      {"1.1.3", "1.2.0", vs::CLIENT_NEW},        {"1.1.2", "1.1.3", vs::CLIENT_NEW},
      {"1.1", "1.1.3", vs::INVALID},             {"1.1.3.0", "1.1.3", vs::INVALID},
      {"", "1.1.3", vs::INVALID},                {"1.10.0", "1.9.0", vs::NEED_MAJOR_UPDATE},
  };
  for (const auto& r : rows)
    EXPECT_EQ(util_network::instance().check_version(r.server, r.client), r.want) << r.server << " vs " << r.client;
}

// The version manager is a singleton, so it is reset on both sides of a test: announced versions
// neither come in from an earlier test nor stay for the next.
class version_state : public net_save_fixture {
 protected:
  void SetUp() override {
    net_save_fixture::SetUp();
    ns_version::version_mgr::instance().reset();
  }
  void TearDown() override {
    ns_version::version_mgr::instance().reset();
    net_save_fixture::TearDown();
  }
};

// The client here is conf::CLIENT_VERSION(), "0.1.0".
TEST_F(version_state, major_update_stops_play_and_minor_is_offered_once) {
  auto& v = ns_version::version_mgr::instance();
  ASSERT_EQ(v.version_client(), "0.1.0");
  // version_state() is the stored result and stays INVALID until refresh() runs, while
  // calc_state() works from the announced texts at once. That is why the two differ here.
  EXPECT_EQ(v.version_state(), logic::enums::VERSION_STATE::INVALID);
  EXPECT_EQ(v.calc_state(), logic::enums::VERSION_STATE::SAME);  // nothing announced

  // The major text is older than the client's 0.1.0 and so asks for nothing; the minor text 0.1.5
  // is then what decides.
  v.set_version_server_update_major("0.0.9");
  v.set_version_server_update_minor("0.1.5");
  EXPECT_TRUE(v.refresh());
  EXPECT_EQ(v.version_state(), logic::enums::VERSION_STATE::NEED_MINOR_UPDATE);
  // refresh() alone has marked the minor offer as shown, and the error flag stays down, so play
  // goes on.
  EXPECT_TRUE(v.did_show_update_minor());
  EXPECT_FALSE(game_info_mgr::instance().is_error());

  // Only the third part differs, yet the major text makes it a major update.
  v.set_version_server_update_major("0.1.1");
  v.refresh();
  // The minor text is still 0.1.5, so this also shows that the major update wins when both apply.
  // Unlike the minor one it raises the game's error flag.
  EXPECT_EQ(v.version_state(), logic::enums::VERSION_STATE::NEED_MAJOR_UPDATE);
  EXPECT_TRUE(v.is_update_need());
  EXPECT_TRUE(game_info_mgr::instance().is_error());

  v.set_version_server_update_major("0.1");  // malformed: no update
  // The minor text has to be cleared as well, or 0.1.5 would still yield a minor update and hide
  // the effect of the malformed major text.
  v.set_version_server_update_minor("");
  EXPECT_FALSE(v.need_update("0.1"));
  EXPECT_EQ(v.calc_state(), logic::enums::VERSION_STATE::SAME);
  EXPECT_FALSE(v.url().empty());
}

// --- cipher --------------------------------------------------------------------------------

class cipher : public ::testing::Test {
 protected:
  void SetUp() override { c().set_override("1234567890123456", "6543210987654321"); }
  void TearDown() override { c().set_override("", ""); }
  static lib_encrypt::encrypt_mgr& c() { return lib_encrypt::encrypt_mgr::instance(); }
};

TEST_F(cipher, texts_round_trip_with_the_sizes_of_whole_blocks) {
  struct row {
    std::string text;
    std::size_t base64_length;
  };
  // Padding adds 1 to 16 bytes, so a text that fills its blocks gains a whole one. Empty text
  // becomes 16 bytes, or 24 base64 characters; 16 bytes become 32, or 44 characters; 100 become
  // 112, or 152 characters. The Korean row is 16 bytes too: four syllables of three bytes plus
  // four ASCII ones.
  const row rows[] = {{"", 24}, {"0123456789abcdef", 44}, {"트레이너 Ash", 44}, {std::string(100, 'x'), 152}};
  for (const auto& r : rows) {
    const std::string sealed = c().encrypt(r.text);
    EXPECT_EQ(sealed.size(), r.base64_length) << r.text;
    EXPECT_EQ(c().decrypt(sealed), r.text);
  }
}

TEST_F(cipher, bad_input_and_a_missing_key_give_empty_texts) {
  const std::string sealed = c().encrypt("hello");
  std::string flipped = sealed;
  // Picks a letter that differs from the one present, so the text is altered whatever the cipher
  // produced.
  flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
  // Different ways to fail: no data at all, characters outside base64, and valid base64 that is no
  // whole block. "QUJD" holds 3 bytes, and the first 20 characters of the sealed text hold 15, one
  // short of a block.
  for (const std::string& bad : {std::string(""), std::string("not base64!"), std::string("QUJD"),
                                 sealed.substr(0, 20), std::string("AAAAAAAAAAAAAAAAAAAAAA==")}) {
    EXPECT_EQ(c().decrypt(bad), "") << bad;
  }
  // An altered block either fails its padding or deciphers to other bytes.
  EXPECT_NE(c().decrypt(flipped), "hello");

  // One unacceptable half is enough to switch off both directions. The sealed text was good under
  // the former pair, so its empty result comes from the cipher being off and not from the input.
  c().set_override("12345", "6543210987654321");  // not 16 digits: the cipher is off
  EXPECT_FALSE(c().is_enable());
  EXPECT_EQ(c().encrypt("hello"), "");
  EXPECT_EQ(c().decrypt(sealed), "");
  // The length of 16 is right here; the letter at the end is what gets it refused.
  EXPECT_FALSE(lib_encrypt::encrypt_mgr::is_acceptable("123456789012345a"));
}

// --- answer readers --------------------------------------------------------------------------

class answer_readers : public net_save_fixture {
 protected:
  void TearDown() override {
    // The receiver is static and the tests' lambdas capture locals by reference, so it must not
    // outlive the test. The daily answer holds a pointer to a local counter and is dropped here
    // for the same reason, before the base tears down.
    ns_game::util_packet_retrieve::set_offline_time_receiver(nullptr);
    daily_resets.reset();
    net_save_fixture::TearDown();
  }
  ns_game::util_packet_retrieve readers;
  // The missions as the daily reset sees them: counted.
  struct counted_daily final : ns_network::reset_questions {
    int* count;
    explicit counted_daily(int* in_count) : count(in_count) {}
    // Counts the call and answers true, since the counter starts at 0 and is raised before the
    // comparison.
    bool reset_mission_daily() override { return ++*count > 0; }
  };
  // Optional because the answer can be installed only once the test has its counter.
  std::optional<ns_seam::scoped_answer<ns_network::reset_questions>> daily_resets;
};

TEST_F(answer_readers, a_daily_row_runs_the_daily_reset_and_the_index_stops_on_end) {
  int daily = 0;
  daily_resets.emplace(std::make_unique<counted_daily>(&daily));
  // A reader starts on the field before its list and stops on "end", not past it, so the next
  // reader can go on from the same index. From 1 the daily reader takes "0" and "3600" and stops
  // at 4; the offline reader then takes "42" at 5 and stops at 6.
  const std::vector<std::string> f = {"x", "1", "0", "3600", "end", "42", "end"};
  int i = 1;
  EXPECT_TRUE(readers.reset_daily_retrieve(f, i));
  EXPECT_EQ(daily, 1);
  EXPECT_EQ(i, 4);
  std::int64_t got = 0;
  ns_game::util_packet_retrieve::set_offline_time_receiver([&](std::int64_t s) {
    got = s;
    return true;
  });
  EXPECT_TRUE(readers.offline_time_retrieve(f, i));
  EXPECT_EQ(got, 42);
  EXPECT_EQ(i, 6);
}

TEST_F(answer_readers, short_and_malformed_lists_hand_nothing_on) {
  int daily = 0;
  daily_resets.emplace(std::make_unique<counted_daily>(&daily));
  struct row {
    std::vector<std::string> fields;
    int index;
    int index_after;
  };
  // Even a refused list moves the index over what was read: to its "end" if there is one, else to
  // the last field. With nothing to read after the index, it stays where it was.
  const row rows[] = {
      {{"x", "1", "0", "3600", "7", "end"}, 1, 5},  // a row of three fields
      {{"x", "1", "end"}, 1, 2},                    // empty list
      {{"x", "1", "0"}, 1, 2},                      // cut inside a row, no "end"
      {{"x", "1"}, 1, 1},                           // nothing after the index
      {{"x"}, 5, 5},                                // index past the answer
      {{}, 0, 0},
  };
  for (const auto& r : rows) {
    int i = r.index;
    EXPECT_FALSE(readers.reset_daily_retrieve(r.fields, i));
    EXPECT_EQ(i, r.index_after);
    // A negative index must be refused too, not used to reach into the fields.
    int j = -1;
    EXPECT_FALSE(readers.reset_weekly_retrieve(r.fields, j));
  }
  EXPECT_EQ(daily, 0);
  // A value that is no number reads 0; without a receiver the offline time is refused.
  std::int64_t got = -5;
  const std::vector<std::string> f = {"x", "1", "soon", "end"};
  int i = 1;
  ns_game::util_packet_retrieve::set_offline_time_receiver(nullptr);
  EXPECT_FALSE(readers.offline_time_retrieve(f, i));
  ns_game::util_packet_retrieve::set_offline_time_receiver([&](std::int64_t s) {
    got = s;
    return true;
  });
  // The index is put back because a reader moves it along. The value got starts at -5, so the 0
  // below can only have come through the receiver.
  i = 1;
  EXPECT_TRUE(readers.offline_time_retrieve(f, i));
  EXPECT_EQ(got, 0);
}

// --- maintenance ---------------------------------------------------------------------------

class maintenance : public net_save_fixture {
 protected:
  void TearDown() override {
    ns_maintenance::maintenance_mgr::instance().init();
    net_save_fixture::TearDown();
  }
};

TEST_F(maintenance, a_master_plays_through_and_the_gate_flag_stops_everyone_else) {
  using T = ns_maintenance::maintenance_enum::type;
  auto& m = ns_maintenance::maintenance_mgr::instance();
  m.init();
  int refreshes = 0;
  // The listener captures a local by reference and is keyed by this, so it has to be removed
  // before the test returns.
  m.refesh.add(this, [&] { ++refreshes; });
  EXPECT_EQ(m.type(), T::NONE);

  m.set_is_master(true);
  m.set_type(1);
  // For a master, type 1 reads as NONE, but the notice of type 2 still comes through.
  EXPECT_EQ(m.type(), T::NONE);
  m.set_type(2);
  EXPECT_EQ(m.type(), T::MAINTENANCE_NOTICE);
  m.set_type(1);
  m.set_is_maintenance_using_gate_info(true);
  // The getter hides the gate flag from a master, yet the flag itself is kept: once the master
  // right is gone, it turns type 0 into MAINTENANCE below.
  EXPECT_FALSE(m.is_maintenance_using_gate_info());
  EXPECT_TRUE(m.do_process());
  EXPECT_FALSE(game_info_mgr::instance().is_error());

  m.set_is_master(false);
  m.set_type(0);
  EXPECT_EQ(m.type(), T::MAINTENANCE);
  m.do_process();
  EXPECT_TRUE(game_info_mgr::instance().is_error());
  // Four set_type calls lead to two refreshes, so listeners can't count on one for each call.
  EXPECT_EQ(refreshes, 2);
  m.refesh.remove(this);
}

TEST(server_logs, stages_that_log) {
  for (int s : {1, 10, 30, 50, 70, 90, 100, 200, 1000}) EXPECT_TRUE(ns_log::log_connect_mgr::is_log_enable_stage(s)) << s;
  // Near misses of the logged stages: 60 is a multiple of ten and 150 lies above 100, yet neither
  // logs. 0 and -100 show that divisibility by 100 alone is not enough.
  for (int s : {-100, 0, 2, 31, 60, 91, 99, 150, 1001}) EXPECT_FALSE(ns_log::log_connect_mgr::is_log_enable_stage(s)) << s;
}

// --- local notifications -------------------------------------------------------------------

TEST_F(net_save_fixture, notification_record_and_scheduling) {
  using K = lib_noti::noti_local_enum::type;
  auto& rec = lib_noti::noti_local_info_mgr::instance();
  rec.init();
  EXPECT_EQ(rec.save_to_str(), R"({"0":true})");
  // A kind with no entry counts as switched on; the saved text above holds only "0". Switching it
  // off is what adds the "1" entry.
  EXPECT_TRUE(rec.is_using(K::GOLD_SAFE));
  EXPECT_TRUE(rec.set_using(K::GOLD_SAFE, false, true));
  EXPECT_FALSE(rec.is_using(K::GOLD_SAFE));
  // NONE can't be stored and always reads as off, so it never reaches the saved text.
  EXPECT_FALSE(rec.set_using(K::NONE, true, false));
  EXPECT_FALSE(rec.is_using(K::NONE));
  EXPECT_EQ(rec.save_to_str(), R"({"0":true,"1":false})");

  // Local file and server text both read back; wrong shapes are refused.
  auto bytes = rec.save_to_data();
  ASSERT_TRUE(bytes);
  // Clears the record first, so the switched-off state below must come from the bytes.
  rec.init();
  ASSERT_TRUE(rec.load_from_data(*bytes, false));
  EXPECT_FALSE(rec.is_using(K::GOLD_SAFE));
  // The text "null" is accepted as an empty save: the record returns to its starting state, with
  // GOLD_SAFE on again and only OFFLINE listed.
  EXPECT_TRUE(rec.load_from_str("null", false));
  EXPECT_TRUE(rec.is_using(K::GOLD_SAFE));
  EXPECT_EQ(rec.index_list(), (std::vector<K>{K::OFFLINE}));
  // Refused in turn: a value that is no boolean, a key that is no number, and broken JSON.
  EXPECT_FALSE(rec.load_from_str(R"({"0":1})", false));
  EXPECT_FALSE(rec.load_from_str(R"({"x":true})", false));
  EXPECT_FALSE(rec.load_from_str("[", false));

  auto* platform = &rt_->emplace_service<engine::platform::services>();
  EXPECT_FALSE(lib_noti::noti_local_helper::instance().send(K::OFFLINE, 1));  // no scene object yet
  auto* obj = rt_->create_object("noti");
  auto* mgr = obj->add_component<lib_noti::noti_local_mgr>();
  ASSERT_EQ(lib_noti::noti_local_mgr::instance(), mgr);
  EXPECT_TRUE(mgr->did_init());
  // Adding the component has already initialised it, so a second init answers false.
  EXPECT_FALSE(mgr->init());
  EXPECT_FALSE(mgr->send(K::NONE, 10));
  EXPECT_FALSE(mgr->cancel(K::NONE));
  // The delay is given in units of 100 nanoseconds, 10,000,000 to the second: 36,000,000,000 /
  // 10,000,000 = 3600 seconds. The platform gets seconds, and the kind's own number as the id.
  EXPECT_TRUE(lib_noti::noti_local_helper::instance().send(K::GOLD_SAFE, 36'000'000'000LL));  // one hour
  ASSERT_EQ(platform->scheduled_notifications().size(), 1u);
  EXPECT_EQ(platform->scheduled_notifications()[0].id, 1);
  EXPECT_DOUBLE_EQ(platform->scheduled_notifications()[0].delay_seconds, 3600.0);
  EXPECT_TRUE(mgr->cancel(K::GOLD_SAFE));
  EXPECT_TRUE(platform->scheduled_notifications().empty());
  // Succeeds even though the cancel above has left nothing scheduled.
  EXPECT_TRUE(mgr->cancel_all());
}

}  // namespace
