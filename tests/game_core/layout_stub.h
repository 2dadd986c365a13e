// The landscape layout as a test chooses it, in place of the saved setting
// and the window's shape; the installed answers are back when it goes.
#pragma once

#include <memory>

#include "game/core/seam/seam.h"
#include "game/core/settings/layout_questions.h"

namespace cm_test {

class layout_stub {
 public:
  // Reads the caller's flag on every question, so a test flips the layout.
  explicit layout_stub(const bool& in_horizontal) : answer_(std::make_unique<answers>(in_horizontal)) {}

 private:
  class answers final : public ns_setting::layout_questions {
   public:
    explicit answers(const bool& in_horizontal) : horizontal_(in_horizontal) {}
    bool is_mode_horizontal() const override { return horizontal_; }

   private:
    const bool& horizontal_;
  };
  ns_seam::scoped_answer<ns_setting::layout_questions> answer_;
};

}  // namespace cm_test
