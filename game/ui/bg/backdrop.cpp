/*
 * Keeps a picture covering its parent and builds story pages on top of such pictures.
 * set_picture() forces a refresh, while update() asks every frame and is turned away unless the
 * parent's size has changed. A refresh that goes through picks the sprite again, which is how a
 * turn of the screen swaps the picture.
 */
#include "game/ui/bg/backdrop.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/lang/lang_mgr.h"
#include "game/ui/bg/bg.h"
#include "game/ui/skin/skin.h"

namespace ns_bg {

void backdrop::set_picture(const std::string& in_name) {
  picture_ = in_name;
  refresh(true);
}

bool backdrop::refresh(bool in_force) {
  auto* rect = engine::ui::rect_of(&owner());
  auto* img = owner().get_component<engine::ui::image>();
  if (!rect || !img) return false;
  const engine::vec2 parent = rect->parent_rect().size();
  if (!in_force && shown_ && parent.x == parent_size_.x && parent.y == parent_size_.y) return false;
  parent_size_ = parent;
  // A square parent counts as landscape.
  portrait_ = parent.y > parent.x;
  auto spr = picture_.empty() ? nullptr : ns_skin::bg_sprite(layout_picture_name(picture_, portrait_));
  img->set_sprite(spr);
  img->set_enabled(spr != nullptr);
  // Set even when no sprite was found, so a missing picture is not looked up again on every
  // update().
  shown_ = true;
  if (!spr) return true;
  // Cover the parent: the picture's shape, scaled to the larger of the two fits.
  const engine::vec2 px = spr->pixel_size();
  // A parent without a size yet would shrink the picture to nothing. Its size is already
  // remembered, so the first real one brings update() back here.
  if (px.x <= 0.0f || px.y <= 0.0f || parent.x <= 0.0f || parent.y <= 0.0f) return true;
  // A 1600x900 picture in a 1200x900 parent gives the fits 0.75 and 1.0; k is 1.0 and 200 is cut
  // off at each side. The smaller fit would leave part of the parent bare.
  const float k = std::max(parent.x / px.x, parent.y / px.y);
  rect->set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {px.x * k, px.y * k});
  return true;
}

backdrop* make_backdrop(engine::game_object& in_parent, const std::string& in_name, const std::string& in_picture) {
  engine::ui::image* img = engine::ui::factory::make_image(in_parent, in_name, ns_skin::full(), nullptr);
  img->raycast_target = false;
  auto* b = img->owner().add_component<backdrop>();
  b->set_picture(in_picture);
  return b;
}

std::vector<engine::game_object*> make_story_pages(engine::game_object& in_parent, const std::string& in_story,
                                                   int in_page_count) {
  using engine::ui::anchor_preset;
  std::string key_story = in_story;
  // The parameter is unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(key_story.begin(), key_story.end(), key_story.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  std::vector<engine::game_object*> pages;
  for (int k = 1; k <= in_page_count; ++k) {
    const std::string n = std::to_string(k);
    engine::game_object& page = engine::ui::factory::make_rect(in_parent, "page_" + n, ns_skin::full())->owner();
    // For the story "forest", page 2 takes the picture "story_forest_page_2" and the text key
    // "STORY_FOREST_PAGE_2"; the backdrop adds the layout's ending itself.
    make_backdrop(page, "picture", "story_" + in_story + "_page_" + n);
    engine::ui::image* panel = ns_skin::panel(
        page, "text_panel", {anchor_preset::bottom_stretch, {0.0f, 28.0f}, {-80.0f, 150.0f}, true}, "panel_main");
    panel->raycast_target = false;
    engine::ui::text* t = ns_skin::text(panel->owner(), "txt_page", {anchor_preset::stretch_all, {0.0f, 0.0f}, {-60.0f, -36.0f}, true},
                                        lang_mgr::instance().get_text("STORY_" + key_story + "_PAGE_" + n), 28.0f, ns_skin::ink);
    t->set_best_fit(true, 16, 28);
    page.set_active(false);
    pages.push_back(&page);
  }
  return pages;
}

}  // namespace ns_bg
