// The object templates of the chat, drawn with the interface skin: the HUD's
// chat line, the chat popup in both layouts with its rows, and the channel,
// report, own-ban and block-list popups.
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/social/chat/chat_popups.h"
#include "game/social/chat/chat_screens.h"
#include "game/social/chat/chat_text.h"
#include "game/ui/font/font_mgr.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/tab/tab.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_chat {

namespace {

using engine::ui::anchor_preset;
using engine::ui::text_anchor;
namespace factory = engine::ui::factory;

// The row paths are named here once because each is used twice: register_chat_templates registers
// a builder under it, and a popup's builder instantiates the row through it. A path changed in one
// of those places alone would leave the popup asking for a template nobody registered.
constexpr const char* PATH_ROW_P = "prefab/ui/popup/chat/list_chat_p";
constexpr const char* PATH_ROW_M = "prefab/ui/popup/chat/list_chat_m";
constexpr const char* PATH_CHANNEL_ROW = "prefab/ui/popup/chat/list_channel";
constexpr const char* PATH_BLOCK_ROW = "prefab/ui/popup/chat/list_block_user";
constexpr float BRIEF_W = 620.0f;
constexpr float BRIEF_H = 64.0f;
constexpr float ROW_H = 100.0f;
// Shared by the row and by the area that holds the rows in build_channel_select, so both change
// together. The height also sets the height of the whole popup there.
constexpr float CHANNEL_ROW_W = 460.0f;
constexpr float CHANNEL_ROW_H = 48.0f;
constexpr float BLOCK_ROW_W = 520.0f;
constexpr float BLOCK_ROW_H = 76.0f;
const engine::color name_colour{0.75f, 0.80f, 0.92f, 1.0f};

using ns_ui::parts::make_label;
using ns_ui::parts::txt;

// Deduces the component type from the pointer, so that the builders need not spell it out for each
// field they fill.
template <class T>
engine::ref<T> ref_of(T* in_p) {
  return engine::ref<T>(in_p);
}

// A click on the object calls the member of the component while it lives.
template <class P>
engine::ui::button* click_area(engine::game_object& in_obj, P* in_target, void (P::*in_fn)()) {
  // The button goes on in_obj, while the target may sit on another object. In build_row the plate
  // takes the press and the list_chat_max on its parent answers it.
  auto* b = in_obj.add_component<engine::ui::button>();
  engine::ref<P> self(in_target);
  b->on_click.add_listener([self, in_fn] {
    if (auto* s = self.get()) (s->*in_fn)();
  });
  return b;
}

template <class P>
engine::ui::button* skin_button(engine::game_object& in_parent, const std::string& in_name, const factory::placement& in_p,
                                const char* in_kind, const std::string& in_label, P* in_target, void (P::*in_fn)(),
                                float in_size = 22.0f) {
  // Unlike click_area, this makes a new drawn child with a label. The button is returned so that a
  // caller can keep its object, as build_brief does for the hide and show buttons.
  auto* b = ns_ui::skin::make_button(in_parent, in_name, in_p, in_kind, in_label, in_size);
  ns_ui::parts::bind(b, in_target, in_fn);
  return b;
}

// --- the chat line ---------------------------------------------------------------------------------------------

void build_brief(engine::game_object& root) {
  // The strip is divided from both ends: the channel chip on the left, the toggle button on the
  // right, and a middle area where the message, the announcement and the hidden note share one
  // place. All three are built in full, and chat_brief gets a reference to each to choose between
  // them.
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({BRIEF_W, BRIEF_H});
  auto* c = root.add_component<brief::chat_brief>();
  // The whole line takes the tap, so the channel and hide buttons and the
  // texts sit inside what is pressed rather than beside it.
  auto* hit = root.add_component<engine::ui::image>();
  // Alpha zero keeps the image unseen while it still gives the root a surface to be pressed.
  hit->set_color({1, 1, 1, 0});
  click_area(root, c, &brief::chat_brief::onClick);
  c->img_hit_ = ref_of(hit);
  auto* bg = ns_skin::panel(root, "bg", ns_skin::full(), "panel_dark");
  // The background covers the same area as the root's tap image, so it is taken out of the raycast
  // and does not catch the press itself.
  bg->raycast_target = false;
  c->img_bg_ = ref_of(bg);
  // The short channel name, a button of its own.
  auto* ch = ns_skin::panel(root, "btn_channel", {anchor_preset::middle_left, {8, 0}, {64, 48}, true}, "panel_main");
  // The chip has its own handler, so a press on it means the channel, while a press elsewhere on
  // the line means onClick.
  click_area(ch->owner(), c, &brief::chat_brief::onChannelClick);
  c->txt_channel_ = ref_of(ns_skin::text(ch->owner(), "txt_channel", ns_skin::full(), "", 22.0f, ns_skin::ink));
  c->game_obj_channel_ = engine::ref<engine::game_object>(&ch->owner());
  // The chip ends at 8 + 64 = 72, and 12 more units of gap give 84.
  const float x = 84.0f;
  // The 96 on the right holds the toggle button: 80 wide, 8 from the edge and 8 away from the
  // text. This leaves 620 - 84 - 96 = 440 for the message area.
  const float w = BRIEF_W - x - 96.0f;
  // A player's message: the name, then the text.
  auto& min_obj = factory::make_rect(root, "list_chat_min", {anchor_preset::middle_left, {x, 0}, {w, BRIEF_H}, true})->owner();
  auto* min = min_obj.add_component<list_chat_min>();
  const float name_w = 130.0f;
  auto* name = make_label(min_obj, "txt_name", {anchor_preset::middle_left, {0, 0}, {name_w, BRIEF_H - 8}, true}, 20,
                          name_colour, text_anchor::middle_left);
  // The name has a fixed box of 130, so a long name is drawn smaller, down to 14, instead of
  // running into the message beside it.
  name->set_best_fit(true, 14, 20);
  min->txt_name_ = ref_of(name);
  // The text starts 8 after the name, at 138, and takes what is left of the area: 440 - 130 - 8 =
  // 302.
  auto* msg =
      make_label(min_obj, "txt_msg", {anchor_preset::middle_left, {name_w + 8, 0}, {w - name_w - 8, BRIEF_H - 8}, true},
                 20, ns_skin::paper, text_anchor::middle_left);
  msg->set_best_fit(true, 14, 20);
  min->txt_msg_ = ref_of(msg);
  // An announcement.
  auto& notice_obj =
      factory::make_rect(root, "list_chat_notice", {anchor_preset::middle_left, {x, 0}, {w, BRIEF_H}, true})->owner();
  auto* notice = notice_obj.add_component<list_chat_notice>();
  notice->txt_msg_ =
      ref_of(make_label(notice_obj, "txt_msg", ns_skin::full(), 20, ns_skin::gold, text_anchor::middle_left));
  // Hidden: a plain line and the show button; shown: the hide button.
  auto* hidden = make_label(root, "hidden", {anchor_preset::middle_left, {x, 0}, {w, BRIEF_H}, true}, 20,
                            ns_skin::muted, text_anchor::middle_left);
  hidden->set_text(txt(chat_text::CHAT_HIDDEN));
  // Two fields with similar names mean opposite states: game_obj_hidden_ is the note for a hidden
  // chat, while game_obj_btn_hidden_ below is the hide button, which belongs to a visible one.
  c->game_obj_hidden_ = engine::ref<engine::game_object>(&hidden->owner());
  auto* hide = skin_button(root, "btn_hide", {anchor_preset::middle_right, {-8, 0}, {80, 48}, true}, "btn_blue",
                           txt(chat_text::CHAT_HIDE_BTN), c, &brief::chat_brief::onToggleClick, 18.0f);
  c->game_obj_btn_hidden_ = engine::ref<engine::game_object>(&hide->owner());
  // Takes the same place as the hide button and calls the same onToggleClick, so the two are meant
  // to be seen one at a time. This builder leaves both active; the choice is made through the
  // references given to chat_brief.
  auto* show = skin_button(root, "btn_show", {anchor_preset::middle_right, {-8, 0}, {80, 48}, true}, "btn_green",
                           txt(chat_text::CHAT_SHOW_BTN), c, &brief::chat_brief::onToggleClick, 18.0f);
  c->game_obj_btn_show_ = engine::ref<engine::game_object>(&show->owner());
  c->list_chat_min_ = ref_of(min);
  c->list_chat_notice_ = ref_of(notice);
}

// --- the popup's rows -----------------------------------------------------------------------------------------------

void build_row(engine::game_object& root, float in_w) {
  // One row carries both kinds of content, a player's message and an announcement, each over its
  // full area, because the list has a single row template. The width comes from the caller and has
  // to match the room of the popup the row is used in.
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({in_w, ROW_H});
  // Placed by its top-left corner, one under the other from the list's top.
  r->set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  r->set_pivot({0.0f, 1.0f});
  auto* view = root.add_component<big::normal::item>();
  // A player's message.
  auto& max_obj = factory::make_rect(root, "list_chat_max", ns_skin::full())->owner();
  // Dark, as the chat line: the rank colours of names are made to read on it.
  auto* plate = ns_skin::panel(max_obj, "back", {anchor_preset::stretch_all, {0, 0}, {-8, -6}, true}, "panel_dark");
  auto* max = max_obj.add_component<list_chat_max>();
  // The button is on the plate and not on the row, so an announcement, which has a plate of its
  // own, does not react to a press.
  click_area(plate->owner(), max, &list_chat_max::onClick);
  auto& b = plate->owner();
  const float func_w = 220.0f;
  max->txt_user_title_ = ref_of(make_label(b, "txt_user_title", {anchor_preset::top_left, {14, -6}, {0, 0}, true}, 18,
                                           ns_skin::muted, text_anchor::middle_left));
  // The width leaves room for the two buttons on the right. In a row of 840 the name takes 580 and
  // ends at 594, and the buttons begin at 832 - 8 - 220 = 604, so 10 stay free; the same gap
  // results at 620.
  max->txt_name_ = ref_of(make_label(b, "txt_name", {anchor_preset::top_left, {14, -6}, {in_w - 40 - func_w, 32}, true},
                                     22, ns_skin::paper, text_anchor::middle_left));
  auto* msg = make_label(b, "txt_msg", {anchor_preset::top_left, {14, -40}, {in_w - 40, 48}, true}, 22, ns_skin::paper,
                         text_anchor::middle_left);
  // The row height is fixed, so a long message has to shrink into its 48 units of height; it
  // cannot make the row taller.
  msg->set_best_fit(true, 14, 22);
  max->txt_msg_ = ref_of(msg);
  // Both buttons hang under one object, so they can be shown or hidden with a single switch on
  // game_obj_func_. Two buttons of 104 in 220 leave 12 between them.
  auto& func = factory::make_rect(b, "func", {anchor_preset::top_right, {-8, -6}, {func_w, 34}, true})->owner();
  skin_button(func, "btn_block", {anchor_preset::middle_left, {0, 0}, {104, 34}, true}, "btn_blue", txt(chat_text::BAN2), max,
              &list_chat_max::onBlockClick, 18.0f);
  skin_button(func, "btn_report", {anchor_preset::middle_right, {0, 0}, {104, 34}, true}, "btn_red",
              txt(chat_text::REPORT_BTN), max, &list_chat_max::onReportClick, 18.0f);
  max->game_obj_func_ = engine::ref<engine::game_object>(&func);
  // An announcement.
  auto& notice_obj = factory::make_rect(root, "list_chat_notice", ns_skin::full())->owner();
  // An announcement has nothing to click, so its plate is not a target for presses.
  ns_skin::panel(notice_obj, "back", {anchor_preset::stretch_all, {0, 0}, {-8, -6}, true}, "panel_dark")->raycast_target =
      false;
  auto* notice = notice_obj.add_component<list_chat_notice>();
  notice->txt_msg_ = ref_of(make_label(notice_obj, "txt_msg", {anchor_preset::stretch_all, {0, 0}, {-40, -12}, true},
                                       22, ns_skin::gold, text_anchor::middle_center));
  // The row component reaches both contents through these references; without them it could
  // neither fill nor switch them.
  view->list_chat_max_ = ref_of(max);
  view->list_chat_notice_ = ref_of(notice);
}

// --- the popup -----------------------------------------------------------------------------------------------------

struct big_size {
  // The size of the dialog panel. The width is tied to the row below: the row must be as wide as w
  // less the 60 of side margins.
  float w, h;
  // Borrowed and not copied. The path constants passed here live as long as the program.
  const char* row;
};

// Builds both layouts with the same code. Positions are measured from the panel's edges and the
// room takes what remains, so only the size and the row template differ between landscape and
// portrait.
void build_big(engine::runtime& rt, engine::game_object& root, big_size in_size) {
  const float w = in_size.w, h = in_size.h;
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<big::chat_big>();
  // Filled in by make_dialog_panel, so the title can be written only after that call.
  engine::ui::text* title = nullptr;
  auto& panel = ns_ui::parts::make_dialog_panel(root, w, h, title);
  title->set_text(txt(chat_text::CHAT_TITLE));
  auto* close = ns_ui::parts::make_close_button(panel);
  // The handler is a member of the base class, so the target is cast to that class to make the
  // pointer and the member agree on one type.
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);

  // The tab of the room, the channel title and the channel button.
  const float inner = w - 60.0f;
  auto& tabs = factory::make_rect(panel, "tabs", {anchor_preset::top_left, {30, -96}, {240, 56}, true})->owner();
  auto* tab_bg = ns_skin::panel(tabs, "tabNormal", ns_skin::full(), "tab_normal");
  auto& tab = tab_bg->owner();
  auto* tab_btn = tab.add_component<engine::ui::button>();
  auto* t = tab.add_component<tab_button2>();
  t->btn_ = tab_btn;
  auto* sel = ns_skin::panel(tab, "select", ns_skin::full(), "tab_selected");
  // The selected look covers the whole tab, so it must let presses through to the tab's button.
  sel->raycast_target = false;
  t->game_obj_select_ = &sel->owner();
  t->txt_ = ns_skin::text(tab, "txt", ns_skin::full(), "", 24.0f, ns_skin::ink);
  p->transform_tab_list_ = engine::ref<engine::game_object>(&tabs);

  // Fills the gap between the tab and the channel button. In landscape it is 840 - 260 - 200 = 380
  // wide, from 290 to 670, with the button starting at 680. In portrait only 160 remain, which is
  // why the text may shrink.
  auto* title_txt =
      make_label(panel, "channel_title", {anchor_preset::top_left, {290, -96}, {inner - 260 - 200, 56}, true}, 22,
                 ns_skin::muted, text_anchor::middle_left);
  title_txt->set_best_fit(true, 14, 22);
  auto* ct = title_txt->owner().add_component<channel_title>();
  ct->txt_ = ref_of(title_txt);
  auto* chb = ns_ui::skin::make_button(panel, "btn_channel", {anchor_preset::top_right, {-30, -96}, {190, 56}, true},
                                       "btn_blue", "", 22.0f);
  auto* bc = chb->owner().add_component<btn_channel>();
  // The label is made empty, and btn_channel receives it together with the font selector so that
  // it can write the channel later.
  bc->txt_ = ref_of(ns_ui::parts::label_of(chb));
  bc->font_select_ = ref_of(chb->owner().add_component<lib_font::font_select>());
  ns_ui::parts::bind(chb, bc, &btn_channel::onClick);

  // The room between the heads and the input.
  const float top = 168.0f, bottom = 30.0f + 72.0f + 16.0f + 52.0f + 16.0f;
  // The area is anchored at the panel's centre, so it is shifted by half the difference of the two
  // margins: (186 - 168) / 2 = 9 upward. Its height is 660 - 168 - 186 = 306 in landscape and 746
  // in portrait.
  auto& parts = factory::make_rect(panel, "parts", {anchor_preset::middle_center, {0, (bottom - top) / 2}, {inner, h - top - bottom}, true})->owner();
  p->transform_part_ = engine::ref<engine::game_object>(&parts);
  auto& part_obj = factory::make_rect(parts, "partNormal", ns_skin::full())->owner();
  // The builder leaves the part inactive, so the room stays unseen until something activates it.
  part_obj.set_active(false);
  auto* part = part_obj.add_component<big::normal::part_normal>();
  auto& list_obj = factory::make_rect(part_obj, "list", ns_skin::full())->owner();
  // Rows scrolled out of the room are cut at its edges, not drawn over the
  // heads and the buttons around it.
  list_obj.add_component<engine::ui::rect_mask>();
  // Kept inactive while the row template is created and the list component is set up, so that the
  // list is not switched on before its templates are in place. The activation further down has to
  // stay after those assignments.
  list_obj.set_active(false);
  // Looks the row up by its path, so the row templates must be registered before a popup is built.
  engine::game_object* tpl = rt.instantiate(in_size.row, &list_obj);
  tpl->set_name("list_chat");
  auto* list = list_obj.add_component<big::normal::list>();
  list->templates = {tpl};
  // Each entry here is the path of the instance at the same place in templates.
  list->template_paths = {in_size.row};
  list_obj.set_active(true);
  part->list_ = ref_of(list);
  // The jump to the newest rows.
  auto* arrow = ns_ui::skin::make_button(part_obj, "arrow_recent", {anchor_preset::bottom_right, {-16, 16}, {64, 64}, true},
                                         "btn_yellow", "v", 28.0f);
  // The arrow is a child of the part and not of the list, so it neither scrolls with the rows nor
  // is cut by their mask. Its awake hides it, so it starts out of sight.
  auto* ar = arrow->owner().add_component<arrow_recent>();
  ns_ui::parts::bind(arrow, part, &big::normal::part_normal::onArrowClick);
  part->arrow_ = ref_of(ar);

  // Manage and the block list, above the input.
  skin_button(panel, "btn_manage", {anchor_preset::bottom_left, {30, 30 + 72 + 16}, {200, 52}, true}, "btn_blue",
              txt(chat_text::CHAT_MANAGE), p, &big::chat_big::onManageClick);
  skin_button(panel, "btn_block_list", {anchor_preset::bottom_right, {-30, 30 + 72 + 16}, {260, 52}, true}, "btn_blue",
              txt(chat_text::CHAT_BLOCK_LIST), p, &big::chat_big::onBlockListClick);

  // The input and its send button.
  auto& input_obj = factory::make_rect(panel, "input_msg", {anchor_preset::bottom_center, {0, 30}, {inner, 72}, true})->owner();
  auto* in = input_obj.add_component<input_msg>();
  // Leaves 170 on the right for the send button of 150 and a gap of 20, so the field is 670 wide
  // in landscape and 450 in portrait.
  auto* field = factory::make_input_field(input_obj, "input", {anchor_preset::middle_left, {0, 0}, {inner - 170, 72}, true},
                                          txt(chat_text::CHAT_INPUT_HINT), 24.0f, ns_ui::skin::text_language());
  // Bounds what can be typed. The characters the chat never sends are taken out later, in
  // input_msg::str_input.
  field->character_limit = 80;
  in->input_text_ = ref_of(field);
  skin_button(input_obj, "btn_send", {anchor_preset::middle_right, {0, 0}, {150, 72}, true}, "btn_green",
              txt(chat_text::CHAT_SEND), in, &input_msg::onSendClick, 24.0f);
}

// --- channel select ------------------------------------------------------------------------------------------------------

template <class Look>
Look* build_look(engine::game_object& in_row, const char* in_name, const char* in_sprite, engine::color in_colour) {
  // Builds one state of a channel row as a full plate with its own text. Look can be any component
  // with the fields txt_ and font_select_, which lets the normal and the selected state share this
  // code.
  auto* bg = ns_skin::panel(in_row, in_name, {anchor_preset::stretch_all, {0, 0}, {-6, -6}, true}, in_sprite);
  // The plate lies over the row's hit image, which is the one that should take the press.
  bg->raycast_target = false;
  auto* look = bg->owner().add_component<Look>();
  look->txt_ = ref_of(ns_skin::text(bg->owner(), "txt", ns_skin::full(), "", 24.0f, in_colour));
  look->font_select_ = ref_of(bg->owner().add_component<lib_font::font_select>());
  return look;
}

// Both looks are built on top of each other, and list_channel holds a reference to each. The press
// is taken by a separate transparent image, so it works the same whichever look is showing.
void build_channel_row(engine::game_object& root) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({CHANNEL_ROW_W, CHANNEL_ROW_H});
  // Hangs from the top centre of its parent, so the rows are placed by their distance from the top
  // of the rows area.
  r->set_anchors({0.5f, 1.0f}, {0.5f, 1.0f});
  auto* hit = factory::make_image(root, "hit", ns_skin::full(), nullptr, {1, 1, 1, 0});
  auto* row = root.add_component<channel_select::list_channel>();
  click_area(hit->owner(), row, &channel_select::list_channel::onClick);
  row->obj_normal_ = ref_of(build_look<channel_select::obj_normal>(root, "obj_normal", "panel_main", ns_skin::ink));
  row->obj_select_ = ref_of(build_look<channel_select::obj_select>(root, "obj_select", "tab_selected", ns_skin::ink));
}

engine::game_object& rows_area(engine::game_object& in_panel, float in_top, float in_w, float in_h) {
  // Offsets grow upward, so a distance down from the panel's top is passed as a negative value.
  return factory::make_rect(in_panel, "rows", {anchor_preset::top_center, {0, -in_top}, {in_w, in_h}, true})->owner();
}

void build_channel_select(engine::runtime& rt, engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<channel_select::chat_channel_select>();
  engine::ui::text* title = nullptr;
  // Room for ten rows: 110 + 480 + 40 = 630. The rows start 100 below the top, which leaves 50
  // under the last of them. Showing more channels means raising the 10 here and in the rows area
  // below.
  const float h = 110.0f + 10 * CHANNEL_ROW_H + 40.0f;
  auto& panel = ns_ui::parts::make_dialog_panel(root, 560, h, title);
  title->set_text(txt(chat_text::CHAT_CHANNEL));
  auto* close = ns_ui::parts::make_close_button(panel);
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  auto& rows = rows_area(panel, 100.0f, CHANNEL_ROW_W, 10 * CHANNEL_ROW_H);
  auto* l = rows.add_component<channel_select::list>();
  engine::game_object* tpl = rt.instantiate(PATH_CHANNEL_ROW, &rows);
  // The template stays a child of the same object that the list gets as the parent for its rows,
  // so code walking those children meets it as well.
  tpl->set_name("template");
  // The list gets the row component of the instance and, next to it, the path the instance was
  // made from. Both must refer to the same row template.
  l->prefab_item_ = ref_of(tpl->get_component<channel_select::list_channel>());
  l->prefab_path_ = PATH_CHANNEL_ROW;
  l->transform_parent_ = engine::ref<engine::game_object>(&rows);
  p->list_ = ref_of(l);
}

// --- report ----------------------------------------------------------------------------------------------------------------

void build_report(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<report::report_popup>();
  engine::ui::text* title = nullptr;
  auto& panel = ns_ui::parts::make_dialog_panel(root, 600, 520, title);
  title->set_text(txt(chat_text::REPORT));
  auto* close = ns_ui::parts::make_close_button(panel);
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  // The question, the reasons right under it, the report button apart at
  // the bottom (the reasons' list opens downward over the button's space).
  p->txt_desc_ = ref_of(ns_ui::parts::make_desc(panel, 96, 300));
  // The dropdown spans 220 to 280 above the panel's bottom and the report button 40 to 116, so 104
  // units between them are free for the opened list before it reaches the button.
  auto* dd = factory::make_dropdown(panel, "obj_reason", {anchor_preset::bottom_center, {0, 220}, {420, 60}, true}, {}, 24.0f,
                                    ns_ui::skin::text_language());
  auto* reason = dd->owner().add_component<report::obj_reason>();
  reason->dropdown_ = dd;
  p->obj_reason_ = ref_of(reason);
  skin_button(panel, "btn_report", {anchor_preset::bottom_center, {0, 40}, {260, 76}, true}, "btn_red",
              txt(chat_text::REPORT_BTN), p, &report::report_popup::onReportClick, 26.0f);
}

// --- own ban ---------------------------------------------------------------------------------------------------------------

void build_block_me(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<block_me::chat_block_me>();
  engine::ui::text* title = nullptr;
  auto& panel = ns_ui::parts::make_dialog_panel(root, 600, 440, title);
  title->set_text(txt(chat_text::CHAT_BLOCK_ME_TITLE));
  auto* close = ns_ui::parts::make_close_button(panel);
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  // The text is not written here; the popup receives the empty description and fills it in when it
  // knows what to say.
  p->txt_desc_ = ref_of(ns_ui::parts::make_desc(panel, 96, 140));
  skin_button(panel, "btn_inquiry", {anchor_preset::bottom_center, {0, 40}, {300, 76}, true}, "btn_blue",
              txt(chat_text::CHAT_INQUIRY), p, &block_me::chat_block_me::onInquiryClick, 24.0f);
}

// --- block list --------------------------------------------------------------------------------------------------------------

void build_block_row(engine::game_object& root) {
  // Sized and anchored like a channel row, from the top centre, but here the visible plate itself
  // takes the press, as there is no second look to lay over it.
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({BLOCK_ROW_W, BLOCK_ROW_H});
  r->set_anchors({0.5f, 1.0f}, {0.5f, 1.0f});
  auto* plate = ns_skin::panel(root, "back", {anchor_preset::stretch_all, {0, 0}, {-6, -6}, true}, "panel_main");
  auto* row = root.add_component<list_block_user>();
  click_area(plate->owner(), row, &list_block_user::onClick);
  row->txt_user_title_ =
      ref_of(make_label(plate->owner(), "txt_user_title", {anchor_preset::middle_left, {14, 0}, {0, 0}, true}, 18,
                        ns_skin::muted, text_anchor::middle_left));
  // The name ends at 18 + 320 = 338. The plate is 514 wide, so the unblock button begins at 514 -
  // 10 - 150 = 354 and the two stay 16 apart.
  row->txt_name_ = ref_of(make_label(plate->owner(), "txt_name",
                                     {anchor_preset::middle_left, {18, 0}, {BLOCK_ROW_W - 200, 50}, true}, 24,
                                     ns_skin::ink, text_anchor::middle_left));
  skin_button(plate->owner(), "btn_unblock", {anchor_preset::middle_right, {-10, 0}, {150, 52}, true}, "btn_green",
              txt(chat_text::BAN_CANCEL), row, &list_block_user::onUnblockClick, 20.0f);
}

// Follows the same pattern as the channel popup, a rows area with one template row inside, and
// adds a note for an empty list.
void build_block_manage(engine::runtime& rt, engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<block_manage::chat_block_manage>();
  engine::ui::text* title = nullptr;
  // Within a landscape screen, its title plate too.
  constexpr float h = 640.0f;
  auto& panel = ns_ui::parts::make_dialog_panel(root, 600, h, title);
  title->set_text(txt(chat_text::CHAT_BLOCK_LIST));
  auto* close = ns_ui::parts::make_close_button(panel);
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  // Keeps 100 above the rows and 40 below them. The 500 in between show six whole rows of 76 and
  // part of a seventh.
  auto& rows = rows_area(panel, 100.0f, BLOCK_ROW_W, h - 140);
  auto* l = rows.add_component<block_manage::list>();
  engine::game_object* tpl = rt.instantiate(PATH_BLOCK_ROW, &rows);
  tpl->set_name("template");
  l->prefab_item_ = ref_of(tpl->get_component<list_block_user>());
  l->prefab_path_ = PATH_BLOCK_ROW;
  l->transform_parent_ = engine::ref<engine::game_object>(&rows);
  // The note belongs to the panel and not to the rows area, so clearing or moving rows does not
  // touch it. The list holds the reference to show or hide it.
  auto* empty = make_label(panel, "txt_empty", {anchor_preset::middle_center, {0, 0}, {520, 60}, true}, 26,
                           ns_skin::muted, text_anchor::middle_center);
  empty->set_text(txt(chat_text::CHAT_BLOCK_EMPTY));
  l->game_obj_empty_ = engine::ref<engine::game_object>(&empty->owner());
  p->list_ = ref_of(l);
}

}  // namespace

// Ties each path or popup index to its builder. Builders that create a row from another template
// need the runtime and are wrapped in a lambda; the others are passed as they are.
void register_chat_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  // The lambdas outlive this call, so they capture this pointer by value instead of the local
  // reference. The runtime has to live as long as its templates can be built.
  engine::runtime* r = &rt;
  t.add(PATH_CHAT_BRIEF, build_brief);
  // A row spans the room: 840 wide in landscape, 620 in portrait.
  t.add(PATH_ROW_P, [](engine::game_object& root) { build_row(root, 840.0f); });
  t.add(PATH_ROW_M, [](engine::game_object& root) { build_row(root, 620.0f); });
  t.add(PATH_CHANNEL_ROW, build_channel_row);
  t.add(PATH_BLOCK_ROW, build_block_row);
  // The chat popup, opened from the HUD's chat line, and the popups it leads to.
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  using ns_popup::register_popup;
  constexpr const char* PATH = "prefab/ui/popup/chat";
  // The only popup here with a separate builder for each layout. Each one pairs a panel with the
  // row that fits it: 900 with the row of 840, and 680 with the row of 620.
  register_popup(
      rt, {I::CHAT_POPUP, PATH, "chat_big_p", "chat_big_m", L::POPUP},
      [r](engine::game_object& root) { build_big(*r, root, {900.0f, 660.0f, PATH_ROW_P}); },
      [r](engine::game_object& root) { build_big(*r, root, {680.0f, 1100.0f, PATH_ROW_M}); });
  // This and the next three popups give the same name for both layouts and a single builder, so
  // they look alike in either orientation. They are registered on another layer than the chat
  // popup they are opened from.
  register_popup(rt, {I::CHAT_CHANNEL_SELECT, PATH, "chat_channel_select", "chat_channel_select", L::POPUP_TOP},
                 [r](engine::game_object& root) { build_channel_select(*r, root); });
  register_popup(rt, {I::CHAT_REPORT, PATH, "chat_report", "chat_report", L::POPUP_TOP}, build_report);
  register_popup(rt, {I::CHAT_BLOCK_ME, PATH, "chat_block_me", "chat_block_me", L::POPUP_TOP}, build_block_me);
  register_popup(rt, {I::CHAT_BLOCK_MANAGE, PATH, "chat_block_manage", "chat_block_manage", L::POPUP_TOP},
                 [r](engine::game_object& root) { build_block_manage(*r, root); });
}

}  // namespace ns_chat
