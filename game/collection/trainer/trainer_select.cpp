/*
 * Builds the popup in which the player picks one of two trainers, and carries the pick through.
 * build lays out a tinted layer, a panel and, for each trainer, a portrait above a button. Each
 * button's handler passes its fixed index to do_select, which writes it to the player's live
 * record, saves, requests the success event and hides the popup. register_template hands build to
 * the popup system under TRAINER_SELECT, the index that trainer_mgr::show_select opens.
 */
#include "game/collection/trainer/trainer_select.h"

#include <tuple>

#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "engine/ui/selectable.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/collection/trainer/trainer_data.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_trainer::select {

bool trainer_select::init() {
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

void trainer_select::onSelectMail() {
  // When did_click() is true, btn_click is not called at all; either check drops the press before
  // anything is stored.
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  do_select(trainer_enum::INDEX_CUSTOM_MAIL);
}

void trainer_select::onSelectFemail() {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  do_select(trainer_enum::INDEX_CUSTOM_FEMAIL);
}

bool trainer_select::do_select(int in_index) {
  auto& store = trainer_info_mgr_my::instance();
  if (in_index < 0 || !store.item()) return false;
  // Only the index changes; the experience, and with it the level, stays. It is set before the
  // save and the event so that both work with the new choice.
  store.item()->set_index(in_index);
  store.save();
  trainer_mgr::instance().dispatch_select_succ();
  hide(true);
  return true;
}

namespace {
using engine::ui::anchor_preset;
using engine::ui::factory::placement;

// Connects a button to a member function of P. The listener keeps an engine::ref instead of the
// raw pointer and checks it on each click, so a click with no object left behind the reference
// does nothing. A null button is skipped.
template <class P>
void bind(engine::ui::button* b, P* p, void (P::*fn)()) {
  if (!b) return;
  engine::ref<P> self(p);
  b->on_click.add_listener([self, fn] {
    if (auto* s = self.get()) (s->*fn)();
  });
}

void build(engine::game_object& root) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_anchor_preset(anchor_preset::stretch_all, true, true);
  // With the anchors stretched to the parent's edges, zero offsets make the root cover the parent
  // exactly.
  r->set_offset_min({0, 0});
  r->set_offset_max({0, 0});
  root.add_component<engine::ui::image>()->set_color({0.078f, 0.063f, 0.122f, 0.6f});
  // The popup component is made before the buttons because bind needs it as the target of their
  // clicks.
  auto* p = root.add_component<trainer_select>();
  auto& lang = lang_mgr::instance();
  auto* panel = engine::ui::factory::make_image(root, "panel", {anchor_preset::middle_center, {0, 0}, {640, 440}, true},
                                                nullptr, {0.169f, 0.141f, 0.251f, 0.94f});
  auto& panel_obj = panel->owner();
  engine::ui::factory::make_text(panel_obj, "txt_title", {anchor_preset::top_center, {0, -40}, {560, 60}, true},
                                 lang.get_text("TRAINER_SELECT_TITLE"), 34.0f, engine::color::white(),
                                 engine::ui::text_anchor::middle_center, ns_ui::skin::text_language());
  // Each trainer's portrait above the button that picks them.
  for (const auto& [name, index, x] : {std::tuple{"img_mail", trainer_enum::INDEX_CUSTOM_MAIL, -140.0f},
                                       std::tuple{"img_femail", trainer_enum::INDEX_CUSTOM_FEMAIL, 140.0f}}) {
    // The portrait from the loaded interface atlas, else straight from the
    // baked skin (before the atlases are loaded); none at all hides it.
    auto icon = trainer_mgr::instance().get_icon(index);
    if (!icon) icon = ns_skin::sprite(trainer_mgr::get_icon_name(index));
    // Centred at x = -140 and 140, the 168 wide portraits span -224 to -56 and 56 to 224, within
    // the panel's -320 to 320. Their lower edge is at 30 - 84 = -54, which clears the buttons' top
    // at -130 + 40 = -90.
    auto* img = engine::ui::factory::make_image(panel_obj, name, {anchor_preset::middle_center, {x, 30}, {168, 168}, true},
                                                icon);
    img->set_preserve_aspect(true);
    // The portrait takes no pointer hits; only the button below it picks the trainer.
    img->raycast_target = false;
    img->owner().set_active(icon != nullptr);
  }
  auto* mail = ns_ui::skin::make_button(panel_obj, "btn_mail", {anchor_preset::middle_center, {-140, -130}, {220, 80}, true},
                                        "btn_blue", lang.get_text("TRAINER_NAME_0"));
  auto* femail = ns_ui::skin::make_button(panel_obj, "btn_femail",
                                          {anchor_preset::middle_center, {140, -130}, {220, 80}, true}, "btn_red",
                                          lang.get_text("TRAINER_NAME_1"));
  bind(mail, p, &trainer_select::onSelectMail);
  bind(femail, p, &trainer_select::onSelectFemail);
}
}  // namespace

void register_template(engine::runtime& rt) {
  ns_popup::register_popup(rt,
                           {ns_popup::popup_enum::index::TRAINER_SELECT, "prefab/ui/popup/trainer/select",
                            "trainer_select", "trainer_select", ns_popup::popup_enum::layer::POPUP},
                           build);
}

}  // namespace ns_trainer::select
