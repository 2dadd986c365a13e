// The operator tool's scene: `controller` is the scene root that starts the
// tool over its first frames, `control` the top screen with the server line
// and the two tabs (user, account copy).
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/tools/op/op_tool_conf.h"
#include "game/ui/tab/tab.h"

namespace engine::ui {
class text;
}

namespace ns_tool_op {

class controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_tool_op.controller";
  static constexpr int WINDOW_WIDTH = 1360;
  static constexpr int WINDOW_HEIGHT = 768;
  static constexpr int FRAME_RATE = 60;
  static constexpr const char* ASSET_LABEL = "basic";

  // The tool's switch: the build constant; with it off the start quits the
  // application before anything else happens.
  bool is_op_tool = op_tool_conf::is_op_tool;

  void start() override;
  // Restarts the asset routine while active (a running one is stopped first).
  bool asset_download();
  // No data tables are loaded here: answers whether the controller is active.
  bool lood_json_data_addr();
  // The start went through to its last step.
  bool did_start() const { return did_start_; }

 private:
  static engine::routine start_routine_of(engine::ref<controller> self);
  static engine::routine asset_routine(engine::ref<controller> self);

  engine::routine_id asset_routine_ = 0;
  bool did_start_ = false;
};

class control : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_tool_op.control";
  enum class type : int { USER = 0, ACCOUNT_COPY = 1 };

  static constexpr const char* STR_TAB_USER = "유저";
  static constexpr const char* STR_TAB_ACCOUNT_COPY = "계정 복사";
  static constexpr const char* STR_SERVER_TEST = "테스트 서버입니다.";
  static constexpr const char* STR_SERVER_LIVE = "라이브 서버입니다.";
  static constexpr const char* STR_SERVER_NONE = "(주소 없음)";

  engine::ui::text* txt_server_type = nullptr;  // set in the scene

  void start() override;
  void on_destroy() override;
  bool add_event() override;
  bool remove_event() override;
  // Shows the user panel again.
  bool reset();
  void on_tab_click(type in_type);
  part_base<type>& parts() { return part_base_; }
  // The server line: before any request both configured servers; after one,
  // the server and address the last request really went to.
  static std::string str_server_type();
  void refresh_server_type();

 private:
  part_base<type> part_base_;
};

}  // namespace ns_tool_op
