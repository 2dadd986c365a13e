// What the saved data asks of the player's progress, kept by the stage
// battle above it: whether the player is still new (has cleared no first
// stage). A server copy found newer at login is taken without asking a new
// player. Unanswered, nobody is new and the player is asked.
#pragma once

namespace ns_net_save {

class progress_questions {
 public:
  virtual ~progress_questions() = default;
  virtual bool is_newbie() const { return false; }
};

}  // namespace ns_net_save
