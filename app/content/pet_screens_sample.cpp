// The pet screens' sample screen: a demo party stands in for a battle team,
// and one button opens each pet screen with it, so the screens can be looked
// at and played by hand or by a script. While the screen is loaded it plays
// the battle side for the creature manager (battle data made and dropped).
#include "app/content/pet_screens_sample.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content/records_kept.h"
#include "app/content/scene_stand_in.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/pet_screens/pet_cards.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/templates/popup_templates.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit_play_data.h"

namespace ns_pet {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
using team_type = ns_team::team_enum::team_type;
using scene_t = ns_scene::scene_enum::type;
using ns_unit::pet::pet_mgr;

using ns_ui::parts::txt;

// Only the first "{0}" is filled: "Sent {0}!" with "Bo" gives "Sent Bo!". A text without the mark
// still shows the value, added after a space, so "Sent" gives "Sent Bo".
std::string with_value(const char* in_key, const std::string& in_value) {
  std::string s = txt(in_key);
  const auto at = s.find("{0}");
  return at == std::string::npos ? s + " " + in_value : s.replace(at, 3, in_value);
}

// The demo battle team is the battle's own: battle data of the party's
// members, kept while the sample screen stands as a battle scene.
std::vector<ns_unit::unit_play_data*> demo_play() { return battle_play_data(team_type::MY_TEAM); }

// Null when the player's team does not stand, so a caller tests the result before it sets HP.
ns_unit::unit_play_data* add_play(int in_list_index) {
  auto* t = ns_battle::battle_mgr::instance().team_my();
  return t ? t->add_unit_play_data(in_list_index) : nullptr;
}

// demo_play hands back a vector of its own, so removing members from the team does not disturb the
// loop that walks it.
void clear_play() {
  if (auto* t = ns_battle::battle_mgr::instance().team_my())
    for (auto* d : demo_play()) t->remove_unit_play_data(d->list_index());
}

// Asked afresh at each call and not stored, so the answer follows the scene that stands at that
// moment. It is an int because the pet_mgr calls take the scene type that way.
int scene_type() { return static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type()); }

// The preset that make_party equips its members into. show_party makes the same lookup for the
// battle party, so both work on one party.
int preset() {
  return ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM,
                                                                    static_cast<scene_t>(scene_type()));
}

// Each open_ method passes gate, prepares its demo data and asks pet_mgr for one popup. What the
// player then does there comes back through the events joined in start, and ends as text in the
// result line.
class pet_screens_sample_screen : public engine::component {
 public:
  // Set by build once the line exists; set_result does nothing while it is empty.
  engine::ref<engine::ui::text> result;
  // The keys that join gave out, needed again by leave in on_destroy; -1 until start has run.
  int key_starting_ = -1;
  int key_change_ = -1;
  int key_rebirth_ = -1;

  // Both are optional so that start can make them and on_destroy can drop them at a chosen point:
  // the records are kept before the scene is stood in for, and given back after it is gone.
  std::optional<app::scene_stand_in> scene_;
  std::optional<app::records_kept> kept_;

  void start() override {
    // The demo parties and picks are written to the player's own pets and
    // parties; what they held is back when the screen goes.
    kept_.emplace(std::vector<ns_save_data::save_data_interface*>{
        &ns_unit::pet::pet_info_mgr_my::instance(), &ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance(),
        &ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance(), &ns_party::party_info_mgr_my::instance()});
    // The screen stands as the battle scene with the battle's own team; the
    // start level and the revive are the maze's own answers.
    scene_.emplace(ns_scene::scene_enum::index::GAME_M);
    // A team that still stands is disposed of first, so the demo begins with a newly made one.
    auto& battle = ns_battle::battle_mgr::instance();
    battle.dispose_team();
    battle.init_team();
    // The listeners hold this reference instead of a bare pointer, and do nothing when the
    // component is gone by the time an event arrives.
    engine::ref<pet_screens_sample_screen> self(this);
    auto& m = pet_mgr::instance();
    // The starting pick belongs to the maze's party, so the line is read from there and not from
    // the battle party.
    key_starting_ = m.event_select_starting_succ.join([self] {
      if (auto* s = self.get()) s->show_party(true);
    });
    // A null record is shown as an empty name.
    key_change_ = m.event_change_state_start.join([self](const pet_info_ptr& r) {
      if (auto* s = self.get()) s->set_result(with_value("PET_SAMPLE_SENT", r ? r->name() : std::string()));
    });
    // Read from the battle party, whose line carries HP, so the effect of the revive can be seen.
    key_rebirth_ = m.event_rebirth_succ.join([self] {
      if (auto* s = self.get()) s->show_party(false);
    });
    // A release or a new member changes the party: its line follows.
    ns_party::party_mgr::instance().event_refresh.add(this, [self](team_type in_team, int, int) {
      // The result line shows the player's party only, so a refresh of another team leaves it
      // alone.
      if (auto* s = self.get())
        if (in_team == team_type::MY_TEAM) s->show_party(false);
    });
  }

  void on_destroy() override {
    auto& m = pet_mgr::instance();
    m.event_select_starting_succ.leave(key_starting_);
    m.event_change_state_start.leave(key_change_);
    m.event_rebirth_succ.leave(key_rebirth_);
    ns_party::party_mgr::instance().event_refresh.remove(this);
    ns_battle::battle_mgr::instance().dispose_team();
    scene_.reset();
    kept_.reset();
  }

  void set_result(const std::string& in_str) {
    if (auto* r = result.get()) r->set_text(in_str);
  }

  // The party's names after a change.
  void show_party(bool in_is_maze) {
    // One type serves both the preset and the lookup of its members, so a list index is not
    // resolved under a different scene than the party it came from.
    const int type = in_is_maze ? static_cast<int>(scene_t::DUNGEON_MAZE) : scene_type();
    auto party = ns_party::party_info_mgr_my::instance().get_item(
        ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM, static_cast<scene_t>(type)));
    std::string names;
    // The party lists slots; get_item turns a slot into the list index the pet is found by. With
    // no party the loop is skipped and the line shows an empty value.
    if (party)
      for (int s : party->index_list()) {
        auto r = pet_mgr::instance().get_pet_info(type, team_type::MY_TEAM, party->get_item(s));
        // A slot without a pet record adds nothing, not even a comma.
        if (!r) continue;
        std::string n = r->name();
        auto* d = battle_play_data_of(team_type::MY_TEAM, r->list_index());
        // HP is added for the battle party when the pet has battle data, giving a line such as "Bo
        // 12/36, Ann 20/20". The maze party shows names alone.
        if (!in_is_maze && d) n.append(" ").append(std::to_string(d->hp())).append("/").append(std::to_string(d->hp_max()));
        names += (names.empty() ? "" : ", ") + n;
      }
    set_result(with_value("PET_SAMPLE_PARTY", names));
  }

  // A party of six: kinds 3, 4, 10, 1, 2 and 5, the second at a third of its
  // HP and the fourth fallen; the first is in battle.
  static void make_party(int in_count) {
    // Battle data, pets and party are all emptied first, so pressing one button after another does
    // not pile up members from the earlier demo parties.
    clear_play();
    ns_unit::pet::pet_info_mgr_my::instance().reset();
    ns_party::party_info_mgr_my::instance().reset(static_cast<scene_t>(scene_type()));
    const int kinds[] = {3, 4, 10, 1, 2, 5};
    const int levels[] = {8, 6, 7, 5, 9, 4};
    // The count is capped at six, the length of both tables. A count of 3 gives kinds 3, 4 and 10
    // at levels 8, 6 and 7: the second is hurt, but nobody has fallen because index 3 is not
    // reached.
    for (int i = 0; i < in_count && i < 6; ++i) {
      auto r = pet_mgr::instance().add_pet_info(scene_type(), team_type::MY_TEAM, kinds[i], false, levels[i], 2);
      // The index is also the party slot, so a pet that could not be added leaves its slot out and
      // the later ones keep theirs.
      if (!r) continue;
      ns_party::party_mgr::instance().equip_set(team_type::MY_TEAM, preset(), i, r->list_index(), false, false);
      auto* d = add_play(r->list_index());
      // The floor of 1 keeps the hurt pet alive when its HP is tiny: a maximum of 2 divided by 3
      // is 0 in whole numbers.
      if (d && i == 1) d->set_hp(std::max(1, d->hp_max() / 3));
      if (d && i == 3) d->set_hp(0);
    }
    // Slot 0 is the first kind of the table, the one pet that make_party leaves at full HP in any
    // case and marks as fighting.
    ns_battle::battle_info_mgr::instance().current_party_slot_my = 0;
  }

  // Only the pet's record is made: it gets no party slot and no battle data here, so it reaches
  // the popup as a newcomer beside the demo party.
  static pet_info_ptr captured(int in_pet_index, int in_lv) {
    return pet_mgr::instance().add_pet_info(scene_type(), team_type::MY_TEAM, in_pet_index, false, in_lv, 3);
  }

  // Asked first by each open_ method, so a refused press returns before any demo data is touched.
  bool gate() const { return game_mgr::instance().btn_click(true); }

  // The maze's pets and party are emptied so that the choice starts from nothing. No battle party
  // is needed, and event_select_starting_succ reports the pick.
  void open_select() {
    if (!gate()) return;
    ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().reset();
    ns_party::party_info_mgr_my::instance().reset(scene_t::DUNGEON_MAZE);
    pet_mgr::instance().show_select(static_cast<int>(scene_t::DUNGEON_MAZE));
  }
  // Four members are the fewest that include both the hurt second pet and the fallen fourth.
  void open_change() {
    if (!gate()) return;
    make_party(4);
    pet_mgr::instance().show_change(false);
  }
  void open_change_force() {
    if (!gate()) return;
    make_party(4);
    // The forced change is shown with the first battle member at 0 HP. With no battle data the
    // index is -1, and a null answer is skipped.
    if (auto* d = battle_play_data_of(team_type::MY_TEAM, demo_play().empty() ? -1 : demo_play()[0]->list_index()))
      d->set_hp(0);
    pet_mgr::instance().show_change(true);
  }
  void open_capture() {
    if (!gate()) return;
    make_party(3);
    pet_mgr::instance().show_capture_succ(captured(6, 7));
  }
  // The demo party is built to its full six before the newcomer is added, where open_capture
  // builds three.
  void open_dismiss() {
    if (!gate()) return;
    make_party(6);
    pet_mgr::instance().show_dismiss_capture(captured(6, 7));
  }
  void open_replace() {
    if (!gate()) return;
    make_party(3);
    auto& starting = ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance();
    // make_party does not empty the starting store, so kind 4 is added only when absent and a
    // second press adds no duplicate. The captured pet is of the same kind, at level 9.
    if (!starting.is_exist(4)) starting.add_item(4, false, 1, 1);
    pet_mgr::instance().show_replace_starting(captured(4, 9));
  }
  // The party must reach its fourth member, the one at 0 HP, to have somebody to revive.
  void open_rebirth() {
    if (!gate()) return;
    make_party(6);
    pet_mgr::instance().show_rebirth_select();
  }
  void open_overview() {
    if (!gate()) return;
    make_party(3);
    pet_mgr::instance().show_overview(pet_mgr::instance().get_pet_info(scene_type(), team_type::MY_TEAM,
                                                                       demo_play()[0]->list_index()));
  }
};

void build(engine::runtime& rt) {
  namespace sample = ns_ui::screen;
  const sample::screen_root sr = sample::make_screen_root(rt, "pet_screens_sample");
  engine::game_object& root = *sr.root;
  auto* screen = root.add_component<pet_screens_sample_screen>();
  sample::make_title(root, "PET_SAMPLE_TITLE", 60.0f, 40.0f);
  // The sizes hold the eight buttons. Portrait has one column, 8 * 76 + 7 * 16 = 720 high within
  // 820; landscape has two columns, 2 * 420 + 24 = 864 wide within 900, and four rows, 352 high
  // within 420.
  engine::game_object& grid = sample::make_grid(
      root,
      {anchor_preset::middle_center, {0, sr.portrait ? 40.0f : 10.0f},
       sr.portrait ? engine::vec2{440, 820} : engine::vec2{900, 420}, true},
      {420, 76}, {24, 16}, sr.portrait ? 1 : 2);
  using S = pet_screens_sample_screen;
  // Each row gives the object name, text key, skin and handler, so another popup needs one row
  // here and one open_ method.
  static constexpr sample::grid_button<S> buttons[] = {
      {"btn_select", "PET_SAMPLE_BTN_SELECT", "btn_green", &S::open_select},
      {"btn_overview", "PET_SAMPLE_BTN_OVERVIEW", "btn_green", &S::open_overview},
      {"btn_change", "PET_SAMPLE_BTN_CHANGE", "btn_blue", &S::open_change},
      {"btn_change_force", "PET_SAMPLE_BTN_CHANGE_FORCE", "btn_blue", &S::open_change_force},
      {"btn_capture", "PET_SAMPLE_BTN_CAPTURE", "btn_yellow", &S::open_capture},
      {"btn_dismiss", "PET_SAMPLE_BTN_DISMISS", "btn_yellow", &S::open_dismiss},
      {"btn_replace", "PET_SAMPLE_BTN_REPLACE", "btn_purple", &S::open_replace},
      {"btn_rebirth", "PET_SAMPLE_BTN_REBIRTH", "btn_purple", &S::open_rebirth},
  };
  sample::add_grid_buttons<S>(grid, screen, buttons, 28.0f);
  auto* result = sample::make_result_line(root, 60.0f);
  result->set_text(txt("PET_SAMPLE_RESULT_NONE"));
  // The party line may take two lines.
  engine::ui::rect_of(&result->owner())->set_size_delta({-60, 90});
  // The text size moves between 16 and 26, so a long line of six names with HP has room to shrink.
  result->set_best_fit(true, 16, 26);
  screen->result = engine::ref<engine::ui::text>(result);
  sample::make_popup_layers(root);
}

// The screen in a language: the texts and the tables' names follow it.
void build_in(engine::runtime& rt, lang_enum::lang_type in_lang) {
  // The reload is skipped only when the stored setting and the language manager both agree with
  // the asked language. Otherwise the setting, the texts and the table strings are renewed before
  // build, which reads its texts as it makes the labels.
  if (game_info_mgr::instance().lang_type() != in_lang || !lang_mgr::instance().is_lang_type_same(in_lang)) {
    game_info_mgr::instance().set_lang_type(in_lang);
    lang_mgr::instance().init_base(true, in_lang);
    lang_mgr::instance().init_asset_using_resource(in_lang);
    local_json_data::local_data_registry::instance().reset_str_all();
  }
  build(rt);
}

}  // namespace

void register_pet_screens_sample_scene(engine::runtime& rt) {
  // This scene uses the language already set; the "_kr" one switches to Korean before it builds.
  rt.register_scene("pet_screens_sample", build);
  rt.register_scene("pet_screens_sample_kr", [](engine::runtime& r) { build_in(r, lang_enum::lang_type::KR); });
}

}  // namespace ns_pet
