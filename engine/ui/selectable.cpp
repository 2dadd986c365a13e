/*
 * Keeps pointer, selection and interactable flags for a widget, reduces them to one visual state
 * and shows that state on a target graphic. Event handlers only change a flag and then ask for an
 * evaluation, which skips the transition if the state shown is already right. Buttons and toggles
 * add an action for clicks and submits on top of this. Toggles in a group coordinate through it: a
 * toggle turning on makes the group turn the others off, and a toggle turning off first checks
 * that the group permits it.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine::ui {

// --- selectable -------------------------------------------------------------------

void selectable::awake() {
  // A target assigned earlier through set_target_graphic wins over the graphic on this object,
  // even if null was assigned.
  if (!target_set_) {
    if (auto* g = owner().get_component<graphic>()) target_ = g;
  }
  // Remember the sprite before any swap; it is what the normal state returns to.
  if (auto* img = dynamic_cast<image*>(target_.get())) base_sprite_ = img->get_sprite();
}

void selectable::set_target_graphic(graphic* g) {
  target_ = g;
  target_set_ = true;
  if (auto* img = dynamic_cast<image*>(g)) base_sprite_ = img->get_sprite();
  shown_valid_ = false;
  evaluate(true);
}

void selectable::set_interactable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  if (!on && has_selection_) {
    // A widget that can't be used gives up the selection, but only if the event system still
    // points at this object.
    if (event_system* es = event_system::current(); es && es->current_selected() == &owner()) es->set_selected(nullptr);
  }
  evaluate(false);
}

bool selectable::is_interactable() const { return interactable_ && canvas_group::interactable_of(owner()); }

// The order of the tests is the priority. A selected widget under the pointer shows selected, not
// highlighted, and a held one stays pressed when the pointer slides off, because leaving clears
// only pointer_inside_.
selection_state selectable::current_state() const {
  if (!is_interactable()) return selection_state::disabled;
  if (pointer_down_) return selection_state::pressed;
  if (has_selection_) return selection_state::selected;
  if (pointer_inside_) return selection_state::highlighted;
  return selection_state::normal;
}

void selectable::select() {
  if (event_system* es = event_system::current()) es->set_selected(&owner());
}

void selectable::on_enable() { evaluate(true); }

void selectable::on_disable() {
  pointer_inside_ = false;
  pointer_down_ = false;
  shown_valid_ = false;
  // Applied directly rather than through evaluate, because has_selection_ is not cleared here and
  // current_state could still answer selected.
  do_state_transition(selection_state::normal, true);
}

void selectable::update() {
  // Canvas groups can change interactability without telling anyone.
  if (current_state() != shown_) evaluate(false);
}

// An instant request is applied even when the state is unchanged, which on_enable and a new target
// rely on. Otherwise an unchanged state returns early, so a running fade isn't restarted.
void selectable::evaluate(bool instant) {
  const selection_state s = current_state();
  if (shown_valid_ && s == shown_ && !instant) return;
  shown_ = s;
  shown_valid_ = true;
  do_state_transition(s, instant);
}

void selectable::do_state_transition(selection_state s, bool instant) {
  graphic* g = target_.get();
  if (!g) return;
  if (transition == transition_kind::color_tint) {
    engine::color c = colors.normal_color;
    switch (s) {
      case selection_state::normal: c = colors.normal_color; break;
      case selection_state::highlighted: c = colors.highlighted_color; break;
      case selection_state::pressed: c = colors.pressed_color; break;
      case selection_state::selected: c = colors.selected_color; break;
      case selection_state::disabled: c = colors.disabled_color; break;
    }
    const float m = colors.color_multiplier;
    // Capped at 1 per channel, alpha included: with a multiplier of 2, the default disabled colour
    // (0.78 grey, alpha 0.5) becomes opaque white.
    c = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
    g->cross_fade_color(c, instant ? 0.0f : colors.fade_duration, true, true);
  } else if (transition == transition_kind::sprite_swap) {
    auto* img = dynamic_cast<image*>(g);
    if (!img) return;
    std::shared_ptr<const sprite> spr = base_sprite_;
    switch (s) {
      case selection_state::highlighted: spr = sprites.highlighted_sprite; break;
      case selection_state::pressed: spr = sprites.pressed_sprite; break;
      case selection_state::selected: spr = sprites.selected_sprite; break;
      case selection_state::disabled: spr = sprites.disabled_sprite; break;
      case selection_state::normal: break;
    }
    // A state without its own sprite falls back to the base one, so partly filled sprite sets
    // work.
    img->set_sprite(spr ? spr : base_sprite_);
  }
}

void selectable::on_pointer_enter(pointer_event_data&) {
  pointer_inside_ = true;
  evaluate(false);
}

void selectable::on_pointer_exit(pointer_event_data&) {
  pointer_inside_ = false;
  evaluate(false);
}

void selectable::on_pointer_down(pointer_event_data& e) {
  if (e.button != input_button::left) return;
  if (is_interactable() && select_on_press) select();
  // Recorded even when the widget is not interactable; current_state tests disabled first, so the
  // press stays hidden unless the widget becomes usable while held.
  pointer_down_ = true;
  evaluate(false);
}

void selectable::on_pointer_up(pointer_event_data& e) {
  if (e.button != input_button::left) return;
  pointer_down_ = false;
  evaluate(false);
}

void selectable::on_select(base_event_data&) {
  has_selection_ = true;
  evaluate(false);
}

void selectable::on_deselect(base_event_data&) {
  has_selection_ = false;
  evaluate(false);
}

// --- button ---------------------------------------------------------------------------

void button::press() {
  // The check sits here so that clicks, submits and direct calls all obey it.
  if (!is_active_and_enabled() || !is_interactable()) return;
  on_click.invoke();
}

void button::on_pointer_click(pointer_event_data& e) {
  if (e.button != input_button::left) return;
  press();
}

void button::on_submit(base_event_data&) { press(); }

// --- toggle ------------------------------------------------------------------------------

void toggle::set_check_graphic(graphic* g) {
  check_ = g;
  // Instant, so a newly assigned checkmark doesn't visibly fade to its starting state.
  show_check(true);
}

void toggle::set_group(toggle_group* g) {
  if (toggle_group* old = group_.get()) old->unregister_toggle(this);
  group_ = g;
  if (g) {
    g->register_toggle(this);
    // A toggle that joins while on wins: the others in the new group are turned off.
    if (is_on_) g->notify_toggle_on(this);
  }
}

void toggle::set_is_on(bool on) { set(on, true); }
void toggle::set_is_on_without_notify(bool on) { set(on, false); }

// Common path for user and code changes. The new value is stored before the group and the
// listeners run, so they already see it. If A is on and B is clicked, B becomes on, A goes off and
// reports false, and then B reports true.
void toggle::set(bool on, bool notify) {
  if (on == is_on_) return;
  toggle_group* g = group_.get();
  // The last toggle on in a group that does not allow none stays on.
  if (!on && g && !g->allow_switch_off && is_active_and_enabled()) {
    bool other_on = false;
    // is_on_ hasn't changed yet, so this toggle is in the list itself and has to be skipped.
    for (toggle* t : g->active_toggles()) other_on = other_on || t != this;
    if (!other_on) return;
  }
  is_on_ = on;
  if (on && g) g->notify_toggle_on(this, notify);
  show_check(false);
  if (notify) on_value_changed.invoke(is_on_);
}

void toggle::show_check(bool instant) {
  graphic* g = check_.get();
  if (!g) return;
  if (toggle_transition == transition_mode::fade) {
    g->cross_fade_alpha(is_on_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
  } else {
    g->cross_fade_alpha(is_on_ ? 1.0f : 0.0f, 0.0f, true);
  }
}

void toggle::on_pointer_click(pointer_event_data& e) {
  if (e.button != input_button::left) return;
  if (!is_active_and_enabled() || !is_interactable()) return;
  set_is_on(!is_on_);
}

void toggle::on_submit(base_event_data&) {
  if (!is_active_and_enabled() || !is_interactable()) return;
  set_is_on(!is_on_);
}

// Registers again, which the group ignores for a known member, and silently turns the others off
// if this one is on. Of several members that start on, the one enabled last therefore stays on.
void toggle::on_enable() {
  selectable::on_enable();
  show_check(true);
  if (toggle_group* g = group_.get()) {
    g->register_toggle(this);
    if (is_on_) g->notify_toggle_on(this, false);
  }
}

// Leaving the group happens here and not on disable, so a disabled toggle remains a member.
void toggle::on_destroy() {
  if (toggle_group* g = group_.get()) g->unregister_toggle(this);
}

// --- toggle_group -------------------------------------------------------------------------

void toggle_group::register_toggle(toggle* t) {
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}

void toggle_group::unregister_toggle(toggle* t) {
  // Also drops references whose toggle no longer exists.
  std::erase_if(toggles_, [t](const ref<toggle>& r) { return !r || r.get() == t; });
}

void toggle_group::notify_toggle_on(toggle* on, bool notify) {
  for (auto& r : toggles_) {
    toggle* t = r.get();
    if (!t || t == on || !t->is_on_) continue;
    // Writes the flag directly instead of calling set, whose rule about the last toggle on doesn't
    // belong in a hand-over.
    t->is_on_ = false;
    t->show_check(false);
    if (notify) t->on_value_changed.invoke(false);
  }
}

bool toggle_group::any_toggles_on() const { return first_active() != nullptr; }

// Active here means switched on; whether the toggle's object is enabled is not checked.
std::vector<toggle*> toggle_group::active_toggles() const {
  std::vector<toggle*> out;
  for (const auto& r : toggles_)
    if (toggle* t = r.get(); t && t->is_on_) out.push_back(t);
  return out;
}

toggle* toggle_group::first_active() const {
  for (const auto& r : toggles_)
    if (toggle* t = r.get(); t && t->is_on_) return t;
  return nullptr;
}

void toggle_group::set_all_toggles_off(bool notify) {
  const bool keep = allow_switch_off;
  // set would refuse to turn off the last enabled toggle, so the permission is lent for the loop
  // and then restored. Toggles already off return early and send no event.
  allow_switch_off = true;
  for (auto& r : toggles_) {
    if (toggle* t = r.get()) t->set(false, notify);
  }
  allow_switch_off = keep;
}

// Counts live members, on or off; expired references can stay in the list until the next
// unregister.
std::size_t toggle_group::toggle_count() const {
  std::size_t n = 0;
  for (const auto& r : toggles_)
    if (r) ++n;
  return n;
}

}  // namespace engine::ui
