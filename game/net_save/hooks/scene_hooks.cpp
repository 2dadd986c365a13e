/*
 * Holds the one table of scene callbacks and answers the scene index from it, then from the core's
 * hook, then with -1.
 */
#include "game/net_save/hooks/scene_hooks.h"

#include "game/core/hooks.h"

namespace ns_net_save {

scene_hooks& hooks() {
  static scene_hooks h;
  return h;
}

int current_scene_index() {
  if (hooks().current_scene_index) return hooks().current_scene_index();
  const auto& core = core_hooks::instance().scene_index_current;
  return core ? static_cast<int>(core()) : -1;
}

// Tests whether a hook is set, not what it returns: a set hook answering -1 still counts.
bool has_scene_mgr() {
  return static_cast<bool>(hooks().current_scene_index) ||
         static_cast<bool>(core_hooks::instance().scene_index_current);
}

}  // namespace ns_net_save
