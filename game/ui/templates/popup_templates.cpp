/*
 * Builds the common dialogs, toasts and tooltip in code and registers a builder for each. A
 * builder gets a root object, lays out the background, adds the popup component, then makes the
 * widgets and stores references to them in it, so the component has its fields filled once the
 * builder is done. Button presses reach the component through bind. Pictures come from
 * skin::sprite, and where one is missing the helpers fall back to flat colours or the plain
 * button. The parts and skin namespaces open the same helpers to other code.
 */
#include "game/ui/templates/popup_templates.h"

#include "engine/core/runtime.h"
#include "engine/ui/builtin_sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/palette/palette.h"
#include "game/ui/dialog/dialogs.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/widget/widgets.h"

namespace ns_ui {

namespace {

using engine::color;
using engine::vec2;
using engine::ui::anchor_preset;
using engine::ui::image_type;
using engine::ui::text_anchor;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;

// The dark strip's face over its opaque night backing.
constexpr color k_strip_face = ns_palette::rgb(0x2B2440, 0.94f);

// Stretched with no offset and no size change: fills the parent exactly.
const placement k_full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

// Made with empty text, for the popup or the caller to fill. It takes no raycasts, so a press on
// the words reaches the button or background below.
engine::ui::text* make_label(engine::game_object& parent, const std::string& name, const placement& p, float size,
                             color c, text_anchor align = text_anchor::middle_center) {
  auto* t = factory::make_text(parent, name, p, "", size, c, align, skin::text_language());
  t->raycast_target = false;
  return t;
}

// Keeps the outline of its text a screen pixel wide: one interface unit where
// the interface is drawn at its size or larger, more where a small window
// draws it smaller (0.625 of its units in a window of 450x800).
class pixel_outline final : public engine::component {
 public:
  void late_update() override {
    // Looked up each frame on the same object, so add_ink_outline may add the two components in
    // either order; without an outline or a canvas the frame is skipped.
    auto* o = owner().get_component<engine::ui::outline>();
    engine::ui::canvas* cv = engine::ui::canvas::of(owner());
    if (!o || !cv) return;
    const float scale = cv->root_canvas()->scale_factor();
    // At a scale of 0.625 the distance is 1 / 0.625 = 1.6 units, which is 1.6 * 0.625 = 1 pixel on
    // screen. A scale of 0, which would divide by zero, gives 1 unit, as does a scale of 1 or
    // more.
    const float d = scale > 0.0f && scale < 1.0f ? 1.0f / scale : 1.0f;
    if (o->effect_distance().x != d) o->set_effect_distance({d, -d});
  }
};

void add_ink_outline(engine::ui::text* t) {
  if (!t) return;
  t->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  t->owner().add_component<pixel_outline>();
}

// The popup's root: a full-screen rectangle, with the dark background that
// catches clicks when `in_dim`.
void make_root(engine::game_object& root, bool in_dim) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_anchor_preset(anchor_preset::stretch_all, true, true);
  r->set_offset_min({0, 0});
  r->set_offset_max({0, 0});
  if (in_dim) {
    auto* dim = root.add_component<engine::ui::image>();
    if (auto s = skin::sprite("dim_layer")) {
      dim->set_sprite(s);
      dim->set_type(image_type::sliced);
    } else {
      dim->set_color(ns_palette::dim);
    }
  }
}

engine::ui::image* make_panel(engine::game_object& parent, const std::string& name, const placement& p,
                              const char* sprite_name = "panel_main", color fallback = ns_palette::paper) {
  // The picture is drawn in white, which leaves its own colours unchanged, and sliced, which keeps
  // its corners at any size. Without it, a flat rectangle in the fallback colour stands in.
  auto s = skin::sprite(sprite_name);
  auto* img = factory::make_image(parent, name, p, s ? s : nullptr, s ? color::white() : fallback,
                                  s ? image_type::sliced : image_type::simple);
  return img;
}

// A dialog panel with a title plate; returns the panel.
engine::game_object& make_dialog_panel(engine::game_object& root, float w, float h, engine::ui::text*& out_title) {
  engine::game_object& panel = make_panel(root, "panel", {anchor_preset::middle_center, {0, 0}, {w, h}, true})->owner();
  auto* plate = make_panel(panel, "title_plate", {anchor_preset::top_center, {0, 26}, {w - 120.0f, 76}, true},
                           "panel_title", ns_palette::fill_purple);
  out_title = make_label(plate->owner(), "txt_title", {anchor_preset::stretch_all, {0, 4}, {-36, -16}, true}, 32.0f,
                         color::white());
  out_title->set_style(engine::ui::font_style::bold);
  // White on the lavender plate reads only with the palette's ink outline.
  add_ink_outline(out_title);
  out_title->set_best_fit(true, 20, 32);
  out_title->set_horizontal_overflow(engine::ui::horizontal_wrap::overflow);
  return panel;
}

// Fills the panel minus `top` above and `bottom` below. For 72 and 150 in a 440 high panel the
// height is 440 - 222 = 218 and the centre moves up (150 - 72) / 2 = 39, which leaves 72 free at
// the top and 150 at the bottom for the buttons. The sides lose 32 each.
engine::ui::text* make_desc(engine::game_object& panel, float top, float bottom) {
  auto* t = make_label(panel, "txt_desc",
                       {anchor_preset::stretch_all, {0, (bottom - top) / 2.0f}, {-64, -(top + bottom)}, true}, 27.0f,
                       ns_palette::ink);
  t->set_best_fit(true, 16, 27);
  t->set_line_spacing(1.1f);
  return t;
}

// The text sits on a child named "label"; a null button or a missing child gives null, so callers
// must be ready for it.
engine::ui::text* label_of(engine::ui::button* b) {
  auto* o = b ? b->owner().find_child("label") : nullptr;
  return o ? o->get_component<engine::ui::text>() : nullptr;
}

// A press on the button calls `fn` on the popup component while it lives.
template <class P>
void bind(engine::ui::button* b, P* p, void (P::*fn)()) {
  // The listener holds a reference, not the raw pointer, and asks it again at each press; once the
  // popup is gone, get gives null and the press does nothing. The button itself must not be null.
  engine::ref<P> self(p);
  b->on_click.add_listener([self, fn] {
    if (auto* s = self.get()) (s->*fn)();
  });
}

engine::ui::button* make_close_button(engine::game_object& panel) {
  auto* b = factory::make_button(panel, "btn_close", {anchor_preset::top_right, {-14, -14}, {56, 56}, true}, "",
                                 color::white(), color::white(), 20.0f);
  if (auto s = skin::sprite("btn_close_normal")) {
    auto* img = b->owner().get_component<engine::ui::image>();
    img->set_sprite(s);
    img->set_type(image_type::simple);
    b->transition = engine::ui::transition_kind::sprite_swap;
    b->set_target_graphic(img);
    b->sprites.highlighted_sprite = s;
    b->sprites.selected_sprite = s;
    b->sprites.pressed_sprite = skin::sprite("btn_close_pressed");
    b->sprites.disabled_sprite = skin::sprite("btn_close_disabled");
  }
  return b;
}

// A dark strip that hides what lies under it: an opaque backing with the
// skin's dark panel over it.
engine::ui::image* make_dark_strip(engine::game_object& parent, const std::string& name, const placement& p,
                                   const char* sprite_name = "panel_dark") {
  // The backing is the returned object and the frame is its child, so moving or hiding the backing
  // takes both along. k_strip_face is 0.94 opaque and is used only when the picture is missing;
  // the solid backing keeps things below from showing through.
  auto* back = factory::make_image(parent, name, p, engine::ui::builtin_sprites::rounded_rect(18), ns_palette::night,
                                   image_type::sliced);
  back->raycast_target = false;
  auto* face = make_panel(back->owner(), "frame", k_full, sprite_name, k_strip_face);
  face->raycast_target = false;
  return back;
}

// --- dialogs ---------------------------------------------------------------------------------

// Two buttons side by side at the panel's bottom, or one in the middle.
placement bottom_button(float x, float w = 220.0f) { return {anchor_preset::bottom_center, {x, 44}, {w, 76}, true}; }

// Yes is built at the single-button spot, 240 wide in the middle; common_popup_layout moves it
// when the no button is shown.
void build_common_popup(engine::game_object& root) {
  make_root(root, true);
  auto* p = root.add_component<common_popup>();
  engine::ui::text* title = nullptr;
  engine::game_object& panel = make_dialog_panel(root, 600, 440, title);
  p->txt_title = engine::ref<engine::ui::text>(title);
  p->txt_desc = engine::ref<engine::ui::text>(make_desc(panel, 72, 150));
  auto* yes = skin::make_button(panel, "btn_yes", bottom_button(0, 240), "btn_green", "");
  auto* no = skin::make_button(panel, "btn_no", bottom_button(-130), "btn_red", lang_mgr::instance().get_text("NO"));
  // With two buttons, yes sits on the right.
  p->txt_yes = engine::ref<engine::ui::text>(label_of(yes));
  p->btn_no = engine::ref<engine::ui::button>(no);
  auto* close = make_close_button(panel);
  p->game_obj_btn_close = engine::ref<engine::game_object>(&close->owner());
  bind(yes, p, &common_popup::onYesClick);
  bind(no, p, &common_popup::onNoClick);
  bind(close, p, &common_popup::onCloseClick);
}

// The yes button moves right when the no button shows.
class common_popup_layout : public engine::component {
 public:
  engine::ref<engine::game_object> yes, no;
  // Checks every frame, after the ordinary updates, so it needs no call when the no button is
  // shown or hidden: with it active, yes goes to x 130 and width 220, otherwise back to 0 and 240.
  // The numbers repeat those passed to bottom_button and must change together with them.
  void late_update() override {
    auto* y = yes.get();
    auto* n = no.get();
    if (!y || !n) return;
    auto* r = engine::ui::rect_of(y);
    const float x = n->active_self() ? 130.0f : 0.0f;
    const float w = n->active_self() ? 220.0f : 240.0f;
    if (r->anchored_position().x != x) r->set_anchored_position({x, r->anchored_position().y});
    if (r->size_delta().x != w) r->set_size_delta({w, r->size_delta().y});
  }
};

void build_common_popup_with_layout(engine::game_object& root) {
  build_common_popup(root);
  auto* l = root.add_component<common_popup_layout>();
  // These paths repeat the names given in make_dialog_panel and build_common_popup; after a rename
  // the layout would find no button and leave yes in the middle.
  l->yes = engine::ref<engine::game_object>(root.find_child("panel/btn_yes"));
  l->no = engine::ref<engine::game_object>(root.find_child("panel/btn_no"));
}

void build_common_confirm_popup(engine::game_object& root) {
  make_root(root, true);
  auto* p = root.add_component<common_confirm_popup>();
  engine::ui::text* title = nullptr;
  engine::game_object& panel = make_dialog_panel(root, 600, 440, title);
  p->txt_title = engine::ref<engine::ui::text>(title);
  p->txt_desc = engine::ref<engine::ui::text>(make_desc(panel, 72, 150));
  auto* confirm = skin::make_button(panel, "btn_confirm", bottom_button(0, 260), "btn_green",
                                    lang_mgr::instance().get_text("CONFIRM"));
  p->txt_btn_confirm = engine::ref<engine::ui::text>(label_of(confirm));
  auto* close = make_close_button(panel);
  bind(confirm, p, &common_confirm_popup::onConfirmClick);
  bind(close, p, &common_confirm_popup::onCloseClick);
}

// Unlike the two dialogs above it has no close button, and its two buttons stand at their final
// places from the start, no on the left and yes on the right.
void build_exit_confirm(engine::game_object& root) {
  make_root(root, true);
  auto* p = root.add_component<exit_confirm>();
  engine::ui::text* title = nullptr;
  engine::game_object& panel = make_dialog_panel(root, 600, 400, title);
  p->txt_title = engine::ref<engine::ui::text>(title);
  p->txt_desc = engine::ref<engine::ui::text>(make_desc(panel, 72, 150));
  auto* no = skin::make_button(panel, "btn_no", bottom_button(-130), "btn_blue", lang_mgr::instance().get_text("NO"));
  auto* yes = skin::make_button(panel, "btn_yes", bottom_button(130), "btn_red", "");
  // The label is made empty; the popup holds this btn_common, and through its txt the label,
  // instead of a text reference as in common_popup.
  auto* yes_text = yes->owner().add_component<btn_common>();
  yes_text->txt = engine::ref<engine::ui::text>(label_of(yes));
  p->btn_yes = engine::ref<btn_common>(yes_text);
  bind(yes, p, &exit_confirm::onYesClick);
  bind(no, p, &exit_confirm::onNoClick);
}

// --- toasts and tooltip ------------------------------------------------------------------------

// The full-screen input blocker behind a toast (off unless asked for).
engine::game_object& make_block(engine::game_object& root) {
  // An alpha of 0.001 cannot be seen, while the image still covers the whole root; its
  // raycast_target is left as made, unlike on the strips and labels.
  auto* b = factory::make_image(root, "block", k_full, nullptr, {0, 0, 0, 0.001f});
  return b->owner();
}

void build_notice(engine::game_object& root) {
  make_root(root, false);
  auto* p = root.add_component<ns_notice::notice>();
  p->game_obj_block = engine::ref<engine::game_object>(&make_block(root));
  // The strip and its text are siblings, both centred at y -120, so a move must change both. The
  // text is 50 narrower and 14 less in height, a margin of 25 at the sides and 7 above and below.
  auto* strip = make_dark_strip(root, "bg", {anchor_preset::middle_stretch, {0, -120}, {-60, 84}, true});
  strip->raycast_target = false;
  p->game_obj_bg = engine::ref<engine::game_object>(&strip->owner());
  auto* t = make_label(root, "txt_desc", {anchor_preset::middle_stretch, {0, -120}, {-110, 70}, true}, 27.0f,
                       color::white());
  t->set_best_fit(true, 16, 27);
  p->txt_desc = engine::ref<engine::ui::text>(t);
}

void build_notice_reward(engine::game_object& root) {
  make_root(root, false);
  auto* p = root.add_component<ns_notice::notice_reward>();
  p->game_obj_block = engine::ref<engine::game_object>(&make_block(root));
  auto* strip = make_dark_strip(root, "bg", {anchor_preset::middle_center, {0, 180}, {600, 130}, true});
  strip->raycast_target = false;
  p->game_obj_bg = engine::ref<engine::game_object>(&strip->owner());
  engine::game_object& box = factory::make_rect(root, "contents", {anchor_preset::middle_center, {0, 180}, {600, 130}, true})->owner();
  auto* icon = factory::make_image(box, "img_icon", {anchor_preset::middle_left, {78, 0}, {84, 84}, true});
  icon->set_preserve_aspect(true);
  icon->raycast_target = false;
  p->img_icon = engine::ref<engine::ui::image>(icon);
  // In the 600 by 130 box the title gets 600 - 190 = 410 by 130 - 74 = 56, centred 70 right and 24
  // up; it starts 300 + 70 - 205 = 165 from the left, past the icon, and ends 25 from the right.
  // The description mirrors it 24 below the middle.
  auto* title = make_label(box, "txt_title", {anchor_preset::stretch_all, {70, 24}, {-190, -74}, true}, 27.0f,
                           color::white(), text_anchor::middle_left);
  title->set_style(engine::ui::font_style::bold);
  title->set_best_fit(true, 16, 27);
  p->txt_title = engine::ref<engine::ui::text>(title);
  auto* desc = make_label(box, "txt_desc", {anchor_preset::stretch_all, {70, -24}, {-190, -74}, true}, 22.0f,
                          color::white(), text_anchor::middle_left);
  desc->set_best_fit(true, 14, 22);
  p->txt_desc = engine::ref<engine::ui::text>(desc);
}

void build_tooltip(engine::game_object& root) {
  make_root(root, false);
  // A clear background catches the click that closes the bubble.
  root.add_component<engine::ui::image>()->set_color({0, 0, 0, 0.001f});
  auto* p = root.add_component<ns_notice::tooltip>();
  auto* bubble = make_dark_strip(root, "contents", {anchor_preset::middle_center, {0, 0}, {380, 120}, true}, "tooltip_bg");
  bubble->raycast_target = false;
  p->transform_contents = engine::ref<engine::ui::rect_transform>(engine::ui::rect_of(&bubble->owner()));
  auto* t = make_label(bubble->owner(), "txt_desc", {anchor_preset::stretch_all, {0, 0}, {-36, -28}, true}, 22.0f,
                       color::white());
  t->set_best_fit(true, 14, 22);
  p->txt_desc = engine::ref<engine::ui::text>(t);
}

}  // namespace

namespace parts {

// The helpers above are private to this source file, and these wrappers give other files a way in.
// The ns_ui:: prefix is needed: inside parts the bare name would find the wrapper itself and call
// it without end.
void make_root(engine::game_object& in_root, bool in_dim) { ns_ui::make_root(in_root, in_dim); }
engine::game_object& make_dialog_panel(engine::game_object& in_root, float in_w, float in_h,
                                       engine::ui::text*& out_title) {
  return ns_ui::make_dialog_panel(in_root, in_w, in_h, out_title);
}
engine::ui::text* make_desc(engine::game_object& in_panel, float in_top, float in_bottom) {
  return ns_ui::make_desc(in_panel, in_top, in_bottom);
}
std::string txt(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
engine::ui::text* make_label(engine::game_object& in_parent, const std::string& in_name,
                             const engine::ui::factory::placement& in_p, float in_size, engine::color in_color,
                             engine::ui::text_anchor in_align, const std::string& in_content) {
  auto* t = ns_ui::make_label(in_parent, in_name, in_p, in_size, in_color, in_align);
  t->set_text(in_content);
  return t;
}
engine::ui::text* label_of(engine::ui::button* in_button) { return ns_ui::label_of(in_button); }

void add_ink_outline(engine::ui::text* in_text) { ns_ui::add_ink_outline(in_text); }
engine::ui::button* make_close_button(engine::game_object& in_panel) { return ns_ui::make_close_button(in_panel); }

engine::game_object& make_closing_panel(engine::game_object& in_root, float in_w, float in_h, ns_popup::popup* in_popup,
                                        const std::string& in_title) {
  engine::ui::text* title = nullptr;
  engine::game_object& panel = make_dialog_panel(in_root, in_w, in_h, title);
  title->set_text(in_title);
  bind(make_close_button(panel), in_popup, &ns_popup::popup::onCloseClick);
  return panel;
}

engine::game_object& make_parts_area(engine::game_object& in_panel, float in_w, float in_panel_h, float in_top,
                                     float in_bottom) {
  using engine::ui::anchor_preset;
  // in_panel_h must be the panel's real height, as the area is centred with a fixed size. For a
  // height of 800 with 100 above and 60 below: 800 - 160 = 640 high and (60 - 100) / 2 = -20, so
  // 20 below the middle.
  const engine::ui::factory::placement area{
      anchor_preset::middle_center, {0, (in_bottom - in_top) / 2}, {in_w, in_panel_h - in_top - in_bottom}, true};
  return engine::ui::factory::make_rect(in_panel, "parts", area)->owner();
}
engine::ui::image* make_panel(engine::game_object& in_parent, const std::string& in_name,
                              const engine::ui::factory::placement& in_p, const char* in_sprite) {
  return ns_ui::make_panel(in_parent, in_name, in_p, in_sprite);
}

::gauge* make_gauge(engine::game_object& parent, const std::string& name, const placement& p) {
  engine::ui::image* frame = ns_skin::panel(parent, name, p, "gauge_frame");
  frame->raycast_target = false;
  // Stretched with 8 units less in each direction, so 4 units of the frame show on each side.
  engine::ui::image* fill =
      ns_skin::panel(frame->owner(), "fill", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true}, "gauge_fill_exp");
  fill->set_type(engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  fill->raycast_target = false;
  auto* t = ns_skin::text(frame->owner(), "txt", ns_skin::full(), "", 20.0f, engine::color::white());
  t->raycast_target = false;
  // White over the yellow fill reads only with the palette's ink outline.
  add_ink_outline(t);
  auto* g = frame->owner().add_component<::gauge>();
  g->img_gauge = engine::ref<engine::ui::image>(fill);
  g->txt = engine::ref<engine::ui::text>(t);
  return g;
}

}  // namespace parts

namespace skin {

// Null without a running runtime or when the load gives no asset; callers test it and use their
// plain look.
std::shared_ptr<const engine::sprite> sprite(const std::string& in_name) {
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return nullptr;
  auto r = rt->resources().load<engine::sprite>("atlas/common_new/" + in_name);
  return r.asset;
}

std::string text_language() {
  return game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR ? "ko" : "en";
}

engine::ui::button* make_button(engine::game_object& in_parent, const std::string& in_name,
                                const engine::ui::factory::placement& in_place, const std::string& in_kind,
                                const std::string& in_label, float in_font_size) {
  auto* b = factory::make_button(in_parent, in_name, in_place, in_label, color::white(), color::white(), in_font_size,
                                 text_language());
  // A kind names three pictures: "btn_green" loads "btn_green_normal", "btn_green_pressed" and
  // "btn_green_disabled". Only the normal one is tested; without it the button keeps the factory's
  // white face and no sprite swap.
  if (auto s = sprite(in_kind + "_normal")) {
    auto* img = b->owner().get_component<engine::ui::image>();
    img->set_sprite(s);
    img->set_type(image_type::sliced);
    img->set_color(color::white());
    b->transition = engine::ui::transition_kind::sprite_swap;
    b->set_target_graphic(img);  // the skin sprite is the resting look
    b->sprites.highlighted_sprite = s;
    b->sprites.selected_sprite = s;
    b->sprites.pressed_sprite = sprite(in_kind + "_pressed");
    b->sprites.disabled_sprite = sprite(in_kind + "_disabled");
  }
  if (auto* l = label_of(b)) {
    l->set_style(engine::ui::font_style::bold);
    // in_font_size is the upper limit and loses its fraction, 27.5 becoming 27; a size below 14
    // would put the upper limit under the lower.
    l->set_best_fit(true, 14, static_cast<int>(in_font_size));
    // An ink rim: the white label reads on every pastel face.
    parts::add_ink_outline(l);
    // The label sits on the face, above the lip.
    if (auto* r = engine::ui::rect_of(&l->owner())) {
      // Insets of 14 at the sides, 8 below and 4 above: on a 220 by 76 button the label gets 192
      // by 64 and sits 2 units above the middle.
      r->set_offset_min({14, 8});
      r->set_offset_max({-14, -4});
    }
  }
  return b;
}

}  // namespace skin

void register_popup_templates(engine::runtime& rt) {
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  using ns_popup::register_popup;
  constexpr const char* COMMON = "prefab/ui/popup/common";
  constexpr const char* NOTICE = "prefab/ui/popup/notice";
  // Registers the wrapper that adds the layout, since the bare builder would leave yes in the
  // middle beside a visible no button.
  register_popup(rt, {I::COMMON_POPUP, COMMON, "common_popup", "common_popup", L::POPUP_COMMON},
                 build_common_popup_with_layout);
  register_popup(rt, {I::COMMON_CONFIRM_POPUP, COMMON, "common_confirm_popup", "common_confirm_popup", L::POPUP_COMMON},
                 build_common_confirm_popup);
  // Placed on the NOTICE layer with the toasts, while the two common dialogs use POPUP_COMMON.
  register_popup(rt, {I::EXIT_CONFIRM, "prefab/ui/popup/session", "exit_confirm", "exit_confirm", L::NOTICE},
                 build_exit_confirm);
  // Toasts and tooltips: not real popups, never on the shown list.
  register_popup(rt, {I::NOTICE, NOTICE, "notice", "notice", L::NOTICE, false, false}, build_notice);
  register_popup(rt, {I::NOTICE_REWARD, NOTICE, "notice_reward", "notice_reward", L::NOTICE, false, false},
                 build_notice_reward);
  register_popup(rt, {I::TOOLTIP, NOTICE, "tooltip", "tooltip", L::NOTICE, false, false}, build_tooltip);
}

}  // namespace ns_ui
