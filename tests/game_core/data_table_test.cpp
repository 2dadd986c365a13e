// Local data tables: rows keyed by file position, a malformed row skipped,
// a failed load keeping the rows before, and exponent numbers quoted only
// outside strings.
#include "core_fixture.h"

#include <fstream>

#include "engine/codec/json.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/lang/lang_forbidden.h"

namespace {

struct row_json {
  int i = -1;
  std::string n;
  std::optional<std::string> v_text;  // an exponent number arrives as text
  std::optional<double> v_number;
  void from_json(const nlohmann::json& j) {
    i = engine::json::get_or<int>(j, "i", -1);
    n = engine::json::get_or<std::string>(j, "n", "");
    v_text = engine::json::get<std::string>(j, "v");
    v_number = engine::json::get<double>(j, "v");
  }
  nlohmann::json to_json() const { return {{"i", i}, {"n", n}}; }
};

struct row {
  int index = -1;
  std::string name;
};

class test_table : public local_json_data::local_data_abstract<row, row_json> {
 public:
  test_table() : local_data_abstract("data_test_rows") {}
  const char* TAG() const override { return "test_table"; }
  int completed = 0;

 protected:
  data_ptr make_data(const row_json& in_data) override {
    if (in_data.i < 0) return nullptr;  // the feature skips rows without an index
    return std::make_shared<row>(row{in_data.i, in_data.n});
  }
  bool load_complete() override {
    ++completed;
    return true;
  }
};

class data_table_fixture : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    std::filesystem::create_directories(data_dir_ / "res" / "data");
    rt_->resources().set_roots({data_dir_ / "res"});
  }
  void write_table(const std::string& text) {
    std::ofstream(data_dir_ / "res" / "data" / "data_test_rows.json") << text;
    rt_->resources().release_unused();
  }
};

TEST_F(data_table_fixture, rows_keep_their_file_positions_and_malformed_rows_are_skipped) {
  write_table(R"({"infos": [
    {"i": 0, "n": "zero"},
    null,
    42,
    {"i": "three", "n": "wrong kind of index"},
    {"i": 4, "n": "four"}
  ]})");
  test_table t;
  EXPECT_EQ(t.filename(), "data/data_test_rows");
  const std::map<std::string, std::shared_ptr<engine::text_asset>> assets;
  EXPECT_FALSE(game_mgr::instance().load_json_data_addr(&t, nullptr));
  ASSERT_TRUE(game_mgr::instance().load_json_data_addr(&t, &assets));
  EXPECT_EQ(*t.index_list(), (std::vector<int>{0, 4}));
  EXPECT_EQ(t.item_count(), 2);
  EXPECT_EQ(t.index_last(), 1);  // not the last key
  EXPECT_EQ(t.get_data_using_index(4)->name, "four");
  EXPECT_EQ(t.get_data_using_index(1), nullptr);
  EXPECT_EQ(t.get_data_using_index(-1), nullptr);
  EXPECT_EQ(t.completed, 1);

  // A broken file, an empty array or no "infos" keep the rows loaded before.
  for (const char* bad : {R"({"infos": [ {"i": 0,, ]})", R"({"infos": []})", R"({"rows": [{"i": 0}]})", ""}) {
    write_table(bad);
    EXPECT_FALSE(t.load_data(false)) << bad;
    EXPECT_EQ(t.item_count(), 2);
  }
  EXPECT_EQ(t.completed, 1);

  write_table(R"({"infos": [{"i": 7, "n": "only"}]})");
  EXPECT_TRUE(t.load_data(false));
  EXPECT_EQ(*t.index_list(), std::vector<int>{0});
  t.dispose();
  EXPECT_EQ(t.item_count(), 0);
  EXPECT_EQ(t.index_last(), -1);
  EXPECT_EQ(t.index_list(), nullptr);
}

TEST_F(data_table_fixture, exponent_numbers_become_texts_but_strings_stay_as_written) {
  // Texts holding exponent-like words must not break the table.
  auto rows = json_helper::instance().from_json<row_json>(R"({"infos": [
    {"i": 0, "v": 1.5e+20, "n": "x 1e5 y"},
    {"i": 1, "v": -2E-3, "n": "say \"3e4\""},
    {"i": 2, "v": 15},
    {"i": 3, "v": 2.5}
  ]})");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 4u);
  EXPECT_EQ((*rows)[0]->v_text, "1.5e+20");
  EXPECT_EQ((*rows)[0]->n, "x 1e5 y");
  EXPECT_EQ((*rows)[1]->v_text, "-2E-3");
  EXPECT_EQ((*rows)[1]->n, "say \"3e4\"");
  EXPECT_EQ((*rows)[2]->v_number, 15.0);
  EXPECT_EQ((*rows)[3]->v_number, 2.5);

  json_helper::rows<row_json> empty;
  EXPECT_EQ(json_helper::instance().to_json<row_json>(&empty), "");
  EXPECT_EQ(json_helper::instance().to_json<row_json>(nullptr), "");
  EXPECT_EQ(json_helper::instance().to_json<row_json>(&*rows).rfind("{\"infos\":[{\"i\":0", 0), 0u);
}

TEST_F(data_table_fixture, tables_join_the_registry_when_made_and_start_up_walks_it) {
  auto& registry = local_json_data::local_data_registry::instance();
  // Every table of the game is registered from its own source file, before
  // anything asks for it: the word table and the tables whose rows are still
  // to come.
  std::vector<std::string> tags;
  for (const auto* t : registry.tables()) tags.push_back(t->TAG());
  for (const char* tag : {"ns_lang_forbidden.local_data", "ns_unit.pet.local_data", "ns_skill.local_data",
                          "ns_ability.local_data", "ns_property.local_data", "ns_equipment.local_data",
                          "ns_skin.local_data", "ns_trophy.local_data", "ns_mission.daily.local_data",
                          "ns_mission.repeat.local_data", "ns_achievement.local_data", "ns_iap.local_iap_data",
                          "ns_quest.local_type_data", "ns_quest.local_data"})
    EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
  EXPECT_EQ(registry.find("data_lang_forbidden"), &ns_lang_forbidden::local_data::instance());

  write_table(R"({"infos": [{"i": 0, "n": "zero"}]})");
  const std::size_t before = registry.tables().size();
  {
    test_table t;
    ASSERT_EQ(registry.tables().size(), before + 1);
    EXPECT_EQ(registry.find("data_test_rows"), &t);
    // The named tables load (a name no table has is passed over); a table
    // already loaded is not read again, and one not named is not read.
    ns_lang_forbidden::local_data::instance().dispose();
    rt_->resources().set_roots({data_dir_ / "res", CM_SOURCE_ASSETS_DIR});
    EXPECT_TRUE(registry.load({"data_test_rows", "data_nothing_by_this_name"}));
    EXPECT_EQ(t.item_count(), 1);
    EXPECT_EQ(ns_lang_forbidden::local_data::instance().item_count(), 0);
    EXPECT_EQ(t.completed, 1);
    EXPECT_TRUE(registry.load({"data_test_rows", "data_lang_forbidden"}));
    EXPECT_GT(ns_lang_forbidden::local_data::instance().item_count(), 0);
    EXPECT_EQ(t.completed, 1);
  }
  // A destroyed table leaves the registry.
  EXPECT_EQ(registry.tables().size(), before);
  EXPECT_EQ(registry.find("data_test_rows"), nullptr);
}

}  // namespace
