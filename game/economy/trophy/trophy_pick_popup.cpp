/*
 * Builds the trophy draw popup, registers its template and runs it from click to finished
 * animation. A click asks trophy_mgr for a draw; the manager's pick_complete event then reaches
 * onPickComplete, which starts the play_pick routine. While that routine runs, pick_routine_ is
 * non-zero, and refresh reads it to keep both buttons hidden. The flag set through
 * set_is_pick_ani_ing has to be cleared when the animation ends, so both play_pick and dispose do
 * it.
 */
#include "game/economy/trophy/trophy_pick_popup.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/game_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/economy/trophy/trophy_mgr.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_trophy {

namespace {

util_mgr& u() { return util_mgr::instance(); }
trophy_mgr& mgr() { return trophy_mgr::instance(); }
using ns_ui::parts::txt;

using engine::ui::anchor_preset;
namespace factory = engine::ui::factory;

void build_popup(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  // The component is added before the widgets because the closing panel and both button bindings
  // need its pointer, and the widget references are stored in it as they are made.
  auto* p = root.add_component<trophy_pick_popup>();
  auto& panel = ns_ui::parts::make_closing_panel(root, 620.0f, 640.0f, p, txt("TROPHY"));
  p->txt_help_ = engine::ref(ns_ui::parts::make_label(panel, "txt_help", {anchor_preset::top_center, {0, -96}, {560, 56}, true},
                                                      20.0f, ns_skin::muted));
  // The card of the last trophy drawn.
  auto& card = factory::make_rect(panel, "card", {anchor_preset::middle_center, {0, 20}, {220, 260}, true})->owner();
  auto* bg = factory::make_image(card, "img_bg", {anchor_preset::top_center, {0, 0}, {200, 200}, true},
                                 ns_skin::sprite("TrophyBgEquipRed"));
  // Neither picture of the card takes pointer hits, so the card does not swallow clicks.
  bg->raycast_target = false;
  p->img_bg_ = engine::ref(bg);
  auto* pic = factory::make_image(card, "img_pic", {anchor_preset::top_center, {0, -30}, {140, 140}, true});
  pic->raycast_target = false;
  p->img_pic_ = engine::ref(pic);
  p->txt_name_ = engine::ref(ns_ui::parts::make_label(card, "txt_name", {anchor_preset::bottom_center, {0, 0}, {300, 50}, true},
                                                      28.0f, ns_skin::ink));
  // The card starts hidden; set_card shows it once there is a trophy to display.
  card.set_active(false);
  p->game_obj_card_ = engine::ref(&card);
  p->txt_count_ = engine::ref(ns_ui::parts::make_label(panel, "txt_count", {anchor_preset::bottom_center, {0, 126}, {560, 30}, true},
                                                       20.0f, ns_skin::muted));
  // The two buttons are 250 wide with their positions 280 apart (-140 and 140), which leaves a gap
  // of 30 between them.
  auto* pick = ns_ui::skin::make_button(panel, "btn_pick", {anchor_preset::bottom_center, {-140, 34}, {250, 76}, true},
                                        "btn_green", txt("TROPHY_PICK"), 26.0f);
  ns_ui::parts::bind(pick, p, &trophy_pick_popup::onPickClick);
  p->game_obj_btn_pick_ = engine::ref(&pick->owner());
  // Built with an empty label, since its text carries the remaining count; refresh fills it
  // through txt_pick_again_.
  auto* again = ns_ui::skin::make_button(panel, "btn_pick_again", {anchor_preset::bottom_center, {140, 34}, {250, 76}, true},
                                         "btn_purple", "", 22.0f);
  ns_ui::parts::bind(again, p, &trophy_pick_popup::onPickAgainClick);
  p->game_obj_btn_pick_again_ = engine::ref(&again->owner());
  p->txt_pick_again_ = engine::ref(ns_ui::parts::label_of(again));
}

}  // namespace

void register_trophy_templates(engine::runtime& rt) {
  ns_popup::register_popup(rt,
                           {ns_popup::popup_enum::index::TROPHY_PICK, "prefab/ui/popup/trophy", "trophy_pick",
                            "trophy_pick", ns_popup::popup_enum::layer::POPUP},
                           build_popup);
}

bool trophy_pick_popup::init() { return true; }

// The base class goes first, and if it refuses, neither handler is attached. remove_event mirrors
// this, so a handler added here must also be removed there.
bool trophy_pick_popup::add_event() {
  if (!popup::add_event()) return false;
  mgr().pick_complete.add(this, &trophy_pick_popup::onPickComplete);
  mgr().refresh.add(this, &trophy_pick_popup::onRefresh);
  return true;
}

bool trophy_pick_popup::remove_event() {
  if (!popup::remove_event()) return false;
  mgr().pick_complete.remove(this, &trophy_pick_popup::onPickComplete);
  mgr().refresh.remove(this, &trophy_pick_popup::onRefresh);
  return true;
}

// Shows the last drawn trophy at once, without the animation, provided it is still among the owned
// ones. Otherwise the card stays as it was, which is hidden in a newly built popup.
bool trophy_pick_popup::set_info(const obj_list& /*in_args*/) {
  const int last = mgr().trophy_index_pick_last();
  if (last >= 0 && trophy_info_mgr_my::instance().get_item(last)) set_card(last);
  return refresh();
}

void trophy_pick_popup::dispose() {
  // Closed while its draw still played: nothing holds the back key or the
  // deferred popups any more.
  if (pick_routine_ != 0) {
    // The routine is stopped before its tail can run, so the id and the manager's flag are reset
    // here in its place.
    stop_routine(pick_routine_);
    pick_routine_ = 0;
    mgr().set_is_pick_ani_ing(false);
  }
  remove_event();
  popup::dispose();
}

bool trophy_pick_popup::refresh() {
  if (auto* t = txt_help_.get()) t->set_text(mgr().str_help_pick_force());
  const int owned = trophy_info_mgr_my::instance().count();
  const int total = local_data::instance().count_total();
  if (auto* t = txt_count_.get()) {
    std::string s = core_text::replace_all(txt("TROPHY_PICK_COUNT"), "{0}", u().str_num(owned));
    t->set_text(core_text::replace_all(s, "{1}", u().str_num(total)));
  }
  // A non-zero routine id means the card is still growing. Code that ends the animation must
  // therefore zero the id before it calls refresh, or the buttons stay hidden.
  const bool playing = pick_routine_ != 0;
  u().set_visible_obj(game_obj_btn_pick_.get(), !playing && !mgr().did_pick_all());
  const int last = mgr().trophy_index_pick_last();
  // Drawing again needs a last trophy that is still owned and at least one remaining pick-again;
  // an index below 0 means there is no last trophy to give back.
  const bool again = !playing && last >= 0 && trophy_info_mgr_my::instance().get_item(last) &&
                     mgr().ad_watch_count_remain() > 0;
  u().set_visible_obj(game_obj_btn_pick_again_.get(), again);
  // The label is written even while the button is hidden, and a negative remainder is shown as 0.
  if (auto* t = txt_pick_again_.get())
    t->set_text(core_text::replace_all(txt("TROPHY_PICK_AGAIN"), "{0}", u().str_num(std::max(mgr().ad_watch_count_remain(), 0))));
  return true;
}

// Returns false for an index without data and leaves the card untouched, so an earlier trophy
// stays visible in that case. The background follows the trophy's type, the picture its index.
bool trophy_pick_popup::set_card(int in_trophy_index) {
  const auto d = mgr().get_data(in_trophy_index);
  if (!d) return false;
  u().set_visible_obj(game_obj_card_.get(), true);
  u().set_img(img_bg_.get(), mgr().get_pic_bg(static_cast<trophy_enum::type>(d->type())));
  u().set_img(img_pic_.get(), mgr().get_pic(in_trophy_index));
  if (auto* t = txt_name_.get()) t->set_text(d->name());
  return true;
}

// Does not touch the card itself: the drawn trophy arrives through onPickComplete. The result is
// traced whether the draw succeeded or not, and refresh brings the buttons in line in both cases.
void trophy_pick_popup::onPickClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  const bool ok = mgr().do_pick();
  ns_trace::emit("trophy_pick", [&] { return engine::json::ordered{{"again", false}, {"result", ok ? "succ" : "fail"}}; });
  refresh();
}

// Same course as onPickClick but through do_pick_again; the trace event has the same name and is
// told apart by its "again" value.
void trophy_pick_popup::onPickAgainClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  const bool ok = mgr().do_pick_again();
  ns_trace::emit("trophy_pick", [&] { return engine::json::ordered{{"again", true}, {"result", ok ? "succ" : "fail"}}; });
  refresh();
}

void trophy_pick_popup::onPickComplete(int in_trophy_index) {
  // A second result replaces the animation still running. The stopped routine never reaches its
  // tail, so the new one is left to clear the manager's flag.
  if (pick_routine_ != 0) stop_routine(pick_routine_);
  pick_routine_ = start_routine(play_pick(in_trophy_index));
  refresh();
}

void trophy_pick_popup::onRefresh(int /*in_trophy_index*/, bool /*in_is_add*/) { refresh(); }

// Grows the card from 0.3 to full size over PICK_ANI_SEC, then ends the pick. As t starts at 0, at
// least one frame is awaited, so onPickComplete has stored the routine id before the tail here
// zeroes it.
engine::routine trophy_pick_popup::play_pick(int in_trophy_index) {
  set_card(in_trophy_index);
  engine::game_object* card = game_obj_card_.get();
  float t = 0.0f;
  while (t < PICK_ANI_SEC) {
    const float k = std::min(t / PICK_ANI_SEC, 1.0f);
    // With t at 0.3 of 0.6 seconds, k is 0.5 and the scale 0.3 + 0.7 * 0.5 = 0.65.
    if (card) card->transform().set_local_scale({0.3f + 0.7f * k, 0.3f + 0.7f * k, 1.0f});
    co_await engine::next_frame();
    t += game_mgr::instance().time_elapsed_origin();
  }
  // Inside the loop t is below the duration, so the scale stays short of 1; this sets the exact
  // final size.
  if (card) card->transform().set_local_scale({1.0f, 1.0f, 1.0f});
  // Zeroed before refresh, which would otherwise still take the animation as playing, and so that
  // dispose does not stop a finished routine.
  pick_routine_ = 0;
  ns_trace::emit("trophy_pick_shown", [&] { return engine::json::ordered{{"index", in_trophy_index}}; });
  mgr().set_is_pick_ani_ing(false);
  refresh();
}

}  // namespace ns_trophy
