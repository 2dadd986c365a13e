// A recycling list view of 1,000, 10,000 or 100,000 rows flung down and back
// up in 1,200 frames: the interface work of one frame (scroll step,
// recycling, re-binding and the texts' layout), without drawing. The fling
// moves the content the same distance a frame for every list (the whole
// 1,000-row list from top to bottom in 600 frames, 1.6 rows a frame), so that
// the lists compare like for like: a frame costs what the views on screen
// cost, whatever the number of rows. Views made once the window is full must
// stay the same.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/factory.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/startup/startup.h"
#include "game/ui/list_view/list_view_recycle.h"

namespace {

constexpr const char* ROW = "bench/recycle_row";

struct big_list : ns_list_view::list_view_test_controller {
  int rows = 0;
  bool init() override {
    if (!list_view_recycle_controller_v::init()) return false;
    for (int i = 0; i < rows; ++i) add_data({i, std::to_string(i)});
    refresh_view();
    return true;
  }
};

// The fling: FLING_ROWS rows down in STEPS frames, then back up.
constexpr int STEPS = 600;
constexpr int FLING_ROWS = 1000;
constexpr float ROW_HEIGHT = 60.0f;
constexpr float VIEW_HEIGHT = 1000.0f;

// One frame of the fling (out of line, so that a profiler can count frames
// apart from the set-up). `reach`: the part of the list's scroll range the
// fling covers.
[[gnu::noinline]] void fling_frame(engine::ui::scroll_rect& sr, engine::manual_clock& clock, engine::runtime& rt,
                                   float reach, int& frame) {
  const int k = frame % (2 * STEPS);
  const float t = k < STEPS ? static_cast<float>(k) / STEPS : static_cast<float>(2 * STEPS - k) / STEPS;
  sr.set_vertical_normalized_position(1.0f - reach * t);
  clock.advance(1.0 / 60.0);
  rt.step();
  ++frame;
}

void bm_recycling_list_fling(benchmark::State& state) {
  auto c = std::make_unique<engine::manual_clock>();
  engine::manual_clock* clock = c.get();
  engine::runtime rt(std::move(c));
  ns_startup::boot(rt);
  rt.templates().add(ROW, [](engine::game_object& root) {
    auto* r = engine::ui::ensure_rect_transform(root);
    r->set_anchors({0.0f, 1.0f}, {1.0f, 1.0f});
    r->set_pivot({0.5f, 1.0f});
    r->set_size_delta({0.0f, ROW_HEIGHT});
    auto* row = root.add_component<ns_list_view::list_view_test>();
    row->nIndex = engine::ui::factory::make_text(root, "nIndex", {}, "", 22.0f);
    row->txtName = engine::ui::factory::make_text(root, "txtName", {}, "", 22.0f);
  });
  engine::ui::canvas* cv = engine::ui::factory::make_canvas(rt, "canvas", {720.0f, 1280.0f}, 0.5f);
  auto* view = engine::ui::factory::make_rect(cv->owner(), "list", {engine::ui::anchor_preset::middle_center, {0, 0}, {600.0f, VIEW_HEIGHT}, true});
  engine::game_object& obj = view->owner();
  obj.set_active(false);
  auto* sr = obj.add_component<engine::ui::scroll_rect>();
  sr->horizontal = false;
  sr->inertia = false;
  auto* content = engine::ui::factory::make_rect(obj, "content", {engine::ui::anchor_preset::top_stretch, {0, 0}, {0, 0}, true});
  content->set_pivot({0.5f, 1.0f});
  sr->set_content(content);
  engine::game_object* row = rt.instantiate(ROW, &content->owner());
  auto* list = obj.add_component<big_list>();
  list->item_base_ = row->get_component<ns_list_view::list_view_test>();
  list->item_base_path_ = ROW;
  list->rect_transform_content_ = content;
  list->rows = static_cast<int>(state.range(0));
  obj.set_active(true);
  const float reach = (FLING_ROWS * ROW_HEIGHT - VIEW_HEIGHT) / (content->size().y - VIEW_HEIGHT);
  int frame = 0;
  // The window is full once a row straddles each edge: one pass fills it.
  for (int i = 0; i < 2 * STEPS; ++i) fling_frame(*sr, *clock, rt, reach, frame);
  const int made_full = list->created_count();
  for (auto _ : state) fling_frame(*sr, *clock, rt, reach, frame);
  state.counters["views"] = static_cast<double>(list->item_count());
  state.counters["views_made_after_full"] = static_cast<double>(list->created_count() - made_full);
}
BENCHMARK(bm_recycling_list_fling)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("rows")->Unit(benchmark::kMicrosecond);
// One fling down and up in every process, for instruction counts that
// compare between builds (collect fling_frame: 2,400 frames a run).
BENCHMARK(bm_recycling_list_fling)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("rows")
    ->Iterations(2 * STEPS)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
