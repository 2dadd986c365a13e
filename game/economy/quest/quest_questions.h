// What the quest chain and its guide markers ask of the game modes above the
// economy: whether the stage battle under way is a boss battle (the hunting
// guide starts elsewhere then), and the tutorials (a marker gives way to a
// playing tutorial). The scenes answer in their install; unanswered, no
// battle is a boss battle and no tutorial plays.
#pragma once

#include <functional>

namespace ns_quest {

class quest_questions {
 public:
  virtual ~quest_questions() = default;
  virtual bool is_current_boss_battle() const { return false; }
  // Any tutorial plays.
  virtual bool is_tutorial_playing() const { return false; }
  // Joins the starts and the ends of tutorials under a key of the caller's;
  // leaving takes the key away from both.
  virtual void join_tutorial(const void* /*in_key*/, std::function<void()> /*in_on_start*/,
                             std::function<void()> /*in_on_end*/) {}
  virtual void leave_tutorial(const void* /*in_key*/) {}
};

}  // namespace ns_quest
