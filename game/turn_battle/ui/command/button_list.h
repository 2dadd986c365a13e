// The buttons of a command page, made from a registered button template
// under a parent object: what both pages do with their list (check the two
// fields, throw the old buttons away, add a new one). `Self` is the page's
// list (its TAG names the logs), `Item` its button component.
//
// For templates: the list's `template_path` (a registered button template)
// and `transform_parent`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/log_mgr.h"
#include "game/core/util_mgr.h"

namespace ns_scene_control::command {

template <class Self, class Item>
class button_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  std::string template_path;
  engine::ref<engine::game_object> transform_parent;

  void awake() override { init(); }
  // Logs a missing template path or parent; once.
  bool init() {
    if (did_init_) return false;
    did_init_ = true;
    if (template_path.empty()) log_mgr::instance().log_error(Self::TAG, "template_path empty");
    util_mgr::instance().check_null(Self::TAG, transform_parent.get(), "transform_parent");
    return true;
  }
  bool dispose_items() {
    // Hidden at once, so the layout of the new buttons does not count them
    // while they wait for the end of the frame to go.
    for (auto& i : items_) {
      if (Item* p = i.get()) {
        p->owner().set_active(false);
        util_mgr::instance().dispose(&p->owner());
      }
    }
    items_.clear();
    return true;
  }
  const std::vector<engine::ref<Item>>& items() const { return items_; }

 protected:
  // The old buttons thrown away for a new list; false, and nothing thrown
  // away, without a template path or a parent.
  bool restart_list() {
    if (template_path.empty() || !transform_parent.get()) return false;
    dispose_items();
    return true;
  }
  // A new button at the end of the list, shown and initialised; null (an
  // error logged) when the template makes none.
  Item* add_item() {
    engine::game_object* o = rt().instantiate(template_path, transform_parent.get());
    Item* b = o ? o->get_component<Item>() : nullptr;
    if (!b) {
      if (o) rt().destroy(o);
      log_mgr::instance().log_error(Self::TAG, "no button from \"" + template_path + "\"");
      return nullptr;
    }
    o->set_active(true);
    b->init();
    items_.emplace_back(b);
    return b;
  }

 private:
  std::vector<engine::ref<Item>> items_;
  bool did_init_ = false;
};

}  // namespace ns_scene_control::command
