// The battle test tool's engine scene, built in code: the controller with
// the data-table loader, the attack and defence lists side by side, the
// battle button and the result lines.
#include "engine/core/runtime.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "game/scenes/startup/loaders.h"
#include "game/tools/battle/battle_tool.h"
#include "game/tools/tool_widgets.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/skin/skin.h"

namespace ns_tool_battle {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

namespace {

// Builds one side's box, 560 wide and centred in_x from the parent's middle. At -300 the box runs
// from -580 to -20 and at 300 from 20 to 580, which leaves a gap of 40 between the two.
skill_list* build_skill_list(engine::game_object& in_parent, const char* in_name, int in_turn_type, float in_x) {
  engine::game_object& obj =
      factory::make_rect(in_parent, in_name, {anchor_preset::middle_center, {in_x, 20.0f}, {560.0f, 520.0f}, true})->owner();
  ns_skin::panel(obj, "bg", ns_skin::full(), "panel_dark");
  auto* list = obj.add_component<skill_list>();
  // Needed before the list's init, which picks the title from it: 0 gives "Attack", 1 "Defense",
  // anything else no title.
  list->turn_type = in_turn_type;
  list->txt_title = ns_tools::make_label(obj, "txt_title", {anchor_preset::top_stretch, {0.0f, -30.0f}, {-40.0f, 44.0f}, true}, "",
                                         28.0f, engine::ui::text_anchor::middle_center);
  engine::ui::dropdown* dd =
      factory::make_dropdown(obj, "dd_skill", {anchor_preset::top_stretch, {0.0f, -90.0f}, {-40.0f, 52.0f}, true}, {}, 20.0f, "ko");
  // The selector sits on the drop-down's own object and reaches it through this pointer; without
  // it option_count stays 0 and no skill counts as selected.
  auto* d = dd->owner().add_component<dd_skill>();
  d->dropdown_ = dd;
  list->dd_skill_ = d;
  list->input_lv = ns_tools::make_input(obj, "input_lv", {anchor_preset::top_left, {120.0f, -152.0f}, {200.0f, 52.0f}, true}, "LV");
  // The text stretches with its box, so the negative size is a margin: 560 by 520 less 40 and 220
  // leaves 520 by 300. The shift down by 100 keeps the top free for the title, the drop-down and
  // the level.
  list->txt_skill_info = ns_tools::make_label(obj, "txt_skill_info", {anchor_preset::stretch_all, {0.0f, -100.0f}, {-40.0f, -220.0f}, true},
                                              "", 22.0f);
  return list;
}

}  // namespace

void build_scene(engine::runtime& rt) {
  engine::game_object& root = *ns_ui::screen::make_screen_root(rt, SCENE_NAME).root;
  // Built inactive: every component wakes once its references are wired.
  root.set_active(false);
  engine::game_object* ctrl = root.create_child("controller");
  auto* c = ctrl->add_component<controller>();
  // The controller's routine gives up without a loader, and then no table is loaded.
  c->json_loader = ctrl->add_component<ns_scene_login::json_loader>();

  engine::game_object& part = factory::make_rect(root, "part_default", ns_skin::full())->owner();
  // The lists and texts are wired before the panel wakes.
  part.set_active(false);
  auto* p = part.add_component<part_default>();
  p->skill_atk = build_skill_list(part, "skill_atk", 0, -300.0f);
  p->skill_def = build_skill_list(part, "skill_def", 1, 300.0f);
  p->txt_desc = ns_tools::make_label(part, "txt_desc", {anchor_preset::bottom_stretch, {0.0f, 110.0f}, {-80.0f, 40.0f}, true}, "", 22.0f,
                                     engine::ui::text_anchor::middle_center);
  p->txt_result = ns_tools::make_label(part, "txt_result", {anchor_preset::bottom_stretch, {0.0f, 70.0f}, {-80.0f, 40.0f}, true}, "",
                                       22.0f, engine::ui::text_anchor::middle_center);
  engine::ui::button* battle = ns_tools::make_button(part, "btn_battle", {anchor_preset::bottom_center, {0.0f, 30.0f}, {220.0f, 52.0f}, true},
                                                     "Battle");
  // The button keeps a ref and not the bare pointer, so a click after the panel is gone is
  // ignored.
  engine::ref<part_default> ref(p);
  battle->on_click.add_listener([ref] {
    if (ref) ref->onBattleClick();
  });
  // Only the panel's own flag goes up here: it stays inactive in the hierarchy until the root is
  // switched on below.
  part.set_active(true);

  ns_ui::screen::make_popup_layers(root);
  root.set_active(true);
}

}  // namespace ns_tool_battle
