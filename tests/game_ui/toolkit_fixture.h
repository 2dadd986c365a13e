// A headless game for the interface tests: the game tests' fixture (start-up,
// manual clock, temporary data folder) plus the resource loader, an input
// device the tests drive, the language tables in the chosen language and an
// interface canvas to build on.
#pragma once

#include "tests/game_core/core_fixture.h"

#include "engine/render/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/factory.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"

struct toolkit_fixture : core_fixture {
  engine::runtime* rt = nullptr;
  engine::manual_clock* clock = nullptr;
  engine::input* input = nullptr;

  void SetUp() override {
    core_fixture::SetUp();
    rt = rt_.get();
    clock = clock_;
    auto& info = game_info_mgr::instance();
    info.set_is_dropdown_show(false);
    info.set_is_touch_continuity_ing(false);
    engine::game_object* loader = rt->create_object("resource_loader");
    rt->dont_destroy_on_load(loader);
    loader->add_component<ns_loader::resource_loader>();
    input = &engine::input::install(*rt);
    input->poll_sdl = false;
    set_lang(lang_enum::lang_type::ENG);
  }
  void TearDown() override {
    core_fixture::TearDown();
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
};
