// Every popup of the popup table, as its template lays it out, stands
// within the window of each layout: landscape and portrait, at the window
// shapes the game is played in (a screen of 16:9 either way, and a squarer
// one), whichever platform the game started on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/content/content.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_info_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/startup/startup.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_mgr.h"

namespace {

using ns_popup::popup_enum;

struct window_size {
  int w, h;
};
void PrintTo(const window_size& in_size, std::ostream* out) { *out << in_size.w << "x" << in_size.h; }

// What of a popup reaches past the window: "path (x0,y0)-(x1,y1)" for each
// shown graphic (its dark layer aside) outside [0, w) x [0, h).
void collect_outside(const engine::game_object& in_obj, const std::string& in_path, int in_w, int in_h, bool in_is_root,
                     std::vector<std::string>& out) {
  if (!in_obj.active_in_hierarchy()) return;
  const auto* g = in_obj.get_component<engine::ui::graphic>();
  const auto* r = engine::ui::rect_of(&in_obj);
  if (!in_is_root && g && g->enabled() && g->color().a > 0.0f && r) {
    const engine::rect w = r->world_rect();
    constexpr float slack = 0.5f;
    if (w.w > 0.0f && w.h > 0.0f &&
        (w.x < -slack || w.y < -slack || w.x + w.w > in_w + slack || w.y + w.h > in_h + slack)) {
      std::ostringstream s;
      s << in_path << " (" << w.x << "," << w.y << ")-(" << w.x + w.w << "," << w.y + w.h << ")";
      out.push_back(s.str());
    }
  }
  for (std::size_t i = 0; i < in_obj.child_count(); ++i)
    if (const engine::game_object* c = in_obj.child(i)) collect_outside(*c, in_path + "/" + c->name(), in_w, in_h, false, out);
}

class popup_fit : public ::testing::TestWithParam<window_size> {
 protected:
  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    clock_ = c.get();
    rt_ = std::make_unique<engine::runtime>(std::move(c));
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    engine::renderer_config cfg;
    cfg.mode = engine::renderer_config::backend::surface;
    cfg.width = GetParam().w;
    cfg.height = GetParam().h;
    engine::renderer::install(*rt_, cfg);
    engine::input::install(*rt_).poll_sdl = false;
    engine::ui::event_system::install(*rt_);
    app::register_content(*rt_);
    ns_startup::start(*rt_);
    ASSERT_TRUE(rt_->load_scene_now("ui_popup_sample"));
    // The platform the game started on stays when the player turns the
    // window: a PC game may be in a portrait window.
    ASSERT_NE(ns_scene::scene_mgr::instance(), nullptr);
    ns_scene::scene_mgr::instance()->set_platform_type(ns_scene::scene_enum::platform_type::PC);
    step(2);
  }
  void TearDown() override {
    rt_.reset();
    ns_popup::popup_mgr::instance().reset();
  }
  void step(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->advance(1.0 / 60.0);
      rt_->step();
    }
  }
  std::unique_ptr<engine::runtime> rt_;
  engine::manual_clock* clock_ = nullptr;
};

TEST_P(popup_fit, every_popup_template_stands_within_the_window) {
  const int w = GetParam().w, h = GetParam().h;
  const auto& table = ns_popup::popup_mgr::instance().popup_info_table();
  std::vector<std::string> outside;
  int checked = 0;
  for (popup_enum::index i : table.items().index_list()) {
    const ns_popup::popup_info* row = table.get_item(i);
    ASSERT_NE(row, nullptr);
    engine::game_object* layer = rt_->find_with_tag(popup_enum::layer_tag(row->layer()));
    ASSERT_NE(layer, nullptr) << popup_enum::layer_tag(row->layer());
    const std::string path = row->path() + "/" + row->filename();
    engine::game_object* o = rt_->instantiate(path, layer);
    ASSERT_NE(o, nullptr) << path;
    step(2);
    collect_outside(*o, path, w, h, true, outside);
    rt_->destroy(o);
    step(1);
    ++checked;
  }
  EXPECT_GT(checked, 0);
  std::string all;
  for (const auto& s : outside) all += "\n  " + s;
  EXPECT_TRUE(outside.empty()) << w << "x" << h << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(windows, popup_fit,
                         ::testing::Values(window_size{1280, 720}, window_size{450, 800}, window_size{720, 1280},
                                           window_size{960, 720}),
                         [](const ::testing::TestParamInfo<window_size>& in_info) {
                           return std::to_string(in_info.param.w) + "x" + std::to_string(in_info.param.h);
                         });

}  // namespace
