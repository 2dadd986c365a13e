/*
 * Reports unset references of the stat display pieces as they wake, by tag and field name, and
 * gives the min-max item control over the outline and colour of its texts. A missing reference is
 * only reported, so the later calls test for it again.
 */
#include "game/collection/pet_view/stat_display.h"

#include "game/core/util_mgr.h"

namespace ns_stat {

void stat_symbol::awake() { util_mgr::instance().check_null(TAG, img_.get(), "img"); }

void stat_item::awake() {
  auto& u = util_mgr::instance();
  u.check_null(TAG, symbol_.get(), "symbol");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_value_.get(), "txt_value");
}

void stat_item_diff::awake() {
  auto& u = util_mgr::instance();
  u.check_null(TAG, symbol_.get(), "symbol");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_value_.get(), "txt_value");
  u.check_null(TAG, txt_diff_.get(), "txt_diff");
}

void stat_item_minmax::awake() {
  auto& u = util_mgr::instance();
  u.check_null(TAG, symbol_.get(), "symbol");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_value_.get(), "txt_value");
}

bool stat_item_minmax::set_outline(engine::ui::text* in_txt, bool in_is_add) {
  if (!in_txt) return false;
  engine::game_object& o = in_txt->owner();
  auto* line = o.get_component<engine::ui::outline>();
  if (in_is_add) {
    if (!line) line = o.add_component<engine::ui::outline>();
    // An outline switched off earlier is reused and only needs enabling.
    line->set_enabled(true);
    return true;
  }
  if (!line) return false;
  // Disabled rather than removed, so its settings survive until the outline is wanted again.
  line->set_enabled(false);
  return true;
}

void stat_item_minmax::set_name_color(engine::color in_color) {
  // Without a text the colour is dropped, not remembered.
  if (auto* t = txt_name_.get()) t->set_color(in_color);
}

void stat_item_minmax::set_value_color(engine::color in_color) {
  if (auto* t = txt_value_.get()) t->set_color(in_color);
}

}  // namespace ns_stat
