// The dialog in which a new player types a nickname: the name is checked
// while it is typed and again on confirmation, confirmed once more in the
// confirmation dialog, then stored; the start-up flow goes on at the
// nickname event. It closes neither by the back key nor by its background.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/net_save/nickname/nickname_mgr.h"
#include "game/ui/popup/popup.h"

namespace ns_account::nickname_rules {

using nickname_enum = ns_nickname::nickname_enum;

// The name rules of the nickname manager (ns_nickname::check_nickname): the
// verdict, with the forbidden word found in out_word.
nickname_enum::CHECK_RESULT check_exception(std::string_view in_str, std::string& out_word);
// What the player is told when a name fails a rule: the rule it broke (the
// forbidden word named in its place when `in_word` is given); empty for SUCC.
std::string message(nickname_enum::CHECK_RESULT in_result, const std::string& in_word);
// True for a name that passes; otherwise the red toast naming the rule it broke.
bool check_enable(std::string_view in_str);

}  // namespace ns_account::nickname_rules

namespace ns_account {

class nickname_make_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_account.nickname_make_popup";
  engine::ref<engine::ui::input_field> input_nickname;
  engine::ref<engine::ui::text> txt_warning;

  bool init() override;
  bool reset() override;
  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_args) override;
  void update() override;

  std::string str_input() const;
  // Bound to the field's value-changed notification.
  void onInputChanged(const std::string& in_str);
  // The live check: true when the name has a problem (and the warning says so).
  bool check_exception_input();
  void onConfirmClick();
  void onNicknameChange();
  void onNicknameExist(bool in_is_exist);
  void onClickReset();

 private:
  bool set_warning(const std::string& in_str);
  bool hide_warning();
};

}  // namespace ns_account
