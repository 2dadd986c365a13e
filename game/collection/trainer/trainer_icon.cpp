/*
 * Turns a trainer index into a portrait on the widget's image. Waking runs init, which goes once
 * from the side's store to its index and on to set_icon. A trainer chosen later shows up only
 * through another set_info or set_icon call.
 */
#include "game/collection/trainer/trainer_icon.h"

#include "engine/ui/image.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"

namespace ns_trainer {

bool obj_icon::init() {
  if (did_init_) return false;
  did_init_ = true;
  set_info();
  return true;
}

bool obj_icon::set_info() {
  if (team_ != team_type::MY_TEAM && team_ != team_type::ENEMY_TEAM) return false;
  auto* store = trainer_info_mgr::get_info_mgr(team_);
  const int index = store ? store->index() : -1;
  if (index < 0) return false;
  return set_icon(index);
}

bool obj_icon::set_info(int in_index) {
  if (in_index < 0) return false;
  return set_icon(in_index);
}

bool obj_icon::set_icon(int in_index) {
  engine::ui::image* img = img_icon_.get();
  if (!img) return false;
  auto sprite = trainer_mgr::instance().get_icon(in_index);
  if (!sprite) {
    // Drops the previous sprite as well, so switching the object back on cannot show an old
    // portrait.
    img->set_sprite(nullptr);
    img->owner().set_active(false);
    return false;
  }
  img->set_sprite(sprite);
  img->owner().set_active(true);
  return true;
}

}  // namespace ns_trainer
