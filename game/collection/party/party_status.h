// A battle screen's row of party markers for one side: one per slot of the
// side's current party, showing an empty slot, a pet that can still fight,
// or a fainted pet. The row is rebuilt when enabled and whenever the party
// manager's refresh names its side (or no side); a click on a marker tells
// its state in a tooltip.
//
// For templates: party_status_list needs `team_`, `template_path_` (a
// registered marker template with a party_status_item on its root),
// `template_item_` and `transform_parent_`; party_status_item its two images
// and six sprites. make_party_status_list builds both with the skin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "game/collection/party/party_info.h"
#include "game/core/custom_callback/custom_callback.h"

namespace engine {
class runtime;
}

namespace ns_party {

class party_status_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_party.party_status_item";
  using status = party_enum::status;
  using status_bg = party_enum::status_bg;
  using sprite_ptr = std::shared_ptr<const engine::sprite>;

  engine::ref<engine::ui::image> img_bg_;
  engine::ref<engine::ui::image> img_icon_;
  sprite_ptr sprite_bg_normal_;
  sprite_ptr sprite_bg_left_;
  sprite_ptr sprite_bg_right_;
  sprite_ptr sprite_icon_normal_;
  sprite_ptr sprite_icon_dead_;
  sprite_ptr sprite_icon_empty_;

  void awake() override { init(); }
  // True the first time, false later.
  bool init();
  void onClick();
  std::string str_status() const;
  bool set_info(status in_status, status_bg in_bg);
  bool set_bg(status_bg in_bg);
  bool set_icon(status in_status);
  sprite_ptr get_sprite_bg(status_bg in_bg) const;
  sprite_ptr get_sprite_icon(status in_status) const;
  engine::game_object* get_game_obj() { return &owner(); }
  status get_status() const { return status_; }
  void set_status(status in_status) { status_ = in_status; }

 private:
  bool did_init_ = false;
  status status_ = status::NONE;
};

class party_status_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_party.party_status_list";
  using status = party_enum::status;

  team_type team_ = team_type::NONE;
  std::string template_path_;
  engine::ref<party_status_item> template_item_;
  engine::ref<engine::game_object> transform_parent_;

  void awake() override;
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;
  void onPartyRefresh(team_type in_team, int in_preset, int in_slot);
  // False without template, parent or list, without a party, or for a
  // party of fewer than two slots (the row stays empty).
  bool make_items();
  bool dispose_items();
  // The states of the side's current party, slot by slot; none without one.
  std::unique_ptr<std::vector<status>> make_status_list() const;
  status find_status(int in_pet_list_index) const;
  scene_type get_scene_type() const;
  team_type team() const { return team_; }
  const std::vector<party_status_item*>& items() const { return items_; }

 private:
  std::vector<party_status_item*> items_;
  bool did_make_items_list_ = false;
};

// The marker template's path and the skin builders.
inline constexpr const char* PARTY_STATUS_ITEM_PATH = "prefab/ui/party/party_status_item";
void register_status_templates(engine::runtime& rt);
party_status_list* make_party_status_list(engine::game_object& in_parent,
                                          const engine::ui::factory::placement& in_p, team_type in_team);

}  // namespace ns_party
