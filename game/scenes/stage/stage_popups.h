// The stage mode's two popups. The result popup shows how a cleared stage
// went and, for every pet that fought, its figure, level, creature type and
// the experience it gained (a tap on the dark layer closes it once 0.7 s of
// real time have passed). The retry popup follows a lost stage battle: fight
// again, start over from the setting scene, or quit; neither the dark layer
// nor the back key closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/scenes/core/result_rows.h"
#include "game/ui/popup/popup.h"
#include "game/units/unit/unit_result_data.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class text;
}
class gauge;
namespace ns_property {
class obj_property;
}

namespace ns_stage {

class stage_data_result;

// The texts of the stage popups.
struct stage_text {
  static constexpr const char* WIN = "WIN";
  static constexpr const char* LOSE = "LOSE";
  static constexpr const char* RESULT_CLOSE_MSG = "STAGE_RESULT_CLOSE_MSG";
  static constexpr const char* RETRY_TITLE = "STAGE_RETRY_TITLE";
  static constexpr const char* RETRY_DESC = "STAGE_RETRY_DESC";
  static constexpr const char* RETRY_BTN_RETRY = "STAGE_RETRY_BTN_RETRY";
  static constexpr const char* RETRY_BTN_GO_FIRST = "STAGE_RETRY_BTN_GO_FIRST";
  static constexpr const char* RETRY_BTN_QUIT = "STAGE_RETRY_BTN_QUIT";
};

namespace result {

// One pet of the result.
class item : public ns_scene::result_row {
 public:
  static constexpr const char* TAG = "ns_stage.result.item";

  bool init() override;
  // False for none or an entry without a pet record.
  bool set_info(const ns_unit::unit_play_result_data* in_entry) override;

 private:
  bool did_init_ = false;
};

class stage_result : public ns_scene::result_popup {
 public:
  static constexpr const char* TAG = "ns_stage.result.stage_result";
  engine::ref<ns_scene::result_list> list_;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  // The outcome's text: WIN and LOSE in the player's language, "DRAW" as it stands.
  static std::string str_text_result(int in_result) {
    return str_outcome(in_result, stage_text::WIN, stage_text::LOSE);
  }
};

}  // namespace result

namespace retry {

class stage_retry : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_stage.retry.stage_retry";
  bool init() override;
  bool set_info(const obj_list& in_args) override;
  // Fight the stage again.
  void onRetryClick();
  // Start over from the setting scene.
  void onGoFirstClick();
  // Quit the game.
  void onCloseClick() override;

 private:
  bool can_click() const;
  // Hides on success; a refused request shows the error toast and stays.
  void finish(bool in_succ);
};

}  // namespace retry

// The templates of both popups and the result's row.
void register_stage_popup_templates(engine::runtime& rt);

}  // namespace ns_stage
