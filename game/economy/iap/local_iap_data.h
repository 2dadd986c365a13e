// The purchase-catalogue table. Its rows, row loading and texts come with the purchase-catalogue
// feature; until that table is loaded it holds no rows.
#pragma once

namespace ns_iap {

class local_iap_data {
 public:
  static constexpr const char* TAG = "ns_iap.local_iap_data";
  static local_iap_data& instance();

  // Every row rebuilds its language texts; false when the table has no rows.
  bool reset_str();

 private:
  local_iap_data() = default;
};

}  // namespace ns_iap
