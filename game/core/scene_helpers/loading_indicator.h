// What the resource loader asks of the interface above it: the busy
// indicator of the loading screens, which a failed load hides. Unanswered,
// there is no indicator to hide.
#pragma once

namespace ns_loader {

class loading_indicator {
 public:
  virtual ~loading_indicator() = default;
  // Whether an indicator was there to hide.
  virtual bool hide_indicator() { return false; }
};

}  // namespace ns_loader
