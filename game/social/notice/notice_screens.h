// The notice board on screen: a banner line (its picture downloaded once and
// kept with the notice), the list popup of banners, and the detail popup
// with the notice's text and its link button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/social/list_rows.h"
#include "game/social/notice/notice_game.h"
#include "game/ui/popup/popup.h"

namespace engine {
class runtime;
class http_client;
class sprite;
}  // namespace engine
namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace ns_notice_game {

// Registers the templates of the two popups and the banner line.
void register_notice_templates(engine::runtime& rt);

class list_notice : public engine::component {
 public:
  static constexpr const char* TAG = "ns_notice_game.list_notice";
  list_notice();
  ~list_notice() override;
  engine::ref<engine::ui::image> img_;
  std::shared_ptr<const engine::sprite> sprite_default_;

  bool init();
  bool set_info(const notice_game_info_ptr& in_info);
  void onClick();
  void update() override;
  void on_destroy() override;
  const notice_game_info_ptr& info() const { return notice_game_info_; }
  // Whether the default picture shows (no banner could be had).
  bool is_default_shown() const { return is_default_shown_; }

 private:
  void start_download();
  void finish_download(const std::string& in_body, bool in_ok);
  void show_sprite(std::shared_ptr<const engine::sprite> in_sprite);
  void show_default();

  notice_game_info_ptr notice_game_info_;
  std::unique_ptr<engine::http_client> http_;
  bool is_default_shown_ = false;
  bool did_init_ = false;
};

namespace manage {

class list : public ns_social::row_list<list_notice> {
 public:
  static constexpr const char* TAG = "ns_notice_game.manage.list";

  // False when the store holds no notice.
  bool make_items();
};

class notice_game_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_notice_game.manage.notice_game_manage";
  engine::ref<list> list_;
  // The line shown in place of banners: loading, none, or no connection.
  engine::ref<engine::ui::text> txt_help_;

  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  // [0] whether the list is asked of the server (else the stored one shows).
  bool set_info(const obj_list& in_args) override;
  void onRefresh();

 private:
  void build();
  void show_help(const char* in_key);
};

}  // namespace manage

namespace detail {

class notice_game_detail : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_notice_game.detail.notice_game_detail";
  engine::ref<list_notice> list_notice_;
  engine::ref<engine::ui::text> txt_contents_;
  engine::ref<engine::game_object> game_obj_btn_community_;

  bool init() override;
  bool reset() override;
  bool add_event() override;
  bool remove_event() override;
  // [0] the notice's type.
  bool set_info(const obj_list& in_args) override;
  void onDetailRefresh(int in_type);
  void onCommunityClick();
  bool show_contents();
  const notice_game_info_ptr& info() const { return notice_game_info_; }

 private:
  notice_game_info_ptr notice_game_info_;
};

}  // namespace detail

}  // namespace ns_notice_game
