/*
 * Builds small screens out of the game's own widgets and registers each as a scene that the
 * runtime builds when it is loaded. Every builder calls prepare() first, which supplies the
 * timers, language, resource loader and camera that are not there yet. The main screen is
 * assembled under an inactive canvas: the panel builders wire widget references, then the canvas
 * is switched on and toolkit_sample_screen::start() links tabs to panels by object name. After
 * that a tab click goes through on_tab() to the tab switcher, which refreshes the part now shown.
 */
#include "game/core/enums/scene_enum.h"
#include "app/content/toolkit_sample.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/time_updater.h"
#include "game/core/timer/timer.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/records/save_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/ui/bg/bg.h"
#include "game/ui/loading/loading.h"
#include "game/ui/safe_area/safe_area.h"
#include "game/ui/skin/skin.h"
#include "game/ui/text/text_widgets.h"
#include "game/ui/setup/toolkit_install.h"
#include "game/core/palette/palette.h"

namespace ns_ui_sample {

namespace {

using engine::ui::anchor_preset;
using engine::ui::text_anchor;
using ns_skin::placement;
namespace factory = engine::ui::factory;

// Keeps a picture covering its parent at the picture's own shape: centred,
// scaled until both sides fill, the overflow beyond the parent's edges.
class cover_parent : public engine::component {
 public:
  // Runs every frame, so the picture follows a change of the parent's size. The larger of the two
  // ratios wins: a 1000x500 picture in a 1280x720 parent gets max(1.28, 1.44) = 1.44 and becomes
  // 1440x720, with 80 hidden past the left and right edges.
  void update() override {
    auto* img = owner().get_component<engine::ui::image>();
    auto* rt = engine::ui::rect_of(&owner());
    auto* parent = owner().parent() ? engine::ui::rect_of(owner().parent()) : nullptr;
    if (!img || !rt || !parent) return;
    const float w = img->preferred_width(), h = img->preferred_height();
    const engine::vec2 room = parent->size();
    // Written as "not greater than zero" so that a NaN is turned away along with zero and negative
    // sizes; the divisions below need real widths and heights.
    if (!(w > 0.0f) || !(h > 0.0f) || !(room.x > 0.0f) || !(room.y > 0.0f)) return;
    const float scale = std::max(room.x / w, room.y / h);
    const engine::vec2 size{w * scale, h * scale};
    // The setters here run only when their value differs, so a frame in which nothing changed
    // writes nothing to the rect.
    if (rt->anchor_min() != engine::vec2{0.5f, 0.5f} || rt->anchor_max() != engine::vec2{0.5f, 0.5f})
      rt->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt->anchored_position() != engine::vec2{}) rt->set_anchored_position({});
    if (rt->size_delta() != size) rt->set_size_delta(size);
  }
};

// A label that shows a language text (the text_common widget).
engine::ui::text* lang_label(engine::game_object& parent, const std::string& name, const placement& p,
                             const std::string& key, float size, engine::color col,
                             text_anchor align = text_anchor::middle_center) {
  // The text starts empty because the words come from the language key given to the widget beside
  // it.
  engine::ui::text* t = ns_skin::text(parent, name, p, "", size, col, align);
  auto* common = t->owner().add_component<ns_text::text_common>();
  common->str_lang = key;
  return t;
}

// Ties the object to a fraction of its parent, so it grows and shrinks with it. The size delta is
// left alone; a caller who wants a margin sets it afterwards, as make_tab() does.
void set_fraction_anchors(engine::game_object& obj, float x0, float x1, float y0, float y1) {
  auto* r = engine::ui::rect_of(&obj);
  r->set_anchors({x0, y0}, {x1, y1});
  r->set_pivot({0.5f, 0.5f});
  r->set_anchored_position({0.0f, 0.0f});
}

// The persistent objects, the tables and the language of a sample run.
template <class T>
void ensure_persistent(engine::runtime& rt, const char* in_name, bool in_present) {
  // The objects outlive a scene change, so a second sample loaded in the same run finds them
  // present and must not add another set.
  if (in_present) return;
  engine::game_object* obj = rt.create_object(in_name);
  rt.dont_destroy_on_load(obj);
  obj->add_component<T>();
}

// Must run before any widget is built: the builders read language texts and sprites, and the
// screens need the timers. It can be called for each scene, since the persistent objects and the
// camera are made only when absent.
void prepare(engine::runtime& rt, lang_enum::lang_type in_lang) {
  // The frame driver and the timers the screens run on (the game's start-up
  // has made them already; a bare capture has not).
  ensure_persistent<time_updater>(rt, "time_updater", time_updater::instance() != nullptr);
  ensure_persistent<ns_timer::timer>(rt, "timer", ns_timer::timer::instance() != nullptr);
  ensure_persistent<ns_delay_timer::delay_timer>(rt, "delay_timer", ns_delay_timer::delay_timer::instance() != nullptr);
  auto& info = game_info_mgr::instance();
  // The language is set first, then its base and its assets are loaded for that same language.
  info.set_lang_type(in_lang);
  lang_mgr::instance().init_base(true, in_lang);
  lang_mgr::instance().init_asset_using_resource(in_lang);
  // A bare capture saves nothing, so the footer gets a sample player; a
  // running game shows its own.
  if (!ns_seam::is_answered<ns_save_data::save_questions>() && info.nickname().empty()) info.set_nickname(in_lang == lang_enum::lang_type::KR ? "캡슐조련사" : "CapsuleTamer");
  if (!ns_seam::is_answered<ns_save_data::save_questions>() && info.uid().empty()) info.set_uid("2718281828459045");
  if (!ns_loader::resource_loader::instance()) {
    engine::game_object* obj = rt.create_object("resource_loader");
    rt.dont_destroy_on_load(obj);
    obj->add_component<ns_loader::resource_loader>();
  }
  ns_ui::install_toolkit_objects(rt);
  // A main camera that already exists is kept with its own settings; the values below apply only
  // to one made here.
  if (!engine::camera::main(rt)) {
    engine::game_object* cam = rt.create_object("Main Camera");
    cam->set_tag("MainCamera");
    auto* c = cam->add_component<engine::camera>();
    c->orthographic_size = 3.6f;
    c->background = ns_skin::night;
  }
  engine::ui::event_system::install(rt);
}

// Fills the object that the runtime creates for LIST_ROW_PATH. The row hangs from the top edge of
// its parent, is 76 high and 24 narrower than the parent, which leaves 12 on each side.
void build_row_template(engine::game_object& root) {
  engine::ui::ensure_rect_transform(root);
  auto* r = engine::ui::rect_of(&root);
  r->set_anchors({0.0f, 1.0f}, {1.0f, 1.0f});
  r->set_pivot({0.5f, 1.0f});
  r->set_size_delta({-24.0f, 76.0f});
  auto* bg = root.add_component<engine::ui::image>();
  bg->set_sprite(ns_skin::sprite("panel_inner"));
  bg->set_type(engine::ui::image_type::sliced);
  auto* row = root.add_component<ns_list_view::list_view_test>();
  // Measured from the left edge, the badge covers 48 to 120 and the picture 124 to 176. The name's
  // box is 240 narrower than the row and moved 60 to the right, so it begins at 180 and stops 60
  // short of the right edge.
  engine::ui::image* badge = ns_skin::panel(root, "index_bg", {anchor_preset::middle_left, {48.0f, 0.0f}, {72.0f, 52.0f}, true},
                                            "badge_level");
  row->nIndex = ns_skin::text(badge->owner(), "nIndex", ns_skin::full(), "", 24.0f, engine::color::white());
  row->nIndex->set_style(engine::ui::font_style::bold);
  row->nIndex->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  engine::ui::image* pic = factory::make_image(root, "pic", {anchor_preset::middle_left, {124.0f, 0.0f}, {52.0f, 52.0f}, true},
                                               ns_skin::sprite("capsule"));
  pic->set_preserve_aspect(true);
  // The picture does not take pointer hits, so it cannot get in the way of dragging the list.
  pic->raycast_target = false;
  row->txtName = ns_skin::text(root, "txtName", {anchor_preset::stretch_all, {60.0f, 0.0f}, {-240.0f, 0.0f}, true}, "",
                               26.0f, ns_skin::ink, text_anchor::middle_left);
}

// Makes one third of the tab bar: index 1 spans 1/3 to 2/3 of the width. The number 3 is fixed
// here, so another tab means changing the divisor as well as the calls and the arrays in start().
engine::game_object* make_tab(engine::game_object& parent, const std::string& name, int i) {
  engine::game_object& tab = factory::make_rect(parent, name, ns_skin::full())->owner();
  set_fraction_anchors(tab, static_cast<float>(i) / 3.0f, static_cast<float>(i + 1) / 3.0f, 0.0f, 1.0f);
  // Takes 12 off the width around the centre, 6 on each side. On a bar 1240 wide a third is about
  // 413, and the tab comes out at about 401.
  engine::ui::rect_of(&tab)->set_size_delta({-12.0f, 0.0f});
  auto* hit = tab.add_component<engine::ui::image>();
  // Fully transparent, but still the image that receives the click for the whole tab; both looks
  // below have their raycast turned off.
  hit->set_color({1.0f, 1.0f, 1.0f, 0.0f});
  auto* btn = tab.add_component<engine::ui::button>();
  // The button does no tinting of its own, because selection is shown by the two looks that
  // tab_button holds.
  btn->transition = engine::ui::transition_kind::none;
  auto* t = tab.add_component<tab_button>();
  t->btn_ = btn;
  // Both looks are created on top of each other, each with its own text, and handed to the
  // tab_button as its normal and its highlighted item.
  for (bool selected : {false, true}) {
    engine::ui::image* look = ns_skin::panel(tab, selected ? "highlight" : "normal", ns_skin::full(),
                                             selected ? "tab_selected" : "tab_normal");
    look->raycast_target = false;
    auto* item = look->owner().add_component<tab_button_item>();
    item->txt_ = ns_skin::text(look->owner(), "txt", ns_skin::full(), "", 26.0f, selected ? ns_skin::ink : ns_skin::muted);
    if (selected) item->txt_->set_style(engine::ui::font_style::bold);
    (selected ? t->item_highlight_ : t->item_normal_) = item;
  }
  return &tab;
}

engine::game_object& make_panel_root(engine::game_object& parent, const std::string& name) {
  return factory::make_rect(parent, name, ns_skin::full())->owner();
}

void build_list_panel(engine::game_object& parts) {
  engine::game_object& p = make_panel_root(parts, "part_list");
  p.add_component<sample_list_part>();
  lang_label(p, "desc", {anchor_preset::top_stretch, {0.0f, -24.0f}, {-40.0f, 36.0f}, true}, "TOOLKIT_LIST_DESC", 22.0f,
             ns_skin::paper);
  // The scroll area is 72 shorter than the panel and moved down by 24, so it starts 60 below the
  // top, exactly where the description (24 down, 36 high) ends, and stops 12 above the bottom.
  engine::game_object& view = factory::make_rect(p, "scroll", {anchor_preset::stretch_all, {0.0f, -24.0f}, {-24.0f, -72.0f}, true})->owner();
  auto* sr = view.add_component<engine::ui::scroll_rect>();
  sr->horizontal = false;
  view.add_component<engine::ui::rect_mask>();
  view.add_component<engine::ui::raycast_area>();
  auto* content = factory::make_rect(view, "content", {anchor_preset::top_stretch, {0.0f, 0.0f}, {0.0f, 0.0f}, true});
  // With the pivot on the top edge, any height the content gains extends downward and the first
  // row stays at the top.
  content->set_pivot({0.5f, 1.0f});
  content->set_anchored_position({0.0f, 0.0f});
  sr->set_content(content);
  // Works only once register_sample_content() has added the row template under this path. When
  // nothing comes back, item_base_ is left null.
  engine::game_object* row = view.rt().instantiate(LIST_ROW_PATH, &content->owner());
  auto* list = view.add_component<ns_list_view::list_view_test_controller>();
  list->item_base_ = row ? row->get_component<ns_list_view::list_view_test>() : nullptr;
  list->item_base_path_ = LIST_ROW_PATH;
  list->rect_transform_content_ = content;
  list->spacing_ = 8.0f;
  list->padding_ = {0, 0, 8, 8};
}

// Connects three objects: the drop-down, the filter that feeds it, and the part that prints the
// choice. The part's pointers are set here because its init() and refresh() read them later.
void build_filter_panel(engine::game_object& parts) {
  engine::game_object& p = make_panel_root(parts, "part_filter");
  auto* part = p.add_component<sample_filter_part>();
  engine::ui::image* card = ns_skin::panel(p, "card", {anchor_preset::middle_center, {0.0f, 0.0f}, {560.0f, 300.0f}, true},
                                           "panel_main");
  lang_label(card->owner(), "desc", {anchor_preset::top_stretch, {0.0f, -44.0f}, {-60.0f, 40.0f}, true},
             "TOOLKIT_FILTER_DESC", 26.0f, ns_skin::ink);
  // Created without options; the entries come from the filter component, through
  // init_filter_type_list().
  engine::ui::dropdown* dd =
      factory::make_dropdown(card->owner(), "dropdown", {anchor_preset::middle_center, {0.0f, 0.0f}, {420.0f, 56.0f}, true},
                             {}, 24.0f);
  dd->style.font_size = 22.0f;
  dd->style.item_height = 48.0f;
  auto* filter = dd->owner().add_component<sample_report_filter>();
  filter->dropdown_ = dd;
  part->filter = filter;
  part->txt_chosen = ns_skin::text(card->owner(), "txt_chosen",
                                   {anchor_preset::bottom_stretch, {0.0f, 52.0f}, {-60.0f, 40.0f}, true}, "", 24.0f,
                                   ns_skin::muted);
}

// Makes one button per table entry, each with an alarm whose kind comes from the table. The three
// kinds differ, so the panel shows the reward look, the normal look and a button with no badge
// side by side.
void build_badge_panel(engine::game_object& parts) {
  engine::game_object& p = make_panel_root(parts, "part_badge");
  p.add_component<sample_badge_part>();
  lang_label(p, "desc", {anchor_preset::top_stretch, {0.0f, -24.0f}, {-40.0f, 36.0f}, true}, "TOOLKIT_BADGE_DESC", 22.0f,
             ns_skin::paper);
  // The name becomes the object's name, the key picks the label's text, the colour picks the
  // button skin and the kind is what sample_alarm reports.
  struct entry {
    const char* name;
    const char* key;
    const char* colour;
    ns_alarm::alarm_enum::type kind;
  };
  const entry entries[] = {{"btn_mail", "TOOLKIT_BADGE_MAIL", "blue", ns_alarm::alarm_enum::type::REWARD},
                           {"btn_mission", "TOOLKIT_BADGE_MISSION", "green", ns_alarm::alarm_enum::type::NORMAL},
                           {"btn_shop", "TOOLKIT_BADGE_SHOP", "yellow", ns_alarm::alarm_enum::type::NONE}};
  // Three rows under the description, inside the landscape parts area.
  float y = 65.0f;
  // The centres come out at 65, -30 and -125: with buttons 84 high and a step of 95 there are 11
  // between them. On a 720 high canvas the area reaches 179 either way from its middle, and the
  // last button ends at -167.
  for (const entry& e : entries) {
    engine::ui::button* b =
        ns_skin::button(p, e.name, {anchor_preset::middle_center, {0.0f, y}, {320.0f, 84.0f}, true}, e.colour, "", 28.0f);
    // The button was made with an empty caption, so its label child gets a language key in its
    // place.
    auto* label = b->owner().find_child("label");
    label->add_component<ns_text::text_common>()->str_lang = e.key;
    engine::game_object& icon_obj =
        factory::make_rect(b->owner(), "alarm_icon", {anchor_preset::top_right, {-6.0f, -6.0f}, {40.0f, 40.0f}, true})->owner();
    auto* icon = icon_obj.add_component<ns_alarm::alarm_icon>();
    // Both looks fill the same icon rect and are handed over separately, so the icon can show
    // either one; only the reward look carries a count.
    icon->game_obj_normal_ = &ns_skin::panel(icon_obj, "normal", ns_skin::full(), "badge_dot")->owner();
    engine::ui::image* reward = ns_skin::panel(icon_obj, "reward", ns_skin::full(), "badge_count");
    icon->game_obj_reward_ = &reward->owner();
    auto* count = reward->owner().add_component<ns_alarm::alarm_count>();
    count->txt_count_ = ns_skin::text(reward->owner(), "txt_count", ns_skin::full(), "", 20.0f, engine::color::white());
    count->txt_count_->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
    count->set_count(3);
    auto* a = b->owner().add_component<sample_alarm>();
    a->icon_ = icon;
    a->kind = e.kind;
    y -= 95.0f;
  }
}

// The order matters. The root is inactive while everything is added, children made later are drawn
// over earlier ones (backdrop, dim layer, then bars and panels), and the screen component comes
// last, when the tab and part parents exist.
void build_toolkit_sample(engine::runtime& rt, lang_enum::lang_type in_lang, sample_tab in_first = sample_tab::LIST) {
  prepare(rt, in_lang);
  engine::ui::canvas* cv = factory::make_canvas(rt, "toolkit_canvas", {1280.0f, 720.0f}, 0.5f);
  engine::game_object& root = cv->owner();
  // Built inactive: every component wakes once its references are wired.
  root.set_active(false);
  engine::ui::image* backdrop = factory::make_image(root, "backdrop", ns_skin::full(), ns_skin::bg_sprite("game_type_1"));
  backdrop->raycast_target = false;
  // Called once by hand so the backdrop is fitted during the build; the component's own updates
  // keep it fitted from then on.
  backdrop->owner().add_component<cover_parent>()->update();
  // A dark layer at 55 percent opacity between the backdrop and the widgets, which keeps light
  // text readable on a bright picture.
  factory::make_image(root, "dim", ns_skin::full(), ns_skin::sprite("white"), {0.05f, 0.07f, 0.15f, 0.55f})
      ->raycast_target = false;

  engine::ui::image* title_bar = ns_skin::panel(root, "title_bar", {anchor_preset::top_stretch, {0.0f, -48.0f}, {-32.0f, 72.0f}, true},
                                                "panel_title");
  title_bar->owner().add_component<lib_safe_area::position_resizer>()->current_dir = lib_safe_area::position_resizer::dir::TOP;
  engine::ui::text* title = lang_label(title_bar->owner(), "title", ns_skin::full(), "TOOLKIT_SAMPLE_TITLE", 32.0f,
                                       engine::color::white());
  title->set_style(engine::ui::font_style::bold);
  title->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);

  // The title bar ends 120 below the top (48 plus 72), so the tabs start 8 under it.
  engine::game_object& tabs = factory::make_rect(root, "tabs", {anchor_preset::top_stretch, {0.0f, -128.0f}, {-40.0f, 64.0f}, true})->owner();
  // toolkit_sample_screen::start() looks these objects up by name, and the part panels likewise,
  // so a rename has to be made in both places.
  make_tab(tabs, "tab_list", 0);
  make_tab(tabs, "tab_filter", 1);
  make_tab(tabs, "tab_badge", 2);

  engine::game_object& parts =
      factory::make_rect(root, "parts", {anchor_preset::stretch_all, {0.0f, -20.0f}, {-40.0f, -360.0f}, true})->owner();
  auto* pr = engine::ui::rect_of(&parts);
  // Between the tab bar (its lower edge 192 from the top) and the footer (its
  // upper edge 150 from the bottom), 10 clear on each side.
  pr->set_offset_min({20.0f, 160.0f});
  // These offsets replace the position and size given in the placement above. On a 720 high canvas
  // they leave 720 - 160 - 202 = 358 for the panels.
  pr->set_offset_max({-20.0f, -202.0f});
  build_list_panel(parts);
  build_filter_panel(parts);
  build_badge_panel(parts);

  // Footer: who is playing, and the orientation switch on phones.
  engine::ui::image* footer = ns_skin::panel(root, "footer", {anchor_preset::bottom_stretch, {0.0f, 58.0f}, {-32.0f, 92.0f}, true},
                                             "panel_dark");
  footer->owner().add_component<lib_safe_area::position_resizer>()->current_dir =
      lib_safe_area::position_resizer::dir::BOTTOM;
  // The two lines share the 92 high footer: the nickname takes 10 to 44 from the top and the id 48
  // to 82, which leaves 4 between them.
  engine::ui::text* nick = ns_skin::text(footer->owner(), "nickname", {anchor_preset::top_stretch, {0.0f, -10.0f}, {-40.0f, 34.0f}, true},
                                         "", 22.0f, ns_skin::paper, text_anchor::middle_left);
  nick->owner().add_component<ns_text::nickname_viewer>()->txt = nick;
  engine::ui::text* uid = ns_skin::text(footer->owner(), "uid", {anchor_preset::bottom_stretch, {0.0f, 10.0f}, {-40.0f, 34.0f}, true},
                                        "", 20.0f, ns_skin::muted, text_anchor::middle_left);
  uid->owner().add_component<ns_text::uid_viewer>()->txt = uid;
  engine::ui::button* orient = ns_skin::button(footer->owner(), "btn_orientation",
                                               {anchor_preset::middle_right, {-110.0f, 0.0f}, {190.0f, 60.0f}, true}, "purple", "", 22.0f);
  auto* bo = orient->owner().add_component<ns_etc::btn_orientation>();
  bo->btn = orient;
  // The component gets both the button and its label, so it can change the caption itself.
  bo->label = orient->owner().find_child("label")->get_component<engine::ui::text>();

  // start() reads these three fields, so they are filled before the root is switched on below.
  auto* screen = root.add_component<toolkit_sample_screen>();
  screen->tab_parent = &tabs;
  screen->part_parent = &parts;
  screen->first_tab = in_first;
  root.set_active(true);
}

// Shows the loading screen by itself, with no scene change behind it. The dungeon variant goes
// through the helper first and then adjusts the controller, if there is one and it holds a dungeon
// screen.
void build_loading_sample(engine::runtime& rt, lang_enum::lang_type in_lang, bool in_dungeon) {
  prepare(rt, in_lang);
  // The next scene is a battle in the maze (its line shows where the game's
  // scenes answer).
  loading_helper::instance().show_loading_tween(
      in_dungeon ? -7 : static_cast<int>(ns_scene::scene_enum::index::DUNGEON_MAZE_M), 1.5f, 0.0f);
  if (in_dungeon) {
    // The dungeon screen serves one scene index; the sample shows it directly.
    if (auto* c = loading_controller::instance(); c && c->loading_dungeon_fishing) {
      c->loading_dungeon_fishing->scene_index = 7;
      // Hides what the helper call above brought up, so the second call shows the dungeon screen
      // alone. scene_index has to be set by then, since the call asks for index 7.
      c->hide_all();
      c->show_loading_tween(7, 1.5f, 0.0f);
    }
  }
  loading_helper::instance().show_indicator();
}

void build_bg_sample(engine::runtime& rt, ns_bg::bg_enum::index in_index) {
  prepare(rt, lang_enum::lang_type::ENG);
  engine::ref<engine::camera> cam(engine::camera::main(rt));
  // load_bg() hands the callback a path, and the callback creates the object. It holds the runtime
  // by reference, so the runtime must still exist when the callback is run.
  ns_bg::bg_mgr::instance().load_bg(in_index, [&rt](const std::string& in_path, auto, const obj_list&) {
    rt.instantiate(in_path);
  });
  (void)cam;
}

}  // namespace

// --- sample behaviour ---------------------------------------------------------------------------------

void sample_report_filter::init_filter_type_list() {
  using F = ns_filter::filter_enum::type;
  // The array order is the order in which the reasons are added, with the "none" entry first.
  for (F t : {F::REPORT_NONE, F::REPORT_ABUSE, F::REPORT_SPAM, F::REPORT_AD}) init_filter_type_list_internal(t);
}

// The did_refresh flag makes this work once: a second call returns false until the flag is
// cleared. The list fills itself, so there is nothing else to do here.
bool sample_list_part::refresh(const obj_list&) {
  if (did_refresh()) return false;
  set_did_refresh(true);
  if (is_first_refresh()) set_is_first_refresh(false);
  return true;
}

void sample_filter_part::init() {
  if (!filter) return;
  // From here each choice in the drop-down reaches on_filter(). The filter must be wired before
  // init() runs, otherwise the part never hears of a change.
  filter->event_refresh.add(this, &sample_filter_part::on_filter);
}

bool sample_filter_part::refresh(const obj_list&) {
  if (did_refresh()) return false;
  set_did_refresh(true);
  // The event only fires on a change, so the line for the current choice is written by hand here;
  // without it the text would be empty until the first pick.
  if (filter) on_filter(filter->current_filter_type());
  if (is_first_refresh()) set_is_first_refresh(false);
  return true;
}

void sample_filter_part::on_filter(ns_filter::filter_enum::type in_type) {
  std::string line = lang_mgr::instance().get_text("TOOLKIT_FILTER_CHOSEN");
  // The language text carries the mark {0}, three characters long. "Chosen: {0}" with the type
  // name "Spam" becomes "Chosen: Spam"; a text without the mark is shown unchanged.
  const auto at = line.find("{0}");
  if (at != std::string::npos) line.replace(at, 3, ns_filter::filter_mgr::instance().str_type(in_type));
  util_mgr::instance().set_text(txt_chosen, line, "");
}

bool sample_badge_part::refresh(const obj_list&) {
  if (did_refresh()) return false;
  set_did_refresh(true);
  if (is_first_refresh()) set_is_first_refresh(false);
  return true;
}

// The three arrays are read with the same index, so entry i must mean the same tab in each. Tabs
// and parts are all added before the first type is set.
void toolkit_sample_screen::start() {
  auto& lm = lang_mgr::instance();
  const std::pair<sample_tab, const char*> tabs[] = {
      {sample_tab::LIST, "TOOLKIT_TAB_LIST"}, {sample_tab::FILTER, "TOOLKIT_TAB_FILTER"}, {sample_tab::BADGE, "TOOLKIT_TAB_BADGE"}};
  const char* tab_names[] = {"tab_list", "tab_filter", "tab_badge"};
  const char* part_names[] = {"part_list", "part_filter", "part_badge"};
  engine::ref<toolkit_sample_screen> self(this);
  for (int i = 0; i < 3; ++i) {
    const sample_tab t = tabs[i].first;
    // The callback copies t and keeps a ref instead of a bare pointer, so a click that arrives
    // after the screen is gone does nothing.
    parts_.add_tab(t, tab_parent, tab_names[i], [self, t] {
      if (self) self->on_tab(t);
    }, lm.get_text(tabs[i].second));
    parts_.add_part(t, part_parent, part_names[i]);
  }
  // Opens the first tab directly and not through on_tab(), because no click has happened for
  // btn_click() to accept.
  parts_.set_type(first_tab, false, true);
  parts_.refresh_current_part();
}

void toolkit_sample_screen::on_tab(sample_tab in_tab) {
  // A click the game manager turns down is dropped before anything changes, so the old tab stays
  // selected.
  if (!game_mgr::instance().btn_click()) return;
  parts_.set_type(in_tab, false, true);
  // Follows set_type() because it acts on whichever part is current at that moment.
  parts_.refresh_current_part();
}

// --- registration -----------------------------------------------------------------------------------------

void register_sample_content(engine::runtime& in_rt) {
  // The template has to be known before a toolkit scene is loaded, since build_list_panel()
  // creates its first row from it.
  in_rt.templates().add(LIST_ROW_PATH, build_row_template);
  using L = lang_enum::lang_type;
  // Registration only stores these functions; nothing is built until a scene is loaded by its
  // name. The variants differ in language and in the tab that is open first.
  in_rt.register_scene("ui_toolkit_sample", [](engine::runtime& rt) { build_toolkit_sample(rt, L::ENG); });
  in_rt.register_scene("ui_toolkit_sample_kr", [](engine::runtime& rt) { build_toolkit_sample(rt, L::KR); });
  in_rt.register_scene("ui_toolkit_sample_filter_kr",
                       [](engine::runtime& rt) { build_toolkit_sample(rt, L::KR, sample_tab::FILTER); });
  in_rt.register_scene("ui_toolkit_sample_badges",
                       [](engine::runtime& rt) { build_toolkit_sample(rt, L::ENG, sample_tab::BADGE); });
  in_rt.register_scene("loading_sample", [](engine::runtime& rt) { build_loading_sample(rt, L::ENG, false); });
  in_rt.register_scene("loading_sample_kr", [](engine::runtime& rt) { build_loading_sample(rt, L::KR, false); });
  in_rt.register_scene("loading_dungeon_sample", [](engine::runtime& rt) { build_loading_sample(rt, L::KR, true); });
  in_rt.register_scene("bg_sample", [](engine::runtime& rt) { build_bg_sample(rt, ns_bg::bg_enum::index::DUNGEON_MAZE_2); });
}

}  // namespace ns_ui_sample
