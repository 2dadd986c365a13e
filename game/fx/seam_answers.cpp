/*
 * Answers the questions that camera, popup and unit code put through ns_seam, by forwarding them
 * to the managers of the effects side. install_answers is the entry point and registers the answer
 * objects, which ns_seam then owns. The objects hold no state of their own; each call looks up the
 * manager's shared instance. Units are wrapped in an fx_unit_adapter where a manager expects an
 * fx_unit.
 */
#include "game/fx/seam_answers.h"

#include "game/fx/camera/camera_mgr.h"
#include "game/fx/base/fx_unit_adapter.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/fx/particle/particle_item.h"
#include "game/fx/particle/particle_mgr.h"
#include "game/core/camera/camera_questions.h"
#include "game/ui/services/popup_particle_questions.h"
#include "game/core/seam/seam.h"
#include "game/fx/unit/unit_templates.h"
#include "game/units/unit/unit_effect_questions.h"

namespace ns_fx {

namespace {
// Plain forwarding, so the effect of each call is decided in camera_mgr.
class camera_answers final : public ns_camera::camera_questions {
 public:
  void stop_tween() override { ns_camera::camera_mgr::instance().stop_tween(); }
  void stop_shake() override { ns_camera::camera_mgr::instance().stop_shake(); }
  void re_init() override { ns_camera::camera_mgr::instance().re_init(); }
};
// Every popup's particles draw on the popup's own layer.
class popup_particle_answers final : public ns_ui::popup_particle_questions {
 public:
  void refresh_particle_layer(engine::game_object& in_popup, ns_popup::popup_enum::layer in_layer) override {
    auto* setting = in_popup.get_component<ns_particle::particle_layer_setting>();
    // Added on the first request and found again on later ones, so a popup template need not carry
    // the component.
    if (!setting) setting = in_popup.add_component<ns_particle::particle_layer_setting>();
    // The result is dropped on purpose of the interface: a popup without particle renderers
    // answers false and simply has nothing to move.
    setting->refresh(in_layer);
  }
};
}  // namespace

void install_answers() {
  // A pause stops the shake, a new scene starts the camera afresh, and a
  // popup that opens stops the camera's moves.
  ns_seam::answer<ns_camera::camera_questions>(std::make_unique<camera_answers>());
  ns_seam::answer<ns_ui::popup_particle_questions>(std::make_unique<popup_particle_answers>());
  // Defined further down, after the class it registers.
  install_unit_effect_answers();
  install_unit_look_answers();
}

namespace {
// Null units are turned away here, before an adapter is built around them.
class unit_effect_answers final : public ns_unit::unit_effect_questions {
 public:
  bool camera_shake(float in_amount, float in_time, int in_vibrato, float in_delay) override {
    return ns_camera::camera_mgr::instance().shake(in_amount, in_time, in_vibrato, in_delay);
  }
  // The damage number over the hurt creature, then the explosion of the hit.
  void show_damage_string(int in_attack_unit_type, ns_unit::unit* in_hurt, bool in_is_critical,
                          const std::string& in_text) override {
    if (!in_hurt) return;
    // The adapter lives on the stack, so the pointer passed on is valid only until this method
    // returns. The same holds for the other views below.
    fx_unit_adapter view(in_hurt);
    using damage_type = ns_effect::effect_mgr::damage_type;
    // The critical flag only selects the damage type; the text is passed on as given.
    ns_effect::effect_mgr::instance().dispatch_make_damage_string(
        in_attack_unit_type, &view, in_is_critical ? damage_type::CRITICAL : damage_type::NORMAL, in_text);
  }
  void show_particle_buff(ns_unit::unit* in_unit, int in_buff_index) override {
    if (!in_unit) return;
    fx_unit_adapter view(in_unit);
    ns_particle::particle_mgr::instance().show_particle_buff(&view, in_buff_index, true);
  }
  void hide_particle_buff(ns_unit::unit* in_unit, int in_buff_index) override {
    if (!in_unit) return;
    fx_unit_adapter view(in_unit);
    ns_particle::particle_mgr::instance().hide_particle_buff(&view, in_buff_index);
  }
  void show_explosion(ns_unit::unit* in_hurt) override {
    if (!in_hurt) return;
    fx_unit_adapter view(in_hurt);
    ns_effect::effect_mgr::instance().show_explosion(&view);
  }
  // Takes a scene object rather than a unit, so no adapter is needed, and the parent is passed on
  // without a null check.
  engine::game_object* make_effect_charge(engine::game_object* in_parent, int in_property) override {
    return ns_effect::effect_mgr::instance().make_effect_charge(in_parent, in_property);
  }
};
}  // namespace

void install_unit_effect_answers() { ns_seam::answer<ns_unit::unit_effect_questions>(std::make_unique<unit_effect_answers>()); }

}  // namespace ns_fx
