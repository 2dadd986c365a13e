// The units' looks: the skeletal model controller (init once, attack
// moments, missing animations), the render object's hurt flash and
// knock-back, the world HP bar, and the mirrored interface model.
#include "tests/game_fx/fx_fixture.h"

#include "engine/motion/skeleton_data.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/fx/unit/gauges.h"
#include "game/fx/unit/model_obj.h"
#include "game/fx/unit/model_obj_ui.h"
#include "game/fx/unit/unit_model_controller_skeleton.h"
#include "game/fx/unit/unit_model_controller_sprite.h"
#include "game/fx/unit/unit_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit.h"

namespace {

// A creature rig with the names the controller plays: idle, attack with its
// "attack" moment at 0.25 s, skill, death, appear and walk, but no "damage";
// bones bullet1, bullet2 and hit.
const char* k_creature_rig = R"({
  "format": "cm-rig", "version": 1,
  "skeleton": { "name": "critter" },
  "bones": [
    { "name": "root" },
    { "name": "main", "parent": "root", "y": 0.5 },
    { "name": "hit", "parent": "main", "y": 0.1 },
    { "name": "bullet1", "parent": "main", "x": 0.6 },
    { "name": "bullet2", "parent": "main", "x": 0.7 }
  ],
  "slots": [ { "name": "body", "bone": "main", "attachment": "body" } ],
  "skins": { "default": { "body": { "body": { "sprite": "tile", "width": 1, "height": 1 } } } },
  "events": { "attack": { "int": 0 }, "skill": { "int": 0 } },
  "animations": {
    "idle": { "duration": 1, "timelines": [ { "type": "translate", "bone": "main", "keys": [ { "time": 0, "value": [0, 0] } ] } ] },
    "attack": { "duration": 0.5, "timelines": [ { "type": "event", "keys": [ { "time": 0.25, "name": "attack" } ] } ] },
    "skill": { "duration": 0.5, "timelines": [ { "type": "event", "keys": [ { "time": 0.25, "name": "skill", "int": 3 } ] } ] },
    "death": { "duration": 0.5, "timelines": [] },
    "appear": { "duration": 0.5, "timelines": [] },
    "walk": { "duration": 0.5, "timelines": [] }
  }
})";

// Parses the rig afresh on each call, so models do not share skeleton data, and returns null if
// the JSON does not parse. Every sprite name resolves to the same small sprite; the resolver holds
// it by shared pointer, which in turn was built on the texture.
std::shared_ptr<engine::skeleton_data> make_creature_rig() {
  std::string error;
  auto data = engine::skeleton_data::parse(k_creature_rig, error);
  if (!data) return nullptr;
  auto tex = std::make_shared<engine::texture>(8, 8, 0xffffffffu);
  auto spr = std::make_shared<engine::sprite>(tex, engine::irect{0, 0, 4, 4});
  data->resolve_sprites([spr](const std::string&) { return spr; });
  return data;
}

// Shared ground for the tests below. Nothing made here is initialised: each test calls init
// itself, so it can check refusals and the state before and after. Times are chosen around the
// rig's moments, with frames(n) advancing n/32 s and seconds() taking the same clock in seconds.
struct unit_view_fixture : fx_fixture {
  bool make_lists() const override { return false; }

  // A bare unit object with a rigged model child.
  struct rigged {
    engine::game_object* root = nullptr;
    ns_unit::unit* unit = nullptr;
    ns_unit::unit_model_controller_skeleton* ctrl = nullptr;
    ns_unit::model_obj* obj = nullptr;
  };
  // The skeleton gets its data before the controller is added and long before init, so the
  // controller finds a ready rig. The model child sits at the unit's origin, which makes bone
  // positions in the world equal to the given position plus the bone offsets. The returned
  // pointers do not own anything.
  rigged make_rigged(engine::vec3 at = {}) {
    rigged r;
    r.root = rt->create_object("unit", contents);
    r.root->transform().set_position(at);
    r.unit = r.root->add_component<ns_unit::unit>();
    engine::game_object* model = r.root->create_child("model");
    auto* sk = model->add_component<engine::skeleton_renderer>();
    sk->set_data(make_creature_rig());
    r.ctrl = model->add_component<ns_unit::unit_model_controller_skeleton>();
    r.obj = model->add_component<ns_unit::model_obj>();
    return r;
  }
  // The strong-tint fade of a render object's material (the drawn model's or
  // the interface image's).
  template <class M>
  static float tint_fade(const M* o) {
    // Reads the value back from the material, so it shows what the effect last wrote, not the
    // effect's own bookkeeping.
    return ns_shader::shader_helper_ssu::instance().get_value_float(o->material(),
                                                                  ns_shader::shader_helper_ssu::STRONG_TINT_FADE);
  }
};

TEST_F(unit_view_fixture, the_controller_initialises_once_and_only_with_a_unit) {
  rigged r = make_rigged();
  // A refused init must leave the controller uninitialised, so that the proper call after it still
  // works.
  EXPECT_FALSE(r.ctrl->init(nullptr));
  EXPECT_FALSE(r.ctrl->did_init());
  ASSERT_TRUE(r.ctrl->init(r.unit));
  EXPECT_FALSE(r.ctrl->init(r.unit));
  EXPECT_FALSE(r.ctrl->init());
  // Subscribed once: one skill moment raises once.
  int skills = 0;
  // The skill event carries 3 in its key, while the rig's default for that event is 0; seeing 3
  // proves the key's own value is passed on.
  int value = 0;
  r.ctrl->event_skill.add(&skills, [&](int v) {
    ++skills;
    value = v;
  });
  ASSERT_TRUE(r.ctrl->ani_skill());
  // This runs past both the event at 0.25 s and the end of the animation at 0.5 s. A double
  // subscription would make the count 2.
  seconds(0.75);
  EXPECT_EQ(skills, 1);
  EXPECT_EQ(value, 3);
}

TEST_F(unit_view_fixture, a_secondary_model_mirrors_the_animations_the_main_one_accepts) {
  rigged r = make_rigged();
  engine::game_object* weapon = r.root->create_child("weapon");
  weapon->add_component<engine::skeleton_renderer>()->set_data(make_creature_rig());
  auto* sub = weapon->add_component<ns_unit::unit_model_controller_skeleton_sub>();
  // The secondary controller has to be in the list before the main one is initialised, because the
  // main init is what binds it to its model.
  r.ctrl->sub_list_.emplace_back(sub);
  ASSERT_TRUE(r.ctrl->init(r.unit));
  ASSERT_NE(sub->model(), nullptr);
  ASSERT_TRUE(r.ctrl->ani_attack(false));
  EXPECT_EQ(sub->model()->current_ani_name(), "attack");
  EXPECT_FALSE(r.ctrl->ani_hurt());  // the rig has no "damage": neither plays it
  // The main controller refuses first, so the secondary keeps its old animation rather than
  // drifting away from the main one.
  EXPECT_EQ(sub->model()->current_ani_name(), "attack");
  ASSERT_TRUE(r.ctrl->stop());
  // Stopping reaches the secondary too, and an empty name means that nothing is playing.
  EXPECT_EQ(sub->model()->current_ani_name(), "");
}

TEST_F(unit_view_fixture, an_attack_is_raised_once_at_its_moment_with_its_critical_flag_and_bullets) {
  rigged r = make_rigged({2.0f, 0.0f, 0.0f});
  ASSERT_TRUE(r.ctrl->init(r.unit));
  std::vector<std::pair<bool, std::size_t>> attacks;
  int ends = 0;
  // The position list is optional; an absent list is counted as zero bullets so that the size can
  // be compared without a crash.
  r.ctrl->event_attack.add(&attacks, [&](bool crit, const ns_unit::unit_model_controller_abstract::pos_list& l) {
    attacks.emplace_back(crit, l ? l->size() : 0);
  });
  r.ctrl->event_attack_ani_end.add(&ends, [&] { ++ends; });
  ASSERT_TRUE(r.ctrl->ani_attack(true));
  EXPECT_TRUE(r.ctrl->is_ani_ing_attack());
  // 0.375 s lies between the attack moment at 0.25 s and the end at 0.5 s, so the attack has been
  // raised but its end has not.
  seconds(0.375);
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_TRUE(attacks[0].first);
  EXPECT_EQ(attacks[0].second, 2u);  // bullet1 and bullet2
  EXPECT_EQ(ends, 0);
  // The total is now 0.625 s, past the end of the animation.
  seconds(0.25);
  EXPECT_EQ(attacks.size(), 1u);  // the completion does not raise it again
  EXPECT_EQ(ends, 1);
  // A second attack before the first is raised raises the first first.
  ASSERT_TRUE(r.ctrl->ani_attack(false));
  ASSERT_TRUE(r.ctrl->ani_attack(true));
  // No time has passed between the two calls, so the second entry can only come from the waiting
  // first attack. Its flag is false, as that attack was not critical; the critical one is still
  // waiting.
  ASSERT_EQ(attacks.size(), 2u);
  EXPECT_FALSE(attacks[1].first);
  // The hit bone is 0.1 above main, which is 0.5 above the root, so with the unit at (2, 0) the
  // point is (2, 0.6).
  const engine::vec2 hit = r.ctrl->get_hit_pos();
  EXPECT_NEAR(hit.x, 2.0f, 1e-4f);
  EXPECT_NEAR(hit.y, 0.6f, 1e-4f);
}

TEST_F(unit_view_fixture, a_missing_animation_does_not_start_and_leaves_nothing_waiting) {
  rigged r = make_rigged();
  ASSERT_TRUE(r.ctrl->init(r.unit));
  int hurt_ends = 0;
  r.ctrl->event_hurt_ani_end.add(&hurt_ends, [&] { ++hurt_ends; });
  // Idle is started first so that the refusals below have a running animation they could wrongly
  // disturb.
  ASSERT_TRUE(r.ctrl->ani_idle(true, false));
  EXPECT_FALSE(r.ctrl->ani_hurt());  // the rig has no "damage"
  EXPECT_FALSE(r.ctrl->is_ani_ing_hurt());
  // A refused animation must not replace the current one, nor leave the controller believing that
  // a hurt is under way.
  EXPECT_TRUE(r.ctrl->is_ani_ing_idle());
  EXPECT_FALSE(r.ctrl->ani_dodge());
  // An empty name is refused like an unknown one.
  EXPECT_FALSE(r.ctrl->ani_start("", false, false, false, 1.0f));
  // Idle plays once and restarts itself from its completion.
  seconds(2.5);
  // Idle lasts one second, so it has completed twice by now and must have been started again each
  // time.
  EXPECT_TRUE(r.ctrl->is_ani_ing_idle());
  EXPECT_EQ(hurt_ends, 0);
  // A controller whose object has no rig stays initialised and refuses all.
  engine::game_object* bare = rt->create_object("bare");
  auto* u = bare->add_component<ns_unit::unit>();
  auto* c = bare->add_component<ns_unit::unit_model_controller_skeleton>();
  // Init needs a unit but not a rig; without a rig the later calls fail one by one, and the bullet
  // positions come back empty.
  EXPECT_TRUE(c->init(u));
  EXPECT_FALSE(c->ani_idle(true, true));
  EXPECT_FALSE(c->has_ani("idle"));
  EXPECT_FALSE(c->get_bullet_pos_list().has_value());
}

TEST_F(unit_view_fixture, the_hurt_flash_fades_in_real_time_ends_by_itself_and_restarts) {
  rigged r = make_rigged();
  ASSERT_TRUE(r.obj->init(r.root));
  // A flash of zero length is refused and leaves no flash running.
  EXPECT_FALSE(r.obj->set_twinkle(0.0f));
  EXPECT_FALSE(r.obj->is_twinkle_ing());
  ASSERT_TRUE(r.obj->set_twinkle(0.75f));
  EXPECT_FLOAT_EQ(tint_fade(r.obj), 0.7f);
  // The flash starts at 0.7 and falls evenly over the first half of its 0.75 s, so halfway through
  // the fall it reads 0.35.
  frames(6);  // 0.1875 s: half of the fall of 0.375 s
  EXPECT_NEAR(tint_fade(r.obj), 0.35f, 0.02f);
  // Game pause does not hold it: the flash runs on real time.
  rt->set_time_scale(0.0f);
  // 14 frames, or 0.4375 s, have now passed: the tint has reached zero, but the flash still counts
  // as running until its full 0.75 s are over.
  frames(8);
  EXPECT_FLOAT_EQ(tint_fade(r.obj), 0.0f);
  EXPECT_TRUE(r.obj->is_twinkle_ing());
  // 26 frames make 0.8125 s, past the full length.
  frames(12);
  EXPECT_FALSE(r.obj->is_twinkle_ing());
  rt->set_time_scale(1.0f);
  // The drawn model carries the effect.
  ASSERT_TRUE(r.obj->set_twinkle(0.75f));
  // The renderer's own copy of the tint is read here, so a frame is run first. One frame takes the
  // fade from 0.7 to about 0.64, still above the bound.
  frames(1);
  auto* sk = r.root->find_child("model")->get_component<engine::skeleton_renderer>();
  EXPECT_GT(sk->mat.strong_tint.a, 0.5f);
  EXPECT_TRUE(r.obj->is_twinkle_ing());
  // Reset ends the flash at once and clears the tint, without waiting for a frame.
  ASSERT_TRUE(r.obj->reset_twinkle());
  EXPECT_FALSE(r.obj->is_twinkle_ing());
  EXPECT_FLOAT_EQ(tint_fade(r.obj), 0.0f);
}

TEST_F(unit_view_fixture, knock_back_moves_the_unit_away_from_the_other_side) {
  rigged r = make_rigged({1.0f, 1.0f, 0.0f});
  ASSERT_TRUE(r.obj->init(r.root));
  // Without the other side's position there is no direction to move in, so the call fails.
  EXPECT_FALSE(r.obj->knock_back_real(r.unit, 1.0f));  // no side positions
  field_answers->other_side = engine::vec2{4.0f, 5.0f};
  ASSERT_TRUE(r.obj->knock_back_real(r.unit, 2.0f));
  EXPECT_EQ(r.obj->current_move_state(), ns_unit::model_obj::move_state::KNOCK_BACK_REAL);
  // Half a second and one more frame are enough for the move to finish and the state to clear. The
  // check further down shows that after 0.25 s the state is still held.
  seconds(0.5);
  frames(1);
  // Direction (3, 4) / 5: two units back along it.
  const engine::vec3 p = r.root->transform().position();
  // Two units along (0.6, 0.8) are 1.2 and 1.6, taken from the start at (1, 1).
  EXPECT_NEAR(p.x, 1.0f - 1.2f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f - 1.6f, 1e-4f);
  EXPECT_EQ(r.obj->current_move_state(), ns_unit::model_obj::move_state::NONE);
  // Standing on the other side's point: no move, but the state holds.
  r.root->transform().set_position({4.0f, 5.0f, 0.0f});
  // The offset to the other side has zero length, so it gives no direction. The call still
  // succeeds and holds the state for the usual time, and the position must stay a plain number at
  // 4.
  ASSERT_TRUE(r.obj->knock_back_real(r.unit, 2.0f));
  seconds(0.25);
  EXPECT_EQ(r.obj->current_move_state(), ns_unit::model_obj::move_state::KNOCK_BACK_REAL);
  EXPECT_NEAR(r.root->transform().position().x, 4.0f, 1e-5f);
}

TEST_F(unit_view_fixture, an_interface_model_lunges_steps_back_and_rests_where_it_began) {
  using state = ns_unit::model_obj_ui::move_state;
  rigged r = make_rigged();  // a unit of no side: it lunges downwards
  engine::game_object* o = rt->create_object("ui_model", contents);
  // The rest height is 1 and not 0, so returning to the start can be told apart from returning to
  // the origin.
  o->transform().set_local_position({0.0f, 1.0f, 0.0f});
  auto* m = o->add_component<ns_unit::model_obj_ui>();
  ASSERT_TRUE(m->init(o));
  // Reads the height anew at each call, since the model moves between the checks.
  auto y = [&] { return o->transform().local_position().y; };
  ASSERT_TRUE(m->attack_move(r.unit));
  EXPECT_EQ(m->current_move_state(), state::ATTACK_MOVE);
  EXPECT_FALSE(m->attack_move(r.unit));    // one lunge at a time
  EXPECT_FALSE(m->knock_back_little(0));  // nor a step back meanwhile
  // Three frames are well inside the lunge, so the model must be below its rest height.
  frames(3);
  EXPECT_LT(y(), 1.0f);
  seconds(0.5);
  EXPECT_EQ(m->current_move_state(), state::NONE);
  // The model must land exactly on its start, otherwise repeated lunges would let it creep away.
  EXPECT_FLOAT_EQ(y(), 1.0f);
  ASSERT_TRUE(m->knock_back_little(0));
  EXPECT_EQ(m->current_move_state(), state::KNOCK_BACK);
  seconds(0.25);
  EXPECT_EQ(m->current_move_state(), state::NONE);
  EXPECT_FLOAT_EQ(y(), 1.0f);
  // The whole unit's knock-back holds the state until its move is done.
  ASSERT_TRUE(m->knock_back_real(r.unit, 1.0f));
  // The three moves share one state, so a lunge is refused during this knock-back as well.
  EXPECT_FALSE(m->attack_move(r.unit));
  seconds(0.5);
  EXPECT_EQ(m->current_move_state(), state::NONE);
  // A reset in mid-lunge puts it back at rest.
  ASSERT_TRUE(m->attack_move(r.unit));
  // The lunge is stopped while the model is displaced; clearing the state alone would leave it
  // hanging below its rest height.
  frames(2);
  ASSERT_TRUE(m->reset());
  EXPECT_EQ(m->current_move_state(), state::NONE);
  EXPECT_FLOAT_EQ(y(), 1.0f);
}

TEST_F(unit_view_fixture, an_interface_model_flashes_like_the_drawn_one_each_flash_on_its_own) {
  engine::game_object* o = rt->create_object("ui_model", contents);
  // The image is added before init, and the model takes its material from it.
  o->add_component<engine::ui::image>();
  auto* m = o->add_component<ns_unit::model_obj_ui>();
  ASSERT_TRUE(m->init(o));
  ASSERT_NE(m->material(), nullptr);
  EXPECT_FALSE(m->set_twinkle_appear(0.0f));
  EXPECT_FALSE(m->is_twinkle_appear_ing());
  ASSERT_TRUE(m->set_twinkle_appear(0.75f));
  // The appear flash peaks at 1.0, the hurt flash at 0.7. Both write the same tint value, so the
  // reading shows which one wrote last.
  EXPECT_FLOAT_EQ(tint_fade(m), 1.0f);
  frames(6);  // half of the fall of 0.375 s
  EXPECT_NEAR(tint_fade(m), 0.5f, 0.03f);
  // The hurt flash starts at its own peak; the appear flash keeps running.
  ASSERT_TRUE(m->set_twinkle(0.75f));
  EXPECT_FLOAT_EQ(tint_fade(m), 0.7f);
  EXPECT_TRUE(m->is_twinkle_appear_ing());
  ASSERT_TRUE(m->reset_twinkle());
  EXPECT_FALSE(m->is_twinkle_ing());
  EXPECT_TRUE(m->is_twinkle_appear_ing());
  // Resetting the hurt flash zeroes the shared tint even though the appear flash is still counted
  // as running.
  EXPECT_FLOAT_EQ(tint_fade(m), 0.0f);
  // With the six frames above this makes 26, or 0.8125 s, since the appear flash began.
  frames(20);  // past the appear flash's 0.75 s
  EXPECT_FALSE(m->is_twinkle_appear_ing());
  EXPECT_FLOAT_EQ(tint_fade(m), 0.0f);
}

TEST_F(unit_view_fixture, the_fan_out_gathers_its_units_render_objects_and_sorting_parts) {
  rigged r = make_rigged();
  // The controller, the render object, the sorting part and the fan-out all sit on this one
  // object.
  engine::game_object* model = &r.ctrl->owner();
  model->add_component<ns_unit::unit_layer>()->order_ = 2;
  auto* fan = model->add_component<ns_unit::model_controller>();
  EXPECT_FALSE(fan->init(nullptr));
  // This one call also initialises the controller and the render object, which the checks below
  // confirm; neither was initialised by hand.
  ASSERT_TRUE(fan->init(r.unit));
  EXPECT_FALSE(fan->init(r.unit));
  EXPECT_TRUE(r.ctrl->did_init());
  EXPECT_EQ(fan->unit_model_controller(), r.ctrl);
  EXPECT_EQ(fan->get_model_obj(0), r.obj);
  // An index past the end or below zero gives null, so callers can probe without knowing the
  // count.
  EXPECT_EQ(fan->get_model_obj(1), nullptr);
  EXPECT_EQ(fan->get_model_obj(-1), nullptr);
  EXPECT_TRUE(r.obj->did_init());
  EXPECT_EQ(r.obj->game_obj_parent(), r.root);
  ASSERT_TRUE(fan->refresh_sorting_order(10));
  // The part's own order of 2 is added to the base of 10.
  EXPECT_EQ(model->get_component<engine::skeleton_renderer>()->order_in_layer(), 12);
  EXPECT_FALSE(fan->refresh_sorting_order(-1));
}

TEST_F(unit_view_fixture, the_world_bar_clamps_its_ratio_and_tweens_to_changes) {
  using ns_unit::hp_ratio;
  // A maximum of zero gives an empty bar instead of a division by zero; HP outside the range is
  // clamped to 0 or 1.
  EXPECT_FLOAT_EQ(hp_ratio(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(hp_ratio(150, 100), 1.0f);
  EXPECT_FLOAT_EQ(hp_ratio(-5, 100), 0.0f);
  EXPECT_FLOAT_EQ(hp_ratio(25, 100), 0.25f);
  engine::game_object* bar = rt->create_object("bar");
  auto* fill_obj = bar->create_child("fill");
  fill_obj->add_component<engine::sprite_renderer>();
  auto* fill = fill_obj->add_component<ns_unit::world_fill_bar>();
  auto* g = bar->add_component<ns_unit::hp_gauge>();
  g->img_gauge_ = engine::ref<ns_unit::world_fill_bar>(fill);
  ns_unit::ui_scene ui;
  // Without a bar attached there is nothing to refresh, so the call reports failure.
  EXPECT_FALSE(ui.refresh_hp_gauge(1, 1, 1));
  ASSERT_TRUE(ui.init_hp_gauge(ns_unit::hp_gauge_type::ENEMY_TEAM, bar));
  // The arguments are current, previous and maximum HP. Equal current and previous values set the
  // bar at once, with no tween.
  ASSERT_TRUE(ui.refresh_hp_gauge(150, 150, 100));
  EXPECT_FLOAT_EQ(g->fill(), 1.0f);
  ASSERT_TRUE(ui.refresh_hp_gauge(50, 100, 100));
  EXPECT_FLOAT_EQ(g->fill(), 1.0f);  // tweened over one second
  seconds(0.5);
  EXPECT_GT(g->fill(), 0.5f);
  EXPECT_LT(g->fill(), 1.0f);
  // 1.125 s in total, past the one-second tween from 1.0 to 0.5.
  seconds(0.625);
  EXPECT_FLOAT_EQ(g->fill(), 0.5f);
  // A later change kills the running tween.
  ASSERT_TRUE(ui.refresh_hp_gauge(20, 50, 100));
  // The bar is a quarter of the way from 0.5 down to 0.2 when the next change cuts in.
  seconds(0.25);
  ASSERT_TRUE(ui.refresh_hp_gauge(80, 80, 100));
  EXPECT_FLOAT_EQ(g->fill(), 0.8f);
  // Had the old tween survived, it would have pulled the bar down to 0.2 by now.
  seconds(1.0);
  EXPECT_FLOAT_EQ(g->fill(), 0.8f);
  // The fill keeps the bar's left edge.
  EXPECT_NEAR(fill_obj->transform().local_position().x, -(1.0f - 0.8f) * 0.5f, 1e-5f);
  ASSERT_TRUE(ui.set_hp_gauge_visible(false));
  EXPECT_FALSE(bar->active_self());
}

TEST_F(unit_view_fixture, a_skeletal_interface_model_can_be_mirrored_before_and_after_it_is_ready) {
  engine::game_object* canvas = rt->create_object("canvas");
  canvas->add_component<engine::ui::canvas>();
  canvas->add_component<engine::ui::rect_transform>();
  engine::game_object* root = canvas->create_child("pet_ui");
  auto* rect = root->add_component<engine::ui::rect_transform>();
  engine::game_object* model = root->create_child("model");
  model->add_component<engine::ui::rect_transform>();
  // A scale other than 1 shows that mirroring changes only the sign of x and keeps the size.
  model->transform().set_local_scale({0.8f, 0.8f, 1.0f});
  auto* g = model->add_component<engine::skeleton_graphic>();
  auto* ui = root->add_component<ns_unit::unit_ui_skeleton>();
  ui->rect_transform_ = engine::ref<engine::ui::rect_transform>(rect);
  ui->model_obj_ = engine::ref<engine::skeleton_graphic>(g);
  int ready = 0;
  ui->event_init_complete.add(&ready, [&] { ++ready; });
  ASSERT_TRUE(ui->init());
  // No rig yet: the wish is kept.
  EXPECT_FALSE(ui->set_flip(true));
  EXPECT_TRUE(ui->is_flip_reserved());
  frames(4);
  EXPECT_EQ(ready, 0);
  // The rig arrives late; within two frames the picture completes its init, raises the event and
  // applies the stored flip.
  g->set_data(make_creature_rig());
  frames(2);
  EXPECT_EQ(ready, 1);
  ASSERT_NE(ui->model(), nullptr);
  EXPECT_FLOAT_EQ(model->transform().local_scale().x, -0.8f);
  EXPECT_FLOAT_EQ(model->transform().local_scale().y, 0.8f);
  ASSERT_TRUE(ui->set_flip(false));
  EXPECT_FLOAT_EQ(model->transform().local_scale().x, 0.8f);
  EXPECT_TRUE(ui->ani_attack());
  // 1.25 s is past the 0.5 s attack, after which the picture returns to idle by itself. Becoming
  // ready is still reported only once.
  frames(40);
  EXPECT_EQ(ui->model()->current_ani_name(), "idle");
  EXPECT_EQ(ready, 1);
}

TEST_F(unit_view_fixture, the_hud_bar_drops_at_once_follows_over_a_second_and_its_text_counts_after_a_pause) {
  engine::game_object* canvas = rt->create_object("hud");
  canvas->add_component<engine::ui::canvas>();
  canvas->add_component<engine::ui::rect_transform>();
  engine::game_object* bar = canvas->create_child("hp");
  bar->add_component<engine::ui::rect_transform>();
  auto* ani = bar->add_component<ns_unit::hp_gauge_ani>();
  auto* lag = bar->create_child("lag")->add_component<engine::ui::image>();
  auto* real = bar->create_child("real")->add_component<engine::ui::image>();
  ani->img_gauge_ = engine::ref<engine::ui::image>(lag);
  ani->img_gauge_real_ = engine::ref<engine::ui::image>(real);
  engine::game_object* hud_obj = canvas->create_child("hud_hp");
  auto* txt = hud_obj->add_component<engine::ui::text>();
  auto* hud = hud_obj->add_component<ns_unit::hp_gauge_hud>();
  // The bar listens for team 1; the first argument of each raise below is the team, followed by
  // current, previous and maximum HP.
  hud->team_ = 1;
  hud->gauge_ = engine::ref<ns_unit::hp_gauge_ani>(ani);
  hud->txt_hp_ = engine::ref<engine::ui::text>(txt);
  auto& pets = ns_unit::pet::pet_mgr::instance();
  hud->add_event();
  // Current equals previous, so both bars and the text take their values at once.
  pets.event_hp_refresh.raise(1, 80, 80, 100);
  EXPECT_FLOAT_EQ(real->fill_amount(), 0.8f);
  EXPECT_FLOAT_EQ(lag->fill_amount(), 0.8f);
  EXPECT_EQ(txt->get_text(), "80/100");
  pets.event_hp_refresh.raise(0, 10, 80, 100);  // the other side's
  EXPECT_FLOAT_EQ(real->fill_amount(), 0.8f);
  // Damage: the real bar at once, the lagging bar over one second, the
  // count from 0.3 s to 1.3 s.
  pets.event_hp_refresh.raise(1, 50, 80, 100);
  EXPECT_FLOAT_EQ(real->fill_amount(), 0.5f);
  // Still inside the 0.3 s pause, so the text shows the old HP while the lagging bar is already on
  // its way from 0.8 to 0.5.
  seconds(0.25);
  EXPECT_EQ(txt->get_text(), "80/100");
  EXPECT_GT(lag->fill_amount(), 0.5f);
  // At 1.125 s the lagging bar has arrived, but the count runs on until 1.3 s.
  seconds(0.875);
  EXPECT_FLOAT_EQ(lag->fill_amount(), 0.5f);
  EXPECT_NE(txt->get_text(), "50/100");
  // 1.375 s in total, so the count is over.
  seconds(0.25);
  EXPECT_EQ(txt->get_text(), "50/100");
  // Healing: the real bar jumps only when the lagging bar arrives.
  pets.event_hp_refresh.raise(1, 90, 50, 100);
  // Halfway through the heal the real bar must still show the old 0.5.
  seconds(0.5);
  EXPECT_FLOAT_EQ(real->fill_amount(), 0.5f);
  seconds(0.625);
  EXPECT_FLOAT_EQ(real->fill_amount(), 0.9f);
  // The manager is a singleton, so the bar has to leave its event explicitly; the raise after this
  // must change nothing.
  hud->remove_event();
  pets.event_hp_refresh.raise(1, 5, 90, 100);
  EXPECT_FLOAT_EQ(real->fill_amount(), 0.9f);
}

TEST_F(unit_view_fixture, a_sorting_part_keeps_its_order_above_the_base) {
  engine::game_object* a = rt->create_object("a");
  a->add_component<engine::sprite_renderer>();
  // With no order given, the part takes its renderer's order at init: 0 here, and 5 for the second
  // object.
  auto* with = a->add_component<ns_unit::unit_layer>();
  engine::game_object* b = rt->create_object("b");
  b->add_component<engine::sprite_renderer>()->set_order_in_layer(5);
  auto* plain = b->add_component<ns_unit::unit_layer>();
  // Set on the template before its init: a's part sits 3 above the base.
  engine::game_object* c = rt->create_object("c");
  c->add_component<engine::sprite_renderer>();
  // A component added to an active object initialises straight away. Keeping the object inactive
  // lets the order be set first, as a template would have it.
  c->set_active(false);
  auto* three = c->add_component<ns_unit::unit_layer>();
  three->order_ = 3;
  c->set_active(true);
  EXPECT_EQ(with->order(), 0);
  EXPECT_EQ(plain->order(), 5);
  EXPECT_FALSE(three->refresh_order(-1));
  ASSERT_TRUE(three->refresh_order(100));
  EXPECT_EQ(c->get_component<engine::sprite_renderer>()->order_in_layer(), 103);
  ASSERT_TRUE(plain->refresh_order(100));
  // The order of 5 found at init is kept as an offset, so a base of 100 gives 105.
  EXPECT_EQ(b->get_component<engine::sprite_renderer>()->order_in_layer(), 105);
  plain->set_layer_name("field");
  EXPECT_EQ(plain->layer_name(), "field");
}

// A frame-animated body whose clips end by calling onAniEnd.
engine::animator* add_states(engine::game_object* in_obj, std::initializer_list<const char*> in_names) {
  auto* a = in_obj->add_component<engine::animator>();
  for (const char* n : in_names) {
    auto clip = std::make_shared<engine::animation_clip>();
    clip->name = n;
    clip->length = 0.25f;
    clip->loop = false;
    clip->events.push_back({0.25f, "onAniEnd", {}});
    a->add_state(n, clip);
  }
  return a;
}

TEST_F(unit_view_fixture, a_hero_alternates_its_attacks_and_a_missing_state_reserves_nothing) {
  engine::game_object* o = rt->create_object("hero", contents);
  auto* u = o->add_component<ns_unit::unit>();
  o->add_component<engine::sprite_renderer>();
  // The states are in place before the hero is initialised; "attack3" is left out on purpose for
  // the check at the end.
  add_states(o, {"idle1", "idle2", "attack1", "attack2", "hurt"});
  auto* hero = o->add_component<ns_unit::unit_model_controller_sprite_hero>();
  ASSERT_TRUE(hero->init(u));
  int attacks = 0, ends = 0;
  hero->event_attack.add(&attacks, [&](bool, const ns_unit::unit_model_controller_abstract::pos_list&) { ++attacks; });
  hero->event_attack_ani_end.add(&ends, [&] { ++ends; });
  std::vector<std::string> played;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(hero->ani_attack(false));
    played.push_back(hero->ani_name_current());
    // 12 frames are 0.375 s, enough for the 0.25 s clip to end before the next attack, so each
    // attack is raised by its own clip and not by the one after it.
    frames(12);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"attack1", "attack2", "attack1"}));
  EXPECT_EQ(attacks, 3);  // each raised at its clip's end, before its end event
  EXPECT_EQ(ends, 3);
  // No "attack3": the critical cannot start and nothing is reserved.
  EXPECT_FALSE(hero->ani_attack(true));
  // A reservation left behind by the refused critical would later raise an attack that was never
  // played.
  EXPECT_FALSE(hero->do_attack_reserved());
  EXPECT_TRUE(hero->set_flip(true));
  // A sprite body is mirrored through its renderer's flag, unlike the skeletal picture, which
  // negates its scale.
  EXPECT_TRUE(o->get_component<engine::sprite_renderer>()->flip_x);
  EXPECT_FALSE(hero->set_color(engine::color::white()));
  EXPECT_FALSE(hero->is_ani_ing_hurt());
}

}  // namespace
