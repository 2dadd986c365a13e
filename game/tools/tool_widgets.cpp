/*
 * Gives the tool screens their window setup, Korean texts and skinned widgets. The makers build
 * objects under a given parent and return the object or component, so the caller can wire it into
 * its own part. make_tab is the one that assembles several pieces itself; the others pass fixed
 * skin choices on.
 */
#include "game/tools/tool_widgets.h"

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/lang/lang_mgr.h"
#include "game/ui/skin/skin.h"
#include "game/ui/tab/tab.h"

namespace ns_tools {

namespace factory = engine::ui::factory;

void set_window(engine::runtime& rt, int in_width, int in_height, int in_frame_rate) {
  // The renderer may be absent, and only a window backend is resized; the frame rate below is set
  // in either case.
  if (auto* screen = engine::renderer::find(rt);
      screen && screen->config().mode == engine::renderer_config::backend::window) {
    screen->set_fullscreen(false);
    screen->set_size(in_width, in_height);
  }
  rt.set_target_frame_rate(in_frame_rate);
}

void load_korean_texts() {
  auto& lm = lang_mgr::instance();
  lm.init_base(true, lang_enum::lang_type::KR);
  lm.init_asset_using_resource(lang_enum::lang_type::KR);
}

engine::game_object& make_tab(engine::game_object& in_parent, const std::string& in_name, int in_index, int in_count) {
  // Each tab takes an equal share of the parent's width; a count of 0 or less is treated as 1 to
  // avoid dividing by zero.
  const float w = 1.0f / static_cast<float>(in_count > 0 ? in_count : 1);
  engine::game_object& tab = factory::make_rect(in_parent, in_name, ns_skin::full())->owner();
  auto* r = engine::ui::rect_of(&tab);
  // Tab 1 of 2 is anchored from 0.5 to 1.0. In a 420 wide row that is 210, and the size delta
  // below cuts it to 202, leaving a gap between neighbours.
  r->set_anchors({w * static_cast<float>(in_index), 0.0f}, {w * static_cast<float>(in_index + 1), 1.0f});
  r->set_anchored_position({0.0f, 0.0f});
  r->set_size_delta({-8.0f, 0.0f});
  engine::ui::image* look = ns_skin::panel(tab, "bg", ns_skin::full(), "tab_normal");
  auto* btn = tab.add_component<engine::ui::button>();
  // The button's target graphic is the tab's own background panel.
  btn->set_target_graphic(look);
  auto* t = tab.add_component<tab_button2>();
  t->btn_ = btn;
  // The text starts empty; part_user::init, for one, hands its labels to add_tab.
  t->txt_ = ns_skin::text(tab, "txt", ns_skin::full(), "", 22.0f, ns_skin::ink);
  // A gold bar 6 high along the bottom edge, with its centre 3 above it; the tab component gets it
  // as its selection mark.
  t->game_obj_select_ = &ns_skin::panel(tab, "select", {engine::ui::anchor_preset::bottom_stretch, {0.0f, 3.0f}, {-16.0f, 6.0f}, true},
                                        "white", ns_skin::gold)
                              ->owner();
  return tab;
}

engine::ui::text* make_label(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                             const std::string& in_text, float in_size, engine::ui::text_anchor in_align) {
  return ns_skin::text(in_parent, in_name, in_p, in_text, in_size, ns_skin::paper, in_align);
}

engine::ui::button* make_button(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                                const std::string& in_label) {
  return ns_skin::button(in_parent, in_name, in_p, "blue", in_label, 22.0f);
}

engine::ui::input_field* make_input(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                                    const std::string& in_placeholder) {
  return factory::make_input_field(in_parent, in_name, in_p, in_placeholder, 22.0f, "ko");
}

}  // namespace ns_tools
