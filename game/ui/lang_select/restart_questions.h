// What the language select asks of the game above the interface before it
// restarts the game in the new language: whether a maze run under way is
// too young to be continued after the restart (it would be lost). The maze
// answers in its install; unanswered, nothing is lost.
#pragma once

namespace ns_lang_select {

class restart_questions {
 public:
  virtual ~restart_questions() = default;
  virtual bool is_run_lost_by_restart() const { return false; }
};

}  // namespace ns_lang_select
