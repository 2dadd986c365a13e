// Keeping pools and live lists of scene components honest when their scene
// object is destroyed under them (with a unit they were attached to, or
// with the scene): the component tells its owner, which forgets it.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"
#include "game/core/scene_helpers/resource_loader.h"

namespace ns_fx {

// Removes the item from the pool when it is there; whether it was.
inline bool pool_forget(ns_pool::pool_abstract* in_pool, const ns_pool::pool_item* in_item) {
  if (!in_pool || !in_item) return false;
  for (int i = 0; i < in_pool->count(); ++i) {
    if (in_pool->get_item(i) == in_item) {
      in_pool->pop_at(i);
      return true;
    }
  }
  return false;
}

// Removes the first entry equal to the item; whether one was there.
template <class T>
bool list_remove(std::vector<T*>& in_list, const T* in_item) {
  auto it = std::find(in_list.begin(), in_list.end(), in_item);
  if (it == in_list.end()) return false;
  in_list.erase(it);
  return true;
}

}  // namespace ns_fx
