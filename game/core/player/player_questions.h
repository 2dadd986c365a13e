// What the core asks of the player's collection above it: the trainer's
// experience (a player without any is new) and the selected skin, reported
// with the basic information after login. The collection answers in its
// install; unanswered, the player has no experience and no skin (-1).
#pragma once

namespace ns_player {

class player_questions {
 public:
  virtual ~player_questions() = default;
  virtual int trainer_exp() const { return 0; }
  virtual int selected_skin_index() const { return -1; }
};

}  // namespace ns_player
