/*
 * Runs the command menu as a two-page switcher driven by the battle event bus. init() builds the
 * switcher over the page objects once; show() or a page event then goes through set_part(), which
 * records the page in battle_info_mgr, switches to it and refreshes it. The listener at the end
 * turns the visibility event into show() or hide(). The page value in battle_info_mgr is shared
 * state, so page changes have to go through set_part() to keep it in step.
 */
#include "game/turn_battle/ui/command/command_controller.h"

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/core/log_mgr.h"

namespace ns_scene_control::command {

namespace {
constexpr const char* PART_NORMAL = "normal";
constexpr const char* PART_SKILL = "skill";
}  // namespace

bool command_controller::init() {
  if (did_init_) return false;
  did_init_ = true;
  // Made before the parent check, so without a parent the switcher still exists but holds no
  // pages, and the null tests in the other methods pass.
  part_base_ = std::make_unique<part_base<ui_type>>();
  engine::game_object* parent = transform_part.get();
  if (!parent) {
    log_mgr::instance().log_error(TAG, "transform_part null");
    return true;
  }
  // A missing page is logged by the switcher and left out.
  part_base_->add_part(ui_type::NORMAL, parent, PART_NORMAL);
  part_base_->add_part(ui_type::SKILL, parent, PART_SKILL);
  return true;
}

void command_controller::on_destroy() {
  dispose();
  SceneObjectCustomCallback::on_destroy();
}

void command_controller::dispose() {
  if (part_base_) part_base_->dispose();
  // Afterwards set_part() returns false and current_type() gives NONE. did_init_ stays true, so a
  // later init() or show() does not build the switcher again.
  part_base_.reset();
  SceneObjectCustomCallback::dispose();
}

bool command_controller::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& e = ns_battle::battle_event_mgr::instance();
  e.event_command_normal_show.add(this, &command_controller::onCommandNormalShow);
  e.event_command_skill_show.add(this, &command_controller::onCommandSkillShow);
  return true;
}

bool command_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& e = ns_battle::battle_event_mgr::instance();
  e.event_command_normal_show.remove(this, &command_controller::onCommandNormalShow);
  e.event_command_skill_show.remove(this, &command_controller::onCommandSkillShow);
  return true;
}

void command_controller::show() {
  init();
  owner().set_active(true);
  set_part(ui_type::NORMAL);
}

void command_controller::hide() {
  // Only the shared value becomes NONE. The switcher is left alone, so current_type() still gives
  // the last page while the menu is hidden.
  ns_battle::battle_info_mgr::instance().current_command_ui_type = ui_type::NONE;
  owner().set_active(false);
}

bool command_controller::set_part(ui_type in_type) {
  if (!part_base_) return false;
  // Written before the switch, so page code that runs during it already reads the new type.
  ns_battle::battle_info_mgr::instance().current_command_ui_type = in_type;
  part_base_->set_type(in_type, true, false);
  return refresh_current_part();
}

bool command_controller::refresh_current_part() { return part_base_ && part_base_->refresh_current_part(); }

command_controller::ui_type command_controller::current_type() const {
  return part_base_ ? part_base_->current_type() : ui_type::NONE;
}

bool command_controller::is_shown() const { return owner().active_in_hierarchy(); }

void command_controller::onCommandNormalShow() {
  // Without this test an event arriving while the menu is hidden would overwrite the NONE that
  // hide() stored.
  if (is_active_and_enabled()) set_part(ui_type::NORMAL);
}

void command_controller::onCommandSkillShow() {
  if (is_active_and_enabled()) set_part(ui_type::SKILL);
}

// --- shown with the battle's command_visible ------------------------------------------------------

bool command_visible_listener::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  ns_battle::battle_event_mgr::instance().event_command_visible.add(this, &command_visible_listener::onCommandVisible);
  return true;
}

bool command_visible_listener::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  ns_battle::battle_event_mgr::instance().event_command_visible.remove(this,
                                                                       &command_visible_listener::onCommandVisible);
  return true;
}

void command_visible_listener::onCommandVisible(bool in_is_visible) {
  command_controller* c = controller.get();
  if (!c) return;
  if (in_is_visible)
    c->show();
  else
    c->hide();
}

}  // namespace ns_scene_control::command
