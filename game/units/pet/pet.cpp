/*
 * Builds creatures on the field from make requests and keeps their effects, facing and gauges in
 * step with the side they fight for. A pet list turns a stored record into a request, and the
 * factory looks up the row, instantiates the template registered for its file name and runs the
 * pet's init on the new object. Both tables and templates must therefore be in place before the
 * first pet is made. Template and lookup code share child names, so a name changed in one place
 * must be changed in the other.
 */
#include "game/units/pet/pet.h"

#include "engine/core/runtime.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/skill/skill_enum.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/unit_effect_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_model.h"

namespace ns_unit::pet {

namespace {
// Creature types whose charge effect sits at the anchor's origin.
constexpr int PROPERTY_FIRE = 1;
constexpr int PROPERTY_ICE = 5;
constexpr int PROPERTY_FIGHT = 6;

bool set_obj_visible(const engine::ref<engine::game_object>& in_obj, bool in_is_visible) {
  if (!in_obj) return false;
  in_obj->set_active(in_is_visible);
  return true;
}
}  // namespace

// --- skill anchors ---

bool skill_pos_controller::init() {
  // Both awake and the pet's own setup call this, and whichever comes first does the lookup. The
  // flag is set before the search, so an anchor missing at that time is not looked for again.
  if (did_init_) return false;
  did_init_ = true;
  transform_skill_normal_ = owner().find_child("skill_normal");
  transform_skill_booster_ = owner().find_child("skill_booster");
  transform_skill_slash_ = owner().find_child("skill_slash");
  transform_skill_status_ = owner().find_child("skill_status");
  return true;
}

engine::vec3 skill_pos_controller::find_pos(const engine::game_object* in_transform) {
  return in_transform ? in_transform->transform().position() : engine::vec3{};
}

engine::vec3 skill_pos_controller::find_pos(const unit* in_unit, int in_style) const {
  using style = ns_skill::skill_enum::style;
  // The unit is needed for the centre styles alone, yet a null unit gives zero for every style.
  if (!in_unit) return {};
  switch (static_cast<style>(in_style)) {
    case style::WEAPON:
    case style::BEAM: return pos_skill_normal();
    case style::BOOSTER:
    case style::STATUS: {
      return in_unit->pos_center();
    }
    case style::SLASH: return pos_skill_slash();
    default: return {};
  }
}

// --- pet ---

void pet::find_template_parts() {
  // Parts that are not found leave their handles empty, and the matching setters then report
  // false. The charge effect is not looked up here because make_effect_charge creates it.
  skill_pos_controller_ = owner().get_component_in_children<skill_pos_controller>(true);
  transform_effect_ = owner().find_child("transform_effect");
  if (auto* e = transform_effect_.get()) {
    game_obj_effect_idle_ = e->find_child("effect_idle");
    game_obj_effect_heal_ = e->find_child("effect_heal");
    game_obj_effect_defense_ = e->find_child("effect_defense");
  }
}

bool pet::init_skill_pos_controller() {
  if (!skill_pos_controller_) return false;
  skill_pos_controller_->init();
  return true;
}

engine::vec3 pet::find_pos(int in_style) const {
  return skill_pos_controller_ ? skill_pos_controller_->find_pos(this, in_style) : engine::vec3{};
}

bool pet::set_effect_idle_visible(bool in_is_visible) { return set_obj_visible(game_obj_effect_idle_, in_is_visible); }
bool pet::set_effect_heal_visible(bool in_is_visible) { return set_obj_visible(game_obj_effect_heal_, in_is_visible); }
bool pet::set_effect_defense_visible(bool in_is_visible) {
  return set_obj_visible(game_obj_effect_defense_, in_is_visible);
}
bool pet::set_effect_charge_visible(bool in_is_visible) {
  // The sound belongs to the request to show, so it does not depend on whether a charge object
  // exists; hiding is silent.
  if (in_is_visible) {
    ns_sound::sound_helper::instance().play_effect(ns_sound::sound_enum::effect_type::CHARGE_NORMAL);
  }
  return set_obj_visible(game_obj_effect_charge_, in_is_visible);
}

engine::vec3 pet::get_effect_charge_pos(int in_property) const {
  if (in_property == PROPERTY_FIRE || in_property == PROPERTY_ICE || in_property == PROPERTY_FIGHT) return {};
  const float h = data() ? data()->rect_height_half() : 0.0f;
  // The offset goes along z as well as up: a half height of 0.5 gives (0, 0.5, 0.5).
  return {0.0f, h, h};
}

bool pet::make_effect_charge() {
  // The effect anchor comes from find_template_parts, which has to run first.
  if (!transform_effect_) return false;
  engine::game_object* obj = ns_seam::ask<unit_effect_questions>().make_effect_charge(transform_effect_.get(), property());
  if (!obj) return false;
  obj->transform().set_local_position(get_effect_charge_pos(property()));
  game_obj_effect_charge_ = obj;
  return true;
}

// The base unit is set up first, and a request of another type is then refused with no make data
// kept. A reused pet takes the new request but keeps the parts found earlier and skips
// init_internal, so the charge effect is not made a second time.
bool pet::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  auto* pmd = dynamic_cast<const pet_make_data*>(in_make_data);
  if (!pmd) {
    make_data_.reset();
    return false;
  }
  // The pet keeps its own copy, so the caller may drop the request once init returns.
  make_data_ = std::make_unique<pet_make_data>(*pmd);
  if (!in_is_reuse) {
    find_template_parts();
    init_skill_pos_controller();
    if (!init_internal()) return false;
  }
  return true;
}

bool pet::init_internal() {
  if (!make_data_ || !data()) return false;
  auto row = pet_mgr::instance().get_data(make_data_->pet_index());
  if (!row || !row->base_stat()) return false;
  add_event();
  data()->set_name_info(row->name(), row->name_sub_type());
  data()->set_base_stat_info(row->base_stat(), -1);
  // The body rects: a unit-high box standing on the foot point unless the
  // template says otherwise.
  if (!data()->rect()) data()->set_rect(lib_area::rect_center(0.0f, 0.5f, 1.0f, 1.0f));
  // The hit rect falls back to the body rect, so the body rect must have its default by now.
  if (!data()->rect_hit()) data()->set_rect_hit(data()->rect());
  // The charge offset reads the half height, which is why the rects come first. The result is not
  // checked: a pet without a charge effect is still set up.
  make_effect_charge();
  reset_effect();
  // The real-time attack object, made once the pet is set up.
  init_after();
  return true;
}

bool pet::reset_dir() {
  // The facing changes only once the pet has its request, its table row and its unit data;
  // otherwise false is returned and the old facing stays.
  if (!make_data_ || !pet_mgr::instance().get_data(make_data_->pet_index()) || !data()) return false;
  return set_dir(team() == 0 ? game_enum::dir::RIGHT : game_enum::dir::LEFT, true);
}

// The side's gauges on the HUD show its fighting creature, down to its fall:
// a pet made to come out (a change under way) tells them nothing until it is
// the one fighting.
bool pet::is_side_fighter() const {
  const unit* fighter = unit_mgr::instance().get_alive_unit(team());
  // The second case covers the fall: with no living fighter left on the side, the dead pet still
  // passes, so its last HP change reaches the HUD. A living pet that is not yet the fighter fails
  // both cases.
  return fighter == this || (!fighter && is_dead());
}

bool pet::refresh_hp_gauge() {
  // Only the HUD event depends on being the fighter; the unit's own gauge is refreshed either way
  // and gives the result.
  if (is_side_fighter()) pet_mgr::instance().dispatch_hp_refresh(team(), hp(), hp_prev(), hp_max());
  return unit::refresh_hp_gauge();
}

bool pet::refresh_mp_gauge() {
  if (is_side_fighter()) pet_mgr::instance().dispatch_mp_refresh(team(), mp(), mp_max());
  return unit::refresh_mp_gauge();
}

void pet::dispose() {
  // From here on capture_index() gives -1 and is_for_capture() false.
  make_data_.reset();
  unit::dispose();
}

// Each failed step leaves a reason in the fail log and returns null. Once the object has been
// instantiated, a failure also destroys it, so no half-made pet stays on the field.
unit* pet_factory::make(const unit_make_data* in_make_data) {
  if (!in_make_data || !in_make_data->is_valid()) return set_fail_log("in_make_data null"), nullptr;
  auto row = pet_mgr::instance().get_data(in_make_data->unit_index());
  if (!row) return set_fail_log("unit_data null"), nullptr;
  const std::string path = unit_mgr::get_file_path(unit_enum::unit_type::PET, row->filename());
  if (path.empty()) return set_fail_log("file path null"), nullptr;
  auto* rt = engine::runtime::current_or_null();
  if (!rt || !rt->templates().has(path)) return set_fail_log("no template at " + path), nullptr;
  engine::game_object* parent =
      ns_seam::ask<battle_field_questions>().get_transform_parent(static_cast<int>(in_make_data->team()));
  std::string error;
  auto* obj = rt->instantiate(path, parent, &error);
  if (!obj) return set_fail_log("instantiate null"), nullptr;
  auto* p = obj->get_component<pet>();
  if (!p) {
    rt->destroy(obj);
    return set_fail_log("script null"), nullptr;
  }
  if (!p->init(in_make_data, false)) {
    rt->destroy(obj);
    return set_fail_log("init failed"), nullptr;
  }
  // The request's scale is relative to the default size: an offset of 1.2 gives 1.2 * 1.5 = 1.8.
  p->set_target_scale(in_make_data->scale_offset() * pet::SCALE_DEFAULT);
  p->apply_target_scale();
  return p;
}

// The constructor calls this, and a virtual call made there does not reach an override in a
// derived list. Setup added to a derived list needs its own call.
bool pet_list_abstract::init() {
  unit_list_abstract::init();
  factory_ = std::make_unique<pet_factory>();
  return true;
}

std::unique_ptr<pet_make_data> pet_list_abstract::make_normal_data(const pet_info* in_record) {
  if (!in_record) return nullptr;
  // A stored creature has no maker and no capture index, hence the two -1 values; the second keeps
  // is_for_capture() false.
  return make_data(in_record->pet_index(), in_record->list_index(), in_record->lv(), unit_enum::make_type::NORMAL, -1,
                   in_record->scale_offset(), -1, nullptr);
}

std::unique_ptr<pet_make_data> pet_list_abstract::make_data(int in_pet_index, int in_list_index, int in_lv,
                                                            unit_enum::make_type in_make_type, int in_maker_id,
                                                            float in_scale_offset, int in_capture_index,
                                                            std::shared_ptr<void> in_additional_info) {
  if (in_pet_index < 0 || !factory_) return nullptr;
  auto row = pet_mgr::instance().get_data(in_pet_index);
  if (!row) return nullptr;
  // The item id is taken after all checks, so a refused request uses none up.
  return std::make_unique<pet_make_data>(add_item_id(), in_pet_index, in_list_index, in_lv,
                                         static_cast<pet_make_data::team_type>(team_), in_make_type, in_maker_id,
                                         row->property(), in_scale_offset, in_capture_index,
                                         std::move(in_additional_info));
}

void register_pet_template(engine::template_registry& in_registry, const std::string& in_filename) {
  in_registry.add(unit_mgr::get_file_path(unit_enum::unit_type::PET, in_filename), [](engine::game_object& root) {
    auto* body = root.create_child("transform_parent");
    auto* model_obj = body->create_child("model");
    auto* model = model_obj->add_component<unit_model_clip>();
    // Clip lengths of the generated creature rigs.
    model->add_clip(unit_model_controller_abstract::ANI_IDLE, 1.0f, true);
    model->add_clip(unit_model_controller_abstract::ANI_ATTACK, 0.5f);
    model->add_clip(unit_model_controller_abstract::ANI_SKILL, 0.75f);
    model->add_clip(unit_model_controller_abstract::ANI_HURT, 0.375f);
    model->add_clip(unit_model_controller_abstract::ANI_DEAD, 0.625f);
    model->add_clip(unit_model_controller_abstract::ANI_APPEAR, 0.5f);
    root.create_child("hurt_pos")->transform().set_local_position(engine::vec3{0.0f, 0.5f, 0.0f});
    // The damage text starts at 1.1, just above the default body box, which ends at 1.0.
    root.create_child("damage_string_pos")->transform().set_local_position(engine::vec3{0.0f, 1.1f, 0.0f});
    root.create_child("slash_pos")->transform().set_local_position(engine::vec3{0.0f, 0.5f, 0.0f});
    // Skill start anchors and the parent of the charge effect.
    auto* anchors = root.create_child("skill_pos");
    anchors->create_child("skill_normal")->transform().set_local_position(engine::vec3{0.4f, 0.5f, 0.0f});
    anchors->create_child("skill_booster")->transform().set_local_position(engine::vec3{0.0f, 0.5f, 0.0f});
    anchors->create_child("skill_slash")->transform().set_local_position(engine::vec3{0.3f, 0.5f, 0.0f});
    anchors->create_child("skill_status")->transform().set_local_position(engine::vec3{0.0f, 1.0f, 0.0f});
    // The controller is added after its four anchors because it searches for them only once.
    anchors->add_component<skill_pos_controller>();
    // The charge effect is later made under this child; without it make_effect_charge returns
    // false.
    root.create_child("transform_effect");
    root.add_component<pet>();
  });
}

int register_pet_templates(engine::template_registry& in_registry) {
  int n = 0;
  const auto& table = local_data::instance();
  for (int i = 0; i < table.item_count(); ++i) {
    auto row = table.get_data_using_index(i);
    // Rows without a file name are skipped and not counted. The count is of rows, so two rows that
    // share a file name add two.
    if (!row || row->filename().empty()) continue;
    register_pet_template(in_registry, row->filename());
    ++n;
  }
  return n;
}

}  // namespace ns_unit::pet
