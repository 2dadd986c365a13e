/*
 * Enters this component into the watch manager under its network while it is enabled, and turns
 * that network's flag on.
 */
#include "game/economy/ad/ad_obj_stand_in.h"

namespace ns_ad {

void ad_obj_stand_in::on_enable() {
  init();
  auto& watch = ad_watch_mgr::instance();
  watch.set_network(network_type_, this);
  if (network_type_ == ad_enum::ad_type::AD_NETWORK_1) watch.set_is_enable_network_1(true);
  if (network_type_ == ad_enum::ad_type::AD_NETWORK_2) watch.set_is_enable_network_2(true);
}

void ad_obj_stand_in::on_disable() {
  auto& watch = ad_watch_mgr::instance();
  // An entry that another component has since taken over stays.
  if (watch.network(network_type_) == this) watch.set_network(network_type_, nullptr);
}

}  // namespace ns_ad
