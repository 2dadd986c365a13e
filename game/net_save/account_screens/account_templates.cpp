/*
 * Builds the object trees of the session dialogs, the nickname dialog, the maintenance strip and
 * the options popups in code, and registers a builder for each under a popup row or a template
 * key. A builder receives an empty root, lays out panel, labels and buttons, adds the popup
 * component to the root, then hands that component references to the parts it works on and binds
 * the clicks to its handlers. Parts therefore have to exist before they are wired, and the
 * component before anything is bound to it. Texts are looked up by key through txt while the tree
 * is built. register_account_templates is the one function visible outside, and it has to run
 * before any of these dialogs is opened.
 */
#include "game/net_save/account_screens/account_templates.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/builtin_sprites.h"
#include "game/core/palette/palette.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/button/buttons.h"
#include "game/net_save/account_screens/option.h"
#include "game/net_save/account_screens/nickname_make_popup.h"
#include "game/net_save/account_screens/status_popups.h"
#include "game/ui/popup/popup.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_ui {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using engine::ui::image_type;
using engine::ui::text_anchor;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
using parts::bind;

// Secondary text: version lines, user id, platform and the save dialog's waiting time.
const color k_muted{0.42f, 0.38f, 0.50f, 1.0f};
const color k_warn = ns_palette::ink_warn;

using ns_ui::parts::txt;

// Deduces T from the pointer so that the wiring lines need not spell out the component type. The
// click and slider listeners below hold such a reference and test get() before they use it.
template <class T>
engine::ref<T> ref_of(T* in_p) {
  return engine::ref<T>(in_p);
}

// Buttons in one row at the panel's bottom: `in_count` of equal width.
placement row_button(int in_i, int in_count, float in_panel_w) {
  // The width is what remains after 60 of margins and the gaps, capped at 260. On a panel of 600,
  // two buttons would get (600 - 60 - 16) / 2 = 262 and are cut to 260, while three get (540 - 32)
  // / 3, about 169.
  const float gap = 16.0f;
  const float w = std::min(260.0f, (in_panel_w - 60.0f - gap * static_cast<float>(in_count - 1)) /
                                       static_cast<float>(in_count));
  // The row is centred on the panel: x is the centre of slot in_i, measured from the middle. Two
  // buttons of 260 make a total of 536, so slot 0 lies at -268 + 130 = -138 and slot 1 at 138. A
  // single button lands at 0. in_count has to be at least 1, since it is a divisor.
  const float total = w * static_cast<float>(in_count) + gap * static_cast<float>(in_count - 1);
  const float x = -total / 2.0f + w / 2.0f + static_cast<float>(in_i) * (w + gap);
  return {anchor_preset::bottom_center, {x, 44}, {w, 76}, true};
}

// Plain pointers into the tree under the root, which a builder needs just while it runs. The
// struct owns nothing; what has to last is stored in the popup component as engine::ref.
struct dialog {
  engine::game_object* panel = nullptr;
  engine::ui::text* title = nullptr;
  engine::ui::text* desc = nullptr;
};

// in_desc_bottom is handed to make_desc as the description's lower limit. A dialog that places
// more between its text and its buttons passes a larger value, for example 200 for the two extra
// lines of the relogin dialog or 360 for the three check rows of the service terms.
dialog make_dialog(engine::game_object& in_root, float in_w, float in_h, const std::string& in_title,
                   float in_desc_bottom = 150.0f) {
  parts::make_root(in_root, true);
  dialog d;
  // make_dialog_panel creates the title and returns it through d.title, so the text can be set
  // only after this call.
  d.panel = &parts::make_dialog_panel(in_root, in_w, in_h, d.title);
  d.title->set_text(in_title);
  d.desc = parts::make_desc(*d.panel, 72, in_desc_bottom);
  return d;
}

// in_key is a text key, not the text itself; the label is resolved here at a fixed size of 26.
engine::ui::button* button(engine::game_object& in_panel, const char* in_name, const placement& in_p,
                           const char* in_kind, const char* in_key) {
  return skin::make_button(in_panel, in_name, in_p, in_kind, txt(in_key), 26.0f);
}

// --- server-status dialogs ---------------------------------------------------------------------

// One button of a dialog's bottom row: its name, skin, text key and the handler it calls.
template <class P>
struct row_entry {
  // on_click points to a member of P, so a handler that P inherits from a base also fits: the
  // language converts a base's member pointer to the derived type.
  const char* name;
  const char* kind;
  const char* key;
  void (P::*on_click)();
};

// The dialog's bottom row: the entries side by side in the order given, each
// bound to `in_target`; returns the buttons in the same order.
template <class P>
std::vector<engine::ui::button*> button_row(engine::game_object& in_panel, P* in_target,
                                            std::type_identity_t<std::initializer_list<row_entry<P>>> in_entries) {
  // std::type_identity_t in the signature keeps the entry list out of template deduction. P comes
  // from in_target alone, which lets callers write the entries as bare braces.
  std::vector<engine::ui::button*> out;
  const int count = static_cast<int>(in_entries.size());
  for (const row_entry<P>& e : in_entries) {
    // The number of buttons made so far is the next slot: out is still empty for the first entry,
    // which gives slot 0. The width 600 is fixed here, so the row suits panels of that width, as
    // status_dialog and build_server_exception make them.
    auto* b = button(in_panel, e.name, row_button(static_cast<int>(out.size()), count, 600), e.kind, e.key);
    bind(b, in_target, e.on_click);
    out.push_back(b);
  }
  return out;
}

// A server-status dialog of width 600: the title, the description the popup
// fills in, and the popup component itself.
template <class P>
P* status_dialog(engine::game_object& root, float in_h, const char* in_title_key, dialog& out_d,
                 float in_desc_bottom = 150.0f) {
  // P needs a txt_desc member. It is set after add_component returns, so P's constructor can't use
  // it yet. out_d gives the caller the panel for its further labels and buttons.
  out_d = make_dialog(root, 600, in_h, txt(in_title_key), in_desc_bottom);
  auto* p = root.add_component<P>();
  p->txt_desc = ref_of(out_d.desc);
  return p;
}

// Doesn't use button_row, because three buttons share two slots here.
void build_disconnect(engine::game_object& root) {
  dialog d;
  auto* p = status_dialog<disconnect_popup>(root, 500, "DISCONNECT", d);
  // Relogin and exit both take slot 1, at x = 138, and would cover each other if shown together.
  // The popup is given both objects below so that it can switch each of them on or off; inquiry
  // has slot 0 to itself.
  auto* relogin = button(*d.panel, "btn_relogin", row_button(1, 2, 600), "btn_green", "RELOGIN_BTN");
  auto* exit = button(*d.panel, "btn_exit", row_button(1, 2, 600), "btn_red", "EXIT");
  auto* inquiry = button(*d.panel, "btn_inquiry", row_button(0, 2, 600), "btn_blue", "INQUIRY");
  p->game_obj_btn_relogin = ref_of(&relogin->owner());
  p->game_obj_btn_exit = ref_of(&exit->owner());
  bind(relogin, p, &disconnect_popup::onReloginClick);
  bind(exit, p, &disconnect_popup::onExitClick);
  bind(inquiry, p, &disconnect_popup::onInquiryClick);
}

void build_relogin(engine::game_object& root) {
  dialog d;
  // The lower limit of 200 instead of the usual 150 keeps the description clear of the version and
  // user id lines placed under it.
  auto* p = status_dialog<relogin_popup>(root, 500, "RELOGIN", d, 200.0f);
  p->txt_version = ref_of(parts::make_label(*d.panel, "txt_version", {anchor_preset::bottom_stretch, {0, 150}, {-64, 40}, true},
                                            22.0f, k_muted));
  auto* uid = parts::make_label(*d.panel, "obj_uid_viewer", {anchor_preset::bottom_stretch, {0, 112}, {-64, 34}, true},
                                20.0f, k_muted);
  // The popup gets the label's object here, not its text component as with the version line, so
  // code that fills it in has to fetch the component from the object.
  p->obj_uid_viewer = ref_of(&uid->owner());
  button_row(*d.panel, p, {{"btn_forum", "btn_blue", "FORUM", &relogin_popup::onForumClick},
                           {"btn_relogin", "btn_green", "RELOGIN_BTN", &relogin_popup::onReloginClick}});
}

// Lays out the panel by hand instead of through status_dialog, because the title is not a fixed
// text: it stays unset here and goes to the popup next to the description, for the popup to write
// both.
void build_server_exception(engine::game_object& root) {
  parts::make_root(root, true);
  dialog d;
  d.panel = &parts::make_dialog_panel(root, 600, 520, d.title);
  d.desc = parts::make_desc(*d.panel, 72, 150);
  auto* p = root.add_component<server_exception_popup>();
  p->txt_title = ref_of(d.title);
  p->txt_desc = ref_of(d.desc);
  button_row(*d.panel, p, {{"btn_inquiry", "btn_blue", "INQUIRY", &server_exception_popup::onInquiryClick},
                           {"btn_forum", "btn_purple", "FORUM", &server_exception_popup::onForumClick},
                           {"btn_exit", "btn_red", "EXIT", &server_exception_popup::onExitClick}});
}

void build_server_load_confirm(engine::game_object& root) {
  dialog d;
  auto* p = status_dialog<server_load_confirm>(root, 560, "SERVER_LOAD", d);
  // Three entries share the row, so each button is about 169 wide instead of 260; a longer
  // translation has less room here than in the dialogs with two buttons.
  button_row(*d.panel, p, {{"btn_inquiry", "btn_blue", "INQUIRY", &server_load_confirm::onInquiryClick},
                           {"btn_exit", "btn_red", "EXIT", &server_load_confirm::onExitClick},
                           {"btn_load", "btn_green", "SERVER_LOAD_BTN", &server_load_confirm::onLoadClick}});
}

void build_uid_change_confirm(engine::game_object& root) {
  dialog d;
  auto* p = status_dialog<uid_change_confirm_popup>(root, 520, "SERVER_DATA_GET", d);
  button_row(*d.panel, p, {{"btn_inquiry", "btn_blue", "INQUIRY", &uid_change_confirm_popup::onInquiryClick},
                           {"btn_exit", "btn_red", "EXIT", &uid_change_confirm_popup::onExitClick},
                           {"btn_confirm", "btn_green", "CONFIRM", &uid_change_confirm_popup::onConfirmClick}});
}

void build_update(engine::game_object& root) {
  dialog d;
  auto* p = status_dialog<update_popup>(root, 500, "UPDATE", d);
  button_row(*d.panel, p, {{"btn_inquiry", "btn_blue", "INQUIRY", &update_popup::onInquiryClick},
                           {"btn_exit", "btn_red", "EXIT", &update_popup::onExitClick},
                           {"btn_update", "btn_green", "UPDATE_BTN", &update_popup::onUpdateClick}});
}

// Unlike the dialog of build_update, this one has a close button in place of the exit button, so
// the player can put the update off and go on.
void build_update_minor(engine::game_object& root) {
  dialog d;
  auto* p = status_dialog<update_minor_popup>(root, 500, "UPDATE", d);
  button_row(*d.panel, p, {{"btn_inquiry", "btn_blue", "INQUIRY", &update_minor_popup::onInquiryClick},
                           {"btn_update", "btn_green", "UPDATE_BTN", &update_minor_popup::onUpdateClick}});
  // onCloseClick is bound through the ns_popup::popup base, with the pointer cast to match, so
  // that target and handler name the same class. The save and options popups do likewise.
  bind(parts::make_close_button(*d.panel), static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

// One slot at the bottom serves two buttons, confirm and leave, and the popup holds the objects of
// both.
void build_save_ing(engine::game_object& root) {
  dialog d;
  auto* p = status_dialog<save_ing>(root, 460, "SAVE", d, 210.0f);
  // How long the dialog has waited, over a bar that keeps moving.
  p->txt_progress = ref_of(parts::make_label(*d.panel, "txt_progress", {anchor_preset::bottom_stretch, {0, 176}, {-64, 34}, true},
                                             22.0f, k_muted));
  auto* track = parts::make_panel(*d.panel, "progress", {anchor_preset::bottom_center, {0, 140}, {420, 18}, true}, "frame_slot");
  // The bar is decoration: with raycast_target off, neither the track nor the fill catches clicks.
  track->raycast_target = false;
  auto* fill = factory::make_image(track->owner(), "fill", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true},
                                   engine::ui::builtin_sprites::rounded_rect(8), ns_palette::fill_purple, image_type::sliced);
  fill->raycast_target = false;
  // The popup gets the fill's rectangle, not its image: the bar moves by changing the rectangle
  // inside the track. It starts stretched over the whole track.
  p->progress_fill = ref_of(engine::ui::rect_of(&fill->owner()));
  auto* confirm = button(*d.panel, "btn_confirm", row_button(0, 1, 600), "btn_green", "CONFIRM");
  p->btn_confirm = ref_of(&confirm->owner());
  // The confirm button has no handler of its own: it is the base's close.
  bind(confirm, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  // Takes the same place as the confirm button, slot 0 of 1 at x = 0, and is created after it.
  // Showing both at once would stack them.
  auto* leave = button(*d.panel, "btn_leave", row_button(0, 1, 600), "btn_blue", "SAVE_LEAVE");
  p->btn_leave = ref_of(&leave->owner());
  bind(leave, p, &save_ing::onLeaveClick);
}

// Builds one consent line: a wide invisible button with a box, a check mark and a label, plus an
// optional view button beside it. in_view_key may be null; then no view button is made and
// out_view is never touched, so it may be null too. With a key, out_view has to point to a valid
// pointer.
check_box* make_check_row(engine::game_object& in_panel, const char* in_name, float in_y, const char* in_key,
                          const char* in_view_key, engine::ui::button** out_view) {
  // With a stretch preset the width is relative to the parent: -180 on a panel of 600 leaves a row
  // of 420. The shift of -60 moves it left and frees the right side for the view button.
  auto* row = factory::make_button(in_panel, in_name, {anchor_preset::top_stretch, {-60, in_y}, {-180, 64}, true}, "",
                                   color::white(), color::white(), 20.0f);
  // An alpha of 0.001 makes the button's own image invisible to the eye without being fully
  // transparent. The whole row can be clicked, not just the box.
  row->owner().get_component<engine::ui::image>()->set_color({1, 1, 1, 0.001f});
  auto* box = parts::make_panel(row->owner(), "box", {anchor_preset::middle_left, {30, 0}, {48, 48}, true}, "frame_slot");
  // The box and both state images ignore raycasts so that a click on them reaches the row's button
  // underneath.
  box->raycast_target = false;
  auto* on = factory::make_image(box->owner(), "img_check_on", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true},
                                 skin::sprite("badge_check"));
  on->set_preserve_aspect(true);
  on->raycast_target = false;
  // Has no sprite and a fully transparent colour, so it draws nothing: unchecked simply shows the
  // empty box. It exists to give check_box an image for its off state.
  auto* off = factory::make_image(box->owner(), "img_check_off", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true},
                                  nullptr, {0, 0, 0, 0});
  off->raycast_target = false;
  auto* label = parts::make_label(row->owner(), "txt", {anchor_preset::stretch_all, {0, 0}, {-170, 0}, true}, 24.0f,
                                  ns_palette::ink, text_anchor::middle_left);
  label->set_text(txt(in_key));
  label->set_best_fit(true, 14, 24);
  if (in_view_key) {
    *out_view = skin::make_button(in_panel, std::string(in_name) + "_view",
                                  {anchor_preset::top_right, {-96, in_y}, {132, 56}, true}, "btn_blue", txt(in_view_key),
                                  22.0f);
  }
  auto* cb = row->owner().add_component<check_box>();
  cb->img_check_on = ref_of(on);
  cb->img_check_off = ref_of(off);
  // The listener holds an engine::ref instead of the raw pointer and asks it at each click, so a
  // click does nothing when get() returns null.
  engine::ref<check_box> self(cb);
  row->on_click.add_listener([self] {
    if (auto* c = self.get()) c->onClick();
  });
  return cb;
}

void build_service_terms(engine::game_object& root) {
  dialog d = make_dialog(root, 600, 560, txt("SERVICE_TERMS"), 360.0f);
  auto* p = root.add_component<service_terms_popup>();
  d.desc->set_text(txt("SERVICE_TERMS_DESC"));
  // make_check_row fills these two in, so the rows have to be built before the buttons are bound
  // further down.
  engine::ui::button* view_terms = nullptr;
  engine::ui::button* view_personal = nullptr;
  // The rows are 64 high and 72 apart (-210, -282, -354), which leaves 8 between them. The
  // description ends above them because of the limit of 360 passed to make_dialog.
  p->service_terms = ref_of(make_check_row(*d.panel, "service_terms", -210, "SERVICE_TERMS_AGREE", "VIEW", &view_terms));
  p->personal_info =
      ref_of(make_check_row(*d.panel, "personal_info", -282, "PERSONAL_INFO_AGREE", "VIEW", &view_personal));
  // This consent has no document to view, hence the two null arguments.
  p->ad_agree = ref_of(make_check_row(*d.panel, "ad_agree", -354, "AD_AGREE", nullptr, nullptr));
  auto* confirm = button(*d.panel, "btn_confirm", row_button(0, 1, 600), "btn_green", "CONFIRM");
  auto* close = parts::make_close_button(*d.panel);
  bind(view_terms, p, &service_terms_popup::onTermsViewClick);
  bind(view_personal, p, &service_terms_popup::onPersonalInfoViewClick);
  bind(confirm, p, &service_terms_popup::onConfirmClick);
  bind(close, p, &service_terms_popup::onCloseClick);
}

// A strip across the top of the screen, not a dialog: it has no dialog root and no panel, and its
// rectangle is set on the root itself.
void build_maintenance_notice(engine::game_object& root) {
  auto* r = engine::ui::ensure_rect_transform(root);
  // The preset comes first and the explicit size and position after it, so the values that remain
  // are these: 40 narrower than the parent, 64 high and 120 below the top edge.
  r->set_anchor_preset(anchor_preset::top_stretch, true, true);
  r->set_size_delta({-40, 64});
  r->set_anchored_position({0, -120});
  auto* back = factory::make_image(root, "bg", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true},
                                   engine::ui::builtin_sprites::rounded_rect(16), {0.85f, 0.30f, 0.25f, 0.92f},
                                   image_type::sliced);
  // The strip's background does not take part in raycasts, so it doesn't block clicks on the
  // screen behind it.
  back->raycast_target = false;
  auto* t = parts::make_label(root, "txt", {anchor_preset::stretch_all, {0, 0}, {-40, -8}, true}, 24.0f, color::white());
  t->set_best_fit(true, 14, 24);
  auto* m = root.add_component<maintenance_notice>();
  m->txt = ref_of(t);
}

// --- nickname -----------------------------------------------------------------------------------------

void build_nickname_make(engine::game_object& root) {
  // The size of the confirmation asked over it, so that the one covers the
  // other exactly rather than peeking out around it.
  dialog d = make_dialog(root, 600, 440, txt("NICKNAME"), 280.0f);
  d.desc->set_text(txt("NICKNAME_MAKE_DESC"));
  auto* field = factory::make_input_field(*d.panel, "input_nickname", {anchor_preset::middle_center, {0, 18}, {480, 72}, true},
                                          txt("NICKNAME_MAKE_HINT"), 28.0f, skin::text_language());
  // The field stops at the longest name the rules take.
  field->character_limit = ns_account::nickname_rules::nickname_enum::LENGTH_MAX;
  auto* warning = parts::make_label(*d.panel, "txt_warning", {anchor_preset::middle_center, {0, -60}, {520, 60}, true},
                                    22.0f, k_warn);
  // Lets the font shrink from 22 down to 14, so that a long reason in any language still fits the
  // 520 by 60 area between the field and the button.
  warning->set_best_fit(true, 14, 22);
  auto* confirm = button(*d.panel, "btn_confirm", row_button(0, 1, 600), "btn_green", "CONFIRM");
  auto* p = root.add_component<ns_account::nickname_make_popup>();
  p->input_nickname = ref_of(field);
  p->txt_warning = ref_of(warning);
  bind(confirm, p, &ns_account::nickname_make_popup::onConfirmClick);
}

// --- options ------------------------------------------------------------------------------------------

// A labelled row of the options: the label on the left; returns the row.
engine::game_object& option_row(engine::game_object& in_parent, const char* in_name, float in_y, const char* in_key) {
  engine::game_object& row =
      factory::make_rect(in_parent, in_name, {anchor_preset::top_stretch, {0, in_y}, {-60, 60}, true})->owner();
  // The label is 300 narrower than the row and shifted left by 150, which puts it flush with the
  // left edge. In a row of 540 it covers 0 to 240 and leaves the remaining 300 to the toggle or
  // slider.
  auto* label = parts::make_label(row, "txt_label", {anchor_preset::stretch_all, {-150, 0}, {-300, 0}, true}, 24.0f,
                                  ns_palette::ink, text_anchor::middle_left);
  label->set_text(txt(in_key));
  label->set_best_fit(true, 14, 24);
  return row;
}

// T has to derive from ns_option::btn_toggle and offer game_obj_on, game_obj_off and refresh().
// The component sits on the button's object, not on the row.
template <class T>
T* make_toggle(engine::game_object& in_parent, const char* in_name, float in_y, const char* in_key) {
  engine::game_object& row = option_row(in_parent, in_name, in_y, in_key);
  auto* b = factory::make_button(row, "btn_toggle", {anchor_preset::middle_right, {-20, 0}, {160, 54}, true}, "",
                                 color::white(), color::white(), 20.0f);
  b->owner().get_component<engine::ui::image>()->set_color({1, 1, 1, 0.001f});
  // Makes one of the two faces, each covering the whole button. Neither face image takes raycasts,
  // so the click goes to the nearly transparent button that carries them.
  auto face = [&](const char* name, const char* sprite, const char* key) {
    auto* img = parts::make_panel(b->owner(), name, {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, sprite);
    img->raycast_target = false;
    auto* l = parts::make_label(img->owner(), "label", {anchor_preset::stretch_all, {0, 3}, {-20, -10}, true}, 22.0f,
                                color::white());
    l->set_text(txt(key));
    l->set_style(engine::ui::font_style::bold);
    return &img->owner();
  };
  engine::game_object* on = face("on", "btn_green_normal", "OPTION_ON");
  engine::game_object* off = face("off", "btn_square_disabled", "OPTION_OFF");
  auto* t = b->owner().add_component<T>();
  t->game_obj_on = ref_of(on);
  t->game_obj_off = ref_of(off);
  // Has to come after the two faces are assigned. Both were just created on top of each other, and
  // this call brings them in line with the setting before the popup is first seen.
  t->refresh();
  bind(b, static_cast<ns_option::btn_toggle*>(t), &ns_option::btn_toggle::onClick);
  return t;
}

// T has to offer a slider reference and onSliderValueChanged(float). The component sits on the
// row, unlike a toggle's, which sits on its button.
template <class T>
T* make_volume(engine::game_object& in_parent, const char* in_name, float in_y, const char* in_key) {
  engine::game_object& row = option_row(in_parent, in_name, in_y, in_key);
  // The range is 0 to 1 and 0.5 is just the value the slider is created with. The listener is
  // added further down, so creating the slider does not report 0.5 as a change of volume.
  auto* sl = factory::make_slider(row, "slider", {anchor_preset::middle_right, {-30, 0}, {240, 36}, true}, 0.0f, 1.0f,
                                  0.5f, {0.37f, 0.78f, 0.45f, 1.0f});
  auto* t = row.add_component<T>();
  t->slider = ref_of(sl);
  engine::ref<T> self(t);
  sl->on_value_changed.add_listener([self](float v) {
    if (auto* s = self.get()) s->onSliderValueChanged(v);
  });
  return t;
}

// The settings rows shared by both options popups, from `in_top` down.
float build_settings_rows(engine::game_object& in_panel, float in_top) {
  // Rows are 60 high, so a step of 68 leaves 8 between them. From -120 the six rows lie at -120,
  // -188, -256, -324, -392 and -460, and the function returns -528, where a seventh would go.
  const float step = 68.0f;
  float y = in_top;
  make_volume<ns_option::slider_bgm>(in_panel, "slider_bgm", y, "OPTION_BGM");
  y -= step;
  make_volume<ns_option::slider_sfx>(in_panel, "slider_sfx", y, "OPTION_SFX");
  y -= step;
  make_toggle<ns_option::btn_damage>(in_panel, "btn_damage", y, "OPTION_DAMAGE");
  y -= step;
  make_toggle<ns_option::btn_effect>(in_panel, "btn_effect", y, "OPTION_EFFECT");
  y -= step;
  make_toggle<ns_option::btn_speclow>(in_panel, "btn_speclow", y, "OPTION_LOW_SPEC");
  y -= step;
  make_toggle<ns_option::btn_sleep_mode>(in_panel, "btn_sleep_mode", y, "SLEEP_MODE");
  return y - step;
}

void build_option_mini(engine::game_object& root) {
  parts::make_root(root, true);
  engine::ui::text* title = nullptr;
  engine::game_object& panel = parts::make_dialog_panel(root, 600, 600, title);
  title->set_text(txt("OPTION"));
  build_settings_rows(panel, -120);
  auto* version = parts::make_label(panel, "txt_version", {anchor_preset::bottom_stretch, {0, 40}, {-64, 36}, true}, 20.0f,
                                    k_muted);
  auto* p = root.add_component<ns_option::option_mini>();
  p->txt_version = ref_of(version);
  bind(parts::make_close_button(panel), static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

void build_option(engine::game_object& root) {
  parts::make_root(root, true);
  engine::ui::text* title = nullptr;
  engine::game_object& panel = parts::make_dialog_panel(root, 600, 620, title);
  title->set_text(txt("OPTION"));
  // Added before the parts are built, because the copy button, the entries and the close button
  // are bound to it as they are made.
  auto* p = root.add_component<ns_option::option>();

  // The account line: nickname (opens the name change), platform, user id.
  engine::game_object& account =
      factory::make_rect(panel, "account_brief", {anchor_preset::top_stretch, {0, -118}, {-60, 76}, true})->owner();
  auto* brief_back = parts::make_panel(account, "bg", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, "panel_inner");
  brief_back->raycast_target = false;
  auto* nick = parts::make_label(account, "txt_nickname", {anchor_preset::stretch_all, {-110, 14}, {-260, -40}, true},
                                 24.0f, ns_palette::ink, text_anchor::middle_left);
  nick->set_style(engine::ui::font_style::bold);
  auto* platform = parts::make_label(account, "txt_platform", {anchor_preset::stretch_all, {-110, -18}, {-260, -44}, true},
                                     20.0f, k_muted, text_anchor::middle_left);
  auto* uid = parts::make_label(account, "txt_uid", {anchor_preset::middle_right, {-130, 16}, {230, 30}, true}, 18.0f,
                                k_muted, text_anchor::middle_right);
  auto* copy = skin::make_button(account, "btn_uid_copy", {anchor_preset::middle_right, {-70, -18}, {110, 34}, true},
                                 "btn_blue", txt("COPY"), 18.0f);
  // The account line has a component of its own for the nickname and platform. The user id goes to
  // the option popup instead, whose onUidCopyClick serves the copy button.
  auto* brief = account.add_component<ns_option::account_brief>();
  brief->txt_nickname = ref_of(nick);
  brief->txt_platform = ref_of(platform);
  p->txt_uid = ref_of(uid);
  bind(copy, p, &ns_option::option::onUidCopyClick);
  // The nickname itself is the button that changes it (clear of the copy button).
  auto* nick_btn = factory::make_button(account, "btn_nickname", {anchor_preset::stretch_all, {-110, 14}, {-260, -40}, true},
                                        "", color::white(), color::white(), 20.0f);
  nick_btn->owner().get_component<engine::ui::image>()->set_color({1, 1, 1, 0.001f});
  bind(nick_btn, brief, &ns_option::account_brief::onNicknameClick);

  // The entries: three to a row.
  engine::game_object& grid =
      factory::make_rect(panel, "buttons", {anchor_preset::top_center, {0, -218}, {540, 268}, true})->owner();
  auto* layout = grid.add_component<engine::ui::grid_layout_group>();
  // The cells fill the grid exactly: 3 * 172 + 2 * 12 = 540 across, and the twelve entries below
  // make four rows, 4 * 58 + 3 * 12 = 268 down. A thirteenth entry would start a fifth row outside
  // the rectangle, so its height and what lies below it would have to change too.
  layout->cell_size = {172, 58};
  layout->spacing = {12, 12};
  layout->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
  layout->constraint_count = 3;
  struct entry {
    const char* name;
    const char* key;
    const char* kind;
    void (ns_option::option::*fn)();
  };
  // The order here is the order on screen, as the grid places its children in the order they are
  // created.
  const entry entries[] = {
      {"btn_community", "OPTION_COMMUNITY", "btn_blue", &ns_option::option::onCommunityClick},
      {"btn_sns", "OPTION_SNS", "btn_blue", &ns_option::option::onSnsClick},
      {"btn_notice", "OPTION_NOTICE", "btn_blue", &ns_option::option::onNoticeClick},
      {"btn_lang_select", "LANG_SELECT", "btn_purple", &ns_option::option::onLangSelectClick},
      {"btn_save", "SAVE", "btn_green", &ns_option::option::onSaveClick},
      {"btn_inquiry", "INQUIRY", "btn_purple", &ns_option::option::onInquiryClick},
      {"btn_coupon", "OPTION_COUPON", "btn_yellow", &ns_option::option::onCouponClick},
      {"btn_stat", "OPTION_STAT", "btn_yellow", &ns_option::option::onStatClick},
      {"btn_push", "OPTION_PUSH", "btn_yellow", &ns_option::option::onPushClick},
      {"btn_logout", "LOGOUT", "btn_red", &ns_option::option::onLogoutClick},
      {"btn_account_reset", "ACCOUNT_RESET", "btn_red", &ns_option::option::onAccountResetClick},
      {"btn_account_delete", "ACCOUNT_DELETE", "btn_red", &ns_option::option::onAccountDeleteClick},
  };
  for (const entry& e : entries) {
    // The placement is left empty because the grid layout sets position and size.
    auto* b = skin::make_button(grid, e.name, {}, e.kind, txt(e.key), 22.0f);
    bind(b, p, e.fn);
    // Compares the characters through std::string; == on two const char* would compare addresses.
    // The popup keeps this one entry's object so that it can act on the button later.
    if (std::string(e.name) == "btn_coupon") p->game_obj_btn_coupon = ref_of(&b->owner());
  }
  // Placed on the panel and not in the grid, so hiding it leaves no gap among the entries.
  auto* test = skin::make_button(panel, "btn_connect_test", {anchor_preset::bottom_left, {110, 90}, {160, 50}, true},
                                 "btn_square", "Test", 18.0f);
  p->game_obj_btn_connect_test = ref_of(&test->owner());
  auto* version = parts::make_label(panel, "txt_version", {anchor_preset::bottom_stretch, {0, 28}, {-64, 36}, true}, 20.0f,
                                    k_muted);
  p->txt_version = ref_of(version);
  bind(parts::make_close_button(panel), static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

}  // namespace

// Ties each builder to the popup index or key it is opened by. The builders are only stored here
// as functions taking a root.
void register_account_templates(engine::runtime& rt) {
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  using ns_popup::register_popup;
  // The session dialogs, opened by the saved data and the connection; each
  // joins the shown list so the back key closes it when it allows that.
  constexpr const char* SESSION = "prefab/ui/popup/session";
  register_popup(rt, {I::UPDATE, SESSION, "update_popup", "update_popup", L::NOTICE}, build_update);
  register_popup(rt, {I::UPDATE_MINOR, SESSION, "update_minor_popup", "update_minor_popup", L::NOTICE},
                 build_update_minor);
  register_popup(rt, {I::SERVER_LOAD_CONFIRM, SESSION, "server_load_confirm", "server_load_confirm", L::NOTICE},
                 build_server_load_confirm);
  register_popup(rt, {I::SAVE_ING, SESSION, "save_ing", "save_ing", L::NOTICE}, build_save_ing);
  // Goes on POPUP_TOP, whereas the other session dialogs go on NOTICE.
  register_popup(rt, {I::NICKNAME_MAKE, SESSION, "nickname_make", "nickname_make", L::POPUP_TOP},
                 build_nickname_make);
  // A lost connection and a server exception put the game in its error
  // state, where every click but these dialogs' is refused: they need a
  // row, or the player is left with a frozen screen. They stay off the
  // shown list, so the back key never closes them.
  register_popup(rt, {I::DISCONNECT, SESSION, "disconnect_popup", "disconnect_popup", L::NOTICE, true, false},
                 build_disconnect);
  register_popup(rt,
                 {I::SERVER_EXCEPTION, SESSION, "server_exception_popup", "server_exception_popup", L::NOTICE, true,
                  false},
                 build_server_exception);
  // The options, opened by their buttons.
  constexpr const char* OPTION = "prefab/ui/popup/option";
  register_popup(rt, {I::OPTION_MINI, OPTION, "option_mini", "option_mini", L::POPUP_COMMON}, build_option_mini);
  register_popup(rt, {I::OPTION, OPTION, "option", "option", L::POPUP_COMMON}, build_option);
  // Dialogs without a row in the popup table: nothing opens them through
  // the popup manager; a sample places them straight on a layer.
  auto& t = rt.templates();
  // A key is this prefix followed directly by the dialog's name, with nothing inserted between
  // them. The maintenance strip has a complete key of its own.
  const std::string s = PATH_SESSION;
  t.add(s + "relogin_popup", build_relogin);
  t.add(s + "uid_change_confirm_popup", build_uid_change_confirm);
  t.add(s + "service_terms_popup", build_service_terms);
  t.add(PATH_MAINTENANCE_NOTICE, build_maintenance_notice);
}

}  // namespace ns_ui
