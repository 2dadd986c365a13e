/*
 * Runs the store review, the survey and the support mail, and builds the survey offer's popup. A
 * review goes from a direct or queued request to the player's click, then through the review event
 * to a scene component that asks the platform, with the store page as the fallback. The player's
 * answers are flags in game_info_mgr: the review flag stops check_show_request, while the survey
 * flag is only written here. The scene components subscribe to game_event_mgr in add_event and
 * unsubscribe in remove_event, so the two must name the same events.
 */
#include "game/social/review/review.h"

#include <memory>

#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/social/review/link_setting.h"
#include "game/social/review/review_text.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"

namespace {

using ns_ui::parts::txt;
game_info_mgr& info() { return game_info_mgr::instance(); }
using ns_popup::popup_enum;

}  // namespace

// --- review ---------------------------------------------------------------------------------

namespace ns_review {

review_mgr& review_mgr::instance() {
  static review_mgr inst;
  return inst;
}

// The answered flag is tested here, when the request is made. show_request opens the popup without
// looking at it, so a caller that needs the once-only rule has to come through this method.
bool review_mgr::check_show_request(bool in_is_direct) {
  if (info().did_review_popup_confirm()) return false;
  if (in_is_direct) return show_request();
  return ns_popup::popup_reserve_mgr::instance().add_data(std::make_shared<ns_popup::reserve_data_review>());
}

bool review_mgr::show_request() {
  ns_trace::emit("review_request");
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::REVIEW_REQUEST, {});
}

bool review_mgr::show_review() {
  // Set before the store is approached: it records the player's click, not a written review, and
  // check_show_request returns false while it is set.
  info().set_did_review_popup_confirm(true);
  // The store page opens here only when the dispatch returns false. A handler that is not active
  // opens that page by itself, see onReviewShow.
  if (!game_event_mgr::instance().dispatch_review_show()) show_review_default();
  return true;
}

bool review_mgr::show_review_default() {
  link_setting::open_https(link_setting::store_url());
  return true;
}

// Only raises the event: unlike show_review it sets no flag and opens no store page when the
// dispatch returns false.
bool review_mgr::show_review_play_store() { return game_event_mgr::instance().dispatch_review_show(); }

// onReviewShow has a branch for the inactive state, which can run only if the handler stays
// subscribed then; hence the setting comes before the subscription.
void review_play_store::awake() {
  set_dont_remove_when_disable();
  add_event();
}

bool review_play_store::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_review_show.add(this, &review_play_store::onReviewShow);
  return true;
}

bool review_play_store::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_review_show.remove(this);
  return true;
}

void review_play_store::onReviewShow() {
  // The platform request is sent from update, so a component that is not active takes the store
  // page at once and leaves the countdown alone.
  if (!is_active_and_enabled()) {
    review_mgr::instance().show_review_default();
    return;
  }
  owner().set_active(true);
  // Arms the countdown: the next update takes it from 1 to 0 and sends the request.
  wait_frames_ = 1;
}

void review_play_store::update() {
  // A negative count means idle and returns before the decrement. A count of 1 becomes 0 and goes
  // on; a count of 2 would become 1 and wait for one more update.
  if (wait_frames_ < 0 || --wait_frames_ > 0) return;
  // Back to idle, so one event gives one request. Left at 0, the next update would count to -1,
  // pass the test above and ask a second time.
  wait_frames_ = -1;
  // The store's own review sheet, where the platform has one.
  if (auto* platform = rt().service<engine::platform::services>()) platform->request_review();
}

bool review_request::init() {
  set_is_hide_when_click_dark_layer(false);
  return true;
}

void review_request::onReviewClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  hide(true);
  review_mgr::instance().show_review();
}

}  // namespace ns_review

// --- survey ----------------------------------------------------------------------------------------

namespace ns_survey {

survey_mgr& survey_mgr::instance() {
  static survey_mgr inst;
  return inst;
}

// Chapter 1 gives false and chapter 2 gives true. The value is worked out on each call, so a
// button that shows it must be refreshed to follow the player's progress.
bool survey_mgr::is_survey_enable() const { return ns_dungeon_maze::dungeon_maze_info_mgr::instance().last_chapter() > 1; }

bool survey_mgr::show_survey_confirm_popup() {
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::SURVEY_CONFIRM, {});
}

bool survey_mgr::show_survey() {
  // The offer popup has already set this flag, but the survey button comes here without that
  // popup, so the write is needed for its path.
  info().set_did_survey(true);
  ns_review::link_setting::open_https(url());
  return true;
}

std::string survey_mgr::url() const {
  // The language is read at the click, so a language change applies to the next opening without
  // any reset.
  return info().lang_type() == lang_enum::lang_type::KR ? ns_review::link_setting::survey_url_kr()
                                                         : ns_review::link_setting::survey_url();
}

namespace confirm {

// The back button and a tap on the dark layer are both turned off, which leaves the confirm and
// close buttons built in build_survey_confirm.
bool survey_confirm_popup::init() {
  set_is_hide_using_back_btn(false);
  set_is_hide_when_click_dark_layer(false);
  return true;
}

bool survey_confirm_popup::set_info(const obj_list&) {
  // Offered once, whether or not the player takes it.
  info().set_did_survey(true);
  return true;
}

void survey_confirm_popup::onConfirmClick() {
  // The order counts: once did_click returns true, btn_click is not called at all.
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  survey_mgr::instance().show_survey();
  hide(true);
}

}  // namespace confirm

}  // namespace ns_survey

// --- survey button ---------------------------------------------------------------------------------

namespace ns_etc {

// refresh may hide this very object, and the save-data handler must still be able to show it
// again, so the setting comes first. Subscribing before init lets a later load correct a
// visibility worked out from earlier data.
void btn_survey::awake() {
  set_dont_remove_when_disable();
  add_event();
  init();
}

bool btn_survey::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& e = game_event_mgr::instance();
  e.event_lang_load_succ.add(this, &btn_survey::onLangLoadSucc);
  e.event_save_data_load_succ.add(this, &btn_survey::onSaveDataLoadSucc);
  return true;
}

// Takes off both handlers that add_event put on, found by this object's pointer. An event added to
// one method needs its line in the other.
bool btn_survey::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& e = game_event_mgr::instance();
  e.event_lang_load_succ.remove(this);
  e.event_save_data_load_succ.remove(this);
  return true;
}

// False is not an error: a repeated call returns it, and so does a first call that leaves the
// button hidden, because refresh returns the visibility.
bool btn_survey::init() {
  if (did_init_) return false;
  did_init_ = true;
  return refresh();
}

bool btn_survey::refresh() {
  const bool visible = ns_survey::survey_mgr::instance().is_survey_enable();
  util_mgr::instance().set_visible_obj(&owner(), visible);
  if (visible)
    if (auto* b = btn_common_.get()) b->refresh();
  return visible;
}

void btn_survey::onLangLoadSucc() {
  // An inactive button skips the language event; refresh redraws it when the survey is open to the
  // player.
  if (!is_active_and_enabled()) return;
  if (auto* b = btn_common_.get()) b->refresh();
}

// Loaded progress can move the player across the chapter limit either way, so this runs without
// the active test that the language handler has.
void btn_survey::onSaveDataLoadSucc() { refresh(); }

void btn_survey::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_survey::survey_mgr::instance().show_survey();
}

}  // namespace ns_etc

// --- inquiry ------------------------------------------------------------------------------------------

namespace ns_inquiry {

// If the key's text were "Account", code "0001" would give the title "Account(0001)". The text
// follows the language while the code stays the same.
bool inquiry_popup::send_mail(const char* in_lang_key, const char* in_code) {
  return game_mgr::instance().send_mail(txt(in_lang_key) + "(" + in_code + ")");
}

// Shared by the six handlers below, which differ only in key and code; a new category needs a
// handler with a code not yet taken. The popup is not hidden here.
void inquiry_popup::on_category(const char* in_lang_key, const char* in_code) {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  send_mail(in_lang_key, in_code);
}

void inquiry_popup::onAccountClick() { on_category(ns_review::review_text::INQUIRY_MAIL_TITLE_ACCOUNT, "0001"); }
void inquiry_popup::onPurchaseClick() { on_category(ns_review::review_text::INQUIRY_MAIL_TITLE_PURCHASE, "0002"); }
void inquiry_popup::onProposalClick() { on_category(ns_review::review_text::INQUIRY_MAIL_TITLE_PROPOSAL, "0003"); }
void inquiry_popup::onBugClick() { on_category(ns_review::review_text::INQUIRY_BUG, "0004"); }
void inquiry_popup::onDeclarationClick() { on_category(ns_review::review_text::INQUIRY_DECLARATION, "0005"); }
void inquiry_popup::onEtcClick() { on_category(ns_review::review_text::INQUIRY_MAIL_TITLE_ETC, "0006"); }

}  // namespace ns_inquiry

// --- templates ------------------------------------------------------------------------------------------

namespace ns_social {

namespace {

void build_survey_confirm(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<ns_survey::confirm::survey_confirm_popup>();
  engine::ui::text* title = nullptr;
  // title is filled in by this call through its reference parameter, so it must not be used
  // earlier.
  auto& panel = ns_ui::parts::make_dialog_panel(root, 600, 440, title);
  title->set_text(txt(ns_review::review_text::SURVEY_TITLE));
  ns_ui::parts::make_desc(panel, 72, 150)->set_text(txt(ns_review::review_text::SURVEY_DESC));
  auto* ok = ns_ui::skin::make_button(panel, "btn_confirm",
                                      {engine::ui::anchor_preset::bottom_center, {0, 44}, {260, 76}, true}, "btn_green",
                                      txt(ns_review::review_text::SURVEY_BTN));
  ns_ui::parts::bind(ok, p, &ns_survey::confirm::survey_confirm_popup::onConfirmClick);
  auto* close = ns_ui::parts::make_close_button(panel);
  // onCloseClick belongs to the base popup, so the pointer is cast to that type to match the
  // method.
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

}  // namespace

void register_review_templates(engine::runtime& rt) {
  // show_survey_confirm_popup asks for the popup by this same index, so the registration has to
  // come before the first offer.
  ns_popup::register_popup(rt,
                           {ns_popup::popup_enum::index::SURVEY_CONFIRM, "prefab/ui/popup/survey", "survey_confirm",
                            "survey_confirm", ns_popup::popup_enum::layer::POPUP},
                           build_survey_confirm);
}

}  // namespace ns_social
