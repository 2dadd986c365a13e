/*
 * Stages a small battle so that the command menu can be opened in different situations, in two
 * languages. The builder sets the language, lays out the buttons, the text lines and the menu,
 * then starts the staged battle component. That component puts two pets in the battle stores and
 * writes the turn's state into the shared battle info. Each button changes that state and sends
 * hide and show events that make the menu open again. The chosen command comes back as an event,
 * is written to the result line and closes the menu. On destroy the shared state is put back to
 * idle values.
 */
#include "app/content/command_menu_sample.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/content/staged_sides.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/turn_battle/ui/command/command_controller.h"
#include "game/turn_battle/ui/command/command_lang.h"
#include "game/turn_battle/ui/command/command_templates.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/templates/popup_templates.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_info.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_play_data.h"
#include "game/units/unit/unit_play_points.h"

namespace ns_scene_control::command {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;
using record_ptr = std::shared_ptr<ns_unit::pet::pet_info>;

// Emberpup, a fire pet with three skills and its unique skill, against
// Bloblet, a water pet.
constexpr int PET_MY = 3;
constexpr int PET_WILD = 4;
// The staged pet starts at this level, so the high level button also brings back the starting
// level.
constexpr int LV_HIGH = 6;
constexpr int LV_LOW = 2;

using ns_ui::parts::txt;

// The staged battle and the screen's operations.
class staged_battle : public engine::component {
 public:
  // These three references are assigned by the builder and must be set before setup runs, as it
  // uses the field at once and the status text at its end.
  engine::ref<engine::game_object> field;
  engine::ref<engine::ui::text> txt_status;
  engine::ref<engine::ui::text> txt_result;

  // Called by the builder and not from awake, because the field, the texts and the menu do not
  // exist yet when this component is added.
  void setup() {
    // The staged battle plays in a stage battle scene, on the battle's own
    // sides: the two pets are records of the game's stores in slot 0 of
    // each side's party, each fighting for its side.
    sides_.emplace(*field.get());
    mine_ = sides_->add(team_type::MY_TEAM, PET_MY, LV_HIGH);
    wild_ = sides_->add(team_type::ENEMY_TEAM, PET_WILD, 7);
    // Without both pets there is nothing to stage: no handlers are added and the menu is not
    // opened.
    if (!mine_ || !wild_) return;
    sides_->fight(team_type::MY_TEAM, 0);
    sides_->fight(team_type::ENEMY_TEAM, 0);
    auto& info = ns_battle::battle_info_mgr::instance();
    info.turn_count_total = 1;
    // Both event managers are singletons, so these handlers are removed again in on_destroy.
    ns_battle::battle_event_mgr::instance().event_command_select.add(this, &staged_battle::on_command_select);
    game_event_mgr::instance().event_touch_back_btn.add(this, &staged_battle::onTouchBackBtn);
    // Opens the menu for the first time, with the player attacking.
    set_attack();
  }

  // The handlers go first, then the staged sides, then the turn's state in the shared battle info.
  // That object outlives the scene, so whatever was left in it would still be there for the next
  // battle screen.
  void on_destroy() override {
    ns_battle::battle_event_mgr::instance().event_command_select.remove(this, &staged_battle::on_command_select);
    game_event_mgr::instance().event_touch_back_btn.remove(this, &staged_battle::onTouchBackBtn);
    sides_.reset();
    auto& info = ns_battle::battle_info_mgr::instance();
    info.set_skill_info_attack(nullptr);
    info.current_turn_team_type_attack = team_type::NONE;
    info.current_turn_command = E::command_turn::ATTACK;
    info.current_command_ui_type = E::command_ui_type::NONE;
    info.turn_count_total = 0;
  }

  // The back key (the game's one checker closes the front popup that allows
  // it first) takes the menu from its skill page back to the commands.
  void onTouchBackBtn() {
    // On the command page, or with no menu open, the key does nothing here.
    if (ns_battle::battle_info_mgr::instance().current_command_ui_type == E::command_ui_type::SKILL)
      ns_battle::battle_event_mgr::instance().dispatch_command_normal_show();
  }

  // --- what the buttons do ---
  void onAttack() {
    if (game_mgr::instance().btn_click(true)) set_attack();
  }
  // Sets up the enemy's turn, in which the player's pet has to answer an attack.
  void onDefend() {
    if (!game_mgr::instance().btn_click(true)) return;
    auto& info = ns_battle::battle_info_mgr::instance();
    info.current_turn_team_type_attack = team_type::ENEMY_TEAM;
    info.current_turn_command = E::command_turn::DEFENSE;
    // The wild pet attacks with its first skill.
    ns_skill::skill_info* s = wild_ ? wild_->get_skill(0) : nullptr;
    // The battle info gets its own copy of the skill, separate from the pet's record. It gets null
    // if there is no wild pet or its first slot is empty.
    info.set_skill_info_attack(s ? std::make_shared<ns_skill::skill_info>(*s) : nullptr);
    reopen();
  }
  // Leaves exactly 1 MP: with 30, it takes away 29. At 1 or less nothing is taken, but the menu
  // still opens again.
  void onMpLow() {
    if (!game_mgr::instance().btn_click(true)) return;
    if (auto* p = my_play(); p && p->mp() > 1) p->sub_mp(p->mp() - 1);
    reopen();
  }
  void onMpFull() {
    if (!game_mgr::instance().btn_click(true)) return;
    // The refill uses the same reset that follows a change of level.
    if (auto* p = my_play()) p->reset_stat(true);
    reopen();
  }
  void onLvLow() {
    if (!game_mgr::instance().btn_click(true)) return;
    set_lv(LV_LOW);
  }
  void onLvHigh() {
    if (!game_mgr::instance().btn_click(true)) return;
    set_lv(LV_HIGH);
  }

 private:
  // The battle state of the player's pet on its side.
  ns_unit::unit_play_data* my_play() const { return sides_ && mine_ ? sides_->play(team_type::MY_TEAM, *mine_) : nullptr; }

  // Has no click test of its own because setup calls it directly; onAttack does the test before
  // coming here.
  void set_attack() {
    auto& info = ns_battle::battle_info_mgr::instance();
    info.current_turn_team_type_attack = team_type::MY_TEAM;
    info.current_turn_command = E::command_turn::ATTACK;
    // Clears the enemy's skill that onDefend may have left, since in this turn the player attacks.
    info.set_skill_info_attack(nullptr);
    reopen();
  }

  // The order matters: the level first, then the stats that follow from it, then the battle state,
  // which would otherwise be reset against the old level's stats. The menu opens last and so sees
  // the new values.
  void set_lv(int in_lv) {
    if (!mine_) return;
    mine_->reset_exp(in_lv);
    mine_->refresh_stat(app::staged_sides::SCENE_TYPE, true);
    if (auto* p = my_play()) p->reset_stat(true);
    reopen();
  }

  // The menu opens again for the moment as it is now, as the turn would.
  void reopen() {
    auto& events = ns_battle::battle_event_mgr::instance();
    // Hidden and then shown, so that a menu already on screen is opened afresh and takes in the
    // changed state.
    events.dispatch_command_visible(false);
    events.dispatch_command_visible(true);
    refresh_status();
  }

  // Does nothing if a pet or its battle state is missing, so the line keeps its last text.
  void refresh_status() {
    auto& u = util_mgr::instance();
    const auto& info = ns_battle::battle_info_mgr::instance();
    const ns_unit::unit_play_data* p = my_play();
    if (!mine_ || !wild_ || !p) return;
    const std::string role = txt(info.current_turn_command == E::command_turn::ATTACK ? "COMMAND_SAMPLE_ROLE_ATTACK"
                                                                                        : "COMMAND_SAMPLE_ROLE_DEFEND");
    u.set_text(txt_status.get(),
               core_text::format(txt("COMMAND_SAMPLE_STATUS"),
                                 {mine_->name(), std::to_string(mine_->lv()), std::to_string(p->mp()),
                                  std::to_string(p->mp_max()), wild_->name(), role}));
  }

  // Hears every command chosen in the battle and keeps to the player's side. After a choice the
  // menu stays closed until one of the buttons opens it again.
  void on_command_select(team_type in_team, E::command_type in_type, ns_skill::skill_info* in_skill) {
    if (in_team != team_type::MY_TEAM) return;
    std::string what;
    switch (in_type) {
      case E::command_type::SKILL:
        // A skill command that arrives without a skill gives an empty name, so the result line
        // still appears.
        what = in_skill ? ns_skill::skill_mgr::instance().str_name(in_skill->index()) : std::string();
        break;
      case E::command_type::WAIT: what = txt(command_lang::COMMAND_WAIT); break;
      case E::command_type::DEFENSE: what = txt(command_lang::COMMAND_DEFENSE); break;
      case E::command_type::DODGE: what = txt(command_lang::COMMAND_DODGE); break;
      case E::command_type::CHANGE: what = txt(command_lang::COMMAND_CHANGE); break;
      case E::command_type::ESCAPE: what = txt(command_lang::COMMAND_ESCAPE); break;
      // Other command types leave the name empty as well.
      default: break;
    }
    util_mgr::instance().set_text(txt_result.get(),
                                  core_text::replace_all(txt("COMMAND_SAMPLE_CHOSEN"), "{0}", what));
    // The command is given: the menu goes, as the turn moves on.
    ns_battle::battle_event_mgr::instance().dispatch_command_visible(false);
  }

  // Optional because the sides need the field, which is known only in setup, and because
  // on_destroy ends them at a fixed point, before the battle info is cleared.
  std::optional<app::staged_sides> sides_;
  // Shared with the game's stores; null until setup has added the pet, or if it could not be
  // added.
  record_ptr mine_;
  record_ptr wild_;
};

// Builds either language's scene; apart from the language and the scene name the two are the same.
void build(engine::runtime& rt, lang_enum::lang_type in_lang) {
  auto& game_info = game_info_mgr::instance();
  // The language is changed before any text is made, since labels take their words as they are
  // built. Each scene asks for its own language, so opening the English one after the Korean one
  // switches back. If the language already matches, the reloading is skipped.
  if (game_info.lang_type() != in_lang) {
    game_info.set_lang_type(in_lang);
    lang_mgr::instance().init_base(true, in_lang);
    lang_mgr::instance().init_asset_using_resource(in_lang);
    local_json_data::local_data_registry::instance().reset_str_all();
  }
  const char* name = in_lang == lang_enum::lang_type::KR ? SAMPLE_SCENE_KR : SAMPLE_SCENE;
  const ns_ui::screen::screen_root screen = ns_ui::screen::make_screen_root(rt, name);
  engine::game_object& root = *screen.root;
  const bool portrait = screen.portrait;
  ns_ui::screen::make_title(root, "COMMAND_SAMPLE_TITLE", 20.0f, 34.0f);

  // The staged battle's units stand in a field far off to the side.
  engine::game_object* field = rt.create_object("field");
  field->transform().set_local_position({500.0f, 0.0f, 0.0f});
  auto* battle = root.add_component<staged_battle>();
  battle->field = engine::ref<engine::game_object>(field);

  // What the player is doing, and the moments to open the menu for.
  auto* status = ns_ui::parts::make_label(
      root, "txt_status",
      portrait ? placement{anchor_preset::top_stretch, {0, -92}, {-40, 44}, true}
               : placement{anchor_preset::top_stretch, {0, -92}, {-60, 40}, true},
      24.0f, color::white(), text_anchor::middle_center);
  // Pet names and translations differ in length, so the text may shrink from 24 to 14 to fit its
  // line.
  status->set_best_fit(true, 14, 24);
  using G = ns_ui::screen::grid_button<staged_battle>;
  // The array size is part of the type, so a new button means changing the count and making sure
  // the grid below still holds it.
  static const std::array<G, 6> buttons{{
      {"btn_attack", "COMMAND_SAMPLE_ATTACK", "btn_green", &staged_battle::onAttack},
      {"btn_defend", "COMMAND_SAMPLE_DEFEND", "btn_blue", &staged_battle::onDefend},
      {"btn_mp_low", "COMMAND_SAMPLE_MP_LOW", "btn_red", &staged_battle::onMpLow},
      {"btn_mp_full", "COMMAND_SAMPLE_MP_FULL", "btn_yellow", &staged_battle::onMpFull},
      {"btn_lv_low", "COMMAND_SAMPLE_LV_LOW", "btn_purple", &staged_battle::onLvLow},
      {"btn_lv_high", "COMMAND_SAMPLE_LV_HIGH", "btn_purple", &staged_battle::onLvHigh},
  }};
  // Two columns of three rows. Portrait needs 2 * 330 + 14 = 674 of 680 across and 3 * 84 + 2 * 14
  // = 280 of 284 down. Landscape needs 2 * 270 + 16 = 556 of 560 across and 3 * 80 + 2 * 16 = 272
  // down, which fills the height exactly.
  engine::game_object& grid =
      portrait ? ns_ui::screen::make_grid(root, {anchor_preset::top_center, {0, -156}, {680, 284}, true}, {330, 84},
                                          {14, 14}, 2)
               : ns_ui::screen::make_grid(root, {anchor_preset::top_left, {30, -156}, {560, 272}, true}, {270, 80},
                                          {16, 16}, 2);
  ns_ui::screen::add_grid_buttons(grid, battle, std::span<const G>(buttons), 24.0f);
  // In portrait this sits under the grid, whose lower edge is at -156 - 284 = -440. In landscape
  // it goes to the bottom left corner, opposite the menu.
  auto* result = ns_ui::parts::make_label(
      root, "txt_result",
      portrait ? placement{anchor_preset::top_stretch, {0, -456}, {-40, 60}, true}
               : placement{anchor_preset::bottom_left, {30, 40}, {600, 80}, true},
      28.0f, {1.0f, 0.9f, 0.55f, 1.0f}, text_anchor::middle_center);
  result->set_best_fit(true, 16, 28);
  // Stands until the first command is chosen.
  result->set_text(txt("COMMAND_SAMPLE_NONE"));

  // The menu in the place the battle scene keeps for it.
  engine::game_object& place =
      factory::make_rect(root, "command",
                         portrait ? placement{anchor_preset::bottom_stretch, {0, 40}, {-40, 360}, true}
                                  : placement{anchor_preset::bottom_right, {-30, 30}, {560, 300}, true})
          ->owner();
  // The menu has to exist before setup runs, because setup sends the event that shows it.
  make_command_menu(place, portrait);
  // Added after the menu so that popups lie over it.
  ns_ui::screen::make_popup_layers(root);

  battle->txt_status = engine::ref<engine::ui::text>(status);
  battle->txt_result = engine::ref<engine::ui::text>(result);
  // Last of all, when the field, both texts and the menu are in place.
  battle->setup();
}

}  // namespace

// Two scene names lead to the same builder, so each language can be opened directly.
void register_sample(engine::runtime& rt) {
  rt.register_scene(SAMPLE_SCENE, [](engine::runtime& r) { build(r, lang_enum::lang_type::ENG); });
  rt.register_scene(SAMPLE_SCENE_KR, [](engine::runtime& r) { build(r, lang_enum::lang_type::KR); });
}

}  // namespace ns_scene_control::command
