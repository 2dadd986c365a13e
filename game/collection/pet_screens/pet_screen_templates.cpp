// The templates of the pet screens, built in code with the interface skin:
// the row templates, the brief card, and every pet popup in its landscape
// ("_p") and portrait ("_m") layout.
#include "game/collection/pet_screens/pet_screen_templates.h"

#include "engine/core/runtime.h"
#include "game/core/palette/palette.h"
#include "engine/ui/builtin_sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/battle/property_view/property_templates.h"
#include "game/collection/pet_screens/pet_capture_popups.h"
#include "game/collection/pet_screens/pet_change.h"
#include "game/collection/pet_screens/pet_overview.h"
#include "game/collection/pet_screens/pet_select_starting.h"
#include "game/collection/pet_view/pet_view_templates.h"
#include "game/ui/popup/popup.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_pet {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using engine::ui::image_type;
using engine::ui::text_anchor;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
namespace parts = ns_ui::parts;

// Colours the captions, and stands in for icons whose sprite the skin does not have.
const color k_soft{0.42f, 0.36f, 0.52f, 1.0f};
const color k_card{0.96f, 0.93f, 0.87f, 1.0f};
const color k_row{1.0f, 0.98f, 0.94f, 1.0f};
// On a stretched axis the size is added to the parent's, so zero covers the parent and {-8, -8}
// leaves 4 on each side. An offset shifts that box: offset 17 with size -46 leaves 40 on the left
// and 6 on the right. The placements below rely on this sum.
const placement k_full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

// Each row path is used twice: register_pet_screen_templates registers the builder under it, and
// the lists carry it as their template_path. Both uses must stay the same constant, or a list
// would ask for a row that was not registered here.
constexpr const char* ROW_LIST_HAVE = "prefab/ui/popup/pet/list_have/item";
constexpr const char* ROW_SKILL = "prefab/ui/popup/pet/overview_brief/skill_item";
constexpr const char* ROW_SELECT = select_starting::pet_select_starting::ROW_PATH;

using ns_ui::parts::txt;

// "Lv." without the number.
std::string lv_prefix() {
  // The number has a text object of its own beside this caption, so the placeholder is cut out of
  // the translated text. A translation without "{0}" is used whole, since erasing at npos would
  // throw.
  std::string s = txt("LV");
  const auto at = s.find("{0}");
  if (at != std::string::npos) s.erase(at, 3);
  return s;
}

// Makes a decorative image from the interface skin. When the skin has no such sprite, a plain
// rectangle in the fallback colour takes its place, and slicing is dropped because there are no
// borders to slice.
engine::ui::image* img(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                       const char* in_sprite, color in_fallback = color::white(), bool in_sliced = true) {
  auto s = ns_ui::skin::sprite(in_sprite);
  auto* i = factory::make_image(in_parent, in_name, in_p, s, s ? color::white() : in_fallback,
                                s && in_sliced ? image_type::sliced : image_type::simple);
  // Decorations lie over the row backgrounds, which take the clicks; a highlight or icon that
  // caught the pointer would block them. clickable turns this on again for an object that is meant
  // to be pressed.
  i->raycast_target = false;
  return i;
}

using ns_ui::parts::make_label;

// A click on the whole object calls the component's handler.
template <class P>
void clickable(engine::game_object& in_obj, P* in_target, void (P::*in_fn)()) {
  // The object pressed and the component called may differ: rows put the button on their
  // background while the handler lives on the root. Without an image on the object the button is
  // bound all the same, but has no graphic to tint.
  auto* b = in_obj.add_component<engine::ui::button>();
  if (auto* g = in_obj.get_component<engine::ui::image>()) {
    g->raycast_target = true;
    b->set_target_graphic(g);
  }
  parts::bind(b, in_target, in_fn);
}

// The icon is a square as high as the badge, and the name takes the rest of the width. For a
// height of 30 the name starts at 38, which is the icon and a gap of 8, and runs to the right edge
// at font size 18.
property_badge* make_property(engine::game_object& in_parent, const placement& in_p, bool in_with_name) {
  auto* r = factory::make_rect(in_parent, "obj_property", in_p);
  auto* b = r->owner().add_component<property_badge>();
  const float h = in_p.size.y;
  auto* icon = img(r->owner(), "img_icon", {anchor_preset::middle_left, {0, 0}, {h, h}, true}, "element_icon-Sheet1",
                   k_soft, false);
  b->img_icon = engine::ref<engine::ui::image>(icon);
  if (in_with_name)
    b->txt_name = engine::ref<engine::ui::text>(
        make_label(r->owner(), "txt_name", {anchor_preset::stretch_all, {h * 0.5f + 4, 0}, {-h - 8, 0}, true}, h * 0.6f,
                   ns_palette::ink, text_anchor::middle_left));
  return b;
}

::gauge* make_gauge(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                    const char* in_fill, const char* in_caption) {
  // A gauge is a frame with the fill 4 inside it, a fixed caption on the left and the value text
  // on the right. Both texts span the whole width with 12 free at each end, so a long value would
  // run into the caption.
  auto* frame = img(in_parent, in_name, in_p, "gauge_frame", {0.3f, 0.3f, 0.35f, 1.0f});
  auto* g = frame->owner().add_component<::gauge>();
  auto* fill = img(frame->owner(), "img_gauge", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true}, in_fill,
                   {0.4f, 0.8f, 0.4f, 1.0f});
  // The filled type draws a share of the image, so the bar can shorten without being resized and
  // its rounded end or pattern is not squeezed.
  fill->set_type(image_type::filled);
  g->img_gauge = engine::ref<engine::ui::image>(fill);
  // White over the pale fills reads only with the palette's ink outline.
  parts::add_ink_outline(make_label(frame->owner(), "txt_caption", {anchor_preset::stretch_all, {0, 0}, {-24, 0}, true},
                                    in_p.size.y * 0.55f, color::white(), text_anchor::middle_left, in_caption));
  g->txt = engine::ref<engine::ui::text>(make_label(frame->owner(), "txt",
                                                    {anchor_preset::stretch_all, {0, 0}, {-24, 0}, true},
                                                    in_p.size.y * 0.55f, color::white(), text_anchor::middle_right));
  parts::add_ink_outline(g->txt.get());
  return g;
}

// Declared ahead because build_row_common uses it before the brief card's section defines it.
void add_type_back(property_badge* in_badge, engine::game_object& in_holder, float in_size);

// --- rows ---

void build_skill_item(engine::game_object& root) {
  // The size is a starting value: inside a brief card the grid of make_card gives every skill row
  // its own cell size.
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({280, 40});
  auto* le = root.add_component<engine::ui::layout_element>();
  le->preferred_height = 40;
  auto* bg = factory::make_image(root, "bg", k_full, engine::ui::builtin_sprites::rounded_rect(10), k_row,
                                 image_type::sliced);
  auto* it = root.add_component<overview_brief::skill_item>();
  // The background is the press target, and the images made by img above it let the pointer
  // through, so a press on the icon or the lock counts as one on the row.
  clickable(bg->owner(), it, &overview_brief::skill_item::onClick);
  it->img_icon = engine::ref<engine::ui::image>(
      img(root, "img_icon", {anchor_preset::middle_left, {6, 0}, {26, 26}, true}, "icon_skill", k_soft, false));
  // The name takes the width right of the icon; a locked skill's lock sits
  // on its icon, so the name is never covered.
  it->txt_title =
      engine::ref<engine::ui::text>(make_label(root, "txt_title", {anchor_preset::stretch_all, {17, 0}, {-46, 0}, true},
                                               17, ns_palette::ink, text_anchor::middle_left));
  // A long skill name shrinks from 17 down to 11 and stays on one line; wrapped, it would not fit
  // a cell 39 high.
  it->txt_title->set_best_fit(true, 11, 17);
  it->txt_title->set_horizontal_overflow(engine::ui::horizontal_wrap::overflow);
  // The lock is 24 wide at 7 over an icon 26 wide at 6, so it sits centred with 1 to spare on each
  // side. It is made after the icon and is therefore drawn over it.
  auto* lock = img(root, "game_obj_lock", {anchor_preset::middle_left, {7, 0}, {24, 24}, true}, "badge_lock", k_soft,
                   false);
  it->game_obj_lock = engine::ref<engine::game_object>(&lock->owner());
}

// The parts both pet rows share: background, highlight, model, level, HP,
// MP and creature type. Returns the background (the click target).
struct row_parts {
  // The objects belong to the row's root; this struct carries plain pointers from build_row_common
  // to build_pet_row and is dropped once they are stored as references.
  engine::ui::image* bg = nullptr;
  engine::ui::image* select = nullptr;
  engine::game_object* unit = nullptr;
  engine::ui::text* lv = nullptr;
  engine::ui::text* hp = nullptr;
  engine::ui::text* mp = nullptr;
  property_badge* property = nullptr;
  // Null unless the row was built with a name line; the row's txt_name is then an empty reference,
  // which set_text passes over.
  engine::ui::text* name = nullptr;
};

// With `in_with_name` the pet's name takes a line of its own over the others.
row_parts build_row_common(engine::game_object& root, float in_h, bool in_with_name = false) {
  row_parts p;
  const float top = in_with_name ? -24.0f : 0.0f;
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({400, in_h});
  // The preferred height tells the layout above how tall the row wants to be; it must match the
  // height the parts below are placed for.
  auto* le = root.add_component<engine::ui::layout_element>();
  le->preferred_height = in_h;
  p.bg = factory::make_image(root, "bg", k_full, engine::ui::builtin_sprites::rounded_rect(14), k_row, image_type::sliced);
  // The highlight covers the whole row and is made right after the background, so the slot and the
  // texts are drawn over it.
  p.select = img(root, "game_obj_select", k_full, "frame_select", {1.0f, 0.8f, 0.3f, 1.0f});
  auto* slot = img(root, "frame_slot", {anchor_preset::middle_left, {10, 0}, {in_h - 16, in_h - 16}, true}, "frame_slot",
                   {0.9f, 0.86f, 0.8f, 1.0f});
  // The model fits inside the slot, standing on its floor.
  p.unit = &factory::make_rect(slot->owner(), "obj_unit", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true})->owner();
  // The texts start 10 right of the slot: in a row 100 high the slot runs from 10 to 94 and x is
  // 104. The columns below are all counted from x, so they follow the row height.
  const float x = in_h + 4;
  if (in_with_name) {
    // Clear of the tags at the row's right edge.
    p.name = make_label(root, "txt_name", {anchor_preset::top_stretch, {(x - 140) / 2, -5}, {-x - 140, 26}, true}, 20,
                        ns_palette::ink, text_anchor::middle_left);
    p.name->set_style(engine::ui::font_style::bold);
    p.name->set_best_fit(true, 14, 20);
  }
  make_label(root, "lbl_lv", {anchor_preset::top_left, {x, top - 10}, {60, 30}, true}, 20, k_soft,
             text_anchor::middle_left, lv_prefix());
  // The number starts 40 after the caption although the caption's box is 60 wide; a translated
  // prefix wider than 40 would run under it.
  p.lv = make_label(root, "txt_lv", {anchor_preset::top_left, {x + 40, top - 10}, {80, 30}, true}, 24, ns_palette::ink,
                    text_anchor::middle_left);
  p.property = make_property(root, {anchor_preset::top_left, {x + 120, top - 10}, {160, 30}, true}, true);
  // The faint icon goes into the slot, 20 smaller than the slot itself: 64 in a slot of 84.
  add_type_back(p.property, slot->owner(), in_h - 36);
  make_label(root, "lbl_hp", {anchor_preset::top_left, {x, top - 46}, {50, 28}, true}, 20, k_soft,
             text_anchor::middle_left, "HP");
  p.hp = make_label(root, "txt_hp", {anchor_preset::top_left, {x + 44, top - 46}, {150, 28}, true}, 20, ns_palette::ink,
                    text_anchor::middle_left);
  make_label(root, "lbl_mp", {anchor_preset::top_left, {x + 180, top - 46}, {50, 28}, true}, 20, k_soft,
             text_anchor::middle_left, "MP");
  p.mp = make_label(root, "txt_mp", {anchor_preset::top_left, {x + 224, top - 46}, {150, 28}, true}, 20,
                    ns_palette::ink, text_anchor::middle_left);
  return p;
}

// A tag at the row's right edge: white on a dark ink of the palette.
engine::game_object* make_tag(engine::game_object& in_parent, const std::string& in_name, const char* in_key, color in_bg,
                              float in_y) {
  auto* t = factory::make_image(in_parent, in_name, {anchor_preset::top_right, {-10, in_y}, {120, 30}, true},
                                engine::ui::builtin_sprites::rounded_rect(12), in_bg, image_type::sliced);
  // A press on the tag falls through to the row's background, so the row can be selected there
  // too.
  t->raycast_target = false;
  make_label(t->owner(), "txt", k_full, 18, color::white(), text_anchor::middle_center, txt(in_key));
  return &t->owner();
}

// The common row parts handed to a pet row, which a click on its background
// selects.
template <class Row>
Row* build_pet_row(engine::game_object& root, bool in_with_name = false) {
  // A named row stays short enough that four fit the change list unscrolled.
  auto p = build_row_common(root, in_with_name ? 100.0f : 96.0f, in_with_name);
  // The component goes on the root, where the list expects it, while the parts it fills are
  // children made before it.
  auto* it = root.add_component<Row>();
  it->txt_name = engine::ref<engine::ui::text>(p.name);
  // The row type is given by hand because onClick comes from pet_row: for list_have::item the
  // member pointer is of type pet_row<item>, and deducing from both arguments would give two
  // different classes.
  clickable<Row>(p.bg->owner(), it, &Row::onClick);
  it->game_obj_select = engine::ref<engine::game_object>(&p.select->owner());
  it->obj_unit = engine::ref<engine::game_object>(p.unit);
  it->txt_lv = engine::ref<engine::ui::text>(p.lv);
  it->txt_hp = engine::ref<engine::ui::text>(p.hp);
  it->txt_mp = engine::ref<engine::ui::text>(p.mp);
  it->obj_property = engine::ref<property_badge>(p.property);
  return it;
}

// The row of the battle pet lists. It takes the named layout and adds the in-battle tag, the
// advantage mark and the fallen mark; the last is made after the common parts, so it is drawn over
// the picture.
void build_list_have_item(engine::game_object& root) {
  auto* it = build_pet_row<list_have::item>(root, true);
  // The tag covers 10 to 40 from the row's top and the advantage mark 58 to 92, so both can show
  // at the right edge at once.
  it->game_obj_current = engine::ref<engine::game_object>(
      make_tag(root, "game_obj_current", "PET_IN_BATTLE", ns_palette::ink_value, -10));
  it->obj_advantage = engine::ref<ns_property::obj_advantage>(
      ns_property::view::make_obj_advantage(root, {anchor_preset::bottom_right, {-14, 8}, {34, 34}, true}));
  // The fallen mark darkens the picture's slot only: the row's numbers stay
  // readable beside it.
  auto* dead = factory::make_image(root, "game_obj_dead", {anchor_preset::middle_left, {10, 0}, {84, 84}, true},
                                   engine::ui::builtin_sprites::rounded_rect(14), {0.12f, 0.1f, 0.16f, 0.72f},
                                   image_type::sliced);
  dead->raycast_target = false;
  // The icon is raised by 10 to make room for the caption: in the slot of 84 it covers 30 to 74
  // from the bottom, the caption 4 to 28. The slot's size, 100 less 16, is repeated in the mark
  // above and must change with the row height.
  img(dead->owner(), "icon", {anchor_preset::middle_center, {0, 10}, {44, 44}, true}, "party_icon_dead", k_soft, false);
  // A caption under the mark, inside the picture's slot: clear of the
  // numbers however narrow the row, and of the tags at its right edge.
  auto* dead_txt = make_label(dead->owner(), "txt", {anchor_preset::bottom_center, {0, 4}, {80, 24}, true}, 18,
                              color::white(), text_anchor::middle_center, txt("PET_DEAD"));
  dead_txt->set_best_fit(true, 11, 18);
  it->game_obj_dead = engine::ref<engine::game_object>(&dead->owner());
}

// The row of the starting pet list, without a name line and therefore 96 high.
void build_select_item(engine::game_object& root) {
  auto* it = build_pet_row<select_starting::pet_item>(root);
  // An empty object one unit in size: this row shows no current mark, yet the shared field refers
  // to an object that can be switched on and off.
  auto* cur = factory::make_rect(root, "game_obj_current", {anchor_preset::top_right, {0, 0}, {1, 1}, true});
  it->game_obj_current = engine::ref<engine::game_object>(&cur->owner());
  it->game_obj_selected = engine::ref<engine::game_object>(
      make_tag(root, "game_obj_selected", "PET_IN_PARTY", ns_palette::ink_good, -10));
  // The veil covers the whole row and is made last, so it dims everything beneath it, the party
  // tag included. It lets the pointer through, so a locked row still reports its click and the
  // list decides what to do with it.
  auto* lock = factory::make_image(root, "game_obj_lock", k_full, engine::ui::builtin_sprites::rounded_rect(14),
                                   {0.12f, 0.1f, 0.16f, 0.5f}, image_type::sliced);
  lock->raycast_target = false;
  img(lock->owner(), "icon", {anchor_preset::middle_right, {-20, 0}, {40, 40}, true}, "badge_lock", k_soft, false);
  it->game_obj_lock = engine::ref<engine::game_object>(&lock->owner());
}

// --- the brief card ---

// A faint type icon behind a model, filled by the type badge.
void add_type_back(property_badge* in_badge, engine::game_object& in_holder, float in_size) {
  auto* back = img(in_holder, "img_type_back", {anchor_preset::middle_center, {0, 0}, {in_size, in_size}, true},
                   "element_icon-Sheet1", k_soft, false);
  // Set after img so that the faint white also replaces the fallback colour when the sprite is
  // missing.
  back->set_color({1.0f, 1.0f, 1.0f, 0.35f});
  // The holder already has the model's object as a child; moved to the front of the order, the
  // icon is drawn behind it.
  back->owner().set_sibling_index(0);
  in_badge->img_icon_back = engine::ref<engine::ui::image>(back);
}

// The card is laid out from its bottom: two rows of skills, the MP and HP
// gauges, the level and type line; the model's stage takes what is left
// under the name.
overview_brief::pet_overview_brief* make_card(engine::game_object& in_parent, const std::string& in_name,
                                              const placement& in_p, bool in_with_info, bool in_lock_show) {
  auto* bg = factory::make_image(in_parent, in_name, in_p, engine::ui::builtin_sprites::rounded_rect(18), k_card,
                                 image_type::sliced);
  bg->raycast_target = false;
  auto& o = bg->owner();
  auto* c = o.add_component<overview_brief::pet_overview_brief>();
  // Decides whether the card's skill rows may show their lock. The change, revive, dismiss and
  // overview popups ask for it; the cards for choosing or replacing a starting pet and for a fresh
  // capture do not.
  c->is_skill_lock_show = in_lock_show;
  // With the info button the title leaves 20 on the left and 120 on the right, past the button's
  // 96 and its margin of 10. Without it both sides leave 20.
  c->txt_title = engine::ref<engine::ui::text>(
      make_label(o, "txt_title",
                 in_with_info ? placement{anchor_preset::top_stretch, {-50, -10}, {-140, 40}, true}
                              : placement{anchor_preset::top_stretch, {0, -10}, {-40, 40}, true},
                 28, ns_palette::ink));
  c->txt_title->set_best_fit(true, 16, 28);
  // The lines are stacked upward: the skills from 12 to 96, MP at 104, HP at 140, the level line
  // at 178, and y ends at 220 where the stage begins. A changed height moves all that lies above
  // it and takes the difference from the stage.
  const float skills_h = 84, gauge_h = 30;
  float y = 12 + skills_h + 8;  // from the bottom
  const float mp_y = y;
  y += gauge_h + 6;
  const float hp_y = y;
  y += gauge_h + 8;
  const float lv_y = y;
  y += 34 + 8;
  // The offset and the size together leave y below and 56 above. A card 398 high therefore has a
  // stage of 398 - 220 - 56 = 122, and the lowest card here, 380, still has 104. A card of 276 or
  // less would have none.
  auto* stage = img(o, "stage", {anchor_preset::stretch_all, {0, (y - 56) / 2.0f}, {-40, -(y + 56)}, true}, "panel_inner",
                    {0.9f, 0.86f, 0.8f, 1.0f});
  // The model fits inside the stage, below the name.
  auto& unit_holder =
      factory::make_rect(stage->owner(), "obj_unit", {anchor_preset::stretch_all, {0, 0}, {-16, -12}, true})->owner();
  c->obj_unit = engine::ref<engine::game_object>(&unit_holder);
  make_label(o, "lbl_lv", {anchor_preset::bottom_left, {22, lv_y}, {50, 34}, true}, 20, k_soft,
             text_anchor::middle_left, lv_prefix());
  c->txt_lv =
      engine::ref<engine::ui::text>(make_label(o, "txt_lv", {anchor_preset::bottom_left, {62, lv_y}, {70, 34}, true},
                                               26, ns_palette::ink, text_anchor::middle_left));
  // The badge is 2 lower than the level line's 34, so it is raised by 1 to share its middle.
  auto* badge = make_property(o, {anchor_preset::bottom_right, {-20, lv_y + 1}, {150, 32}, true}, true);
  // The icon is put on the stage beside the model's holder, so it does not count among the
  // holder's children when the model is replaced. Its 96 fits even the lowest stage of 104.
  add_type_back(badge, stage->owner(), 96);
  c->obj_property = engine::ref<property_badge>(badge);
  c->hp_gauge = engine::ref<::gauge>(
      make_gauge(o, "hp_gauge", {anchor_preset::bottom_stretch, {0, hp_y}, {-40, gauge_h}, true}, "gauge_fill_hp", "HP"));
  c->mp_gauge = engine::ref<::gauge>(
      make_gauge(o, "mp_gauge", {anchor_preset::bottom_stretch, {0, mp_y}, {-40, gauge_h}, true}, "gauge_fill_mp", "MP"));
  auto* sk = factory::make_rect(o, "skill_list", {anchor_preset::bottom_stretch, {0, 12}, {-40, skills_h}, true});
  auto* grid = sk->owner().add_component<engine::ui::grid_layout_group>();
  // Two columns share the card's width less its margins and the gap: a card 360 wide gives cells
  // of 157, one 250 wide cells of 102. Two rows of 39 with a gap of 6 fill the 84 kept for skills,
  // so four skills fit and a fifth would run below. The width is read from in_p, so the card must
  // have a fixed width, not a stretched one.
  grid->cell_size = {(in_p.size.x - 40 - 6) / 2.0f, 39};
  grid->spacing = {6, 6};
  grid->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
  grid->constraint_count = 2;
  auto* list = sk->owner().add_component<overview_brief::skill_list>();
  list->template_path = ROW_SKILL;
  // The rows become children of the same object that carries the grid, which is what lines them
  // up.
  list->transform_parent = engine::ref<engine::game_object>(&sk->owner());
  c->skill_list_ref = engine::ref<overview_brief::skill_list>(list);
  if (in_with_info) {
    auto* info = ns_ui::skin::make_button(o, "btn_info", {anchor_preset::top_right, {-10, -8}, {96, 44}, true}, "btn_blue",
                                          txt("PET_INFO"), 18);
    // The button calls the card itself, so each popup gets the info screen without a handler of
    // its own.
    parts::bind(info, c, &overview_brief::pet_overview_brief::onInfoClick);
  }
  return c;
}

// A list of rows inside a scroll area; returns the content (the rows' parent).
engine::game_object* make_rows(engine::game_object& in_parent, const placement& in_p) {
  // The background keeps still while the scroll area, 6 inside it, moves the rows. Its name is
  // looked up again by make_list.
  auto* back = img(in_parent, "list_bg", in_p, "panel_inner", {0.9f, 0.86f, 0.8f, 1.0f});
  auto* sr = factory::make_scroll_list(back->owner(), "scroll", {anchor_preset::stretch_all, {0, 0}, {-12, -12}, true}, 8, 6);
  return &sr->content()->owner();
}

// Builds the scroll area and puts the list component on its background, found by name. The name
// must match the one in make_rows, and a parent should hold one such list, or the search could
// meet the wrong one.
template <class L>
L* make_list(engine::game_object& in_parent, const placement& in_p, const char* in_row) {
  engine::game_object* content = make_rows(in_parent, in_p);
  auto* l = in_parent.find_child("list_bg")->add_component<L>();
  l->template_path = in_row;
  // Rows go under the scrolled content and not under the list's own object; there they would
  // neither scroll nor be laid out.
  l->transform_parent = engine::ref<engine::game_object>(content);
  return l;
}

engine::ui::text* title_of(engine::game_object& in_root, float w, float h, engine::game_object*& out_panel,
                           const char* in_key) {
  engine::ui::text* title = nullptr;
  // The panel helper hands the title back through its last argument, so the text can be set only
  // after the call.
  out_panel = &parts::make_dialog_panel(in_root, w, h, title);
  title->set_text(txt(in_key));
  return title;
}

// A popup's root with its component, and its panel under the title.
template <class P>
P* open_popup(engine::game_object& in_root, float w, float h, engine::game_object*& out_panel, const char* in_key) {
  // The root is prepared first, the component goes on it next, and the panel is made last. The
  // caller gets the component as the result and the panel through out_panel, and places its parts
  // on the panel.
  parts::make_root(in_root, true);
  auto* p = in_root.add_component<P>();
  title_of(in_root, w, h, out_panel, in_key);
  return p;
}

// The replace and cancel buttons side by side along the bottom, around `in_x`.
template <class P>
void replace_or_cancel(engine::game_object& in_panel, P* p, float in_x, float in_w, const char* in_replace_skin,
                       const char* in_cancel_key) {
  // The buttons sit 140 to either side of in_x. At a width of 260 that leaves 20 between them, at
  // 250 it leaves 30; a width of 280 would make them touch.
  auto* rep = ns_ui::skin::make_button(in_panel, "btn_replace", {anchor_preset::bottom_center, {in_x - 140, 36}, {in_w, 84}, true},
                                       in_replace_skin, txt("REPLACE"), 24);
  parts::bind(rep, p, &P::onReplaceClick);
  auto* keep = ns_ui::skin::make_button(in_panel, "btn_cancel", {anchor_preset::bottom_center, {in_x + 140, 36}, {in_w, 84}, true},
                                        "btn_blue", txt(in_cancel_key), 24);
  parts::bind(keep, p, &P::onCancelClick);
}

// --- popups ---

struct frame {
  // Picks the arrangement of the parts; the size alone does not switch it.
  bool landscape;
  // The panel's size. Offsets of parts anchored to the centre are worked out from w, so half of it
  // is the distance from the middle to the right edge.
  float w, h;
};
// The fixed margins in the builders are matched to these two sizes, so a change here needs the
// lists and cards checked again.
constexpr frame k_land{true, 1200, 610};
constexpr frame k_port{false, 680, 1180};

void build_select_starting(engine::game_object& root, frame f) {
  engine::game_object* panel = nullptr;
  auto* p = open_popup<select_starting::pet_select_starting>(root, f.w, f.h, panel, "SELECT_GHOST");
  select_starting::pet_list* l = nullptr;
  if (f.landscape) {
    // In the panel of 1200 by 610 the list runs from 40 to 780 across and the card from 810 to
    // 1170. The card ends 134 above the panel's bottom, over the buttons' top at 120.
    l = make_list<select_starting::pet_list>(*panel, {anchor_preset::stretch_all, {-190, -22}, {-460, -156}, true}, ROW_SELECT);
    p->overview = engine::ref<overview_brief::pet_overview_brief>(
        make_card(*panel, "overview", {anchor_preset::top_right, {-30, -78}, {360, 398}, true}, true, false));
  } else {
    p->overview = engine::ref<overview_brief::pet_overview_brief>(
        make_card(*panel, "overview", {anchor_preset::top_center, {0, -84}, {620, 430}, true}, true, false));
    // Below the card, which ends at 514, the list runs from 530 down to 130 above the bottom,
    // clear of the buttons.
    l = make_list<select_starting::pet_list>(*panel, {anchor_preset::stretch_all, {0, -200}, {-60, -660}, true}, ROW_SELECT);
  }
  p->pet_list_ref = engine::ref<select_starting::pet_list>(l);
  // Offsets from the panel's middle. In landscape the pair lies under the card: reset from 805 to
  // 955 and select from 960 to 1170. In portrait they stand around the middle with 50 between
  // them.
  const float sx = f.landscape ? f.w / 2 - 135 : 110;
  const float rx = f.landscape ? f.w / 2 - 320 : -180;
  auto* sel = ns_ui::skin::make_button(*panel, "btn_select", {anchor_preset::bottom_center, {sx, 36}, {f.landscape ? 210.0f : 260.0f, 84}, true},
                                       "btn_green", txt("SELECT2"), 24);
  p->txt_btn_select = engine::ref<engine::ui::text>(parts::label_of(sel));
  // Rich text lets the popup put markup into the label when it changes the text.
  p->txt_btn_select->set_rich_text(true);
  parts::bind(sel, p, &select_starting::pet_select_starting::onSelectClick);
  auto* reset = ns_ui::skin::make_button(*panel, "btn_reset", {anchor_preset::bottom_center, {rx, 36}, {f.landscape ? 150.0f : 220.0f, 84}, true},
                                         "btn_red", txt("PET_SELECT_RESET"), 24);
  // The popup keeps the button's object so that it can be shown or hidden as a whole.
  p->game_obj_btn_reset = engine::ref<engine::game_object>(&reset->owner());
  parts::bind(reset, p, &select_starting::pet_select_starting::onResetClick);
}

// The list-and-card layout of the change and revive popups.
template <class P>
void build_list_and_card(engine::game_object& root, frame f, P* p, const char* in_title) {
  // The panel stays local here; the callers find it again by its name to add their buttons.
  engine::game_object* panel = nullptr;
  title_of(root, f.w, f.h, panel, in_title);
  if (f.landscape) {
    p->list_ref = engine::ref<list_have::list>(
        make_list<list_have::list>(*panel, {anchor_preset::stretch_all, {-190, -22}, {-460, -156}, true}, ROW_LIST_HAVE));
    // Both popups get the info button and the skill locks on their card.
    p->overview = engine::ref<overview_brief::pet_overview_brief>(
        make_card(*panel, "overview", {anchor_preset::top_right, {-30, -78}, {360, 398}, true}, true, true));
  } else {
    p->overview = engine::ref<overview_brief::pet_overview_brief>(
        make_card(*panel, "overview", {anchor_preset::top_center, {0, -84}, {620, 430}, true}, true, true));
    // A list 400 high less the scroll margins of 12 leaves 388, so three named rows fit in
    // portrait and a fourth needs scrolling.
    p->list_ref = engine::ref<list_have::list>(
        make_list<list_have::list>(*panel, {anchor_preset::stretch_all, {0, -200}, {-60, -660}, true}, ROW_LIST_HAVE));
  }
}

void build_change(engine::game_object& root, frame f) {
  // The component must exist before build_list_and_card, which fills its list and card; for that
  // reason open_popup, which makes the panel itself, is not used.
  parts::make_root(root, true);
  auto* p = root.add_component<change::pet_change>();
  build_list_and_card(root, f, p, "GHOST_CHANGE");
  auto* panel = root.find_child("panel");
  // In landscape the button's middle lies at 990 of 1200, the middle of the card above it; in
  // portrait it is the panel's middle.
  auto* b = ns_ui::skin::make_button(*panel, "btn_change", {anchor_preset::bottom_center, {f.landscape ? f.w / 2 - 210 : 0, 36}, {260, 84}, true},
                                     "btn_green", txt("PET_CHANGE_BTN"), 26);
  parts::bind(b, p, &change::pet_change::onChangeClick);
  // pet_change needs the button and its label later, as it greys the face and rewrites the text
  // for the highlighted pet.
  p->btn_change = engine::ref<engine::ui::button>(b);
  p->txt_btn_change = engine::ref<engine::ui::text>(parts::label_of(b));
  auto* close = parts::make_close_button(*panel);
  // Kept so that a forced change can hide the way out.
  p->game_obj_btn_close = engine::ref<engine::game_object>(&close->owner());
  // onCloseClick belongs to the popup base, so the pointer is cast to the same class for the
  // handler and its target to agree.
  parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

void build_rebirth(engine::game_object& root, frame f) {
  parts::make_root(root, true);
  auto* p = root.add_component<rebirth_select::pet_rebirth_select>();
  build_list_and_card(root, f, p, "SELECT_GHOST");
  auto* panel = root.find_child("panel");
  auto* b = ns_ui::skin::make_button(*panel, "btn_select", {anchor_preset::bottom_center, {f.landscape ? f.w / 2 - 210 : 0, 36}, {260, 84}, true},
                                     "btn_green", txt("PET_REBIRTH_BTN"), 26);
  // Unlike the change popup, neither this button nor the close button is handed to the component:
  // they are bound and keep their look.
  parts::bind(b, p, &rebirth_select::pet_rebirth_select::onSelectClick);
  auto* close = parts::make_close_button(*panel);
  parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

void build_dismiss(engine::game_object& root, frame f) {
  engine::game_object* panel = nullptr;
  auto* p = open_popup<dismiss_capture::pet_dismiss_capture>(root, f.w, f.h, panel, "GHOST_CHANGE");
  if (f.landscape) {
    // The list is narrower here, from 20 to 580, to leave room for two cards of 250, the chosen
    // pet's from 660 and the new pet's from 920.
    p->list_ref = engine::ref<list_have::list>(
        make_list<list_have::list>(*panel, {anchor_preset::stretch_all, {-280, -22}, {-600, -156}, true}, ROW_LIST_HAVE));
    p->overview_select = engine::ref<overview_brief::pet_overview_brief>(
        make_card(*panel, "overview_select", {anchor_preset::top_right, {-290, -96}, {250, 380}, true}, false, true));
    p->overview_new = engine::ref<overview_brief::pet_overview_brief>(
        make_card(*panel, "overview_new", {anchor_preset::top_right, {-30, -96}, {250, 380}, true}, false, true));
  } else {
    p->overview_select = engine::ref<overview_brief::pet_overview_brief>(
        make_card(*panel, "overview_select", {anchor_preset::top_left, {30, -102}, {300, 412}, true}, false, true));
    p->overview_new = engine::ref<overview_brief::pet_overview_brief>(
        make_card(*panel, "overview_new", {anchor_preset::top_right, {-30, -102}, {300, 412}, true}, false, true));
    // The two cards share the width in portrait and end at 514; the list starts at 540 and stops
    // 130 above the bottom.
    p->list_ref = engine::ref<list_have::list>(
        make_list<list_have::list>(*panel, {anchor_preset::stretch_all, {0, -205}, {-60, -670}, true}, ROW_LIST_HAVE));
  }
  const float card_w = f.landscape ? 250.0f : 300.0f;
  // The caption is anchored to the right in both layouts. In portrait its right edge at 680 - 350
  // = 330 and width of 300 put it exactly over the card, which is anchored to the left at 30.
  make_label(*panel, "lbl_select",
             {anchor_preset::top_right, {f.landscape ? -290.0f : -350.0f, -64}, {card_w, 28}, true}, 20, k_soft,
             text_anchor::middle_center, txt("PET_RELEASE_SELECTED"));
  make_label(*panel, "lbl_new", {anchor_preset::top_right, {-30, -64}, {card_w, 28}, true}, 20, k_soft,
             text_anchor::middle_center, txt("PET_NEW"));
  const float bx = f.landscape ? f.w / 2 - 310 : 0;
  // In landscape the pair is centred 290 right of the middle, under the two cards; the buttons
  // cover 620 to 880 and 900 to 1160.
  replace_or_cancel(*panel, p, bx, 260, "btn_red", "PET_RELEASE_NEW");
}

void build_capture_succ(engine::game_object& root) {
  engine::game_object* panel = nullptr;
  auto* p = open_popup<capture_succ::pet_capture_succ>(root, 460, 640, panel, "PET_CAPTURE_SUCC");
  // A plain card, with no info button and no locks. It ends 136 above the bottom, and the button's
  // top is at 120.
  p->brief = engine::ref<overview_brief::pet_overview_brief>(
      make_card(*panel, "brief", {anchor_preset::top_center, {0, -84}, {380, 420}, true}, false, false));
  auto* ok = ns_ui::skin::make_button(*panel, "btn_ok", {anchor_preset::bottom_center, {0, 36}, {240, 84}, true}, "btn_green",
                                      txt("CONFIRM"), 26);
  parts::bind(ok, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

void build_replace_starting(engine::game_object& root) {
  engine::game_object* panel = nullptr;
  auto* p = open_popup<replace_starting::pet_replace_starting>(root, 700, 640, panel, "GHOST_REPLACE_STARTING");
  make_label(*panel, "lbl_current", {anchor_preset::top_left, {30, -66}, {300, 28}, true}, 20, k_soft,
             text_anchor::middle_center, txt("PET_STARTING_CURRENT"));
  make_label(*panel, "lbl_new", {anchor_preset::top_right, {-30, -66}, {300, 28}, true}, 20, k_soft,
             text_anchor::middle_center, txt("PET_NEW"));
  // Two cards of 300 stand 40 apart in the panel of 700, under captions that end 2 above them.
  p->overview_current = engine::ref<overview_brief::pet_overview_brief>(
      make_card(*panel, "overview_current", {anchor_preset::top_left, {30, -96}, {300, 410}, true}, false, false));
  p->overview_new = engine::ref<overview_brief::pet_overview_brief>(
      make_card(*panel, "overview_new", {anchor_preset::top_right, {-30, -96}, {300, 410}, true}, false, false));
  replace_or_cancel(*panel, p, 0, 250, "btn_green", "PET_KEEP");
}

void build_overview(engine::game_object& root) {
  engine::game_object* panel = nullptr;
  auto* p = open_popup<overview::pet_overview>(root, 700, 630, panel, "PET_INFO");
  // The card has no info button, since this popup is the screen that button opens. Its 516 from 84
  // ends at 600, level with the right column.
  p->brief = engine::ref<overview_brief::pet_overview_brief>(
      make_card(*panel, "brief", {anchor_preset::top_left, {30, -84}, {320, 516}, true}, false, true));
  // The right column: experience, the stat table and the chapters.
  auto* exp = img(*panel, "exp", {anchor_preset::top_right, {-30, -84}, {300, 84}, true}, "panel_inner",
                  {0.9f, 0.86f, 0.8f, 1.0f});
  make_label(exp->owner(), "lbl_exp", {anchor_preset::top_stretch, {0, -8}, {-32, 32}, true}, 22, k_soft,
             text_anchor::middle_left, txt("PET_EXP"));
  // The template's "0/0" stays on screen for a record without level data, because set_info then
  // leaves the text alone.
  p->txt_exp = engine::ref<engine::ui::text>(make_label(exp->owner(), "txt_exp",
                                                        {anchor_preset::top_stretch, {0, -40}, {-32, 34}, true}, 24,
                                                        ns_palette::ink, text_anchor::middle_left, "0/0"));
  // The right column is stacked with gaps of 8: experience from 84 to 168, the stat table from 176
  // to 462, the chapters from 470 to 600. A taller block must push down those under it.
  p->stat_list_ref = engine::ref<ns_pet::stat_list>(
      ns_pet::view::make_stat_list(*panel, {anchor_preset::top_right, {-30, -176}, {300, 286}, true}));
  p->appear_info_ref = engine::ref<ns_pet::appear_info>(
      ns_pet::view::make_appear_info(*panel, {anchor_preset::top_right, {-30, -470}, {300, 130}, true}));
  // Two or three chapters fit the block in every language.
  if (auto* t = p->appear_info_ref->txt_.get()) t->set_best_fit(true, 14, 24);
  auto* close = parts::make_close_button(*panel);
  parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

}  // namespace

// Registers the row builders and the popups with the runtime's templates. It stores functions and
// builds nothing itself, so the order of the entries does not matter, but it has to run before a
// pet list or popup is loaded.
void register_pet_screen_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  t.add(ROW_SKILL, build_skill_item);
  t.add(ROW_LIST_HAVE, build_list_have_item);
  t.add(ROW_SELECT, build_select_item);
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  using ns_popup::register_popup;
  // The first builder goes with the landscape name and the second with the portrait one. The
  // lambdas fix the frame, as a builder is called with the root alone.
  register_popup(rt, {I::PET_SELECT, "prefab/ui/popup/pet/select_starting", "pet_select_starting_p",
                      "pet_select_starting_m", L::POPUP},
                 [](engine::game_object& r) { build_select_starting(r, k_land); },
                 [](engine::game_object& r) { build_select_starting(r, k_port); });
  register_popup(rt, {I::PET_CHANGE, "prefab/ui/popup/pet/change", "pet_change_p", "pet_change_m", L::POPUP},
                 [](engine::game_object& r) { build_change(r, k_land); },
                 [](engine::game_object& r) { build_change(r, k_port); });
  register_popup(rt, {I::PET_DISMISS_CAPTURE, "prefab/ui/popup/pet/dismiss_capture", "pet_dismiss_capture_p",
                      "pet_dismiss_capture_m", L::POPUP},
                 [](engine::game_object& r) { build_dismiss(r, k_land); },
                 [](engine::game_object& r) { build_dismiss(r, k_port); });
  register_popup(rt, {I::PET_REBIRTH_SELECT, "prefab/ui/popup/pet/rebirth_select", "pet_rebirth_select_p",
                      "pet_rebirth_select_m", L::POPUP},
                 [](engine::game_object& r) { build_rebirth(r, k_land); },
                 [](engine::game_object& r) { build_rebirth(r, k_port); });
  // Both names are the same and one builder is given, so this popup looks alike in either
  // orientation.
  register_popup(rt, {I::PET_CAPTURE_SUCC, "prefab/ui/popup/pet/capture_succ", "pet_capture_succ", "pet_capture_succ",
                      L::POPUP},
                 build_capture_succ);
  // One layout serves both screens.
  register_popup(rt, {I::PET_REPLACE_STARTING, "prefab/ui/popup/pet/replace_starting", "pet_replace_starting_p",
                      "pet_replace_starting_p", L::POPUP},
                 build_replace_starting);
  register_popup(rt, {I::PET_OVERVIEW, "prefab/ui/popup/pet/overview", "pet_overview", "pet_overview", L::POPUP},
                 build_overview);
}

}  // namespace ns_pet
