// The battle HUD: a scene component that the scene never calls. The scene
// frame, the battle manager and the turn states raise events; the HUD base
// turns each into one of its virtual operations, and the turn-battle HUD
// shows or hides the command menu, the capture button and both side panels
// and refreshes what the panels show. Also the small widgets the battle
// scenes share: the capture button, the cut-in caption, the fade-in, and the
// timed boss warning with the list that shows it.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/core/game_enum.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class canvas_group;
class image;
class text;
}  // namespace engine::ui
namespace ns_unit {
class hp_gauge_hud;
class mp_gauge_hud;
}  // namespace ns_unit
namespace ns_property {
class obj_property;
}
namespace ns_pet {
class obj_icon;
}
namespace ns_scene_control {
class hud_talk_advice;
}

namespace ns_scene_ingame {

class hud_abstract : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  using E = ns_battle::battle_enum;
  using team_type = ns_team::team_enum::team_type;

  // Keeps listening while hidden, initialises, and resets one frame later.
  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  virtual bool init();
  virtual void onGameStateSet(game_enum::state in_state);
  virtual bool onTextShow(game_enum::text_type in_type);
  virtual void onStageNameShow() = 0;
  virtual void onBossAppearHide() {}
  virtual void onBattleCutShow(team_type, const std::string&) {}
  virtual void onCaptureStateRefresh(E::capture_state) {}
  virtual bool reset();
  virtual bool hide_game_text() { return true; }
  virtual bool set_battle_start() = 0;
  virtual bool set_battle_time(float in_remaining_seconds) = 0;
  virtual const char* TAG() const = 0;

  void onResetIngameInfo() { reset(); }
  void onBattleTimeRefresh(float in_remaining) { set_battle_time(in_remaining); }
  void onHudVisible(bool in_is_visible) { owner().set_active(in_is_visible); }
  bool did_init() const { return did_init_; }
  int reset_count() const { return reset_count_; }

 protected:
  bool did_init_ = false;

 private:
  engine::routine reset_after_delay();
  int reset_count_ = 0;
};

// Throws a capsule in the player's own attack turn.
class btn_capture : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.btn_capture";
  engine::ui::text* txt_count_ = nullptr;

  void awake() override { init(); }
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;
  bool init();
  bool refresh() { return set_count() || true; }
  void onClick();
  bool set_count();
  static std::string str_count();
  void onCapsuleRefresh();

 private:
  bool did_init_ = false;
};

class cut_obj : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.cut_obj";
  engine::ui::image* img_pic_ = nullptr;
  engine::ui::text* txt_ = nullptr;
  bool init();
  bool show(const std::string& in_text);
  void hide() { owner().set_active(false); }

 private:
  bool did_init_ = false;
};

class hud_tween : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.hud_tween";
  static constexpr float DURATION = 0.3f;
  engine::ui::canvas_group* canvas_group_ = nullptr;
  engine::ui::canvas_group* canvas_group() const { return canvas_group_; }
  bool init();
  bool show_tween();

 private:
  bool did_init_ = false;
};

// A screen effect that hides itself after its time of real seconds.
class ui_effect : public engine::component {
 public:
  float duration_ = 3.0f;
  void awake() override;
  virtual bool init();
  virtual void dispatch_hide() = 0;

 private:
  engine::routine hide_timer();
  bool did_init_ = false;
};

class boss_appear : public ui_effect {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.boss_appear";
  boss_appear() { duration_ = 3.0f; }
  void dispatch_hide() override;
};

class ui_effect_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.ui_effect_list";
  static constexpr const char* PATH_BOSS_APPEAR = "prefab/ui/effect/boss_appear";
  engine::game_object* transform_root_ = nullptr;
  // The template path of the boss warning; empty: none.
  std::string path_boss_appear_ = PATH_BOSS_APPEAR;

  bool add_event() override;
  bool remove_event() override;
  void onEffectBossAppearVisible(bool in_is_visible, bool in_is_hard);
  bool add_boss_appear();
  bool dispose_boss_appear();
  engine::game_object* game_obj_boss_appear() const { return game_obj_boss_appear_.get(); }

 private:
  engine::ref<engine::game_object> game_obj_boss_appear_;
};

// The boss warning's template (a red band across the screen that tells the
// warden is coming, gone after its three seconds) under
// ui_effect_list::PATH_BOSS_APPEAR.
void register_effect_templates(engine::runtime& rt);

}  // namespace ns_scene_ingame

namespace ns_scene_control {

// One side's panel: level, name, HP and MP, type and portrait of its fighter.
class hud_team_info : public engine::component {
 public:
  using team_type = ns_team::team_enum::team_type;
  static constexpr const char* TAG = "ns_scene_control.hud_team_info";
  team_type team_ = team_type::NONE;
  engine::ui::text* txt_lv_ = nullptr;
  engine::ui::text* txt_pet_name_ = nullptr;
  ns_unit::hp_gauge_hud* hp_gauge_ = nullptr;
  ns_unit::mp_gauge_hud* mp_gauge_ = nullptr;
  ns_scene_ingame::cut_obj* cut_obj_ = nullptr;
  ns_property::obj_property* obj_property_ = nullptr;
  ns_pet::obj_icon* obj_profile_ = nullptr;

  team_type team() const { return team_; }
  bool init();
  bool refresh();
  bool reset_hp_gauge();
  bool reset_mp_gauge();
  bool set_lv(int in_lv);
  bool set_pet_name(const std::string& in_name);
  bool set_property(int in_type);
  bool refresh_profile();
  bool show_cut(const std::string& in_text);
  void hide_cut();

 private:
  bool did_init_ = false;
};

}  // namespace ns_scene_control

namespace ns_scene_game_control {

class hud_control_abstract : public ns_scene_ingame::hud_abstract {
 public:
  engine::game_object* command_controller_ = nullptr;
  ns_scene_control::hud_team_info* hud_team_my_ = nullptr;
  ns_scene_control::hud_team_info* hud_team_enemy_ = nullptr;
  ns_scene_ingame::btn_capture* btn_capture_ = nullptr;
  engine::game_object* game_obj_camera_border_ = nullptr;
  ns_scene_control::hud_talk_advice* talk_advice_ = nullptr;
  engine::game_object* game_obj_test_ = nullptr;
  engine::game_object* txt_fps_ = nullptr;
  engine::game_object* txt_test_mode_ = nullptr;
  engine::game_object* txt_debug_ = nullptr;

  bool add_event() override;
  bool remove_event() override;
  bool init() override;
  void onStageNameShow() override {}
  void onBattleCutShow(team_type, const std::string&) override {}
  void onCaptureStateRefresh(E::capture_state in_state) override;
  bool reset() override;
  bool hide_game_text() override { return true; }
  bool set_battle_start() override;
  bool set_battle_time(float) override { return true; }

  bool set_command_controller_visible(bool in_is_visible);
  bool set_btn_capture_visible(bool in_is_visible);
  bool set_visible_command_all(bool in_is_visible);
  bool show_command_all() { return set_visible_command_all(true); }
  bool hide_command_all() { return set_visible_command_all(false); }
  bool set_camera_border_visible(bool in_is_visible);
  static bool refresh_hud_team(ns_scene_control::hud_team_info* in_panel);
  bool refresh_hud_team();
  bool set_stage_info() { return false; }
  void onOptionClick();
  void onTipClick();

  void onCommandVisible(bool in_is_visible);
  void onPetStateRefresh(int in_team);
  void onCameraSplitViewTargetVisible(bool in_is_visible) { set_camera_border_visible(in_is_visible); }
  void onPetSelectSucc(team_type in_team, int in_pet_index);
  void onPetChangeSucc(team_type in_team, bool in_is_dead_unit_current);
  void onHudTeamVisible(bool in_is_visible);
  void onFpsPrint(int) {}
  void onDebug(const std::string&) {}
  // The chat line under the HUD keeps its own place: nothing to do.
  void onChatBriefRootRefreshUsingHud() {}
  // Tolu's advice goes when the creatures it spoke of change: a new
  // encounter, a side set up anew or left by a run, a pet sent out.
  bool hide_talk_advice();

 private:
  ns_scene_control::hud_team_info* panel_of(team_type in_team) const;
  // The parts the HUD starts, each once (init calls them for the parts set).
  bool init_hud_team(ns_scene_control::hud_team_info* in_panel);
  bool init_command_controller();
  bool init_btn_capture();
  bool init_talk_advice();
  int key_pet_state_refresh_ = -1;
};

// The stage battle's HUD.
class hud final : public hud_control_abstract {
 public:
  const char* TAG() const override { return "ns_scene_game_control.hud"; }
};

// The object a turn-battle HUD stands on: a full-screen rect under the
// interface canvas, made inactive so the HUD wakes once it is filled.
engine::game_object* make_battle_hud_root(engine::game_object& in_canvas);
// Fills a turn-battle HUD in the window's layout: both side panels, the
// capture button, the advice bubble, the narration boxes, the talk boxes of
// the trainer talks and of a lost run, the split view's border and the
// option button; the command menu stands in its own place.
void fill_battle_hud(hud_control_abstract& in_hud, engine::game_object* in_command_root, bool in_is_portrait);

template <class H>
H* make_battle_hud(engine::game_object& in_canvas, engine::game_object* in_command_root, bool in_is_portrait) {
  engine::game_object* root = make_battle_hud_root(in_canvas);
  H* h = root->add_component<H>();
  fill_battle_hud(*h, in_command_root, in_is_portrait);
  root->set_active(true);
  return h;
}

}  // namespace ns_scene_game_control

namespace ns_scene_dungeon_maze {

// The maze's HUD.
class hud_dungeon_maze final : public ns_scene_game_control::hud_control_abstract {
 public:
  const char* TAG() const override { return "ns_scene_dungeon_maze.hud_dungeon_maze"; }
};

}  // namespace ns_scene_dungeon_maze
