// The real popup manager opening stand-in popups: the popup layers a screen
// would have, and for each index asked for a template whose popup keeps what
// it was opened with. A test of a module that opens popups reads what the
// manager opened, after the frames a request takes, without the popups' own
// screens.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game/core/enums/popup_enum.h"
#include "game/core/obj_list.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_mgr.h"

namespace cm_test {

struct opened_popup {
  ns_popup::popup_enum::index index;
  obj_list args;
};

class popup_probe {
 public:
  popup_probe(engine::runtime& in_rt, std::initializer_list<ns_popup::popup_enum::index> in_indexes) {
    using L = ns_popup::popup_enum::layer;
    body::sink = &opened_;
    for (L l : {L::RESULT, L::POPUP_BTM, L::POPUP_FULL, L::POPUP, L::POPUP_TOP, L::POPUP_REWARD, L::POPUP_COMMON,
                L::NOTICE, L::MENU, L::SLEEP}) {
      engine::game_object* o = in_rt.create_object(std::string("probe_layer_") + ns_popup::popup_enum::layer_tag(l));
      engine::ui::ensure_rect_transform(*o);
      o->set_tag(ns_popup::popup_enum::layer_tag(l));
    }
    const auto& table = ns_popup::popup_mgr::instance().popup_info_table();
    for (auto index : in_indexes) {
      const auto* row = table.get_item(index);
      if (!row) continue;
      for (const std::string& file : {row->filename_pc(), row->filename_mobile()})
        in_rt.templates().add(row->path() + "/" + file, [index](engine::game_object& root) {
          engine::ui::ensure_rect_transform(root);
          root.add_component<body>()->index = index;
        });
    }
  }
  ~popup_probe() {
    ns_popup::popup_mgr::instance().reset();
    body::sink = nullptr;
  }
  popup_probe(const popup_probe&) = delete;
  popup_probe& operator=(const popup_probe&) = delete;

  // Every opening in order, with its arguments (a refresh of an open popup too).
  const std::vector<opened_popup>& opened() const { return opened_; }
  std::vector<ns_popup::popup_enum::index> opened_indexes() const {
    std::vector<ns_popup::popup_enum::index> out;
    for (const auto& o : opened_) out.push_back(o.index);
    return out;
  }

 private:
  class body : public ns_popup::popup {
   public:
    static inline std::vector<opened_popup>* sink = nullptr;
    ns_popup::popup_enum::index index = ns_popup::popup_enum::index::NONE;
    bool init() override { return true; }
    bool set_info(const obj_list& in_args) override {
      if (sink) sink->push_back({index, in_args});
      return true;
    }
  };
  std::vector<opened_popup> opened_;
};

}  // namespace cm_test
