// Where an object shows on the screen: the pixels that change when what
// draws under the object (its renderers and graphics) is switched off, as the screen is drawn,
// world figures and interface alike. Used to tell whether a figure stands
// wholly on the screen or is cut at its edge.
#pragma once

#include <vector>

namespace engine {
class runtime;
class renderer;
class game_object;
class component;
}  // namespace engine

namespace app::script {

struct drawn_box {
  bool any = false;  // the object draws something that shows
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1), top row 0
  int screen_w = 0, screen_h = 0;
  // The box reaches an edge of the screen: what it draws may go on past it.
  bool at_edge() const { return any && (x0 <= 0 || y0 <= 0 || x1 >= screen_w || y1 >= screen_h); }
};

// While it lives, what the object and its children draw is switched off;
// only what draws, so no game logic under the object hears of it.
class drawing_hidden {
 public:
  explicit drawing_hidden(engine::game_object& obj);
  ~drawing_hidden();
  drawing_hidden(const drawing_hidden&) = delete;
  drawing_hidden& operator=(const drawing_hidden&) = delete;

 private:
  std::vector<engine::component*> shown_;
};

// Draws the screen with and without the object (the screen shows the latest
// frame again afterwards).
drawn_box measure_drawn_box(engine::runtime& rt, engine::renderer& screen, engine::game_object& obj);

}  // namespace app::script
