// Platform services that a phone store provides (sign-in, rewarded ads,
// purchases, local notifications, review requests) and small device
// queries. This build has no store: each service answers exactly as the
// platform does when the service is unavailable, and records what the game
// asked for so that tests (and a debug screen) can read it.
//
// Callbacks run before the call returns.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

struct sign_in_result {
  bool signed_in = false;  // a store account is connected
  bool guest = true;       // the game continues with a local guest identity
  std::string player_id;   // the store's player id when signed in
  std::string error;       // why sign-in failed
};

enum class ad_result { rewarded, skipped, failed, not_available };

enum class purchase_status { purchased, cancelled, failed, not_available };

struct product {
  std::string id;
  std::string title;
  std::string price_text;  // formatted by the store, in the player's currency
};

struct purchase_result {
  purchase_status status = purchase_status::not_available;
  std::string product_id;
  std::string error;
};

struct local_notification {
  int id = 0;
  std::string title;
  std::string text;
  double delay_seconds = 0.0;  // from the time it was scheduled
};

enum class power_state { unknown, on_battery, no_battery, charging, charged };

struct battery_info {
  power_state state = power_state::unknown;
  int percent = -1;  // 0..100, -1 when unknown
  int seconds = -1;  // remaining on battery, -1 when unknown
};

class services {
 public:
  services();

  // --- store account ------------------------------------------------------
  // Always fails here: the caller continues as a guest.
  void sign_in(const std::function<void(const sign_in_result&)>& done);
  bool signed_in() const { return false; }
  void sign_out() {}

  // --- rewarded ads ---------------------------------------------------------
  bool rewarded_ad_ready() const { return false; }
  void show_rewarded_ad(const std::function<void(ad_result)>& done);

  // --- in-app purchases -----------------------------------------------------
  bool purchases_available() const { return false; }
  std::vector<product> catalogue() const { return {}; }
  void buy(const std::string& product_id, const std::function<void(const purchase_result&)>& done);

  // --- local notifications -----------------------------------------------------
  // Permission set-up succeeds (desktop needs none).
  bool request_notification_permission() { return true; }
  // Recorded only; scheduling again with the same id replaces the entry.
  void schedule_notification(local_notification n);
  void cancel_notification(int id);
  void cancel_all_notifications() { notifications_.clear(); }
  const std::vector<local_notification>& scheduled_notifications() const { return notifications_; }

  // --- review request -----------------------------------------------------------
  // Shows nothing here; counted.
  void request_review() { ++review_requests_; }
  int review_requests() const { return review_requests_; }

  // --- links ------------------------------------------------------------------------
  // Opens an http, https or mailto link in the system's handler; other
  // schemes are refused. Every request is recorded, opened or not.
  bool open_url(const std::string& url);
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  // Replaces the system handler (tests pass one that opens nothing).
  void set_url_opener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

  // A mailto link with percent-encoded (UTF-8) subject and body.
  static std::string mailto(std::string_view address, std::string_view subject, std::string_view body);

  // --- device -----------------------------------------------------------------------
  static battery_info battery();
  // The answer for what the system reported: a percent outside 0..100 and
  // negative seconds mean "unknown" (-1).
  static battery_info battery_from(power_state state, int seconds, int percent);
  // No reachability service here: the network counts as reachable and
  // requests report their own failures.
  bool network_reachable() const { return true; }

 private:
  std::vector<local_notification> notifications_;
  std::vector<std::string> opened_urls_;
  std::function<bool(const std::string&)> opener_;
  int review_requests_ = 0;
};

}  // namespace engine::platform
