/*
 * Builds the content-unlock announcement and drives it from opening to closing. Registration ties
 * build_popup to a template; the builder creates the panel, labels, icon and animator and stores
 * handles to them in the component. init starts the close guard, and set_info looks up the table
 * row, fills the widgets through the setters, then plays the opening animation and the sound. The
 * methods share only those handles, and each checks its own before use or hands it to a helper.
 */
#include "game/economy/unlock/unlock_popup.h"

#include <memory>

#include "engine/core/runtime.h"
#include "engine/motion/animator.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/economy/unlock/contents_unlock_mgr.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/sound/sound_helper.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_contents_unlock {

namespace {

util_mgr& u() { return util_mgr::instance(); }

using engine::ui::anchor_preset;
namespace factory = engine::ui::factory;

// The announcement pops in from a smaller size and shrinks away.
std::shared_ptr<engine::animation_clip> clip(const char* in_name, float in_from, float in_to) {
  // The curve ends at the same 0.25 seconds as the clip, so the two numbers must change together;
  // otherwise the scale stops early or never reaches in_to.
  auto c = std::make_shared<engine::animation_clip>();
  c->name = in_name;
  c->length = 0.25f;
  c->loop = false;
  c->properties.push_back({"panel", "scale", engine::curve::line(0.0f, in_from, 0.25f, in_to)});
  return c;
}

void build_popup(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<contents_unlock_popup>();
  engine::ui::text* title = nullptr;
  auto& panel = ns_ui::parts::make_dialog_panel(root, 600.0f, 520.0f, title);
  title->set_text(lang_mgr::instance().get_text("CONTENTS_UNLOCK_TITLE"));
  auto* icon = factory::make_image(panel, "img_icon", {anchor_preset::top_center, {0, -110}, {140, 140}, true});
  // The icon is decoration, so it is taken out of pointer hit tests.
  icon->raycast_target = false;
  p->img_icon_ = engine::ref(icon);
  auto* name = ns_ui::parts::make_label(panel, "txt_name", {anchor_preset::top_center, {0, -270}, {520, 46}, true}, 32.0f,
                                        ns_skin::ink);
  p->txt_name_ = engine::ref(name);
  auto* desc = ns_ui::parts::make_label(panel, "txt_desc", {anchor_preset::top_center, {0, -350}, {520, 100}, true}, 24.0f,
                                        ns_skin::muted);
  p->txt_desc_ = engine::ref(desc);
  auto* close_msg = ns_ui::parts::make_label(panel, "txt_close", {anchor_preset::bottom_center, {0, 26}, {520, 30}, true},
                                             20.0f, ns_skin::muted);
  close_msg->set_text(lang_mgr::instance().get_text("CONTENTS_UNLOCK_CLOSE_MSG"));
  // The handle is to the owning object, not the text, because the close guard shows and hides the
  // hint as a whole.
  p->game_obj_close_msg_ = engine::ref(&close_msg->owner());
  auto* a = root.add_component<engine::animator>();
  // The state names are the constants ani_show and ani_hide ask for, so both sides must use them.
  // Showing grows the panel from 0.6 to full size, so its 600 by 520 starts as 360 by 312; hiding
  // runs the same range backwards.
  a->add_state(contents_unlock_popup::ANI_NAME_SHOW, clip(contents_unlock_popup::ANI_NAME_SHOW, 0.6f, 1.0f));
  a->add_state(contents_unlock_popup::ANI_NAME_HIDE, clip(contents_unlock_popup::ANI_NAME_HIDE, 1.0f, 0.6f));
  // Keeps the animation moving while game time is slowed or paused, in step with the real-time
  // wait of the close guard.
  a->unscaled_time = true;
  p->animator_ = engine::ref(a);
}

}  // namespace

void register_unlock_templates(engine::runtime& rt) {
  // The announcement of an opened content, from the deferred popup queue.
  ns_popup::register_popup(rt,
                           {ns_popup::popup_enum::index::CONTENTS_UNLOCK, "prefab/ui/popup/unlock", "contents_unlock",
                            "contents_unlock", ns_popup::popup_enum::layer::POPUP_TOP},
                           build_popup);
}

bool contents_unlock_popup::init() {
  // The guard time counts from here, not from set_info, so it runs whether or not valid arguments
  // arrive.
  start_routine(close_enable_after_delay());
  return true;
}

engine::routine contents_unlock_popup::close_enable_after_delay() {
  // Tap closing and its hint switch together, both off and then both on, so the hint never invites
  // a tap that would be refused.
  set_is_hide_when_click_dark_layer(false);
  u().set_visible_obj(game_obj_close_msg_.get(), false);
  co_await engine::wait_realtime(CLOSE_GUARD_SEC);
  set_is_hide_when_click_dark_layer(true);
  u().set_visible_obj(game_obj_close_msg_.get(), true);
}

bool contents_unlock_popup::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  // The fallback of -1 lands in the negative check below, so an unusable argument is refused while
  // row 0 stays valid. Each early return comes before the widgets, animation and sound are
  // touched.
  const int pos = u().convert_to_type<int>(in_args, 0, -1);
  if (pos < 0) return false;
  const auto row = contents_unlock_mgr::instance().get_data(pos);
  if (!row) return false;
  const int type = static_cast<int>(row->type());
  // The setters' results are not checked: a missing icon or label does not keep the rest of the
  // announcement from showing.
  set_icon(type);
  set_name(type);
  set_desc(type);
  ani_show();
  ns_sound::sound_helper::instance().play_effect_reward();
  return true;
}

bool contents_unlock_popup::set_icon(int in_type) {
  auto* img = img_icon_.get();
  if (!img) return false;
  return u().set_img(img, contents_unlock_mgr::instance().get_pic(static_cast<unlock_type>(in_type)));
}

bool contents_unlock_popup::set_name(int in_type) {
  auto* t = txt_name_.get();
  if (!t) return false;
  t->set_text(contents_unlock_mgr::instance().str_contents_name(static_cast<unlock_type>(in_type)));
  return true;
}

bool contents_unlock_popup::set_desc(int in_type) {
  auto* t = txt_desc_.get();
  if (!t) return false;
  t->set_text(contents_unlock_mgr::instance().str_contents_desc(static_cast<unlock_type>(in_type)));
  return true;
}

bool contents_unlock_popup::ani_play(const char* in_name) {
  auto* a = animator_.get();
  // Without an animator, or for a name that was not added as a state, nothing plays and the result
  // is false.
  return a && a->has_state(in_name) && a->play(in_name);
}

}  // namespace ns_contents_unlock
