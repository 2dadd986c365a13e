// The cast of the interface's per-frame walks over components. A class with
// its own kind bit (engine/ui/kind_bits.h) is told by that bit. For any
// other class a failing dynamic_cast would compare type names string by
// string; this asks it once per concrete type and remembers the answer (the
// offset of T in that type, or that there is none), so later casts compare
// one pointer. Main thread only, like the object model.
#pragma once

#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

template <class T>
T* component_cast(component* c) {
  if constexpr (has_own_kind<T>) {
    return component::as<T>(c);
  } else {
    if (!c) return nullptr;
    static std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> known;  // -1: not a T
    const std::type_info* type = &typeid(*c);
    char* base = reinterpret_cast<char*>(c);
    for (const auto& [t, offset] : known)
      if (t == type) return offset < 0 ? nullptr : reinterpret_cast<T*>(base + offset);
    T* r = dynamic_cast<T*>(c);
    known.emplace_back(type, r ? reinterpret_cast<char*>(r) - base : -1);
    return r;
  }
}

}  // namespace engine::ui
