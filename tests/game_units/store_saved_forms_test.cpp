// The saved forms of the keyed stores, byte for byte: the players' files and
// the server copies already written must read back, and a store must write
// them again exactly as before. Each reference holds a store's server text
// (golden/<name>.json) and its local record (golden/<name>.dat); the store
// loads the text and must give back both, and loads the bytes and must give
// back the text.
// Set CM_UPDATE_GOLDEN=1 to rewrite the references after an intended change
// of format (old files must still load then: bump the record's version).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>

#include "game/core/records/save_data_interface.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/skill_stores.h"
#include "tests/game_units/saved_world_fixture.h"

namespace {

using team = ns_team::team_enum::team_type;

std::filesystem::path golden(const std::string& in_name) {
  return std::filesystem::path(CM_TEST_SOURCE_DIR) / "golden" / in_name;
}

std::string read_all(const std::filesystem::path& in_path) {
  std::ifstream in(in_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_all(const std::filesystem::path& in_path, const std::string& in_text) {
  std::filesystem::create_directories(in_path.parent_path());
  std::ofstream(in_path, std::ios::binary) << in_text;
}

std::string as_text(const engine::byte_buffer& in_bytes) {
  return {reinterpret_cast<const char*>(in_bytes.data()), in_bytes.size()};
}

engine::byte_buffer as_bytes(const std::string& in_text) { return {in_text.begin(), in_text.end()}; }

struct store_case {
  const char* name;
  std::function<ns_save_data::save_data_interface&()> store;
  // Fills the store with what the reference shows (used only to rewrite it).
  std::function<void()> fill;
};

class store_saved_forms : public pet_test::saved_world {
 protected:
  void SetUp() override {
    saved_world::SetUp();
    ASSERT_TRUE(ns_unit::pet::register_saved_stores(registrar()));
    ASSERT_TRUE(ns_skill::register_saved_store(registrar()));
    init_all();
  }
  void TearDown() override {
    init_all();
    saved_world::TearDown();
  }
  static void init_all() {
    for (auto* s : pet_test::all_pet_stores()) s->init();
    ns_skill::skill_info_mgr_my::instance().init();
  }
};

TEST_F(store_saved_forms, stores_write_the_saved_forms_already_held) {
  using namespace ns_unit::pet;
  const store_case cases[] = {
      {"pet", []() -> ns_save_data::save_data_interface& { return pet_info_mgr_my::instance(); },
       [] {
         auto& s = pet_info_mgr_my::instance();
         // Kind, special, level, skill level.
         for (auto [kind, special, lv, lv_skill] : {std::tuple{0, false, 2, 2}, {3, true, 3, 1}, {2, false, 1, 1}})
           s.add_item(kind, special, lv, lv_skill);
         s.remove_item(0);
         auto r = s.get_item(1);
         r->set_awakening(1);
         r->set_hp_backup(31);
         r->set_mp_backup(7);
         r->get_skill(0)->set_exp(6);
         s.set_record_add_count(5);
       }},
      {"pet_dungeon_maze", []() -> ns_save_data::save_data_interface& { return pet_info_mgr_dungeon_maze_my::instance(); },
       [] {
         auto& s = pet_info_mgr_dungeon_maze_my::instance();
         s.add_item(2, false, 4, 2);
         s.set_index_last(9);
       }},
      {"pet_dungeon_maze_starting",
       []() -> ns_save_data::save_data_interface& { return pet_info_mgr_dungeon_maze_starting::instance(); },
       [] {
         auto& s = pet_info_mgr_dungeon_maze_starting::instance();
         s.add_item(3, false, 5, 5);
         s.add_item(0, false, 1, 1);
       }},
      {"pet_empty", []() -> ns_save_data::save_data_interface& { return pet_info_mgr_my::instance(); }, [] {}},
      {"skill", []() -> ns_save_data::save_data_interface& { return ns_skill::skill_info_mgr_my::instance(); },
       [] {
         auto& s = ns_skill::skill_info_mgr_my::instance();
         for (int idx : {7, 1, 100}) s.add_item(idx);
         s.get_item(1)->set_exp(12);
         s.get_item(1)->use_skill();
         s.get_item(100)->set_exp_prev(2);
         s.set_record_add_count(9);
       }},
      {"skill_empty", []() -> ns_save_data::save_data_interface& { return ns_skill::skill_info_mgr_my::instance(); },
       [] {}},
  };
  const bool update = std::getenv("CM_UPDATE_GOLDEN") != nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    init_all();
    auto& s = c.store();
    const auto text_path = golden(std::string(c.name) + ".json");
    const auto bytes_path = golden(std::string(c.name) + ".dat");
    if (update) {
      c.fill();
      write_all(text_path, s.save_to_str());
      write_all(bytes_path, as_text(*s.save_to_data()));
      init_all();
    }
    const std::string text = read_all(text_path);
    const std::string bytes = read_all(bytes_path);
    ASSERT_FALSE(text.empty());
    ASSERT_FALSE(bytes.empty());

    ASSERT_TRUE(s.load_from_str(text, true));
    EXPECT_EQ(s.save_to_str(), text);
    const auto written = s.save_to_data();
    ASSERT_TRUE(written);
    EXPECT_EQ(as_text(*written), bytes);

    init_all();
    ASSERT_TRUE(s.load_from_data(as_bytes(bytes), false));
    EXPECT_EQ(s.save_to_str(), text);
  }
}

}  // namespace
