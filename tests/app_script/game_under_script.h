// The game as the executable starts it, headless, with the script driver
// that plays it: a manual clock at 60 frames a second, a drawing surface,
// the input and the interface's event system, the content and the game's
// start.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/content/content.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "game/core/game_info_mgr.h"
#include "game/startup/startup.h"
#include "game/ui/popup/popup_mgr.h"

class game_under_script : public ::testing::Test {
 protected:
  void start_game() {
    auto c = std::make_unique<engine::manual_clock>();
    clock_ = c.get();
    rt_ = std::make_unique<engine::runtime>(std::move(c));
    rt_->set_target_frame_rate(60);
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    game_info_mgr::instance().set_is_btn_click_enable(true);
    engine::renderer_config cfg;
    cfg.mode = engine::renderer_config::backend::surface;
    engine::renderer::install(*rt_, cfg);
    engine::input::install(*rt_).poll_sdl = false;
    engine::ui::event_system::install(*rt_);
    app::register_content(*rt_);
    driver_ = std::make_unique<app::script::driver>(*rt_, *clock_, out_, err_);
    ns_startup::start(*rt_, false);
    rt_->set_target_frame_rate(60);
  }
  void stop_game() {
    game_info_mgr::instance().set_is_pause(false);
    driver_.reset();
    rt_.reset();
    ns_popup::popup_mgr::instance().reset();
  }
  // A script, or failing with what the driver printed.
  ::testing::AssertionResult play_text(const std::string& in_script) {
    std::istringstream in(in_script);
    if (driver_->run(in) != 0) return ::testing::AssertionFailure() << err_.str() << out_.str();
    return ::testing::AssertionSuccess();
  }
  // A script of tests/app_script.
  ::testing::AssertionResult play(const std::string& in_file) {
    std::ifstream in(std::string(CM_TEST_SOURCE_DIR) + "/" + in_file);
    if (!in) return ::testing::AssertionFailure() << "no script " << in_file;
    std::stringstream s;
    s << in.rdbuf();
    ::testing::AssertionResult r = play_text(s.str());
    if (!r) return ::testing::AssertionFailure() << in_file << ":\n" << r.message();
    return r;
  }

  std::unique_ptr<engine::runtime> rt_;
  engine::manual_clock* clock_ = nullptr;
  std::ostringstream out_, err_;
  std::unique_ptr<app::script::driver> driver_;
};
