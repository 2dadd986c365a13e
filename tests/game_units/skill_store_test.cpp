// The skill stores: entries by skill index, routing by side, and the saved
// record in both encodings (local bytes and the server JSON) with its round
// trips and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/core/game_info_mgr.h"
#include "game/core/records/util_serializer.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/startup/startup.h"
#include "game/units/skill/skill_stores.h"
#include "tests/game_units/saved_world_fixture.h"

namespace {

using namespace ns_skill;
using team = ns_team::team_enum::team_type;
using json = nlohmann::ordered_json;  // comparisons see the order too

// The tests drive the player's and the enemy's skill stores through adding, routing, saving and
// loading. Setup registers the player's store with the saved-data manager, so a change to it
// queues a write that goes out after a short wait of runtime frames, while an explicit save or
// reset writes at once. Contents are compared as ordered JSON snapshots, which cover entries,
// their order and the add count together. Refusal tests feed broken bytes and broken JSON to the
// loaders and then check that the store still equals its earlier snapshot.
class skill_stores : public pet_test::saved_world {
 protected:
  void SetUp() override {
    // The base setup comes first because the registrar passes the store to mgr_, which is set
    // there.
    saved_world::SetUp();
    ASSERT_TRUE(register_saved_store(registrar()));
    my().init();
    skill_info_mgr_enemy::instance().init();
  }
  void TearDown() override {
    // The stores are emptied while the runtime and the data folder still exist; the base teardown
    // removes both.
    my().init();
    skill_info_mgr_enemy::instance().init();
    saved_world::TearDown();
  }

  static skill_info_mgr_my& my() { return skill_info_mgr_my::instance(); }
  static json snapshot(skill_info_mgr& s) { return json::parse(s.save_to_str()); }
  // This name hides the base version, so the call has to be qualified.
  int pending() const { return saved_world::pending(skill_info_mgr_my::SAVE_ID); }
  std::filesystem::path file() const { return saved_world::file("skill"); }
};

TEST_F(skill_stores, add_item_makes_each_entry_once_and_saves_once) {
  auto& s = my();
  auto a = s.add_item(7);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->index(), 7);
  EXPECT_EQ(a->team(), team::MY_TEAM);
  EXPECT_EQ(a->exp(), 0);
  EXPECT_EQ(pending(), 1);
  // Eight frames of 1/32 s make 0.25 s, well past the wait.
  frames(8);  // the 0.1 s wait passes and the file is written
  EXPECT_EQ(pending(), 0);
  EXPECT_TRUE(std::filesystem::exists(file()));

  EXPECT_EQ(s.add_item(7), a);  // the same entry, no new save
  EXPECT_EQ(pending(), 0);
  EXPECT_EQ(s.add_item(5), nullptr);   // no "data_skill" row
  EXPECT_EQ(s.add_item(-1), nullptr);
  EXPECT_EQ(pending(), 0);
  EXPECT_EQ(s.count(), 1);
  EXPECT_EQ(s.get_item(7), a);
  EXPECT_EQ(s.get_item(-7), nullptr);
  // Skill 1 has a table row but no entry yet: a lookup does not create one.
  EXPECT_EQ(s.get_item(1), nullptr);

  // Changing the add count queues a save of its own.
  s.set_record_add_count(4);
  EXPECT_EQ(pending(), 1);
  // Only the entries go; the add count stays at 4, whereas reset() further down clears both.
  EXPECT_EQ(s.reset_items(), 1);
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.record_add_count(), 4);
  EXPECT_EQ(s.get_count_weapon_mastery_all(), 0);
}

TEST_F(skill_stores, routing_by_side_and_the_enemy_store_is_never_saved) {
  EXPECT_EQ(skill_info_mgr::get_info_mgr(team::MY_TEAM), &my());
  EXPECT_EQ(skill_info_mgr::get_info_mgr(team::ENEMY_TEAM), &skill_info_mgr_enemy::instance());
  EXPECT_EQ(skill_info_mgr::get_info_mgr(team::NONE), nullptr);
  EXPECT_EQ(skill_info_mgr::get_info_mgr(team::END), nullptr);
  EXPECT_EQ(skill_info_mgr::get_item(team::NONE, 1), nullptr);

  auto e = skill_info_mgr_enemy::instance().add_item(2);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->team(), team::ENEMY_TEAM);
  EXPECT_EQ(skill_info_mgr::get_item(team::ENEMY_TEAM, 2), e);
  // Both sides use the same skill indexes, so an enemy entry for skill 2 must not show up in the
  // player's store.
  EXPECT_EQ(skill_info_mgr::get_item(team::MY_TEAM, 2), nullptr);
  EXPECT_FALSE(skill_info_mgr_enemy::instance().save(true, true));
  EXPECT_TRUE(mgr_->pending_ids().empty());
}

TEST_F(skill_stores, reset_empties_and_writes_at_once) {
  auto& s = my();
  s.add_item(1);
  s.set_record_add_count(3);
  // No frame runs in this test, so the file can only come from a write made inside reset() and not
  // from the queued save.
  EXPECT_TRUE(s.reset());
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.record_add_count(), 0);
  EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST_F(skill_stores, an_empty_store_writes_null_items_and_loads_back_empty) {
  auto& s = my();
  const std::string text = s.save_to_str();
  const json j = json::parse(text);
  EXPECT_TRUE(j.at("items").is_null());
  EXPECT_EQ(j.at("record_add_count"), 0);
  const auto bytes = s.save_to_data();
  ASSERT_TRUE(bytes);

  // An entry is put in first so that the load has to replace the contents, not merge into them.
  s.add_item(1);
  ASSERT_TRUE(s.load_from_str(text, false));
  EXPECT_EQ(s.count(), 0);
  // Null items must still leave an index list behind, or callers that walk it would meet a null
  // pointer.
  ASSERT_TRUE(s.index_list());
  s.add_item(1);
  ASSERT_TRUE(s.load_from_data(*bytes, false));
  EXPECT_EQ(s.count(), 0);
  EXPECT_TRUE(s.add_item(3));  // the loaded table is live
}

// Every field of every entry, the order of the table and the add count
// survive, in both encodings and through the saved-data file.
TEST_F(skill_stores, save_and_load_round_trip_keeps_everything) {
  auto& s = my();
  // The indexes are added out of numeric order so that a store that sorted its entries would fail
  // the order checks.
  for (int idx : {7, 1, 100}) ASSERT_TRUE(s.add_item(idx));
  s.get_item(1)->set_exp(12);
  s.get_item(1)->use_skill();  // a use counted in this battle: exp 13, previous 12
  // Different values for the current and the previous experience reveal a load that swaps or
  // merges the two fields.
  s.get_item(100)->set_exp(4);
  s.get_item(100)->set_exp_prev(2);
  s.set_record_add_count(9);

  const json before = snapshot(s);
  ASSERT_EQ(before.at("items").size(), 3u);
  std::vector<std::string> keys;
  for (auto& [k, v] : before.at("items").items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"7", "1", "100"}));
  EXPECT_EQ(before.at("items").at("1"),
            (json{{"index_", 1}, {"team_", 0}, {"exp_", 13}, {"exp_prev_", 12}, {"exp_add_using_this_battle_", 1}}));
  EXPECT_EQ(before.at("record_add_count"), 9);

  const auto bytes = s.save_to_data();
  ASSERT_TRUE(bytes);
  std::string why;
  EXPECT_TRUE(s.check_data(*bytes, why)) << why;
  const std::string text = s.save_to_str();

  // Emptying the store first keeps leftovers from making the load look successful.
  s.init();
  ASSERT_TRUE(s.load_from_data(*bytes, false));
  EXPECT_EQ(snapshot(s), before);
  EXPECT_EQ(*s.index_list(), (std::vector<int>{7, 1, 100}));
  EXPECT_EQ(s.get_item(1)->exp_add_using_this_battle(), 1);
  s.init();
  ASSERT_TRUE(s.load_from_str(text, true));
  EXPECT_EQ(snapshot(s), before);

  // And through the saved-data manager's file.
  ASSERT_TRUE(s.save(true, true));
  std::ifstream in(file(), std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file wraps the record; once unwrapped, the bytes go through the same loader as those of
  // save_to_data.
  const auto record = ns_save_data::save_file::unwrap(
      engine::byte_view(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));
  ASSERT_TRUE(record) << record.error;
  s.init();
  ASSERT_TRUE(s.load_from_data(record.value, false));
  EXPECT_EQ(snapshot(s), before);
}

// Bytes of the store's own record type whose entries the writer would never
// make: the reader's own checks must refuse them.
struct crafted_record : saved_record_interface {
  std::function<void(record_writer&)> body;
  std::string_view record_type() const override { return skill_info_mgr::saved_data::RECORD_TYPE; }
  std::uint16_t record_version() const override { return skill_info_mgr::saved_data::RECORD_VERSION; }
  void write_record(record_writer& out) const override { body(out); }
  // This type is only encoded here, so reading it back is refused.
  bool read_record(record_reader&, std::uint16_t) override { return false; }
};

// Each entry is six numbers: the key it is kept under, its own skill index, its side, then the
// experience fields. {3, 4, 0, 0, 0, 0} is therefore skill 4 filed under key 3. A nonzero override
// replaces the real entry count.
engine::byte_buffer crafted(std::vector<std::array<int, 6>> in_entries, std::uint32_t in_count_override = 0) {
  crafted_record r;
  // The lambda holds the arguments by reference, which works because encode runs before this
  // function returns.
  r.body = [&](record_writer& out) {
    out.write_bool(true);
    out.write_count(in_count_override ? in_count_override : in_entries.size());
    for (const auto& e : in_entries)
      for (int v : e) out.write_i32(v);
    out.write_i32(0);
  };
  return saved_record::encode(r);
}

TEST_F(skill_stores, damaged_saved_data_is_refused_and_the_store_kept) {
  auto& s = my();
  s.add_item(1)->set_exp(6);
  s.add_item(2);
  const auto bytes = *s.save_to_data();
  const json good = snapshot(s);

  // A crafted well-formed record loads: the refusals below are the checks.
  ASSERT_TRUE(s.load_from_data(crafted({{3, 3, 0, 1, 1, 0}}), false));
  EXPECT_EQ(s.get_item(3)->exp(), 1);
  // The crafted record replaced the whole store, so the original contents are loaded again before
  // the refusals start.
  ASSERT_TRUE(s.load_from_data(bytes, false));
  ASSERT_EQ(snapshot(s), good);

  engine::byte_buffer cut(bytes.begin(), bytes.end() - 5);
  engine::byte_buffer flipped = bytes;
  // One flipped bit leaves the length unchanged, so a length check alone could not catch it.
  flipped[flipped.size() - 3] ^= 0x40;
  engine::byte_buffer trailing = bytes;
  trailing.push_back(0);
  const std::vector<engine::byte_buffer> bad = {
      cut,
      flipped,
      trailing,
      {},
      crafted({{3, 4, 0, 0, 0, 0}}),                      // kept under another skill's index
      crafted({{3, 3, 0, 0, 0, 0}, {3, 3, 0, 0, 0, 0}}),  // held twice
      crafted({{-2, -2, 0, 0, 0, 0}}),                    // negative index
      crafted({{3, 3, 5, 0, 0, 0}}),                      // no such side
      crafted({{3, 3, 0, 0, 0, 0}}, 1000000),             // a count the bytes cannot hold
  };
  for (std::size_t k = 0; k < bad.size(); ++k) {
    EXPECT_FALSE(s.load_from_data(bad[k], false)) << k;
    std::string why;
    // Empty input is tried on load_from_data only.
    if (!bad[k].empty()) {
      EXPECT_FALSE(s.check_data(bad[k], why)) << k;
    }
  }

  json mismatch = good;
  mismatch["items"]["1"]["index_"] = 2;
  json bad_key = good;
  bad_key["items"]["x"] = good["items"]["1"];
  json negative = good;
  // Key and index_ agree here, so a mismatch between them cannot be the cause of the refusal.
  negative["items"]["-1"] = {{"index_", -1}, {"team_", 0}};
  json bad_team = good;
  bad_team["items"]["1"]["team_"] = 7;
  json bad_exp = good;
  bad_exp["items"]["1"]["exp_"] = "six";
  json huge_exp = good;
  // 2^40 does not fit a 32-bit int; cut down to its low 32 bits it would become 0 and pass as
  // ordinary experience.
  huge_exp["items"]["1"]["exp_"] = 1LL << 40;
  json no_index = good;
  no_index["items"]["1"].erase("index_");
  json items_array = good;
  // An empty store writes null here, so an array is refused even when it has no elements.
  items_array["items"] = json::array();
  json bad_count = good;
  bad_count["record_add_count"] = 1.5;
  for (const std::string& text :
       {mismatch.dump(), bad_key.dump(), negative.dump(), bad_team.dump(), bad_exp.dump(), huge_exp.dump(),
        no_index.dump(), items_array.dump(), bad_count.dump(), std::string("[1,2]"), std::string("{"),
        std::string()})
    EXPECT_FALSE(s.load_from_str(text, false)) << text;

  // One check after both loops is enough: nothing in between restores the store, so a partial load
  // by any bad input would still show.
  EXPECT_EQ(snapshot(s), good);
}

}  // namespace
