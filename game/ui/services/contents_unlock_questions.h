// What the new-content badges ask of the content unlocks above the
// interface: to hear of every unlock under a key of theirs, and to stop.
// The economy answers in its install; unanswered, no unlock is heard of.
#pragma once

#include <functional>

namespace ns_ui {

class contents_unlock_questions {
 public:
  virtual ~contents_unlock_questions() = default;
  virtual void join(const void* /*in_key*/, std::function<void()> /*in_on_unlock*/) {}
  virtual void leave(const void* /*in_key*/) {}
};

}  // namespace ns_ui
