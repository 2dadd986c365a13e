/*
 * Drives the mail button, the mail box with its two tabs, and the detail view. Each tab asks for
 * its list on its first refresh and builds rows from the info managers' entries; later events
 * rebuild the list, redraw its texts or redraw a single row. A tab that is inactive when an event
 * comes only clears its refresh flag and catches up at its next refresh. Pressing a row opens the
 * detail view, which picks a panel by the mail's state and marks a new mail as read. Rows and
 * detail view share the mail objects, so a changed state shows at the next redraw.
 */
#include "game/social/mail/mail_screens.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/util_mgr.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/net_save/session/session.h"
#include "game/social/mail/mail_text.h"
#include "game/social/mail/message_box_connect_mgr.h"
#include "game/social/mail/message_box_mgr.h"
#include "game/social/mail/message_box_text_info_mgr.h"
#include "game/social/list_rows.h"
#include "game/ui/alarm/alarm.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"

namespace ns_message_box {

namespace {

util_mgr& u() { return util_mgr::instance(); }
message_box_mgr& mgr() { return message_box_mgr::instance(); }
using ns_ui::parts::txt;
bool is_fairy_ad(int in_type) { return in_type == static_cast<int>(message_box_enum::type::FAIRY_REWARD_AD); }
bool is_scrolling() { return game_info_mgr::instance().is_scrolling(); }

// A text shown with its content, or hidden without it.
void show_text(engine::ui::text* in_text, const std::string& in_content, bool in_has) {
  if (!in_text) return;
  // Visibility is set even without content, so a reused row does not keep showing the previous
  // mail's text.
  u().set_visible_obj(in_text, in_has);
  if (in_has) in_text->set_text(in_content);
}

void set_text(engine::ui::text* in_text, const std::string& in_content) {
  if (in_text) in_text->set_text(in_content);
}

}  // namespace

// --- mail button -------------------------------------------------------------------------------------

void btn_mail::awake() {
  SceneObjectCustomCallback::awake();
  u().set_visible_obj(game_obj_lock_.get(), false);
}

void btn_mail::onClick() {
  // The click gate gives the sound and the input time; the box opens anyway.
  game_mgr::instance().btn_click(true);
  mgr().show_manage();
}

// --- reward slot ---------------------------------------------------------------------------------------

bool reward_mail::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = reward_.get()) r->init();
  u().set_visible_obj(game_obj_ad_.get(), false);
  return true;
}

bool reward_mail::set_reward(const message_box_info::reward_ptr& in_reward) {
  init();
  auto* r = reward_.get();
  // The slot's own object follows this result: without a widget, without a reward, or when the
  // widget refuses the reward, the whole slot is hidden.
  const bool shown = r && in_reward && r->set_info(in_reward, false, true);
  u().set_visible_obj(&owner(), shown);
  return shown;
}

bool reward_mail::set_ad(int in_type) {
  u().set_visible_obj(game_obj_ad_.get(), is_fairy_ad(in_type));
  return true;
}

bool reward_mail::set_info(const message_box_info::reward_ptr& in_reward, int in_type) {
  // A refused reward leaves the ad mark as it was, which does not show because the slot around it
  // is already hidden.
  if (!set_reward(in_reward)) return false;
  return set_ad(in_type);
}

// --- mail row ----------------------------------------------------------------------------------------------

bool list_mail::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = reward_.get()) r->init();
  if (auto* a = alarm_.get()) a->init();
  // Blanks the row at once, so the template's placeholder texts never show before the first
  // set_info.
  return reset();
}

bool list_mail::reset() {
  set_text(txt_title_.get(), "");
  set_text(txt_desc_.get(), "");
  set_text(txt_time_.get(), "");
  u().set_visible_obj(alarm_.get(), false);
  u().set_visible_obj(reward_.get(), false);
  return true;
}

bool list_mail::set_info(const message_box_info_ptr& in_info) {
  if (!in_info) return false;
  // Has to come before refresh: the first call runs reset, which would wipe texts that were
  // already filled in.
  init();
  message_box_info_ = in_info;
  return refresh();
}

bool list_mail::refresh() {
  const auto* m = message_box_info_.get();
  if (!m) return false;
  const auto texts = message_box_text_info_mgr::instance().get_item(m->type());
  if (auto* r = reward_.get()) r->set_info(m->reward_data(), m->type());
  // Without text info for the type, the title and description are hidden. str_title and str_desc
  // still run then, with a null second argument, because arguments are evaluated before show_text
  // looks at its flag.
  show_text(txt_title_.get(), mgr().str_title(m, texts.get()), texts != nullptr);
  show_text(txt_desc_.get(), mgr().convert_desc(mgr().str_desc(m, texts.get())), texts != nullptr);
  set_text(txt_time_.get(), mgr().str_time(m));
  const bool is_new = m->state() == static_cast<int>(message_box_enum::state::NEW);
  auto* a = alarm_.get();
  u().set_visible_obj(a, is_new);
  // A new mail is marked REWARD when it holds a valid reward and NORMAL otherwise. A mail in any
  // other state has its alarm hidden above and its type left alone.
  if (a && is_new) a->set_info(m->is_reward_valid() ? ns_alarm::alarm_enum::type::REWARD : ns_alarm::alarm_enum::type::NORMAL);
  return true;
}

bool list_mail::set_desc(const message_box_info::reward_ptr& in_reward) {
  if (!in_reward) return false;
  // Overwrites only the shown text, not the mail, so the next refresh brings the mail's own
  // description back.
  show_text(txt_desc_.get(), ns_reward::reward_mgr::instance().str_reward(in_reward.get(), true), true);
  return true;
}

void list_mail::onClick() {
  // A touch that ends a scroll must not open the mail under the finger.
  if (is_scrolling()) return;
  game_mgr::instance().btn_click(true);
  if (message_box_info_) mgr().show_detail(message_box_info_, false);
}

// --- record row ---------------------------------------------------------------------------------------------

bool list_mail_received::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = reward_.get()) r->init();
  return reset();
}

bool list_mail_received::reset() {
  set_text(txt_title_.get(), "");
  set_text(txt_desc_.get(), "");
  set_text(txt_time_.get(), "");
  u().set_visible_obj(reward_.get(), false);
  u().set_visible_obj(game_obj_check_.get(), false);
  return true;
}

bool list_mail_received::set_info(const message_box_info_ptr& in_info) {
  if (!in_info) return false;
  init();
  message_box_info_ = in_info;
  return refresh();
}

bool list_mail_received::refresh() {
  const auto* m = message_box_info_.get();
  if (!m) return false;
  // A negative number marks an entry that has no mail texts to look up. Its title is made from the
  // reward and its description is a fixed text; the type is still used for the reward slot below.
  if (m->no() < 0) {
    show_text(txt_title_.get(), ns_reward::reward_mgr::instance().str_reward(m->reward_data().get(), true), true);
    show_text(txt_desc_.get(), mgr().convert_desc(txt(mail_text::PICK_KEY_RECORD_DESC)), true);
  } else {
    const auto texts = message_box_text_info_mgr::instance().get_item(m->type());
    show_text(txt_title_.get(), mgr().str_title(m, texts.get()), texts != nullptr);
    show_text(txt_desc_.get(), mgr().convert_desc(mgr().str_desc(m, texts.get())), texts != nullptr);
  }
  if (auto* r = reward_.get()) r->set_info(m->reward_data(), m->type());
  set_text(txt_time_.get(), mgr().str_time(m));
  // Both conditions are needed: a mail received without a valid reward shows no check mark, nor
  // does one with a reward that is not in the RECEIVED state.
  u().set_visible_obj(game_obj_check_.get(),
                      m->state() == static_cast<int>(message_box_enum::state::RECEIVED) && m->is_reward_valid());
  return true;
}

void list_mail_received::onClick() {
  if (!message_box_info_ || is_scrolling()) return;
  game_mgr::instance().btn_click(true);
  mgr().show_detail(message_box_info_, true);
}

namespace mail_box {

namespace {

// The help line of a tab: hidden over a list with entries, else the loading
// text while a list is asked for, else the empty box.
void refresh_help(engine::ui::text* in_help, int in_count) {
  if (!in_help) return;
  const bool show = in_count <= 0;
  u().set_visible_obj(in_help, show);
  if (!show) return;
  in_help->set_text(txt(message_box_connect_mgr::instance().is_message_get_send() ? mail_text::LOAD_INFO_ING
                                                                                   : mail_text::MESSAGE_BOX_EMPTY));
}

}  // namespace

// Two flags steer this. The first refresh only shows the loading text and sends the request; rows
// come later, through on_list_refresh. Example: if the answer arrives while the tab is inactive,
// did_refresh falls back to false, and the next call finds is_first_refresh false and builds from
// the stored entries without asking again.
bool part_list_abstract::refresh(const obj_list&) {
  if (did_refresh()) return false;
  // Set before either path, so repeated calls do nothing until an event clears the flag.
  set_did_refresh(true);
  if (!is_first_refresh()) {
    build();
    return true;
  }
  set_is_first_refresh(false);
  if (auto* h = txt_help_.get()) {
    u().set_visible_obj(h, true);
    h->set_text(txt(mail_text::LOAD_INFO_ING));
  }
  // The result is not used: true from refresh means that the call was handled, not that a request
  // went out.
  request();
  return true;
}

void part_list_abstract::build() {
  refresh_help(txt_help_.get(), list_count());
  make_items();
  // Comes last, so that the layout is refreshed with the new rows in place.
  layout_refresh::dispatch_refresh();
}

void part_list_abstract::on_list_refresh() {
  // An active list is rebuilt at once. An inactive one is only marked stale, which saves building
  // rows nobody sees.
  if (is_active_and_enabled())
    build();
  else
    set_did_refresh(false);
}

void part_list_abstract::on_text_refresh() {
  // New texts leave the entries unchanged, so the existing rows are redrawn instead of rebuilt.
  if (is_active_and_enabled())
    refresh_rows();
  else
    set_did_refresh(false);
}

namespace mail {

bool item::refresh() {
  auto* row = list_mail_.get();
  const auto& d = data();
  if (!row || !d || !d->message_box_info_) return false;
  return row->set_info(d->message_box_info_);
}

bool list::make_items() {
  Init();
  // The old rows and data go first; otherwise each rebuild would append the same mails again.
  RecycleAll();
  for (const auto& m : message_box_info_mgr::instance().items()) {
    // Empty entries are skipped, so a position in this list may differ from the one in the
    // manager: for entries A, null, B the data positions are 0 for A and 1 for B. Find a row by
    // its mail number, not by the manager's position.
    if (!m) continue;
    auto d = std::make_shared<item_data>();
    d->message_box_info_ = m;
    AddDataItem(std::move(d), true);
  }
  // One view update after the loop covers all the added entries.
  ViewUpdate(true);
  return true;
}

item* list::get_item_using_no(int in_no) {
  // Negative numbers do not identify a single mail, so they never match a row.
  if (in_no < 0) return nullptr;
  for (int i = 0; i < data_count(); ++i) {
    const auto d = GetDataType(i);
    if (d && d->no() == in_no) return GetItemType(i);
  }
  return nullptr;
}

bool list::refresh_item(int in_no) {
  auto* it = get_item_using_no(in_no);
  // False when the number is unknown or its row can't be had; the caller may ignore it, because
  // rows read the mail's current state whenever they are refreshed.
  return it && it->refresh();
}

bool part_mail::add_event() {
  // The base class decides whether events may be added now. When it refuses, nothing is subscribed
  // here either, which keeps this in step with remove_event.
  if (!part_abstract::add_event()) return false;
  auto& m = mgr();
  m.event_refresh.add(this, &part_mail::onRefresh);
  m.event_text_refresh.add(this, &part_mail::onTextRefresh);
  m.event_state_refresh.add(this, &part_mail::onStateRefresh);
  return true;
}

bool part_mail::remove_event() {
  if (!part_abstract::remove_event()) return false;
  auto& m = mgr();
  // Handlers are removed by owner, so each event subscribed in add_event needs its matching line
  // here; a missed one would leave a handler registered for this part.
  m.event_refresh.remove(this);
  m.event_text_refresh.remove(this);
  m.event_state_refresh.remove(this);
  return true;
}

bool part_mail::request() { return message_box_connect_mgr::instance().message_get(); }
int part_mail::list_count() const { return message_box_info_mgr::instance().count(); }
void part_mail::make_items() {
  if (auto* l = list_.get()) l->make_items();
}
void part_mail::refresh_rows() {
  if (auto* l = list_.get()) l->refresh(nullptr);
}

void part_mail::onStateRefresh(int in_no) {
  // Only the changed row is redrawn while the tab is active. Otherwise the whole list is marked
  // for a rebuild, as the changed mail's row would be out of date.
  if (!is_active_and_enabled()) {
    set_did_refresh(false);
    return;
  }
  if (auto* l = list_.get()) l->refresh_item(in_no);
}

}  // namespace mail

namespace mail_record {

bool list::make_items() {
  if (!clear_rows()) return false;
  // One row under the other from the top, each the template's size.
  const float x = ns_social::row_width(prefab_item_.get()) / 2;
  // With a template 600 wide and 100 high, x is 300 and the rows stand at y -50, -150 and so on. A
  // failed copy leaves no gap, because add_row takes the place from the number of rows made so
  // far.
  for (const auto& m : message_box_record_info_mgr::instance().items())
    if (auto* row = add_row(0.0f, x)) row->set_info(m);
  return true;
}

bool list::refresh() {
  // Rows are weak references and may have been destroyed, hence the test on each.
  for (auto& r : items())
    if (auto* row = r.get()) row->refresh();
  return true;
}

void part_mail_record::init() {
  if (auto* l = list_.get()) l->init();
}

bool part_mail_record::add_event() {
  if (!part_abstract::add_event()) return false;
  mgr().event_record_refresh.add(this, &part_mail_record::onRecordRefresh);
  mgr().event_text_refresh.add(this, &part_mail_record::onTextRefresh);
  return true;
}

bool part_mail_record::remove_event() {
  if (!part_abstract::remove_event()) return false;
  mgr().event_record_refresh.remove(this);
  mgr().event_text_refresh.remove(this);
  return true;
}

bool part_mail_record::request() { return message_box_connect_mgr::instance().message_record_get(); }
int part_mail_record::list_count() const { return message_box_record_info_mgr::instance().count(); }
void part_mail_record::make_items() {
  if (auto* l = list_.get()) l->make_items();
}
void part_mail_record::refresh_rows() {
  if (auto* l = list_.get()) l->refresh();
}

}  // namespace mail_record

// --- the box -------------------------------------------------------------------------------------------------

bool mail_box_popup::init() {
  part_base_ = std::make_unique<part_base<type>>();
  // The tab handlers hold this reference instead of a raw this, so a click that arrives after the
  // popup is destroyed does nothing.
  engine::ref<mail_box_popup> self(this);
  auto tab = [self](type in_type) {
    return [self, in_type] {
      if (auto* p = self.get()) p->onTabClick(in_type);
    };
  };
  // The same type value links a tab, its click handler and its part; a new tab needs an add_tab
  // and an add_part with a matching type.
  part_base_->add_tab(type::MAIL, transform_tab_list_.get(), "tabMail", tab(type::MAIL), txt(mail_text::MAIL));
  part_base_->add_tab(type::MAIL_RECORD, transform_tab_list_.get(), "tabMailRecord", tab(type::MAIL_RECORD),
                      txt(mail_text::MAIL_RECORD));
  part_base_->add_part(type::MAIL, transform_part_.get(), "Mail");
  part_base_->add_part(type::MAIL_RECORD, transform_part_.get(), "MailRecord");
  return true;
}

bool mail_box_popup::set_info(const obj_list&) {
  ns_network::session::instance().check_exception("message_box", nullptr, nullptr, true, false);
  return set_part(type::MAIL);
}

void mail_box_popup::dispose() {
  // The tabs and parts are disposed of before the popup itself. The pointer is then cleared, so a
  // late onTabClick, set_part or refresh_current_part returns early.
  if (part_base_) part_base_->dispose();
  part_base_.reset();
  ns_popup::popup::dispose();
}

void mail_box_popup::onTabClick(type in_type) {
  if (!part_base_ || did_click()) return;
  game_mgr::instance().btn_click(true);
  set_part(in_type);
}

bool mail_box_popup::set_part(type in_type) {
  if (!part_base_) return false;
  // The type has to be switched first, since refresh_current_part works on whichever part is
  // current.
  part_base_->set_type(in_type, false, true);
  return refresh_current_part();
}

bool mail_box_popup::refresh_current_part() { return part_base_ && part_base_->refresh_current_part(); }

}  // namespace mail_box

// --- detail -------------------------------------------------------------------------------------------------

namespace detail {

bool reward_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = reward_.get()) r->init();
  return true;
}

bool reward_abstract::set_info(const message_box_info_ptr& in_info) {
  if (!in_info) return false;
  init();
  if (auto* r = reward_.get()) r->set_info(in_info->reward_data(), in_info->type());
  return true;
}

bool reward_normal::set_info(const message_box_info_ptr& in_info) {
  if (!reward_abstract::set_info(in_info)) return false;
  // The number must be stored before the end of this method, where onTakeClick may run directly
  // and reads it.
  no_ = in_info->no();
  type_ = in_info->type();
  reward_data_ = in_info->reward_data();
  const bool valid = in_info->is_reward_valid();
  u().set_visible_obj(game_obj_btn_take_.get(), valid);
  // A mail without a reward is claimed as soon as it is opened.
  if (!valid) onTakeClick();
  return true;
}

void reward_normal::onTakeClick() {
  // Once take has accepted a claim, send_take_ stops a second press from claiming the same mail
  // again. A refused claim leaves the flag false, so the player can press again. A negative number
  // has nothing to claim.
  if (is_scrolling() || send_take_ || no_ < 0) return;
  game_mgr::instance().btn_click(true);
  if (mgr().take(no_)) send_take_ = true;
}

bool reward_received::set_info(const message_box_info_ptr& in_info) {
  if (!reward_abstract::set_info(in_info)) return false;
  u().set_visible_obj(game_obj_check_.get(), in_info->state() == static_cast<int>(message_box_enum::state::RECEIVED) &&
                                                 in_info->is_reward_valid());
  return true;
}

bool mail_detail::init() {
  if (auto* r = reward_normal_.get()) r->init();
  if (auto* r = reward_received_.get()) r->init();
  return reset();
}

bool mail_detail::reset() {
  set_text(txt_title_.get(), "");
  set_text(txt_desc_.get(), "");
  set_text(txt_time_.get(), "");
  u().set_visible_obj(reward_normal_.get(), false);
  u().set_visible_obj(reward_received_.get(), false);
  return true;
}

bool mail_detail::set_info(const obj_list& in_args) {
  // Two arguments are expected: the mail at 0 and, at 1, whether it was opened from the records.
  // Anything shorter is refused before the view changes.
  if (!in_args || in_args->size() < 2) return false;
  auto& c = util_convert::instance();
  const auto info = c.convert_to_type<message_box_info_ptr>(in_args, 0, nullptr);
  if (!info) return false;
  const bool is_record = c.convert_to_type<bool>(in_args, 1, false);
  if (info->no() < 0) {
    set_text(txt_title_.get(), ns_reward::reward_mgr::instance().str_reward(info->reward_data().get(), true));
    set_text(txt_desc_.get(), txt(mail_text::PICK_KEY_RECORD_DESC));
  } else {
    const auto texts = message_box_text_info_mgr::instance().get_item(info->type());
    set_text(txt_title_.get(), mgr().str_title(info.get(), texts.get()));
    // The description is set as it comes, while the list rows pass theirs through convert_desc
    // first.
    set_text(txt_desc_.get(), mgr().str_desc(info.get(), texts.get()));
  }
  set_text(txt_time_.get(), mgr().str_time(info.get()));
  // Both panels are hidden before one is chosen, so reopening the view for another mail can't show
  // two, and a state matched by no branch below shows neither.
  u().set_visible_obj(reward_normal_.get(), false);
  u().set_visible_obj(reward_received_.get(), false);
  using S = message_box_enum::state;
  const int state = info->state();
  auto show = [](reward_abstract* in_panel, const message_box_info_ptr& in_info) {
    // A panel appears only if it accepts the mail; set_info runs first and its result becomes the
    // visibility.
    if (in_panel) u().set_visible_obj(in_panel, in_panel->set_info(in_info));
  };
  if (message_box_enum::is_record_state(state)) {
    show(reward_received_.get(), info);
  } else if (state == static_cast<int>(S::NORMAL)) {
    show(reward_normal_.get(), info);
  } else if (state == static_cast<int>(S::NEW)) {
    // Opening a new mail outside the records marks it as read. The state changes before the event
    // goes out, because the row that redraws on it reads the state again: NEW becomes NORMAL,
    // is_new turns false and the alarm disappears. In the other order the row would still find NEW
    // and keep its alarm. A mail opened as a record is only shown, with its state untouched.
    if (!is_record) {
      info->set_state(static_cast<int>(S::NORMAL));
      message_box_connect_mgr::instance().set_read(info->no());
      mgr().dispatch_state_refresh(info->no());
    }
    show(reward_normal_.get(), info);
  }
  return true;
}

}  // namespace detail

}  // namespace ns_message_box
