// Where a unit stands and how it shows: the depth rule of its position, the
// geometry of its body rect, its facing, the animation forwards and the talk
// bubble the tutorial hides and removes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/units/unit/unit_look_questions.h"
#include "game/units/unit/unit_mgr.h"
#include "unit_fixture.h"

namespace {

using ns_unit::unit;
using dir = game_enum::dir;
using st = ns_unit::unit_enum::state_type;

// Places one fielded pet, turns it, animates it and changes its state, and reads the results back
// through the unit's own questions. Position tests work from the foot point, from which the depth
// and the body rect are derived. Facing is read from the sign of the model parent's x scale. Other
// tests change what the unit depends on, such as its play data, the scene type or the installed
// answers. Where the unit takes such a thing in when it is made, the test sets it first and then
// makes a second pet.
struct unit_placement : unit_test::fielded_pet {
  static void expect_at(const unit* in_u, engine::vec3 in_p) {
    EXPECT_FLOAT_EQ(in_u->x(), in_p.x);
    EXPECT_FLOAT_EQ(in_u->y(), in_p.y);
    EXPECT_FLOAT_EQ(in_u->z(), in_p.z);
  }
  // Positive means the model is shown as drawn, negative means it is flipped.
  float body_scale_x() const { return u->transform_parent()->transform().local_scale().x; }
};

// The steps run in order on the same unit, so each expected position includes what earlier steps
// left behind. "x alone" expects y 3.5 and z 7 only because the two steps before it set them;
// moving or removing a row changes the rows after it.
TEST_F(unit_placement, z_follows_y_for_the_setters_that_place_the_unit) {
  struct step {
    const char* what;
    void (*act)(unit*);
    engine::vec3 after;
  };
  // set_position, set_x and set_z leave z as given or as it was. set_y and the world and local
  // setters copy y into z: the world position {1, 2, 9} ends with z 2, while the same vector
  // through set_position keeps 9.
  const step steps[] = {
      {"plain position", [](unit* o) { o->set_position({1.0f, 2.0f, 2.0f}); }, {1.0f, 2.0f, 2.0f}},
      {"y", [](unit* o) { o->set_y(3.5f); }, {1.0f, 3.5f, 3.5f}},
      {"z alone", [](unit* o) { o->set_z(7.0f); }, {1.0f, 3.5f, 7.0f}},
      {"x alone", [](unit* o) { o->set_x(4.0f); }, {4.0f, 3.5f, 7.0f}},
      {"plain position keeps z", [](unit* o) { o->set_position({1.0f, 2.0f, 9.0f}); }, {1.0f, 2.0f, 9.0f}},
      {"world position", [](unit* o) { o->set_position_world({1.0f, 2.0f, 9.0f}); }, {1.0f, 2.0f, 2.0f}},
      {"local position", [](unit* o) { o->set_position_local({-1.0f, 5.0f, 0.0f}); }, {-1.0f, 5.0f, 5.0f}},
      {"local y", [](unit* o) { o->set_local_y(0.5f); }, {-1.0f, 0.5f, 0.5f}},
  };
  for (const auto& s : steps) {
    s.act(u);
    SCOPED_TRACE(s.what);
    expect_at(u, s.after);
  }
  // The field's object stands at the origin, so world and local agree.
  EXPECT_FLOAT_EQ(u->local_x(), u->world_x());
  // A negative uniform scale is raised to 0 on all three axes, so it cannot mirror the unit.
  u->set_scale(-0.5f);
  EXPECT_EQ(u->scale_vec(), (engine::vec3{0.0f, 0.0f, 0.0f}));
  u->set_scale_vec({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(u->scale_vec(), (engine::vec3{1.0f, 2.0f, 3.0f}));
}

TEST_F(unit_placement, the_body_rect_stands_on_the_foot_point) {
  // The rect is given relative to the foot point: centre 1 above it, 2 wide and 2 high. With the
  // foot at (3, 1) that gives left 3 - 1 = 2, right 3 + 1 = 4, bottom 1 and top 3.
  u->data()->set_rect(lib_area::rect_center(0.0f, 1.0f, 2.0f, 2.0f));
  u->data()->set_rect_hit(std::nullopt);
  u->set_position_world({3.0f, 1.0f});
  EXPECT_FLOAT_EQ(u->left(), 2.0f);
  EXPECT_FLOAT_EQ(u->right(), 4.0f);
  EXPECT_FLOAT_EQ(u->top(), 3.0f);
  EXPECT_FLOAT_EQ(u->bottom(), 1.0f);
  EXPECT_FLOAT_EQ(u->center_y(), 2.0f);
  EXPECT_FLOAT_EQ(u->world_center_y(), 2.0f);
  // The z of the centre is the foot's y, 1, not the centre's own y, 2, so depth still follows
  // where the unit stands.
  EXPECT_EQ(u->pos_center(), (engine::vec3{3.0f, 2.0f, 1.0f}));
  // One rect, overwritten in place when the unit has moved.
  const lib_area::rect* first = &u->rect();
  u->set_x(5.0f);
  // A caller that keeps this reference sees it change: after the move to x 5 the left edge reads 5
  // - 1 = 4. Copy the rect to keep an old position.
  EXPECT_EQ(&u->rect(), first);
  EXPECT_FLOAT_EQ(first->left(), 4.0f);
  EXPECT_FLOAT_EQ(first->right(), 6.0f);
  // Without a hit rect the hit area is the body, centred half its height up.
  auto hit = u->rect_hit();
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->center_x(), 5.0f);
  EXPECT_FLOAT_EQ(hit->center_y(), 2.0f);
  EXPECT_FLOAT_EQ(hit->width(), 2.0f);
  // A hit rect of its own is offset from the foot point, flipped or not.
  u->data()->set_rect_hit(lib_area::rect_center(0.5f, 0.25f, 1.0f, 0.5f));
  hit = u->rect_hit();
  ASSERT_TRUE(hit);
  // Foot (5, 1) plus the offset (0.5, 0.25) gives (5.5, 1.25).
  EXPECT_FLOAT_EQ(hit->center_x(), 5.5f);
  EXPECT_FLOAT_EQ(hit->center_y(), 1.25f);
  EXPECT_FLOAT_EQ(hit->height(), 0.5f);
  const auto btm = u->area_rect_btm();
  ASSERT_TRUE(btm);
  // Still the centre of the body, 1 + 1 = 2; the hit rect set above, centred at 1.25, has no part
  // in it.
  EXPECT_FLOAT_EQ(btm->center_y(), 2.0f);
  // Compared by address: this is the rect held by the data itself, not a copy.
  EXPECT_EQ(&u->rect_using_collider(), &u->data()->rect());
}

TEST_F(unit_placement, a_unit_without_a_body_rect_is_a_point) {
  unit* bare = make(my, 1);
  ASSERT_TRUE(bare);
  // With no rect to read, all four edges fall back to the unit's position, so left equals right
  // and top equals bottom.
  bare->brain()->data()->dispose();  // the rects gone, the unit kept
  bare->set_position_world({2.0f, 1.0f});
  EXPECT_FLOAT_EQ(bare->left(), 2.0f);
  EXPECT_FLOAT_EQ(bare->right(), 2.0f);
  EXPECT_FLOAT_EQ(bare->top(), 1.0f);
  EXPECT_FLOAT_EQ(bare->bottom(), 1.0f);
  EXPECT_FALSE(bare->area_rect_btm());
}

TEST_F(unit_placement, the_body_flips_only_where_the_model_has_a_facing) {
  // The player's pet was turned right at its reset; its model now faces left.
  ASSERT_EQ(u->target_dir(), static_cast<int>(dir::RIGHT));
  // Changing the model's default facing does not turn the unit. Its direction is still RIGHT, so
  // asking for RIGHT again is refused and the body is first adjusted by the turn to LEFT below.
  u->data()->set_dir_default(dir::LEFT);
  EXPECT_FALSE(u->set_dir(dir::RIGHT, true));  // already facing right
  EXPECT_FALSE(u->set_dir(dir::UP, true));
  EXPECT_FALSE(u->set_dir(dir::DOWN, true));
  ASSERT_TRUE(u->set_dir(dir::LEFT, true));
  EXPECT_GT(body_scale_x(), 0.0f);
  EXPECT_FALSE(u->data()->is_flip());
  ASSERT_TRUE(u->set_dir(dir::RIGHT, true));
  EXPECT_LT(body_scale_x(), 0.0f);
  EXPECT_TRUE(u->data()->is_flip());
  ASSERT_TRUE(u->set_dir(dir::LEFT, true));
  EXPECT_GT(body_scale_x(), 0.0f);
  // Without the reset only the direction turns.
  ASSERT_TRUE(u->set_dir(dir::RIGHT, false));
  // The scale is still the positive one from the turn to LEFT, so direction and body disagree
  // until a turn with the reset.
  EXPECT_GT(body_scale_x(), 0.0f);
  EXPECT_EQ(u->target_dir(), static_cast<int>(dir::RIGHT));
  // A model without a facing never flips, though its direction turns.
  u->data()->set_dir_default(dir::NONE);
  EXPECT_FALSE(u->is_flip_enable());
  ASSERT_TRUE(u->set_dir(dir::LEFT, true));
  EXPECT_GT(body_scale_x(), 0.0f);
  EXPECT_EQ(u->target_dir(), static_cast<int>(dir::LEFT));
}

TEST_F(unit_placement, a_wandering_pet_turns_to_where_it_moved_at_most_every_tenth_of_a_second) {
  ASSERT_TRUE(u->set_state_wandering());
  // Without this the state's own walk would also move x, and the steps made by hand would not
  // decide the facing.
  u->kill_tween();  // still wandering; the test moves it by hand
  // Moves the pet one step per frame and counts the frames in which its facing changed. The
  // direction is read before the move, because the turn happens while the frame runs.
  auto walk = [&](int in_frames, float in_step, bool in_zigzag) {
    int turns = 0;
    for (int i = 0; i < in_frames; ++i) {
      const int before = u->target_dir();
      // The zigzag goes one step forward and two back, so the direction of movement changes in two
      // of every three frames.
      u->set_x(u->x() + (in_zigzag && i % 3 != 0 ? -in_step : in_step));
      frames(1);
      if (u->target_dir() != before) ++turns;
    }
    return turns;
  };
  walk(5, -0.1f, false);
  EXPECT_EQ(u->target_dir(), static_cast<int>(dir::LEFT));
  EXPECT_EQ(walk(5, 0.1f, false), 1);
  EXPECT_EQ(u->target_dir(), static_cast<int>(dir::RIGHT));
  // Back and forth by frames of 1/32 s (ten changes in half a second): at
  // most one turn in each tenth of a second.
  const int turns = walk(16, 0.1f, true);
  EXPECT_GE(turns, 1);
  // A tenth of a second is 3.2 frames, so two turns are at least four frames apart and 16 frames
  // hold no more than 16 / 4 = 4. The lower bound catches a limit that stops turning altogether.
  EXPECT_LE(turns, 4);
  EXPECT_EQ(walk(8, 0.0f, false), 0);  // standing still keeps the facing
  // Out of wandering the facing stays whatever the unit does.
  ASSERT_TRUE(u->set_state_ready());
  EXPECT_EQ(walk(8, -0.1f, false), 0);
}

TEST_F(unit_placement, the_animation_forwards_refuse_a_dead_unit_but_its_hurt_and_death) {
  auto* m = model(u);
  ASSERT_TRUE(m);
  EXPECT_TRUE(u->has_appear_ani());
  EXPECT_TRUE(u->ani_attack_start(false));
  EXPECT_TRUE(u->is_attack_ani_ing());
  EXPECT_TRUE(u->is_action_ani_ing());
  EXPECT_TRUE(u->ani_using_name(ns_unit::unit_model_controller_abstract::ANI_SKILL, false, true, false));
  EXPECT_TRUE(u->is_skill_ani_ing());
  EXPECT_TRUE(u->ani_walk());
  EXPECT_TRUE(u->is_normal_ani_ing());
  // Walking counts as a normal animation, so is_ani_ing stays false while it plays.
  EXPECT_FALSE(u->is_ani_ing());
  m->set_speed(2.0f);
  ASSERT_TRUE(u->refresh_model_speed());
  // The refresh overwrites the 2.0 set on the model with the unit's own speed.
  EXPECT_FLOAT_EQ(m->speed(), 1.0f);

  // HP is written straight into the play data, so the unit is dead by its HP without having gone
  // through a hurt or death state. The refusals below therefore come from the HP.
  play(0, 0).hp_ = 0;
  ASSERT_TRUE(u->is_dead());
  struct forward {
    const char* name;
    bool (*call)(unit*);
    bool when_dead;
  };
  // The two idle rows differ only in the first argument: forcing it lets idle play on a dead unit.
  // A new forward needs a row here with its answer for a dead unit.
  const forward forwards[] = {
      {"walk", [](unit* o) { return o->ani_walk(); }, false},
      {"appear", [](unit* o) { return o->ani_appear(); }, false},
      {"attack", [](unit* o) { return o->ani_attack_start(true); }, false},
      {"skill", [](unit* o) { return o->ani_skill(); }, false},
      {"idle", [](unit* o) { return o->ani_idle(false, true); }, false},
      {"forced idle", [](unit* o) { return o->ani_idle(true, true); }, true},
      {"hurt", [](unit* o) { return o->ani_hurt(); }, true},
      {"dead", [](unit* o) { return o->ani_dead(); }, true},
      {"by name", [](unit* o) { return o->ani_using_name("hit", false, true, false); }, true},
  };
  for (const auto& f : forwards) EXPECT_EQ(f.call(u), f.when_dead) << f.name;
  m->remove_clip(ns_unit::unit_model_controller_abstract::ANI_APPEAR);
  EXPECT_FALSE(u->has_appear_ani());
}

TEST_F(unit_placement, the_talk_bubble_hides_at_a_tutorial_step_and_goes_when_it_ends) {
  auto& mgr = ns_unit::unit_mgr::instance();
  EXPECT_FALSE(u->make_talk());  // no bubble template yet
  EXPECT_FALSE(u->dispose_talk());
  // An empty template is enough, since only the bubble's existence, parent and position are
  // checked.
  rt->templates().add("prefab/etc/talk", [](engine::game_object&) {});
  ASSERT_TRUE(u->make_talk());
  engine::game_object* bubble = u->talk();
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(u->make_talk());  // the same bubble
  EXPECT_EQ(u->talk(), bubble);
  // As a child of the unit's object, 0.8 above its origin, the bubble moves along with the unit.
  EXPECT_EQ(bubble->parent(), &u->owner());
  EXPECT_EQ(bubble->transform().local_position(), (engine::vec3{0.0f, 0.8f, 0.0f}));
  ASSERT_TRUE(mgr.dispatch_talk_icon_hide());
  EXPECT_FALSE(bubble->active_self());
  // A disabled unit has left the events and keeps its bubble.
  u->set_enabled(false);
  mgr.dispatch_talk_icon_dispose();
  EXPECT_TRUE(u->talk());
  // Enabling joins the events again, which is why the same dispatch removes the bubble this time.
  u->set_enabled(true);
  // The name is copied while the bubble still exists; after the frame the pointer must not be
  // used, so the check looks for a child by name.
  const std::string bubble_name = bubble->name();
  ASSERT_TRUE(mgr.dispatch_talk_icon_dispose());
  EXPECT_FALSE(u->talk());
  frames(1);  // the bubble is gone at the end of the frame: not read again
  EXPECT_EQ(u->owner().find_child(bubble_name), nullptr);
}

TEST_F(unit_placement, buff_icons_show_with_their_particle_and_go_with_a_reset) {
  EXPECT_FALSE(u->buff_show(2, 0.5f));  // no display
  // A display that keeps the icons shown.
  struct icons final : ns_unit::ui_scene_abstract {
    std::set<int>* shown;
    int* resets;
    icons(std::set<int>* in_shown, int* in_resets) : shown(in_shown), resets(in_resets) {}
    bool init_hp_gauge(int, engine::game_object*) override { return false; }
    bool refresh_hp_gauge(std::int64_t, std::int64_t, std::int64_t) override { return true; }
    bool set_hp_gauge_visible(bool) override { return true; }
    bool buff_show(int i, unit*, float) override { return shown->insert(i).second; }
    bool buff_hide(int i) override { return shown->erase(i) > 0; }
    bool reset_buff() override {
      ++*resets;
      shown->clear();
      return true;
    }
    void dispose() override {}
  };
  struct looks final : ns_unit::unit_look_questions {
    std::set<int>* shown;
    int* resets;
    looks(std::set<int>* in_shown, int* in_resets) : shown(in_shown), resets(in_resets) {}
    std::unique_ptr<ns_unit::ui_scene_abstract> make_ui_scene() override {
      return std::make_unique<icons>(shown, resets);
    }
  };
  std::set<int> shown;
  int resets = 0;
  ns_seam::scoped_answer<ns_unit::unit_look_questions> display(std::make_unique<looks>(&shown, &resets));
  // The display is taken when a unit is made, so the fixture's pet has none and a new one is made
  // after the answer is installed.
  unit* v = make(my, 1);
  ASSERT_TRUE(v && v->ui_scene());
  ASSERT_TRUE(v->buff_show(2, 0.5f));
  EXPECT_FALSE(v->buff_show(2, 0.5f));  // already shown: no second particle
  EXPECT_EQ(buff_particles_shown, 1);
  ASSERT_TRUE(v->buff_hide(2));
  EXPECT_FALSE(v->buff_hide(2));
  EXPECT_EQ(buff_particles_hidden, 1);
  ASSERT_TRUE(v->buff_show(3, 0.5f));
  // Making the unit may already have reset the buffs, so the count is compared with its value just
  // before the call.
  const int before = resets;
  ASSERT_TRUE(v->reset(false));
  EXPECT_GT(resets, before);
  EXPECT_TRUE(shown.empty());
}

TEST_F(unit_placement, the_world_hp_bar_is_enabled_by_scene_side_and_capture) {
  using scene = ns_scene::scene_enum::type;
  ns_unit::pet::pet_list_enemy enemy;
  unit* e = make(enemy, 0);
  ASSERT_TRUE(e);
  struct row {
    scene type;
    bool mine, enemy;
  };
  // In GAME only the enemy's bar is enabled; the two other scenes enable both sides.
  for (const row r : {row{scene::GAME, false, true}, row{scene::GAME_CONTROL, true, true},
                      row{scene::DUNGEON_MAZE, true, true}}) {
    set_scene_type(static_cast<int>(r.type));
    EXPECT_EQ(u->is_hp_gauge_enable(), r.mine) << static_cast<int>(r.type);
    EXPECT_EQ(e->is_hp_gauge_enable(), r.enemy) << static_cast<int>(r.type);
    // Only the real-time scene shows it; the turn-based HUD carries HP.
    e->reset(false);
    EXPECT_EQ(e->is_hp_gauge_visible(), r.type == scene::GAME) << static_cast<int>(r.type);
  }
}

TEST_F(unit_placement, the_brain_answers_which_state_the_unit_is_in) {
  struct row {
    st state;
    bool hurt, attack, wandering, skill_ing, dead, dead_ani, appear;
  };
  // Each state answers yes to at most one column, and IDLE to none. DEAD is the last row, so no
  // row depends on leaving it.
  const row rows[] = {
      {st::IDLE, false, false, false, false, false, false, false},
      {st::HURT, true, false, false, false, false, false, false},
      {st::ATTACK, false, true, false, false, false, false, false},
      {st::WANDERING, false, false, true, false, false, false, false},
      {st::USE_SKILL, false, false, false, true, false, false, false},
      {st::DEAD_ANI, false, false, false, false, false, true, false},
      {st::APPEAR, false, false, false, false, false, false, true},
      {st::DEAD, false, false, false, false, true, false, false},
  };
  auto* b = u->brain();
  for (const auto& r : rows) {
    // The brain is driven directly, so DEAD is entered while the pet still has HP: is_state_dead
    // tells the state, not the HP.
    ASSERT_TRUE(b->change_state(r.state)) << static_cast<int>(r.state);
    SCOPED_TRACE(static_cast<int>(r.state));
    EXPECT_EQ(b->current_state(), b->get_state(r.state));
    EXPECT_EQ(b->is_state_hurt(), r.hurt);
    EXPECT_EQ(u->is_state_attack(), r.attack);
    EXPECT_EQ(u->is_state_wandering(), r.wandering);
    EXPECT_EQ(u->is_state_skill_ing(), r.skill_ing);
    EXPECT_EQ(u->is_state_skill_use(), r.skill_ing);
    EXPECT_EQ(u->is_state_dead(), r.dead);
    EXPECT_EQ(u->is_state_dead_ani(), r.dead_ani);
    EXPECT_EQ(u->is_state_appear(), r.appear);
  }
  ASSERT_TRUE(b->reset_state());
  // After a reset there is no current state at all, so code that reads it must expect null.
  EXPECT_EQ(b->current_state(), nullptr);
}

TEST_F(unit_placement, only_a_living_unit_with_an_attack_object_enters_attack) {
  // The turn-based scenes make no attack object.
  EXPECT_FALSE(u->unit_attack());
  EXPECT_FALSE(u->set_state_attack());
  // The attack object is decided when the unit is made, so the scene is changed first and a new
  // pet made; the fixture's pet stays without one.
  set_scene_type(static_cast<int>(ns_scene::scene_enum::type::GAME));
  unit* fighter = make(my, 1);
  ASSERT_TRUE(fighter && fighter->unit_attack());
  ns_unit::unit_mgr::instance().battle_start(fighter);
  ASSERT_TRUE(fighter->set_state_attack());
  EXPECT_TRUE(fighter->is_state_attack());
  // Leaves ATTACK first, so that the refusal below cannot be hidden by a state that was already
  // there.
  ASSERT_TRUE(fighter->set_state_ready());
  play(0, 1).hp_ = 0;
  EXPECT_FALSE(fighter->set_state_attack());
  EXPECT_FALSE(fighter->is_state_attack());
}

}  // namespace
