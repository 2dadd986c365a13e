// What the modules below the scenes ask of the tutorials: whether any
// tutorial plays (the deferred popups wait, a quest's guide marker gives way),
// and the starts and ends of tutorials heard under a key of the caller's
// (leaving takes the key away from both). The scenes answer in their
// install; unanswered, no tutorial plays and none starts.
#pragma once

#include <functional>

namespace ns_ui {

class tutorial_questions {
 public:
  virtual ~tutorial_questions() = default;
  virtual bool is_playing() const { return false; }
  virtual void join(const void* /*in_key*/, std::function<void()> /*in_on_start*/,
                    std::function<void()> /*in_on_end*/) {}
  virtual void leave(const void* /*in_key*/) {}
};

}  // namespace ns_ui
