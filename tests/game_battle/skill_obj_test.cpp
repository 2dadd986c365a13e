// Skill objects on a headless battle field: two roster pets, the battle
// contents, the scene's skill object list and the side positions. Frames
// are exact binary fractions of a second on a manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/motion/tween.h"
#include "engine/render/draw.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/seam_answers.h"
#include "game/battle/skill_obj/skill_obj_place.h"
#include "game/battle/team/util_team.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/skill_obj/skill_obj_list.h"
#include "game/battle/skill_obj/skill_obj_template.h"
#include "game/core/game_info_mgr.h"
#include "game/fx/unit/unit_templates.h"
#include "game/core/random/random_source.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/startup/startup.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_info.h"
#include "game/units/skill/local_data.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_model.h"
#include "game/units/unit/unit_play_data_view.h"
#include "tests/game_core/scene_stub.h"
#include "tests/game_units/side_stub.h"

namespace {

using namespace ns_skill_obj;
using team = ns_team::team_enum::team_type;
using kind = ns_skill::skill_enum::object_type;
using ns_unit::pet::pet_info;

// Skill rows of the table: a sprite, a skeletal orb, a line, a particle
// spray, a slash, a booster and a buff.
constexpr int SKILL_SPRITE = 0;    // skill_weapon_normal
constexpr int SKILL_SKELETON = 2;  // skill_weapon_fire
constexpr int SKILL_LINE = 1;      // skill_beam_normal
constexpr int SKILL_PARTICLE = 9;  // skill_beam_grass
constexpr int SKILL_SLASH = 24;    // skill_slash_normal
constexpr int SKILL_BOOSTER = 25;  // skill_booster_normal
constexpr int SKILL_BUFF = 48;     // skill_status_normal

// Each test gets a fresh runtime, two fielded pets and a skill object list, while the managers and
// tables are singletons that outlive it. SetUp therefore reloads the tables, and TearDown takes
// back what the tests left in the managers. Side 0 is the player and side 1 the enemy throughout.
struct skill_obj_field : ::testing::Test {
  // A thirty-second of a second has an exact binary form, so adding up frames meets durations such
  // as 0.25 or 0.5 without rounding error.
  static constexpr double FRAME = 1.0 / 32.0;
  // Borrowed: the runtime owns the clock, so this pointer is good only while rt lives.
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
  engine::game_object* contents = nullptr;
  // A ref reads as empty once its object is destroyed, which the tests use to see an object go.
  engine::ref<skill_obj_list> list;
  // The four maps are keyed by side number. A view points at the play data of its side and a
  // fielded unit is built on both, so these must outlive the units.
  std::map<int, std::unique_ptr<pet_info>> records;
  std::map<int, std::unique_ptr<ns_unit::unit_play_data>> plays;
  std::map<int, std::unique_ptr<ns_unit::unit_play_data_view>> views;
  std::map<int, engine::ref<ns_unit::unit>> fighting;
  std::unique_ptr<ns_unit::pet::pet_list_my> list_my;
  std::unique_ptr<ns_unit::pet::pet_list_enemy> list_enemy;
  int make_complete = 0;
  // Sampled inside the completion callback, not after it, so a test can tell whether the object
  // already existed at the moment completion was raised.
  bool battle_item_at_complete = false;
  std::optional<cm_test::scene_stub> scenes;  // the dungeon maze
  std::optional<cm_test::side_stub> sides;    // the test's play data and fighters

  // The order matters: boot comes before the tables and templates, the contents object before the
  // battle manager's transforms, and the sides' positions before the pets are fielded.
  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    // Taken before the move below, which leaves c empty.
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
    rt->set_target_frame_rate(32);
    rt->set_maximum_delta_time(1.0f);
    rt->set_wall_clock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)); });
    game_info_mgr::instance().init();
    game_info_mgr::instance().set_is_error(false);
    ns_startup::boot(*rt);
    // Set again after boot, so that the rate matching FRAME is the last one given.
    rt->set_target_frame_rate(32);
    for (local_json_data::local_data_base* t : std::initializer_list<local_json_data::local_data_base*>{
             &ns_unit::pet::local_data::instance(), &ns_unit::pet::local_data_lv::instance(),
             &ns_skill::local_data::instance(), &ns_skill::local_data_lv::instance(),
             &ns_buff::local_data::instance()}) {
      // The tables are singletons and may still hold rows another test loaded, so each is emptied
      // before the real data is read.
      t->dispose();
      ASSERT_TRUE(t->load_data(false));
    }
    // A fixed seed makes every random draw repeat from run to run.
    game_random::seed(21);
    ns_unit::pet::register_pet_templates(rt->templates());
    rt->create_object("loader")->add_component<ns_loader::resource_loader>();
    contents = rt->create_object("contents");
    contents->set_tag("contents");
    frames(1);
    // Has to follow the creation of the tagged contents object. With the transforms reset, a skill
    // request finds nothing to put its object under and ends without one.
    ns_battle::battle_mgr::instance().refresh_transform();
    sides.emplace(fighting);
    scenes.emplace(ns_scene::scene_enum::type::DUNGEON_MAZE);
    // The player's side stands left of the centre, the enemy right of it.
    place_side(team::MY_TEAM, {{-4.0f, 0.0f, 0.0f}, {-3.0f, 1.0f, 0.0f}});
    // In both sides' records the first point is the base and the second the skill position. The
    // clash tests start from the base, and their middle, (0, 1), lies halfway between the skill
    // positions (-3, 1) and (3, 1).
    place_side(team::ENEMY_TEAM, {{4.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.0f}});
    list_my = std::make_unique<ns_unit::pet::pet_list_my>();
    list_enemy = std::make_unique<ns_unit::pet::pet_list_enemy>();
    // Pet indices 1 and 2 are used here, which leaves index 0 free for the test that registers
    // rigged templates later.
    ASSERT_TRUE(field(*list_my, 1, {-4.0f, 0.0f}));
    ASSERT_TRUE(field(*list_enemy, 2, {4.0f, 0.0f}));
    list = engine::ref<skill_obj_list>(make_skill_obj_list(*rt, contents));
    // Registered under this fixture's address, the same key TearDown uses to remove it. The
    // manager outlives the fixture, so a handler left behind would write to a dead object.
    skill_obj_mgr::instance().event_make_complete.add(this, [this] {
      ++make_complete;
      battle_item_at_complete = skill_obj_mgr::instance().skill_obj_controller_my()->has_item_battle();
    });
  }
  // Singletons are cleaned while the runtime still exists, then the runtime goes with its objects,
  // and the plain data those objects point to goes last.
  void TearDown() override {
    place_side(team::MY_TEAM, {});
    place_side(team::ENEMY_TEAM, {});
    scenes.reset();
    auto& mgr = skill_obj_mgr::instance();
    mgr.event_make_complete.remove(this);
    for (int t = 0; t < 2; ++t) {
      auto* c = mgr.get_skill_obj_controller(t);
      // Both controllers belong to the singleton manager, so a battle object or mark kept here
      // would be carried into the next test.
      c->dispose_item_battle();
      c->reset_item_buff();
      // Clears every handler, not just known ones. A failed ASSERT leaves a test before its own
      // remove call, and its handler holds references to locals that are gone by then.
      c->event_item_make_complete.clear();
      c->event_item_request_complete.clear();
    }
    sides.reset();
    fighting.clear();
    ns_battle::battle_mgr::instance().reset_transform();
    // Destroys the remaining objects before the views, play data and records below, because units
    // hold raw pointers into them.
    rt.reset();
    views.clear();
    plays.clear();
    records.clear();
    game_info_mgr::instance().init();
  }

  // The clock moves first, so each step sees exactly one FRAME of elapsed time.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(FRAME);
      rt->step();
    }
  }
  // Rounds to the nearest whole frame: 0.5 gives 16 frames, 0.75 gives 24 and 1.25 gives 40.
  void seconds(double s) { frames(static_cast<int>(s / FRAME + 0.5)); }

  // Builds a pet record, its play data and a view of that data, then has the list make the unit
  // from them. The result is stored under the list's side, replacing an earlier entry, so unit_of
  // and request use the newest unit. Returns null when the record, the data or the unit cannot be
  // made.
  ns_unit::unit* field(ns_unit::pet::pet_list_abstract& in_list, int in_pet_index, engine::vec2 in_at) {
    const int t = in_list.team();
    records[t] = std::make_unique<pet_info>(0, in_pet_index, static_cast<team>(t), false);
    auto* r = records[t].get();
    if (!r->add_skill_from_data(3) || !r->refresh_stat(3, true)) return nullptr;
    plays[t] = std::make_unique<ns_unit::unit_play_data>(static_cast<team>(t), 0);
    auto* p = plays[t].get();
    // Comes before the setters below, which fill the emptied block with full health and mana.
    p->reset_stat(false);  // no stored record: an empty stat block
    p->set_hp_max(100);
    p->set_hp(100);
    p->set_mp_max(50);
    p->set_mp(50);
    views[t] = std::make_unique<ns_unit::unit_play_data_view>(p);
    sides->stand(t, 0, views[t].get());
    auto md = in_list.make_normal_data(r);
    auto* u = md ? in_list.make_item(md.get(), false, true) : nullptr;
    if (!u) return nullptr;
    // Held as a ref, so the entry does not keep pointing at a unit that a test destroys.
    fighting[t] = engine::ref<ns_unit::unit>(u);
    u->reset_state();
    u->set_position_world(in_at);
    return u;
  }
  // The battle side's own position record, as its set-up leaves it.
  static void place_side(team in_team, team_pos in_pos) {
    // ASSERT needs a void function and leaves only this helper, so after a failure here the caller
    // still carries on.
    auto* u = ns_battle::battle_mgr::instance().get_util_team(in_team);
    ASSERT_NE(u, nullptr) << "the battle sides exist in a battle scene";
    u->set_pos_unit_base(in_pos.pos_unit_base);
    u->set_pos_unit_base_skill(in_pos.pos_unit_base_skill);
    // The side's base stands where its units stand.
    u->set_pos_base(in_pos.pos_unit_base);
  }
  // Indexing creates an empty entry for a side that was erased, so a test that needs the unit
  // afterwards must fetch the pointer before erasing.
  ns_unit::unit* unit_of(int t) { return fighting[t].get(); }
  // Makes a new info on each call and does not check the row, which lets a test pass an index the
  // table lacks.
  std::shared_ptr<ns_skill::skill_info> skill(int in_index, int t = 0) {
    return std::make_shared<ns_skill::skill_info>(in_index, static_cast<team>(t));
  }
  // The caster is side t and the single target the other side's unit, 1 - t. The last argument is
  // a delay in frames, and -1 asks for none. True means the request was taken, not that an object
  // exists.
  bool request(int in_skill, int t = 0) {
    return skill_obj_mgr::instance().make_skill(unit_of(t), {unit_of(1 - t)}, skill(in_skill, t), -1);
  }
  skill_obj_controller* my() { return skill_obj_mgr::instance().skill_obj_controller_my(); }
};

// Measures in the plane and ignores z, so a difference in depth does not fail a position check.
float dist(engine::vec3 a, engine::vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(skill_obj_field, every_kind_is_made_from_its_template_placed_on_the_caster_and_reported_once) {
  struct row {
    int skill;
    kind type;
  };
  // Nothing is reset between rows, so from the second row on each request also has to replace the
  // object of the row before.
  for (const row r : {row{SKILL_SPRITE, kind::SPRITE}, row{SKILL_SKELETON, kind::SKELETON}, row{SKILL_LINE, kind::LINE},
                      row{SKILL_PARTICLE, kind::PARTICLE}, row{SKILL_SLASH, kind::UNIT}, row{SKILL_BOOSTER, kind::UNIT}}) {
    SCOPED_TRACE(r.skill);
    make_complete = 0;
    ASSERT_TRUE(request(r.skill));
    EXPECT_EQ(make_complete, 0) << "the template loads in a later frame";
    frames(3);
    EXPECT_EQ(make_complete, 1);
    EXPECT_TRUE(battle_item_at_complete);
    ASSERT_TRUE(my()->has_item_battle());
    EXPECT_EQ(my()->obj_type_battle(), static_cast<int>(r.type));
    EXPECT_TRUE(my()->is_valid_battle());
    EXPECT_EQ(my()->skill_index_battle(), r.skill);
    EXPECT_EQ(my()->unit_target_battle(), unit_of(1));
    // The unit kind is left out because there the caster itself is what moves, and it keeps its
    // own place.
    if (r.type != kind::UNIT) {
      EXPECT_LT(dist(my()->position_battle(), find_skill_pos(unit_of(0), my()->style_battle(), false)), 0.001f)
          << "placed on the caster";
      EXPECT_EQ(my()->item_battle()->owner().layer(), layer_mgr::instance().name_to_layer("skill_my"));
    }
    // Ten idle frames would bring out a completion raised late or twice.
    frames(10);
    EXPECT_EQ(make_complete, 1) << "nothing more is raised";
  }
  EXPECT_TRUE(skill_obj_mgr::instance().dispatch_reset_skill_battle());
  EXPECT_FALSE(my()->has_item_battle());
}

TEST_F(skill_obj_field, a_request_that_cannot_be_made_still_ends_so_the_turn_goes_on) {
  // A template without a skill object component.
  rt->templates().add("prefab/skill/skill_weapon_normal", [](engine::game_object&) {});
  // The request is accepted even though its template is unusable. The failure shows only frames
  // later, as a completion without a battle object.
  ASSERT_TRUE(request(SKILL_SPRITE));
  frames(3);
  EXPECT_EQ(make_complete, 1);
  EXPECT_FALSE(my()->has_item_battle());
  EXPECT_EQ(contents->child_count(), 1) << "only the list: the failed object is gone";

  // No battle contents to make it under.
  ns_battle::battle_mgr::instance().reset_transform();
  // Uses the line skill because its template was not replaced above, so the missing contents are
  // the one cause left for the failure.
  ASSERT_TRUE(request(SKILL_LINE));
  frames(3);
  EXPECT_EQ(make_complete, 2);
  EXPECT_FALSE(my()->has_item_battle());

  // A skill whose row is missing is refused at once and ends at once.
  EXPECT_TRUE(skill_obj_mgr::instance().make_skill(unit_of(0), {unit_of(1)}, skill(9999), -1));
  // No frame has run since the call, so the completion was raised inside make_skill itself.
  EXPECT_EQ(make_complete, 3);

  // Without a list nothing listens: the request answers false, nothing ends.
  rt->destroy_immediate(&list->owner());
  // Here false is the only sign of failure. A caller that waited for a completion after it would
  // wait without end.
  EXPECT_FALSE(request(SKILL_SPRITE));
  frames(3);
  EXPECT_EQ(make_complete, 3);
}

TEST_F(skill_obj_field, a_buff_mark_made_meanwhile_is_not_taken_for_the_awaited_object) {
  auto buffed = skill(SKILL_BUFF);
  // The first argument is the buff's id, which its mark reports later, and the third the turns it
  // has left.
  plays[0]->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(4, buffed, 2, 1.0f));
  int made = 0;
  // Counts marks and battle objects alike, while make_complete counts only the ends of awaited
  // requests. The difference between the two, 2 against 1, is what this test is about.
  my()->event_item_make_complete.add(this, [&](skill_obj_controller*) { ++made; });
  // The refresh's load starts first, so its mark arrives first.
  ASSERT_TRUE(my()->refresh_item_buff());
  ASSERT_TRUE(request(SKILL_SPRITE));
  frames(3);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(make_complete, 1);
  EXPECT_TRUE(battle_item_at_complete) << "completion came with the battle object, not with the mark";
  ASSERT_EQ(my()->items_status().size(), 1u);
  EXPECT_EQ(my()->items_status()[0]->buff_id(), 4);
  my()->event_item_make_complete.remove(this);
}

TEST_F(skill_obj_field, buff_marks_follow_the_running_buffs) {
  auto* p = plays[0].get();
  p->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(5, skill(SKILL_BUFF), 2, 1.0f));
  p->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(6, skill(49), 1, 0.5f));
  p->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(7, skill(SKILL_BUFF), 0, 1.0f));  // ended
  // Placed after the ended buff to show that the refresh passes over id 7 and goes on instead of
  // stopping there.
  p->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(8, skill(50), 3, 0.25f));
  int made = 0;
  my()->event_item_make_complete.add(this, [&](skill_obj_controller*) { ++made; });
  ASSERT_TRUE(skill_obj_mgr::instance().refresh_skill_obj_buff(0));
  frames(3);
  EXPECT_EQ(made, 3);
  std::vector<int> ids;
  for (auto* s : my()->items_status()) ids.push_back(s->buff_id());
  // Marks keep the order of the buff list, so the expected ids are compared as a sequence and not
  // as a set.
  EXPECT_EQ(ids, (std::vector<int>{5, 6, 8}));
  EXPECT_FALSE(my()->has_item_battle()) << "marks are not the battle object";
  EXPECT_EQ(make_complete, 0) << "nobody waited for them";

  // An id without a mark answers false, so removing the same mark twice is harmless and the second
  // call says so.
  EXPECT_FALSE(my()->remove_item_buff(-1));
  EXPECT_TRUE(my()->remove_item_buff(6));
  EXPECT_FALSE(my()->remove_item_buff(6));
  EXPECT_EQ(my()->items_status().size(), 2u);
  // A unit's death clears its side's marks.
  ns_seam::ask<ns_unit::battle_side_questions>().reset_skill_obj_buff(0);
  EXPECT_TRUE(my()->items_status().empty());
  my()->event_item_make_complete.remove(this);
}

TEST_F(skill_obj_field, the_turn_ageing_of_a_side_takes_off_the_marks_of_the_buffs_that_went) {
  auto* p = plays[0].get();
  // With one turn left the ageing brings this buff to its end, while the one below goes from three
  // turns to two and stays.
  p->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(5, skill(SKILL_BUFF), 1, 1.0f));  // its last turn
  p->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(8, skill(49), 3, 1.0f));
  ASSERT_TRUE(skill_obj_mgr::instance().refresh_skill_obj_buff(0));
  frames(3);
  ASSERT_EQ(my()->items_status().size(), 2u);
  // Taken before the ageing, to show afterwards that side 0's turn left the enemy's marks alone.
  const int enemy_marks = static_cast<int>(skill_obj_mgr::instance().get_skill_obj_controller(1)->items_status().size());

  EXPECT_TRUE(ns_buff::buff_mgr::instance().update_buff_turn(0));
  ASSERT_EQ(p->buff_list().size(), 1u);
  EXPECT_EQ(p->buff_list()[0]->id(), 8);
  // No frame runs in between: the mark is taken off within the ageing call.
  ASSERT_EQ(my()->items_status().size(), 1u);
  EXPECT_EQ(my()->items_status()[0]->buff_id(), 8);
  EXPECT_EQ(static_cast<int>(skill_obj_mgr::instance().get_skill_obj_controller(1)->items_status().size()),
            enemy_marks);

  // A side without buffs, and a side without an alive unit, age nothing.
  EXPECT_FALSE(ns_buff::buff_mgr::instance().update_buff_turn(1));
  // The buff with id 8 is still in side 0's data, so the refusal that follows comes from the
  // missing unit and not from an empty list.
  fighting.erase(0);
  EXPECT_FALSE(ns_buff::buff_mgr::instance().update_buff_turn(0));
  EXPECT_EQ(p->buff_list().size(), 1u);
  EXPECT_FALSE(ns_buff::buff_mgr::instance().update_buff_turn(-1));
}

TEST_F(skill_obj_field, the_clash_flies_both_objects_to_the_middle_frame_by_frame) {
  auto& mgr = skill_obj_mgr::instance();
  ASSERT_TRUE(request(SKILL_SPRITE, 0));
  frames(3);
  ASSERT_TRUE(request(SKILL_LINE, 1));
  frames(3);
  auto* enemy = mgr.skill_obj_controller_enemy();
  // Checked before any battle call, since the rest of the test reads both objects through their
  // controllers.
  ASSERT_TRUE(my()->has_item_battle() && enemy->has_item_battle());
  EXPECT_TRUE(mgr.is_skill_obj_controller_valid_battle_all());
  // Ratios: the line steps half way, the sprite a tenth.
  EXPECT_LT(dist(my()->calc_move_pos(1.7f), {3.0f, 1.0f, 0.0f}), 1e-5f);
  ASSERT_TRUE(my()->do_ready_after_start(0.25f));
  // Twice the time given to the move, so the object has arrived and rests when its position is
  // compared.
  seconds(0.5);
  EXPECT_LT(dist(my()->position_battle(), my()->calc_move_pos(0.1f)), 1e-4f);

  ASSERT_TRUE(my()->do_battle(1.0f));
  ASSERT_TRUE(enemy->do_battle(1.0f));
  EXPECT_TRUE(my()->item_battle()->need_udpate_rotation());
  // No frame has passed, so do_battle itself puts the object back at the base, undoing the
  // approach made just before.
  EXPECT_LT(dist(my()->position_battle(), {-4.0f, 0.0f, 0.0f}), 1e-4f) << "starts from its side's base";
  EXPECT_EQ(my()->item_battle()->owner().layer(), layer_mgr::instance().name_to_layer("Default"));
  engine::vec3 last = my()->position_battle();
  // Sixteen frames are the first half of the one-second flight. Requiring x to grow in every one
  // of them catches a move that jumps or stalls, which a check of the end point would miss.
  for (int i = 0; i < 16; ++i) {
    frames(1);
    const engine::vec3 now = my()->position_battle();
    EXPECT_GT(now.x, last.x) << "frame " << i;
    last = now;
  }
  // The flight goes from (-4, 0) to (0, 1), 4 across and 1 up, so the angle is atan2(1, 4), about
  // 14.04 degrees. The factor turns radians into degrees.
  EXPECT_NEAR(my()->item_battle()->rotation(), std::atan2(1.0f, 4.0f) * 57.29578f, 0.01f) << "turned along the flight";
  // With the 16 frames above this makes 40, eight more than the flight needs.
  seconds(0.75);
  EXPECT_LT(dist(my()->position_battle(), {0.0f, 1.0f, 0.0f}), 1e-4f);
  // For a line it is the target point that travels, so the check reads that and not the object's
  // own position.
  EXPECT_LT(dist(enemy->position_target_battle(), {0.0f, 1.0f, 0.0f}), 1e-4f) << "the line's end reaches the middle";
  // The flag is dropped on landing, so a resting object is no longer turned.
  EXPECT_FALSE(my()->item_battle()->need_udpate_rotation());

  // The loser's object goes, the winner's stays until the exchange ends.
  EXPECT_FALSE(mgr.dispatch_battle_lose(-1));
  // The argument is the losing side. An unknown side such as -1 is refused and changes nothing.
  EXPECT_TRUE(mgr.dispatch_battle_lose(1));
  EXPECT_FALSE(enemy->has_item_battle());
  EXPECT_TRUE(my()->has_item_battle());
  EXPECT_TRUE(mgr.dispatch_reset_skill_battle());
  EXPECT_FALSE(my()->has_item_battle());
}

TEST_F(skill_obj_field, an_object_whose_target_is_destroyed_mid_flight_lands_and_stays_valid) {
  ASSERT_TRUE(request(SKILL_SKELETON));
  frames(3);
  ASSERT_TRUE(my()->do_battle(1.0f));
  seconds(0.5);
  // Fetched before the entry is erased, because unit_of would answer null afterwards.
  ns_unit::unit* target = unit_of(1);
  fighting.erase(1);
  rt->destroy_immediate(&target->owner());
  EXPECT_EQ(my()->unit_target_battle(), nullptr);
  EXPECT_EQ(my()->team_target_battle(), -1);
  // Validity depends on the object being shown and not on its target, so losing the target must
  // not end the skill early.
  EXPECT_TRUE(my()->is_valid_battle()) << "the skill still shows";
  seconds(0.75);
  EXPECT_LT(dist(my()->position_battle(), {0.0f, 1.0f, 0.0f}), 1e-4f) << "the flight in progress ends where it went";
  // Without a target side the next move stays where the object is.
  const engine::vec3 here = my()->position_battle();
  EXPECT_LT(dist(my()->calc_move_pos(1.0f), here), 1e-6f);
  // Answers true although there is nowhere to go, so a caller cannot read true as a change of
  // place.
  EXPECT_TRUE(my()->move_ratio(1.0f, 0.5f, false));
  seconds(1.0);
  EXPECT_LT(dist(my()->position_battle(), here), 1e-6f);
  EXPECT_TRUE(skill_obj_mgr::instance().dispatch_battle_lose(0));
  EXPECT_FALSE(my()->has_item_battle());
}

TEST_F(skill_obj_field, a_second_request_replaces_the_first_object) {
  ASSERT_TRUE(request(SKILL_SPRITE));
  frames(3);
  // Empties by itself when the object is destroyed, where a raw pointer would go on looking valid.
  const engine::ref<skill_obj_item_abstract> first(my()->item_battle());
  ASSERT_TRUE(first);
  ASSERT_TRUE(request(SKILL_LINE));
  EXPECT_FALSE(first) << "destroyed when the second make starts";
  // Two requests in one frame: only the later one's object stays.
  ASSERT_TRUE(request(SKILL_SPRITE));
  // The line request above has not had a frame either, so three requests are open at once and the
  // last must win.
  ASSERT_TRUE(request(SKILL_SKELETON));
  frames(3);
  ASSERT_TRUE(my()->has_item_battle());
  EXPECT_EQ(my()->skill_index_battle(), SKILL_SKELETON);
  // Counted among the children of contents, because the controller knows just its current object
  // and would not show a leftover.
  int items = 0;
  for (std::size_t i = 0; i < contents->child_count(); ++i)
    if (contents->child(i)->get_component<skill_obj_item_abstract>()) ++items;
  EXPECT_EQ(items, 1);
}

TEST_F(skill_obj_field, the_unit_kind_moves_the_caster_and_sends_it_home_when_it_loses) {
  // A caster without a model: its drawing parts move onto the skill layer
  // and get their own layers back.
  ns_unit::unit* caster = unit_of(0);
  // Removing the model forces the path that moves each drawing part by itself. The rigged test
  // below covers the path through the model.
  if (auto* m = caster->model_controller()) rt->destroy_immediate(m);
  ASSERT_EQ(caster->model_controller(), nullptr);
  auto parts = caster->owner().get_components_in_children<engine::drawable>(true);
  ASSERT_FALSE(parts.empty());
  // A copy, since the part's layer changes as soon as the skill object is made.
  const std::string before = parts[0]->sorting_layer();
  ASSERT_TRUE(request(SKILL_BOOSTER));
  frames(3);
  EXPECT_EQ(parts[0]->sorting_layer(), skill_obj_item_unit::SORTING_LAYER_SKILL) << "the caster draws over the field";
  ASSERT_TRUE(my()->is_style_unit_battle());
  // The offset is added to the halfway ratio: 0.5 - 0.1 gives the 0.4 this kind aims for below.
  EXPECT_EQ(my()->get_move_offset(), -0.1f);
  ASSERT_TRUE(my()->do_battle(1.0f));
  seconds(1.25);
  // The unit kind aims 0.4 of the way: the caster itself went there.
  const engine::vec3 aim = my()->calc_move_pos(0.4f);
  EXPECT_LT(dist(caster->transform().position(), aim), 1e-4f);
  EXPECT_TRUE(skill_obj_mgr::instance().dispatch_battle_lose(0));
  // The trip home takes time after the loss is dispatched, so the position is read only once it is
  // over.
  seconds(0.5);
  EXPECT_LT(dist(caster->transform().position(), {-4.0f, 0.0f, 0.0f}), 1e-4f) << "back at its base";
  EXPECT_EQ(parts[0]->sorting_layer(), before) << "and gets its own layer back";
}

TEST_F(skill_obj_field, a_caster_drawn_with_its_rig_goes_onto_the_skill_layer_through_its_model_and_back) {
  // The player's creature as the game draws it: its rig on a model.
  ns_fx::register_pet_templates(*rt);
  // Its unit replaces the fixture's player unit in fighting, so the request below is cast by the
  // rigged one.
  ns_unit::pet::pet_list_my rigged;
  // A kind the fixture has not fielded, so its template is the rigged one.
  ns_unit::unit* caster = field(rigged, 0, {-4.0f, 0.0f});
  ASSERT_NE(caster, nullptr);
  ASSERT_NE(caster->model_controller(), nullptr);
  auto* rig = caster->owner().get_component_in_children<engine::skeleton_renderer>(true);
  ASSERT_NE(rig, nullptr);
  // The layers of the parts other than the rig, noted before the skill, so that any change to them
  // shows.
  std::vector<std::pair<engine::drawable*, std::string>> others;
  for (auto* d : caster->owner().get_components_in_children<engine::drawable>(true))
    if (d != rig) others.emplace_back(d, d->sorting_layer());
  ASSERT_TRUE(request(SKILL_SLASH));
  frames(3);
  ASSERT_TRUE(my()->is_style_unit_battle());
  EXPECT_EQ(rig->sorting_layer(), skill_obj_item_unit::SORTING_LAYER_SKILL);
  for (const auto& [d, layer] : others) EXPECT_EQ(d->sorting_layer(), layer) << "only the model moves";
  EXPECT_TRUE(skill_obj_mgr::instance().dispatch_reset_skill_battle());
  // Through the model the rig goes back to the fixed default layer. Without a model, as in the
  // test above, each part gets back the layer it had before.
  EXPECT_EQ(rig->sorting_layer(), skill_obj_item_unit::SORTING_LAYER_DEFAULT);
}

TEST_F(skill_obj_field, the_flight_turns_the_object_but_never_upside_down_and_flips_keep_the_size) {
  ASSERT_TRUE(request(SKILL_SPRITE));
  frames(3);
  skill_obj_item_abstract* item = my()->item_battle();
  ASSERT_NE(item, nullptr);
  // Angles that would leave the object upside down are turned by half a circle: 105 - 180 = -75
  // and -120 + 180 = 60. The limit lies past 90 degrees, as 95 is kept unchanged.
  struct row {
    float angle;
    float expect;
  };
  for (const row r : {row{0.0f, 0.0f}, row{95.0f, 95.0f}, row{105.0f, -75.0f}, row{-120.0f, 60.0f},
                      row{180.0f, 0.0f}}) {
    const float a = r.angle / 57.29578f;
    const engine::vec3 p = item->position();
    item->set_position_target({p.x + 3.0f * std::cos(a), p.y + 3.0f * std::sin(a), p.z});
    // Without this flag the frame step would leave the rotation as it is, whatever the target.
    item->set_need_udpate_rotation(true);
    frames(1);
    EXPECT_NEAR(item->rotation(), r.expect, 0.01f) << r.angle;
  }
  // No flight, no turn.
  item->set_position_target(item->position());
  EXPECT_FALSE(item->update_rotation());

  // Starts from a mirrored scale to show that set_flip sets the sign outright and does not toggle
  // it: -2 becomes 2 for false and -2 again for true, with the size kept.
  item->transform().set_local_scale({-2.0f, 1.0f, 1.0f});
  item->set_flip(false);
  EXPECT_EQ(item->transform().local_scale().x, 2.0f);
  item->set_flip(true);
  EXPECT_EQ(item->transform().local_scale().x, -2.0f);
  EXPECT_EQ(item->transform().local_scale().y, 1.0f);
}

TEST_F(skill_obj_field, requests_wait_their_frames_and_wrong_sides_are_refused) {
  auto& mgr = skill_obj_mgr::instance();
  std::vector<int> made;
  // This event is raised when the delay is over, so the list shows which requests got through and
  // when.
  mgr.event_make.add(this, [&](const skill_obj_data_ptr& d) { made.push_back(d->skill_index()); });
  EXPECT_FALSE(mgr.make_skill(unit_of(0), {}, skill(SKILL_SPRITE), -1)) << "no target";
  EXPECT_FALSE(mgr.make_skill(nullptr, {unit_of(1)}, skill(SKILL_SPRITE), -1)) << "no caster";
  EXPECT_TRUE(made.empty());
  // A delay of two frames; a second request within them replaces the first.
  ASSERT_TRUE(mgr.make_skill(unit_of(0), {unit_of(1)}, skill(SKILL_SPRITE), 2));
  frames(1);
  ASSERT_TRUE(mgr.make_skill(unit_of(0), {unit_of(1)}, skill(SKILL_LINE), 2));
  // Two frames after the first request, when it would have been due. The list is still empty, so
  // the second request replaced it and began its own count of two.
  frames(1);
  EXPECT_TRUE(made.empty());
  frames(1);
  EXPECT_EQ(made, (std::vector<int>{SKILL_LINE}));
  // The handler refers to the local vector and has to go before the test returns.
  mgr.event_make.remove(this);
  frames(3);
  EXPECT_EQ(make_complete, 1);
  EXPECT_EQ(my()->skill_index_battle(), SKILL_LINE);

  EXPECT_EQ(mgr.get_skill_obj_controller(2), nullptr);
  EXPECT_FALSE(mgr.reset_skill_obj_buff(-1));
  EXPECT_FALSE(mgr.is_skill_obj_controller_valid_battle(-1));
  // The enemy's request on the player's controller.
  auto theirs = std::make_shared<skill_obj_data>(skill(SKILL_SPRITE, 1), unit_of(1), skill_obj_data::unit_list{});
  // The controller compares sides and turns down data whose skill belongs to the other one.
  EXPECT_FALSE(my()->make_item(theirs, -1));

  // A status request has the caster as its target only for a buff skill.
  const skill_obj_data buff(skill(SKILL_BUFF), unit_of(0));
  EXPECT_EQ(buff.unit_target(), unit_of(0));
  const skill_obj_data plain(skill(SKILL_SPRITE), unit_of(0));
  EXPECT_EQ(plain.unit_target(), nullptr);
  EXPECT_EQ(plain.team_target(), -1);
}

TEST_F(skill_obj_field, a_buff_skill_used_in_battle_shows_its_mark_with_the_last_buff_and_ends_once) {
  plays[0]->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(3, skill(SKILL_BUFF), 2, 1.0f));
  plays[0]->add_buff_data(std::make_shared<ns_unit::unit_buff_data>(9, skill(SKILL_BUFF), 2, 1.0f));
  // The caster is its own target here, and the request goes the battle way through make_skill, not
  // through a buff refresh.
  ASSERT_TRUE(skill_obj_mgr::instance().make_skill(unit_of(0), {unit_of(0)}, skill(SKILL_BUFF), -1));
  frames(3);
  // The mark ends the awaited request although no battle object is ever made. Without that the
  // turn would wait on.
  EXPECT_EQ(make_complete, 1);
  EXPECT_FALSE(my()->has_item_battle());
  ASSERT_EQ(my()->items_status().size(), 1u);
  // Two buffs run on the same skill, and the mark takes the id of the one added last, 9 and not 3.
  EXPECT_EQ(my()->items_status()[0]->buff_id(), 9);
  EXPECT_EQ(my()->items_status()[0]->owner().layer(), layer_mgr::instance().name_to_layer("team_my"));
  EXPECT_TRUE(my()->items_status()[0]->move({1.0f, 1.0f, 0.0f}, 0.5f, true)) << "a mark does not move";
}

TEST_F(skill_obj_field, a_particle_spray_is_aimed_and_its_speed_covers_the_distance) {
  ASSERT_TRUE(request(SKILL_PARTICLE));
  frames(3);
  auto* item = dynamic_cast<skill_obj_item_particle*>(my()->item_battle());
  ASSERT_NE(item, nullptr);
  engine::particle_system* ps = item->particle_system();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(my()->get_move_offset(), 0.05f);
  // A move of no length aims and stops.
  EXPECT_FALSE(item->move(item->position(), 0.5f, false));
  const engine::vec3 from = item->position();
  ASSERT_TRUE(item->move({from.x + 3.0f, from.y + 3.0f, from.z}, 0.5f, false));
  // An unturned emitter points up, which is 90 degrees, so aiming at 45 degrees takes a rotation
  // of 45 - 90 = -45.
  EXPECT_NEAR(ps->owner().transform().local_rotation(), 45.0f - 90.0f, 0.01f) << "the emitter's up points at the target";
  // Speed is distance over time: 3 across and 3 up is sqrt(18), about 4.24, and over 0.5 seconds
  // that makes about 8.49.
  EXPECT_NEAR(ps->start_speed.a, std::sqrt(18.0f) / 0.5f, 1e-4f);
  EXPECT_NEAR(ps->start_lifetime.a, 0.5f, 1e-6f);
  EXPECT_FALSE(ps->prewarm);
  // The clash tweens the speed up to the distance over the flight.
  ASSERT_TRUE(my()->do_battle(1.0f));
  EXPECT_TRUE(ps->prewarm);
  seconds(1.25);
  // The offset of 0.05 moves the aim from 0.5 to 0.55 of the way. The flight lasts one second, so
  // the final speed equals the distance from the base to that point.
  const float d = dist(my()->calc_move_pos(0.55f), {-4.0f, 0.0f, 0.0f});
  EXPECT_NEAR(ps->start_speed.a, d, 1e-3f);
  EXPECT_FALSE(item->need_udpate_rotation());
}

// Runs without the fixture, since it needs only the registered templates and the skill table, and
// no battle.
TEST(skill_obj_content, every_skill_row_names_a_template_of_the_game) {
  engine::runtime rt(std::make_unique<engine::manual_clock>());
  ns_skill_obj::register_templates(rt);
  auto& t = ns_skill::local_data::instance();
  t.dispose();
  ASSERT_TRUE(t.load_data(false));
  int rows = 0;
  for (int i : *t.index_list()) {
    auto d = t.get_data_using_index(i);
    if (!d || !d->is_enable()) continue;
    ++rows;
    // A row whose template is missing would fail only when that skill is used in a battle, so
    // every enabled row is looked up here.
    EXPECT_TRUE(rt.templates().has(std::string(skill_obj_item_factory::PATH) + d->filename_obj()))
        << d->index() << " " << d->filename_obj();
  }
  // Guards the loop above, which would also pass with an empty table. Adding, removing or
  // disabling a skill row means changing this number.
  EXPECT_EQ(rows, 110);
}

}  // namespace
