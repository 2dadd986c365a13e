// Shared set-up of the interface tests: a runtime on a manual clock, an
// event system fed by the tests (no live input), a fixed screen size.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "engine/ui/layout.h"

namespace ui_test {

class ui_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    engine::ui::screen::set_size({1280.0f, 720.0f});
    es = engine::ui::event_system::install(*rt);
    es->use_live_input = false;
  }
  void TearDown() override {
    rt.reset();
    engine::ui::screen::set_size({0.0f, 0.0f});
  }
  // Steps one frame of 1/60 s.
  void frame(double dt = 1.0 / 60.0) {
    clock->advance(dt);
    rt->step();
  }
  // A root canvas without scaling, in screen pixels.
  engine::ui::canvas* pixel_canvas(int sort_order = 0, const char* name = "canvas") {
    engine::game_object* o = rt->create_object(name);
    engine::ui::ensure_rect_transform(*o);
    auto* cv = o->add_component<engine::ui::canvas>();
    cv->set_sort_order(sort_order);
    cv->fit_to_screen();
    return cv;
  }

  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  engine::ui::event_system* es = nullptr;
};

}  // namespace ui_test
