#include "game/scenes/core/util_scene_info.h"

namespace ns_scene {

void util_scene_info::init() {
  items_ = std::make_unique<table>(scene_index_comparer(), scene_index_comparer());
  using I = scene_enum::index;
  using P = scene_enum::platform_type;
  using T = scene_enum::type;
  constexpr float t = scene_enum::TRANSITION_TIME_DEFAULT;
  init_item(I::LOGIN_M, P::MOBILE, T::LOGIN, "login_m", t);
  init_item(I::LOGIN_P, P::PC, T::LOGIN, "login_p", t);
  init_item(I::LOADING_M, P::MOBILE, T::ETC, "loading", t);
  init_item(I::LOADING_P, P::PC, T::ETC, "loading", t);
  init_item(I::INIT, P::COMMON, T::INIT, "init", t);
  init_item(I::DATA_LOAD, P::COMMON, T::ETC, "data_load", t);
  init_item(I::ABUSING_DELAY, P::COMMON, T::ETC, "abusing_delay", t);
  init_item(I::BATTLE_DELAY, P::COMMON, T::ETC, "battle_delay", t);
  init_item(I::SETTING_M, P::MOBILE, T::SETTING, "setting_m", t);
  init_item(I::SETTING_P, P::PC, T::SETTING, "setting_p", t);
  init_item(I::STORY_M, P::MOBILE, T::STORY, "story_m", t);
  init_item(I::STORY_P, P::PC, T::STORY, "story_p", t);
  init_item(I::STORY_INTRO_M, P::MOBILE, T::STORY_INTRO, "intro_m", t);
  init_item(I::STORY_INTRO_P, P::PC, T::STORY_INTRO, "intro_p", t);
  init_item(I::GAME_M, P::MOBILE, T::GAME, "game_m", t);
  init_item(I::GAME_P, P::PC, T::GAME, "game_p", t);
  init_item(I::GAME_CONTROL_M, P::MOBILE, T::GAME_CONTROL, "game_control_m", t);
  init_item(I::GAME_CONTROL_P, P::PC, T::GAME_CONTROL, "game_control_p", t);
  init_item(I::DUNGEON_MAZE_M, P::MOBILE, T::DUNGEON_MAZE, "dungeon_maze_m", t);
  init_item(I::DUNGEON_MAZE_P, P::PC, T::DUNGEON_MAZE, "dungeon_maze_p", t);
}

bool util_scene_info::init_item(scene_enum::index in_index, scene_enum::platform_type in_platform_type,
                                scene_enum::type in_type, std::string in_filename, float in_transition_time) {
  if (!items_ || in_index == scene_enum::index::NONE || in_type == scene_enum::type::NONE) return false;
  return items_->add(in_index, std::make_shared<scene_info>(in_index, in_platform_type, in_type, std::move(in_filename),
                                                            in_transition_time));
}

std::shared_ptr<scene_info> util_scene_info::get_item(scene_enum::index in_index) const {
  if (!items_ || in_index == scene_enum::index::NONE) return nullptr;
  return items_->get_item(in_index);
}

std::shared_ptr<scene_info> util_scene_info::get_item(scene_enum::type in_type,
                                                      scene_enum::platform_type in_platform_type) const {
  if (!items_ || in_type == scene_enum::type::NONE) return nullptr;
  for (auto idx : items_->index_list()) {
    auto row = items_->get_item(idx);
    if (row->type() == in_type && row->platform_type() == in_platform_type) return row;
  }
  for (auto idx : items_->index_list()) {
    auto row = items_->get_item(idx);
    if (row->type() == in_type && row->platform_type() == scene_enum::platform_type::COMMON) return row;
  }
  return nullptr;
}

std::shared_ptr<scene_info> util_scene_info::get_item_using_filename(const std::string& in_filename,
                                                                     scene_enum::platform_type in_platform_type) const {
  if (!items_ || in_filename.empty()) return nullptr;
  std::shared_ptr<scene_info> first;
  for (auto idx : items_->index_list()) {
    auto row = items_->get_item(idx);
    if (!row || row->filename() != in_filename) continue;
    if (row->platform_type() == in_platform_type) return row;
    if (!first) first = row;
  }
  return first;
}

}  // namespace ns_scene
