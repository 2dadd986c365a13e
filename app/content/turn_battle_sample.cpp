/*
 * Runs a playable battle on the maze's stages with one creature for the player. build() creates
 * the battle objects, adds a sample_director and the scene component while they are inactive, and
 * then switches them on. When it wakes, the director keeps the player's records and writes the
 * sample's own party and stage; when it is destroyed it lets the kept records go. A win reaches
 * the director from the controller's set_clear_real(), a loss from the hud talk event, and its
 * panel then moves to the next stage or reloads the scene. The maze run's current stage is the one
 * number that the label, the background and the next step all read.
 */
#include "app/content/turn_battle_sample.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/content/records_kept.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/util_make.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/records/save_data_interface.h"
#include "game/net_save/setting/setting_info_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/turn_battle/frame/battle_scene_template.h"
#include "game/turn_battle/frame/brain_control.h"
#include "game/ui/skin/skin.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet_data.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_sample {

using namespace ns_scene_control;

namespace {

using team_type = ns_team::team_enum::team_type;
using scene_enum = ns_scene::scene_enum;
using engine::ui::anchor_preset;

// Read when a director wakes, so a change made while the sample is running takes effect at the
// next load.
turn_battle_sample_setup g_setup;

// The sample plays the player's maze run: its stage is the run's own record.
ns_dungeon_maze::dungeon_maze_info_mgr& run() { return ns_dungeon_maze::dungeon_maze_info_mgr::instance(); }

// The next plain stage (no elite or boss stage: their trainer talk is not played here).
int next_plain_stage(int in_stage) {
  // Every multiple of 5 is passed over: 3 leads to 4, 4 leads to 6, and 9 leads to 11.
  int s = in_stage + 1;
  while (s % 5 == 0) ++s;
  return s;
}

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// The records the sample writes (the run, the party, the layout setting), put
// back when it ends.
class sample_director : public engine::component {
 public:
  engine::ui::text* stage_text = nullptr;
  engine::game_object* result = nullptr;
  engine::ui::text* result_text = nullptr;
  engine::ui::button* btn_next = nullptr;
  engine::ui::button* btn_again = nullptr;
  // Must be set before the scene object is switched on, because awake() reads it.
  bool portrait = false;

  void awake() override {
    // Comes first in awake(): the layout setting and the party are overwritten right after, and
    // records kept later would hold the sample's values.
    kept_.emplace(records());
    // The layout's rules (positions, durations) follow the window's shape:
    // the player plays in it.
    ns_setting::setting_info_mgr::instance().set_is_mode_horizontal(!portrait);
    game_event_mgr::instance().event_hud_talk_show.add(this, &sample_director::onHudTalkShow);
    seed_player_party();
  }

  void on_destroy() override {
    game_event_mgr::instance().event_hud_talk_show.remove(this, &sample_director::onHudTalkShow);
    kept_.reset();
  }

  void late_update() override {
    const std::string s = ns_ui_stage_text();
    // Compares first, so the label is written only when the stage or the text has changed.
    if (stage_text && stage_text->get_text() != s) stage_text->set_text(s);
  }

  void show_result(bool in_is_win) {
    // The panel, its text and both buttons are wired together in make_result_panel(), so this one
    // check stands for all of them.
    if (!result) return;
    result->set_active(true);
    result_text->set_text(text_of(in_is_win ? "TURN_BATTLE_SAMPLE_WIN" : "TURN_BATTLE_SAMPLE_LOSE"));
    // Both buttons sit in the same place; exactly one is active, "next" after a win and "again"
    // after a loss.
    btn_next->owner().set_active(in_is_win);
    btn_again->owner().set_active(!in_is_win);
  }

  void onNext() {
    if (!result) return;
    result->set_active(false);
    // The stage moves on before the event is sent, so whoever answers the event already reads the
    // new number.
    run().set_current_stage(next_plain_stage(run().current_stage()));
    // The next enemy comes the way a chosen reward brings it in the maze.
    game_event_mgr::instance().dispatch_reward_select_succ();
  }

  void onAgain() {
    // The reload brings a new director that seeds from g_setup, so play starts again at the
    // setup's stage and not at the one that was lost.
    rt().load_scene(turn_battle_sample_scene::SCENE_NAME);
  }

 private:
  static std::string ns_ui_stage_text() {
    std::string t = text_of("TURN_BATTLE_SAMPLE_STAGE");
    const auto at = t.find("{0}");
    if (at != std::string::npos) t.replace(at, 3, std::to_string(run().current_stage()));
    return t;
  }

  void onHudTalkShow(ns_battle::battle_enum::end_result in_result) {
    // Handles the loss only. A win is shown through the controller, and reacting to it here too
    // would raise the panel twice.
    if (in_result == ns_battle::battle_enum::end_result::GAME_END_LOSE) show_result(false);
  }

  // A creature the random source picks among the roster's valid, not boss, rows.
  static int pick_pet_index() {
    std::vector<int> candidates;
    auto& table = ns_unit::pet::local_data::instance();
    if (const auto* list = table.index_list())
      for (int i : *list)
        if (auto row = table.get_data_using_index(i); row && row->is_valid() && !row->is_boss()) candidates.push_back(i);
    if (candidates.empty()) return -1;
    return candidates[util_mgr_random::instance().random_value(0, static_cast<int>(candidates.size()))];
  }

  // Leaves a known state whatever the player had: an empty maze store, six empty party slots, then
  // at most one creature in slot 0. Runs only after the records are kept, since it overwrites
  // them.
  void seed_player_party() {
    auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
    store.reset();
    auto& party = ns_party::party_info_mgr_my::instance();
    const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM,
                                                                                  scene_enum::type::DUNGEON_MAZE);
    // The slots are cleared because the store was just reset, and old entries would point at
    // records that are gone.
    for (int slot = 0; slot < 6; ++slot) party.equip_set(preset, slot, -1);
    if (auto& trainer = ns_trainer::trainer_info_mgr_my::instance().item()) trainer->set_index(1);
    run().set_current_stage(g_setup.stage);
    // A setup index of 0 or more is used as given; a negative one asks for a random creature.
    const int pet = g_setup.pet_index >= 0 ? g_setup.pet_index : pick_pet_index();
    auto record = pet >= 0 ? store.add_item(pet, false, g_setup.player_lv, g_setup.player_skill_lv) : nullptr;
    // Without a record the party simply stays empty.
    if (record) party.equip_set(preset, 0, record->list_index());
    auto& info = ns_battle::battle_info_mgr::instance();
    // Slot 0 is where the record was just equipped; the enemy side starts with no slot and no
    // trainer.
    info.current_party_slot_my = 0;
    info.current_party_slot_enemy = -1;
    info.trainer_index_enemy = -1;
  }

  static std::vector<ns_save_data::save_data_interface*> records() {
    // Names the five stores that awake(), seed_player_party() and onNext() write to. A store the
    // sample begins to write must be added here, or its changes stay after the sample ends.
    return {&run(), &ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance(), &ns_party::party_info_mgr_my::instance(),
            &ns_trainer::trainer_info_mgr_my::instance(), &ns_setting::setting_info_mgr::instance()};
  }

  // Optional because the records are held from awake() to on_destroy(), not for the whole life of
  // the component.
  std::optional<app::records_kept> kept_;
};

// The way from the controller to the director. It is a ref, so it tests false once the director is
// gone.
engine::ref<sample_director> g_director;

void make_result_panel(engine::game_object& in_hud, sample_director* in_director) {
  engine::ui::image* back =
      ns_skin::panel(in_hud, "result", {anchor_preset::middle_center, {0, 60}, {520, 260}, true}, "panel_main");
  engine::game_object& panel = back->owner();
  in_director->result = &panel;
  in_director->result_text = ns_skin::text(panel, "text", {anchor_preset::top_stretch, {0, -40}, {-40, 70}, true}, "",
                                           44.0f, ns_skin::ink);
  engine::ref<sample_director> d(in_director);
  in_director->btn_next = ns_skin::button(panel, "btn_next", {anchor_preset::bottom_center, {0, 36}, {300, 84}, true},
                                          "green", text_of("TURN_BATTLE_SAMPLE_NEXT"), 28.0f);
  // The listeners hold a ref and test it, so a click after the director's end is ignored.
  in_director->btn_next->on_click.add_listener([d] {
    if (d) d->onNext();
  });
  in_director->btn_again = ns_skin::button(panel, "btn_again", {anchor_preset::bottom_center, {0, 36}, {300, 84}, true},
                                           "blue", text_of("TURN_BATTLE_SAMPLE_AGAIN"), 28.0f);
  in_director->btn_again->on_click.add_listener([d] {
    if (d) d->onAgain();
  });
  // Stays hidden until show_result() opens it.
  panel.set_active(false);
}

// in_add_scene decides which scene class is attached. It must return a real component, since the
// result is used straight away.
void build(engine::runtime& rt,
           const std::function<turn_battle_sample_scene*(engine::game_object&)>& in_add_scene) {
  const battle_scene_objects o = build_battle_scene(rt, turn_battle_sample_scene::SCENE_NAME);
  // The sample is a maze stage in the variant of the window's shape.
  if (auto* scenes = ns_scene::scene_mgr::instance()) {
    // Platform and scene index are chosen by the same flag, so a portrait window gets MOBILE with
    // the _M index and any other PC with the _P index.
    scenes->set_platform_type(o.portrait ? scene_enum::platform_type::MOBILE : scene_enum::platform_type::PC);
    scenes->reset_scene(o.portrait ? scene_enum::index::DUNGEON_MAZE_M : scene_enum::index::DUNGEON_MAZE_P);
  }
  // Off while the parts are wired: otherwise the director could wake before it knows the window's
  // shape, and the scene before it has its background parent.
  o.scene->set_active(false);
  auto* director = o.scene->add_component<sample_director>();
  director->portrait = o.portrait;
  g_director = director;
  auto* scene = in_add_scene(*o.scene);
  scene->set_transform_bg_parent(o.bg_parent);
  scene->set_game_obj_split_view_target(o.split_view_target);

  director->stage_text = ns_skin::text(*o.hud, "stage",
                                       {anchor_preset::top_center, {0, o.portrait ? -30.0f : -30.0f}, {360, 44}, true},
                                       "", 30.0f, ns_skin::gold);
  make_result_panel(*o.hud, director);
  o.scene->set_active(true);
}

}  // namespace

int turn_battle_sample_stage() { return run().current_stage(); }
void set_turn_battle_sample_setup(const turn_battle_sample_setup& in_setup) { g_setup = in_setup; }
const turn_battle_sample_setup& get_turn_battle_sample_setup() { return g_setup; }

// --- the scene ------------------------------------------------------------------------------------------------

bool turn_battle_sample_scene::init_internal() {
  scene_control_abstract::init_internal();
  auto brain = std::make_unique<brain_control>();
  brain->init(this);
  set_brain(std::move(brain));
  set_controller(make_controller());
  return true;
}

std::unique_ptr<controller_control_abstract> turn_battle_sample_scene::make_controller() {
  return std::make_unique<turn_battle_sample_controller>(this);
}

// Null when there is no brain or it is of another class, so the callers test it.
brain_control* turn_battle_sample_scene::brain_concrete() const { return dynamic_cast<brain_control*>(brain()); }

bool turn_battle_sample_scene::refresh_bg() {
  int chapter = 0, stage_in_chapter = 0;
  ns_team::util_dungeon_maze_stage::convert_to_chapter(run().current_stage(), chapter, stage_in_chapter);
  // Two chapters share a background and three backgrounds take turns: chapters 1 and 2 give 1, 3
  // and 4 give 2, 5 and 6 give 3, and 7 gives 1 again. A chapter of 0 or less counts as the first.
  return refresh_bg_internal(((chapter > 0 ? chapter - 1 : 0) / 2) % 3 + 1);
}

bool turn_battle_sample_scene::change_state(int in_type, int in_check_current_type) {
  auto* b = brain_concrete();
  return b && b->change_state(in_type, in_check_current_type);
}

controller_control_abstract* turn_battle_sample_scene::controller_concrete() const {
  return dynamic_cast<controller_control_abstract*>(controller());
}

int turn_battle_sample_scene::current_state_type() const {
  auto* b = brain_concrete();
  // -1 stands for "no state" while there is no brain.
  return b ? b->current_type() : -1;
}

// The first argument is ignored. Without a controller nothing is touched and the answer is false;
// otherwise the enemy team is cleared, if asked, before the basic info is set up again.
bool turn_battle_sample_scene::next_stage(bool, bool in_is_reset_enemy) {
  auto* c = controller_concrete();
  if (!c) return false;
  if (in_is_reset_enemy) c->reset_team(ns_team::team_enum::team_type::ENEMY_TEAM);
  return reset_basic_info(true);
}

bool turn_battle_sample_scene::refresh_sound() {
  return ns_sound::sound_helper::instance().play_bgm(ns_sound::sound_enum::group_type::NORMAL);
}

// --- the referee ---------------------------------------------------------------------------------------------------

turn_battle_sample_controller::turn_battle_sample_controller(scene_control_abstract* in_scene)
    : controller_control_abstract(in_scene) {
  // Called from this body because virtual calls made here reach this class's overrides, which they
  // would not do from the base constructor.
  complete_construction(in_scene);
}

// Reports whether the win could be shown: false once the director is gone.
bool turn_battle_sample_controller::set_clear_real() {
  if (!g_director) return false;
  g_director->show_result(true);
  return true;
}

// Shows nothing itself, as the lose panel is opened by the director's hud talk handler.
bool turn_battle_sample_controller::set_fail_real() { return g_director != nullptr; }

void build_turn_battle_sample(engine::runtime& rt,
                              const std::function<turn_battle_sample_scene*(engine::game_object&)>& in_add_scene) {
  build(rt, in_add_scene);
}

// The registered scene uses the plain sample scene class; build_turn_battle_sample() is the way in
// for a caller with its own.
void register_turn_battle_sample(engine::runtime& rt) {
  rt.register_scene(turn_battle_sample_scene::SCENE_NAME, [](engine::runtime& r) {
    build(r, [](engine::game_object& in_obj) { return in_obj.add_component<turn_battle_sample_scene>(); });
  });
}

}  // namespace ns_scene_sample
