/*
 * Keeps the id of at most one purchase in pending_: buy fills it once the catalogue allows the
 * sale, and complete, fail or cancel empties it, each returning false when nothing is pending.
 */
#include "game/economy/iap/iap_store_stand_in.h"

#include "game/economy/iap/iap_mgr.h"
#include "game/net_save/platform/platform_mgr.h"
#include "game/ui/notice/notice.h"

namespace ns_iap {

void iap_store_stand_in::init() {
  ns_platform::platform_mgr::instance().set_did_iap_init(true);
  iap_mgr::instance().dispatch_plugin_init_succ();
}

bool iap_store_stand_in::buy(const std::string& in_product_id) {
  if (!pending_.empty()) return false;
  auto product = iap_mgr::instance().get_data(in_product_id);
  if (!product) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  if (!iap_mgr::instance().is_purchase_enable(product.get(), true, true)) return false;
  pending_ = in_product_id;
  return true;
}

bool iap_store_stand_in::complete() {
  if (pending_.empty()) return false;
  // pending_ is emptied before buy_complete runs, so a buy started from within the completion is
  // not refused as a second purchase.
  const std::string id = std::move(pending_);
  pending_.clear();
  return iap_mgr::instance().buy_complete(id);
}

bool iap_store_stand_in::fail() {
  if (pending_.empty()) return false;
  pending_.clear();
  return ns_notice::notice_mgr::instance().show_error_notice("");
}

bool iap_store_stand_in::cancel() {
  if (pending_.empty()) return false;
  pending_.clear();
  return true;
}

}  // namespace ns_iap
