#include "game/tools/op/op_tool_scene.h"

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/tools/op/controller.h"
#include "game/tools/tool_widgets.h"
#include "game/ui/sample/sample_screen.h"
#include "game/ui/skin/skin.h"

namespace ns_tool_op {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

void build_scene(engine::runtime& rt) {
  engine::game_object& root = *ns_ui::sample::make_screen_root(rt, SCENE_NAME).root;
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
  ns_tools::make_tab(tab, "item_user", 0, 2);
  ns_tools::make_tab(tab, "item_account_copy", 1, 2);

  ns_ui::sample::make_popup_layers(root);
  root.set_active(true);
}

}  // namespace ns_tool_op
