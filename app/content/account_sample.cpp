/*
 * Registers a scene whose builder lays out a grid of buttons, an options button and a level-up
 * row, then wires them to components. Grid buttons call methods of the screen component, which
 * open dialogs through the popup manager or place a prefab directly on a tagged layer. The
 * level-up row prices and buys from one static level and the gold in the shared user wallet. A
 * separate component puts its own gold in that wallet on awake and lets go of the kept records on
 * destroy. References are assigned after their components are added, so the builder calls the
 * row's init itself and a small starter component does the first refresh.
 */
#include "app/content/account_sample.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content/records_kept.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/builtin_sprites.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "engine/ui/layout.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/button/buy_buttons.h"
#include "game/ui/lang_select/lang_select.h"
#include "game/net_save/account_screens/option.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/net_save/account_screens/account_templates.h"
#include "game/ui/templates/popup_templates.h"
#include "game/core/palette/palette.h"

namespace ns_ui {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
using ns_popup::popup_enum;

using ns_ui::parts::txt;

ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
std::int64_t gold() { return wallet().gold(); }

// The sample's level-up row: a creature level (the sample's own) bought with
// gold from the player's wallet; one level costs 10 gold per level reached.
class sample_levelup : public btn_container_abstract {
 public:
  // Static, so it outlives the scene and every price is read against the same value. The builder
  // sets it back to 1 each time the scene is made.
  static inline int level = 1;
  engine::ref<engine::ui::text> txt_state;

  // Built in code: the references are wired after the component is added.
  bool init() override { return btn_levelup_.get() ? btn_container_abstract::init() : false; }

  // Adds up the price of each level in turn, starting at the current one: from level 3, two levels
  // cost 30 + 40 = 70. A count of zero or less skips the loop and gives 0.
  static std::int64_t price(int in_lv, int in_lv_add) {
    std::int64_t sum = 0;
    for (int i = 0; i < in_lv_add; ++i) sum += 10LL * (in_lv + i);
    return sum;
  }
  // A count of zero or less gives an empty cost, not a price of 0, so an offer of nothing does not
  // look like a free one.
  ns_button::cost calc_levelup_cost(int in_lv, int in_lv_add) override {
    if (in_lv_add <= 0) return std::nullopt;
    return ns_button::cost_data{ns_button::cost_data::TYPE_GOODS, 0, price(in_lv, in_lv_add)};
  }
  // Tries one level more for as long as the whole sum still fits the gold. With 300 gold at level
  // 1, seven levels cost 280 and eight would cost 360, so the answer is 7. The result is 0 when
  // even one level is too dear, and the loop stops at 10000 however much gold there is.
  int calc_levelup_add_max() override {
    int n = 0;
    while (price(level, n + 1) <= gold() && n < 10000) ++n;
    return n;
  }
  // Takes the gold first and raises the level only if the wallet accepted the payment, so a
  // refused purchase changes neither.
  bool do_levelup_internal(int in_lv_add, bool) override {
    if (in_lv_add <= 0) return false;
    // Worked out before the level moves, since the price depends on it.
    const std::int64_t cost = price(level, in_lv_add);
    if (!wallet().sub_goods(ns_user::goods_type::GOLD, cost, true, false, "sample_levelup", false)) return false;
    level += in_lv_add;
    return true;
  }
  // Brings the row in line with the current level and gold. The price texts are written after
  // set_btn_levelup, so they are what the buttons show in the end. It has to be called after
  // anything that changes the level or the gold; nothing here watches them.
  void refresh_all() {
    set_btn_levelup(level, false);
    auto& u = util_mgr::instance();
    u.set_text(txt_state.get(), core_text_state());
    if (auto* b = btn_levelup_.get()) b->set_cost_text(u.str_num(price(level, 1)));
    // A button that offers no levels keeps its text, as its price would come out as 0. A button
    // offering 10 levels at level 1 shows 550.
    for (auto* m : {btn_levelup_10_.get(), btn_levelup_100_.get(), btn_levelup_max_.get()})
      if (m && m->lv_add() > 0 && m->btn_buy_.get()) m->btn_buy_->set_cost_text(u.str_num(price(level, m->lv_add())));
  }
  // The translated text carries {0} for the level and {1} for the gold.
  std::string core_text_state() const {
    auto& u = util_mgr::instance();
    std::string s = txt("SAMPLE_LEVEL_STATE");
    s = replace(s, "{0}", u.str_num(level));
    return replace(s, "{1}", u.str_num(gold()));
  }
  // Replaces the first match alone and works on its own copy of the text. If the mark is not
  // there, the text comes back unchanged.
  static std::string replace(std::string s, const std::string& from, const std::string& to) {
    const auto p = s.find(from);
    if (p != std::string::npos) s.replace(p, from.size(), to);
    return s;
  }
};

// Receives the grid's clicks and two game events. Both references are filled in by the builder
// after this component is added, so each use checks them first.
class account_sample_screen : public engine::component {
 public:
  engine::ref<engine::ui::text> result;
  engine::ref<sample_levelup> levelup;

  // The event manager is a singleton that outlives this component, so each handler added here
  // needs its matching remove in on_destroy. Otherwise the event would call into a destroyed
  // object.
  void awake() override {
    game_event_mgr::instance().event_nickname_make_succ.add(this, &account_sample_screen::onNickname);
    game_event_mgr::instance().event_touch_back_btn.add(this, &account_sample_screen::onTouchBack);
  }
  void on_destroy() override {
    game_event_mgr::instance().event_nickname_make_succ.remove(this, &account_sample_screen::onNickname);
    game_event_mgr::instance().event_touch_back_btn.remove(this, &account_sample_screen::onTouchBack);
  }
  // A dialog that hands its close to the scene (terms, server save): the
  // sample closes the front one placed by hand.
  void onTouchBack() {
    // The notice layer is searched first, so a dialog there closes before one on the common popup
    // layer.
    for (const char* tag : {"notice", "popup_common"}) {
      engine::game_object* layer = rt().find_with_tag(tag);
      if (!layer) continue;
      // Walks from the last child to the first, because later children lie in front. The test
      // lowers the unsigned index before the body uses it, so an empty layer is simply passed
      // over.
      for (std::size_t i = layer->child_count(); i-- > 0;) {
        auto* p = layer->child(i)->get_component<ns_popup::popup>();
        // Popups that carry an index of their own are skipped here.
        if (p && p->popup_index() == popup_enum::index::NONE) {
          p->hide(true);
          // One event closes one dialog; a second one underneath waits for the next.
          return;
        }
      }
    }
  }
  // The name is read from the game info when the event arrives, not carried by the event.
  void onNickname() { set_result(txt("SAMPLE_NICKNAME_SET") + " " + game_info_mgr::instance().nickname()); }
  void set_result(const std::string& in_str) {
    if (auto* r = result.get()) r->set_text(in_str);
  }

  // A dialog the popup table has no row for is placed on its layer directly.
  void open_direct(const std::string& in_path, const char* in_layer, obj_list in_args) {
    engine::game_object* layer = rt().find_with_tag(in_layer);
    if (!layer) return;
    engine::game_object* o = rt().instantiate(in_path, layer);
    auto* p = o ? o->get_component<ns_popup::popup>() : nullptr;
    // The dialog is shown only after set_info has accepted its arguments. If the prefab has no
    // popup component or set_info returns false, the new object is disposed so that it does not
    // stay on the layer.
    if (!p || !p->set_info(in_args)) {
      if (o) util_mgr::instance().dispose(o);
      return;
    }
    p->show(true);
  }

  // The result of btn_click is not tested here, nor in the ban and maintenance methods, so these
  // three open whatever it returns. The other buttons' methods stop when it returns false.
  void open_disconnect() {
    game_mgr::instance().btn_click(true);
    ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::DISCONNECT, {std::string(), false});
  }
  // Ban and maintenance share one popup index; the first parameter tells the dialog which case it
  // shows.
  void open_ban() {
    game_mgr::instance().btn_click(true);
    ns_popup::popup_mgr::instance().show_using_params(
        popup_enum::index::SERVER_EXCEPTION, {logic::enums::SERVER_EXCEPTION_TYPE::BAN, std::string()});
  }
  void open_maintenance() {
    game_mgr::instance().btn_click(true);
    ns_popup::popup_mgr::instance().show_using_params(
        popup_enum::index::SERVER_EXCEPTION, {logic::enums::SERVER_EXCEPTION_TYPE::MAINTENANCE, std::string()});
  }
  void open_nickname() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_popup::popup_mgr::instance().show(popup_enum::index::NICKNAME_MAKE, nullptr);
  }
  void open_option_full() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_popup::popup_mgr::instance().show(popup_enum::index::OPTION, nullptr);
  }
  void open_lang() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_popup::popup_mgr::instance().show(popup_enum::index::LANG_SELECT, nullptr);
  }
  void open_update() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::UPDATE_MINOR, {std::string("1.2.0")});
  }
  // Goes through open_direct with null arguments, so the dialog's set_info has to accept null for
  // it to appear.
  void open_terms() {
    if (!game_mgr::instance().btn_click(true)) return;
    open_direct(std::string(PATH_SESSION) + "service_terms_popup", "notice", nullptr);
  }
  void open_save() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_popup::popup_mgr::instance().show(popup_enum::index::SAVE_ING, nullptr);
  }
  void open_server_load() {
    if (!game_mgr::instance().btn_click(true)) return;
    // The map is left empty on purpose of the call's shape: the dialog gets a valid map with no
    // items, held by a shared pointer that travels with the parameters.
    auto items = std::make_shared<std::map<int, std::string>>();
    ns_popup::popup_mgr::instance().show_using_params(
        popup_enum::index::SERVER_LOAD_CONFIRM, {std::string("brief"), items, std::string("2026-12-27 18:00")});
  }
  // The row is refreshed by hand after the gold arrives. From 300 gold at level 1 the most that
  // can be bought rises from 7 levels to 32, which cost 5280 of the 5300.
  void add_gold() {
    if (!game_mgr::instance().btn_click(true)) return;
    wallet().add_goods(ns_user::goods_type::GOLD, 5000, true, "sample_add_gold");
    if (auto* l = levelup.get()) l->refresh_all();
  }
};

// The screen starts the player's wallet at 300 gold; what it held before is
// back when the screen goes.
class sample_wallet final : public engine::component {
 public:
  void awake() override {
    // The records are kept before the gold is set; the other way round, the sample's 300 would be
    // what comes back.
    kept_.emplace(std::vector<ns_save_data::save_data_interface*>{&wallet()});
    wallet().set_goods(ns_user::goods_type::GOLD, 300, "sample_wallet");
  }
  void on_destroy() override { kept_.reset(); }

 private:
  // Optional so that keeping starts in awake and ends in on_destroy, not with the component's own
  // construction and destruction.
  std::optional<app::records_kept> kept_;
};

// Builds a skinned button with a title, a cost line, a gold icon and a shade for the disabled
// state, then adds btn_buy and hands it those parts. The cost text starts out blank; the row's
// refresh_all fills it in.
btn_buy* make_buy(engine::game_object& parent, const char* name, const placement& p, const char* kind) {
  auto* b = skin::make_button(parent, name, p, kind, "", 22.0f);
  auto* label = parts::label_of(b);
  if (auto* r = engine::ui::rect_of(&label->owner())) {
    // The title over the cost line, clear of it.
    r->set_offset_min({14, 50});
    r->set_offset_max({-14, -4});
  }
  auto* cost = factory::make_text(b->owner(), "txt_cost", {anchor_preset::bottom_stretch, {14, 22}, {-60, 28}, true}, "",
                                  20.0f, color::white(), engine::ui::text_anchor::middle_center, skin::text_language());
  // The parts laid over the button take no pointer hits, which leaves the button's own graphic to
  // receive them.
  cost->raycast_target = false;
  // A number on a coloured fill reads against an ink rim.
  cost->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  auto* icon = factory::make_image(b->owner(), "img_cost", {anchor_preset::bottom_left, {24, 22}, {26, 26}, true},
                                   skin::sprite("gold"));
  icon->raycast_target = false;
  // Made after the title, cost and icon so that it lies over all three, and translucent so that
  // they can still be read through it.
  auto* disable = factory::make_image(b->owner(), "disable", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true},
                                      engine::ui::builtin_sprites::rounded_rect(16), {0.1f, 0.1f, 0.15f, 0.45f},
                                      engine::ui::image_type::sliced);
  disable->raycast_target = false;
  auto* buy = b->owner().add_component<btn_buy>();
  buy->txt_title_ = engine::ref<engine::ui::text>(label);
  buy->txt_cost_ = engine::ref<engine::ui::text>(cost);
  buy->img_cost_ = engine::ref<engine::ui::image>(icon);
  buy->game_obj_disable_ = engine::ref<engine::game_object>(&disable->owner());
  // Comes last, once every part btn_buy refers to has been assigned.
  buy->refresh_state();
  return buy;
}

// Makes everything in the scene in one pass. Many steps depend on objects made above them, so the
// order matters more than it may seem.
void build(engine::runtime& rt) {
  const screen::screen_root sr = screen::make_screen_root(rt, "ui_account_sample");
  sample_levelup::level = 1;
  const bool portrait = sr.portrait;
  engine::game_object& root = *sr.root;
  // Added before the row, whose prices are compared with the gold this component sets.
  root.add_component<sample_wallet>();
  auto* screen = root.add_component<account_sample_screen>();
  const std::string lang = skin::text_language();
  screen::make_title(root, "SAMPLE_ACCOUNT_TITLE", 320.0f, 30.0f);

  // The maintenance banner under the title (hidden without an announcement).
  rt.instantiate(PATH_MAINTENANCE_NOTICE, &root);

  // The size must hold all eleven entries. Portrait stacks them in one column: 11 * 56 + 10 * 8 =
  // 696 of 700. Landscape uses three columns, 3 * 280 + 2 * 18 = 876 of 900, and four rows, 4 * 56
  // + 3 * 12 = 260 of 328. A twelfth button would need 760 in portrait.
  engine::game_object& grid =
      screen::make_grid(root, {anchor_preset::middle_center, {0, portrait ? 120.0f : 40.0f},
                               portrait ? engine::vec2{440, 700} : engine::vec2{900, 328}, true},
                        {portrait ? 420.0f : 280.0f, 56.0f}, {portrait ? 24.0f : 18.0f, portrait ? 8.0f : 12.0f},
                        portrait ? 1 : 3);
  using entry = screen::grid_button<account_sample_screen>;
  // Each row gives an object name, a text key, a button look and the screen method to call. The
  // list's order is the order in the grid.
  const entry entries[] = {
      {"btn_nickname", "SAMPLE_BTN_NICKNAME", "btn_green", &account_sample_screen::open_nickname},
      {"btn_option_full", "SAMPLE_BTN_OPTION_FULL", "btn_blue", &account_sample_screen::open_option_full},
      {"btn_disconnect", "SAMPLE_BTN_DISCONNECT", "btn_red", &account_sample_screen::open_disconnect},
      {"btn_ban", "SAMPLE_BTN_BAN", "btn_red", &account_sample_screen::open_ban},
      {"btn_maintenance", "SAMPLE_BTN_MAINTENANCE", "btn_yellow", &account_sample_screen::open_maintenance},
      {"btn_update", "SAMPLE_BTN_UPDATE", "btn_yellow", &account_sample_screen::open_update},
      {"btn_terms", "SAMPLE_BTN_TERMS", "btn_purple", &account_sample_screen::open_terms},
      {"btn_server_load", "SAMPLE_BTN_SERVER_LOAD", "btn_purple", &account_sample_screen::open_server_load},
      {"btn_save", "SAMPLE_BTN_SAVE", "btn_purple", &account_sample_screen::open_save},
      {"btn_lang", "SAMPLE_BTN_LANG", "btn_blue", &account_sample_screen::open_lang},
      {"btn_add_gold", "SAMPLE_BTN_ADD_GOLD", "btn_yellow", &account_sample_screen::add_gold},
  };
  screen::add_grid_buttons<account_sample_screen>(grid, screen, entries, 26.0f);

  // The options button at the top right.
  auto* opt = skin::make_button(root, "btn_option", {anchor_preset::top_right, {-80, -40}, {110, 60}, true}, "btn_blue",
                                txt("OPTION"), 22.0f);
  // This button has its own click component, so its clicks do not pass through the screen's
  // methods.
  auto* opt_c = opt->owner().add_component<ns_etc::btn_option>();
  parts::bind(opt, opt_c, &ns_etc::btn_option::onClick);

  // The level-up row.
  engine::game_object& row = factory::make_rect(root, "levelup", {anchor_preset::bottom_center, {0, portrait ? 230.0f : 100.0f},
                                                                  {660, 150}, true})
                                 ->owner();
  // The state line is a child of the row but must stay at its top, so it is taken out of the row's
  // layout, which would otherwise line it up with the buttons.
  auto* state = factory::make_text(row, "txt_state", {anchor_preset::top_stretch, {0, -12}, {0, 28}, true}, "", 26.0f,
                                   {1.0f, 0.976f, 0.6f, 1.0f}, engine::ui::text_anchor::middle_center, lang);
  state->raycast_target = false;
  // The buttons sit side by side along the row's bottom, centred: a hidden
  // button leaves no gap.
  state->owner().add_component<engine::ui::layout_element>()->ignore_layout = true;
  // Used for the row and for the inner group. Forced expansion is off so that the buttons stay
  // together and are not spread over the spare width.
  auto row_layout = [](engine::game_object& in_obj) {
    auto* g = in_obj.add_component<engine::ui::horizontal_layout_group>();
    g->spacing = 10.0f;
    g->child_alignment = engine::ui::text_anchor::lower_center;
    g->child_force_expand_width = false;
    g->child_force_expand_height = false;
    return g;
  };
  // Only the outer row gets the bottom padding; giving it to the inner group too would lift two of
  // the buttons above the others.
  row_layout(row)->padding.bottom = 10.0f;
  // Copies the size from the placement into the preferred size the layout group goes by, for
  // example 170 by 90 for the single button. Call it while the rect still has its placed size.
  auto fixed_size = [](engine::ui::rect_transform* in_rt) {
    auto* e = in_rt->owner().add_component<engine::ui::layout_element>();
    e->preferred_width = in_rt->size().x;
    e->preferred_height = in_rt->size().y;
  };
  auto* one = make_buy(row, "btn_levelup", {anchor_preset::bottom_left, {0, 10}, {170, 90}, true}, "btn_green");
  fixed_size(engine::ui::rect_of(&one->owner()));
  // Holds the 10 and 100 buttons so that the container can treat the pair as one object. The max
  // button sits beside it in the row. The widths with gaps come to 170 + 10 + 310 + 10 + 150 =
  // 650, within the row's 660.
  engine::game_object& multi =
      factory::make_rect(row, "multi", {anchor_preset::bottom_left, {180, 10}, {320, 90}, true})->owner();
  row_layout(multi);
  auto make_multi = [&](engine::game_object& parent, const char* name) {
    auto* b = make_buy(parent, name, {anchor_preset::middle_center, {0, 0}, {150, 90}, true}, "btn_blue");
    fixed_size(engine::ui::rect_of(&b->owner()));
    auto* m = b->owner().add_component<btn_levelup_multi>();
    m->btn_buy_ = engine::ref<btn_buy>(b);
    return m;
  };
  auto* m10 = make_multi(multi, "btn_levelup_10");
  auto* m100 = make_multi(multi, "btn_levelup_100");
  auto* mmax = make_multi(row, "btn_levelup_max");
  auto* lv = row.add_component<sample_levelup>();
  lv->txt_state = engine::ref<engine::ui::text>(state);
  lv->btn_levelup_ = engine::ref<btn_buy>(one);
  lv->btn_levelup_10_ = engine::ref<btn_levelup_multi>(m10);
  lv->btn_levelup_100_ = engine::ref<btn_levelup_multi>(m100);
  lv->btn_levelup_max_ = engine::ref<btn_levelup_multi>(mmax);
  lv->game_obj_container_multi_ = engine::ref<engine::game_object>(&multi);
  // By now all the references are set. The init override refuses to run without the single button,
  // so this call is the one that reaches the base class.
  lv->init();
  screen->levelup = engine::ref<sample_levelup>(lv);
  // Makes a click listener that runs one of the base class's handlers and then refreshes the row,
  // so prices and gold follow the purchase. The listener outlives this function, so it holds the
  // reference and the method pointer by value and checks the reference on each click.
  auto refresh_after = [lvr = engine::ref<sample_levelup>(lv)](void (btn_container_abstract::*fn)()) {
    return [lvr, fn] {
      if (auto* l = lvr.get()) {
        (l->*fn)();
        l->refresh_all();
      }
    };
  };
  one->btn_->on_click.add_listener(refresh_after(&btn_container_abstract::onLevelupClick));
  m10->btn_buy_->btn_->on_click.add_listener(refresh_after(&btn_container_abstract::onLevelup10Click));
  m100->btn_buy_->btn_->on_click.add_listener(refresh_after(&btn_container_abstract::onLevelup100Click));
  mmax->btn_buy_->btn_->on_click.add_listener(refresh_after(&btn_container_abstract::onLevelupMaxClick));

  screen->result = engine::ref<engine::ui::text>(screen::make_result_line(root, 50.0f));
  // Made after the rest of the screen so that popups lie over it. The tagged lookups in the screen
  // component rely on these layers.
  screen::make_popup_layers(root);
}

// The level-up row shows its offer once the scene is built.
class sample_levelup_starter : public engine::component {
 public:
  void start() override {
    if (auto* l = owner().get_component<sample_levelup>()) l->refresh_all();
  }
};

}  // namespace

void register_account_sample_scene(engine::runtime& rt) {
  rt.register_scene("ui_account_sample", [](engine::runtime& r) {
    build(r);
    // The starter goes on the row's own object because it looks for the level-up component on its
    // owner.
    if (auto* c = r.find_component<sample_levelup>()) c->owner().add_component<sample_levelup_starter>();
  });
}

}  // namespace ns_ui
