// Target lookup (only the opposing side is searched, a unit never targets
// itself) and the body overlap tests of two units.
#include <gtest/gtest.h>

#include "game/units/unit/unit.h"
#include "game/units/unit/unit_data.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/util_unit.h"
#include "unit_fixture.h"

namespace {

using ns_unit::unit;
using ns_unit::util_unit;
using ns_unit::util_unit_collision;

struct targets : unit_test::field {
  ns_unit::pet::pet_list_my my;
  ns_unit::pet::pet_list_enemy enemy;
  unit* a = nullptr;
  unit* b = nullptr;
  unit* a2 = nullptr;  // a second unit on the player's side

  void SetUp() override {
    field::SetUp();
    a = make(my, 0);
    a2 = make(my, 1);
    b = make(enemy, 0);
    ASSERT_TRUE(a && a2 && b);
    for (unit* u : {a, a2, b}) ns_unit::unit_mgr::instance().battle_start(u);
  }
  static void body(unit* u, float x, float width) {
    u->set_position_world({x, 0.0f});
    u->data()->set_rect(lib_area::rect_center(0.0f, 0.5f, width, 1.0f));
  }
};

TEST_F(targets, lookup_by_id_searches_only_the_opposing_side) {
  const auto& util = util_unit::instance();
  EXPECT_EQ(util.get_target_unit_using_target_id(a, b->id()), b);
  EXPECT_EQ(util.get_target_unit_using_target_id(b, a2->id()), a2);
  // An id that exists only on the own side finds nothing.
  EXPECT_EQ(util.get_target_unit_using_target_id(a, a2->id()), nullptr);
  EXPECT_EQ(util.get_target_unit_using_target_id(a, -1), nullptr);
  EXPECT_EQ(util.get_target_unit_using_target_id(nullptr, b->id()), nullptr);
  EXPECT_EQ(util.get_target_unit_using_target_id(a), nullptr);  // no stored target yet
}

TEST_F(targets, a_unit_is_never_its_own_target) {
  const auto& util = util_unit::instance();
  ASSERT_TRUE(a->is_hurt_enable());
  EXPECT_FALSE(util.is_target_enable(a, a));
  EXPECT_FALSE(util.is_target_enable(a, nullptr));
  EXPECT_FALSE(util.is_target_enable(nullptr, b));
  EXPECT_TRUE(util.is_target_enable(a, b));
  EXPECT_FALSE(util.is_critical(nullptr));
}

TEST_F(targets, bodies_overlap_only_when_they_cross) {
  const auto& c = util_unit_collision::instance();
  struct row {
    float xb;
    bool horizontal;
  };
  // a at 0 with half width 0.5; b with half width 0.5.
  for (const row& r : {row{0.5f, true}, row{0.99f, true}, row{1.0f, false}, row{3.0f, false}, row{-0.9f, true}}) {
    body(a, 0.0f, 1.0f);
    body(b, r.xb, 1.0f);
    EXPECT_EQ(c.is_collision_horizontal(a, b), r.horizontal) << r.xb;
    EXPECT_EQ(c.is_collision(a, b), r.horizontal) << r.xb;
  }
  body(b, 1.5f, 1.0f);
  EXPECT_FALSE(c.is_collision_horizontal_using_range(a, b, 0.0f));
  EXPECT_TRUE(c.is_collision_horizontal_using_range(a, b, 0.75f));
  EXPECT_FALSE(c.is_collision_horizontal(a, nullptr));
  EXPECT_FALSE(c.is_collision(nullptr, b));
  EXPECT_FALSE(c.is_collision_horizontal(a, b, true));
  EXPECT_EQ(util_unit_collision::get_range_offset(2.0f, true), 2.0f);
  EXPECT_EQ(util_unit_collision::get_range_offset(2.0f, false), 0.0f);
}

TEST_F(targets, hit_rect_copies_the_record_rect) {
  const auto& util = util_unit::instance();
  EXPECT_EQ(util.make_hit_rect(static_cast<const ns_unit::unit_data*>(nullptr)), nullptr);
  a->data()->set_rect_hit(lib_area::rect_center(0.25f, 0.75f, 2.0f, 3.0f));
  auto r = util_unit::instance().make_hit_rect(a->data());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->center_x(), 0.25f);
  EXPECT_EQ(r->center_y(), 0.75f);
  EXPECT_EQ(r->width(), 2.0f);
  EXPECT_EQ(r->height(), 3.0f);
  // Of a unit: its hit area in the world, and its body half its height up.
  body(a, 1.0f, 2.0f);
  const auto hit = util.make_hit_rect(a);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->center_x(), 1.25f);
  EXPECT_EQ(hit->center_y(), 0.75f);
  const auto whole = util.make_rect(a);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->center_y(), 0.5f);
  EXPECT_EQ(whole->width(), 2.0f);
  EXPECT_FALSE(util.make_rect(static_cast<const unit*>(nullptr)));
}

}  // namespace
