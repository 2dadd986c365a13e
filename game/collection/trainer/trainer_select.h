// The trainer selection popup: a new player picks the male or the female
// trainer. It cannot be closed by the back key or the dark layer.
#pragma once

#include "game/ui/popup/popup.h"

namespace engine {
class runtime;
}

namespace ns_trainer::select {

class trainer_select : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_trainer.select.trainer_select";

  bool init() override;
  bool set_info(const obj_list& /*in_args*/) override { return true; }
  void onSelectMail();
  void onSelectFemail();
  // Stores and saves the chosen index, raises the success event (one frame
  // later) and closes; false for a negative index or without a record.
  bool do_select(int in_index);
};

// Registers the popup's template under its load path.
void register_template(engine::runtime& rt);

}  // namespace ns_trainer::select
