#include "game/ui/screen/screen_watch.h"

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "engine/render/renderer.h"
#include "game/ui/safe_area/safe_area.h"
#include "game/ui/screen/resolution.h"

namespace lib_resolution_checker {

namespace {

bool current_size(engine::runtime& rt, int& w, int& h) {
  if (auto* r = engine::renderer::find(rt)) {
    w = r->width();
    h = r->height();
    return w > 0 && h > 0;
  }
  return false;
}

}  // namespace

void screen_watch::start() { current_size(rt(), w_, h_); }

void screen_watch::update() {
  int w = 0, h = 0;
  if (!current_size(rt(), w, h) || (w == w_ && h == h_)) return;
  if (!refit(w, h)) return;
  const std::string scene = rt().active_scene();
  if (!scene.empty() && rt().load_scene(scene)) ++turns_;
}

bool screen_watch::refit(int in_w, int in_h) {
  if (in_w <= 0 || in_h <= 0) return false;
  const bool had_size = w_ > 0 && h_ > 0;
  const bool turned = had_size && (h_ > w_) != (in_h > in_w);
  w_ = in_w;
  h_ = in_h;
  if (auto* rs = resolution_setting::instance(); rs && rs->remeasure())
    for (auto* c : rt().find_components<correction_base>()) c->check_exception();
  auto& safe = lib_safe_area::safe_area_mgr::instance();
  safe.reset();
  const auto* in = engine::input::find(rt());
  safe.dispatch_refresh(in ? in->orientation() : (in_h > in_w ? engine::screen_orientation::portrait
                                                                : engine::screen_orientation::landscape_left));
  return turned;
}

}  // namespace lib_resolution_checker
