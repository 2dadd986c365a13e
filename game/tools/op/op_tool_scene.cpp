/*
 * Builds the whole operator tool scene in code: a root object, the controller, a top screen with a
 * server line and two tabs, one panel behind each tab, and the popup layers. Each step adds a
 * component and then fills its widget pointers, so the root stays inactive until the end. The
 * object names matter as much as the pointers, because the user panel later finds its tabs and
 * data panels by name. Clicks go from a button through add_button's listener to a method of the
 * panel's component.
 */
#include "game/tools/op/op_tool_scene.h"

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/tools/op/account_copy/part_account_copy.h"
#include "game/tools/op/controller.h"
#include "game/tools/op/user/basic/part_basic.h"
#include "game/tools/op/user/part_user.h"
#include "game/tools/tool_widgets.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/skin/skin.h"

namespace ns_tool_op {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

namespace {

// A panel under the top screen, below its server line and tabs.
engine::game_object& make_panel(engine::game_object& in_parent, const char* in_name) {
  // The size delta makes the panel 120 shorter than its parent, and the -60 offset moves it down
  // by half of that, so the whole gap is at the top. The tab row ends 116 below the top (centre
  // 90, height 52), which leaves 4 units between them.
  engine::game_object& p =
      factory::make_rect(in_parent, in_name, {anchor_preset::stretch_all, {0.0f, -60.0f}, {0.0f, -120.0f}, true})->owner();
  ns_skin::panel(p, "bg", ns_skin::full(), "panel_dark");
  return p;
}

// A button whose click calls a panel's operation.
template <class P>
void add_button(engine::game_object& in_parent, P* in_part, const char* in_name, engine::vec2 in_pos, const char* in_label,
                void (P::*in_action)()) {
  engine::ui::button* b = ns_tools::make_button(in_parent, in_name, {anchor_preset::top_left, in_pos, {200.0f, 52.0f}, true},
                                                in_label);
  // The listener keeps a ref and tests it on each click, so a click that finds no component does
  // nothing.
  engine::ref<P> part(in_part);
  b->on_click.add_listener([part, in_action] {
    if (part) (part.get()->*in_action)();
  });
}

void build_user_panel(engine::game_object& in_top) {
  engine::game_object& p = make_panel(in_top, "user");
  p.set_active(false);
  auto* part = p.add_component<user::part_user>();
  // Positions are widget centres: this input spans 20 to 320, the first button column 340 to 540
  // and the second 560 to 760, which keeps gaps of 20.
  part->input_nickname = ns_tools::make_input(p, "input_nickname", {anchor_preset::top_left, {170.0f, -40.0f}, {300.0f, 52.0f}, true}, "닉네임");
  add_button(p, part, "btn_load", {440.0f, -40.0f}, "닉네임으로 불러오기", &user::part_user::onLoadClick);
  part->input_uid = ns_tools::make_input(p, "input_uid", {anchor_preset::top_left, {170.0f, -104.0f}, {300.0f, 52.0f}, true}, "UID");
  add_button(p, part, "btn_load_uid", {440.0f, -104.0f}, "UID로 불러오기", &user::part_user::onLoadUsingUidClick);
  add_button(p, part, "btn_reset", {660.0f, -40.0f}, "다시 가져오기", &user::part_user::onResetClick);
  add_button(p, part, "btn_accept", {660.0f, -104.0f}, "작업 저장", &user::part_user::onAcceptClick);
  // Must come after the add_button call that creates btn_accept. The part switches this object on
  // and off with the work state.
  part->game_obj_btn_accept = p.find_child("btn_accept");
  // part_user::init looks this child up by the name "tab" and searches for the item_ objects in
  // it.
  engine::game_object& tab =
      factory::make_rect(p, "tab", {anchor_preset::top_left, {130.0f, -170.0f}, {220.0f, 48.0f}, true})->owner();
  // The single tab of the row, so it takes the full width. Its name is "item_" plus the word
  // "basic" from part_user's table; another data tab needs a matching item_ object here and a
  // part_ object on the panel.
  ns_tools::make_tab(tab, "item_basic", 0, 1);
  // The top edge lies 230 below the panel's top (half of 240 plus 110), clear of the tab row that
  // ends at 194; 10 remain at the bottom and 20 on each side.
  engine::game_object& basic =
      factory::make_rect(p, "part_basic", {anchor_preset::stretch_all, {0.0f, -110.0f}, {-40.0f, -240.0f}, true})->owner();
  auto* b = basic.add_component<user::basic::part_basic>();
  b->txt_desc = ns_tools::make_label(basic, "txt_desc", ns_skin::full(), "");
  b->txt_help = ns_tools::make_label(basic, "txt_help", {anchor_preset::bottom_stretch, {0.0f, 20.0f}, {0.0f, 40.0f}, true}, "");
}

void build_account_copy_panel(engine::game_object& in_top) {
  engine::game_object& p = make_panel(in_top, "account_copy");
  p.set_active(false);
  auto* part = p.add_component<account_copy::part_account_copy>();
  ns_tools::make_label(p, "txt_from", {anchor_preset::top_left, {110.0f, -40.0f}, {180.0f, 52.0f}, true}, "라이브 원본 UID", 20.0f,
                       engine::ui::text_anchor::middle_left);
  part->input_uid_from = ns_tools::make_input(p, "input_uid_from", {anchor_preset::top_left, {370.0f, -40.0f}, {300.0f, 52.0f}, true}, "UID");
  ns_tools::make_label(p, "txt_to", {anchor_preset::top_left, {110.0f, -104.0f}, {180.0f, 52.0f}, true}, "테스트 대상 UID", 20.0f,
                       engine::ui::text_anchor::middle_left);
  part->input_uid_to = ns_tools::make_input(p, "input_uid_to", {anchor_preset::top_left, {370.0f, -104.0f}, {300.0f, 52.0f}, true}, "UID");
  // Its height of -72 is midway between the two input rows at -40 and -104.
  add_button(p, part, "btn_process", {640.0f, -72.0f}, "복사하기", &account_copy::part_account_copy::onProcessClick);
}

}  // namespace

void build_scene(engine::runtime& rt) {
  engine::game_object& root = *ns_ui::screen::make_screen_root(rt, SCENE_NAME).root;
  // Built inactive: every component wakes once its references are wired.
  root.set_active(false);
  root.create_child("controller")->add_component<controller>();

  engine::game_object& top =
      factory::make_rect(root, "control", {anchor_preset::stretch_all, {0.0f, 0.0f}, {-40.0f, -40.0f}, true})->owner();
  auto* c = top.add_component<control>();
  c->txt_server_type = ns_tools::make_label(top, "txt_server_type", {anchor_preset::top_stretch, {0.0f, -28.0f}, {0.0f, 56.0f}, true},
                                            "", 20.0f, engine::ui::text_anchor::middle_left);
  engine::game_object& tab =
      factory::make_rect(top, "tab", {anchor_preset::top_left, {210.0f, -90.0f}, {420.0f, 52.0f}, true})->owner();
  // Two tabs share the 420 wide row, so each covers 210 before make_tab takes off its gap.
  ns_tools::make_tab(tab, "item_user", 0, 2);
  ns_tools::make_tab(tab, "item_account_copy", 1, 2);
  build_user_panel(top);
  build_account_copy_panel(top);

  ns_ui::screen::make_popup_layers(root);
  // The two panels were switched off on their own, so they stay hidden when the root wakes.
  root.set_active(true);
}

}  // namespace ns_tool_op
