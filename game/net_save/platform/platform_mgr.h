// Sign-in with the store platform's player service: the result becomes the
// player's platform id, and every failure falls back to a guest account.
// The platform-specific part is a small family of types that also names the
// platform for the support mail and the account screens.
#pragma once

#include <memory>
#include <string>

#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/platform_enum.h"

namespace ns_platform {

class type_abstract {
 public:
  virtual ~type_abstract() = default;
  bool did_init() const { return did_init_; }

  // True on the first call only.
  virtual bool init();
  virtual bool login() = 0;
  // Logs in again with a reset of the local data.
  virtual bool logout();
  virtual bool achievement_show() { return false; }
  virtual bool achievement_report(const std::string&) { return false; }
  virtual const char* TAG() const { return ""; }
  virtual std::string platform_name() const { return {}; }
  virtual std::string platform_login_name() const { return {}; }
  virtual std::string connect_name() const { return {}; }

 protected:
  // Asks the platform's player service to sign in; on success hands the id
  // (checked by accept_id) to the manager, on any failure signs in as a guest.
  bool platform_sign_in();
  virtual bool accept_id(const std::string& in_id) const { return !in_id.empty(); }

 private:
  bool did_init_ = false;
};

class type_play_store : public type_abstract {
 public:
  bool login() override { return platform_sign_in(); }
  bool logout() override;
  bool achievement_show() override;
  bool achievement_report(const std::string& in_id) override { return !in_id.empty(); }
  const char* TAG() const override { return "ns_platform.type_play_store"; }
  std::string platform_name() const override { return "play_store"; }
  std::string platform_login_name() const override;
  std::string connect_name() const override;
};

class type_one_store : public type_play_store {
 public:
  const char* TAG() const override { return "ns_platform.type_one_store"; }
  std::string platform_name() const override { return "one_store"; }
};

class type_app_store : public type_abstract {
 public:
  bool login() override { return platform_sign_in(); }
  bool achievement_show() override;
  bool achievement_report(const std::string& in_id) override { return !in_id.empty(); }
  const char* TAG() const override { return "ns_platform.type_app_store"; }
  std::string platform_name() const override { return "app_store"; }
  std::string platform_login_name() const override;
  std::string connect_name() const override;
  // The service's stand-in ids for "no player" count as a failed sign-in.
  static bool is_id_usable(const std::string& in_id);

 protected:
  bool accept_id(const std::string& in_id) const override { return is_id_usable(in_id); }
};

class type_none : public type_abstract {
 public:
  // The stored platform id, or a new local id.
  bool login() override;
  const char* TAG() const override { return "ns_platform.type_none"; }
  std::string platform_name() const override { return "none"; }
  std::string connect_name() const override { return "PC"; }
};

class platform_mgr : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_platform.platform_mgr";
  static platform_mgr& instance();

  void init() override { init_type(); }
  bool add_event() override;
  bool remove_event() override;
  bool init_type();
  bool check_init();

  type_abstract* type() const { return type_.get(); }
  // Replaces the type in use (tests); null removes it.
  void set_type(std::unique_ptr<type_abstract> in_type) { type_ = std::move(in_type); }

  void on_platform_login();
  bool login_complete(const std::string& in_platform_id);
  bool guest_login();
  bool logout();
  bool achievement_show();
  bool achievement_report(const std::string& in_id);

  // The game runs on a mobile platform.
  bool is_mobile() const;
  bool is_ad_enable() const { return true; }
  // The purchase service's adapter reports itself ready.
  bool did_iap_init() const { return did_iap_init_; }
  void set_did_iap_init(bool v) { did_iap_init_ = v; }
  // The display names of the current sign-in platform; empty when none.
  std::string str_current_platform_name() const;
  std::string str_current_platform_login_name() const;
  std::string str_current_connect_name() const;

 private:
  platform_mgr();
  std::unique_ptr<type_abstract> type_;
  bool did_iap_init_ = false;
};

}  // namespace ns_platform
