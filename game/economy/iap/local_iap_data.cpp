#include "game/economy/iap/local_iap_data.h"

namespace ns_iap {

local_iap_data& local_iap_data::instance() {
  static local_iap_data inst;
  return inst;
}

// TODO(purchase-catalogue table): walk the loaded rows once the table has them.
bool local_iap_data::reset_str() { return false; }

}  // namespace ns_iap

CM_REGISTER_LOCAL_DATA(ns_iap::local_iap_data)
