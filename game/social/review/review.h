// Reaching the players outside the game: the store review request, the
// survey offer (once, after a maze win, for a player beyond the first
// chapter) and the survey button, and the inquiry form that writes to
// support by mail in one of six categories.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/ui/button/buttons.h"
#include "game/ui/popup/popup.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class text;
}

namespace ns_review {

class review_mgr {
 public:
  static constexpr const char* TAG = "ns_review.review_mgr";
  static review_mgr& instance();
  // Asks for a review once: at once with is_direct, else queued behind the
  // other deferred popups. False once the player has answered.
  bool check_show_request(bool in_is_direct);
  bool show_request();
  // The player agreed: remembered, and the store's review (or its page).
  bool show_review();
  // The store page in the browser.
  bool show_review_default();
  bool show_review_play_store();
  bool show_review_app_store() { return false; }

 private:
  review_mgr() = default;
};

// Answers the review event in a scene: the platform's review request while
// it is active, the store page when it is not.
class review_play_store : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_review.review_play_store";
  void awake() override;
  void update() override;
  bool add_event() override;
  bool remove_event() override;
  bool init() { return true; }
  void onReviewShow();

 private:
  int wait_frames_ = -1;
};

class review_request : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_review.review_request";
  bool init() override;
  bool set_info(const obj_list&) override { return true; }
  void onReviewClick();
};

}  // namespace ns_review

namespace ns_survey {

class survey_mgr {
 public:
  static constexpr const char* TAG = "ns_survey.survey_mgr";
  static survey_mgr& instance();
  void init() {}
  // From the second chapter on (best stage 11).
  bool is_survey_enable() const;
  bool show_survey_confirm_popup();
  // Remembers the survey as done and opens its form.
  bool show_survey();
  // The form for the player's language.
  std::string url() const;

 private:
  survey_mgr() = default;
};

namespace confirm {

class survey_confirm_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_survey.confirm.survey_confirm_popup";
  bool init() override;
  bool set_info(const obj_list& in_args) override;
  void onConfirmClick();
};

}  // namespace confirm

}  // namespace ns_survey

namespace ns_etc {

// The survey button: shown while the survey is open to the player.
class btn_survey : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_etc.btn_survey";
  engine::ref<btn_common_tmp> btn_common_;
  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  bool init();
  bool refresh();
  void onLangLoadSucc();
  void onSaveDataLoadSucc();
  void onClick();

 private:
  bool did_init_ = false;
};

}  // namespace ns_etc

namespace ns_inquiry {

class inquiry_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_inquiry.inquiry_popup";
  bool init() override { return true; }
  bool set_info(const obj_list&) override { return true; }
  // Opens a mail to support titled "<category>(<code>)".
  bool send_mail(const char* in_lang_key, const char* in_code);
  void onAccountClick();
  void onPurchaseClick();
  void onProposalClick();
  void onBugClick();
  void onDeclarationClick();
  void onEtcClick();

 private:
  void on_category(const char* in_lang_key, const char* in_code);
};

}  // namespace ns_inquiry

namespace ns_social {
// The survey offer's template.
void register_review_templates(engine::runtime& rt);
}  // namespace ns_social
