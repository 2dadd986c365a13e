// The trophy pick: the player draws a trophy and watches it turn up, or
// gives back the last one and draws again while pick-agains are left. The
// popup plays the pick's animation and ends it, which lets the back key and
// the deferred popups go on.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/core/obj_list.h"
#include "game/ui/popup/popup.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace ns_trophy {

void register_trophy_templates(engine::runtime& rt);

class trophy_pick_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_pick_popup";
  // The card of a drawn trophy grows in over this long.
  static constexpr float PICK_ANI_SEC = 0.6f;

  engine::ref<engine::game_object> game_obj_card_;
  engine::ref<engine::ui::image> img_bg_;
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::ui::text> txt_count_;
  engine::ref<engine::game_object> game_obj_btn_pick_;
  engine::ref<engine::game_object> game_obj_btn_pick_again_;
  engine::ref<engine::ui::text> txt_pick_again_;

  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_args) override;
  void dispose() override;
  // The help line, the count owned and the two buttons.
  bool refresh();
  bool set_card(int in_trophy_index);
  void onPickClick();
  void onPickAgainClick();
  void onPickComplete(int in_trophy_index);
  void onRefresh(int in_trophy_index, bool in_is_add);

 private:
  engine::routine play_pick(int in_trophy_index);
  engine::routine_id pick_routine_ = 0;
};

}  // namespace ns_trophy
