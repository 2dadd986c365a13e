// Keeping pools and live lists of scene components honest when their scene
// object is destroyed under them (with a unit they were attached to, or
// with the scene): the component tells its owner, which forgets it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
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

// A live item whose show is over: hidden, off the live list and back in the
// pool.
template <class T>
void put_back(std::vector<T*>& in_live, ns_pool::pool_abstract* in_pool, T* in_item) {
  if (!in_item) return;
  in_item->hide();
  list_remove(in_live, in_item);
  if (in_pool) in_pool->push(in_item);
}

// Every live item hidden and back in the pool, the live list emptied first
// (hiding one may make others leave); false when none was live.
template <class T>
bool put_back_all(std::vector<T*>& in_live, ns_pool::pool_abstract* in_pool) {
  if (in_live.empty()) return false;
  const auto all = in_live;
  in_live.clear();
  for (T* i : all) {
    i->hide();
    if (in_pool) in_pool->push(i);
  }
  return true;
}

// An item destroyed under its list leaves the live list and the pool.
template <class T>
void forget(std::vector<T*>& in_live, ns_pool::pool_abstract* in_pool, const T* in_item) {
  list_remove(in_live, in_item);
  pool_forget(in_pool, in_item);
}

// The list stops hearing of the destruction of every item it holds, live or
// pooled, then empties the pool and the live list.
template <class T, class L>
void release_all(L* in_list, void (L::*in_on_destroyed)(T*), std::vector<T*>& in_live,
                 ns_pool::pool_abstract* in_pool) {
  for (T* i : in_live) i->event_destroyed.remove(in_list, in_on_destroyed);
  if (in_pool) {
    for (int i = 0; i < in_pool->count(); ++i)
      if (auto* t = dynamic_cast<T*>(in_pool->get_item(i))) t->event_destroyed.remove(in_list, in_on_destroyed);
    in_pool->dispose();
  }
  in_live.clear();
}

// A copy of the template at `in_path` under `in_parent`, or null (and no
// object left behind) when the template is missing or holds no T.
template <class T>
T* instantiate_item(engine::runtime& rt, const std::string& in_path, engine::game_object* in_parent) {
  auto t = rt.templates().find(in_path);
  if (!t) return nullptr;
  engine::game_object* obj = rt.instantiate(*t, in_parent);
  if (!obj) return nullptr;
  auto* item = obj->get_component<T>();
  if (!item) rt.destroy_immediate(obj);
  return item;
}

}  // namespace ns_fx
