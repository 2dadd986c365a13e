// Layout on change: the late-update pass lays out only what changed, and that
// gives the rectangles that laying out every canvas whole each frame gives.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/builtin_sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Everything the layout decides about one element after a frame.
struct element_state {
  // Names carry a running number, so comparing them also catches two siblings that changed places.
  std::string name;
  bool active = false;
  // Measured from the pivot, so a plain move leaves it alone and shows up in anchored,
  // local_position and corners instead.
  rect local{};
  vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
  vec3 local_position;
  // The defaulted comparison below takes in every field and compares floats exactly. The two
  // layout modes must agree to the last bit, not just within a tolerance.
  std::array<vec2, 4> corners{};
  bool operator==(const element_state&) const = default;
};

// gtest prints this when a comparison fails. Anchors, pivot, size delta and corners are compared
// but not printed, so two unequal elements can print alike.
std::ostream& operator<<(std::ostream& os, const element_state& e) {
  return os << e.name << (e.active ? "" : " (inactive)") << " rect " << e.local.x << "," << e.local.y << " "
            << e.local.w << "x" << e.local.h << " anchored " << e.anchored.x << "," << e.anchored.y << " at "
            << e.local_position.x << "," << e.local_position.y;
}

// A screen of groups, fitters, texts, images and plain panels that a seeded
// random changes a few times every frame: rectangles, texts, activity,
// children made, destroyed, moved to other parents or other places among
// their siblings, layout settings, components switched or removed, direct
// moves through the transform, the screen size.
class changing_screen {
 public:
  // Building the screen already draws from rng_ (words, font sizes, box sizes), so adding,
  // removing or reordering anything here shifts every later change of the run for a given seed.
  changing_screen(runtime& rt, std::uint32_t seed) : rt_(rt), rng_(seed) {
    game_object* o = rt.create_object("canvas");
    ensure_rect_transform(*o);
    scaler_ = o->add_component<canvas_scaler>();
    scaler_->ui_scale_mode = scale_mode::scale_with_screen_size;
    // play() starts the screen at this same 1280 by 720, so the two differ only after case 15 of
    // change_once() has picked another size.
    scaler_->reference_resolution = {1280, 720};
    scaler_->match_width_or_height = 0.5f;
    canvas_ = o->add_component<canvas>();
    root_ = rect_of(o);

    // A column that fits its texts, a row of flexible boxes, a grid, nested
    // groups and anchored panels with stretched insides.
    auto* column = add_rect(*o, {anchor_preset::top_left, {20, -20}, {300, 10}});
    auto* vl = column->owner().add_component<vertical_layout_group>();
    vl->spacing = 6;
    vl->padding = {8, 8, 8, 8};
    vl->child_force_expand_height = false;
    // The column is made only 10 high, so the height it ends up with has to come from this fitter
    // and the texts inside, not from the placement.
    column->owner().add_component<content_size_fitter>()->vertical_fit = content_size_fitter::fit_mode::preferred_size;
    for (int i = 0; i < 4; ++i) add_text(column->owner());
    add_image(column->owner());

    auto* row = add_rect(*o, {anchor_preset::bottom_stretch, {0, 10}, {-40, 80}});
    auto* hl = row->owner().add_component<horizontal_layout_group>();
    hl->spacing = 4;
    hl->child_force_expand_width = false;
    for (int i = 0; i < 4; ++i) add_box(row->owner());

    auto* grid = add_rect(*o, {anchor_preset::top_right, {-20, -20}, {330, 200}});
    auto* gl = grid->owner().add_component<grid_layout_group>();
    gl->cell_size = {60, 40};
    gl->spacing = {6, 6};
    for (int i = 0; i < 7; ++i) add_box(grid->owner());

    auto* outer = add_rect(*o, {anchor_preset::middle_center, {0, 0}, {420, 260}});
    outer->owner().add_component<horizontal_layout_group>()->padding = {4, 4, 4, 4};
    for (int i = 0; i < 2; ++i) {
      auto* inner = add_rect(outer->owner(), {});
      auto* ivl = inner->owner().add_component<vertical_layout_group>();
      // The first inner group controls the heights of its children and the second leaves them
      // alone, so both settings are nested inside the outer row from the first frame.
      ivl->child_control_height = i == 0;
      for (int k = 0; k < 3; ++k) (k == 1 ? add_text(inner->owner()) : add_box(inner->owner()));
    }

    auto* panel = add_rect(*o, {anchor_preset::middle_left, {30, 0}, {200, 300}});
    auto* inset = add_rect(panel->owner(), {anchor_preset::stretch_all, {0, 0}, {-20, -20}});
    add_rect(inset->owner(), {anchor_preset::top_stretch, {0, 0}, {0, 40}});
    add_text(inset->owner());
    // A fitter and a group on the same element, with a different fit mode on each axis: its size
    // comes from the text below it while its parent stretches with the panel.
    auto* fitted = add_rect(inset->owner(), {anchor_preset::bottom_left, {0, 0}, {10, 10}});
    auto* fit = fitted->owner().add_component<content_size_fitter>();
    fit->horizontal_fit = content_size_fitter::fit_mode::preferred_size;
    fit->vertical_fit = content_size_fitter::fit_mode::min_size;
    fitted->owner().add_component<horizontal_layout_group>();
    add_text(fitted->owner());
  }

  // One to four random changes. Every rectangle read between them is
  // already the one its parent's gives.
  void change() {
    // Both ends are included, so a frame gets 2.5 changes on average. Some of them may do nothing,
    // because change_once() can pick a null.
    const int n = pick(1, 4);
    for (int i = 0; i < n; ++i) {
      change_once();
      // Checked after every single change and before any frame runs, so the setters alone must
      // keep the rectangles right. Once a name is found it stays for the rest of the run and the
      // search stops. The search draws no random numbers, so it does not disturb the sequence.
      if (stale_.empty()) find_stale(root_->owner());
    }
  }
  // The first element whose kept rectangle was not the one made anew.
  const std::string& stale() const { return stale_; }

  // Every element under the canvas, depth first.
  std::vector<element_state> state() const {
    std::vector<element_state> out;
    collect(root_->owner(), out);
    return out;
  }

 private:
  // Both ends are included: pick(0, 7) covers all eight words. The standard leaves the
  // distribution's algorithm to the library, so a seed may give another screen elsewhere, but two
  // runs in one program draw alike.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float value(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  bool coin() { return pick(0, 1) == 1; }
  vec2 point(float lo, float hi) {
    const float x = value(lo, hi);
    return {x, value(lo, hi)};
  }

  template <class T>
  T* any(std::vector<ref<T>>& list) {
    // Without this test an empty list would ask for a number between 0 and -1, which the
    // distribution does not allow.
    if (list.empty()) return nullptr;
    // Entries are not taken out of the lists when their object is destroyed, so the result can be
    // null and callers test it before use.
    return list[static_cast<std::size_t>(pick(0, static_cast<int>(list.size()) - 1))].get();
  }
  // Any element but the canvas.
  rect_transform* any_element() {
    rect_transform* e = any(elements_);
    return e == root_ ? nullptr : e;
  }

  std::string words() {
    static const char* const k_words[] = {"one", "battle", "a", "capsule", "maze", "level", "up", "treasure"};
    std::string s;
    // The starting value is drawn once, so this adds one to six words with a single space between
    // them. The varying length is what changes the size a text asks for.
    for (int i = pick(1, 6); i > 0; --i) s += std::string(s.empty() ? "" : " ") + k_words[pick(0, 7)];
    return s;
  }

  rect_transform* add_rect(game_object& parent, const factory::placement& p) {
    // One counter serves rectangles, texts and images and does not go back after a destroy, so a
    // name in a failure message points at one element of the run.
    rect_transform* r = factory::make_rect(parent, "el" + std::to_string(made_++), p);
    elements_.emplace_back(r);
    return r;
  }
  void add_text(game_object& parent) {
    text* t = factory::make_text(parent, "text" + std::to_string(made_++), {anchor_preset::middle_center, {}, {120, 30}},
                                 words(), static_cast<float>(pick(12, 28)));
    t->set_language("en");
    // A text goes into three lists, so it can be changed as a rectangle, as a text and as a
    // graphic. Leaving one out would quietly drop those changes for it.
    elements_.emplace_back(rect_of(&t->owner()));
    texts_.emplace_back(t);
    graphics_.emplace_back(t);
  }
  void add_image(game_object& parent) {
    image* im = factory::make_image(parent, "image" + std::to_string(made_++), {anchor_preset::middle_center, {}, {40, 40}},
                                    builtin_sprites::circle(pick(1, 3) * 16));
    elements_.emplace_back(rect_of(&im->owner()));
    images_.emplace_back(im);
    graphics_.emplace_back(im);
  }
  void add_box(game_object& parent) {
    rect_transform* r = add_rect(parent, {anchor_preset::middle_center, {}, point(10, 60)});
    auto* le = r->owner().add_component<layout_element>();
    le->preferred_width = value(20, 90);
    le->preferred_height = value(10, 50);
    // About half the boxes get a flexible width and the rest keep the component's default, so rows
    // mix the two kinds.
    if (coin()) le->flexible_width = value(0, 2);
    elements_.back() = r;
    boxes_.emplace_back(le);
  }
  layout_group* any_group() {
    // An element without a layout group gives null, and the change that asked for the group then
    // does nothing.
    rect_transform* e = any(elements_);
    return e ? e->owner().get_component<layout_group>() : nullptr;
  }

  void change_once() {
    // Cases 0 to 20 and the default share the 22 numbers evenly, so a new case needs a higher
    // upper bound. No choice here reads a rectangle; choices depend on the tree and its
    // components. That way both layout modes get the same changes even if their rectangles were to
    // differ.
    switch (pick(0, 21)) {
      case 0:
        if (auto* e = any_element()) e->set_anchor_preset(static_cast<anchor_preset>(pick(0, 15)), coin(), coin());
        break;
      case 1:
        // Negative sizes are meant to occur: with both anchors at one point, a delta of -40 gives
        // a width of parent * 0 - 40 = -40.
        if (auto* e = any_element()) e->set_size_delta(point(-40, 200));
        break;
      case 2:
        if (auto* e = any_element()) e->set_pivot({pick(0, 2) * 0.5f, value(0, 1)});
        break;
      case 3:
        if (auto* e = any_element()) e->set_anchored_position(point(-150, 150));
        break;
      case 4:
        if (auto* e = any_element()) (coin() ? e->set_offset_min(point(-30, 30)) : e->set_offset_max(point(-30, 30)));
        break;
      case 5:
        if (auto* t = any(texts_)) t->set_text(words());
        break;
      case 6:
        if (auto* t = any(texts_)) t->set_font_size(static_cast<float>(pick(10, 32)));
        break;
      case 7:
        // This flips the element's own flag. Under an inactive parent it stays inactive in the
        // hierarchy, which is what the recorded state holds.
        if (auto* e = any_element()) e->owner().set_active(!e->owner().active_self());
        break;
      case 8:
        // Any listed element can become a parent, texts and images included, so children also turn
        // up under elements that have no group.
        if (auto* e = any(elements_)) {
          const int k = pick(0, 2);
          if (k == 0) add_box(e->owner());
          else if (k == 1) add_text(e->owner());
          else add_image(e->owner());
        }
        break;
      case 9:
        if (auto* e = any_element()) rt_.destroy(&e->owner());
        break;
      case 10: {
        rect_transform* e = any_element();
        rect_transform* to = any(elements_);
        // An element must not go under itself or under something below it: moving A into its own
        // child B would close a loop that the recursive walks here could not leave.
        if (e && to && to != e && !to->owner().is_child_of(&e->owner())) e->owner().set_parent(&to->owner(), coin());
        break;
      }
      case 11:
        // The index may lie past the last sibling, for example 5 in a group of three.
        if (auto* e = any_element()) e->owner().set_sibling_index(static_cast<std::size_t>(pick(0, 5)));
        break;
      case 12:
        // These values are assigned directly, not through a set_ call as with rectangles and
        // texts, so they exercise another way for a change to reach the layout.
        if (auto* le = any(boxes_)) {
          switch (pick(0, 4)) {
            case 0: le->preferred_width = value(0, 120); break;
            case 1: le->preferred_height = value(0, 80); break;
            case 2: le->min_width = coin() ? -1.0f : value(0, 60); break;
            case 3: le->flexible_height = coin() ? -1.0f : value(0, 3); break;
            default: le->ignore_layout = !le->ignore_layout; break;
          }
        }
        break;
      case 13:
        if (auto* g = any_group()) {
          g->padding.left = value(0, 20);
          g->child_alignment = static_cast<text_anchor>(pick(0, 8));
          // The group types have different settings, so the number of random draws depends on the
          // type found. That stays in step between two runs as long as their trees are the same.
          if (auto* hv = dynamic_cast<horizontal_or_vertical_layout_group*>(g)) {
            hv->spacing = value(0, 12);
            hv->child_control_width = coin();
            hv->child_force_expand_height = coin();
            hv->reverse_arrangement = coin();
          } else if (auto* grid = dynamic_cast<grid_layout_group*>(g)) {
            grid->cell_size = point(20, 80);
            grid->constraint = static_cast<grid_layout_group::constraint_kind>(pick(0, 2));
            grid->constraint_count = pick(1, 4);
            grid->start_corner = static_cast<grid_layout_group::corner>(pick(0, 3));
          }
        }
        break;
      case 14:
        if (auto* e = any(elements_)) {
          auto* f = e->owner().get_component<content_size_fitter>();
          // A missing fitter is added half the time, so elements inside groups can gain one and
          // have both a parent group and a fitter at work on their size.
          if (!f && coin()) f = e->owner().add_component<content_size_fitter>();
          if (f) {
            f->horizontal_fit = static_cast<content_size_fitter::fit_mode>(pick(0, 2));
            f->vertical_fit = static_cast<content_size_fitter::fit_mode>(pick(0, 2));
          }
        }
        break;
      case 15:
        // One in 22 times one in 4 is one change in 88. The 399 changed frames of a run make about
        // 1000 changes, so the screen is resized about 11 times.
        if (pick(0, 3) == 0) screen::set_size({static_cast<float>(pick(640, 1600)), static_cast<float>(pick(480, 1000))});
        break;
      case 16:
        // A relative move made on the transform, not on the rectangle's setters. The default case
        // does the same with an absolute position.
        if (auto* e = any_element()) e->transform().translate({value(-20, 20), value(-20, 20), 0});
        break;
      case 17:
        if (auto* g = any_group()) g->set_enabled(!g->enabled());
        break;
      case 18:
        if (auto* g = any(graphics_)) g->set_enabled(!g->enabled());
        break;
      case 19:
        if (auto* im = any(images_)) {
          im->set_sprite(coin() ? builtin_sprites::rounded_rect(pick(4, 16)) : builtin_sprites::circle(pick(1, 4) * 16));
          if (coin()) im->set_native_size();
        }
        break;
      case 20:
        // Destroys the component alone; the element stays in the tree without its layout settings.
        if (auto* le = any(boxes_)) rt_.destroy(le);
        break;
      default:
        if (auto* e = any_element()) e->transform().set_local_position({value(-300, 300), value(-300, 300), 0});
        break;
    }
  }

  void find_stale(const game_object& o) {
    if (const rect_transform* r = rect_of(&o)) {
      const rect pr = r->parent_rect();
      const vec2 amin = r->anchor_min(), amax = r->anchor_max(), sd = r->size_delta(), piv = r->pivot();
      // With a parent 200 wide, anchors at 0 and 1, a size delta of -20 and a pivot of 0.5, w is
      // 200 * 1 - 20 = 180 and the rectangle's x is -0.5 * 180 = -90.
      const float w = pr.w * (amax.x - amin.x) + sd.x;
      const float h = pr.h * (amax.y - amin.y) + sd.y;
      // Compared without a tolerance, so the formula above has to round just as the engine's own
      // does. Rewriting it in an equal but differently ordered form could report rectangles that
      // are right.
      if (!(r->local_rect() == rect{-piv.x * w, -piv.y * h, w, h})) {
        // An empty stale_ means nothing was found, so this relies on elements having names.
        // Parents are tested before children, which makes the name the topmost one on its branch.
        stale_ = o.name();
        return;
      }
    }
    for (std::size_t i = 0; i < o.child_count() && stale_.empty(); ++i) find_stale(*o.child(i));
  }

  static void collect(const game_object& o, std::vector<element_state>& out) {
    // An object without a rectangle adds no entry, but its children are still visited. Inactive
    // elements are recorded too, so their rectangles must agree as well.
    if (const rect_transform* r = rect_of(&o)) {
      element_state e;
      e.name = o.name();
      e.active = o.active_in_hierarchy();
      e.local = r->local_rect();
      e.anchor_min = r->anchor_min();
      e.anchor_max = r->anchor_max();
      e.pivot = r->pivot();
      e.anchored = r->anchored_position();
      e.size_delta = r->size_delta();
      e.local_position = o.transform().local_position();
      e.corners = r->world_corners();
      out.push_back(std::move(e));
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) collect(*o.child(i), out);
  }

  // Only a reference: the runtime has to outlive the screen, which play() ensures by declaring it
  // first.
  runtime& rt_;
  std::mt19937 rng_;
  canvas_scaler* scaler_ = nullptr;
  canvas* canvas_ = nullptr;
  rect_transform* root_ = nullptr;
  int made_ = 0;
  std::string stale_;
  std::vector<ref<rect_transform>> elements_;
  std::vector<ref<text>> texts_;
  std::vector<ref<image>> images_;
  std::vector<ref<graphic>> graphics_;
  std::vector<ref<layout_element>> boxes_;
};

// The states of every frame of a seeded run.
std::vector<std::vector<element_state>> play(std::uint32_t seed, layout_mode mode, int frames) {
  auto c = std::make_unique<manual_clock>();
  // The runtime takes over the clock on the next line. This plain pointer stays usable for as long
  // as the runtime lives.
  manual_clock* clock = c.get();
  runtime rt(std::move(c));
  screen::set_size({1280.0f, 720.0f});
  event_system* es = event_system::install(rt);
  // Real mouse or keyboard input must not reach a run that is compared with another.
  es->use_live_input = false;
  // The one thing that differs between two runs of the same seed, set before any element exists.
  es->layout = mode;
  changing_screen s(rt, seed);
  std::vector<std::vector<element_state>> out;
  for (int f = 0; f < frames; ++f) {
    // Frame 0 records the screen as built, before any change, so a difference there comes from the
    // first layout and not from a change.
    if (f > 0) s.change();
    clock->advance(1.0 / 60.0);
    rt.step();
    out.push_back(s.state());
  }
  // gtest's fatal assertions need a function that returns void, so this one is not fatal, and the
  // screen size below is still put back.
  EXPECT_EQ(s.stale(), "") << "a kept rectangle was stale";
  // The screen size is not part of the runtime and outlives it, so the last random size must not
  // leak into the next run or test.
  screen::set_size({0.0f, 0.0f});
  return out;
}

TEST(layout_on_change, gives_the_rectangles_of_layout_every_frame_on_a_changing_screen) {
  for (const std::uint32_t seed : {1u, 53u, 2024u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const int frames = 400;
    // The runs go one after the other, each with its own runtime, because they share the screen
    // size.
    const auto every = play(seed, layout_mode::every_frame, frames);
    const auto on_change = play(seed, layout_mode::on_change, frames);
    ASSERT_EQ(every.size(), on_change.size());
    for (int f = 0; f < frames; ++f) {
      const auto& a = every[static_cast<std::size_t>(f)];
      const auto& b = on_change[static_cast<std::size_t>(f)];
      // Guards the indexing of b below, and fails first when one mode has lost or gained an
      // element.
      ASSERT_EQ(a.size(), b.size()) << "frame " << f;
      // Stops the whole test at the first difference. Later frames build on this one, so their
      // differences would say little about the cause.
      for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "frame " << f << ", element " << i;
    }
  }
}

// A group that counts its layout runs.
class counted_group final : public layout_group {
 public:
  // Called with an axis, so one layout pass can add more than one run. Tests should ask whether
  // runs is zero, not how many passes there were.
  void calculate_input(axis a) override {
    ++runs;
    set_input(0, 0, 0, a);
  }
  // Places nothing, so the children keep the sizes and positions that the test gives them.
  void set_layout(axis) override {}
  // Reports no change of its own settings, so any run counted comes from the tree or the
  // rectangles around it.
  bool settings_changed() override { return false; }
  int runs = 0;
};

class layout_on_change_fixture : public ui_test::ui_fixture {};

TEST_F(layout_on_change_fixture, a_frame_in_which_nothing_moved_does_no_layout) {
  canvas* cv = pixel_canvas();
  rect_transform* box = factory::make_rect(cv->owner(), "box", {anchor_preset::stretch_all, {}, {-100, -100}});
  auto* group = box->owner().add_component<counted_group>();
  text* label = factory::make_text(box->owner(), "label", {}, "a label");
  // A sibling of the box, outside the group, to show that a change elsewhere does not reach it.
  rect_transform* far = factory::make_rect(cv->owner(), "far", {anchor_preset::top_left, {10, -10}, {50, 50}});
  // The first frames lay out what was just made; their runs are thrown away before counting
  // starts.
  frame();
  frame();
  group->runs = 0;
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(group->runs, 0) << "steady frames";

  struct change_case {
    const char* what;
    std::function<void()> change;
    bool lays_out;
  };
  // The rows share one tree and their order matters. "A child made" puts an element after the
  // label, without which moving the label to the end would change nothing, and "the child active"
  // undoes the row before it. Sizes differ from the ones in place for the same reason: the box
  // goes from -100 to -120.
  const change_case cases[] = {
      {"the child's text", [&] { label->set_text("a longer label"); }, true},
      {"the child's size", [&] { rect_of(&label->owner())->set_size_delta({90, 20}); }, true},
      {"the group's own size", [&] { box->set_size_delta({-120, -100}); }, true},
      {"a child made", [&] { factory::make_rect(box->owner(), "new", {}); }, true},
      {"the child inactive", [&] { label->owner().set_active(false); }, true},
      {"the child active", [&] { label->owner().set_active(true); }, true},
      {"the child moved to the end", [&] { label->owner().set_as_last_sibling(); }, true},
      {"the screen size", [&] { screen::set_size({1000, 700}); }, true},
      {"an element elsewhere", [&] { far->set_size_delta({60, 60}); }, false},
      {"the group's position", [&] { box->set_anchored_position({5, 5}); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    frame();
    // The count is zero when a row begins, so this one frame decides. The screen size counts as a
    // change because the box stretches with the canvas, while a moved box keeps its size and its
    // children.
    EXPECT_EQ(group->runs > 0, c.lays_out) << group->runs << " runs";
    // What was laid out settles: at most one more pass, then none.
    frame();
    group->runs = 0;
    frame();
    EXPECT_EQ(group->runs, 0);
  }
}


// A setter re-places the element and, below it, only what is out of place;
// what it leaves must be where placing the whole tree puts it, at once
// (before any layout pass).
TEST_F(layout_on_change_fixture, a_setter_leaves_every_descendant_where_a_whole_placing_puts_it) {
  struct change_case {
    const char* what;
    // Changes something under `panel`, then the panel itself.
    std::function<void(rect_transform& panel, rect_transform& inner, rect_transform& loose)> change;
  };
  // Each row ends with a setter on the panel, the call under test. What comes before it puts
  // something below the panel out of place for that setter to find.
  const change_case cases[] = {
      {"the panel moved", [](rect_transform& p, rect_transform&, rect_transform&) { p.set_anchored_position({40, -30}); }},
      {"the panel resized",
       [](rect_transform& p, rect_transform&, rect_transform&) { p.set_size_delta({360, 220}); }},
      {"a child given to the panel, then the panel moved",
       [](rect_transform& p, rect_transform&, rect_transform& loose) {
         loose.owner().set_parent(&p.owner(), false);
         p.set_anchored_position({-25, 15});
       }},
      {"a grandchild given to the panel's child, then the panel moved",
       [](rect_transform& p, rect_transform& inner, rect_transform& loose) {
         loose.owner().set_parent(&inner.owner(), false);
         p.set_anchored_position({12, 34});
       }},
      {"a child moved through its transform, then the panel moved",
       [](rect_transform& p, rect_transform& inner, rect_transform&) {
         // Moves the child without its rectangle's setters, so the panel's setter meets a position
         // that did not come from them.
         inner.transform().translate({7, -9, 0});
         p.set_anchored_position({3, 4});
       }},
      {"a child resized, then the panel moved",
       [](rect_transform& p, rect_transform& inner, rect_transform&) {
         inner.set_size_delta({-30, -50});
         p.set_anchored_position({-8, 2});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    canvas* cv = pixel_canvas();
    rect_transform* panel = factory::make_rect(cv->owner(), "panel", {anchor_preset::middle_center, {}, {300, 200}});
    // Stretched over the 300 by 200 panel less 20 each way, so it is 280 by 180 and has to follow
    // when the panel is resized.
    rect_transform* inner = factory::make_rect(panel->owner(), "inner", {anchor_preset::stretch_all, {}, {-20, -20}});
    factory::make_rect(inner->owner(), "leaf", {anchor_preset::top_stretch, {0, -5}, {0, 30}});
    factory::make_text(panel->owner(), "label", {anchor_preset::bottom_left, {5, 5}, {80, 20}}, "a label");
    rect_transform* loose = factory::make_rect(cv->owner(), "loose", {anchor_preset::top_right, {-10, -10}, {50, 40}});
    // Gives the loose element a child of its own, so handing it over moves a subtree and not a
    // single element.
    factory::make_rect(loose->owner(), "loose_leaf", {anchor_preset::stretch_all, {}, {-4, -4}});
    // Settles the tree first. No frame runs between the change and the comparison, since a layout
    // pass could repair what the setter left wrong.
    frame();
    c.change(*panel, *inner, *loose);
    auto placed = [&] {
      std::vector<element_state> out;
      // A std::function because the walk calls itself by name, which a plain auto lambda cannot do
      // here.
      std::function<void(const game_object&)> walk = [&](const game_object& o) {
        // The values are matched to element_state by position. Several neighbours share the type
        // vec2, so a changed field order would still compile and fill the wrong fields.
        if (const rect_transform* r = rect_of(&o))
          out.push_back({o.name(), o.active_in_hierarchy(), r->local_rect(), r->anchor_min(), r->anchor_max(),
                         r->pivot(), r->anchored_position(), r->size_delta(), o.transform().local_position(),
                         r->world_corners()});
        for (std::size_t i = 0; i < o.child_count(); ++i) walk(*o.child(i));
      };
      walk(cv->owner());
      return out;
    };
    // Has to be taken before apply() below, which places the whole tree from the canvas down and
    // gives the expected result.
    const auto kept = placed();
    rect_of(&cv->owner())->apply();
    const auto whole = placed();
    ASSERT_EQ(kept.size(), whole.size());
    // Not fatal, so one failing row lists every misplaced element and the canvas is still
    // destroyed afterwards.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], whole[i]) << "element " << i;
    // Each row builds its own canvas; the frame after the destroy runs before the next row starts.
    rt->destroy(&cv->owner());
    frame();
  }
}

}  // namespace
