// The trophy manager. The trophy table is not loaded, so no trophy has a
// name or a picture and none has an overview to open.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/enums/popup_enum.h"

namespace ns_trophy {

class trophy_mgr {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_mgr";
  static trophy_mgr& instance();

  // A trophy pick, and its animation, are under way.
  bool is_pick_ing = false;
  bool is_pick_ani_ing = false;

  std::string str_name(int /*in_index*/) const { return {}; }
  std::shared_ptr<engine::sprite> get_pic(int /*in_index*/) const { return nullptr; }
  bool show_overview(int /*in_index*/, ns_popup::popup_enum::layer /*in_layer*/) const { return false; }

 private:
  trophy_mgr() = default;
};

}  // namespace ns_trophy
