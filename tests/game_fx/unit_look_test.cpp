// Units made from the rigged creature templates: the unit binds its render
// object when it is set up, so a hurt shows the red flash, its world bar
// follows the HP, and its skeletal controller plays the rig.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/motion/skeleton_renderer.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/fx/unit/gauges.h"
#include "game/fx/unit/model_obj.h"
#include "game/fx/unit/unit_model_controller_skeleton.h"
#include "game/fx/unit/unit_templates.h"
#include "game/fx/unit/unit_ui.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/util_hurt.h"
#include "tests/game_units/unit_fixture.h"

namespace {

using ns_unit::unit;

// Builds two pets from the registered templates, one on each team, so the tests see the render
// object, world bar and skeletal controller as the unit itself wires them. The first test sends a
// real hurt through util_hurt and follows it to the tint, the gauge and the position. The second
// plays an attack to its end, then builds a separate interface picture and mirrors it.
struct rigged_units : unit_test::field {
  ns_unit::pet::pet_list_my my;
  ns_unit::pet::pet_list_enemy enemy;
  unit* a = nullptr;
  unit* b = nullptr;
  // The battle as the effects see it: each side faces the other's base.
  struct facing_sides final : ns_unit::battle_field_questions {
    // Team 1 is told that the other side stands at x = -2, so a knock-back of b, which moves away
    // from that point, goes towards larger x. Any team but 0 and 1 gets no position.
    std::optional<engine::vec2> pos_other_side(int in_team) const override {
      if (in_team != 0 && in_team != 1) return std::nullopt;
      return engine::vec2{in_team == 0 ? 2.0f : -2.0f, 0.0f};
    }
  };
  std::optional<ns_seam::scoped_answer<ns_unit::battle_field_questions>> sides;

  void SetUp() override {
    field::SetUp();
    sides.emplace(std::make_unique<facing_sides>());
    rt->create_object("loader")->add_component<ns_loader::resource_loader>();
    ns_fx::install_unit_look_answers();
    // A fatal assertion in SetUp makes gtest skip the test body but still run TearDown, so the
    // look answers installed above are removed either way.
    ASSERT_GT(ns_fx::register_pet_templates(*rt), 0);
    a = make(my, 0);
    b = make(enemy, 0);
    ASSERT_TRUE(a && b);
    ns_unit::unit_mgr::instance().battle_start(a);
    ns_unit::unit_mgr::instance().battle_start(b);
  }
  void TearDown() override {
    // The look answers sit in a static seam and would outlast this fixture, so they are cleared by
    // hand.
    ns_seam::seam<ns_unit::unit_look_questions>::clear();
    sides.reset();
    field::TearDown();
  }
  static float tint_fade(const ns_unit::model_obj* o) {
    return ns_shader::shader_helper_ssu::instance().get_value_float(o->material(),
                                                                  ns_shader::shader_helper_ssu::STRONG_TINT_FADE);
  }
};

TEST_F(rigged_units, a_hurt_unit_flashes_red_and_its_bar_falls_to_the_new_ratio) {
  auto* obj = dynamic_cast<ns_unit::model_obj*>(b->model_obj());
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->did_init());  // bound when the unit was set up
  EXPECT_EQ(obj->game_obj_parent(), &b->owner());
  auto* ui = dynamic_cast<ns_unit::ui_scene*>(b->ui_scene());
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->gauge(), nullptr);
  auto& p = play(1, 0);
  // Current and previous HP are equal, so the bar jumps to full instead of tweening there.
  p.hp_ = p.hp_prev_ = p.hp_max_ = 100;
  b->refresh_hp_gauge();
  EXPECT_FLOAT_EQ(ui->gauge()->fill(), 1.0f);
  const float x0 = b->transform().position().x;

  // A hurt of 40 leaves 60 of 100 HP, hence the fill of 0.6 below.
  ASSERT_EQ(ns_unit::util_hurt::instance().hurt(b, a, 40, 1, ns_unit::unit_enum::attack_type::NORMAL,
                                                ns_unit::unit_enum::damage_type::SKILL, false,
                                                ns_battle::battle_enum::command_type::SKILL, false),
            ns_battle::battle_enum::hurt_result::NORMAL);
  // No frame has run since the hurt, so the flash must reach its peak within the call itself.
  EXPECT_FLOAT_EQ(tint_fade(obj), 0.7f);
  EXPECT_TRUE(obj->is_twinkle_ing());
  // One frame is 1/32 s. The flash, the bar's tween and the knock-back must all be over by then.
  frames(40);  // 1.25 s
  EXPECT_FLOAT_EQ(tint_fade(obj), 0.0f);
  EXPECT_FALSE(obj->is_twinkle_ing());
  EXPECT_FLOAT_EQ(ui->gauge()->fill(), 0.6f);
  // Knocked one unit back, away from the player's side.
  EXPECT_NEAR(b->transform().position().x - x0, 1.0f, 1e-4f);
}

TEST_F(rigged_units, the_creature_rig_plays_through_the_skeletal_controller) {
  auto* c = dynamic_cast<ns_unit::unit_model_controller_skeleton*>(a->model_controller());
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->skeleton_animation(), nullptr);
  EXPECT_TRUE(c->has_ani("attack"));
  EXPECT_TRUE(c->is_ani_ing_idle());
  int attacks = 0, ends = 0;
  c->event_attack.add(&attacks, [&](bool, const ns_unit::unit_model_controller_abstract::pos_list&) { ++attacks; });
  c->event_attack_ani_end.add(&ends, [&] { ++ends; });
  ASSERT_TRUE(c->ani_attack(false));
  // Two seconds leave room for a wrongly repeated attack or end event to show in the counts.
  frames(64);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(ends, 1);
  // The enemy's interface model faces the other way.
  engine::game_object* holder = rt->create_object("holder");
  engine::game_object* icon = ns_unit::unit_mgr::instance().make_unit_ui(ns_unit::unit_enum::unit_type::PET, 0, holder, false);
  ASSERT_NE(icon, nullptr);
  auto* ui = icon->get_component<ns_unit::unit_ui_skeleton>();
  ASSERT_NE(ui, nullptr);
  frames(2);
  ASSERT_TRUE(ui->is_init_complete());
  ASSERT_TRUE(ui->set_flip(true));
  // Mirroring negates the x scale of the model's own rect.
  EXPECT_LT(ui->model_rect_transform()->owner().transform().local_scale().x, 0.0f);
}

}  // namespace
