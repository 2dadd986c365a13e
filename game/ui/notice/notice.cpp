/*
 * Shows short messages over the game: plain toasts, reward toasts and tooltips. The notice_mgr
 * calls pack their arguments and hand them to popup_mgr, toasts by way of a frame timer and
 * tooltips directly; the popup's set_info then unpacks them by position, so both ends must agree
 * on the order. A toast fills its parts, starts its own hide routine and shifts up or down to
 * leave pressable buttons uncovered. A tooltip sizes its bubble to the text and places it beside
 * its target within the safe area.
 */
#include "game/ui/notice/notice.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/utf8.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/util_rect_transform.h"
#include "game/core/util_mgr.h"
#include "game/core/palette/palette.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/widget/widgets.h"

namespace ns_notice {

using ns_popup::popup_enum;

// --- toasts --------------------------------------------------------------------------------

bool notice_abstract::init() {
  // The click block stays off until fill decides, so a toast that has no data yet can't swallow
  // presses.
  util_mgr::instance().set_visible_obj(game_obj_block.get(), false);
  return true;
}

// Shared by both toast kinds. The result of set_duration is ignored: a duration below 0.1 still
// shows the toast but starts no hide routine for it.
bool notice_abstract::fill(const notice_data& in_data) {
  auto& u = util_mgr::instance();
  u.set_text(txt_desc.get(), in_data.str());
  u.set_color(txt_desc.get(), in_data.color());
  set_duration(in_data.duration());
  u.set_visible_obj(game_obj_bg.get(), in_data.is_show_bg());
  u.set_visible_obj(game_obj_block.get(), in_data.is_show_block());
  // Has to follow the visibility calls, since hidden children are left out of the measured box.
  keep_clear_of_buttons();
  return true;
}

// Checks again when the component starts. A toast that is already clear gets an offset of 0 and
// doesn't move, so repeating the call is harmless.
void notice_abstract::start() { keep_clear_of_buttons(); }

namespace {

// Strict comparisons: rects that merely share an edge, such as x 0..10 and 10..20, do not overlap.
bool overlaps(const engine::rect& a, const engine::rect& b) {
  return a.x < b.x_max() && b.x < a.x_max() && a.y < b.y_max() && b.y < a.y_max();
}

// Walks up the parents and counts root itself as inside.
bool is_inside(const engine::game_object* o, const engine::game_object& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// The buttons a press reaches now (nothing drawn over their centre).
std::vector<engine::rect> pressable_button_rects(engine::runtime& rt, const engine::game_object& in_except) {
  std::vector<engine::rect> out;
  auto* es = engine::ui::event_system::current();
  for (auto* s : rt.find_components<engine::ui::selectable>()) {
    const engine::game_object& o = s->owner();
    // Selectables within the toast itself are skipped, otherwise it would try to dodge its own
    // buttons.
    if (!s->is_active_and_enabled() || !s->is_interactable() || !o.active_in_hierarchy() || is_inside(&o, in_except))
      continue;
    auto* r = engine::ui::rect_of(&o);
    if (!r) continue;
    const engine::rect w = r->world_rect();
    if (es) {
      const engine::ui::raycast_result hit = es->raycast({w.x + w.w * 0.5f, w.y + w.h * 0.5f});
      // The hit may be a label or icon below the button, so descendants count as the button.
      // Without an event system this test is skipped and covered buttons are kept too.
      if (!hit.valid() || !is_inside(hit.object, o)) continue;
    }
    out.push_back(w);
  }
  return out;
}

}  // namespace

// Measures one box around the toast's parts, then looks for the nearest vertical offset where it
// touches no button and stays on screen. Returns the shift in world units, or 0 when nothing
// moved, be it because the place was clear, no place was found or there was nothing to measure.
float notice_abstract::keep_clear_of_buttons() {
  auto* root = engine::ui::rect_of(&owner());
  if (!root || !alive()) return 0.0f;
  // The toast's parts: every shown child but the click block.
  std::vector<engine::ui::rect_transform*> parts;
  engine::rect box{};
  bool any = false;
  for (std::size_t i = 0; i < owner().child_count(); ++i) {
    engine::game_object* c = owner().child(i);
    if (!c || c == game_obj_block.get() || !c->active_self()) continue;
    auto* r = engine::ui::rect_of(c);
    if (!r) continue;
    parts.push_back(r);
    const engine::rect w = r->world_rect();
    if (!any) {
      box = w;
      any = true;
    } else {
      const float x0 = std::min(box.x, w.x), y0 = std::min(box.y, w.y);
      box = {x0, y0, std::max(box.x_max(), w.x_max()) - x0, std::max(box.y_max(), w.y_max()) - y0};
    }
  }
  if (!any || !(box.h > 0.0f)) return 0.0f;
  const engine::rect screen = root->world_rect();
  const std::vector<engine::rect> buttons = pressable_button_rects(rt(), owner());
  // Tests the box moved by dy. Only the vertical screen limits matter here because x never
  // changes.
  auto clear_at = [&](float dy) {
    const engine::rect moved{box.x, box.y + dy, box.w, box.h};
    if (moved.y < screen.y || moved.y_max() > screen.y_max()) return false;
    for (const engine::rect& b : buttons)
      if (overlaps(moved, b)) return false;
    return true;
  };
  // Half a box per step, tried alternately up and down: a box 40 high tests 0, +20, -20, +40, -40
  // and so on. The first clear offset wins, so up is preferred at equal distance.
  const float step = box.h * 0.5f;
  float dy = 0.0f;
  bool found = clear_at(0.0f);
  for (int k = 1; !found && k < 64; ++k) {
    for (float d : {step * static_cast<float>(k), -step * static_cast<float>(k)})
      if (!found && clear_at(d)) {
        dy = d;
        found = true;
      }
    // Stops early only once both directions have left the screen; one side may still have room
    // after the other has run out.
    if (box.y + step * static_cast<float>(k) > screen.y_max() && box.y_max() - step * static_cast<float>(k) < screen.y)
      break;
  }
  if (!found || dy == 0.0f) return 0.0f;
  // World points to the parts' own units.
  const float scale = root->size().y > 0.0f ? screen.h / root->size().y : 1.0f;
  // dy is in world units while anchored positions are in the root's units. With a root 720 high
  // that covers 18 world units, scale is 0.025 and a dy of 0.5 becomes 20. The parts are moved,
  // not the root, so the click block stays where it is.
  for (auto* r : parts) r->set_anchored_position(r->anchored_position() + engine::vec2{0.0f, dy / scale});
  return dy;
}

// Restarts the countdown, dropping the previous one so that an old timer can't cut a new message
// short. A refused call returns before that point and leaves a running countdown alone.
bool notice_abstract::set_duration(float in_duration) {
  if (!alive() || destroy_pending() || in_duration < 0.1f) return false;
  if (hide_routine_) stop_routine(hide_routine_);
  hide_routine_ = start_routine(auto_hide(engine::ref<notice_abstract>(this), in_duration));
  return true;
}

engine::routine notice_abstract::auto_hide(engine::ref<notice_abstract> self, float in_duration) {
  co_await engine::wait_realtime(in_duration);
  // The toast may be gone by the time the wait ends, hence the check on the reference.
  if (auto* s = self.get()) {
    // Cleared before hiding so that a later set_duration doesn't try to stop a routine that has
    // already run out.
    s->hide_routine_ = 0;
    s->hide(true, false);
  }
}

namespace {
// Null for a missing or empty list, which the callers turn into a false from set_info before
// touching the toast.
std::shared_ptr<notice_data> data_arg(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return nullptr;
  return util_mgr::instance().convert_to_type<std::shared_ptr<notice_data>>(in_args, 0, nullptr);
}
}  // namespace

bool notice::init() { return notice_abstract::init(); }

bool notice::set_info(const obj_list& in_args) {
  auto d = data_arg(in_args);
  if (!d) return false;
  return fill(*d);
}

bool notice_reward::init() { return notice_abstract::init(); }

bool notice_reward::set_info(const obj_list& in_args) {
  auto d = data_arg(in_args);
  if (!d) return false;
  auto& u = util_mgr::instance();
  // Icon and title go in before fill, because fill ends by measuring the toast's parts.
  u.set_img(img_icon.get(), d->sprite());
  u.set_text(txt_title.get(), d->str_title());
  return fill(*d);
}

// --- tooltip -------------------------------------------------------------------------------------

bool tooltip::init() { return true; }

namespace {

// Bubble limits in the bubble's own units: padding around the text, and the
// smallest and largest box.
constexpr float k_tip_pad_x = 36.0f, k_tip_pad_y = 28.0f;
constexpr float k_tip_min_w = 120.0f, k_tip_max_w = 460.0f;
constexpr float k_tip_min_h = 60.0f, k_tip_max_h = 220.0f;
// World distance between the bubble and its target, and the bubble and the
// screen edge.
constexpr float k_tip_gap = 10.0f;

// The screen's safe area in world units (y up); the whole screen when the
// device reports none.
engine::rect screen_safe_world(const engine::rect& in_screen) {
  const engine::runtime* rt = engine::runtime::current_or_null();
  const engine::input* in = rt ? engine::input::find(*rt) : nullptr;
  if (!in) return in_screen;
  const engine::vec2 size = in->screen_size();
  const engine::rect safe = in->safe_area();  // measured from the top edge
  // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
  if (!(size.x > 0.0f) || !(size.y > 0.0f) || !(safe.w > 0.0f) || !(safe.h > 0.0f)) return in_screen;
  const float sx = in_screen.w / size.x, sy = in_screen.h / size.y;
  // Flips the y axis: the strip below the safe area is size.y - safe.y - safe.h. On a 2000 pixel
  // high screen with safe.y 100 and safe.h 1700 that is 200 pixels, which becomes the bottom inset
  // in world units.
  return {in_screen.x + safe.x * sx, in_screen.y + (size.y - safe.y - safe.h) * sy, safe.w * sx, safe.h * sy};
}

}  // namespace

engine::vec2 tooltip::place_box(const engine::rect& in_bounds, const engine::rect& in_target, engine::vec2 in_size) {
  const float gap = k_tip_gap;
  const float cx = in_target.x + in_target.w * 0.5f, cy = in_target.y + in_target.h * 0.5f;
  const float hw = in_size.x * 0.5f, hh = in_size.y * 0.5f;
  // A box too large for the bounds makes lo exceed hi, which std::clamp does not allow; it is
  // centred instead. With bounds 0..100 and a width of 120, lo is 70, hi is 30 and the result is
  // 50.
  const auto clamp_axis = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi); };
  const float lo_x = in_bounds.x + gap + hw, hi_x = in_bounds.x_max() - gap - hw;
  const float lo_y = in_bounds.y + gap + hh, hi_y = in_bounds.y_max() - gap - hh;
  // Above the target, else below, else to its right, else to its left; the
  // side with the most room when none fits.
  const float room_up = in_bounds.y_max() - in_target.y_max(), room_down = in_target.y - in_bounds.y;
  const float room_right = in_bounds.x_max() - in_target.x_max(), room_left = in_target.x - in_bounds.x;
  // The gap counts twice, once towards the target and once towards the screen edge.
  const float need_v = in_size.y + gap * 2.0f, need_h = in_size.x + gap * 2.0f;
  engine::vec2 c{};
  if (room_up >= need_v) {
    c = {clamp_axis(cx, lo_x, hi_x), in_target.y_max() + gap + hh};
  } else if (room_down >= need_v) {
    c = {clamp_axis(cx, lo_x, hi_x), in_target.y - gap - hh};
  } else if (room_right >= need_h) {
    c = {in_target.x_max() + gap + hw, clamp_axis(cy, lo_y, hi_y)};
  } else if (room_left >= need_h) {
    c = {in_target.x - gap - hw, clamp_axis(cy, lo_y, hi_y)};
  } else {
    const float best = std::max({room_up, room_down, room_right, room_left});
    // Exact comparison is fine here, as best is a copy of one of the four values. Ties resolve in
    // the same order as above: up, down, right, left.
    if (best == room_up) c = {cx, in_target.y_max() + gap + hh};
    else if (best == room_down) c = {cx, in_target.y - gap - hh};
    else if (best == room_right) c = {in_target.x_max() + gap + hw, cy};
    else c = {in_target.x - gap - hw, cy};
  }
  // Never past the screen edge, whatever that covers.
  return {clamp_axis(c.x, lo_x, hi_x), clamp_axis(c.y, lo_y, hi_y)};
}

bool tooltip::set_info(const obj_list& in_args) {
  // Text and position are required. The target rect in slot 2 is optional and defaults to an empty
  // rect at the position, so the bubble is then placed around a point.
  if (!in_args || in_args->size() < 2) return false;
  auto& u = util_mgr::instance();
  did_set_pos_exception_ = false;
  contents_width_prev_ = 0.0f;
  contents_height_prev_ = 0.0f;
  u.set_text(txt_desc.get(), u.convert_to_type<std::string>(in_args, 0, std::string()));
  layout_refresh::dispatch_refresh();
  const engine::vec3 pos = u.convert_to_type<engine::vec3>(in_args, 1, engine::vec3{});
  const engine::rect target = u.convert_to_type<engine::rect>(in_args, 2, engine::rect{pos.x, pos.y, 0.0f, 0.0f});
  auto* c = transform_contents.get();
  if (!c) return true;
  auto& ur = util_rect_transform::instance();
  // Size the box to its text: one line as wide as it needs, wrapped past the
  // widest box.
  if (auto* t = txt_desc.get()) {
    // Padding is added before clamping: a text 600 wide asks for 636 and gets 460, while one 50
    // wide asks for 86 and gets 120.
    const float w = std::clamp(t->preferred_width() + k_tip_pad_x, k_tip_min_w, k_tip_max_w);
    // The width must be set before preferred_height is read, since the height depends on where the
    // text wraps.
    ur.set_size(c, w, 0.0f);
    const float h = std::clamp(t->preferred_height() + k_tip_pad_y, k_tip_min_h, k_tip_max_h);
    ur.set_size(c, w, h);
  }
  contents_width_prev_ = c->size().x;
  contents_height_prev_ = c->size().y;
  // Beside its target, inside the screen's safe area.
  const engine::rect screen = ur.get_world_rect(&owner());
  const auto* root_rt = engine::ui::rect_of(&owner());
  // Converts the bubble's own units to world units, which place_box works in; the fallback of 1
  // avoids dividing by a zero width.
  const float scale = root_rt && root_rt->size().x > 0.0f ? screen.w / root_rt->size().x : 1.0f;
  const engine::vec2 centre =
      place_box(screen_safe_world(screen), target, {c->size().x * scale, c->size().y * scale});
  const engine::vec3 now = c->owner().transform().position();
  const engine::vec3 box_centre = ur.get_world_pos_center(c);
  // Moves by the difference between the centres rather than assigning the centre, because the
  // transform's position need not be the middle of the box.
  c->owner().transform().set_position(now + engine::vec3{centre.x - box_centre.x, centre.y - box_centre.y, 0.0f});
  return true;
}

// --- facade ---------------------------------------------------------------------------------------

notice_mgr& notice_mgr::instance() {
  static notice_mgr inst;
  return inst;
}

// Returns the result of starting the timer; whether the popup really opened is not reported, as
// that happens inside the callback.
bool notice_mgr::show_notice(const std::string& in_str, float in_r, float in_g, float in_b, float in_a,
                             float in_duration, bool in_is_show_bg, bool in_is_show_block) {
  if (in_str.empty()) return false;
  auto data = std::make_shared<notice_data>(in_str, engine::color{in_r, in_g, in_b, in_a}, in_duration, in_is_show_bg,
                                            in_is_show_block);
  const int frames = game_info_mgr::instance().is_pause() ? 0 : 1;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      "notice_delay", frames,
      [data](const obj_list&) {
        // The callback holds its own shared pointer to the data, which therefore outlives this
        // call.
        ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::NOTICE, {obj(data)});
      },
      nullptr, true);
}

bool notice_mgr::show_notice(const std::string& in_str) {
  return show_notice(in_str, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, true, false);
}

float notice_mgr::reading_time(const std::string& in_str) {
  // A Hangul syllable carries about as much as one and a half letters.
  const std::string plain = engine::ui::strip_rich_text(in_str);
  float chars = 0.0f;
  // Advances by the decoded length, or by one byte when the decoder reports 0, so the loop can't
  // stall. Ten Hangul syllables count as 15.
  for (std::size_t i = 0, len = 0; i < plain.size(); i += len == 0 ? 1 : len)
    chars += engine::ui::utf8::is_hangul(engine::ui::utf8::decode(plain, i, &len)) ? 1.5f : 1.0f;
  // The first READ_CHARS_PER_SECOND characters are covered by the minimum; three times that many
  // add two seconds, before the cap.
  const float t = READ_TIME_MIN + std::max(0.0f, chars - READ_CHARS_PER_SECOND) / READ_CHARS_PER_SECOND;
  return std::min(t, READ_TIME_MAX);
}

bool notice_mgr::show_notice_to_read(const std::string& in_str) {
  return show_notice(in_str, 1.0f, 1.0f, 1.0f, 1.0f, reading_time(in_str), true, false);
}

bool notice_mgr::show_error_notice(const std::string& in_lang_key) {
  auto& lm = lang_mgr::instance();
  // An empty key becomes ERROR_NONE here, and a lookup that yields an empty text gets the same
  // fallback in the next method.
  return show_error_notice_using_str(lm.get_text(in_lang_key.empty() ? "ERROR_NONE" : in_lang_key));
}

bool notice_mgr::show_error_notice_using_str(const std::string& in_str) {
  const std::string s = in_str.empty() ? lang_mgr::instance().get_text("ERROR_NONE") : in_str;
  // The warning red that reads on the toast's night panel.
  const engine::color c = ns_palette::light_warn;
  return show_notice(s, c.r, c.g, c.b, c.a, 1.5f, true, false);
}

// 999 seconds stands for "until told otherwise": the caller is expected to end it with hide_notice
// when loading is done.
bool notice_mgr::show_notice_load_info_ing(bool in_is_show_block) {
  return show_notice(lang_mgr::instance().get_text("LOAD_INFO_ING"), 1.0f, 1.0f, 1.0f, 1.0f, 999.0f, true,
                     in_is_show_block);
}

bool notice_mgr::noti_toggle_lock(bool in_is_lock) {
  return show_notice(lang_mgr::instance().get_text(in_is_lock ? "LOCK_NOTI" : "UNLOCK_NOTI"));
}

bool notice_mgr::show_notice_reward(std::shared_ptr<notice_data> in_data) {
  if (!in_data) return false;
  const int frames = game_info_mgr::instance().is_pause() ? 0 : 1;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      "notice_reward_delay", frames,
      [in_data](const obj_list&) {
        auto& pm = ns_popup::popup_mgr::instance();
        // Puts away a reward toast that is still up before opening the next, within the same
        // callback.
        pm.hide(popup_enum::index::NOTICE_REWARD, false, false);
        pm.show_using_params(popup_enum::index::NOTICE_REWARD, {obj(in_data)});
      },
      nullptr, true);
}

bool notice_mgr::show_notice_skill_levelup(int in_skill_index, const std::string& in_skill_name,
                                           std::shared_ptr<const engine::sprite> in_skill_pic) {
  if (in_skill_index < 0) return false;
  auto& lm = lang_mgr::instance();
  auto& u = util_mgr::instance();
  std::string title = lm.get_text("SKILL_LEVELUP_NOTI");
  const std::string name = u.str_color(in_skill_name, "#FFF999");
  // Replaces the first "{0}", three characters long, with the coloured name. A translation without
  // the placeholder is shown as it is.
  if (auto p = title.find("{0}"); p != std::string::npos) title.replace(p, 3, name);
  return show_notice_reward(std::make_shared<notice_data>(title, lm.get_text("SKILL_LEVELUP_NOTI_DESC"),
                                                          engine::color{1.0f, 1.0f, 1.0f, 1.0f},
                                                          std::move(in_skill_pic), 1.5f, true,
                                                          false));
}

// Covers both toast kinds and returns true even if neither was showing; tooltips have their own
// call.
bool notice_mgr::hide_notice() {
  auto& pm = ns_popup::popup_mgr::instance();
  pm.hide(popup_enum::index::NOTICE, true, false);
  pm.hide(popup_enum::index::NOTICE_REWARD, true, false);
  return true;
}

bool notice_mgr::show_tooltip(engine::component* in_component, const std::string& in_str) {
  if (!in_component) return false;
  return show_tooltip(&in_component->owner(), in_str);
}

bool notice_mgr::show_tooltip(engine::game_object* in_game_obj, const std::string& in_str) {
  if (!in_game_obj || in_str.empty()) return false;
  auto* r = engine::ui::rect_of(in_game_obj);
  if (!r) return false;
  const engine::vec3 pos = util_rect_transform::instance().get_world_pos_center(r);
  const engine::rect target = util_rect_transform::instance().get_world_rect(in_game_obj);
  // The order matches tooltip::set_info: text, centre, then the target's world rect to stay
  // beside.
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::TOOLTIP, {in_str, pos, target});
}

bool notice_mgr::hide_tooltip() { return ns_popup::popup_mgr::instance().hide(popup_enum::index::TOOLTIP, true, false); }

}  // namespace ns_notice
