// What an animated battle background asks of the battle manager above the
// interface: to take its two trainer anchors, where each side's trainer is
// placed. The battle answers in its install; unanswered, the anchors stay
// with the background and no trainer is placed on them.
#pragma once

#include "engine/core/object.h"

namespace ns_bg {

class trainer_anchor_questions {
 public:
  virtual ~trainer_anchor_questions() = default;
  // A new background's anchors replace those of the one before.
  virtual void set_trainer_anchors(engine::node_transform* /*in_my*/, engine::node_transform* /*in_enemy*/) {}
};

}  // namespace ns_bg
