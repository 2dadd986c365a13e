/*
 * Shows the operator's notices as banner lines, a list popup and a detail popup, all reading the
 * notices held by notice_game_info_mgr. A popup's set_info either draws from what is held or sends
 * a request, and the drawing then happens when the refresh or detail_refesh event is raised. A
 * banner line downloads its picture through a client of its own, pumped from update, and stores
 * the finished sprite in the shared notice. Another line showing the same notice then finds the
 * sprite there and needs no download.
 */
#include "game/social/notice/notice_screens.h"

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/render/png_memory.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_convert.h"
#include "game/core/util_mgr.h"
#include "game/social/notice/notice_text.h"
#include "game/social/review/link_setting.h"
#include "game/social/list_rows.h"
#include "game/ui/notice/notice.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"

namespace ns_notice_game {

namespace {

util_mgr& u() { return util_mgr::instance(); }
using ns_ui::parts::txt;

}  // namespace

// --- banner line --------------------------------------------------------------------------------------------------

list_notice::list_notice() = default;
list_notice::~list_notice() = default;

// Takes effect once and returns false on later calls. set_info calls it too, so a line that nobody
// initialised still starts with its picture hidden rather than showing an empty image.
bool list_notice::init() {
  if (did_init_) return false;
  did_init_ = true;
  u().set_visible_obj(img_.get(), false);
  return true;
}

// The line shares ownership of the notice, so the notice stays valid for it even after the store
// is emptied for a new list.
bool list_notice::set_info(const notice_game_info_ptr& in_info) {
  if (!in_info) return false;
  init();
  notice_game_info_ = in_info;
  if (in_info->sprite())
    show_sprite(in_info->sprite());
  else
    start_download();
  return true;
}

void list_notice::show_sprite(std::shared_ptr<const engine::sprite> in_sprite) {
  is_default_shown_ = false;
  if (auto* i = img_.get()) {
    i->set_sprite(std::move(in_sprite));
    u().set_visible_obj(i, true);
  }
}

void list_notice::show_default() {
  is_default_shown_ = true;
  if (auto* i = img_.get()) {
    i->set_sprite(sprite_default_);
    u().set_visible_obj(i, true);
  }
}

// The picture is hidden and the previous client dropped first, so an old banner does not stay up
// while the new one loads. Each way out then shows the notice's sprite, shows the default, or
// leaves a request running.
void list_notice::start_download() {
  u().set_visible_obj(img_.get(), false);
  http_.reset();
  const auto& n = notice_game_info_;
  if (!n) return show_default();
  if (n->sprite()) return show_sprite(n->sprite());
  const std::string& address = n->url_img();
  std::string why;
  // An address of four characters or fewer counts as no banner and gets the default picture
  // without a log entry. A longer one that the address rules refuse is logged with the reason.
  if (address.size() <= 4 || !notice_game_mgr::is_banner_address_allowed(address, &why)) {
    if (address.size() > 4)
      log_mgr::instance().log_warning(TAG, "banner not downloaded from \"" + address + "\": " + why);
    return show_default();
  }
  // The download is this line's: it ends with the line.
  http_ = std::make_unique<engine::http_client>();
  engine::http_request req;
  req.url = address;
  req.timeout_ms = notice_game_mgr::BANNER_TIMEOUT_MS;
  req.max_response_bytes = notice_game_mgr::BANNER_MAX_BYTES;
  // The callback holds a handle, not this, and checks it before use, so an answer that finds the
  // line gone does nothing.
  engine::ref<list_notice> self(this);
  const engine::request_id id = http_->send(std::move(req), [self](const engine::http_response& in_response) {
    if (auto* s = self.get()) s->finish_download(in_response.body, in_response.ok());
  });
  // An id of 0 is taken as a request that did not start. The default picture has to be shown here,
  // since finish_download is not relied on to do it.
  if (id == 0) {
    http_.reset();
    show_default();
  }
}

// Turns the downloaded bytes into a texture and then a sprite. A failed download, an unreadable or
// oversized picture and a missing notice all end in show_default.
void list_notice::finish_download(const std::string& in_body, bool in_ok) {
  // The client is let go after this frame's pump, not inside its callback.
  engine::ref<list_notice> self(this);
  // The handle is passed as a parameter instead of being captured: a coroutine copies its
  // parameters into its own frame, while captures live in the lambda object, which is gone by the
  // time the routine resumes.
  start_routine([](engine::ref<list_notice> s) -> engine::routine {
    co_await engine::next_frame();
    if (auto* p = s.get()) p->http_.reset();
  }(self));
  std::shared_ptr<engine::texture> tex;
  std::string why = in_ok ? std::string() : std::string("the download failed or was too large or too slow");
  if (in_ok)
    tex = engine::load_png_memory(reinterpret_cast<const std::uint8_t*>(in_body.data()), in_body.size(),
                                  notice_game_mgr::BANNER_MAX_SIDE, why);
  auto sprite = tex ? u().make_sprite(tex) : nullptr;
  ns_trace::emit("notice_banner", [&] { return engine::json::ordered{{"ok", sprite != nullptr}}; });
  if (!sprite || !notice_game_info_) {
    if (!why.empty()) log_mgr::instance().log_warning(TAG, "banner not shown: " + why);
    show_default();
    return;
  }
  // Storing the sprite in the notice is what makes later set_info calls for it take the branch
  // without a download.
  notice_game_info_->set_sprite(sprite);
  show_sprite(sprite);
}

// The transfer advances here, and the callback given to send runs inside this pump. That is why
// finish_download must not reset http_ directly: the client would be destroyed while its own pump
// is still running.
void list_notice::update() {
  if (http_) http_->pump();
}

void list_notice::on_destroy() { http_.reset(); }

// A click is dropped while the game reports scrolling, so a drag that ends on a banner does not
// open it.
void list_notice::onClick() {
  if (!notice_game_info_ || game_info_mgr::instance().is_scrolling()) return;
  game_mgr::instance().btn_click(true);
  notice_game_mgr::instance().show_detail(notice_game_info_->type());
}

// --- list popup --------------------------------------------------------------------------------------------------------

namespace manage {

// Rows are cleared before new ones are added, otherwise a second build would repeat every notice.
// They follow the order of index_list, and the result tells whether the store holds notices, not
// how many rows were made.
bool list::make_items() {
  if (!clear_rows()) return false;
  auto& store = notice_game_info_mgr::instance();
  for (int type : store.index_list()) {
    const auto n = store.get_item(type);
    if (type < 0 || !n) continue;
    if (auto* row = add_row(12.0f)) row->set_info(n);
  }
  return store.count() > 0;
}

bool notice_game_manage::init() {
  if (auto* l = list_.get()) l->init();
  return true;
}

// The base class decides first: when it refuses, nothing is subscribed here. remove_event follows
// the same order, so the two stay paired.
bool notice_game_manage::add_event() {
  if (!ns_popup::popup::add_event()) return false;
  notice_game_mgr::instance().refresh.add(this, &notice_game_manage::onRefresh);
  return true;
}

bool notice_game_manage::remove_event() {
  if (!ns_popup::popup::remove_event()) return false;
  notice_game_mgr::instance().refresh.remove(this);
  return true;
}

// A null key hides the line; any other key is looked up and its text shown.
void notice_game_manage::show_help(const char* in_key) {
  auto* h = txt_help_.get();
  if (!h) return;
  u().set_visible_obj(h, in_key != nullptr);
  if (in_key) h->set_text(txt(in_key));
}

bool notice_game_manage::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  // A value that cannot be read as a flag counts as false, so the stored notices are shown and
  // nothing is sent.
  const bool need_send = util_convert::instance().convert_to_type<bool>(in_args, 0, false);
  if (!need_send) {
    build();
    return true;
  }
  // Without a connection the board says so instead of waiting for nothing.
  if (notice_game_connect_mgr::instance().notice_get())
    show_help(notice_text::LOAD_INFO_ING);
  else
    show_help(notice_text::NOTICE_GAME_OFFLINE);
  return true;
}

// A missing list object is treated like an empty store: the help line then says there are no
// notices.
void notice_game_manage::build() {
  auto* l = list_.get();
  const bool any = l && l->make_items();
  show_help(any ? nullptr : notice_text::NOTICE_GAME_EMPTY);
}

// The event may arrive while the popup is not showing, in which case nothing is built.
void notice_game_manage::onRefresh() {
  if (is_active_and_enabled()) build();
}

}  // namespace manage

// --- detail popup ------------------------------------------------------------------------------------------------------

namespace detail {

bool notice_game_detail::init() {
  if (auto* l = list_notice_.get()) l->init();
  return reset();
}

// Also run on each accepted set_info, so the previous notice's text and link are not left on
// screen while the new text is awaited.
bool notice_game_detail::reset() {
  u().set_visible_obj(list_notice_.get(), false);
  u().set_visible_obj(txt_contents_.get(), false);
  u().set_visible_obj(game_obj_btn_community_.get(), false);
  return true;
}

bool notice_game_detail::add_event() {
  if (!ns_popup::popup::add_event()) return false;
  notice_game_mgr::instance().detail_refesh.add(this, &notice_game_detail::onDetailRefresh);
  return true;
}

bool notice_game_detail::remove_event() {
  if (!ns_popup::popup::remove_event()) return false;
  notice_game_mgr::instance().detail_refesh.remove(this);
  return true;
}

bool notice_game_detail::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  const int type = util_convert::instance().convert_to_type<int>(in_args, 0, 0);
  const auto n = type >= 0 ? notice_game_info_mgr::instance().get_item(type) : nullptr;
  if (!n) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  notice_game_info_ = n;
  reset();
  // A text already held is shown at once. An empty one is requested, and show_contents runs later
  // from onDetailRefresh.
  if (n->is_contents_exist())
    show_contents();
  else
    notice_game_connect_mgr::instance().detail_get(type);
  return true;
}

// The type check drops late answers: if the popup has moved from type 3 to type 5, the answer for
// 3 changes nothing.
void notice_game_detail::onDetailRefresh(int in_type) {
  if (!is_active_and_enabled() || !notice_game_info_ || notice_game_info_->type() != in_type) return;
  show_contents();
}

bool notice_game_detail::show_contents() {
  const auto& n = notice_game_info_;
  if (!n) return false;
  if (auto* l = list_notice_.get()) u().set_visible_obj(l, l->set_info(n));
  if (auto* t = txt_contents_.get()) {
    // The operator's text may colour its words: it is shown with its markup.
    t->set_text(n->str());
    u().set_visible_obj(t, true);
  }
  // Five characters or fewer count as no link, so an empty address leaves the button hidden.
  const bool has_link = n->url().size() > 5;
  u().set_visible_obj(game_obj_btn_community_.get(), has_link);
  // Raised after the text and the visibility of all three parts are set, so the layout works from
  // their final state.
  layout_refresh::dispatch_refresh();
  ns_trace::emit("notice_detail", [&] { return engine::json::ordered{{"type", n->type()}, {"link", has_link}}; });
  return true;
}

// The address is checked again at the click, since a visible button proves only its length. Both
// refusals show an error and return before btn_click and the browser call.
void notice_game_detail::onCommunityClick() {
  if (did_click() || !notice_game_info_) return;
  const std::string& url = notice_game_info_->url();
  auto& notices = ns_notice::notice_mgr::instance();
  if (url.size() < 5) {
    notices.show_error_notice("");
    return;
  }
  // Only an https page is handed to the browser.
  if (!notice_game_mgr::is_link_openable(url)) {
    log_mgr::instance().log_warning(TAG, "link not opened, not an https address: " + url);
    notices.show_error_notice(notice_text::NOTICE_GAME_LINK_REFUSED);
    return;
  }
  game_mgr::instance().btn_click(true);
  ns_review::link_setting::open_https(url);
}

}  // namespace detail

}  // namespace ns_notice_game
