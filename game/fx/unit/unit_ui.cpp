/*
 * Shows units as interface models with a button, in a skeletal and a sprite kind. util_unit_ui
 * makes one from a template, places it and hands over the unit's data. unit_ui::init runs once to
 * record the rectangle and hook the click; the skeletal kind then waits in a routine for its rig.
 * Until its model exists, speed, colour, alpha and mirroring are kept in reserved fields, which
 * are applied before listeners hear that the model is complete.
 */
#include "game/fx/unit/unit_ui.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene_helpers/anim_helpers.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit_local_data.h"

namespace ns_unit {

namespace {
// Mirrors a transform horizontally, keeping its size.
void mirror(engine::node_transform& t, bool in_is_flip) {
  engine::vec3 s = t.local_scale();
  // Starting from the absolute value keeps repeated calls from toggling. A scale of -2 becomes 2
  // without the flip and stays -2 with it.
  s.x = in_is_flip ? -std::fabs(s.x) : std::fabs(s.x);
  t.set_local_scale(s);
}
}  // namespace

// --- base ---------------------------------------------------------------------------------

void unit_ui::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // The speed is taken afresh on every enable, so a change made while the object was off is picked
  // up.
  refresh_speed();
}

bool unit_ui::add_event() { return SceneObjectCustomCallback::add_event(); }
bool unit_ui::remove_event() { return SceneObjectCustomCallback::remove_event(); }

void unit_ui::dispose() {
  SceneObjectCustomCallback::dispose();
  event_click.clear();
  event_init_complete.clear();
}

bool unit_ui::init() {
  // False means that init has already run. Both subclasses rely on this answer to skip their own
  // part the second time.
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = rect_transform_.get()) {
    const engine::vec2 p = r->anchored_position();
    const engine::vec2 size = r->size();
    const engine::vec3 s = r->owner().transform().local_scale();
    // Stores the size as scaled: a width of 200 at scale 0.5 is recorded as 100. It is measured
    // once, at init.
    rect_ = std::make_unique<lib_area::rect_xy>(p.x, p.y, size.x * s.x, size.y * s.y);
  }
  if (btn_) {
    // The listener holds a checked reference and not a bare this, so a click that arrives after
    // the model is gone does nothing.
    engine::ref<unit_ui> self(this);
    btn_->on_click.add_listener([self] {
      if (self) self->onClick();
    });
  }
  add_event();
  return true;
}

bool unit_ui::set_dir(int in_dir) {
  if (!unit_local_data_) return false;
  // Mirrors only when the wanted direction differs from the one the unit faces by default. With a
  // default of 1, asking for 1 shows it as drawn and -1 mirrors it. Without a row from set_info
  // there is nothing to compare with.
  return set_flip(in_dir != unit_local_data_->default_dir());
}

bool unit_ui::set_flip(bool in_is_flip) {
  engine::ui::rect_transform* r = model_parent_rect_transform();
  if (!r) {
    // There is no transform to mirror yet, so the wish is only remembered. init_model calls
    // set_flip again with it.
    is_flip_reserved_ = in_is_flip;
    return false;
  }
  is_flip_reserved_ = in_is_flip;
  mirror(r->owner().transform(), in_is_flip);
  return true;
}

void unit_ui::set_btn_interactable(bool v) {
  // Kept as well as applied, because do_process_after_init sets the button once more from this
  // value.
  is_btn_interactable_reserved_ = v;
  if (btn_) btn_->owner().set_active(v);
}

void unit_ui::onClick() {
  // When game_mgr refuses the click, neither the click event nor the attack animation follows.
  if (!game_mgr::instance().btn_click(false)) return;
  dispatch_click();
  ani_attack();
}

// Only stores the values. The row may be null; then unit_index answers -1 and set_dir returns
// false.
void unit_ui::set_info(unit_enum::unit_type in_type, int in_weapon, int in_skin,
                       std::shared_ptr<unit_local_data> in_row, float in_rect_height, float in_max_scale) {
  unit_type_ = in_type;
  weapon_index_ = in_weapon;
  skin_index_ = in_skin;
  unit_local_data_ = std::move(in_row);
  rect_height_reserved_ = in_rect_height;
  max_scale_reserved_ = in_max_scale;
}

int unit_ui::unit_index() const { return unit_local_data_ ? unit_local_data_->index() : -1; }

engine::vec3 unit_ui::scale() const {
  return rect_transform_ ? rect_transform_->owner().transform().local_scale() : engine::vec3{};
}
float unit_ui::origin_x() const { return rect_transform_ ? rect_transform_->anchored_position().x : 0.0f; }
float unit_ui::origin_y() const { return rect_transform_ ? rect_transform_->anchored_position().y : 0.0f; }
void unit_ui::set_origin_x(float v) {
  if (rect_transform_) rect_transform_->set_anchored_position({v, origin_y()});
}
void unit_ui::set_origin_y(float v) {
  if (rect_transform_) rect_transform_->set_anchored_position({origin_x(), v});
}

void unit_ui::do_process_after_init() {
  is_init_complete_ = true;
  if (btn_) btn_->owner().set_active(is_btn_interactable_reserved_);
  set_speed(speed_reserved_);
  set_color(color_reserved_);
  // A negative value stands for no request, and the model then keeps its own alpha.
  if (alpha_reserved_ >= 0.0f) set_alpha(alpha_reserved_);
  // Comes last, so listeners find the button, speed, colour and alpha already in place.
  dispatch_init_complete();
}

// --- skeletal kind ---------------------------------------------------------------------------

bool unit_ui_skeleton::init() {
  if (!unit_ui::init()) return false;
  // On an inactive object the routine is put off until start. start_init_internal has its own
  // flag, so taking both ways still starts it only once.
  if (owner().active_in_hierarchy()) start_init_internal();
  return true;
}

void unit_ui_skeleton::start() {
  // The template may have called init already, as make_ui_figure does. Its answer is therefore
  // ignored and the next step runs in either case.
  init();
  start_init_internal();
}

void unit_ui_skeleton::start_init_internal() {
  if (did_start_init_internal_) return;
  did_start_init_internal_ = true;
  start_routine(init_internal(this));
}

engine::routine unit_ui_skeleton::init_internal(unit_ui_skeleton* self) {
  // Waits one frame at a time, for at most INIT_WAIT_FRAMES_MAX frames. If the rig never comes,
  // both model steps return without a model, but do_process_after_init still runs, so listeners
  // are not left waiting.
  for (int i = 0; i < INIT_WAIT_FRAMES_MAX; ++i) {
    if (self->model_obj_ && self->model_obj_->has_rig()) break;
    co_await engine::next_frame();
  }
  self->init_model();
  self->init_model_sub();
  self->do_process_after_init();
}

void unit_ui_skeleton::init_model() {
  if (!model_obj_ || !model_obj_->has_rig()) return;
  auto m = std::make_unique<ns_model::model_skeleton_ui>();
  if (!m->init(model_obj_.get())) return;
  // The model is held in a local until its init succeeds, so model_ is either empty or ready for
  // use.
  model_ = std::move(m);
  model_->event_complete.add(this, &unit_ui_skeleton::onComplete);
  model_->set_raycast_target(false);
  set_flip(is_flip_reserved_);
}

void unit_ui_skeleton::init_model_sub() {
  if (!model_obj_sub_ || !model_obj_sub_->has_rig()) return;
  auto m = std::make_unique<ns_model::model_skeleton_ui>();
  if (!m->init(model_obj_sub_.get())) return;
  // No completion handler is added for the second skeleton; the first one alone decides when to go
  // back to idle.
  model_sub_ = std::move(m);
  model_sub_->set_raycast_target(false);
  set_flip(is_flip_reserved_);
}

bool unit_ui_skeleton::set_flip(bool in_is_flip) {
  // When the base could only remember the flip, the second skeleton is left alone too, which keeps
  // the two facing the same way.
  if (!unit_ui::set_flip(in_is_flip)) return false;
  // The second skeleton is mirrored with the first.
  if (model_obj_sub_ && model_obj_sub_.get() != model_obj_.get()) mirror(model_obj_sub_->transform(), in_is_flip);
  return true;
}

bool unit_ui_skeleton::add_event() { return unit_ui::add_event(); }
bool unit_ui_skeleton::remove_event() { return unit_ui::remove_event(); }

void unit_ui_skeleton::dispose() {
  // Listeners are dropped before the models are disposed. With model_ empty afterwards, the
  // setters only store their values and the ani_ methods return false.
  unit_ui::dispose();
  if (model_) model_->dispose();
  if (model_sub_) model_sub_->dispose();
  model_.reset();
  model_sub_.reset();
}

void unit_ui_skeleton::onComplete(const std::string& in_name, bool) {
  // Only the attack goes back to idle by itself. After another clip started through ani_play, the
  // caller chooses what comes next.
  if (in_name == ANI_NAME_ATTACK) ani_idle();
}

bool unit_ui_skeleton::ani_idle() { return model_ && model_->play(ANI_NAME_IDLE, true); }
bool unit_ui_skeleton::ani_attack() { return model_ && model_->play(ANI_NAME_ATTACK, false); }
bool unit_ui_skeleton::ani_play(const std::string& in_name, bool in_is_loop) {
  return model_ && model_->play(in_name, in_is_loop);
}

bool unit_ui_skeleton::refresh_speed() {
  // Converts a base speed of 1 to the current game speed. on_enable can call this before the model
  // exists; set_speed then keeps the value.
  set_speed(game_info_mgr::instance().convert_game_speed(1.0f));
  return true;
}

void unit_ui_skeleton::set_speed(float v) {
  // set_color and set_alpha work the same way: without a model the value waits in its reserved
  // field for do_process_after_init, and with one it goes to both skeletons.
  if (!model_) {
    speed_reserved_ = v;
    return;
  }
  model_->set_speed(v);
  if (model_sub_) model_sub_->set_speed(v);
}
// Answers -1 without a model; a speed that is still waiting is not reported.
float unit_ui_skeleton::speed() const { return model_ ? model_->speed() : -1.0f; }

void unit_ui_skeleton::set_color(engine::color c) {
  if (!model_) {
    color_reserved_ = c;
    return;
  }
  model_->set_color(c);
  if (model_sub_) model_sub_->set_color(c);
}
engine::color unit_ui_skeleton::color() const { return model_ ? model_->color() : engine::color::white(); }

void unit_ui_skeleton::set_alpha(float a) {
  if (!model_) {
    alpha_reserved_ = a;
    return;
  }
  model_->set_alpha(a);
  if (model_sub_) model_sub_->set_alpha(a);
}
float unit_ui_skeleton::alpha() const { return model_ ? model_->alpha() : 0.0f; }

engine::ui::rect_transform* unit_ui_skeleton::model_rect_transform() const {
  if (!model_ || !model_->graphic()) return nullptr;
  return model_->graphic()->owner().get_component<engine::ui::rect_transform>();
}

// --- sprite kind -------------------------------------------------------------------------------

bool unit_ui_sprite::init() {
  if (!unit_ui::init()) return false;
  refresh_speed();
  return true;
}

// False without an animator, and in that case no speed is kept for later.
bool unit_ui_sprite::refresh_speed() {
  return animator_ && util_ani::instance().refresh_speed_correction(animator_.get(), 1.0f);
}

bool unit_ui_sprite::ani_play(const std::string& in_name, bool) {
  return animator_ && util_ani::instance().ani_play(animator_.get(), in_name, 1.0f, false);
}

// --- maker -------------------------------------------------------------------------------------

util_unit_ui& util_unit_ui::instance() {
  static util_unit_ui inst;
  return inst;
}

std::string util_unit_ui::get_ui_path(unit_enum::unit_type in_unit_type, int in_unit_index, int,
                                      unit_enum::model_type) const {
  // Pets are the only type with a path here. The others get an empty one, which make_unit_ui turns
  // into null.
  if (in_unit_type != unit_enum::unit_type::PET) return {};
  return pet::pet_mgr::instance().get_ui_path(in_unit_index, -1);
}

unit_ui* util_unit_ui::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                    engine::game_object* in_parent, bool in_is_touch_enable, int in_weapon_index,
                                    int in_skin_index, unit_enum::model_type in_model_type, engine::vec2 in_pos,
                                    engine::vec3 in_scale, engine::vec2 in_anchor_min, engine::vec2 in_anchor_max,
                                    float in_rect_height, float in_max_scale) const {
  if (in_unit_type == unit_enum::unit_type::NONE || !in_parent) return nullptr;
  std::shared_ptr<unit_local_data> row;
  if (in_unit_type == unit_enum::unit_type::PET) row = pet::pet_mgr::instance().get_data(in_unit_index);
  const std::string path = get_ui_path(in_unit_type, in_unit_index, in_skin_index, in_model_type);
  if (path.empty()) return nullptr;
  engine::runtime& rt = in_parent->rt();
  // Tested before instantiating, so an unregistered path gives null and leaves the parent
  // untouched.
  if (!rt.templates().find(path)) return nullptr;
  engine::game_object* obj = rt.instantiate(path, in_parent);
  if (!obj) return nullptr;
  auto* ui = obj->get_component<unit_ui>();
  auto* rect = obj->get_component<engine::ui::rect_transform>();
  if (!ui || !rect) {
    // By now the object hangs under the parent, so one that lacks the needed components has to be
    // removed again.
    rt.destroy(obj);
    return nullptr;
  }
  rect->set_anchored_position(in_pos);
  obj->transform().set_local_scale(in_scale);
  rect->set_anchor_min(in_anchor_min);
  rect->set_anchor_max(in_anchor_max);
  // Templates made by make_ui_figure have already run init at this point, so code in init cannot
  // count on the unit's data.
  ui->set_info(in_unit_type, in_weapon_index, in_skin_index, std::move(row), in_rect_height, in_max_scale);
  ui->set_btn_interactable(in_is_touch_enable);
  return ui;
}

// Unpacks the request for the long form, which makes all the checks and may return null.
unit_ui* util_unit_ui::make_unit_ui(const unit_ui_request& r) const {
  return make_unit_ui(r.unit_type, r.unit_index, r.parent, r.is_touch_enable, r.weapon_index, r.skin_index,
                      r.model_type, {r.pos_x, r.pos_y}, {r.scale_x, r.scale_y, r.scale_z}, r.anchor_min,
                      r.anchor_max, r.rect_height, r.max_scale);
}

}  // namespace ns_unit
