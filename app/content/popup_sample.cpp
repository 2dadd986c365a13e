/*
 * Builds the scene "ui_popup_sample" and answers its buttons. A press goes through the game
 * manager's btn_click to one of the open methods, which asks the popup or notice manager to show
 * something. The answers of the message, choice and confirm dialogs come back through callbacks
 * that write the result line, while toasts and the tooltip report nothing back. The back key
 * reaches the screen through a game event, held from awake to on_destroy.
 */
#include "app/content/popup_sample.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_ui {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
using ns_popup::popup_enum;

using ns_ui::parts::txt;

// The screen's own behaviour: what each button opens, the result line, and
// the back key once no popup is left to close (ask to exit).
class popup_sample_screen : public engine::component {
 public:
  // Both refs are filled by build after the component is added; set_result does nothing while the
  // result ref is null.
  engine::ref<engine::ui::text> result;
  engine::ref<engine::game_object> tooltip_anchor;

  void set_result(const std::string& in_str) {
    if (auto* r = result.get()) r->set_text(in_str);
  }

  // A false from btn_click drops the press before a popup is made. The callback captures a ref
  // instead of this and tests it, so an answer that finds the screen component gone leaves the
  // result line alone. The choice and confirm dialogs do the same.
  void open_message() {
    if (!game_mgr::instance().btn_click(true)) return;
    engine::ref<popup_sample_screen> self(this);
    ns_popup::popup_mgr::instance().show_common_popup(
        txt("SAMPLE_MESSAGE_TITLE"), txt("SAMPLE_MESSAGE_DESC"),
        [self](const obj_list&) {
          if (auto* s = self.get()) s->set_result(txt("SAMPLE_RESULT_OK"));
        },
        nullptr, nullptr, nullptr, true, false);
  }

  // Unlike open_message, this passes a second callback and true as the last flag, so each answer
  // writes its own result: the first callback YES, the other NO.
  void open_choice() {
    if (!game_mgr::instance().btn_click(true)) return;
    engine::ref<popup_sample_screen> self(this);
    ns_popup::popup_mgr::instance().show_common_popup(
        txt("SAMPLE_CHOICE_TITLE"), txt("SAMPLE_CHOICE_DESC"),
        [self](const obj_list&) {
          if (auto* s = self.get()) s->set_result(txt("SAMPLE_RESULT_YES"));
        },
        nullptr,
        [self](const obj_list&) {
          if (auto* s = self.get()) s->set_result(txt("SAMPLE_RESULT_NO"));
        },
        nullptr, true, true);
  }

  void open_confirm() {
    if (!game_mgr::instance().btn_click(true)) return;
    engine::ref<popup_sample_screen> self(this);
    ns_popup::popup_mgr::instance().show_common_confirm_popup(
        txt("SAMPLE_CONFIRM_TITLE"), txt("SAMPLE_CONFIRM_DESC"),
        [self](const obj_list&) {
          if (auto* s = self.get()) {
            // The message that follows is given no callbacks, so closing it leaves this confirmed
            // text in the result line. Both steps sit inside the ref test, so neither happens
            // without the screen.
            s->set_result(txt("SAMPLE_RESULT_CONFIRMED"));
            // A confirmed choice tells so on a message on top.
            ns_popup::popup_mgr::instance().show_common_popup(txt("SAMPLE_MESSAGE_TITLE"),
                                                              txt("SAMPLE_RESULT_CONFIRMED"));
          }
        },
        nullptr,
        [self](const obj_list&) {
          if (auto* s = self.get()) s->set_result(txt("SAMPLE_RESULT_CANCELLED"));
        },
        nullptr, txt("SAMPLE_CONFIRM_BTN"), true);
  }

  void open_exit() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_popup::popup_mgr::instance().show_exit_popup([] { game_mgr::instance().quit(); });
  }

  void open_toast() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_notice::notice_mgr::instance().show_notice(txt("SAMPLE_TOAST"));
  }

  // The key itself is passed here, while open_toast passes text already looked up with txt.
  void open_error_toast() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_notice::notice_mgr::instance().show_error_notice("SAMPLE_ERROR_TOAST");
  }

  void open_reward_toast() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_notice::notice_mgr::instance().show_notice_reward(std::make_shared<ns_notice::notice_data>(
        txt("SAMPLE_REWARD_TITLE"), txt("SAMPLE_REWARD_DESC"), color{1, 1, 1, 1}, skin::sprite("reward_capsule_add"),
        1.5f, true, false));
  }

  void open_tooltip() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_notice::notice_mgr::instance().show_tooltip(tooltip_anchor.get(), txt("SAMPLE_TOOLTIP"));
  }

  // The back key with no popup left to close asks whether to quit (a second
  // press closes the question again).
  void awake() override { game_event_mgr::instance().event_touch_back_btn.add(this, &popup_sample_screen::onTouchBack); }
  // Removes the same object and method pair that awake added, so the event keeps no call into a
  // destroyed component.
  void on_destroy() override {
    game_event_mgr::instance().event_touch_back_btn.remove(this, &popup_sample_screen::onTouchBack);
  }
  void onTouchBack() { ns_popup::popup_mgr::instance().show_exit_popup([] { game_mgr::instance().quit(); }); }
};

void build(engine::runtime& rt) {
  const screen::screen_root sr = screen::make_screen_root(rt, "ui_popup_sample");
  const bool portrait = sr.portrait;
  engine::game_object& root = *sr.root;
  auto* screen = root.add_component<popup_sample_screen>();
  screen::make_title(root, "SAMPLE_SCREEN_TITLE", 60.0f, 40.0f);

  // The buttons: one column in portrait, two in landscape.
  engine::game_object& grid =
      screen::make_grid(root, {anchor_preset::middle_center, {0, portrait ? 40.0f : 10.0f},
                               portrait ? engine::vec2{440, 820} : engine::vec2{900, 420}, true},
                        {420, 76}, {24, 16}, portrait ? 1 : 2);
  using entry = screen::grid_button<popup_sample_screen>;
  // Eight buttons of 420x76 with gaps of 24 and 16 must fit the grid's area. One portrait column
  // needs 8 * 76 + 7 * 16 = 720 of the 820 height; two landscape columns need 4 * 76 + 3 * 16 =
  // 352 of 420 and 2 * 420 + 24 = 864 of 900 width.
  const entry entries[] = {
      {"btn_message", "SAMPLE_BTN_MESSAGE", "btn_blue", &popup_sample_screen::open_message},
      {"btn_choice", "SAMPLE_BTN_CHOICE", "btn_blue", &popup_sample_screen::open_choice},
      {"btn_confirm", "SAMPLE_BTN_CONFIRM", "btn_green", &popup_sample_screen::open_confirm},
      {"btn_exit", "SAMPLE_BTN_EXIT", "btn_red", &popup_sample_screen::open_exit},
      {"btn_toast", "SAMPLE_BTN_TOAST", "btn_yellow", &popup_sample_screen::open_toast},
      {"btn_error_toast", "SAMPLE_BTN_ERROR_TOAST", "btn_yellow", &popup_sample_screen::open_error_toast},
      {"btn_reward_toast", "SAMPLE_BTN_REWARD_TOAST", "btn_purple", &popup_sample_screen::open_reward_toast},
      {"btn_tooltip", "SAMPLE_BTN_TOOLTIP", "btn_purple", &popup_sample_screen::open_tooltip},
  };
  // The last button is taken as the tooltip's anchor, so btn_tooltip must stay the last entry; a
  // row added after it would move the tooltip to another button.
  const auto buttons = screen::add_grid_buttons<popup_sample_screen>(grid, screen, entries, 28.0f);
  screen->tooltip_anchor = engine::ref<engine::game_object>(&buttons.back()->owner());

  screen->result = engine::ref<engine::ui::text>(screen::make_result_line(root, 60.0f));

  screen::make_popup_layers(root);
}

}  // namespace

void register_popup_sample_scene(engine::runtime& rt) { rt.register_scene("ui_popup_sample", build); }

}  // namespace ns_ui
