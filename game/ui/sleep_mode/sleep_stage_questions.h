// What the sleep screen asks of the stage mode above the interface: the
// current region of the stage record, shown on its stage line. The scenes
// answer in their install; unanswered, the line shows region 0.
#pragma once

namespace ns_sleep_mode {

class sleep_stage_questions {
 public:
  virtual ~sleep_stage_questions() = default;
  virtual int current_region() const { return 0; }
};

}  // namespace ns_sleep_mode
