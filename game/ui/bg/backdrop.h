// A full-screen picture in an interface: the backdrop of the loading screen,
// the result popups and the title, drawn for the layout it is shown in.
// It covers its parent (the picture keeps its shape; what does not fit is
// cut off evenly at the sides or at the top and bottom) and shows
// "<picture>_p" while its parent is taller than it is wide, "<picture>"
// otherwise, following a turn of the screen by itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/factory.h"

namespace engine::ui {
class image;
}

namespace ns_bg {

class backdrop : public engine::component {
 public:
  static constexpr const char* TAG = "ns_bg.backdrop";

  // The picture in atlas/bg without the layout's "_p"; an empty name or a
  // picture that is not baked shows nothing.
  void set_picture(const std::string& in_name);
  const std::string& picture() const { return picture_; }
  bool is_portrait() const { return portrait_; }

  void start() override { refresh(true); }
  void update() override { refresh(false); }
  // Picks the layout's picture and covers the parent; answers whether
  // anything changed.
  bool refresh(bool in_force);

 private:
  std::string picture_;
  bool portrait_ = false;
  bool shown_ = false;
  engine::vec2 parent_size_{0.0f, 0.0f};
};

// A backdrop image stretched over `in_parent` (raycast off), named `in_name`.
backdrop* make_backdrop(engine::game_object& in_parent, const std::string& in_name, const std::string& in_picture);

// The pages of a picture-book story under `in_parent`, in page order, each
// hidden: "page_<k>" stretched over the parent, holding the backdrop of the
// picture "story_<in_story>_page_<k>" and, in a paper panel along its
// bottom, the text of the language key "STORY_<IN_STORY>_PAGE_<k>" (upper
// case). A story viewer shows one page at a time.
std::vector<engine::game_object*> make_story_pages(engine::game_object& in_parent, const std::string& in_story,
                                                   int in_page_count);

}  // namespace ns_bg
