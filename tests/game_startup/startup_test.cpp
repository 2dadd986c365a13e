// What start-up answers and tells: true when every data table loaded, false
// when one did not; started without the login scene's load, one dialog tells
// the player of every record that could not be read, was newer than this
// build or had to start again.
#include <filesystem>
#include <fstream>
#include <utility>

#include "game/core/enums/popup_enum.h"
#include "game/core/records/saved_record.h"
#include "game/net_save/save_data/load_problem.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/ui/dialog/dialogs.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/units/pet/local_data.h"
#include "tests/game_startup/started_game.h"

namespace {

namespace fs = std::filesystem;
using ns_save_data::load_problem;
using ns_save_data::save_data_enum;

void write_file(const fs::path& in_path, const std::string& in_bytes) {
  fs::create_directories(in_path.parent_path());
  std::ofstream(in_path, std::ios::binary) << in_bytes;
}

TEST_F(started_game, start_answers_true_when_every_table_loaded) { EXPECT_TRUE(started_); }

// The creature table of the assets does not parse.
class started_with_a_broken_table : public started_game {
 protected:
  void before_start() override {
    write_file(assets_.path() / "data" / "data_pet.json", R"({"infos": [ {"i": 1,)");
    auto roots = rt_->resources().roots();
    roots.insert(roots.begin(), assets_.path());
    rt_->resources().set_roots(std::move(roots));
    // Read again by this start, as by a fresh process.
    ns_unit::pet::local_data::instance().dispose();
  }
  void TearDown() override {
    started_game::TearDown();
    ns_unit::pet::local_data::instance().dispose();
  }
  cm_test::unique_temp_dir assets_{"cm_startup_assets"};
};

TEST_F(started_with_a_broken_table, start_answers_false) {
  EXPECT_FALSE(started_);
  EXPECT_GE(lines_naming("data_pet", engine::log::level::error), 1);
}

// Three records the start-up cannot take as they are: one damaged without a
// backup, one written by a newer build, one that cannot be read at all.
class started_on_troubled_records : public started_game {
 protected:
  void before_start() override {
    write_file(dir_.path() / "save_data_pet.dat", "damaged\n");
    struct newer : ns_user::user_saved_data {
      std::uint16_t record_version() const override { return RECORD_VERSION + 6; }
    } record;
    write_file(dir_.path() / "save_data_user.dat",
               engine::to_string(ns_save_data::save_file::wrap(saved_record::encode(record), "user", {})));
    fs::create_directories(dir_.path() / "save_data_party.dat");
  }
};

TEST_F(started_on_troubled_records, one_dialog_tells_of_every_record) {
  auto* saves = ns_save_data::save_data_mgr::instance();
  ASSERT_NE(saves, nullptr);
  std::vector<std::pair<save_data_enum::type, load_problem::kind>> problems;
  for (const auto& p : saves->load_problems()) problems.emplace_back(p.type, p.what);
  std::sort(problems.begin(), problems.end());
  EXPECT_EQ(problems, (std::vector<std::pair<save_data_enum::type, load_problem::kind>>{
                          {save_data_enum::type::USER, load_problem::kind::newer},
                          {save_data_enum::type::PET, load_problem::kind::reset},
                          {save_data_enum::type::PARTY, load_problem::kind::cannot_read}}));
  // The first scene stands up its screen right after start, as the game's
  // executables load it.
  rt_->register_scene("first_screen", [](engine::runtime& r) {
    ns_ui::screen::make_popup_layers(*ns_ui::screen::make_screen_root(r, "first_screen").root);
  });
  ASSERT_TRUE(rt_->load_scene_now("first_screen"));
  steps(32);
  using idx = ns_popup::popup_enum::index;
  int shown = 0;
  for (const auto& e : trace_.events("popup_show")) shown += e.value("index", -1) == static_cast<int>(idx::COMMON_POPUP);
  EXPECT_EQ(shown, 1);
  auto* dialog = dynamic_cast<common_popup*>(ns_popup::popup_mgr::instance().get_popup(idx::COMMON_POPUP));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->txt_desc);
  const std::string text = dialog->txt_desc->get_text();
  EXPECT_EQ(text, ns_save_data::describe_load_problems(saves->load_problems()));
  for (const char* file : {"save_data_pet.dat", "save_data_user.dat", "save_data_party.dat"})
    EXPECT_NE(text.find(file), std::string::npos) << file;
}

}  // namespace
