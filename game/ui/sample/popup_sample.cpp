/*
 * Builds a demo scene whose buttons open popups, toasts and a tooltip, and writes the answers to
 * the message, choice and confirm popups on a line at the bottom. The scene builder creates the
 * canvas, the button grid and the tagged layers, then ties each button to a method of one screen
 * component on the canvas object. Those methods ask the popup or notice singletons to show
 * something, and the answers come back later through callbacks. Callbacks that touch the screen,
 * like the button listeners, hold a reference tested before use, because the screen may be gone by
 * then. The back key takes a separate path, polled in update.
 */
#include "game/ui/sample/popup_sample.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_ui {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
using ns_popup::popup_enum;

// The lookup happens at the moment of the call, so a popup's texts follow the language current
// when its button is pressed, while the labels are looked up once, as the scene is built.
std::string txt(const char* key) { return lang_mgr::instance().get_text(key); }

// The screen's own behaviour: what each button opens, the result line, and
// the back key (close the front popup that allows it, else ask to exit).
class popup_sample_screen : public engine::component {
 public:
  // The scene builder fills this after the buttons are wired, so set_result accepts an empty
  // reference and then does nothing.
  engine::ref<engine::ui::text> result;
  engine::ref<engine::game_object> tooltip_anchor;

  void set_result(const std::string& in_str) {
    if (auto* r = result.get()) r->set_text(in_str);
  }

  // The btn_click gate comes first here and in the other open methods: when it refuses, the press
  // ends with nothing shown.
  void open_message() {
    if (!game_mgr::instance().btn_click(true)) return;
    // The callback runs after this method has returned, so it captures this reference by value and
    // checks it; an answer given after the screen is destroyed is dropped.
    engine::ref<popup_sample_screen> self(this);
    ns_popup::popup_mgr::instance().show_common_popup(
        txt("SAMPLE_MESSAGE_TITLE"), txt("SAMPLE_MESSAGE_DESC"),
        [self](const obj_list&) {
          if (auto* s = self.get()) s->set_result(txt("SAMPLE_RESULT_OK"));
        },
        nullptr, nullptr, nullptr, true, false);
  }

  // Each answer has its own callback, yes in the first slot and no in the third, so the result
  // line changes only once one of them runs.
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

  // Confirming does two things in order, updating the result line and then opening a second popup
  // from inside the callback. Both sit behind the same check, so a destroyed screen opens no
  // follow-up. Cancelling only changes the line.
  void open_confirm() {
    if (!game_mgr::instance().btn_click(true)) return;
    engine::ref<popup_sample_screen> self(this);
    ns_popup::popup_mgr::instance().show_common_confirm_popup(
        txt("SAMPLE_CONFIRM_TITLE"), txt("SAMPLE_CONFIRM_DESC"),
        [self](const obj_list&) {
          if (auto* s = self.get()) {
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
    // The game quits from the callback, not from the button press. The lambda captures nothing, so
    // it needs no check that the screen still exists.
    ns_popup::popup_mgr::instance().show_exit_popup([] { game_mgr::instance().quit(); });
  }

  void open_toast() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_notice::notice_mgr::instance().show_notice(txt("SAMPLE_TOAST"));
  }

  void open_error_toast() {
    if (!game_mgr::instance().btn_click(true)) return;
    // This call takes the text key itself, whereas the plain toast is handed the text already
    // looked up.
    ns_notice::notice_mgr::instance().show_error_notice("SAMPLE_ERROR_TOAST");
  }

  void open_reward_toast() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_notice::notice_mgr::instance().show_notice_reward(std::make_shared<ns_notice::notice_data>(
        txt("SAMPLE_REWARD_TITLE"), txt("SAMPLE_REWARD_DESC"), color{1, 1, 1, 1}, skin::sprite("reward_capsule_add"),
        1.5f, true, false));
  }

  // The anchor is the tooltip button's own object, recorded while the grid is filled.
  void open_tooltip() {
    if (!game_mgr::instance().btn_click(true)) return;
    ns_notice::notice_mgr::instance().show_tooltip(tooltip_anchor.get(), txt("SAMPLE_TOOLTIP"));
  }

  void update() override {
    auto* in = engine::input::find(rt());
    if (!in || !in->back_pressed()) return;
    auto& pm = ns_popup::popup_mgr::instance();
    // The back-key stack of the game's scenes, in small: the front popup of
    // the showing list, when it allows it; with none, the exit question.
    const auto& list = pm.showing_index_list();
    // Walks from the back of the list, where the front popup is. A popup that refuses the back
    // key, or whose hide fails, is passed over and the next one behind it is tried.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      const popup_enum::index i = *it;
      // Leaving right after a successful hide closes one popup per key press, and the iterator is
      // not used again after a call that may change the list.
      if (pm.is_hide_using_back_btn(i) && pm.hide(i, true, true)) return;
    }
    ns_popup::popup_mgr::instance().show_exit_popup([] { game_mgr::instance().quit(); });
  }
};

// Turns a member function into a click listener. The button must not be null; the screen is held
// by reference, so a click that comes after its destruction does nothing.
template <class F>
void on_press(engine::ui::button* b, popup_sample_screen* s, F fn) {
  engine::ref<popup_sample_screen> self(s);
  b->on_click.add_listener([self, fn] {
    if (auto* p = self.get()) (p->*fn)();
  });
}

void build(engine::runtime& rt) {
  // A main camera that already exists is kept; a second one is not added.
  if (!engine::camera::main(rt)) {
    engine::game_object* cam = rt.create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->add_component<engine::camera>()->background = {0.17f, 0.14f, 0.25f, 1.0f};
  }
  engine::ui::event_system::install(rt);
  // The popup manager is a singleton that outlives a scene, so it is reset before this scene's
  // layers exist.
  ns_popup::popup_mgr::instance().reset();
  auto* r = engine::renderer::find(rt);
  // A square screen, or a runtime without a renderer, counts as landscape. For example, 1080x1920
  // gives the 720x1280 reference and 1920x1080 gives 1280x720.
  const bool portrait = r && r->height() > r->width();
  const engine::vec2 ref = portrait ? engine::vec2{720.0f, 1280.0f} : engine::vec2{1280.0f, 720.0f};
  engine::ui::canvas* cv = factory::make_canvas(rt, "ui_popup_sample", ref, 0.5f);
  engine::game_object& root = cv->owner();
  const placement full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};
  auto bg = skin::sprite("panel_inner");
  // The backdrop covers the whole canvas, so it is kept from taking pointer hits.
  factory::make_image(root, "backdrop", full, nullptr, {0.27f, 0.23f, 0.39f, 1.0f})->raycast_target = false;

  auto* screen = root.add_component<popup_sample_screen>();
  const std::string lang = skin::text_language();
  auto* title = factory::make_text(root, "title", {anchor_preset::top_stretch, {0, -40}, {-60, 60}, true},
                                   txt("SAMPLE_SCREEN_TITLE"), 40.0f, color::white(),
                                   engine::ui::text_anchor::middle_center, lang);
  title->set_style(engine::ui::font_style::bold);
  title->raycast_target = false;

  // The buttons: one column in portrait, two in landscape.
  engine::game_object& grid =
      factory::make_rect(root, "buttons", {anchor_preset::middle_center, {0, portrait ? 40.0f : 10.0f},
                                           portrait ? engine::vec2{440, 820} : engine::vec2{900, 420}, true})
          ->owner();
  auto* layout = grid.add_component<engine::ui::grid_layout_group>();
  // Eight buttons fit both shapes. In portrait, one column needs 8 * 76 + 7 * 16 = 720 of the 820
  // height. In landscape, two columns need 2 * 420 + 24 = 864 of the 900 width, and four rows need
  // 4 * 76 + 3 * 16 = 352 of the 420 height.
  layout->cell_size = {420, 76};
  layout->spacing = {24, 16};
  layout->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
  layout->constraint_count = portrait ? 1 : 2;
  struct entry {
    const char* name;
    const char* label;
    const char* kind;
    void (popup_sample_screen::*fn)();
  };
  // A new button needs only a row here and a method without arguments; the loop below does the
  // wiring. A ninth row also changes the grid's height sum.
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
  for (const entry& e : entries) {
    auto* b = skin::make_button(grid, e.name, {}, e.kind, txt(e.label), 28.0f);
    on_press(b, screen, e.fn);
    // Matched by name, so renaming this row without changing the string here would leave the
    // tooltip without an anchor.
    if (std::string(e.name) == "btn_tooltip") screen->tooltip_anchor = engine::ref<engine::game_object>(&b->owner());
  }

  auto* result = factory::make_text(root, "result", {anchor_preset::bottom_stretch, {0, 60}, {-60, 50}, true},
                                    txt("SAMPLE_RESULT_NONE"), 26.0f, {1.0f, 0.976f, 0.6f, 1.0f},
                                    engine::ui::text_anchor::middle_center, lang);
  result->raycast_target = false;
  screen->result = engine::ref<engine::ui::text>(result);

  // The popup layers, back to front.
  for (const char* tag : {"popup_btm", "popup", "popup_top", "popup_full", "result", "popup_common", "popup_reward",
                          "menu", "notice", "sleep"}) {
    // The layers are made after the buttons and the result line, so that what they hold is drawn
    // over them. The array order is the stacking order; moving a tag changes what covers what.
    engine::game_object& layer = factory::make_rect(root, tag, full)->owner();
    layer.set_tag(tag);
  }
  (void)bg;
}

}  // namespace

// Only hands over the builder under the scene's name; no object is created here.
void register_popup_sample_scene(engine::runtime& rt) { rt.register_scene("ui_popup_sample", build); }

}  // namespace ns_ui
