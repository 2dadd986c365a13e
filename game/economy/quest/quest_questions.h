// What the quest chain asks of the game modes above the economy: whether the
// stage battle under way is a boss battle (the hunting guide starts
// elsewhere then). The scenes answer in their install; unanswered, no battle
// is a boss battle. The tutorials a guide marker gives way to are
// ns_ui::tutorial_questions.
#pragma once

namespace ns_quest {

class quest_questions {
 public:
  virtual ~quest_questions() = default;
  virtual bool is_current_boss_battle() const { return false; }
};

}  // namespace ns_quest
