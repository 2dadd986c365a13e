// What the interface asks of the camera manager, which sits with the effects
// above it, beyond the core's camera questions (game/core/camera/).
//
// camera_size_questions: the portrait camera exception's handshake with the
// camera manager's fixed size (whether a size was set, and the default size
// the exception found). Nothing in this game answers it (see
// game/startup/seams_left_open.cpp): the exception then sizes the camera
// every time it checks, as a game without that handshake does.
#pragma once

namespace ns_ui {

class camera_size_questions {
 public:
  virtual ~camera_size_questions() = default;
  virtual bool did_set_orthographic_size() const { return false; }
  virtual void set_orthographic_size_default(float /*in_size_default*/) {}
};

}  // namespace ns_ui
