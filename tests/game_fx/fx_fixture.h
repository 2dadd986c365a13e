// A headless battle field for the effect tests: a runtime on a manual clock
// with the start-up objects, the resource loader, the effect templates, a
// battle contents object, the effect lists and a seeded random source.
// Frames are exact binary fractions of a second.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "game/startup/startup.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/base/fx_unit.h"
#include "game/fx/content/fx_content.h"

// A creature on the field as the effects see it.
struct test_unit : ns_fx::fx_unit {
  engine::game_object* obj = nullptr;
  int id = 7;
  int team = ns_fx::team_enum::MY_TEAM;
  lib_area::rect_center rect{0.0f, 0.5f, 1.0f, 1.0f};  // 1 x 1, bottom at the feet
  engine::vec2 damage_pos{};

  int fx_id() const override { return id; }
  int fx_team() const override { return team; }
  engine::vec3 fx_position() const override { return obj ? obj->transform().position() : engine::vec3{}; }
  lib_area::rect_center fx_rect() const override { return rect; }
  engine::game_object* fx_transform() const override { return obj; }
  engine::vec2 fx_damage_string_pos() const override { return damage_pos; }
};

struct fx_fixture : ::testing::Test {
  static constexpr double FRAME = 1.0 / 32.0;
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  engine::game_object* contents = nullptr;
  // The battle as the effects see it: its contents, and no side positions
  // unless a test gives the opponent's point.
  struct battle_field final : ns_unit::battle_field_questions {
    engine::game_object* contents = nullptr;
    std::optional<engine::vec2> other_side;
    engine::game_object* transform_contents() const override { return contents; }
    std::optional<engine::vec2> pos_other_side(int) const override { return other_side; }
  };
  battle_field* field_answers = nullptr;
  std::optional<ns_seam::scoped_answer<ns_unit::battle_field_questions>> field;
  engine::game_object* lists = nullptr;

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
    info.set_use_effect(true);
    info.set_use_damage(true);
    ns_startup::boot(*rt);
    rt->set_target_frame_rate(32);
    game_random::seed(1234);
    rt->create_object("loader")->add_component<ns_loader::resource_loader>();
    contents = rt->create_object("contents");
    field_answers = new battle_field;
    field_answers->contents = contents;
    field.emplace(std::unique_ptr<ns_unit::battle_field_questions>(field_answers));
    if (make_lists()) lists = ns_fx::make_effect_lists(*rt, nullptr);
  }
  void TearDown() override {
    field.reset();
    game_info_mgr::instance().init();
    rt.reset();
  }
  virtual bool make_lists() const { return true; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(FRAME);
      rt->step();
    }
  }
  void seconds(double s) { frames(static_cast<int>(s / FRAME + 0.5)); }

  std::unique_ptr<test_unit> make_unit(engine::vec3 at, int id = 7, int team = ns_fx::team_enum::MY_TEAM) {
    auto u = std::make_unique<test_unit>();
    u->obj = rt->create_object("unit_" + std::to_string(id), contents);
    u->obj->transform().set_position(at);
    u->id = id;
    u->team = team;
    return u;
  }
};
