#include "game/net_save/hooks/scene_hooks.h"

namespace ns_net_save {

scene_hooks& hooks() {
  static scene_hooks h;
  return h;
}

}  // namespace ns_net_save
