// The object templates of the mail box popup, its rows and the detail popup,
// drawn with the interface skin.
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/economy/reward/reward_templates.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/social/mail/mail_screens.h"
#include "game/social/mail/mail_text.h"
#include "game/ui/alarm/alarm.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_message_box {

namespace {

using engine::ui::anchor_preset;
using engine::ui::text_anchor;
namespace factory = engine::ui::factory;

// These keys are used on both sides: register_mail_templates files the row builders under them and
// build_box instantiates its rows from them. The two lists keep them as well, in template_paths
// and prefab_path_, so a changed key has to reach all of these places.
constexpr const char* PATH_ROW = "prefab/ui/popup/mail/list_mail";
constexpr const char* PATH_ROW_RECEIVED = "prefab/ui/popup/mail/list_mail_received";
constexpr float PANEL_W = 680.0f;
constexpr float PANEL_H = 640.0f;
// The row is 60 narrower than the panel. make_parts_area and the help line take the same width, so
// rows, help text and the area around them stay in step.
constexpr float ROW_W = 620.0f;
constexpr float ROW_H = 112.0f;
constexpr float SLOT = 96.0f;

using ns_ui::parts::make_label;
using ns_ui::parts::txt;

// The reward tile with its ad badge, centred in a square of the slot's size.
reward_mail* build_slot(engine::game_object& in_parent, const factory::placement& in_p) {
  auto& root = factory::make_rect(in_parent, "reward", in_p)->owner();
  auto* slot = root.add_component<reward_mail>();
  // The tile has a template of its own and is instantiated under the slot. When that gives no
  // object, reward_ stays empty and the slot is still returned with its badge.
  engine::game_object* tile = root.rt().instantiate(ns_reward::PATH_LIST_REWARD, &root);
  if (tile) slot->reward_ = engine::ref<ns_reward::list_reward>(tile->get_component<ns_reward::list_reward>());
  // Moved 6 up and 6 right from the slot's top right corner, so the badge hangs over the edge of
  // the tile.
  auto* ad = ns_skin::panel(root, "ad", {anchor_preset::top_right, {6, 6}, {40, 26}, true}, "white",
                            {0.95f, 0.55f, 0.2f, 1.0f});
  ad->raycast_target = false;
  ns_skin::text(ad->owner(), "txt", ns_skin::full(), "AD", 16.0f, engine::color::white());
  slot->game_obj_ad_ = engine::ref<engine::game_object>(&ad->owner());
  return slot;
}

// The plate, the slot and the three texts of a row; the row component is
// the caller's.
template <class Row>
Row* build_row_common(engine::game_object& root) {
  // Row can be any component with onClick and the refs filled below: reward_, txt_title_,
  // txt_desc_ and txt_time_. Both anchors sit on the parent's top left corner, so the size delta
  // is the real size of the row, 620 by 112, whatever the parent measures.
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({ROW_W, ROW_H});
  r->set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // Stretched over the root but 8 narrower and 6 lower, which gives 612 by 106 and leaves a gap
  // between neighbouring rows. build_row and build_row_received find this object by its name
  // "back", so the name must not change here alone.
  auto* plate = ns_skin::panel(root, "back", {anchor_preset::stretch_all, {0, 0}, {-8, -6}, true}, "panel_main");
  auto* btn = plate->owner().add_component<engine::ui::button>();
  auto* row = root.add_component<Row>();
  // The listener keeps a ref instead of the bare pointer and asks it at each tap, so a tap that
  // comes after the row is gone does nothing.
  engine::ref<Row> self(row);
  btn->on_click.add_listener([self] {
    if (auto* s = self.get()) s->onClick();
  });
  auto& b = plate->owner();
  row->reward_ = engine::ref<reward_mail>(build_slot(b, {anchor_preset::middle_left, {12, 0}, {SLOT, SLOT}, true}));
  // The texts begin right of the slot, at 12 + 96 + 16 = 124, and 24 stays free at the right end,
  // so w is 620 - 124 - 24 = 472. The lines follow each other without a gap: the title starts at
  // -8 and is 34 high, the description starts at -42 and is 30 high, the time starts at -72.
  const float x = 12 + SLOT + 16;
  const float w = ROW_W - x - 24;
  row->txt_title_ = engine::ref(make_label(b, "txt_title", {anchor_preset::top_left, {x, -8}, {w, 34}, true}, 26,
                                           ns_skin::ink, text_anchor::middle_left));
  row->txt_desc_ = engine::ref(make_label(b, "txt_desc", {anchor_preset::top_left, {x, -42}, {w, 30}, true}, 20,
                                          ns_skin::muted, text_anchor::middle_left));
  row->txt_time_ = engine::ref(make_label(b, "txt_time", {anchor_preset::top_left, {x, -72}, {w, 28}, true}, 18,
                                          ns_skin::muted, text_anchor::middle_left));
  return row;
}

void build_row(engine::game_object& root) {
  auto* row = build_row_common<list_mail>(root);
  auto& b = *root.find_child("back");
  // Both colours cover the same 22 by 22 square. The alarm icon gets one object for each, so it
  // can switch them separately.
  auto& badge = factory::make_rect(b, "alarm", {anchor_preset::top_right, {-10, -10}, {22, 22}, true})->owner();
  auto* icon = badge.add_component<ns_alarm::alarm_icon>();
  auto* normal = ns_skin::panel(badge, "normal", ns_skin::full(), "white", {0.9f, 0.25f, 0.25f, 1.0f});
  auto* reward = ns_skin::panel(badge, "reward", ns_skin::full(), "white", {1.0f, 0.75f, 0.2f, 1.0f});
  normal->raycast_target = reward->raycast_target = false;
  icon->game_obj_normal_ = &normal->owner();
  icon->game_obj_reward_ = &reward->owner();
  row->alarm_ = engine::ref<ns_alarm::alarm_icon>(icon);
  // The root of a mail row carries two components: list_mail shows the mail, and the item is what
  // the recycling list works with. The item hands its mail on through list_mail_, so without this
  // link the row would never get its content.
  auto* view = root.add_component<mail_box::mail::item>();
  view->list_mail_ = engine::ref<list_mail>(row);
}

// Unlike build_row this adds no list item component, because the record list does not recycle rows
// but makes them from a template.
void build_row_received(engine::game_object& root) {
  auto* row = build_row_common<list_mail_received>(root);
  auto& b = *root.find_child("back");
  auto* check = factory::make_image(b, "check", {anchor_preset::middle_right, {-16, 0}, {40, 40}, true},
                                    ns_ui::skin::sprite("badge_check"));
  check->raycast_target = false;
  row->game_obj_check_ = engine::ref<engine::game_object>(&check->owner());
}

engine::game_object& make_tab(engine::game_object& in_parent, const std::string& in_name, float in_x) {
  auto* bg = ns_skin::panel(in_parent, in_name, {anchor_preset::middle_center, {in_x, 0}, {280, 60}, true}, "tab_normal");
  auto& tab = bg->owner();
  auto* btn = tab.add_component<engine::ui::button>();
  auto* t = tab.add_component<tab_button2>();
  t->btn_ = btn;
  // The selected look is a second panel laid over the normal one, and tab_button2 gets its object
  // to switch it. The caption is made after it, to be drawn on top, and starts empty.
  auto* sel = ns_skin::panel(tab, "select", ns_skin::full(), "tab_selected");
  sel->raycast_target = false;
  t->game_obj_select_ = &sel->owner();
  t->txt_ = ns_skin::text(tab, "txt", ns_skin::full(), "", 26.0f, ns_skin::ink);
  return tab;
}

engine::ui::text* make_help(engine::game_object& in_part) {
  auto* help = make_label(in_part, "txt_help", {anchor_preset::middle_center, {0, 0}, {ROW_W, 60}, true}, 26,
                          ns_skin::muted, text_anchor::middle_center);
  // Hidden at first; the part brings it up when there is something to say, such as the loading
  // line of its first refresh.
  help->owner().set_active(false);
  return help;
}

void build_box(engine::runtime& rt, engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<mail_box::mail_box_popup>();
  auto& panel = ns_ui::parts::make_closing_panel(root, PANEL_W, PANEL_H, p, txt(mail_text::MAIL));

  auto& tabs = factory::make_rect(panel, "tabs", {anchor_preset::top_center, {0, -110}, {PANEL_W - 40, 64}, true})->owner();
  // The tab centres are 290 apart and each tab is 280 wide, which leaves 10 between them. Together
  // they span 570 of the strip's 640.
  make_tab(tabs, "tabMail", -145);
  make_tab(tabs, "tabMailRecord", 145);
  p->transform_tab_list_ = engine::ref<engine::game_object>(&tabs);

  auto& parts = ns_ui::parts::make_parts_area(panel, ROW_W, PANEL_H, 150.0f, 30.0f);
  p->transform_part_ = engine::ref<engine::game_object>(&parts);

  // The mail tab: a recycling list of rows.
  auto& mail = factory::make_rect(parts, "Mail", ns_skin::full())->owner();
  mail.set_active(false);
  auto* part_mail = mail.add_component<mail_box::mail::part_mail>();
  auto& list_obj = factory::make_rect(mail, "list", ns_skin::full())->owner();
  // The list object is off while its component is added and filled, so the list goes active with
  // its template already set. Switched on earlier, it would start with nothing to make rows from.
  list_obj.set_active(false);
  engine::game_object* tpl = rt.instantiate(PATH_ROW, &list_obj);
  tpl->set_name("list_mail");
  auto* list = list_obj.add_component<mail_box::mail::list>();
  list->templates = {tpl};
  list->template_paths = {PATH_ROW};
  list_obj.set_active(true);
  part_mail->list_ = engine::ref<mail_box::mail::list>(list);
  part_mail->txt_help_ = engine::ref(make_help(mail));

  // The record tab: rows made anew from the template on every rebuild.
  auto& record = factory::make_rect(parts, "MailRecord", ns_skin::full())->owner();
  record.set_active(false);
  auto* part_record = record.add_component<mail_box::mail_record::part_mail_record>();
  auto& rows = factory::make_rect(record, "rows", ns_skin::full())->owner();
  auto* record_list = rows.add_component<mail_box::mail_record::list>();
  engine::game_object* row_tpl = rt.instantiate(PATH_ROW_RECEIVED, &rows);
  row_tpl->set_name("template");
  // The template row is a child of the same object that transform_parent_ names, so it is a
  // sibling of the rows made from it.
  record_list->prefab_item_ = engine::ref<list_mail_received>(row_tpl->get_component<list_mail_received>());
  record_list->prefab_path_ = PATH_ROW_RECEIVED;
  record_list->transform_parent_ = engine::ref<engine::game_object>(&rows);
  part_record->list_ = engine::ref<mail_box::mail_record::list>(record_list);
  part_record->txt_help_ = engine::ref(make_help(record));
}

void build_detail(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<detail::mail_detail>();
  engine::ui::text* title = nullptr;
  // The title text comes back through the last argument, so txt_title_ can be set only after this
  // call.
  auto& panel = ns_ui::parts::make_dialog_panel(root, 600, 560, title);
  p->txt_title_ = engine::ref(title);
  auto* close = ns_ui::parts::make_close_button(panel);
  // onCloseClick is named through the base class, and the cast gives the object that same type.
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  p->txt_desc_ = engine::ref(ns_ui::parts::make_desc(panel, 96, 330));
  p->txt_time_ = engine::ref(make_label(panel, "txt_time", {anchor_preset::top_center, {0, -240}, {520, 30}, true}, 20,
                                        ns_skin::muted, text_anchor::middle_center));
  // The panel of a mail still to take: its reward and the take button.
  auto& normal_obj = factory::make_rect(panel, "reward_normal", {anchor_preset::bottom_center, {0, 40}, {560, 260}, true})->owner();
  // This panel and the one for records take the same rectangle, 560 by 260 and 40 above the bottom
  // edge, so showing both would draw one over the other.
  auto* normal = normal_obj.add_component<detail::reward_normal>();
  normal->reward_ = engine::ref(build_slot(normal_obj, {anchor_preset::top_center, {0, -10}, {SLOT, SLOT}, true}));
  auto* take = ns_ui::skin::make_button(normal_obj, "btn_take", {anchor_preset::bottom_center, {0, 10}, {260, 76}, true},
                                        "btn_green", txt(mail_text::MAIL_TAKE));
  ns_ui::parts::bind(take, normal, &detail::reward_normal::onTakeClick);
  normal->game_obj_btn_take_ = engine::ref<engine::game_object>(&take->owner());
  // The panel of a record: its reward and the taken mark.
  auto& received_obj = factory::make_rect(panel, "reward_received", {anchor_preset::bottom_center, {0, 40}, {560, 260}, true})->owner();
  auto* received = received_obj.add_component<detail::reward_received>();
  received->reward_ = engine::ref(build_slot(received_obj, {anchor_preset::top_center, {0, -10}, {SLOT, SLOT}, true}));
  auto* check = factory::make_image(received_obj, "check", {anchor_preset::bottom_center, {0, 40}, {48, 48}, true},
                                    ns_ui::skin::sprite("badge_check"));
  received->game_obj_check_ = engine::ref<engine::game_object>(&check->owner());
  p->reward_normal_ = engine::ref(normal);
  p->reward_received_ = engine::ref(received);
}

}  // namespace

void register_mail_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  // build_box instantiates both rows, so their templates are registered ahead of the popup.
  t.add(PATH_ROW, build_row);
  t.add(PATH_ROW_RECEIVED, build_row_received);
  engine::runtime* r = &rt;
  // No screen of the game has the mail button: the box and a mail open only
  // where a screen places one.
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  constexpr const char* PATH = "prefab/ui/popup/mail";
  // build_box needs the runtime to instantiate the rows. The lambda holds a plain pointer to it,
  // so the runtime must live as long as this registration; build_detail needs only the root and is
  // passed as it is.
  ns_popup::register_popup(rt, {I::MAIL_BOX, PATH, "mail_box", "mail_box", L::POPUP},
                           [r](engine::game_object& root) { build_box(*r, root); });
  ns_popup::register_popup(rt, {I::MAIL_DETAIL, PATH, "mail_detail", "mail_detail", L::POPUP_TOP}, build_detail);
}

}  // namespace ns_message_box
