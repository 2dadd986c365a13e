/*
 * Builds trainer figures from templates and moves, turns and animates them.
 * register_trainer_template stores a builder under a path, and trainer_factory::make finds it
 * under the same path, so registration must come first. The root object carries the trainer
 * component and is what moves; its model child is what gets mirrored and plays animations. When
 * the rig cannot be loaded a portrait takes its place, and the trainer still moves and turns but
 * plays nothing.
 */
#include "game/battle/trainer/trainer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/motion/skeleton_renderer.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/battle_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/seam/seam.h"
#include "game/ui/skin/skin.h"
#include "game/units/pet/party_questions.h"

namespace ns_trainer {

// The flag is set whatever the arguments are, so a first call with a negative index also binds for
// good; dir_default then falls back to RIGHT.
bool trainer::init(team_type in_team, int in_trainer_index) {
  if (did_init_) return false;
  did_init_ = true;
  team_ = in_team;
  trainer_index_ = in_trainer_index;
  return true;
}

bool trainer::show() {
  owner().set_active(true);
  return true;
}

bool trainer::hide() {
  owner().set_active(false);
  return true;
}

game_enum::dir trainer::dir_default() const {
  const auto row =
      trainer_index_ >= 0 ? ns_seam::ask<ns_unit::pet::party_questions>().get_trainer_row(trainer_index_) : std::nullopt;
  return row ? static_cast<game_enum::dir>(row->dir) : game_enum::dir::RIGHT;
}

bool trainer::set_dir(game_enum::dir in_dir) {
  // Only left and right are facings of a figure.
  if (in_dir == game_enum::dir::UP || in_dir == game_enum::dir::DOWN || in_dir == game_enum::dir::NONE) return false;
  // The flip is relative to how the figure is drawn. One drawn facing RIGHT is mirrored for LEFT,
  // while one drawn facing LEFT is mirrored for RIGHT.
  return set_model_dir(in_dir != dir_default());
}

bool trainer::set_model_dir(bool in_is_flip) {
  engine::game_object* root = game_obj_parent_.get();
  if (!root) return false;
  engine::vec3 s = root->transform().local_scale();
  // Taking the magnitude first makes repeated calls harmless: a scale of -1.5 stays -1.5 when
  // flipped again instead of turning back.
  const float m = std::fabs(s.x);
  s.x = in_is_flip ? -m : m;
  root->transform().set_local_scale(s);
  return true;
}

namespace {

// Having the component is not enough: a model that shows the portrait still has a skeleton
// renderer, only without a rig. Both cases give null here.
engine::skeleton_renderer* figure_of(engine::game_object* in_model) {
  auto* r = in_model ? in_model->get_component<engine::skeleton_renderer>() : nullptr;
  return r && r->has_rig() ? r : nullptr;
}

}  // namespace

bool trainer::move(engine::vec3 in_pos_start, engine::vec3 in_pos_target, float in_duration, float in_delay) {
  auto& obj = owner();
  obj.transform().set_position(in_pos_start);
  // Without this an earlier move would go on writing the position alongside the new one.
  engine::tween_manager::of(rt()).kill_target(&obj, false);
  // The callbacks run later, when the trainer may already be destroyed, so they hold a ref and
  // test it instead of keeping a bare this. They ignore the answer of play_ani, so a portrait
  // glides without walking.
  engine::ref<trainer> self(this);
  auto t = engine::tween::move(&obj, in_pos_target, in_duration);
  t->set_ease(engine::ease::linear).set_delay(in_delay);
  t->on_start([self] {
    if (self) self->play_ani(trainer_enum::ANI_WALK, true);
  });
  t->on_complete([self] {
    if (self) self->play_ani(trainer_enum::ANI_IDLE, true);
  });
  return true;
}

bool trainer::play_ani(const std::string& in_name, bool in_loop) {
  engine::skeleton_renderer* r = figure_of(game_obj_parent_.get());
  // The name is looked up before anything is played, so a refused call leaves the current
  // animation running.
  if (!r || in_name.empty() || !r->get_skeleton()->data().find_animation(in_name)) return false;
  auto entry = r->play(in_name, in_loop);
  if (!entry) return false;
  // A one-off gesture settles back into the idle stance; losing stays down.
  if (!in_loop && in_name != trainer_enum::ANI_LOSE && in_name != trainer_enum::ANI_IDLE)
    r->state()->add_animation(0, trainer_enum::ANI_IDLE, true, 0.0f);
  return true;
}

// Reads track 0, the track on which play_ani queues idle, so once a gesture has given way the
// answer is the idle name.
std::string trainer::current_ani() const {
  engine::skeleton_renderer* r = figure_of(game_obj_parent_.get());
  if (!r) return {};
  auto cur = r->state()->current(0);
  return cur && cur->animation() ? cur->animation()->name : std::string();
}

engine::vec3 trainer::position_world() const { return transform().position(); }

void trainer::set_position_world(engine::vec3 in_pos) { transform().set_position(in_pos); }

// An empty name stays empty instead of becoming the bare folder, which lets callers reject it with
// one test. The name "a01" gives "prefab/unit/trainer/normal/a01".
std::string trainer_factory::get_path(const std::string& in_file_name) {
  return in_file_name.empty() ? std::string() : std::string(PATH) + in_file_name;
}

trainer* trainer_factory::make(team_type in_team, int in_trainer_index) const {
  if (in_team == team_type::NONE) return nullptr;
  if (in_trainer_index < 0) return nullptr;
  const auto row = ns_seam::ask<ns_unit::pet::party_questions>().get_trainer_row(in_trainer_index);
  if (!row) return nullptr;
  const std::string path = get_path(row->file_name);
  if (path.empty()) return nullptr;
  engine::runtime* rt = engine::runtime::current_or_null();
  // Without a runtime the template is null too, so the check below covers both cases and rt can be
  // used after it.
  auto tpl = rt ? rt->templates().find(path) : nullptr;
  if (!tpl) {
    log_mgr::instance().log_error(TAG, "prefab null. path : " + path);
    return nullptr;
  }
  engine::game_object* obj = rt->instantiate(*tpl, ns_battle::battle_mgr::instance().get_transform_parent(in_team));
  if (!obj) return nullptr;
  auto* t = obj->get_component<trainer>();
  if (!t) {
    // The instance already hangs under the side's parent, so it has to be removed before giving up
    // or it would stay on the field.
    rt->destroy_immediate(obj);
    return nullptr;
  }
  // The template knows no side, so the new component gets its side and index here, before a caller
  // sees it.
  t->init(in_team, in_trainer_index);
  return t;
}

namespace {

std::string rig_path(const std::string& in_file_name) {
  return in_file_name.empty() ? std::string() : std::string(trainer_factory::RIG_PATH) + in_file_name;
}

}  // namespace

void register_trainer_template(engine::runtime& rt, const std::string& in_file_name, int in_trainer_index) {
  const std::string path = trainer_factory::get_path(in_file_name);
  if (path.empty()) return;
  // The name and index are copied into the builder, which outlives this call and the caller's
  // string. The rig is loaded when the builder runs, so a missing rig does not show at
  // registration.
  rt.templates().add(path, [in_trainer_index, in_file_name](engine::game_object& root) {
    engine::game_object* model = root.rt().create_object("model", &root);
    auto* figure = model->add_component<engine::skeleton_renderer>();
    figure->set_sorting_layer("team_my");
    std::string error;
    if (figure->load(root.rt(), rig_path(in_file_name), &error)) {
      figure->play(trainer_enum::ANI_IDLE, true);
    } else {
      // Without its rig the trainer shows its portrait, 2.4 units tall,
      // standing on its position.
      CM_LOG_WARNING(trainer::TAG, "no figure for " + in_file_name + ": " + error);
      // As a child of the model, the portrait is mirrored by set_model_dir just as a rigged figure
      // is.
      engine::game_object* portrait = root.rt().create_object("portrait", model);
      auto* r = portrait->add_component<engine::sprite_renderer>();
      r->set_sorting_layer("team_my");
      r->set_sprite(ns_skin::sprite("profile_trainer_" + std::to_string(in_trainer_index)));
      r->size = engine::vec2{2.4f, 2.4f};
      // Half of the 2.4 height, so the portrait reaches from 0 up to 2.4 above the trainer's
      // position.
      portrait->transform().set_local_position({0.0f, 1.2f, 0.0f});
    }
    // The component must sit on the root, where make looks for it. Handing it the model is what
    // lets turning and animation reach the figure.
    auto* t = root.add_component<trainer>();
    t->set_game_obj_parent(model);
  });
}

}  // namespace ns_trainer
