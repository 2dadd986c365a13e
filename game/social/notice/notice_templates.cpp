// The object templates of the notice board, drawn with the interface skin:
// the banner line, the list popup and the detail popup.
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/social/notice/notice_screens.h"
#include "game/social/notice/notice_text.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_notice_game {

namespace {

using engine::ui::anchor_preset;
using engine::ui::text_anchor;
namespace factory = engine::ui::factory;

// The line is registered and instantiated under this same key, so the two uses must not drift
// apart.
constexpr const char* PATH_LINE = "prefab/ui/popup/notice_game/list_notice";
// The line's size is shared: the width also sets the row area and the detail banner, and the
// height decides where the detail text begins.
constexpr float LINE_W = 520.0f;
constexpr float LINE_H = 160.0f;

using ns_ui::parts::txt;

// The banner picture over a plain plate; the plate is the picture used when
// no banner can be had.
list_notice* build_line_into(engine::game_object& root) {
  // Builds onto whatever object it is given, so the list's row template and the banner inside the
  // detail popup get the same structure.
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({LINE_W, LINE_H});
  r->set_anchors({0.5f, 1.0f}, {0.5f, 1.0f});
  auto* plate = ns_skin::panel(root, "back", ns_skin::full(), "panel_dark");
  auto* line = root.add_component<list_notice>();
  // On stretched anchors a size of -12 means 12 less than the parent: on a 520 by 160 plate the
  // picture area is 508 by 148, leaving a rim of plate visible.
  auto* img = factory::make_image(plate->owner(), "img", {anchor_preset::stretch_all, {0, 0}, {-12, -12}, true});
  img->set_preserve_aspect(true);
  // The picture lies over the plate that carries the button, so it must not take the pointer
  // itself or it would get in the way of the clicks.
  img->raycast_target = false;
  line->img_ = engine::ref<engine::ui::image>(img);
  line->sprite_default_ = ns_ui::skin::sprite("panel_main");
  auto* btn = plate->owner().add_component<engine::ui::button>();
  // The listener keeps a handle and checks it, so a click that comes after the line is gone is
  // ignored.
  engine::ref<list_notice> self(line);
  btn->on_click.add_listener([self] {
    if (auto* s = self.get()) s->onClick();
  });
  return line;
}

void build_line(engine::game_object& root) { build_line_into(root); }

void build_manage(engine::runtime& rt, engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<manage::notice_game_manage>();
  engine::ui::text* title = nullptr;
  // Within a landscape screen (720 high) with room above and below.
  const float h = 660.0f;
  // The call fills title through its reference argument, so the title text can only be set after
  // it.
  auto& panel = ns_ui::parts::make_dialog_panel(root, 600, h, title);
  title->set_text(txt(notice_text::NOTICE_GAME_TITLE));
  auto* close = ns_ui::parts::make_close_button(panel);
  // The cast gives bind an object of the class that declares onCloseClick.
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  // The rows start 100 below the panel's top and are 660 - 140 = 520 high, which leaves 40 free at
  // the bottom.
  auto& rows = factory::make_rect(panel, "rows", {anchor_preset::top_center, {0, -100}, {LINE_W, h - 140}, true})->owner();
  auto* l = rows.add_component<manage::list>();
  // The row is made through its template path, so PATH_LINE must already be registered when this
  // popup is built.
  engine::game_object* tpl = rt.instantiate(PATH_LINE, &rows);
  tpl->set_name("template");
  l->prefab_item_ = engine::ref<list_notice>(tpl->get_component<list_notice>());
  l->prefab_path_ = PATH_LINE;
  l->transform_parent_ = engine::ref<engine::game_object>(&rows);
  p->list_ = engine::ref<manage::list>(l);
  auto* help = ns_ui::parts::make_label(panel, "txt_help", {anchor_preset::middle_center, {0, 0}, {520, 160}, true}, 26,
                                        ns_skin::muted, text_anchor::middle_center);
  // Hidden from the start; show_help turns it on when there is something to say in place of
  // banners.
  help->owner().set_active(false);
  p->txt_help_ = engine::ref<engine::ui::text>(help);
}

// Needs no runtime, unlike build_manage, because its banner is built in place and not instantiated
// from a path.
void build_detail(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<detail::notice_game_detail>();
  engine::ui::text* title = nullptr;
  // The banner under the title, the text under it, the link button at the
  // bottom: within a landscape screen (720 high), its title plate too.
  auto& panel = ns_ui::parts::make_dialog_panel(root, 640, 640, title);
  title->set_text(txt(notice_text::NOTICE_GAME_TITLE));
  auto* close = ns_ui::parts::make_close_button(panel);
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
  auto& banner = factory::make_rect(panel, "list_notice", {anchor_preset::top_center, {0, -100}, {LINE_W, LINE_H}, true})->owner();
  p->list_notice_ = engine::ref<list_notice>(build_line_into(banner));
  // The text starts at 100 + 160 + 20 = 280 below the top and ends at 520. The link button, 76
  // high and 30 above the bottom of a 640 panel, starts at 534, so making the text more than 14
  // taller would run it into the button.
  auto* contents = ns_ui::parts::make_label(panel, "txt_contents", {anchor_preset::top_center, {0, -100 - LINE_H - 20}, {560, 240}, true}, 24,
                                            ns_skin::ink, text_anchor::upper_left);
  p->txt_contents_ = engine::ref<engine::ui::text>(contents);
  auto* link = ns_ui::skin::make_button(panel, "btn_community", {anchor_preset::bottom_center, {0, 30}, {300, 76}, true},
                                        "btn_blue", txt(notice_text::NOTICE_GAME_LINK), 24.0f);
  ns_ui::parts::bind(link, p, &detail::notice_game_detail::onCommunityClick);
  p->game_obj_btn_community_ = engine::ref<engine::game_object>(&link->owner());
}

}  // namespace

void register_notice_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  // The list popup's builder runs later and captures this pointer, so the runtime must outlive the
  // registered templates.
  engine::runtime* r = &rt;
  t.add(PATH_LINE, build_line);
  // The notice board, opened by the options' notice button, and a notice.
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  // Both popups share this path and are told apart by their index and names.
  constexpr const char* PATH = "prefab/ui/popup/notice_game";
  ns_popup::register_popup(rt, {I::NOTICE_GAME_MANAGE, PATH, "notice_game_manage", "notice_game_manage", L::POPUP_COMMON},
                           [r](engine::game_object& root) { build_manage(*r, root); });
  ns_popup::register_popup(rt, {I::NOTICE_GAME_DETAIL, PATH, "notice_game_detail", "notice_game_detail", L::POPUP_COMMON},
                           build_detail);
}

}  // namespace ns_notice_game
