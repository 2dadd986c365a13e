// Picture-book stories: the record of the stories the player has seen, the
// story manager (paths, the next scene after a story, the reserved story of
// the story scene and its end event). The login marks the first chapter as
// seen at every start; nothing in the game starts a story.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/data_struct.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/event/event.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"

namespace ns_story {

struct story_enum {
  enum class type : int { GIANT = 0 };
  enum class index : int { NONE = -1, CHAPTER_1 = 0, END = 1 };
};

// The record: the seen stories in the order they were seen. Version 1.
struct story_saved_data : saved_record_of<story_saved_data> {
  static constexpr const char* RECORD_TYPE = "story_info_mgr.saved_data";
  static constexpr std::uint16_t RECORD_VERSION = 1;
  std::vector<std::pair<int, bool>> items;

  void write_record(record_writer& out) const override;
  bool read_record(record_reader& in, std::uint16_t version) override;
  // {"items": {"0": true}}
  nlohmann::ordered_json to_json() const;
  static std::optional<story_saved_data> from_json(const nlohmann::ordered_json& j, std::string& out_why);
};

class story_info_mgr : public ns_save_data::saved_store<story_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_story.story_info_mgr";
  static constexpr const char* SAVE_ID = "save_story";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::STORY;
  using saved_data = story_saved_data;

  static story_info_mgr& instance();

  void init() override;
  bool reset() override;
  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_data);

  // Marks a story seen; false for NONE or a story already seen. With
  // in_need_save the record asks for its (delayed) write.
  bool push_data(story_enum::index in_index, bool in_need_save);
  bool is_exist(story_enum::index in_index) const;
  std::vector<story_enum::index> index_list() const;

 private:
  story_info_mgr() {
    keep_as(SAVE_ID, SAVE_TYPE);
    init();
  }
  std::unique_ptr<data_struct<story_enum::index, bool>> items_;
};

class story_mgr {
 public:
  static constexpr const char* TAG = "ns_story.story_mgr";
  static story_mgr& instance();

  // "prefab/popup/story/type/chapter1" for the first chapter, else empty.
  std::string get_path(story_enum::index in_index) const;
  // The viewer popup has no row in the popup table: nothing is shown.
  bool show_viewer(story_enum::type, story_enum::index) { return false; }
  // LOGIN after the first chapter for a new player, GAME otherwise.
  ns_scene::scene_enum::type get_next_scene_type(story_enum::index in_index) const;
  // Reserves the story and opens the story scene; false for NONE and,
  // unless forced, for a story already seen.
  bool check_start(story_enum::index in_index, bool in_is_force);
  // The number with a leading "0" below 10.
  static std::string str_num(int in_num);
  bool reset_reserved_story_index() {
    reserved_story_index_ = story_enum::index::NONE;
    return true;
  }
  story_enum::index reserved_story_index() const { return reserved_story_index_; }
  ns_event::event<> event_end;
  bool dispatch_end() { return event_end.raise(); }

 private:
  story_mgr() = default;
  story_enum::index reserved_story_index_ = story_enum::index::NONE;
};

}  // namespace ns_story
