// Hit tests through canvases and pointer events on widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/input.h"
#include "tests/engine_ui/ui_fixture.h"
#include "engine/render/input_sdl.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::ui_fixture;

class events_test : public ui_fixture {};

// The final false makes the position the centre of the box; rects made with true grow from their
// lower left corner instead. Points are in screen pixels with y up, so centre (100, 100) and size
// (200, 200) cover 0 to 200 both ways.
image* box(game_object& parent, const char* name, vec2 centre, vec2 size) {
  return factory::make_image(parent, name, {anchor_preset::bottom_left, centre, size, false});
}

// Records the events that reach one object.
class recorder : public component,
                 public pointer_enter_handler,
                 public pointer_exit_handler,
                 public pointer_down_handler,
                 public pointer_up_handler,
                 public pointer_click_handler {
 public:
  // Points to a vector owned by the test. It must be set before the first event arrives, because
  // note() uses it unchecked.
  std::vector<std::string>* log = nullptr;
  void note(const char* what) { log->push_back(owner().name() + ":" + what); }
  void on_pointer_enter(pointer_event_data&) override { note("enter"); }
  void on_pointer_exit(pointer_event_data&) override { note("exit"); }
  void on_pointer_down(pointer_event_data&) override { note("down"); }
  void on_pointer_up(pointer_event_data&) override { note("up"); }
  void on_pointer_click(pointer_event_data&) override { note("click"); }
};

// On both axes "under" covers 0 to 200, "over_low" 100 to 200 and "top" 160 to 200. The point
// (190, 190) therefore lies in all three, and each step below changes one rule and looks at which
// of them wins.
TEST_F(events_test, highest_canvas_and_last_sibling_win_and_block_what_is_below) {
  canvas* low = pixel_canvas(0, "low");
  canvas* high = pixel_canvas(5, "high");
  image* under = box(low->owner(), "under", {100, 100}, {200, 200});
  image* over_low = box(low->owner(), "over_low", {150, 150}, {100, 100});
  image* top = box(high->owner(), "top", {180, 180}, {40, 40});

  EXPECT_EQ(es->raycast({60, 60}).object, &under->owner());
  EXPECT_EQ(es->raycast({130, 130}).object, &over_low->owner());  // later sibling draws above
  EXPECT_EQ(es->raycast({190, 190}).object, &top->owner());       // higher sort order
  const auto all = es->raycast_all({190, 190});
  // The list runs from the topmost hit to the lowest, so index 2 is the bottom image. The size is
  // asserted first because that index would otherwise be out of range.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].object, &under->owner());

  // Swapping the canvases' orders swaps the winner.
  high->set_sort_order(-1);
  // At -1 the canvas falls below the other one at 0, although it was created later: the sort order
  // decides.
  EXPECT_EQ(es->raycast({190, 190}).object, &over_low->owner());
  high->set_sort_order(5);

  // Not a raycast target: the pointer passes through.
  top->raycast_target = false;
  EXPECT_EQ(es->raycast({190, 190}).object, &over_low->owner());
  top->raycast_target = true;

  // A canvas group that does not block raycasts lets everything under it through.
  auto* grp = top->owner().add_component<canvas_group>();
  grp->blocks_raycasts = false;
  EXPECT_EQ(es->raycast({190, 190}).object, &over_low->owner());
  grp->blocks_raycasts = true;
  EXPECT_EQ(es->raycast({190, 190}).object, &top->owner());

  // Inactive objects are not hit; a rect mask hides hits outside it.
  top->owner().set_active(false);
  // From here on "top" stays inactive, so the remaining checks concern the low canvas alone.
  EXPECT_EQ(es->raycast({190, 190}).object, &over_low->owner());
  rect_transform* clip = factory::make_rect(low->owner(), "clip", {anchor_preset::bottom_left, {0, 0}, {130, 130}, true});
  // The image covers 0 to 200, but the mask on its parent leaves only 0 to 130. As the last
  // sibling it would win at (140, 140) as well if the mask did not also limit hits.
  image* clipped = box(clip->owner(), "clipped", {100, 100}, {200, 200});
  clip->owner().add_component<rect_mask>();
  EXPECT_EQ(es->raycast({120, 120}).object, &clipped->owner());
  EXPECT_EQ(es->raycast({140, 140}).object, &over_low->owner());
  EXPECT_FALSE(es->raycast({400, 400}).valid());
}

// The counter is the only evidence here: it must stand still while something blocks or disables
// the button, and move again once that is lifted.
TEST_F(events_test, modal_blocker_stops_clicks_to_buttons_below) {
  canvas* cv = pixel_canvas();
  button* b = factory::make_button(cv->owner(), "ok", {anchor_preset::bottom_left, {100, 100}, {120, 40}, false}, "OK");
  int clicks = 0;
  b->on_click.add_listener([&] { ++clicks; });
  es->click({100, 100});
  EXPECT_EQ(clicks, 1);

  canvas* popup = pixel_canvas(10, "popup");
  // The image has no handler and is half transparent, yet it stops the pointer because it is a
  // raycast target stretched over the whole canvas.
  factory::make_image(popup->owner(), "dim", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, nullptr,
                      {0, 0, 0, 0.5f});
  es->click({100, 100});
  EXPECT_EQ(clicks, 1);
  auto* g = popup->owner().add_component<canvas_group>();
  // The blocker stays pass-through for the rest of the test, so the later clicks fail only because
  // of the interactable flags.
  g->blocks_raycasts = false;
  es->click({100, 100});
  EXPECT_EQ(clicks, 2);

  // Not interactable (own flag or through a group): no click.
  b->set_interactable(false);
  es->click({100, 100});
  b->set_interactable(true);
  auto* bg = cv->owner().add_component<canvas_group>();
  // The group sits on the canvas, so its flag reaches the button from above while the button's own
  // flag is on again. The count of 2 below covers both refused clicks.
  bg->interactable = false;
  es->click({100, 100});
  EXPECT_EQ(clicks, 2);
  bg->interactable = true;
  es->click({100, 100});
  EXPECT_EQ(clicks, 3);
}

// The outer box covers 100 to 300 and the inner one, its child, 175 to 225. Both write to one log,
// so the order between the two objects is checked as well.
TEST_F(events_test, press_release_click_and_hover_order) {
  canvas* cv = pixel_canvas();
  std::vector<std::string> log;
  image* outer = box(cv->owner(), "outer", {200, 200}, {200, 200});
  image* inner = box(outer->owner(), "inner", {0, 0}, {50, 50});
  // Moves the anchors to the middle of the parent, so the position (0, 0) given above means
  // centred and not at the lower left corner.
  rect_of(&inner->owner())->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  for (image* i : {outer, inner}) i->owner().add_component<recorder>()->log = &log;

  es->pointer_move({120, 120});  // outer only
  es->pointer_move({200, 200});  // into inner: enter inner only
  es->pointer_down({200, 200});
  es->pointer_up({200, 200});
  es->pointer_move({400, 400});  // leave both
  // Moving into the child does not send an exit to the parent, since the pointer is still within
  // its hierarchy. On leaving, the child is told first.
  const std::vector<std::string> want = {"outer:enter", "inner:enter", "inner:down",  "inner:up",
                                         "inner:click", "inner:exit",  "outer:exit"};
  EXPECT_EQ(log, want);

  // Released somewhere else: up but no click.
  log.clear();
  es->pointer_down({200, 200});
  // The point (120, 120) is in the outer box only. The release still goes to the inner one, which
  // took the press, and only then does it get its exit.
  es->pointer_up({120, 120});
  // Entering from outside: the deepest object first, then up.
  EXPECT_EQ(log, (std::vector<std::string>{"inner:enter", "outer:enter", "inner:down", "inner:up", "inner:exit"}));
}

// One gesture is followed through press, small move, drag, release and glide. The button in the
// list must lose its press as soon as the list takes over the drag.
TEST_F(events_test, drag_in_a_scroll_list_cancels_the_press_and_counts_as_scrolling) {
  canvas* cv = pixel_canvas();
  scroll_rect* sr = factory::make_scroll_list(cv->owner(), "list", {anchor_preset::bottom_left, {0, 0}, {300, 200}, true});
  int clicks = 0;
  button* item = factory::make_button(sr->content()->owner(), "item", {}, "item");
  // 400 units of content in a view 200 high leaves 200 to scroll. The frame() below lets the
  // layout take effect before the first click.
  item->owner().add_component<layout_element>()->preferred_height = 400;
  item->on_click.add_listener([&] { ++clicks; });
  frame();

  es->click({150, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(es->is_scrolling());

  es->pointer_down({150, 100});
  frame();
  EXPECT_TRUE(item->is_pointer_down());
  // 5 pixels from the press is not yet a drag, while the 30 pixels of the next move are.
  es->pointer_move({150, 105});  // under the drag threshold
  frame();
  EXPECT_FALSE(es->is_dragging());
  es->pointer_move({150, 130});
  frame();
  EXPECT_TRUE(es->is_dragging());
  EXPECT_TRUE(es->is_scrolling());
  EXPECT_FALSE(item->is_pointer_down());  // the drag took the press
  es->pointer_move({150, 160});
  frame();
  es->pointer_up({150, 160});
  // Still the one click from before: a press that became a drag does not click on release.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(es->is_dragging());
  // Still gliding after the release (inertia), then at rest.
  frame();
  EXPECT_TRUE(es->is_scrolling());
  // The limit of 600 frames turns a glide that never ends into a failed check below instead of a
  // test that hangs.
  for (int i = 0; i < 600 && es->is_scrolling(); ++i) frame();
  EXPECT_FALSE(es->is_scrolling());
}

TEST_F(events_test, colour_tint_fades_between_states_in_unscaled_time) {
  canvas* cv = pixel_canvas();
  button* b = factory::make_button(cv->owner(), "b", {anchor_preset::bottom_left, {100, 100}, {100, 40}, false}, "b");
  b->colors.pressed_color = {0.5f, 0.5f, 0.5f, 1.0f};
  b->colors.fade_duration = 0.2f;
  // Otherwise the press would also select the button, and the state expected after the release is
  // highlighted.
  b->select_on_press = false;
  rt->set_time_scale(0.0f);  // a paused game still animates its buttons
  graphic* g = b->target_graphic();
  es->pointer_down({100, 100});
  frame(0.1);
  // Halfway through the 0.2 second fade from 1 to 0.5, the tint is 1 - 0.5 * 0.5 = 0.75. The next
  // frame passes the end, 0.25 seconds in total, and the tint must stop at 0.5.
  EXPECT_NEAR(g->canvas_tint().r, 0.75f, 0.02f);
  frame(0.15);
  EXPECT_NEAR(g->canvas_tint().r, 0.5f, 1e-4f);
  es->pointer_up({100, 100});
  // The pointer is still over the button after the release, so the button goes back to highlighted
  // and not to normal.
  EXPECT_EQ(b->current_state(), selection_state::highlighted);
  b->set_interactable(false);
  // Longer than the fade, so the disabled colour must be reached exactly.
  frame(0.3);
  EXPECT_EQ(g->canvas_tint(), b->colors.disabled_color);
}

TEST_F(events_test, touches_from_sdl_click_once_and_hover_nothing_after) {
  input& in = input::install(*rt);
  // Only the events pushed by the test count; whatever lies in SDL's own queue is left out.
  in.poll_sdl = false;
  // Makes the event system take its pointer from the installed input instead of from direct calls
  // such as pointer_down().
  es->use_live_input = true;
  canvas* cv = pixel_canvas();
  button* b = factory::make_button(cv->owner(), "b", {anchor_preset::bottom_left, {128, 72}, {100, 60}, false}, "b");
  int clicks = 0;
  b->on_click.add_listener([&] { ++clicks; });
  auto finger = [&](Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // The down and the up carry the same id, so they belong to one touch.
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;  // normalized, y down
    e.tfinger.y = y;
    engine::push_event(in, e);
  };
  // SDL gives fractions of the window with y down: 0.1 * 1280 = 128 and (1 - 0.9) * 720 = 72, the
  // centre of the button.
  finger(SDL_FINGERDOWN, 0.1f, 0.9f);  // screen point (128, 72)
  frame();
  EXPECT_TRUE(b->is_pointer_down());
  finger(SDL_FINGERUP, 0.1f, 0.9f);
  frame();
  // One frame more than the release needs, so that a second click from the mouse state would show
  // up in the count.
  frame();
  // The finger also drives the mouse state; it must not click a second time.
  EXPECT_EQ(clicks, 1);
  // A finger that has been lifted points at nothing, so no hover may remain.
  EXPECT_FALSE(b->is_pointer_inside());
  // Down and up within one frame (a quick tap) still clicks.
  finger(SDL_FINGERDOWN, 0.1f, 0.9f);
  finger(SDL_FINGERUP, 0.1f, 0.9f);
  frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(events_test, the_right_mouse_button_presses_and_clicks_with_its_button_and_leaves_buttons_alone) {
  input& in = input::install(*rt);
  in.poll_sdl = false;
  es->use_live_input = true;
  canvas* cv = pixel_canvas();
  std::vector<std::string> log;
  std::vector<input_button> buttons;
  image* target = box(cv->owner(), "target", {100, 100}, {100, 100});
  target->owner().add_component<recorder>()->log = &log;
  // A second click handler on the same object as the recorder. Both receive the click; this one
  // keeps which button made it.
  struct which : component, pointer_click_handler {
    std::vector<input_button>* out = nullptr;
    void on_pointer_click(pointer_event_data& e) override { out->push_back(e.button); }
  };
  target->owner().add_component<which>()->out = &buttons;
  button* b = factory::make_button(cv->owner(), "b", {anchor_preset::bottom_left, {300, 100}, {100, 60}, false}, "b");
  int clicks = 0;
  b->on_click.add_listener([&] { ++clicks; });
  // Sends one event and runs one frame, so a down and its up are seen in separate frames. The
  // position is given with y up and flipped for SDL: y = 100 is sent as 620.
  auto mouse = [&](Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = 720 - y;
    engine::push_event(in, e);
    frame();
  };
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100);
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 100);
  // One click in the list, and it carries the right button rather than a default of left.
  EXPECT_EQ(buttons, (std::vector<input_button>{input_button::right}));
  // The mouse moving there enters; the right button presses and clicks.
  EXPECT_EQ(log, (std::vector<std::string>{"target:enter", "target:down", "target:up", "target:click"}));
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
  EXPECT_EQ(buttons, (std::vector<input_button>{input_button::right, input_button::left}));
  // A button answers the left button only.
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 100);
  // A full right press and release over the button, at the point where the left one clicks below.
  // The count of 0 is therefore due to the button used and not to a miss.
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 300, 100);
  EXPECT_EQ(clicks, 0);
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100);
  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 100);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
