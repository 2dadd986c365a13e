// The trainer portrait of the battle screen: the side's trainer record
// chooses the picture once, when the widget is made.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/enums/team_enum.h"

namespace engine::ui {
class image;
}

namespace ns_trainer {

class obj_icon : public engine::component {
 public:
  static constexpr const char* TAG = "ns_trainer.obj_icon";
  using team_type = ns_team::team_enum::team_type;

  const char* tag() const { return TAG; }
  void awake() override { init(); }

  // Once per widget: sets the portrait from the side's record.
  bool init();
  // The side's record; false for another side or a record without a trainer.
  bool set_info();
  bool set_info(int in_index);
  // False without an image or a portrait of that index.
  bool set_icon(int in_index);

  team_type team() const { return team_; }
  void set_team(team_type v) { team_ = v; }
  void set_img_icon(engine::ui::image* in_image) { img_icon_ = in_image; }

 private:
  engine::ref<engine::ui::image> img_icon_;
  team_type team_ = team_type::NONE;
  bool did_init_ = false;
};

}  // namespace ns_trainer
