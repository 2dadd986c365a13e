// The chat panel: an empty shell (no tab of the top screen shows it). Its
// requests send nothing.
#pragma once

#include <memory>

#include "game/net_save/network/network_enum.h"
#include "game/ui/tab/tab.h"

namespace engine::ui {
class input_field;
}

namespace ns_tool_op::chat {

class part_chat : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_op_tool.chat.part_chat";
  using fields = lib_network::network_enum::fields;

  engine::ui::input_field* input_chat = nullptr;  // set in the scene

  void init() override {}
  bool refresh(const obj_list& in_obj_list) override;
  const char* tag() const override { return TAG; }

  void onRefreshClick();
  void onResetClick() {}
  bool send_reset(int in_type, int in_lang_type);
  bool send_refresh(int in_type, int in_lang_type);
  void on_reset_ans(const std::shared_ptr<const fields>& in_fields);
  void on_get_ans(const std::shared_ptr<const fields>&) {}

 private:
  void clear_input();
};

}  // namespace ns_tool_op::chat
