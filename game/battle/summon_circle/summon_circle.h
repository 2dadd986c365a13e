// The summon circle of the pet-change sequence: placed in the battle scene,
// it plays once where a newly called creature enters. Its "unit_show" event
// tells the sequence to show the creature, and it hides itself when its
// animation ends.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/fx/model/model_skeleton.h"

namespace ns_summon_circle {

class summon_circle : public ns_model::model_skeleton_mono {
 public:
  static constexpr const char* TAG = "ns_summon_circle.summon_circle";
  static constexpr const char* ANI_NAME_NORMAL = "animation";
  static constexpr const char* EVENT_NAME_UNIT_SHOW = "unit_show";
  static constexpr const char* PATH = "prefab/summon_circle/normal";

  bool init() override { return model_skeleton_mono::init(); }
  bool add_event() override;
  bool remove_event() override;
  bool refresh() override { return true; }

  void show();
  void hide();
  bool ani_normal();
  engine::vec3 position() const;
  void set_position(engine::vec3 in_position);

  void onAniEvent(const std::string& in_name, int in_value);
  void onAniComplete(const std::string& in_name, bool in_is_loop);
};

}  // namespace ns_summon_circle
