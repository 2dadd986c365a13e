// What the core asks of the saved-data manager above it: a record's local
// save, the delayed writes flushed, every record back to its defaults, the
// auto-save, and one second more on the record of play. The saved data
// answers in its install; unanswered (a game without saved data), nothing is
// saved and every save reports false.
#pragma once

#include <string>

#include "game/core/records/save_data_enum.h"

namespace ns_save_data {

class save_questions {
 public:
  virtual ~save_questions() = default;
  // A delayed (or, when direct, immediate) local save of one record.
  virtual bool save_local(const std::string& /*in_save_id*/, save_data_enum::type /*in_type*/, bool /*in_is_direct*/,
                          bool /*in_is_force*/) {
    return false;
  }
  // Writes the records waiting for their delayed write now.
  virtual void save_local_pending() {}
  // Every record back to its defaults.
  virtual void reset_all_saves() {}
  // The auto-save of the records due (the periodic resets save after them).
  virtual bool save_auto() { return false; }
  // One second more of play time on the record of play.
  virtual void count_play_second() {}
};

}  // namespace ns_save_data
