// The progress sample screen: the mission button over the popup layers,
// with a badge for each family, a button that counts ten defeated creatures
// the way battles in the game scene do, and the trophy button, so
// missions and trophies can be earned, shown and taken where no game screen
// places those buttons yet.
#include "app/content/screen_samples.h"

#include "engine/core/runtime.h"
#include "engine/ui/selectable.h"
#include "game/core/game_mgr.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/trace/event_trace.h"
#include "game/economy/mission/manage/mission_manage.h"
#include "game/economy/trophy/trophy_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/skin/skin.h"

namespace ns_mission::manage {

namespace {

using engine::ui::anchor_preset;
namespace factory = engine::ui::factory;

// The screen's buttons.
class progress_sample : public engine::component {
 public:
  // Creatures one press of the hunt button counts.
  static constexpr int HUNT_COUNT = 10;
  void onMissionClick() {
    game_mgr::instance().btn_click(true);
    ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::MISSION_MANAGE, {});
  }
  void onHuntClick() {
    game_mgr::instance().btn_click(true);
    const bool daily = ::ns_mission::daily::mission_daily_info_mgr::instance().add_value(
        ::ns_mission::daily::index_t::MONSTER_HUNT, HUNT_COUNT);
    const bool repeat = ::ns_mission::repeat::mission_repeat_info_mgr::instance().add_value(
        ::ns_mission::repeat::index_t::MONSTER_HUNT, HUNT_COUNT);
    ns_trace::emit("mission_hunt", [&] { return engine::json::ordered{{"daily", daily}, {"repeat", repeat}}; });
  }
  void onTrophyClick() {
    game_mgr::instance().btn_click(true);
    if (!ns_trophy::trophy_mgr::instance().check_contents_open(true)) return;
    ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::TROPHY_PICK, {});
  }
};

// A labelled chip with the red dot of one family.
template <class Badge>
void make_chip(engine::game_object& in_parent, const char* in_name, const char* in_key, float in_x) {
  auto* bg = ns_skin::panel(in_parent, in_name, {anchor_preset::middle_center, {in_x, 0}, {220, 56}, true}, "panel_inner");
  bg->raycast_target = false;
  auto& chip = bg->owner();
  // Wired while inactive, so the badge and its dot wake with their parts.
  chip.set_active(false);
  ns_skin::text(chip, "txt", ns_skin::full(), ns_ui::screen::lang_text(in_key), 22.0f, ns_skin::ink);
  chip.add_component<Badge>()->icon_ = make_alarm_dot(chip);
  chip.set_active(true);
}

void build(engine::runtime& rt) {
  namespace sample = ns_ui::screen;
  // The missions, achievements and trophies are not the login's tables: the
  // screen reads them itself.
  local_json_data::local_data_registry::instance().load({"data_mission_daily", "data_mission_repeat",
                                                         "data_achievement", "data_achievement_detail", "data_trophy"});
  const sample::screen_root sr = sample::make_screen_root(rt, "progress_sample");
  engine::game_object& root = *sr.root;
  auto* screen = root.add_component<progress_sample>();
  sample::make_title(root, "MISSION", 60.0f, 40.0f);
  auto* open = ns_ui::skin::make_button(root, "btn_mission", {anchor_preset::middle_center, {0, 90}, {320, 90}, true},
                                        "btn_blue", sample::lang_text("MISSION"));
  ns_ui::parts::bind(open, screen, &progress_sample::onMissionClick);
  auto& chips = factory::make_rect(root, "badges", {anchor_preset::middle_center, {0, -10}, {700, 60}, true})->owner();
  make_chip<alarm_daily>(chips, "daily", "MISSION_DAILY", -235);
  make_chip<alarm_repeat>(chips, "repeat", "MISSION_REPEAT", 0);
  make_chip<alarm_achievement>(chips, "achievement", "ACHIEVEMENT", 235);
  auto* hunt = ns_ui::skin::make_button(root, "btn_hunt", {anchor_preset::middle_center, {0, -110}, {320, 80}, true},
                                        "btn_green", sample::lang_text("MISSION_SAMPLE_HUNT"), 24.0f);
  ns_ui::parts::bind(hunt, screen, &progress_sample::onHuntClick);
  auto* trophy = ns_ui::skin::make_button(root, "btn_trophy", {anchor_preset::middle_center, {0, -210}, {320, 80}, true},
                                          "btn_purple", sample::lang_text("TROPHY"), 24.0f);
  ns_ui::parts::bind(trophy, screen, &progress_sample::onTrophyClick);
  sample::make_popup_layers(root);
}

}  // namespace

void register_progress_sample_scene(engine::runtime& rt) { rt.register_scene("progress_sample", build); }

}  // namespace ns_mission::manage
