// What the account, server-status and options screens ask of the modules
// above the saved data: ending a running tutorial and opening the notice
// board. Unanswered, no tutorial runs and there is no board to open.
#pragma once

namespace ns_account {

class account_screen_questions {
 public:
  virtual ~account_screen_questions() = default;
  // Ends a running tutorial (as skipped when in_is_skip); whether one ran.
  virtual bool end_tutorial(bool /*in_is_skip*/) { return false; }
  // Opens the game's notice board (asking the server for it first when
  // in_need_send_packet); false when there is none to open.
  virtual bool show_notice_board(bool /*in_need_send_packet*/) { return false; }
};

}  // namespace ns_account
