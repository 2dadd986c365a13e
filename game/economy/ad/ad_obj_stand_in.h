// An ad network that shows nothing: it stands where a build's rewarded-video
// service would, so that the watch flow can be driven end to end here. Its
// owner (a test, a script) says what the network reports: the ad starts
// playing, plays to its end, fails, or is closed early.
#pragma once

#include <string>

#include "game/economy/ad/ad_mgr.h"

namespace ns_ad {

class ad_obj_stand_in final : public ad_obj_abstract {
 public:
  const char* TAG() const override { return "ns_ad.ad_obj_stand_in"; }

  // Joins the watch manager as the given network while enabled.
  void set_network_type(ad_enum::ad_type in_type) { network_type_ = in_type; }
  void on_enable() override;
  void on_disable() override;

  // What the network reports.
  bool report_playing() { return set_state_playing(); }
  bool report_finished() { return set_state_reward_reserved(); }
  bool report_failed(const std::string& in_message) { return set_fail(in_message); }
  bool report_closed() { return set_closed(); }

  // How often an ad was asked for, and whether the network turned ads off.
  int prepared_count() const { return prepared_count_; }
  bool is_disabled() const { return is_disabled_; }

 protected:
  void make_rewarded_ad() override { ++prepared_count_; }
  void set_ad_disable() override { is_disabled_ = true; }

 private:
  ad_enum::ad_type network_type_ = ad_enum::ad_type::AD_NETWORK_1;
  int prepared_count_ = 0;
  bool is_disabled_ = false;
};

}  // namespace ns_ad
