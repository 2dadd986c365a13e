// The purchase packets on the game channel: the purchase info (how often
// each product was bought and which limited offers are open), the claim of a
// free product, and the reward lists of all products.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ns_iap {

// The readers of the answers' lists; each starts after the read position it
// is given, leaves it on the list's "end" and answers whether it read a row.
class util_packet_retrieve {
 public:
  static constexpr const char* TAG = "ns_iap.util_packet_retrieve";
  using fields = std::vector<std::string>;
  // Offer rows (type, seconds until the start, seconds until the end).
  bool event_retrieve(const fields& in_fields, int& in_out_index) const;
  // Purchase rows (product id, count); the counts are replaced.
  bool purchase_goods_retrieve(const fields& in_fields, int& in_out_index) const;
  // Reward rows (product id, type, index, value); the lists are replaced.
  bool purchase_reward_retrieve(const fields& in_fields, int& in_out_index) const;
};

class iap_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_iap.iap_connect_mgr";
  static constexpr const char* PACKET_PURCHASE_INFO_GET = "purchase_info_get_req";
  static constexpr const char* PACKET_PURCHASE_FREE = "purchase_free_req";
  static constexpr const char* PACKET_PURCHASE_REWARD_GET = "purchase_reward_get_req";
  static constexpr const char* DELAY_ID_PURCHASE_INFO_GET = "purchase_info_get";
  // Least time between two unforced purchase-info requests, in seconds.
  static constexpr float PURCHASE_INFO_GET_TIME_MAX = 10.0f;
  static constexpr float PURCHASE_INFO_DELAY_MIN = 1.0f;
  static constexpr float PURCHASE_INFO_DELAY_MAX = 10.0f;

  static iap_connect_mgr& instance();
  void init();

  // Sends the purchase-info request unless an unforced one follows the last
  // within ten seconds; whether it was queued. A request that goes out
  // stops the offer timers until its answer opens them again; a throttled
  // one leaves them running.
  bool purchase_info_get(bool in_is_force);
  // The same after a random wait of 1 to 10 s; a new wait replaces one pending.
  bool purchase_info_get_after_delay();
  bool purchase_free(int in_index, bool in_is_force);
  bool purchase_free(const std::string& in_product_id, bool in_is_force);
  bool purchase_reward_get();
  bool event_retrieve(const std::vector<std::string>& in_fields, int& in_out_index) const;
  bool purchase_goods_retrieve(const std::vector<std::string>& in_fields, int& in_out_index) const;
  bool purchase_reward_retrieve(const std::vector<std::string>& in_fields, int& in_out_index) const;
  bool print_purchase_reward() const { return false; }

  // Real time since start when the last purchase-info request went out.
  double purchase_info_get_time() const { return purchase_info_get_time_; }

  void onPurchaseInfoGetAns(const std::vector<std::string>& in_fields);
  void onPurchaseFreeAns(const std::vector<std::string>& in_fields);
  void onPurchaseRewardGetAns(const std::vector<std::string>& in_fields);

 private:
  iap_connect_mgr() { init(); }
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
  double purchase_info_get_time_ = 0.0;
};

}  // namespace ns_iap
