// The game notice board's data: the operator's notices (a banner address,
// a text fetched when a notice is opened, an optional link), the requests
// that bring them from the game server, and the rules for the addresses the
// server gives: a link opens in the browser only as https, and a banner is
// downloaded only from https (plain http only from this machine, for local
// servers), at most BANNER_MAX_BYTES and BANNER_TIMEOUT_MS.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data_struct.h"
#include "game/core/event/event.h"

namespace engine {
class sprite;
}

namespace ns_notice_game {

class notice_game_info {
 public:
  notice_game_info(int in_type, std::string in_url_img) : type_(in_type), url_img_(std::move(in_url_img)) {}
  int type() const { return type_; }
  const std::string& url_img() const { return url_img_; }
  const std::string& str() const { return str_; }
  void set_str(std::string v) { str_ = std::move(v); }
  const std::string& url() const { return url_; }
  void set_url(std::string v) { url_ = std::move(v); }
  const std::shared_ptr<const engine::sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<const engine::sprite> v) { sprite_ = std::move(v); }
  bool is_contents_exist() const { return !str_.empty(); }

 private:
  int type_ = -1;
  std::string url_img_;
  std::string str_;
  std::string url_;
  std::shared_ptr<const engine::sprite> sprite_;
};

using notice_game_info_ptr = std::shared_ptr<notice_game_info>;

// The notices in arrival order, by type.
class notice_game_info_mgr {
 public:
  static constexpr const char* TAG = "ns_notice_game.notice_game_info_mgr";
  static notice_game_info_mgr& instance();
  void reset() { items_.reset(); }
  // Refused for a type below 0 or one already held.
  bool add_item(int in_type, std::string in_url_img);
  notice_game_info_ptr get_item(int in_type) const;
  const std::vector<int>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }

 private:
  notice_game_info_mgr() = default;
  data_struct<int, notice_game_info_ptr> items_;
};

// Reads the list answer into the store.
class util_packet_retrieve {
 public:
  // Empties the store and adds a notice for each row of two fields whose
  // type is a number of 0 or more; other rows and repeated types are passed
  // over. The number of notices added.
  int notice_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;
};

class notice_game_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_notice_game.notice_game_connect_mgr";
  static notice_game_connect_mgr& instance();
  void init();

  // Empties the store and asks for the list; false when it cannot go out
  // (no server, or the connection is down).
  bool notice_get();
  bool detail_get(int in_type);
  int notice_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const;

  void onNoticeGetAns(const std::vector<std::string>* in_fields);
  void onDetailGetAns(const std::vector<std::string>* in_fields);

 private:
  notice_game_connect_mgr() { init(); }
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
};

class notice_game_mgr {
 public:
  static constexpr const char* TAG = "ns_notice_game.notice_game_mgr";
  // A banner download stops at this size, or when it takes longer.
  static constexpr std::size_t BANNER_MAX_BYTES = 1u << 20;
  static constexpr long BANNER_TIMEOUT_MS = 10000;
  // And a banner picture is at most this many texels a side.
  static constexpr int BANNER_MAX_SIDE = 2048;
  static notice_game_mgr& instance();

  ns_event::event<> refresh;
  ns_event::event<int> detail_refesh;
  bool dispatch_refresh() { return refresh.raise(); }
  bool dispatch_detail_refresh(int in_type);

  bool show_manage(bool in_need_send_packet);
  bool show_detail(int in_type);

  // An address the browser may be given: https only.
  static bool is_link_openable(std::string_view in_url);
  // An address a banner may be downloaded from: https, or plain http from
  // this machine; no user name or password.
  static bool is_banner_address_allowed(std::string_view in_url, std::string* out_why = nullptr);

 private:
  notice_game_mgr() = default;
};

}  // namespace ns_notice_game
