// A headless game for the interface tests: a runtime on a manual clock with
// the start-up objects, the resource loader, the language tables in the
// chosen language and an interface canvas to build on. Frames are exact
// binary fractions of a second.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/factory.h"
#include "game/core/boot.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/ui/list_view/list_view_scroller.h"
#include "game/ui/ui_services.h"

struct ui_fixture : ::testing::Test {
  static constexpr double FRAME = 1.0 / 32.0;
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  engine::input* input = nullptr;

  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    rt->set_target_frame_rate(32);
    rt->set_maximum_delta_time(1.0f);
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    auto& info = game_info_mgr::instance();
    info.init();
    info.set_is_error(false);
    info.set_is_btn_click_enable(true);
    info.set_is_dropdown_show(false);
    info.set_is_touch_continuity_ing(false);
    ListView::ListViewScroller::set_is_scrolling(false);
    ui_services::instance().reset();
    ns_core::boot(*rt);
    rt->set_target_frame_rate(32);
    engine::game_object* loader = rt->create_object("resource_loader");
    rt->dont_destroy_on_load(loader);
    loader->add_component<ns_loader::resource_loader>();
    input = &engine::input::install(*rt);
    input->poll_sdl = false;
    set_lang(lang_enum::lang_type::ENG);
  }
  void TearDown() override {
    rt.reset();
    ui_services::instance().reset();
  }

  void set_lang(lang_enum::lang_type in_lang) {
    game_info_mgr::instance().set_lang_type(in_lang);
    ASSERT_TRUE(lang_mgr::instance().init_base(true, in_lang));
    ASSERT_TRUE(lang_mgr::instance().init_asset_using_resource(in_lang));
  }

  // A screen-overlay canvas of the reference size, as screens are built on.
  engine::game_object& canvas(engine::vec2 in_reference = {1280.0f, 720.0f}) {
    engine::ui::canvas* cv = engine::ui::factory::make_canvas(*rt, "canvas", in_reference, 0.5f);
    return cv->owner();
  }

  void frames(int n, double dt = FRAME) {
    for (int i = 0; i < n; ++i) {
      clock->advance(dt);
      rt->step();
    }
  }
  void seconds(double s) { frames(static_cast<int>(s / FRAME + 0.5)); }
};
