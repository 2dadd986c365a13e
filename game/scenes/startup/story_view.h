// The picture-book story on screen: the page holder of a story template,
// the viewer popup that turns its pages, and the story scene that shows one
// story and moves on. The viewer has no row in the popup table, so nothing
// opens it: the story scene then moves on in its first frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/scenes/startup/story.h"
#include "game/turn_battle/frame/scene_abstract.h"
#include "game/ui/popup/popup.h"

namespace engine {
class runtime;
class object_template;
}  // namespace engine

namespace ns_story {

// The pages of one story, in page order; one is shown at a time.
class story_img : public engine::component {
 public:
  static constexpr const char* TAG = "story.story_img";
  std::vector<engine::ref<engine::game_object>> items;

  void awake() override;
  bool set_page(int in_index);
  bool prev_page();
  bool next_page();
  engine::game_object* get_item(int in_index) const;
  int current_index() const { return current_index_; }
  bool is_first_page() const { return current_index_ == 0; }
  bool is_last_page() const { return page_count() == current_index_ + 1; }
  int page_count() const { return static_cast<int>(items.size()); }

 private:
  int current_index_ = -1;
};

class story_viewer : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "story.story_viewer";
  engine::ref<engine::game_object> img_transform;
  engine::ref<engine::game_object> btn_prev, btn_next, btn_skip, btn_start;

  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  // [0] the story type, [1] the story index; false with fewer arguments or
  // a negative index.
  bool set_info(const obj_list& in_args) override;
  bool hide(bool in_use_tween, bool in_use_esc = false) override;
  void dispose() override;
  story_img* story() const { return story_.get(); }
  // Which buttons the page shows: previous, next, skip and start.
  bool refresh_btn();

  void onPrevClick();
  void onNextClick();
  void onSkipClick();
  void onStartClick();
  void onSkipConfirm();

 private:
  void onLoadComplete(const std::shared_ptr<const engine::object_template>& in_template);
  engine::ref<story_img> story_;
  engine::ref<engine::game_object> story_obj_;
};

// A story template: the pages of a picture-book story.
void register_story_templates(engine::runtime& rt);

}  // namespace ns_story

namespace ns_scene_story {

class scene_story : public ns_scene::scene_abstract {
 public:
  const char* TAG() const override { return "ns_scene_story.scene_story"; }
  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  bool next_scene();
  bool show_story();
  void onStoryEnd();
  ns_story::story_enum::index story_index() const { return story_index_; }

 private:
  static engine::routine init(engine::ref<scene_story> self);
  ns_story::story_enum::index story_index_ = ns_story::story_enum::index::NONE;
  bool did_action_ = false;
};

void register_story_scenes(engine::runtime& rt);

}  // namespace ns_scene_story
