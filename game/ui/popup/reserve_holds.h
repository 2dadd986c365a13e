// What holds the deferred popup queue back, as the economy above the
// interface knows it: an ad being watched, a trophy pick's animation. The
// economy answers in its install; unanswered, nothing holds the queue.
#pragma once

namespace ns_popup {

class reserve_holds {
 public:
  virtual ~reserve_holds() = default;
  virtual bool is_ad_playing() const { return false; }
  virtual bool is_trophy_pick_ani_ing() const { return false; }
};

}  // namespace ns_popup
