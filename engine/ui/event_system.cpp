/*
 * Turns pointer positions and button changes into calls on handler interfaces, and keeps
 * per-pointer state between events. Each frame the input-phase system fits canvases, reads touches
 * or the mouse, and feeds them through the same pointer functions that tests call directly. Those
 * functions store the position, cast a ray through the canvases, then update hover, press or drag
 * from the hit. State lives in maps keyed by pointer id, so a press, its moves and its release
 * must use the same id. Handlers may destroy objects, so targets are held as refs and read again
 * after calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// Live systems of every runtime, added in awake and removed in on_destroy. Lookups therefore have
// to compare the runtime as well.
std::vector<event_system*> g_systems;

// One graphic in draw order, with the raycast state its canvas groups gave it.
struct hit_entry {
  graphic* g;
  bool blocks;
};

// Appends an object's graphics before those of its children, so a later entry is drawn over an
// earlier one. `blocks` is passed by value, so a group affects its own subtree and not its
// siblings.
void collect(game_object& o, bool blocks, bool is_root, std::vector<hit_entry>& out) {
  if (!o.active_in_hierarchy()) return;
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    // A nested canvas that sorts itself ends the walk here and its subtree adds nothing to this
    // canvas. `is_root` lets the canvas being collected through.
    if (auto* cv = component::as<canvas>(c.get()); cv && !is_root && cv->sorts_itself()) return;
    if (auto* grp = component::as<canvas_group>(c.get())) {
      // Under a parent that does not block, a group with blocks_raycasts set still yields false,
      // unless it ignores parent groups; then its own flag alone decides.
      blocks = grp->ignore_parent_groups ? grp->blocks_raycasts : (blocks && grp->blocks_raycasts);
    }
  }
  // A second pass, so that a group placed after a graphic in the component list still applies to
  // that graphic.
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (auto* g = component::as<graphic>(c.get())) out.push_back({g, blocks});
  }
  for (std::size_t i = 0; i < o.child_count(); ++i) collect(*o.child(i), blocks, false, out);
}

// Tests the point against every enabled mask from the object itself up to the root; one miss
// rejects it. No masks means inside.
bool inside_masks(const game_object& obj, vec2 screen_point) {
  for (const game_object* o = &obj; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* m = component::as<rect_mask>(c.get());
      if (!m || !m->enabled() || m->destroy_pending()) continue;
      const rect_transform* rt = rect_of(o);
      if (!rt) continue;
      vec2 local;
      // A point that cannot be mapped into the mask's rectangle counts as outside.
      if (!screen_point_to_local_point_in_rectangle(*rt, screen_point, local)) return false;
      const rect r = rt->local_rect();
      // Padding shrinks the accepted area and its edges count as inside: with r.x = 0 and
      // padding_left = 10, a local x of 5 misses and 10 hits.
      if (local.x < r.x + m->padding_left || local.x > r.x_max() - m->padding_right ||
          local.y < r.y + m->padding_bottom || local.y > r.y_max() - m->padding_top)
        return false;
    }
  }
  return true;
}

// Common ancestor of two objects (null when in different trees).
game_object* common_root(game_object* a, game_object* b) {
  // Climbs from `a` and stops at the first object that is `b` or contains it, so the result may be
  // `a` or `b` itself.
  for (game_object* x = a; x; x = x->parent()) {
    if (x == b || (b && b->is_child_of(x))) return x;
  }
  return nullptr;
}

}  // namespace

// --- installation ---------------------------------------------------------------

event_system* event_system::install(runtime& rt) {
  // A system waiting for destruction is passed over, so a call at that point creates a fresh one.
  for (event_system* es : g_systems) {
    if (&es->rt() == &rt && !es->destroy_pending()) return es;
  }
  game_object* obj = rt.create_object("event_system");
  rt.dont_destroy_on_load(obj);
  return obj->add_component<event_system>();
}

event_system* event_system::current() {
  runtime* rt = runtime::current_or_null();
  if (!rt) return nullptr;
  for (event_system* es : g_systems) {
    if (&es->rt() == rt && !es->destroy_pending()) return es;
  }
  return nullptr;
}

void event_system::awake() {
  g_systems.push_back(this);
  // The callbacks hold a ref instead of `this`, so a call arriving after the component is gone
  // does nothing.
  ref<event_system> self(this);
  input_system_ = rt().add_system(phase::input, 10, [self](runtime&) {
    if (event_system* es = self.get()) es->process_frame();
  });
  late_system_ = rt().add_system(phase::late_update, 100, [self](runtime&) {
    if (event_system* es = self.get()) es->late_pass();
  });
}

void event_system::on_destroy() {
  g_systems.erase(std::remove(g_systems.begin(), g_systems.end(), this), g_systems.end());
  rt().remove_system(input_system_);
  rt().remove_system(late_system_);
}

double event_system::now() const { return rt().time().unscaled_time; }

void event_system::forget_last_press(int pointer_id) {
  // Uses find, so an unknown id does not create a pointer. With last_press empty, the next press
  // cannot match it and counts from 1.
  auto it = pointers_.find(pointer_id);
  if (it == pointers_.end()) return;
  it->second.last_press = {};
  it->second.click_count = 0;
}

// --- frame work -------------------------------------------------------------------

void event_system::late_pass() {
  const frame_time& t = rt().time();
  layout_pass(&rt(), layout);
  graphic::step_fades(t.unscaled_delta_time, t.delta_time);
  text_cache::instance().end_frame();
}

void event_system::process_frame() {
  // Fitted before input is read, so this frame's hit tests use the fitted canvases.
  fit_canvases(&rt());
  if (use_live_input) read_live_input();
  if (game_object* sel = selected_.get()) {
    // Checked after the pointer input, so an object deactivated by a handler this frame loses the
    // selection at once. It gets no on_deselect, because execute skips inactive objects.
    if (!sel->active_in_hierarchy()) {
      set_selected(nullptr);
    } else {
      base_event_data e;
      execute_events::execute<update_selected_handler>(sel, [&](update_selected_handler& h) { h.on_update_selected(e); });
    }
  }
}

void event_system::read_live_input() {
  input* in = input::find(rt());
  if (!in) return;
  // Where touch is supported the mouse is not read at all, even with no finger down.
  if (in->touch_count() > 0 || in->touch_supported) {
    for (const pointer_state& p : in->touches()) {
      // A finger that lands and lifts within one frame sends its down here and its up below, in
      // that order.
      if (p.down_this_frame) {
        pointer_down(p.position, p.id);
      } else if (p.phase == pointer_phase::canceled) {
        pointer_cancel(p.id);
        continue;
      } else if (p.held && (p.delta.x != 0.0f || p.delta.y != 0.0f)) {
        pointer_move(p.position, p.id);
      }
      if (p.up_this_frame) pointer_up(p.position, p.id);
    }
    return;
  }
  const vec2 pos = in->mouse_position();
  // The first reading counts as a move whatever its position, which sets the initial hover.
  const bool moved = !mouse_known_ || pos.x != last_mouse_.x || pos.y != last_mouse_.y;
  last_mouse_ = pos;
  mouse_known_ = true;
  if (in->mouse_button_down(mouse_button::left)) {
    pointer_down(pos, -1);
  } else if (moved) {
    pointer_move(pos, -1);
  }
  if (in->mouse_button_up(mouse_button::left)) pointer_up(pos, -1);
  // These buttons get no moves from live input, so a drag with them can begin only in pointer_up,
  // from the distance between press and release.
  for (const auto& [button, id] : {std::pair{mouse_button::right, MOUSE_RIGHT}, std::pair{mouse_button::middle, MOUSE_MIDDLE}}) {
    if (in->mouse_button_down(button)) pointer_down(pos, id);
    if (in->mouse_button_up(button)) pointer_up(pos, id);
  }
  const vec2 wheel = in->mouse_wheel();
  if (wheel.x != 0.0f || wheel.y != 0.0f) scroll(pos, wheel);
}

// --- hit tests ---------------------------------------------------------------------

std::vector<raycast_result> event_system::raycast_all(vec2 p) const {
  std::vector<raycast_result> out;
  std::vector<canvas*> cvs = canvas::sorted(&rt());
  std::vector<hit_entry> entries;
  for (auto it = cvs.rbegin(); it != cvs.rend(); ++it) {
    canvas* cv = *it;
    if (!cv->raycast_enabled) continue;
    if (cv->uses_camera() && !cv->pixel_rect().contains(p)) continue;
    entries.clear();
    collect(cv->owner(), true, true, entries);
    // Walks back from the last drawn graphic. The index is signed so that the loop can end below
    // zero, also for an empty list.
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
      const hit_entry& e = entries[static_cast<std::size_t>(i)];
      // The cheap flag tests come before the shape test and the climb through the masks.
      if (!e.blocks || !e.g->raycast_target) continue;
      if (!e.g->hit(p) || !inside_masks(e.g->owner(), p)) continue;
      raycast_result r;
      r.object = &e.g->owner();
      r.hit_graphic = e.g;
      r.hit_canvas = cv;
      r.screen_position = p;
      r.world_position = cv->screen_to_world(p);
      // Counts all collected graphics, including those that are not raycast targets.
      r.depth = i;
      out.push_back(r);
    }
  }
  return out;
}

raycast_result event_system::raycast(vec2 p) const {
  auto all = raycast_all(p);
  return all.empty() ? raycast_result{} : all.front();
}

bool event_system::is_pointer_over_game_object(int id) const {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return false;
  // Casts again at the last known position, so the answer follows the interface as it is now and
  // not as it was at the last event.
  return raycast(it->second.position).valid();
}

bool event_system::is_dragging() const {
  for (const auto& [id, d] : pointers_) {
    if (d.dragging && d.pointer_drag) return true;
  }
  return false;
}

bool event_system::is_scrolling() const {
  if (is_dragging()) return true;
  // `wheel_seen_` keeps the initial wheel_frame_ of 0 from matching frame 0 before any scroll.
  if (wheel_seen_ && wheel_frame_ == rt().time().frame_count) return true;
  return scroll_rect::any_moving();
}

const pointer_event_data* event_system::pointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

// --- selection ------------------------------------------------------------------------

void event_system::set_selected(game_object* obj) {
  if (selecting_) return;  // a select handler selecting again would recurse
  if (obj == selected_.get()) return;
  selecting_ = true;
  base_event_data e;
  if (game_object* old = selected_.get()) {
    execute_events::execute<deselect_handler>(old, [&](deselect_handler& h) { h.on_deselect(e); });
  }
  // Assigned between the two calls: on_deselect still sees the old object as selected, on_select
  // already sees the new one.
  selected_ = obj;
  if (obj) {
    base_event_data s;
    execute_events::execute<select_handler>(obj, [&](select_handler& h) { h.on_select(s); });
  }
  selecting_ = false;
}

// --- pointer processing ------------------------------------------------------------------

pointer_event_data& event_system::data_for(int id) {
  // Entries are kept after release, so last_press and click_time survive to the next press. Map
  // nodes do not move, so the returned reference stays valid when a handler feeds another pointer
  // id.
  auto [it, inserted] = pointers_.try_emplace(id);
  if (inserted) {
    it->second.pointer_id = id;
    it->second.button = id == MOUSE_RIGHT ? input_button::right
                        : id == MOUSE_MIDDLE ? input_button::middle
                                             : input_button::left;
  }
  return it->second;
}

namespace {
// The mouse's other buttons press and click, but the left button hovers.
bool hovers(const pointer_event_data& d) { return d.pointer_id >= event_system::MOUSE_LEFT; }
}  // namespace

// Reads d.position, so callers must store the new position first.
void event_system::fill_raycast(pointer_event_data& d) { d.pointer_current_raycast = raycast(d.position); }

// Moves the hover to `new_enter`, notifying only the objects whose state changes. Going from A/B/C
// to A/D, C and B get an exit and D an enter, while A stays hovered. A null `new_enter` exits
// everything.
void event_system::update_hover(pointer_event_data& d, game_object* new_enter) {
  auto& hovered = hovered_[d.pointer_id];
  auto exit_all = [&]() {
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
      if (game_object* o = it->get())
        execute_events::execute<pointer_exit_handler>(o, [&](pointer_exit_handler& h) { h.on_pointer_exit(d); });
    }
    hovered.clear();
  };
  // Also taken when the old object no longer exists: the remaining hovered ancestors get their
  // exits, and the new path is then entered up to its root.
  if (!new_enter || !d.pointer_enter) {
    exit_all();
    d.pointer_enter = nullptr;
    if (!new_enter) return;
  }
  if (d.pointer_enter.get() == new_enter) return;
  game_object* old = d.pointer_enter.get();
  game_object* root = common_root(old, new_enter);
  for (game_object* t = old; t && t != root; t = t->parent()) {
    execute_events::execute<pointer_exit_handler>(t, [&](pointer_exit_handler& h) { h.on_pointer_exit(d); });
    // Drops refs to destroyed objects along with the one just exited.
    hovered.erase(std::remove_if(hovered.begin(), hovered.end(), [&](const ref<game_object>& r) { return r.get() == t || !r; }),
                  hovered.end());
  }
  d.pointer_enter = new_enter;
  std::vector<game_object*> entered;
  // The path is gathered before any handler runs, so a handler that reparents objects does not
  // alter the walk.
  for (game_object* t = new_enter; t && t != root; t = t->parent()) entered.push_back(t);
  for (game_object* t : entered) {
    execute_events::execute<pointer_enter_handler>(t, [&](pointer_enter_handler& h) { h.on_pointer_enter(d); });
    hovered.emplace_back(t);
  }
}

void event_system::process_press(pointer_event_data& d) {
  game_object* over = d.pointer_current_raycast.object;
  d.reset();
  d.eligible_for_click = true;
  d.delta = {0.0f, 0.0f};
  d.dragging = false;
  // Restored on each press, since a drag handler may turn it off for one press in
  // on_initialize_potential_drag.
  d.use_drag_threshold = true;
  d.pressed = true;
  d.press_position = d.position;
  d.pointer_press_raycast = d.pointer_current_raycast;

  // Pressing anything that does not take selection clears it.
  if (game_object* sel_target = execute_events::get_handler<select_handler>(over); sel_target != selected_.get())
    set_selected(nullptr);

  // Hover handlers may destroy the hit object; the ref then gives null and the lookups below find
  // nothing.
  ref<game_object> over_ref(over);
  if (hovers(d)) update_hover(d, over);
  over = over_ref.get();
  game_object* pressed = execute_events::get_handler<pointer_down_handler>(over);
  const bool has_down_handler = pressed != nullptr;
  // An object that handles only clicks still has to become the pressed one, because a release
  // clicks only what was pressed.
  if (!pressed) pressed = execute_events::get_handler<pointer_click_handler>(over);

  // Counted before the press handlers run, so they see a double press.
  const double t = now();
  // Measured from the previous press on the same object: with a limit of 0.3, presses at 1.0, 1.2
  // and 1.6 seconds count 1, 2 and 1.
  if (pressed && pressed == d.last_press.get() && t - d.click_time < multi_click_time) {
    ++d.click_count;
  } else {
    d.click_count = 1;
  }
  d.click_time = t;
  // Stored before on_pointer_down runs, so a handler that calls forget_last_press is not
  // overwritten.
  d.last_press = pressed;
  if (has_down_handler) {
    ref<game_object> pressed_ref(pressed);
    execute_events::execute<pointer_down_handler>(pressed, [&](pointer_down_handler& h) { h.on_pointer_down(d); });
    pressed = pressed_ref.get();
  }
  d.pointer_press = pressed;
  d.raw_pointer_press = over;
  // Looked up apart from the press, so a button inside a scrolling parent can take the press while
  // the parent takes the drag.
  d.pointer_drag = execute_events::get_handler<drag_handler>(over);
  if (game_object* dg = d.pointer_drag.get()) {
    execute_events::execute<initialize_potential_drag_handler>(
        dg, [&](initialize_potential_drag_handler& h) { h.on_initialize_potential_drag(d); });
  }
}

// Ends a press in the order up, click or drop, end of drag. With `released_over` false there is no
// target, so neither click nor drop follows.
void event_system::process_release(pointer_event_data& d, bool released_over) {
  game_object* over = released_over ? d.pointer_current_raycast.object : nullptr;
  if (game_object* p = d.pointer_press.get()) {
    execute_events::execute<pointer_up_handler>(p, [&](pointer_up_handler& h) { h.on_pointer_up(d); });
  }
  // The click handler is sought upwards from the release point, so pressing a button and releasing
  // over its child label still clicks.
  game_object* click_target = execute_events::get_handler<pointer_click_handler>(over);
  // Read again, as the up handler may have destroyed the object.
  game_object* pressed = d.pointer_press.get();
  if (pressed && pressed == click_target && d.eligible_for_click) {
    execute_events::execute<pointer_click_handler>(pressed, [&](pointer_click_handler& h) { h.on_pointer_click(d); });
  } else if (d.pointer_drag && d.dragging && over) {
    execute_events::execute_hierarchy<drop_handler>(over, [&](drop_handler& h) { h.on_drop(d); });
  }
  d.eligible_for_click = false;
  d.pointer_press = nullptr;
  d.raw_pointer_press = nullptr;
  d.pressed = false;
  // `dragging` is still true during on_end_drag, though `pressed` is already false.
  if (game_object* dg = d.pointer_drag.get(); dg && d.dragging) {
    execute_events::execute<end_drag_handler>(dg, [&](end_drag_handler& h) { h.on_end_drag(d); });
  }
  d.dragging = false;
  d.pointer_drag = nullptr;
}

// Starts the drag once the pointer has moved far enough, then sends on_drag for each call. When
// one object takes both press and drag, it keeps its press and can still be clicked on release.
void event_system::process_drag(pointer_event_data& d) {
  game_object* dg = d.pointer_drag.get();
  if (!dg || !d.pressed) return;
  if (!d.dragging) {
    const vec2 moved = d.position - d.press_position;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and drags.
    if (d.use_drag_threshold && moved.sqr_length() < drag_threshold * drag_threshold) return;
    execute_events::execute<begin_drag_handler>(dg, [&](begin_drag_handler& h) { h.on_begin_drag(d); });
    d.dragging = true;
    // The begin handler may have destroyed the object or cleared pointer_drag.
    dg = d.pointer_drag.get();
    if (!dg) return;
  }
  // A drag takes over the press: the pressed element gets its release and
  // no click.
  if (game_object* p = d.pointer_press.get(); p && p != dg) {
    execute_events::execute<pointer_up_handler>(p, [&](pointer_up_handler& h) { h.on_pointer_up(d); });
    d.eligible_for_click = false;
    d.pointer_press = nullptr;
    d.raw_pointer_press = nullptr;
  }
  execute_events::execute<drag_handler>(dg, [&](drag_handler& h) { h.on_drag(d); });
}

void event_system::pointer_move(vec2 p, int id) {
  pointer_event_data& d = data_for(id);
  d.delta = p - d.position;
  d.position = p;
  fill_raycast(d);
  update_hover(d, d.pointer_current_raycast.object);
  process_drag(d);
}

void event_system::pointer_down(vec2 p, int id) {
  pointer_event_data& d = data_for(id);
  // A second down without an up first closes the open press, so its object gets the up and any
  // drag its end, without a click.
  if (d.pressed) process_release(d, false);
  d.delta = p - d.position;
  d.position = p;
  fill_raycast(d);
  process_press(d);
}

void event_system::pointer_up(vec2 p, int id) {
  pointer_event_data& d = data_for(id);
  d.delta = p - d.position;
  d.position = p;
  fill_raycast(d);
  // A release away from the last position counts as movement first, so a jump past the threshold
  // becomes a drag before the press ends.
  if (d.delta.x != 0.0f || d.delta.y != 0.0f) process_drag(d);
  if (d.pressed) process_release(d, true);
  if (id >= 0) {
    // A finger lifted hovers nothing any more.
    update_hover(d, nullptr);
  } else if (hovers(d)) {
    update_hover(d, d.pointer_current_raycast.object);
  }
}

void event_system::pointer_cancel(int id) {
  pointer_event_data& d = data_for(id);
  if (d.pressed) process_release(d, false);
  update_hover(d, nullptr);
}

void event_system::click(vec2 p, int id) {
  pointer_down(p, id);
  pointer_up(p, id);
}

void event_system::drag(vec2 from, vec2 to, int steps, int id) {
  pointer_down(from, id);
  if (steps < 1) steps = 1;
  // From (0, 0) to (80, 0) in 8 steps the moves land on x = 10, 20 and so on to 80; the first
  // already meets the default threshold.
  for (int i = 1; i <= steps; ++i) pointer_move(vec2::lerp(from, to, static_cast<float>(i) / steps), id);
  pointer_up(to, id);
}

void event_system::scroll(vec2 p, vec2 delta) {
  // The wheel shares the left button's pointer data, but leaves its hover and press untouched.
  pointer_event_data& d = data_for(-1);
  d.position = p;
  d.scroll_delta = delta;
  fill_raycast(d);
  // Recorded even when no handler takes the scroll, so is_scrolling is true for the rest of this
  // frame.
  wheel_seen_ = true;
  wheel_frame_ = rt().time().frame_count;
  execute_events::execute_hierarchy<scroll_handler>(d.pointer_current_raycast.object,
                                                    [&](scroll_handler& h) { h.on_scroll(d); });
  // Cleared so that later events of this pointer do not carry an old wheel amount.
  d.scroll_delta = {0.0f, 0.0f};
}

}  // namespace engine::ui
