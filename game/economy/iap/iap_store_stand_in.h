// A purchase service that sells nothing: it stands where the platform's
// in-app purchase service would, so that a purchase can be driven end to end
// here. Its owner says how the pending purchase ends: completed (the
// catalogue's buy_complete runs), failed (an error toast, nothing else) or
// cancelled by the player (nothing at all).
#pragma once

#include <string>

namespace ns_iap {

class iap_store_stand_in {
 public:
  static constexpr const char* TAG = "ns_iap.iap_store_stand_in";

  // Reports the service ready to the platform layer.
  void init();
  // Starts a purchase of a product that is on sale and may still be bought
  // (the refusal toasts show otherwise); one at a time.
  bool buy(const std::string& in_product_id);
  bool complete();
  bool fail();
  bool cancel();

  const std::string& pending() const { return pending_; }

 private:
  std::string pending_;
};

}  // namespace ns_iap
