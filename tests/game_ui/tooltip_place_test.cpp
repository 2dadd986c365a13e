// The tooltip bubble: sized to its text within limits, beside its target
// rather than over it, and never past the screen's safe area, for targets at
// every edge and corner.
#include "ui_fixture.h"

#include "engine/ui/factory.h"
#include "game/ui/notice/notice.h"

namespace {

using ns_popup::popup_enum;
using I = popup_enum::index;
using engine::ui::anchor_preset;

struct tooltip_fixture : ui_fixture {
  engine::game_object& canvas_root() { return *rt_->find("ui_popup_sample"); }
  engine::rect bubble() {
    auto* p = dynamic_cast<ns_notice::tooltip*>(pm().get_popup(I::TOOLTIP));
    return p && p->transform_contents.get() ? p->transform_contents->world_rect() : engine::rect{};
  }
  engine::rect show_for(engine::game_object* in_target, const std::string& in_text) {
    ns_notice::notice_mgr::instance().hide_tooltip();
    step(2);
    EXPECT_TRUE(ns_notice::notice_mgr::instance().show_tooltip(in_target, in_text));
    step(3);
    EXPECT_TRUE(pm().is_show(I::TOOLTIP));
    return bubble();
  }
};

bool inside(const engine::rect& in_inner, const engine::rect& in_outer) {
  return in_inner.x >= in_outer.x - 0.5f && in_inner.y >= in_outer.y - 0.5f &&
         in_inner.x_max() <= in_outer.x_max() + 0.5f && in_inner.y_max() <= in_outer.y_max() + 0.5f;
}
bool overlaps(const engine::rect& a, const engine::rect& b) {
  return a.x < b.x_max() - 0.5f && b.x < a.x_max() - 0.5f && a.y < b.y_max() - 0.5f && b.y < a.y_max() - 0.5f;
}

TEST_F(tooltip_fixture, the_bubble_stays_on_screen_and_off_its_target_at_every_edge) {
  const anchor_preset places[] = {anchor_preset::top_left,     anchor_preset::top_center,    anchor_preset::top_right,
                                  anchor_preset::middle_left,  anchor_preset::middle_center, anchor_preset::middle_right,
                                  anchor_preset::bottom_left,  anchor_preset::bottom_center, anchor_preset::bottom_right};
  const engine::rect screen{0.0f, 0.0f, 1280.0f, 720.0f};
  for (const anchor_preset a : places) {
    // A small target flush against the edge, its pivot on the same corner.
    engine::ui::rect_transform* r = engine::ui::factory::make_rect(canvas_root(), "target", {a, {0, 0}, {90, 60}, true});
    step();
    for (const char* text : {"Fainted", "A much longer explanation that has to wrap onto more than one line of the box"}) {
      const engine::rect box = show_for(&r->owner(), text);
      SCOPED_TRACE(std::string(text) + " at preset " + std::to_string(static_cast<int>(a)));
      EXPECT_GT(box.w, 0.0f);
      EXPECT_TRUE(inside(box, screen)) << box.x << "," << box.y << " " << box.w << "x" << box.h;
      EXPECT_FALSE(overlaps(box, r->world_rect())) << box.x << "," << box.y << " " << box.w << "x" << box.h;
    }
    rt_->destroy(&r->owner());
    step();
  }
}

TEST_F(tooltip_fixture, the_box_fits_its_text_within_limits) {
  engine::game_object* btn = rt_->find("/ui_popup_sample/buttons/btn_tooltip");
  ASSERT_NE(btn, nullptr);
  const engine::rect one_word = show_for(btn, "Fainted");
  const engine::rect sentence = show_for(btn, "A much longer explanation that has to wrap onto more than one line of the box");
  EXPECT_LT(one_word.w, 260.0f);
  EXPECT_LT(one_word.h, 100.0f);
  EXPECT_GT(sentence.w, one_word.w);
  EXPECT_LE(sentence.w, 461.0f);
  EXPECT_GT(sentence.h, one_word.h);  // wrapped, not squeezed onto one line
}

TEST_F(tooltip_fixture, the_bubble_keeps_clear_of_the_notch) {
  auto* in = engine::input::find(*rt_);
  ASSERT_NE(in, nullptr);
  // 80 px notch on the left, 40 px on top (measured from the top edge).
  in->set_safe_area(engine::rect{80.0f, 40.0f, 1200.0f, 680.0f});
  engine::ui::rect_transform* r =
      engine::ui::factory::make_rect(canvas_root(), "target", {anchor_preset::top_left, {0, 0}, {60, 60}, true});
  step();
  const engine::rect box = show_for(&r->owner(), "Fainted");
  EXPECT_GE(box.x, 80.0f - 0.5f);
  EXPECT_LE(box.y_max(), 680.0f + 0.5f);
  in->set_safe_area(std::nullopt);
}

TEST(tooltip_place, a_box_wider_than_the_room_is_centred_and_the_sides_are_tried_in_order) {
  using ns_notice::tooltip;
  const engine::rect screen{0, 0, 1000, 600};
  // Room above: centred above the target, shifted in from the right edge.
  engine::vec2 c = tooltip::place_box(screen, {950, 200, 40, 40}, {200, 80});
  EXPECT_FLOAT_EQ(c.y, 240 + 10 + 40);
  EXPECT_FLOAT_EQ(c.x, 1000 - 10 - 100);
  // At the top: below.
  c = tooltip::place_box(screen, {400, 560, 40, 40}, {200, 80});
  EXPECT_FLOAT_EQ(c.y, 560 - 10 - 40);
  // A target as tall as the screen at the left: to its right.
  c = tooltip::place_box(screen, {0, 0, 100, 600}, {200, 80});
  EXPECT_FLOAT_EQ(c.x, 100 + 10 + 100);
  // A box bigger than the screen is centred on it.
  c = tooltip::place_box(screen, {0, 0, 1000, 600}, {1200, 700});
  EXPECT_FLOAT_EQ(c.x, 500);
  EXPECT_FLOAT_EQ(c.y, 300);
}

}  // namespace
