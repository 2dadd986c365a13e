// Words on the battle field: the running narration of the battle in three
// boxes (the player's side, the enemy's side, neutral), the advice bubble of
// Tolu, and the full-screen talk shown when a maze run is lost, whose click
// leads on to the ranking. All of them only listen to the battle's events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/factory.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/core/palette/palette.h"
#include "game/units/rules/property/property_enum.h"

namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace ns_scene_control {

// The speaker's mood: the figure's "idle", "idle_tough" or "idle_angry".
enum class talk_ani_type : int { NORMAL = 0, TOUGH = 1, ANGRY = 2 };

// One talk box: the speaker's portrait and name over the spoken text.
class talk_panel : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_control.talk_panel";
  engine::ui::text* txt_name = nullptr;
  engine::ui::text* txt_talk = nullptr;
  engine::ui::image* img_speaker = nullptr;

  bool init();
  // Shows the panel with the text; false without a text label.
  bool set_info(const std::string& in_text, const std::string& in_name, talk_ani_type in_ani_type);
  const std::string& text() const { return text_; }
  talk_ani_type ani_type() const { return ani_type_; }
  // The figure animation the mood plays.
  static const char* ani_name(talk_ani_type in_type);

 private:
  bool did_init_ = false;
  std::string text_;
  talk_ani_type ani_type_ = talk_ani_type::NORMAL;
};

// One narration box.
class obj_battle_desc : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_control.obj_battle_desc";
  engine::ui::text* txt_desc = nullptr;

  bool init();
  bool reset();
  // With in_is_add and a label already written the text goes on a new line;
  // false for an empty text or a missing label.
  bool set_info(const std::string& in_text, bool in_is_add);
  std::string text() const;

 private:
  bool did_init_ = false;
};

// What the narration says for a battle state raised for a side, and in which
// box; an empty text clears every box. The side's creature is the live one;
// without it the text is empty and nothing changes (see out_keep).
struct narration_line {
  std::string text;
  // ENEMY_TEAM: the enemy's box, MY_TEAM: the player's, NONE: the neutral one.
  ns_team::team_enum::team_type box = ns_team::team_enum::team_type::NONE;
  // The line names a creature that is not there: leave the boxes as they are.
  bool keep = false;
};
narration_line make_narration(ns_battle::battle_enum::state in_state, ns_team::team_enum::team_type in_team);
// The enemy's chosen skill and its matchup against the player's creature; empty without either.
std::string make_enemy_skill_line();
// The matchup line under it, "[Your pet: ...]", from the player's side: the
// result of the enemy's skill's type against the player's creature's, as
// the player meets it (a strong attack is a disadvantage), coloured by
// whether it is good or bad for the player; empty for no result.
std::string make_matchup_line(ns_property::property_enum::result in_enemy_skill_result);
// The recalled (in_is_new false) or sent-out creature of a pet change; empty for an unknown pet.
std::string make_pet_change_line(int in_pet_index, bool in_is_new);

class obj_battle_desc_group : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  using team_type = ns_team::team_enum::team_type;
  using E = ns_battle::battle_enum;
  static constexpr const char* TAG = "ns_scene_control.obj_battle_desc_group";
  static constexpr const char* COLOR_NAME = "#FFF999";
  // The matchup told from the player's side, on the dark box: what goes
  // against the player's creature in the palette's warning red, what goes
  // for it in its green; an even match keeps the box's ink.
  static constexpr const char* COLOR_ADVANTAGE_BAD = ns_palette::HEX_LIGHT_WARN;
  static constexpr const char* COLOR_ADVANTAGE_GOOD = ns_palette::HEX_LIGHT_GOOD;

  obj_battle_desc* desc_team_my = nullptr;
  obj_battle_desc* desc_team_enemy = nullptr;
  obj_battle_desc* desc_normal = nullptr;

  bool init();
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;

  bool reset();
  obj_battle_desc* box_of(team_type in_team) const;
  bool set_desc(obj_battle_desc* in_box, const std::string& in_text, bool in_is_add);
  bool set_desc(team_type in_team, const std::string& in_text, bool in_is_add) {
    return set_desc(box_of(in_team), in_text, in_is_add);
  }

  void onBattleDescReset();
  void onBattleStateRefresh(E::state in_state, team_type in_team);
  void onPetChangeStateDesc(team_type in_team, int in_pet_index, bool in_is_new);

 private:
  bool did_init_ = false;
};

// Tolu's advice: shown when a text comes, gone on a click.
class hud_talk_advice : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_control.hud_talk_advice";
  talk_panel* talk = nullptr;

  // Subscribes for good and hides itself; false the second time.
  bool init();
  bool add_event() override;
  bool remove_event() override;
  void onTalkAdviceShow(const std::string& in_text);
  void onClick();
  // Takes the bubble away without a click: what it said is about creatures
  // that are no longer both on the field.
  void hide() { owner().set_active(false); }
  bool is_shown() const { return owner().active_self(); }

  // Where the bubble may stand, best first (anchored placements in the
  // HUD), and the screen boxes it must leave uncovered: the command menu,
  // the narration shown, both creatures. It takes the first place that
  // covers none of them, else the one covering least; while it is shown it
  // moves when what it must leave uncovered comes under it.
  std::vector<engine::ui::factory::placement> places;
  // The command menu and the narration boxes the bubble must leave clear.
  engine::ref<engine::game_object> command_menu;
  engine::ref<obj_battle_desc_group> narration;
  // Puts the bubble at its place now; false when it has no place to choose.
  bool place();
  void late_update() override;

 private:
  bool covers_any(const std::vector<engine::rect>& in_boxes) const;
  // The screen boxes of what must stay uncovered.
  std::vector<engine::rect> must_clear_boxes() const;
  bool did_init_ = false;
};

// The screen box (pixels, from the lower-left corner, like a layout
// rectangle's world rectangle) of what the unit's sprites draw through the
// main camera; none without a camera or a drawn sprite.
std::optional<engine::rect> drawn_screen_box(const engine::game_object& in_obj);

// The talk of a lost (or won) run, over the whole screen.
class hud_talk : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  using E = ns_battle::battle_enum;
  static constexpr const char* TAG = "ns_scene_control.hud_talk";
  talk_panel* talk_miro = nullptr;
  talk_panel* talk_brakki = nullptr;

  bool init();
  bool add_event() override;
  bool remove_event() override;
  void onHudTalkShow(E::end_result in_end_result);
  void onClick();
  // Enter goes on as a click does, while a talk is shown.
  void update() override;
  void show();
  void hide();
  bool reset();
  static bool show_talk(talk_panel* in_talk, const std::string& in_text, const std::string& in_name,
                        talk_ani_type in_ani_type);
  E::end_result end_result() const { return end_result_; }
  void set_end_result(E::end_result v) { end_result_ = v; }

 private:
  bool is_talk_shown() const;
  bool did_init_ = false;
  E::end_result end_result_ = E::end_result::ING;
  // The frame a talk comes up on does not take a key meant for what was before.
  bool fresh_ = true;
};

}  // namespace ns_scene_control
