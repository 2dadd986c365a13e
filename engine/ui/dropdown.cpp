/*
 * Keeps a chosen option index in step with the caption, and builds the pop-up list anew each time
 * it opens. show() creates two objects with sorting canvases of their own: a full-screen blocker
 * under the root canvas and the list under the drop-down. A click on an item goes through choose()
 * to set() and then hide(); a click on the blocker goes straight to hide(), which destroys both
 * objects. The objects are held through refs that are tested before use, since they can vanish on
 * their own.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/builtin_sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

void dropdown::awake() {
  selectable::awake();
  refresh_shown_value();
}

void dropdown::set_caption_text(text* t) {
  caption_ = t;
  refresh_shown_value();
}

void dropdown::set_caption_image(image* i) {
  caption_image_ = i;
  refresh_shown_value();
}

void dropdown::set_value(int v) { set(v, true); }
void dropdown::set_value_without_notify(int v) { set(v, false); }

void dropdown::set(int v, bool notify) {
  const int n = static_cast<int>(options.size());
  // An empty list needs its own case, because clamp with an upper bound of -1 is undefined. With
  // three options, 7 becomes 2.
  v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
  // An unchanged index still redraws the caption, as the option's text or icon may have changed,
  // but listeners are not called.
  if (v == value_) {
    refresh_shown_value();
    return;
  }
  value_ = v;
  refresh_shown_value();
  // Called last, so listeners find the new value and caption in place.
  if (notify) on_value_changed.invoke(value_);
}

void dropdown::add_options(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  refresh_shown_value();
}

void dropdown::clear_options() {
  options.clear();
  // The index returns to 0 without on_value_changed being raised.
  value_ = 0;
  refresh_shown_value();
}

void dropdown::refresh_shown_value() {
  // With no options, index 0 is out of range too, and the caption is emptied.
  const bool have = value_ >= 0 && value_ < static_cast<int>(options.size());
  if (text* t = caption_.get()) {
    if (!language.empty()) t->set_language(language);
    t->set_text(have ? options[static_cast<std::size_t>(value_)].text : std::string());
  }
  if (image* i = caption_image_.get()) {
    auto spr = have ? options[static_cast<std::size_t>(value_)].icon : nullptr;
    i->set_sprite(spr);
    i->set_enabled(spr != nullptr);
  }
}

// Items that no longer exist are skipped, so a position in the result matches an option index only
// while all of them are alive.
std::vector<game_object*> dropdown::items() const {
  std::vector<game_object*> out;
  for (const auto& r : items_)
    if (game_object* o = r.get()) out.push_back(o);
  return out;
}

void dropdown::on_pointer_click(pointer_event_data& e) {
  if (e.button != input_button::left || !is_interactable()) return;
  if (is_expanded()) {
    hide();
  } else {
    show();
  }
}

void dropdown::on_submit(base_event_data&) {
  if (is_interactable()) show();
}

void dropdown::on_cancel(base_event_data&) { hide(); }

void dropdown::on_disable() {
  hide();
  selectable::on_disable();
}

// Unlike hide(), this raises no on_hide.
void dropdown::on_destroy() {
  // The list dies with this object; the blocker lives under the canvas.
  if (game_object* b = blocker_.get(); b && !b->destroy_pending()) b->rt().destroy(b);
  blocker_.reset();
  list_.reset();
  items_.clear();
}

void dropdown::show() {
  // From here on there is at least one option, so the heights and the loop below have something to
  // work on.
  if (is_expanded() || !is_active_and_enabled() || options.empty()) return;
  canvas* cv = canvas::of(owner());
  if (!cv) return;
  canvas* root = cv->root_canvas();
  const std::string layer = root->sorting_layer();

  // Full-screen blocker: a press outside the list closes it.
  game_object* blk = rt().create_object("dropdown_blocker", &root->owner());
  rect_transform* brt = ensure_rect_transform(*blk);
  // Anchors at opposite corners with a zero size delta make the rectangle fill its parent.
  brt->set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* bcv = blk->add_component<canvas>();
  bcv->set_override_sorting(true);
  bcv->set_sorting_layer(layer);
  // One below the list, so the list stays above the blocker and receives its own clicks.
  bcv->set_sort_order(style.sort_order - 1);
  blk->add_component<raycast_area>();
  auto* bbtn = blk->add_component<button>();
  bbtn->transition = transition_kind::none;
  bbtn->select_on_press = false;
  // The blocker is not a child of this object, so its listener holds a ref and checks it instead
  // of capturing this.
  ref<dropdown> self(this);
  bbtn->on_click.add_listener([self]() {
    if (dropdown* d = self.get()) d->hide();
  });
  blocker_ = blk;

  const float n = static_cast<float>(options.size());
  const float content_h = n * style.item_height;
  // With 10 options of height 30, a maximum of 200 and padding 4, the content is 300 high and the
  // list 208.
  const float list_h = std::min(style.max_list_height, content_h) + style.padding * 2.0f;

  game_object* list = rt().create_object("dropdown_list", &owner());
  rect_transform* lrt = ensure_rect_transform(*list);
  // Below the drop-down, or above it when the canvas has no room below.
  bool above = false;
  if (rect_transform* self_rt = rect_of(&owner())) {
    const rect me = self_rt->world_rect();
    const rect area = rect_of(&root->owner())->world_rect();
    const float scale = owner().transform().lossy_scale().y;
    // Heights are scaled to world units before comparing. The list opens upwards only if it would
    // cross the lower edge and fits above; when neither side has room, it stays below.
    above = me.y - list_h * scale < area.y && me.y_max() + list_h * scale <= area.y_max();
  }
  if (above) {
    // Anchored to the drop-down's top edge with the pivot at the list's bottom, so it grows
    // upwards from a gap of 2 units; the other branch mirrors this.
    lrt->set({0, 1}, {1, 1}, {0.5f, 0.0f}, {0, 2}, {0, list_h});
  } else {
    lrt->set({0, 0}, {1, 0}, {0.5f, 1.0f}, {0, -2}, {0, list_h});
  }
  auto* lcv = list->add_component<canvas>();
  lcv->set_override_sorting(true);
  lcv->set_sorting_layer(layer);
  lcv->set_sort_order(style.sort_order);
  auto* bg = list->add_component<image>();
  bg->set_sprite(style.list_background ? style.list_background : builtin_sprites::rounded_rect());
  bg->set_type(image_type::sliced);
  bg->set_color(style.list_color);
  game_object* frame = rt().create_object("frame", list);
  ensure_rect_transform(*frame)->set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* fr = frame->add_component<image>();
  fr->set_sprite(builtin_sprites::rounded_frame(12, 2));
  fr->set_type(image_type::sliced);
  fr->set_color(style.frame_color);
  fr->raycast_target = false;
  auto* sr = list->add_component<scroll_rect>();
  sr->horizontal = false;
  sr->movement = scroll_rect::movement_type::clamped;

  game_object* viewport = rt().create_object("viewport", list);
  rect_transform* vrt = ensure_rect_transform(*viewport);
  // The negative size delta insets the viewport by the padding on each side, leaving exactly the
  // height computed for the options.
  vrt->set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-style.padding * 2.0f, -style.padding * 2.0f});
  viewport->add_component<rect_mask>();
  viewport->add_component<raycast_area>();
  game_object* content = rt().create_object("content", viewport);
  rect_transform* crt = ensure_rect_transform(*content);
  crt->set({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, content_h});
  sr->set_viewport(vrt);
  sr->set_content(crt);

  items_.clear();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const bool chosen = static_cast<int>(i) == value_;
    game_object* item = rt().create_object("item_" + std::to_string(i), content);
    rect_transform* irt = ensure_rect_transform(*item);
    // Measured down from the top of the content: with a height of 30, item 2 sits at -60.
    irt->set({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -static_cast<float>(i) * style.item_height}, {0, style.item_height});
    auto* ibg = item->add_component<image>();
    ibg->set_sprite(style.item_background ? style.item_background : builtin_sprites::rounded_rect());
    ibg->set_type(image_type::sliced);
    auto* ib = item->add_component<button>();
    ib->select_on_press = false;
    ib->colors.normal_color = chosen ? style.chosen_color : style.item_color;
    ib->colors.highlighted_color = style.item_highlight;
    ib->colors.pressed_color = style.item_highlight * engine::color{0.9f, 0.9f, 0.9f, 1.0f};
    ib->colors.selected_color = ib->colors.normal_color;
    ib->colors.fade_duration = 0.05f;
    // Copied into the listener by value, so each item reports its own index after the loop has
    // moved on.
    const int index = static_cast<int>(i);
    ib->on_click.add_listener([self, index]() {
      if (dropdown* d = self.get()) d->choose(index);
    });
    if (chosen) {
      game_object* mark = rt().create_object("check", item);
      rect_transform* mrt = ensure_rect_transform(*mark);
      const float s = style.item_height * 0.5f;
      mrt->set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {style.item_height * 0.5f, 0}, {s, s});
      auto* mi = mark->add_component<image>();
      mi->set_sprite(style.check ? style.check : builtin_sprites::check_mark());
      mi->set_color(style.check_color);
      mi->raycast_target = false;
    }
    game_object* label = rt().create_object("label", item);
    rect_transform* trt = ensure_rect_transform(*label);
    // Leaves room for the check mark: at a height of 30 the label starts 34 units from the left
    // and ends 4 before the right edge, while the mark spans 7.5 to 22.5.
    trt->set({0, 0}, {1, 1}, {0.5f, 0.5f}, {style.item_height * 0.5f, 0}, {-style.item_height - 8.0f, 0});
    auto* lt = label->add_component<text>();
    lt->set_language(language);
    lt->set_font_size(style.font_size);
    lt->set_color(style.text_color);
    lt->set_alignment(text_anchor::middle_left);
    lt->set_horizontal_overflow(horizontal_wrap::overflow);
    lt->set_text(options[i].text);
    lt->raycast_target = false;
    items_.emplace_back(item);
  }
  // Bring the chosen option into view.
  if (content_h > list_h - style.padding * 2.0f && options.size() > 1) {
    // The first option maps to 1 and the last to 0; option 2 of five gives 0.5. The test for more
    // than one option keeps the divisor above zero.
    sr->set_vertical_normalized_position(1.0f - static_cast<float>(value_) / (n - 1.0f));
  }
  list_ = list;
  // Raised once the list is complete, so listeners can already use items().
  on_show.invoke();
}

void dropdown::hide() {
  bool was = false;
  for (ref<game_object>* r : {&list_, &blocker_}) {
    if (game_object* o = r->get()) {
      // Deactivating first takes the object out of use at once, whenever the destruction itself
      // completes.
      o->set_active(false);
      o->rt().destroy(o);
      was = true;
    }
    r->reset();
  }
  items_.clear();
  // Closing a list that is not open stays silent, so on_disable and on_cancel can call this
  // freely.
  if (was) on_hide.invoke();
}

// on_value_changed fires while the list is still open, and on_hide follows. If a listener closes
// the list itself, the second hide() finds nothing and raises no further event.
void dropdown::choose(int index) {
  set(index, true);
  hide();
}

}  // namespace engine::ui
