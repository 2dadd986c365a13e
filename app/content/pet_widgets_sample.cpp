/*
 * Shows the pet, party, skill and type widgets together on one screen, fed by a small staged
 * battle of up to three creatures a side. The builder sets the language, makes the canvas and a
 * field, lets the battle component fill both sides, and then makes the widgets from the records it
 * holds, so the battle has to be set up before them. Buttons change the battle through that
 * component, which passes the news on by battle events, a party refresh or a direct call to the
 * matchup widgets. The turn and the attacking skill live in the shared battle info, so they are
 * cleared when the screen goes.
 */
#include "app/content/pet_widgets_sample.h"

#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "app/content/staged_sides.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/property_view/property_templates.h"
#include "game/battle/skill_view/skill_widgets.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_status.h"
#include "game/collection/pet_view/pet_view_templates.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/seam/seam.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/templates/popup_templates.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/stat/scene_query.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_play_data.h"
#include "game/units/unit/unit_play_points.h"
#include "game/ui/screen/resolution.h"

namespace ns_collection_sample {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
using team_type = ns_team::team_enum::team_type;
using record_ptr = std::shared_ptr<ns_unit::pet::pet_info>;

const color k_paper{1.0f, 0.969f, 0.910f, 1.0f};

using ns_ui::parts::txt;

// The staged battle on the battle's own sides: the records of both parties,
// their battle states and the two fighting units, all the game's own.
class sample_battle : public engine::component {
 public:
  // In the order they were added; a record that could not be made is left out, so the list may be
  // shorter than three. Entry 0 is the player's fighter for as long as the screen stands.
  std::vector<record_ptr> mine;
  std::vector<record_ptr> wild;
  // Index into wild of the enemy now fighting, also passed to fight as its slot. next_enemy keeps
  // it within the list.
  int wild_slot = 0;
  // Must be set before setup, which builds the sides in it.
  engine::ref<engine::game_object> field;
  // Build fills these after setup has already joined the advice event, so on_talk_advice tests
  // each before using it.
  engine::ref<engine::ui::text> bubble;
  engine::ref<engine::game_object> bubble_obj;
  // The enemy's type badge and the matchup against it, kept with the enemy.
  engine::ref<ns_property::obj_property> enemy_type;
  // The badge, the grade and its caption are written together by refresh_matchup, so they speak of
  // the same enemy.
  engine::ref<ns_property::obj_advantage> matchup;
  engine::ref<engine::ui::text> matchup_caption;

  // Called by build itself and not left to a later start, because build reads the records straight
  // afterwards.
  void setup() {
    // The staged battle plays in a stage battle scene: three pets a side in
    // the sides' parties, the first of each fighting.
    sides_.emplace(*field.get());
    // Pairs of pet index and level: pet 3 at level 9 comes first and so becomes the fighter. The
    // enemies below are all at level 7.
    for (auto [pet, lv] : {std::pair{3, 9}, std::pair{0, 6}, std::pair{2, 4}})
      if (auto r = sides_->add(team_type::MY_TEAM, pet, lv)) mine.push_back(r);
    for (int pet : {4, 1, 5})
      if (auto r = sides_->add(team_type::ENEMY_TEAM, pet, 7)) wild.push_back(r);
    if (mine.empty() || wild.empty()) return;
    // Skill experience to show: the first skill at the top level, the
    // second part way into its level.
    auto& skills = ns_skill::skill_mgr::instance();
    // The level is reached through experience: the amount needed for the top level is asked for
    // and set, and no level is written directly.
    if (auto* s = mine[0]->get_skill(0)) s->set_exp(skills.get_exp_need(skills.lv_max()));
    if (auto* s = mine[0]->get_skill(1)) s->set_exp(15);
    auto& info = ns_battle::battle_info_mgr::instance();
    // The player's side has the first turn, so the first press of switch_attacker hands it to the
    // enemy.
    info.current_turn_team_type_attack = team_type::MY_TEAM;
    // Slot 0 on both sides agrees with mine[0] and with wild_slot at its starting value.
    sides_->fight(team_type::MY_TEAM, 0);
    sides_->fight(team_type::ENEMY_TEAM, 0);
    // Joined with this object and this method; on_destroy names the same pair to leave.
    ns_battle::battle_event_mgr::instance().event_talk_advice_show.add(this, &sample_battle::on_talk_advice);
  }

  void on_talk_advice(const std::string& in_text) {
    // The text is set before the bubble is shown, so an earlier advice does not appear first. The
    // bubble then stays until next_enemy hides it.
    if (auto* t = bubble.get()) t->set_text(in_text);
    if (auto* o = bubble_obj.get()) o->set_active(true);
  }

  void on_destroy() override {
    // The listener leaves first, then the sides are taken down. The battle info outlives this
    // screen, so its attacking skill and its turn are cleared to keep them from the next user.
    ns_battle::battle_event_mgr::instance().event_talk_advice_show.remove(this, &sample_battle::on_talk_advice);
    sides_.reset();
    auto& info = ns_battle::battle_info_mgr::instance();
    info.set_skill_info_attack(nullptr);
    info.current_turn_team_type_attack = team_type::NONE;
  }

  // --- what the buttons do ---
  void use_skill() {
    // btn_click is asked before the lists are tested. The button methods that index the records
    // all make this same test, which also keeps next_enemy from dividing by an empty list's size.
    if (!game_mgr::instance().btn_click(true) || mine.empty() || wild.empty()) return;
    // The next skill not yet seen this battle is used once.
    for (int slot = 0; slot < ns_unit::pet::pet_info::SKILL_MAX; ++slot) {
      ns_skill::skill_info* s = mine[0]->get_skill(slot);
      // Zero experience gained in this battle marks a skill as not yet used. Successive presses so
      // walk through the slots, passing over empty ones, and stop at the first match.
      if (s && s->exp_add_using_this_battle() == 0) {
        s->use_skill();
        break;
      }
    }
    // Sent on each accepted press, even when no unused skill was left.
    ns_skill::skill_mgr::instance().dispatch_skill_use_after(team_type::MY_TEAM);
  }

  void switch_attacker() {
    if (!game_mgr::instance().btn_click(true) || mine.empty() || wild.empty()) return;
    auto& info = ns_battle::battle_info_mgr::instance();
    // A turn that is not the player's, NONE included, goes back to the player in the other branch,
    // which also clears the attacking skill.
    if (info.current_turn_team_type_attack == team_type::MY_TEAM) {
      info.current_turn_team_type_attack = team_type::ENEMY_TEAM;
      ns_skill::skill_info* s = wild[static_cast<std::size_t>(wild_slot)]->get_skill(0);
      // The battle info gets a copy that it can own by itself; the original stays with the enemy's
      // record. An enemy with no skill in slot 0 gives null.
      info.set_skill_info_attack(s ? std::make_shared<ns_skill::skill_info>(*s) : nullptr);
    } else {
      info.current_turn_team_type_attack = team_type::MY_TEAM;
      info.set_skill_info_attack(nullptr);
    }
  }

  void faint() {
    if (!game_mgr::instance().btn_click(true) || mine.empty() || wild.empty()) return;
    // The last living member of the party who is not fighting faints.
    for (int i = static_cast<int>(mine.size()) - 1; i >= 1; --i) {
      // The loop runs from the end down to 1, so the fighter at 0 is spared. With three healthy
      // members the presses take number 2, then number 1, and after that nobody.
      auto* p = sides_->play(team_type::MY_TEAM, *mine[static_cast<std::size_t>(i)]);
      if (p && p->is_alive()) {
        p->set_hp(0);
        break;
      }
    }
    // Sent after the HP has changed, so that listeners who read the party see the new state.
    ns_party::party_mgr::instance().dispatch_refresh(team_type::MY_TEAM, -1, -1);
  }

  void next_enemy() {
    if (!game_mgr::instance().btn_click(true) || mine.empty() || wild.empty()) return;
    // Wraps round at the end: with three enemies the slot goes 0, 1, 2 and back to 0.
    wild_slot = (wild_slot + 1) % static_cast<int>(wild.size());
    sides_->fight(team_type::ENEMY_TEAM, wild_slot);
    // Raised after fight, so listeners are told once the new enemy has been put in place.
    ns_battle::battle_event_mgr::instance().event_pet_select_succ.raise(
        team_type::ENEMY_TEAM, wild[static_cast<std::size_t>(wild_slot)]->pet_index());
    refresh_matchup();
    // Tolu spoke of the creature that left.
    if (auto* o = bubble_obj.get()) o->set_active(false);
  }

  // Called by build when its widgets exist, and by next_enemy after each change. A widget that is
  // not there is passed over.
  void refresh_matchup() {
    if (mine.empty() || wild.empty()) return;
    const int enemy = wild[static_cast<std::size_t>(wild_slot)]->property();
    // The player's type goes first and the enemy's second; the grade and the caption both come
    // from this one result.
    const auto result = ns_property::property_mgr::instance().calc_result(mine[0]->property(), enemy);
    if (auto* t = enemy_type.get()) t->set_info(enemy);
    if (auto* a = matchup.get()) a->set_info(result, ns_property::property_mgr::compare_type::PET);
    if (auto* c = matchup_caption.get()) c->set_text(ns_property::property_mgr::instance().str_advantage_pet(result));
  }

  void open_matchup_battle() {
    // No record is read here, so the lists need no test.
    if (!game_mgr::instance().btn_click(true)) return;
    ns_property::property_mgr::instance().show_matchup(true);
  }

 private:
  // Optional because it needs the field, which is known only after the component has been made,
  // and because on_destroy drops it before it clears the battle info.
  std::optional<app::staged_sides> sides_;
};

engine::ui::text* caption(engine::game_object& in_parent, const char* in_name, const placement& in_p,
                          const std::string& in_text, float in_size = 24.0f) {
  auto* t = ns_ui::parts::make_label(in_parent, in_name, in_p, in_size, k_paper, text_anchor::middle_left);
  t->set_text(in_text);
  return t;
}

template <class F>
void on_press(engine::ui::button* b, sample_battle* s, F fn) {
  // The listener keeps a reference and not the bare pointer, so a press that comes after the
  // component is gone does nothing. The handler is a member function without arguments.
  engine::ref<sample_battle> self(s);
  b->on_click.add_listener([self, fn] {
    if (auto* p = self.get()) (p->*fn)();
  });
}

void build(engine::runtime& rt, lang_enum::lang_type in_lang) {
  // The screen in the asked language (texts and table rows follow it).
  auto& game_info = game_info_mgr::instance();
  // This has to come before any label is made, since txt is read once as each one is built. When
  // the language already matches, the reload is skipped.
  if (game_info.lang_type() != in_lang) {
    game_info.set_lang_type(in_lang);
    lang_mgr::instance().init_base(true, in_lang);
    lang_mgr::instance().init_asset_using_resource(in_lang);
    local_json_data::local_data_registry::instance().reset_str_all();
  }
  ns_ui::screen::prepare_screen(rt);
  auto* r = engine::renderer::find(rt);
  // Portrait needs a renderer that is taller than it is wide; with none found, or a square one,
  // the landscape layout is used.
  const bool portrait = r && r->height() > r->width();
  const engine::vec2 ref = portrait ? engine::vec2{720.0f, 1280.0f} : engine::vec2{1280.0f, 720.0f};

  // The staged battle's units stand in a field far off to the side.
  engine::game_object* field = rt.create_object("field");
  field->transform().set_local_position({500.0f, 0.0f, 0.0f});

  engine::ui::canvas* cv = factory::make_canvas(rt, SCENE_NAME, ref, 0.5f);
  engine::game_object& root = cv->owner();
  lib_resolution_checker::fit_canvas(root);
  const placement full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};
  // The backdrop covers the whole canvas, so it is taken out of raycasts and does not catch
  // presses.
  factory::make_image(root, "backdrop", full, ns_ui::skin::sprite("panel_dark"), {0.27f, 0.23f, 0.39f, 1.0f})
      ->raycast_target = false;
  auto* battle = root.add_component<sample_battle>();
  // Setup dereferences the field, so it is handed over first; the widgets further down then read
  // the records that setup made.
  battle->field = engine::ref<engine::game_object>(field);
  battle->setup();
  auto* title = ns_ui::parts::make_label(root, "title", {anchor_preset::top_stretch, {0, -14}, {-40, 50}, true}, 34.0f,
                                         color::white(), text_anchor::middle_center);
  title->set_text(txt("PET_WIDGETS_SAMPLE_TITLE"));
  title->set_style(engine::ui::font_style::bold);

  // Where each group goes in the two layouts.
  struct spot {
    // One placement for each layout, landscape first; get(true) gives the portrait one.
    placement land, port;
    const placement& get(bool p) const { return p ? port : land; }
  };
  // Offsets run inward from the anchor: 30 from the side and 76 down from the top. The enemy's
  // spots use the same numbers with x negated, which mirrors them on the right edge.
  const spot icon_my{{anchor_preset::top_left, {30, -76}, {180, 180}, true}, {anchor_preset::top_left, {30, -80}, {170, 170}, true}};
  const spot icon_enemy{{anchor_preset::top_right, {-30, -76}, {180, 180}, true},
                        {anchor_preset::top_right, {-30, -80}, {170, 170}, true}};
  // Each row follows from the one above. In landscape the icon ends at 76 + 180 = 256 and this row
  // starts 10 below it; in portrait 80 + 170 = 250 leaves a gap of 12. A changed height has to be
  // carried down the column.
  const spot party_my{{anchor_preset::top_left, {30, -266}, {340, 48}, true}, {anchor_preset::top_left, {30, -262}, {320, 48}, true}};
  const spot party_enemy{{anchor_preset::top_right, {-30, -266}, {340, 48}, true},
                         {anchor_preset::top_right, {-30, -262}, {320, 48}, true}};
  const spot stats{{anchor_preset::top_left, {30, -326}, {340, 290}, true}, {anchor_preset::top_left, {30, -326}, {320, 290}, true}};
  const spot appear{{anchor_preset::top_right, {-30, -326}, {340, 150}, true}, {anchor_preset::top_right, {-30, -326}, {320, 150}, true}};
  // Stands left of its caption: 30 + 268 + 8 = 306 in landscape and 30 + 248 + 8 = 286 in
  // portrait.
  const spot grade{{anchor_preset::top_right, {-306, -490}, {56, 56}, true}, {anchor_preset::top_right, {-286, -490}, {56, 56}, true}};
  const spot grade_caption{{anchor_preset::top_right, {-30, -490}, {268, 56}, true},
                           {anchor_preset::top_right, {-30, -490}, {248, 56}, true}};
  // Ends at 556 + 150 = 706, inside the landscape height of 720 and 14 above the portrait skills,
  // which start at 720.
  const spot talk{{anchor_preset::top_right, {-30, -556}, {340, 150}, true}, {anchor_preset::top_right, {-30, -556}, {320, 150}, true}};
  // In portrait the skills stand under the talk bubble, never behind it.
  const spot skills{{anchor_preset::top_center, {0, -76}, {440, 88}, true}, {anchor_preset::top_center, {0, -720}, {440, 88}, true}};
  // The middle column is stacked the same way in both layouts. In portrait the skills end at 720 +
  // 88 = 808, this caption starts at 818, and the strip ends at 934 + 70 = 1004.
  const spot gauge_caption{{anchor_preset::top_center, {0, -174}, {440, 30}, true}, {anchor_preset::top_center, {0, -818}, {440, 30}, true}};
  const spot gauge{{anchor_preset::top_center, {0, -206}, {440, 40}, true}, {anchor_preset::top_center, {0, -850}, {440, 40}, true}};
  const spot strip_caption{{anchor_preset::top_center, {0, -262}, {440, 30}, true}, {anchor_preset::top_center, {0, -902}, {440, 30}, true}};
  const spot strip{{anchor_preset::top_center, {0, -294}, {440, 70}, true}, {anchor_preset::top_center, {0, -934}, {440, 70}, true}};
  // Just beside the icon: 30 + 180 + 8 = 218, or 30 + 170 + 8 = 208 for the smaller portrait icon.
  const spot type_my{{anchor_preset::top_left, {218, -80}, {48, 48}, true}, {anchor_preset::top_left, {208, -84}, {48, 48}, true}};
  const spot type_enemy{{anchor_preset::top_right, {-218, -80}, {48, 48}, true}, {anchor_preset::top_right, {-208, -84}, {48, 48}, true}};
  // In portrait the block is fixed to the bottom: its top lies at 1280 - 20 - 248 = 1012, which
  // leaves 8 below the strip. In landscape it starts at 390, under the strip's end at 364.
  const spot buttons{{anchor_preset::top_center, {0, -390}, {490, 300}, true}, {anchor_preset::bottom_center, {0, 20}, {660, 248}, true}};

  // The icons and the party rows below are given a side and no record, so both sides must already
  // be fighting when they are made.
  auto* my_icon = ns_pet::view::make_obj_icon(root, icon_my.get(portrait), team_type::MY_TEAM);
  auto* enemy_icon = ns_pet::view::make_obj_icon(root, icon_enemy.get(portrait), team_type::ENEMY_TEAM);
  (void)my_icon;
  (void)enemy_icon;
  ns_party::make_party_status_list(root, party_my.get(portrait), team_type::MY_TEAM);
  ns_party::make_party_status_list(root, party_enemy.get(portrait), team_type::ENEMY_TEAM);
  auto* stat_list = ns_pet::view::make_stat_list(root, stats.get(portrait));
  // The list gets a plain pointer; the record itself is held by the battle component's mine.
  stat_list->make_list(battle->mine[0].get());
  auto* appear_info = ns_pet::view::make_appear_info(root, appear.get(portrait));
  appear_info->set_info(battle->wild[0]->get_pet_data().get());

  // The fighting pet's skills: each icon opens the skill overview.
  engine::game_object& row = factory::make_rect(root, "skills", skills.get(portrait))->owner();
  // The group only places its children: control and expansion are off, so each icon keeps its 84
  // by 84 and the row is centred. Four icons take 4 * 84 + 3 * 14 = 378 of the 440.
  auto* hl = row.add_component<engine::ui::horizontal_layout_group>();
  hl->spacing = 14.0f;
  hl->child_control_width = false;
  hl->child_control_height = false;
  hl->child_force_expand_width = false;
  hl->child_force_expand_height = false;
  hl->child_alignment = text_anchor::middle_center;
  for (int slot = 0; slot < ns_unit::pet::pet_info::SKILL_MAX; ++slot) {
    const ns_skill::skill_info* s = battle->mine[0]->get_skill(slot);
    if (!s) continue;
    auto* pic = ns_skill::make_pic_skill(row, {anchor_preset::middle_left, {0, 0}, {84, 84}, true}, true);
    // Named after the slot and not after its place in the row: with slot 1 empty the names are
    // skill_0 and skill_2, and the layout leaves no gap.
    pic->owner().set_name("skill_" + std::to_string(slot));
    pic->set_info(s);
  }
  caption(root, "txt_exp", gauge_caption.get(portrait), txt("SKILL_EXP"));
  auto* g = ns_skill::make_exp_gauge(root, gauge.get(portrait));
  // Shows slot 0, the skill that setup raised to the top level; without that skill the gauge is
  // left as it was made.
  if (const ns_skill::skill_info* s = battle->mine[0]->get_skill(0)) g->set_info(s->get_level_data());
  caption(root, "txt_strip", strip_caption.get(portrait), txt("PET_WIDGETS_SAMPLE_STRIP"));
  ns_skill::make_list(root, strip.get(portrait), team_type::MY_TEAM);
  // Set once, because the player's fighter does not change on this screen. The enemy's badge is
  // handed to the battle component so that next_enemy can renew it.
  ns_property::view::make_obj_property(root, type_my.get(portrait), true)->set_info(battle->mine[0]->property());
  battle->enemy_type =
      engine::ref<ns_property::obj_property>(ns_property::view::make_obj_property(root, type_enemy.get(portrait), true));
  battle->matchup =
      engine::ref<ns_property::obj_advantage>(ns_property::view::make_obj_advantage(root, grade.get(portrait), true));
  auto* adv_txt = caption(root, "txt_advantage", grade_caption.get(portrait), "", 20.0f);
  battle->matchup_caption = engine::ref<engine::ui::text>(adv_txt);
  // Has to follow the three references above, since it skips the empty ones; it gives the caption,
  // made with no text, its first words.
  battle->refresh_matchup();
  adv_txt->set_best_fit(true, 12, 20);

  // The talk bubble that the advice button fills.
  auto* bubble = ns_ui::parts::make_panel(root, "talk_bubble", talk.get(portrait), "panel_dark");
  bubble->raycast_target = false;
  auto* bubble_txt = ns_ui::parts::make_label(bubble->owner(), "txt", {anchor_preset::stretch_all, {0, 0}, {-28, -16}, true},
                                              20.0f, color::white(), text_anchor::middle_center);
  bubble_txt->set_best_fit(true, 11, 20);
  battle->bubble = engine::ref<engine::ui::text>(bubble_txt);
  battle->bubble_obj = engine::ref<engine::game_object>(&bubble->owner());
  // Hidden only after its references are stored; on_talk_advice shows it when the first advice
  // arrives.
  bubble->owner().set_active(false);

  // The buttons.
  engine::game_object& grid = factory::make_rect(root, "buttons", buttons.get(portrait))->owner();
  auto* layout = grid.add_component<engine::ui::grid_layout_group>();
  // Seven buttons in two columns make four rows. Portrait needs 4 * 56 + 3 * 8 = 248, exactly the
  // height of its block; landscape needs 4 * 64 + 3 * 10 = 286 of 300. An eighth button still
  // fits, a ninth would need more height.
  layout->cell_size = portrait ? engine::vec2{320, 56} : engine::vec2{240, 64};
  layout->spacing = portrait ? engine::vec2{10, 8} : engine::vec2{10, 10};
  layout->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
  layout->constraint_count = 2;
  layout->child_alignment = text_anchor::middle_center;
  // The grid sets place and size, so the buttons take empty placements and their order here is
  // their order on the screen.
  ns_property::view::make_btn_matchup(grid, {}, false);
  auto* b_battle = ns_ui::skin::make_button(grid, "btn_matchup_battle", {}, "btn_purple", txt("PET_WIDGETS_SAMPLE_BTN_MATCHUP_BATTLE"), 24.0f);
  on_press(b_battle, battle, &sample_battle::open_matchup_battle);
  ns_property::view::make_btn_matchup_advice(grid, {});
  auto* b_turn = ns_ui::skin::make_button(grid, "btn_turn", {}, "btn_blue", txt("PET_WIDGETS_SAMPLE_BTN_TURN"), 24.0f);
  on_press(b_turn, battle, &sample_battle::switch_attacker);
  auto* b_use = ns_ui::skin::make_button(grid, "btn_use_skill", {}, "btn_green", txt("PET_WIDGETS_SAMPLE_BTN_USE_SKILL"), 24.0f);
  on_press(b_use, battle, &sample_battle::use_skill);
  auto* b_faint = ns_ui::skin::make_button(grid, "btn_faint", {}, "btn_red", txt("PET_WIDGETS_SAMPLE_BTN_FAINT"), 24.0f);
  on_press(b_faint, battle, &sample_battle::faint);
  auto* b_next = ns_ui::skin::make_button(grid, "btn_next_enemy", {}, "btn_blue", txt("PET_WIDGETS_SAMPLE_BTN_NEXT_ENEMY"), 24.0f);
  on_press(b_next, battle, &sample_battle::next_enemy);

  // The popup layers, back to front.
  for (const char* tag : {"popup_btm", "popup", "popup_top", "popup_full", "result", "popup_common", "popup_reward",
                          "menu", "notice", "sleep"}) {
    // Each layer fills the canvas and is made after the widgets; its tag is the same word as its
    // name.
    engine::game_object& layer = factory::make_rect(root, tag, full)->owner();
    layer.set_tag(tag);
  }
}

}  // namespace

void register_pet_widgets_sample(engine::runtime& rt) {
  // Both scenes share one builder and differ only in the language they pass.
  rt.register_scene(SCENE_NAME, [](engine::runtime& r) { build(r, lang_enum::lang_type::ENG); });
  rt.register_scene(SCENE_NAME_KR, [](engine::runtime& r) { build(r, lang_enum::lang_type::KR); });
}

}  // namespace ns_collection_sample
