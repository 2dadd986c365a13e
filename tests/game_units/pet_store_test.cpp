// The creature stores: list indexes, the starting store's rules, routing by
// side, and the saved forms (local bytes and the server JSON) with their
// round trips and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/startup/startup.h"
#include "game/core/game_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/units/pet/pet_stores.h"
#include "tests/game_units/saved_world_fixture.h"

namespace {

using namespace ns_unit::pet;
using team = ns_team::team_enum::team_type;

// The stores are singletons and outlive a test, so they are emptied before and after it. The base
// SetUp() has to run first and the base TearDown() last, so that the stores are registered and
// emptied while the saved world is up.
class pet_stores : public pet_test::saved_world {
 protected:
  void SetUp() override {
    saved_world::SetUp();
    ASSERT_TRUE(register_saved_stores(registrar()));
    for (pet_info_mgr_abstract* s : stores()) s->init();
  }
  void TearDown() override {
    for (pet_info_mgr_abstract* s : stores()) s->init();
    saved_world::TearDown();
  }

  static std::vector<pet_info_mgr_abstract*> stores() { return pet_test::all_pet_stores(); }
};

TEST_F(pet_stores, list_indexes_are_never_reused) {
  auto& s = pet_info_mgr_my::instance();
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(s.add_item(0, false, 1, 1));
  EXPECT_EQ(pending("save_pet"), 1);  // one waiting write for the series
  // Removing index 1 leaves a gap. From here the place in the list and the list index differ: the
  // second record is index 2. record_add_count() counts additions and is not lowered, and the next
  // record gets 3, so a kept index 1 finds nothing instead of another creature.
  EXPECT_TRUE(s.remove_item(1));
  EXPECT_FALSE(s.remove_item(1));
  EXPECT_FALSE(s.remove_item(-1));
  EXPECT_EQ(s.count(), 2);
  EXPECT_EQ(s.record_add_count(), 3);
  EXPECT_EQ(s.get_item_using_list_order(1)->list_index(), 2);
  auto next = s.add_item(2, false, 2, 1);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->list_index(), 3);
  EXPECT_EQ(next->team(), team::MY_TEAM);
  EXPECT_EQ(next->lv(), 2);
  EXPECT_EQ(s.get_lv(3), 2);
  EXPECT_EQ(s.get_lv(1), 0);
  EXPECT_EQ(s.get_item_using_pet_index(2), next);
  EXPECT_EQ(*s.index_list(), (std::vector<int>{0, 2, 3}));

  frames(8);  // the 0.1 s wait passes and the file is written
  EXPECT_EQ(pending("save_pet"), 0);
  EXPECT_TRUE(std::filesystem::exists(file("pet")));
}

TEST_F(pet_stores, refused_additions_change_nothing) {
  auto& s = pet_info_mgr_my::instance();
  // The last two numbers are the creature's level and its skills' level; both have to be at least
  // 1. A refusal must also leave the counters alone and queue no write, or list indexes and the
  // saved file would drift from the records.
  EXPECT_FALSE(s.add_item(0, false, 0, 1));
  EXPECT_FALSE(s.add_item(0, false, 1, 0));
  EXPECT_FALSE(s.add_item(-1, false, 1, 1));
  EXPECT_FALSE(s.add_item(1, false, 1, 1));   // disabled kind
  EXPECT_FALSE(s.add_item(42, false, 1, 1));  // no row
  EXPECT_FALSE(s.add_item(nullptr, true));
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.record_add_count(), 0);
  EXPECT_EQ(s.index_last(), 0);
  EXPECT_EQ(pending("save_pet"), 0);
}

TEST_F(pet_stores, reset_empties_and_writes_at_once) {
  auto& s = pet_info_mgr_dungeon_maze_my::instance();
  s.add_item(0, false, 3, 1);
  s.add_item(3, false, 3, 1);
  // Unlike an addition, which leaves a waiting write, a reset has written the file when it
  // returns; no frame is run here. The counters go back to 0 too, so numbering starts over.
  EXPECT_TRUE(s.reset());
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.record_add_count(), 0);
  EXPECT_EQ(s.index_last(), 0);
  EXPECT_TRUE(std::filesystem::exists(file("pet_dungeon_maze")));
}

TEST_F(pet_stores, starting_store_holds_one_level_one_record_per_kind) {
  auto& s = pet_info_mgr_dungeon_maze_starting::instance();
  // Too high a level is brought down, not refused: 10 and 3 are asked for, and the record and its
  // skills end at level 1.
  auto r = s.add_item(0, false, 10, 3);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->lv(), 1);
  ASSERT_GT(r->skill_count(), 0);
  for (int k = 0; k < r->skill_count(); ++k) {
    const ns_skill::skill_info* skill = r->get_skill(k);
    ASSERT_NE(skill, nullptr) << "skill " << k;
    EXPECT_EQ(skill->lv(), 1) << "skill " << k;
  }
  EXPECT_FALSE(s.add_item(0, false, 1, 1));

  // A caught creature changes sides and falls from level 3 to 1, skills included, but its rolled
  // base stats come along. The second try fails because kind 3 is then taken.
  pet_info caught(3, team::ENEMY_TEAM, false);
  caught.reset_exp(3);
  ASSERT_TRUE(caught.add_skill(7, 3));
  auto copy = s.add_item(&caught, false);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->team(), team::MY_TEAM);
  EXPECT_EQ(copy->lv(), 1);
  const ns_skill::skill_info* copied = copy->get_skill(0);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->lv(), 1);
  EXPECT_EQ(*copy->stat_base(), *caught.stat_base());
  EXPECT_FALSE(s.add_item(&caught, true));
  EXPECT_EQ(s.count(), 2);
}

TEST_F(pet_stores, routing_by_side) {
  EXPECT_EQ(pet_info_mgr::get_info_mgr(team::MY_TEAM), &pet_info_mgr_my::instance());
  EXPECT_EQ(pet_info_mgr::get_info_mgr(team::ENEMY_TEAM), &pet_info_mgr_enemy::instance());
  // A side without a store gives null, and the static calls below pass that on as null or false
  // instead of using it.
  EXPECT_EQ(pet_info_mgr::get_info_mgr(team::NONE), nullptr);
  EXPECT_EQ(pet_info_mgr_dungeon_maze::get_info_mgr(team::MY_TEAM), &pet_info_mgr_dungeon_maze_my::instance());
  EXPECT_EQ(pet_info_mgr_dungeon_maze::get_info_mgr(team::NONE), nullptr);
  EXPECT_EQ(pet_info_mgr::add_item(team::NONE, 0, false, 1, 1), nullptr);
  EXPECT_EQ(pet_info_mgr::get_item(team::NONE, 0), nullptr);
  EXPECT_FALSE(pet_info_mgr::remove_item(team::NONE, 0));
  EXPECT_EQ(pet_info_mgr_dungeon_maze::add_item(team::NONE, 0, false, 1, 1), nullptr);

  auto e = pet_info_mgr_dungeon_maze::add_item(team::ENEMY_TEAM, 3, false, 2, 1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->team(), team::ENEMY_TEAM);
  EXPECT_EQ(pet_info_mgr_dungeon_maze::get_item(team::ENEMY_TEAM, 0), e);
  EXPECT_EQ(pet_info_mgr_dungeon_maze_my::instance().count(), 0);
  // Adding above queued nothing, and an explicit save is refused as well.
  EXPECT_FALSE(pet_info_mgr_dungeon_maze_enemy::instance().save(true, true));  // never saved
  EXPECT_TRUE(mgr_->pending_ids().empty());
}

TEST_F(pet_stores, an_empty_store_writes_null_items_and_loads_back_empty) {
  auto& s = pet_info_mgr_my::instance();
  const std::string text = s.save_to_str();
  const auto j = nlohmann::json::parse(text);
  EXPECT_TRUE(j.at("items").is_null());
  EXPECT_EQ(j.at("record_add_count"), 0);
  EXPECT_EQ(j.at("index_last"), 0);
  // The store gets a record first, so that an empty result shows the load replacing what was
  // there.
  s.add_item(0, false, 1, 1);
  ASSERT_TRUE(s.load_from_str(text, false));
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.index_last(), 0);
  ASSERT_TRUE(s.load_from_data(*s.save_to_data(), false));
  EXPECT_EQ(s.count(), 0);
}

// Every saved field of every record survives, in both encodings.
TEST_F(pet_stores, save_and_load_round_trip) {
  auto& s = pet_info_mgr_my::instance();
  s.add_item(0, false, 2, 2);
  s.add_item(3, true, 3, 1);
  s.add_item(2, false, 1, 1);
  // With record 0 gone, list indexes no longer match positions and the additions no longer match
  // the count, so a load that renumbers or recounts the records shows up.
  s.remove_item(0);
  auto r = s.get_item(1);
  r->set_hp_backup(31);
  r->set_hp_max_backup(90);
  r->set_mp_backup(7);
  r->set_mp_max_backup(40);
  r->set_awakening(1);
  // 6 lies inside level 2, which starts at 5, so the value cannot be regained from the level.
  r->get_skill(0)->set_exp(6);

  auto snapshot = [](const pet_info_mgr_abstract& st) {
    nlohmann::json j = nlohmann::json::parse(const_cast<pet_info_mgr_abstract&>(st).save_to_str());
    return j;
  };
  const nlohmann::json before = snapshot(s);
  ASSERT_EQ(before.at("items").size(), 2u);
  EXPECT_EQ(before.at("items").begin().key(), "1");
  const auto& rec = before.at("items").at("1");
  for (const char* key : {"list_index_", "pet_index_", "team_", "is_special_", "exp_", "awakening_", "hp_backup_",
                          "hp_max_backup_", "mp_backup_", "mp_max_backup_", "scale_offset_", "stat_base_",
                          "skill_list_"})
    EXPECT_TRUE(rec.contains(key)) << key;
  // Five base values and five increases per level: attack, defense, HP, MP and agility.
  EXPECT_EQ(rec.at("stat_base_").size(), 10u);
  EXPECT_EQ(rec.at("skill_list_").at(0).at("exp_"), 6);

  const auto bytes = s.save_to_data();
  ASSERT_TRUE(bytes);
  const std::string text = s.save_to_str();

  // Emptied before the load, so that the values compared afterwards can only come from the saved
  // bytes.
  s.init();
  ASSERT_TRUE(s.load_from_data(*bytes, false));
  EXPECT_EQ(snapshot(s), before);
  EXPECT_EQ(s.get_item(1)->get_skill(0)->exp_prev(), 6);  // no level-up shows after a load
  ASSERT_TRUE(s.get_item(1)->stat());                      // display stats rebuilt
  s.init();
  ASSERT_TRUE(s.load_from_str(text, true));
  EXPECT_EQ(snapshot(s), before);
  auto next = s.add_item(0, false, 1, 1);
  EXPECT_EQ(next->list_index(), 3);  // the counters came back too

  // And through the saved-data manager's file.
  s.remove_item(3);
  // Taken again because the extra addition moved the counters: two records are left, as before,
  // but four have been added.
  const nlohmann::json saved = snapshot(s);
  ASSERT_TRUE(s.save(true, true));
  std::ifstream in(file("pet"), std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file wraps the record with its own checksum.
  const auto record = ns_save_data::save_file::unwrap(
      engine::byte_view(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));
  ASSERT_TRUE(record) << record.error;
  s.init();
  ASSERT_TRUE(s.load_from_data(record.value, false));
  EXPECT_EQ(snapshot(s), saved);
}

TEST_F(pet_stores, records_without_a_stat_base_are_rolled_and_saved_once) {
  auto& s = pet_info_mgr_my::instance();
  s.add_item(0, false, 1, 1);
  s.add_item(2, false, 1, 1);
  // Lets the write from the two additions finish first, so the one waiting at the end comes from
  // the load. Two repaired records still queue a single write.
  frames(8);
  nlohmann::json j = nlohmann::json::parse(s.save_to_str());
  for (auto& [key, rec] : j.at("items").items()) rec["stat_base_"] = nullptr;
  ASSERT_EQ(pending("save_pet"), 0);
  ASSERT_TRUE(s.load_from_str(j.dump(), false));
  for (int key : *s.index_list()) {
    ASSERT_TRUE(s.get_item(key)->stat_base());
    EXPECT_TRUE(s.get_item(key)->stat_base()->is_valid());
  }
  EXPECT_EQ(pending("save_pet"), 1);
}

TEST_F(pet_stores, damaged_saved_data_is_refused_and_the_store_kept) {
  auto& s = pet_info_mgr_my::instance();
  s.add_item(0, false, 1, 1);
  auto bytes = *s.save_to_data();
  const nlohmann::json good = nlohmann::json::parse(s.save_to_str());

  engine::byte_buffer cut(bytes.begin(), bytes.end() - 5);
  EXPECT_FALSE(s.load_from_data(cut, false));
  engine::byte_buffer flipped = bytes;
  // The length stays right, so the damage shows only in the content.
  flipped[flipped.size() - 3] ^= 0x40;
  EXPECT_FALSE(s.load_from_data(flipped, false));
  EXPECT_FALSE(s.load_from_data({}, false));

  nlohmann::json five = good;
  auto& skills = five["items"]["0"]["skill_list_"];
  skills = nlohmann::json::array();
  // Five different skills, so the limit of four is what refuses them; the next case has just two,
  // so there it is the duplicate.
  for (int idx : {1, 2, 3, 6, 7}) skills.push_back({{"index_", idx}, {"team_", 0}, {"exp_", 0}});
  nlohmann::json twice = good;
  twice["items"]["0"]["skill_list_"] = nlohmann::json::array({{{"index_", 1}, {"team_", 0}, {"exp_", 0}},
                                                              {{"index_", 1}, {"team_", 0}, {"exp_", 0}}});
  nlohmann::json bad_key = good;
  bad_key["items"]["x"] = good["items"]["0"];
  // Counters past the int range would come back cut to another number.
  nlohmann::json huge_count = good;
  // This is 2^32 + 1: cut to 32 bits it would read as a believable 1. The value below, 2^63, does
  // not fit a signed 64-bit number either.
  huge_count["record_add_count"] = 4294967297LL;
  nlohmann::json huge_index = good;
  huge_index["index_last"] = 9223372036854775808ULL;
  nlohmann::json text_count = good;
  text_count["index_last"] = "3";
  for (const std::string& text : {five.dump(), twice.dump(), bad_key.dump(), huge_count.dump(), huge_index.dump(),
                                  text_count.dump(), std::string("[1,2]"), std::string("{"), std::string()})
    EXPECT_FALSE(s.load_from_str(text, false)) << text;

  // One comparison after all refusals: a load that emptied the store before it had checked the
  // whole text would fail here.
  EXPECT_EQ(nlohmann::json::parse(s.save_to_str()), good);
}

}  // namespace
