/*
 * Creates the shared utility object on first use and wraps non-empty argument arrays in shared
 * lists.
 */
#include "game/core/util_mgr.h"

util_mgr& util_mgr::instance() {
  static util_mgr inst;
  return inst;
}

obj_list util_mgr::make_obj_list(obj_arr in_obj_arr) const {
  if (in_obj_arr.empty()) return nullptr;
  return std::make_shared<obj_arr>(std::move(in_obj_arr));
}
