#include "app/content/maze_sides.h"

#include <cmath>
#include <vector>

#include "app/content/preview_stage.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/battle/trainer/trainer.h"
#include "game/collection/install.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/boot.h"
#include "game/core/random/random_source.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/trace/event_trace.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/unit/unit_templates.h"
#include "game/net_save/setting/setting_info_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/startup/startup.h"
#include "game/ui/bg/bg.h"
#include "game/turn_battle/frame/battle_scene_template.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit.h"

namespace app {

namespace {

using team_type = ns_team::team_enum::team_type;
constexpr int STAGE = 10;

constexpr int MY_PET = 3;  // the fire starter

// Walks both sides in once the field stands, and tells the event trace
// when every creature and trainer stands at its place.
class sides_director : public engine::component {
 public:
  bool portrait = false;
  void update() override {
    ++frame_;
    if (frame_ == 2) walk_in();
    if (frame_ > 2 && !arrived_ && all_arrived()) {
      arrived_ = true;
      ns_trace::emit("preview_ready", [] { return engine::json::ordered{{"scene", "maze_boss_sides"}}; });
    }
  }

 private:
  struct place {
    team_type team;
    engine::vec3 unit, trainer;
  };

  void walk_in() {
    auto& mgr = ns_battle::battle_mgr::instance();
    for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM}) {
      auto* util = mgr.get_util_team(t);
      if (!util) continue;
      // The trainer walks to its place behind the creature, which jumps in;
      // each trainer, its glow too, stands wholly on the screen: a little to the
      // side and behind.
      const engine::vec3 base = util->pos_base();
      const float behind = (t == team_type::MY_TEAM ? -1.0f : 1.0f) * (portrait ? 0.1f : 0.2f);
      const engine::vec3 trainer{base.x + behind, base.y + 1.0f, 1.0f};
      // Quick enough that a preview's half second shows both sides arrived.
      util->do_trainer_move(util->pos_trainer_hide(), trainer, 0.25f, 0.0f);
      util->do_unit_appear(0.3f, 0.0f);
      places_.push_back({t, base, trainer});
    }
  }

  bool all_arrived() const {
    const auto near = [](engine::vec3 a, engine::vec3 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
    auto& mgr = ns_battle::battle_mgr::instance();
    for (const place& p : places_) {
      auto* util = mgr.get_util_team(p.team);
      if (!util) return false;
      const ns_unit::unit* u = util->get_alive_unit();
      const ns_trainer::trainer* tr = util->trainer();
      if (!u || !near(u->transform().position(), p.unit)) return false;
      if (tr && !near(tr->position_world(), p.trainer)) return false;
    }
    return !places_.empty();
  }

  int frame_ = 0;
  bool arrived_ = false;
  std::vector<place> places_;
};

void build_maze_sides(engine::runtime& rt) {
  // The battle's own camera and background in each layout.
  const preview_stage st = make_preview_stage(rt, ns_scene_control::battle_camera_size, "atlas/bg/dungeon_maze_type_1",
                                              ns_scene_control::battle_bg_height, true);
  const float size = st.cam->orthographic_size;
  st.cam->owner().transform().set_local_position({0.0f, ns_scene_control::battle_camera_y(st.portrait, size), -10.0f});
  st.background->transform().set_position({0.0f, ns_scene_control::battle_bg_y(st.portrait, size), 5.0f});
  auto* bgr = st.background->get_component<engine::sprite_renderer>();
  // Portrait has its own picture, with the floor marks where that layout
  // stands the creatures.
  if (auto pic = rt.resources().load<engine::sprite>(ns_bg::layout_picture_name("atlas/bg/dungeon_maze_type_1", st.portrait));
      pic && bgr) {
    bgr->spr = pic.asset;
    const float k = ns_scene_control::battle_bg_height(st.portrait, size) / pic.asset->world_size().y;
    st.background->transform().set_local_scale({k, k, 1.0f});
  }
  ns_core::load_local_tables(rt);
  ns_collection::register_trainer_templates(rt);
  ns_fx::register_pet_templates(rt);
  game_random::seed(STAGE);
  engine::game_object* contents = st.contents;
  const bool portrait = st.portrait;
  if (bgr) bgr->set_sorting_layer("bg");
  for (const char* tag : {"team_my", "team_enemy"}) {
    engine::game_object* side = rt.create_object(tag, contents);
    side->set_tag(tag);
  }
  engine::game_object* anchor_my = rt.create_object("trainer_my", contents);
  engine::game_object* anchor_enemy = rt.create_object("trainer_enemy", contents);

  // The scene is the maze's boss stage.
  if (auto* scenes = ns_scene::scene_mgr::instance()) scenes->reset_scene(ns_scene::scene_enum::index::DUNGEON_MAZE_M);
  // The player's maze run stands at the boss stage, and the player plays in
  // the window's layout: the game's own answers read both.
  ns_dungeon_maze::dungeon_maze_info_mgr::instance().set_current_stage(STAGE);
  ns_setting::setting_info_mgr::instance().set_is_mode_horizontal(!portrait);

  auto& mgr = ns_battle::battle_mgr::instance();
  mgr.refresh_transform();
  mgr.set_transform_obj_trainer_my(anchor_my);
  mgr.set_transform_obj_trainer_enemy(anchor_enemy);

  // The player: the girl trainer and the fire starter in slot 0.
  ns_trainer::trainer_info_mgr_my::instance().item()->set_index(1);
  auto record = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().add_item(MY_PET, false, 4, 2);
  if (!record) return;
  const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(
      team_type::MY_TEAM, ns_scene::scene_enum::type::DUNGEON_MAZE);
  ns_party::party_info_mgr_my::instance().equip_set(preset, 0, record->list_index());
  ns_battle::battle_info_mgr::instance().current_party_slot_my = 0;

  mgr.dispose_team();
  mgr.init_team();
  for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM}) {
    auto* side = mgr.get_team(t);
    auto* util = mgr.get_util_team(t);
    if (!side || !util || !side->make_reserved_items(true)) continue;
    while (side->make_reserved_item(t == team_type::MY_TEAM)) {
    }
    const engine::vec2 base = util->get_pos_base_pet();
    const engine::vec2 hide = util->get_pos_hide_pet();
    util->set_pos_base({base.x, base.y, base.y});
    util->set_pos_hide({hide.x, hide.y, hide.y});
    util->set_pos_trainer_hide({hide.x, base.y + 1.0f, 1.0f});
  }
  rt.create_object("director")->add_component<sides_director>()->portrait = portrait;
}

}  // namespace

void register_maze_sides(engine::runtime& rt) { rt.register_scene("maze_boss_sides", build_maze_sides); }

}  // namespace app
