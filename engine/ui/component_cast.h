// The cast of the interface's per-frame walks over components: by the kind
// bit for the toolkit's own classes, else a dynamic_cast remembered for each
// concrete class (see component::as).
#pragma once

#include "engine/core/object.h"

namespace engine::ui {

template <class T>
T* component_cast(component* c) {
  return component::as<T>(c);
}

}  // namespace engine::ui
