// The scene questions answered as a game standing in one scene, for tests
// that play without the scene manager (or want a scene it has not loaded).
// The installed answers are back when the stub goes.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"

namespace cm_test {

class scene_stub {
 public:
  using index = ns_scene::scene_enum::index;
  using type = ns_scene::scene_enum::type;

  explicit scene_stub(type in_type = type::NONE) : current_(index_of(in_type)) {}

  // Answers again, over answers a start-up installed after the stub was made.
  void answer_again() { ns_seam::answer<ns_scene::scene_questions>(std::make_unique<answers>(this)); }

  // Stands in the phone variant of the type's scene.
  void set_type(type in_type) { current_ = index_of(in_type); }
  void set_index(index in_index) { current_ = in_index; }
  index current() const { return current_; }

  // The changes asked for, in order; each is refused when `refuse_changes`.
  std::vector<index> changes;
  bool refuse_changes = false;
  index reserved = index::NONE;
  std::string name = "Maze";  // every battle scene's name

  static index index_of(type in_type) {
    for (const auto& [i, t] : k_rows)
      if (t == in_type) return i;
    return index::NONE;
  }
  static type type_of(index in_index) {
    for (const auto& [i, t] : k_rows)
      if (i == in_index) return t;
    return type::NONE;
  }

 private:
  static constexpr std::array<std::pair<index, type>, 11> k_rows{{
      {index::LOGIN_M, type::LOGIN},
      {index::GAME_M, type::GAME},
      {index::GAME_CONTROL_M, type::GAME_CONTROL},
      {index::DUNGEON_MAZE_M, type::DUNGEON_MAZE},
      {index::STORY_M, type::STORY},
      {index::STORY_INTRO_M, type::STORY_INTRO},
      {index::SETTING_M, type::SETTING},
      {index::INIT, type::INIT},
      {index::DATA_LOAD, type::ETC},
      {index::ABUSING_DELAY, type::ETC},
      {index::BATTLE_DELAY, type::ETC},
  }};

  class answers final : public ns_scene::scene_questions {
   public:
    explicit answers(scene_stub* in_stub) : stub_(in_stub) {}
    bool has_scene_mgr() const override { return true; }
    index scene_index_current() const override { return stub_->current_; }
    type get_scene_type(index in_index) const override { return type_of(in_index); }
    index get_scene_index(type in_type) const override { return index_of(in_type); }
    bool is_battle_scene(type in_type) const override {
      return in_type == type::GAME || in_type == type::GAME_CONTROL || in_type == type::DUNGEON_MAZE;
    }
    std::string str_name(index in_index) const override {
      return scene_questions::is_battle_scene(in_index) ? stub_->name : std::string();
    }
    bool change_scene(index in_index, bool, bool, bool, bool) override {
      stub_->changes.push_back(in_index);
      return !stub_->refuse_changes;
    }
    void set_scene_index_reserved(index in_index) override { stub_->reserved = in_index; }

   private:
    scene_stub* stub_;
  };

  index current_;
  ns_seam::scoped_answer<ns_scene::scene_questions> answer_{std::make_unique<answers>(this)};
};

}  // namespace cm_test
