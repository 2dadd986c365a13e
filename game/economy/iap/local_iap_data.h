// The purchase-catalogue table. Its rows, row loading and texts come with the purchase-catalogue
// feature; until then it is registered and holds no rows.
#pragma once

#include "game/core/json/local_data_abstract.h"

namespace ns_iap {

class local_iap_data : public local_json_data::local_data_without_rows {
 public:
  static local_iap_data& instance();

  // Every row rebuilds its language texts; false when the table has no rows.
  bool reset_str() override;

 private:
  local_iap_data() : local_data_without_rows("ns_iap.local_iap_data") {}
};

}  // namespace ns_iap
