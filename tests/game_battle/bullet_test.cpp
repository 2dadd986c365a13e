// Projectiles of the real-time attack: a request flies from the attacker to
// its aim point frame by frame, applies its hit once and goes back to the
// pool; a target destroyed in flight leaves a checked handle that reads as
// none, and the projectile still completes.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_icon.h"
#include "game/battle/bullet/bullet_list.h"
#include "game/battle/bullet/bullet_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/battle/seam_answers.h"
#include "game/startup/startup.h"
#include "game/core/seam/seam.h"
#include "game/units/attack/attack_questions.h"
#include "game/units/attack/unit_attack.h"
#include "game/units/attack/unit_target_data.h"
#include "game/units/unit/unit_mgr.h"
#include "tests/game_units/unit_fixture.h"

namespace {

using ns_bullet::bullet_abstract;
using ns_bullet::bullet_list;
using ns_bullet::bullet_mgr;

// Kind 0 flies straight at the base speed, kind 1 curves 2 units a second
// faster, kind 2 names a template that does not exist.
const char* BULLET_ROWS = R"({"infos": [
 {"i": 0, "s_o": 0.0, "m_t": 0, "s": 0},
 {"i": 1, "s_o": 2.0, "m_t": 1, "s": 1},
 {"i": 7, "s_o": 0.0, "m_t": 0, "s": 0}
]})";

// Fires projectiles between two units and checks what comes out at the other end: the object in
// the list, the hit raised by bullet_mgr's event_hit, and the object's return to the pool. fire()
// builds a request, stepped frames carry it, and the listener added in SetUp collects each hit for
// the tests to count. The flight-time and table tests need no field and work on the move objects
// and tables directly. The buff icon tests build on the same fixture, adding their own table and
// pool. Managers and tables are singletons, so whatever a test or fixture puts into them has to be
// taken out again at the end.
struct projectiles : unit_test::field {
  ns_unit::pet::pet_list_my my;
  ns_unit::pet::pet_list_enemy enemy;
  ns_unit::unit* a = nullptr;  // the attacker
  ns_unit::unit* b = nullptr;  // its target
  bullet_list* list = nullptr;
  struct hit {
    int bullet_index;
    ns_unit::unit* target;
  };
  std::vector<hit> hits;

  void SetUp() override {
    field::SetUp();
    // Start-up's battle answers, then this field's units again on top.
    ns_startup::boot(*rt);
    answer_again();
    scenes.answer_again();
    set_scene_type(1);  // the real-time GAME scene
    rt->create_object("loader")->add_component<ns_loader::resource_loader>();
    engine::game_object* contents = rt->create_object("contents");
    // The tag has to be set before refresh_transform, because the battle finds its contents object
    // by tag and projectiles are made under that object.
    contents->set_tag("contents");
    ns_battle::battle_mgr::instance().refresh_transform();
    pet_test::load(ns_bullet::local_data::instance(), BULLET_ROWS);
    list = rt->create_object("bullets")->add_component<bullet_list>();
    a = make(my, 0);
    b = make(enemy, 0);
    ASSERT_TRUE(a && b);
    a->set_position_world({-3.0f, 0.0f});
    b->set_position_world({3.0f, 0.0f});
    a->set_target(b);
    // The listener is registered under this, which is the key TearDown removes it by. The manager
    // outlives the fixture, so a lambda left behind would write into a hits vector that no longer
    // exists.
    bullet_mgr::instance().event_hit.add(this, [this](const ns_bullet::bullet_obj_data* r, ns_unit::unit* t) {
      hits.push_back({r->bullet_index(), t});
    });
  }
  void TearDown() override {
    bullet_mgr::instance().event_hit.remove(this);
    // The battle lets go of its scene objects and the table is emptied before the base fixture
    // takes the field down, the reverse of the order in SetUp.
    ns_battle::battle_mgr::instance().reset_transform();
    ns_bullet::local_data::instance().dispose();
    field::TearDown();
  }
  // The result tells whether the request was accepted, not whether an object was made: index 2
  // returns true although no projectile ever appears. The target is wrapped in new target data on
  // each call, so two shots share no request data.
  bool fire(int in_bullet_index) {
    return ns_unit::util_attack::make_bullet(a, std::make_shared<const ns_unit::unit_target_data>(b), in_bullet_index,
                                             true, 0, false, false, 0.0f, 0.0f, 0.0f, 0.0f, true);
  }
  bullet_abstract* flying() const {
    // Slots emptied by finished flights stay in the list, so they are skipped here. With several
    // projectiles in flight this returns the first in list order, and nullptr when there are none.
    for (const auto& r : list->items())
      if (r.get()) return r.get();
    return nullptr;
  }
};

TEST_F(projectiles, a_projectile_reaches_its_aim_point_and_hits_the_target_that_moved_meanwhile) {
  ASSERT_TRUE(fire(0));
  frames(2);
  bullet_abstract* bullet = flying();
  ASSERT_NE(bullet, nullptr) << "made from prefab/bullet/0 under the battle contents";
  EXPECT_EQ(bullet->owner().name(), "bullet_0");
  // Taken while the target still stands at x = 3, so that the end of the flight can be compared
  // with it after the target has moved. The range of 0.5 to each side allows for an aim point
  // anywhere in the hit rect.
  const engine::vec3 aim = bullet->pos_dest();
  EXPECT_GE(aim.x, 2.5f);
  EXPECT_LE(aim.x, 3.5f) << "inside the target's hit rect where it stood";
  // Two frames have already passed, so the projectile may have left x = -3 by a little; the upper
  // bound of -2.5 still ties it to the attacker.
  const engine::vec3 start = bullet->owner().transform().position();
  EXPECT_GE(start.x, -3.0f);
  EXPECT_LT(start.x, -2.5f) << "from the attacker's centre";

  frames(8);
  const engine::vec3 mid = bullet->owner().transform().position();
  EXPECT_GT(mid.x, start.x);
  EXPECT_LT(mid.x, aim.x);
  EXPECT_TRUE(hits.empty());
  // The target leaves for x = 5 in mid flight. The projectile must still end at the aim point it
  // was given, and the hit must still name b: the hit goes by the target held in the request, not
  // by what stands where the projectile lands.
  b->set_position_world({5.0f, 1.0f});

  frames(40);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].target, b);
  EXPECT_FLOAT_EQ(bullet->owner().transform().position().x, aim.x);
  // The finished projectile moves from the live count to the pool count; the object itself is
  // kept, which is why bullet can still be read here.
  EXPECT_EQ(list->live_count(), 0);
  EXPECT_EQ(list->pool_count(), 1);
  EXPECT_FALSE(bullet->owner().active_self()) << "hidden in the pool";

  // The next request of the kind takes the pooled object back.
  ASSERT_TRUE(fire(0));
  // No frame passes between the request and this check, whereas the first shot was given two
  // frames before anyone looked for its object. A pooled object is in the list as soon as the
  // request returns.
  EXPECT_EQ(flying(), bullet);
  EXPECT_EQ(list->pool_count(), 0);
  // The second request got a slot of its own next to the emptied one, so items().size() is no
  // measure of what is in flight; live_count() is.
  EXPECT_EQ(list->items().size(), 2u) << "the list keeps the empty slot";
  frames(48);
  EXPECT_EQ(hits.size(), 2u);
}

TEST_F(projectiles, a_target_destroyed_in_flight_reads_as_none_and_the_projectile_still_completes) {
  ASSERT_TRUE(fire(1));
  frames(2);
  bullet_abstract* bullet = flying();
  ASSERT_NE(bullet, nullptr);
  // The request belongs to the flying bullet, so this pointer is read again below only while the
  // flight is still going on.
  const ns_bullet::bullet_obj_data* request = bullet->bullet_obj_data_ptr();
  ASSERT_NE(request, nullptr);
  ASSERT_EQ(request->unit_target(), b);

  frames(4);
  // The unit is gone when this call returns, without a frame step, so the next two checks see the
  // handle itself and not some later clean-up by the list.
  rt->destroy_immediate(&b->owner());
  EXPECT_EQ(request->unit_target(), nullptr) << "the checked handle reads as none";
  EXPECT_EQ(request->target_data()->unit(), nullptr);

  frames(48);
  // Arriving with no target raises no event at all, rather than one with a null unit, yet the
  // projectile must still leave the live count and reach the pool, or it would stay in the list
  // for good.
  EXPECT_TRUE(hits.empty()) << "nobody left to hit";
  EXPECT_EQ(list->live_count(), 0);
  EXPECT_EQ(list->pool_count(), 1);
}

TEST_F(projectiles, a_direct_hit_needs_no_object_and_a_missing_template_makes_none) {
  // Index -1 asks for a direct hit: event_hit is raised inside the call, and no slot is added to
  // the list.
  ASSERT_TRUE(fire(-1));
  ASSERT_EQ(hits.size(), 1u) << "within the same frame";
  EXPECT_EQ(hits[0].target, b);
  EXPECT_TRUE(list->items().empty());

  // The index is the position of a row, not its "i" value. Position 2 holds the row with "i" 7,
  // and it is the 7 that goes into the template's path.
  ASSERT_TRUE(fire(2));
  frames(4);
  EXPECT_EQ(flying(), nullptr) << "prefab/bullet/7 is not registered";
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(projectiles, a_scene_reset_lets_projectiles_in_flight_arrive_without_a_hit) {
  ASSERT_TRUE(fire(0));
  frames(2);
  ASSERT_NE(flying(), nullptr);
  // The reset cancels the hit but leaves the object flying. It still needs its frames to arrive,
  // so the pool is checked only after they have passed.
  EXPECT_TRUE(bullet_mgr::instance().dispatch_reset());
  frames(48);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(list->pool_count(), 1);
}

TEST_F(projectiles, the_players_normal_attack_fires_one_projectile_per_position_or_hits_directly) {
  // The kind of attack object depends on the side: the player's unit gets one that fires, the
  // enemy's gets one whose attack_start refuses with false.
  auto* attack = dynamic_cast<ns_unit::unit_attack_normal*>(a->brain()->unit_attack());
  ASSERT_NE(attack, nullptr) << "the player's pets attack in the GAME scene";
  ASSERT_NE(dynamic_cast<ns_unit::unit_attack_none*>(b->brain()->unit_attack()), nullptr);
  EXPECT_FALSE(b->brain()->unit_attack()->attack_start(false, nullptr));

  // Without firing positions: one direct hit.
  ASSERT_TRUE(attack->attack_start(false, nullptr));
  EXPECT_EQ(attack->attack_state(), ns_unit::unit_enum::attack_state::DID_ATTACK);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].bullet_index, -1);

  // Two positions and one projectile kind: two objects of the kind, since
  // the pool is empty until the first arrives.
  const std::vector<ns_unit::unit_bullet_info> kinds{ns_unit::unit_bullet_info(0)};
  const std::vector<engine::vec2> positions{{-3.0f, 0.4f}, {-3.0f, 0.8f}};
  // The one kind serves both positions, so two positions give two projectiles.
  ASSERT_TRUE(attack->attack_start_internal(false, &kinds, &positions));
  frames(2);
  EXPECT_EQ(list->live_count(), 2);
  frames(48);
  // One direct hit from the first attack plus two arrivals makes 3.
  EXPECT_EQ(hits.size(), 3u);
  EXPECT_EQ(list->pool_count(), 2);
}

// The distance is rounded to a whole number, half to even, then divided by the speed and raised to
// the minimum of the path. For 2.5 at speed 6 that is 2 / 6 = 0.333, above the line's minimum of
// 0.3 but below the curve's 0.5. A distance of 0.2 rounds to 0 and takes the 0.3.
TEST(projectile_flights, flight_time_from_the_whole_unit_distance) {
  struct {
    float dx; float speed; bool curve; float time;
  } cases[] = {
      {6.0f, 6.0f, false, 1.0f},
      {2.5f, 6.0f, false, 1.0f / 3.0f},  // 2.5 rounds to even 2
      {2.5f, 6.0f, true, 0.5f},          // the curve's minimum
      {0.2f, 6.0f, false, 0.3f},         // the line's minimum
  };
  for (const auto& c : cases) {
    std::unique_ptr<ns_bullet::bullet_move_abstract> m;
    if (c.curve)
      m = std::make_unique<ns_bullet::bullet_move_curve>();
    else
      m = std::make_unique<ns_bullet::bullet_move_linear>();
    ASSERT_TRUE(m->set_info(0, {0.0f, 0.0f, 0.0f}, {c.dx, 0.0f, 0.0f}, c.speed));
    EXPECT_FLOAT_EQ(m->time(), c.time) << c.dx;
  }
  ns_bullet::bullet_move_linear m;
  // With a speed of 0 there is no time to divide out, so set_info refuses and the time stays 0.
  EXPECT_FALSE(m.set_info(0, {}, {6.0f, 0.0f, 0.0f}, 0.0f)) << "a speed offset of -6 or less";
  EXPECT_EQ(m.time(), 0.0f);
}

TEST(projectile_tables, a_unit_row_lists_its_kinds_in_order) {
  // Row 0 fills the first and third columns and leaves out the second. The list closes the gap and
  // holds 3 and 1 as its two entries; row 1 names no kind and gets an empty list.
  const engine::text_asset asset(R"({"infos": [{"i": 0, "bu1_i": 3, "bu3_i": 1}, {"i": 1}]})");
  auto& t = ns_bullet::local_bullet_unit_data::instance();
  ASSERT_TRUE(t.load_data(&asset));
  const auto* row = bullet_mgr::instance().get_bullet_unit_data(0);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->bullet_info_list.size(), 2u);
  EXPECT_EQ(row->bullet_info_list[0].bullet_index(), 3);
  EXPECT_EQ(row->bullet_info_list[1].bullet_index(), 1);
  EXPECT_TRUE(bullet_mgr::instance().get_bullet_unit_data(1)->bullet_info_list.empty());

  // A creature row names its projectile-unit row; its base stat takes the kinds.
  ns_battle::install_ability_rules();
  // The column bu_t points to a row of the table loaded above: creature 0 gets the kinds 3 and 1,
  // creature 1 the empty row. That table must still be loaded at this point, since the base stats
  // take their kinds from it.
  pet_test::load(ns_unit::pet::local_data::instance(), R"({"infos": [
    {"i": 0, "n": "PET_NAME_0", "a_b": 10, "d_b": 8, "h_b": 40, "m_b": 20, "agi_b": 5, "bu_t": 0, "en": 1},
    {"i": 1, "n": "PET_NAME_1", "a_b": 10, "d_b": 8, "h_b": 40, "m_b": 20, "agi_b": 5, "bu_t": 1, "en": 1}
  ]})");
  const auto with = ns_unit::pet::local_data::instance().get_data_using_index(0);
  const auto without = ns_unit::pet::local_data::instance().get_data_using_index(1);
  ASSERT_TRUE(with && with->base_stat() && without && without->base_stat());
  ASSERT_EQ(with->base_stat()->bullet_info_list().size(), 2u);
  EXPECT_EQ(with->base_stat()->bullet_info_list()[0].bullet_index(), 3);
  EXPECT_TRUE(without->base_stat()->bullet_info_list().empty());
  ns_unit::pet::local_data::instance().dispose();
  // A plain TEST has no TearDown, so the ability answers and both tables are cleared by hand
  // before the next test runs.
  ns_seam::seam<ns_unit::attack_questions>::clear();
  t.dispose();
}

}  // namespace

namespace {

// Buff icons ride on the same field: a unit's icons are made from their
// templates, hidden into the pool and reused.
struct buff_icons : projectiles {
  void SetUp() override {
    projectiles::SetUp();
    // The third row has a place of -1, which is what makes show_buff refuse it in the test.
    pet_test::load(ns_buff::local_data::instance(), R"({"infos": [
      {"i": 0, "t": 0, "f": "buff_def_up", "s_p": 0, "ac": 0},
      {"i": 1, "t": 1, "f": "buff_bind", "s_p": 3, "ac": 0},
      {"i": 2, "t": 0, "f": "buff_atk_up", "s_p": -1, "ac": -1}
    ]})");
  }
  void TearDown() override {
    // Pooled icons are objects of the running field, so the pool is emptied before the field under
    // it is taken down.
    ns_buff::buff_pool::instance().dispose();
    projectiles::TearDown();
  }
};

TEST_F(buff_icons, icons_are_made_once_pooled_on_reset_and_reused) {
  ns_buff::buff_list icons;
  EXPECT_FALSE(icons.show_buff(2, b, 0.0f)) << "a row without a place shows no icon";
  ASSERT_TRUE(icons.show_buff(0, b, 0.0f));
  ASSERT_TRUE(icons.show_buff(1, b, 0.0f));
  frames(2);
  ASSERT_EQ(icons.count(), 2);
  ns_buff::buff_abstract* def = icons.get_buff(0);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->owner().name(), "buff_DEF_ADD");
  EXPECT_EQ(def->owner().parent(), &b->owner());
  // Showing an index that is already up returns true as well, so the result does not tell whether
  // a new icon was made; the count does.
  EXPECT_TRUE(icons.show_buff(0, b, 0.0f)) << "showing again keeps the one icon";
  frames(2);
  EXPECT_EQ(icons.count(), 2);

  // Reset hides both icons into the shared pool, which takes the list from 2 to 0 and the pool
  // from 0 to 2. A second reset finds nothing and returns false.
  EXPECT_TRUE(icons.reset());
  EXPECT_EQ(icons.count(), 0);
  EXPECT_EQ(ns_buff::buff_pool::instance().count(), 2);
  EXPECT_FALSE(icons.reset()) << "nothing left to hide";

  // The pooled icon of the index comes back at once, on another unit.
  ASSERT_TRUE(icons.show_buff(0, a, 0.0f));
  // The very same object returns, and its parent changes from b to a. The pool is shared between
  // units, so an icon must not keep anything that ties it to its last one.
  EXPECT_EQ(icons.get_buff(0), def);
  EXPECT_EQ(def->owner().parent(), &a->owner());
  EXPECT_EQ(ns_buff::buff_pool::instance().count(), 1);

  // Without a hide animation the icon goes back to the pool at once.
  EXPECT_TRUE(icons.hide_buff(0));
  EXPECT_EQ(icons.get_buff(0), nullptr);
  EXPECT_EQ(ns_buff::buff_pool::instance().count(), 2);
  EXPECT_FALSE(icons.hide_buff(0));
}

}  // namespace
