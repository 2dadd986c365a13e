// The announcement of a content the player has just opened: its icon, name
// and description, shown with a small pop and the reward sound; a tap on the
// dark layer closes it once the close hint shows.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/core/obj_list.h"
#include "game/ui/popup/popup.h"

namespace engine {
class animator;
class runtime;
}  // namespace engine
namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace ns_contents_unlock {

void register_unlock_templates(engine::runtime& rt);

class contents_unlock_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_contents_open.contents_unlock_popup";
  static constexpr const char* ANI_NAME_SHOW = "Show";
  static constexpr const char* ANI_NAME_HIDE = "Hide";
  // How long the popup refuses a tap on the dark layer.
  static constexpr float CLOSE_GUARD_SEC = 0.7f;

  engine::ref<engine::ui::image> img_icon_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::game_object> game_obj_close_msg_;
  engine::ref<engine::animator> animator_;

  bool init() override;
  // [0] the row position in the unlock table.
  bool set_info(const obj_list& in_args) override;
  bool set_icon(int in_type);
  bool set_name(int in_type);
  bool set_desc(int in_type);
  bool ani_show() { return ani_play(ANI_NAME_SHOW); }
  bool ani_hide() { return ani_play(ANI_NAME_HIDE); }
  bool ani_play(const char* in_name);
  engine::routine close_enable_after_delay();
};

}  // namespace ns_contents_unlock
