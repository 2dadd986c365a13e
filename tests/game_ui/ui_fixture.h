// A headless game with the interface installed: a runtime on a manual clock
// stepped at 1/60 s, the software screen, input and event system, the
// start-up objects, the language tables and the interface's sample screen
// with its popup layers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/content/content.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/boot.h"
#include "game/startup/startup.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/ui/list_view/list_view_scroller.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"

// Builds a complete headless game for a test and drives it by hand. start() wires storage, clock,
// renderer, input, events and content into one runtime and loads the sample screen; step() then
// moves time and runs frames, and click() turns an object into a pointer press at its centre. The
// runtime owns the clock, so clock_ is a borrowed pointer, of use only while rt_ lives. The
// managers reached through instance() are not part of the runtime, so start() and TearDown() put
// their state back between tests.
class ui_fixture : public ::testing::Test {
 protected:
  // Binary floating point holds 1/64 exactly, so 64 steps add up to one second without rounding,
  // and tests turn seconds into frames by multiplying by 64.
  static constexpr double FRAME = 1.0 / 64.0;

  void SetUp() override { start(1280, 720); }

  void start(int w, int h) {
    data_dir_ = std::filesystem::temp_directory_path() /
                ("cm_ui_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name holds the process id and the test name, so test processes running side by side do
    // not share a directory. Removing it first drops files left by an aborted run.
    std::filesystem::remove_all(data_dir_);
    std::filesystem::create_directories(data_dir_);
    engine::storage::set_data_dir(data_dir_);
    auto clock = std::make_unique<engine::manual_clock>();
    // Taken before the move below, which leaves clock null.
    clock_ = clock.get();
    rt_ = std::make_unique<engine::runtime>(std::move(clock));
    rt_->set_maximum_delta_time(1.0f);
    auto& info = game_info_mgr::instance();
    info.init();
    info.set_is_error(false);
    info.set_is_btn_click_enable(true);
    ListView::ListViewScroller::set_is_scrolling(false);
    engine::renderer_config cfg;
    cfg.mode = engine::renderer_config::backend::surface;
    cfg.width = w;
    cfg.height = h;
    engine::renderer::install(*rt_, cfg);
    engine::input::install(*rt_).poll_sdl = false;
    events_ = engine::ui::event_system::install(*rt_);
    events_->use_live_input = false;
    app::register_content(*rt_);
    ns_startup::boot(*rt_);
    rt_->set_target_frame_rate(64);
    ns_core::load_local_tables(*rt_);
    ns_popup::popup_reserve_mgr::instance().reset();
    // A failed load leaves start() before the first frame, and a fatal failure during SetUp()
    // makes GoogleTest skip the test body.
    ASSERT_TRUE(rt_->load_scene_now("ui_popup_sample"));
    step();
  }

  void TearDown() override {
    // Popups are hidden while the runtime still exists; the manager itself is reset once the
    // runtime is gone.
    ns_popup::popup_mgr::instance().hide_all(false, false, ns_popup::popup_enum::index::NONE);
    game_info_mgr::instance().set_is_pause(false);
    rt_.reset();
    ns_popup::popup_mgr::instance().reset();
    engine::storage::set_data_dir({});
    std::filesystem::remove_all(data_dir_);
  }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock_->advance(FRAME);
      rt_->step();
    }
  }

  ns_popup::popup_mgr& pm() { return ns_popup::popup_mgr::instance(); }

  // The screen point at the centre of an object's rectangle.
  engine::vec2 center(engine::game_object* o) {
    // The object needs a rectangle, as the result is used at once. With x 100 and width 40 the
    // centre lies at 120.
    auto* r = engine::ui::rect_of(o);
    const engine::rect w = r->world_rect();
    return {w.x + w.w * 0.5f, w.y + w.h * 0.5f};
  }
  void click(engine::game_object* o) {
    ASSERT_NE(o, nullptr);
    events_->click(center(o));
  }

  std::unique_ptr<engine::runtime> rt_;
  engine::manual_clock* clock_ = nullptr;
  engine::ui::event_system* events_ = nullptr;
  std::filesystem::path data_dir_;
};
