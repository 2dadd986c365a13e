// The renderer and the input are services of the runtime they are installed
// into: nothing of one runtime is visible from another (even one built at the
// same address), installing again replaces, and both stay reachable from
// scene objects until the runtime has destroyed them all.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/detail.h"
#include "tests/engine_render/fixture.h"
#include "engine/render/input_sdl.h"

using namespace rtest;

namespace {

renderer_config small(int w = 32, int h = 16) {
  renderer_config cfg;
  cfg.width = w;
  cfg.height = h;
  return cfg;
}

SDL_Event key_down(SDL_Scancode sc) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = sc;
  return e;
}

// Records, while the runtime tears its scene down, what it can still reach.
struct teardown_probe : component {
  bool* saw_renderer = nullptr;
  bool* saw_input = nullptr;
  void on_destroy() override {
    const renderer* r = renderer::find(rt());
    *saw_renderer = r && r->ok() && r->width() == 32;
    const input* in = input::find(rt());
    *saw_input = in && in->owner == &rt();
  }
};

}  // namespace

TEST(runtime_services, a_later_runtime_at_the_same_address_starts_with_nothing) {
  // std::optional rebuilds in the same storage, so the second runtime has
  // the first one's address.
  std::optional<runtime> rt;
  rt.emplace(std::make_unique<manual_clock>());
  const runtime* first_address = &*rt;
  renderer* first = renderer::install(*rt, small());
  ASSERT_NE(first, nullptr);
  const unsigned first_serial = first->serial();
  input& first_in = input::install(*rt);
  first_in.poll_sdl = false;
  engine::push_event(first_in, key_down(SDL_SCANCODE_A));
  rt->step();
  ASSERT_TRUE(first_in.key_held(engine::key::a));
  rt.reset();
  EXPECT_FALSE(render_detail::renderer_alive(first_serial)) << "the renderer went away with its runtime";

  rt.emplace(std::make_unique<manual_clock>());
  ASSERT_EQ(&*rt, first_address);
  EXPECT_EQ(renderer::find(*rt), nullptr);
  EXPECT_EQ(input::find(*rt), nullptr);
  rt->step();  // no systems of the first runtime run here

  renderer* second = renderer::install(*rt, small(8, 8));
  ASSERT_NE(second, nullptr);
  input& second_in = input::install(*rt);
  second_in.poll_sdl = false;
  rt->step();
  EXPECT_EQ(renderer::find(*rt), second);
  EXPECT_EQ(second->width(), 8);
  EXPECT_EQ(input::find(*rt), &second_in);
  EXPECT_FALSE(second_in.key_held(engine::key::a));

  // A runtime alive alongside sees only its own.
  runtime other(std::make_unique<manual_clock>());
  EXPECT_EQ(renderer::find(other), nullptr);
  EXPECT_EQ(input::find(other), nullptr);
  // The nested runtime's end leaves the outer one's services alone.
  {
    runtime inner(std::make_unique<manual_clock>());
    ASSERT_NE(renderer::install(inner, small()), nullptr);
    input::install(inner);
  }
  EXPECT_EQ(renderer::find(*rt), second);
  EXPECT_EQ(input::find(*rt), &second_in);
}

TEST(runtime_services, install_replaces_and_a_failed_install_keeps_the_renderer) {
  scene s(32, 16);
  const unsigned first_serial = s.ren->serial();
  renderer* second = renderer::install(*s.rt, small(20, 10));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(renderer::find(*s.rt), second);
  EXPECT_FALSE(render_detail::renderer_alive(first_serial)) << "the replaced renderer is gone";

  std::string err;
  EXPECT_EQ(renderer::install(*s.rt, small(0, 10), &err), nullptr);
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(renderer::find(*s.rt), second);

  // Exactly one render system remains, and it draws with the new renderer.
  s.cam->background = color{1, 0, 0, 1};
  second->request_draw();
  s.frame();
  EXPECT_EQ(second->stats().cameras, 1);
  const auto px = second->read_pixels();
  ASSERT_EQ(px.size(), 20u * 10u);
  EXPECT_EQ(px[0], argb(255, 255, 0, 0));

  input& a = input::install(*s.rt);
  input& b = input::install(*s.rt);
  EXPECT_EQ(input::find(*s.rt), &b);
  EXPECT_EQ(b.owner, s.rt.get());
  EXPECT_NE(&a, &b);  // `a` was destroyed by the second install
  b.poll_sdl = false;
  engine::push_event(b, key_down(SDL_SCANCODE_B));
  s.frame();
  EXPECT_TRUE(b.key_down(engine::key::b));
}

TEST(runtime_services, scene_objects_reach_the_services_as_the_runtime_ends) {
  bool saw_renderer = false, saw_input = false;
  // Textures that outlive the runtime (and so its renderer) after being
  // uploaded to it and rendered into.
  std::shared_ptr<texture> tex = solid(4, 4, argb(255, 0, 255, 0));
  auto target = std::make_shared<render_texture>(8, 8);
  {
    scene s(32, 16);
    input::install(*s.rt).poll_sdl = false;
    s.add_sprite(tex, {0, 0});
    game_object* o = s.rt->create_object("offscreen");
    auto* cam = o->add_component<camera>();
    cam->target_texture = target;
    auto* probe = s.rt->create_object("probe")->add_component<teardown_probe>();
    probe->saw_renderer = &saw_renderer;
    probe->saw_input = &saw_input;
    s.drawn_frame();
    ASSERT_GT(s.ren->stats().batches, 0);
    ASSERT_FALSE(target->read_pixels().empty());
  }
  EXPECT_TRUE(saw_renderer);
  EXPECT_TRUE(saw_input);
  EXPECT_TRUE(target->read_pixels().empty()) << "the GPU copy died with its renderer";

  // The texture uploads again to a new renderer.
  scene s(32, 16);
  s.add_sprite(tex, {0, 0});
  s.frame();
  EXPECT_EQ(s.at(s.shot(), 16, 8), argb(255, 0, 255, 0));
}
