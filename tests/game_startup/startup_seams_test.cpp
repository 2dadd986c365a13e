// The game as it starts: every seam a module declares is answered by a
// module above it or listed, with its reason, as left open; start-up says
// once which are open.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "engine/ui/rich_text.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/maintenance/maintenance_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/startup/seams_left_open.h"
#include "game/startup/startup.h"
#include "game/net_save/account_screens/status_popups.h"
#include "game/units/pet/pet_mgr.h"
#include "tests/support/temp_dir.h"

namespace {

std::string joined(const std::vector<std::string>& in_names) {
  std::string out;
  for (const auto& n : in_names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// The game's own start-up on a headless runtime with a private data folder,
// every log line kept.
class started_game : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::storage::set_data_dir(dir_.path());
    engine::log::set_sink([this](engine::log::level lv, std::string_view, std::string_view text) {
      lines_.push_back({lv, std::string(text)});
    });
    ns_seam::registry::instance().clear_all();
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    rt_ = std::make_unique<engine::runtime>(std::make_unique<engine::manual_clock>());
    rt_->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    ns_startup::start(*rt_);
  }
  void TearDown() override {
    if (auto* m = ns_save_data::save_data_mgr::instance()) m->flush();
    ns_save_data::save_writer::instance().set_threaded(false);
    rt_.reset();
    engine::log::reset_sink();
    engine::storage::set_data_dir({});
  }

  int lines_naming(const std::string& in_name, engine::log::level in_level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const line& l) {
      return l.level == in_level && l.text.find(in_name) != std::string::npos;
    }));
  }

  struct line {
    engine::log::level level;
    std::string text;
  };
  cm_test::unique_temp_dir dir_{"cm_startup"};
  std::vector<line> lines_;
  std::unique_ptr<engine::runtime> rt_;
};

TEST_F(started_game, every_seam_is_answered_or_left_open_with_a_reason) {
  const auto unlisted = ns_startup::seams_unanswered_unlisted();
  EXPECT_TRUE(unlisted.empty()) << "unanswered and not in game/startup/seams_left_open.cpp: " << joined(unlisted);

  const auto& registry = ns_seam::registry::instance();
  const auto open = registry.unanswered();
  for (const auto& row : ns_startup::seams_left_open()) {
    EXPECT_TRUE(registry.is_declared(row.name)) << row.name << " is listed as left open but no module declares it";
    EXPECT_NE(std::find(open.begin(), open.end(), row.name), open.end())
        << row.name << " is answered now: take it out of the table";
    EXPECT_NE(std::string_view(row.reason), "") << row.name;
    // Said once, with its reason, and not as a warning.
    EXPECT_EQ(lines_naming(row.name, engine::log::level::info), 1) << row.name;
    EXPECT_EQ(lines_naming(row.name, engine::log::level::warning), 0) << row.name;
  }
}

TEST_F(started_game, a_seam_nobody_answers_is_named_and_warned_about_once) {
  // As if the scenes had not installed their answers.
  auto answers = ns_seam::seam<ns_scene::scene_questions>::take();
  ASSERT_TRUE(answers);
  const auto unlisted = ns_startup::seams_unanswered_unlisted();
  EXPECT_NE(std::find(unlisted.begin(), unlisted.end(), "ns_scene::scene_questions"), unlisted.end());
  lines_.clear();
  ns_startup::log_unanswered_seams();
  EXPECT_EQ(lines_naming("ns_scene::scene_questions", engine::log::level::warning), 1);
  ns_seam::answer<ns_scene::scene_questions>(std::move(answers));
  EXPECT_TRUE(ns_startup::seams_unanswered_unlisted().empty());
}

// A change of the creatures marks the team-wide buffs, so that the next
// battle takes them up again.
TEST_F(started_game, a_creature_refresh_marks_the_team_wide_buffs) {
  auto& buffs = ns_global_buff::global_buff_mgr::instance();
  buffs.set_need_refresh(false);
  ns_unit::pet::util_global_buff refresh;
  ASSERT_TRUE(refresh.refresh(static_cast<int>(ns_scene::scene_enum::index::GAME_M), 0, false, true, false));
  EXPECT_TRUE(buffs.need_refresh());
  buffs.set_need_refresh(false);
}

// The status dialogs read the maintenance the server announced through the
// saved data's own answers, installed at start.
TEST_F(started_game, the_maintenance_dialog_shows_the_servers_words) {
  using X = logic::enums::SERVER_EXCEPTION_TYPE;
  auto& maintenance = ns_maintenance::maintenance_mgr::instance();
  maintenance.set_str_stop_title("Big update");
  maintenance.set_str_stop_message("Back at <b>10:00</b>");
  EXPECT_EQ(server_exception_popup::str_title(X::MAINTENANCE), "Big update");
  EXPECT_EQ(server_exception_popup::str_desc(X::MAINTENANCE, ""),
            engine::ui::escape_rich_text("Back at <b>10:00</b>"));
  maintenance.init();
}

}  // namespace
