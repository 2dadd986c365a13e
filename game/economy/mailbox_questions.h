// What the economy asks of the mail box above it: purchases of the mailed
// shop categories and the ad that pays by mail send their rewards as a new
// mail, and an ad watched on a mail takes that mail. Unanswered, nothing is
// sent and nothing is taken (every question answers false).
#pragma once

#include <cstdint>
#include <memory>

#include "game/core/reward/reward_data_list.h"

namespace ns_economy {

class mailbox_questions {
 public:
  // The kinds of mail the economy sends, as the mail box numbers them.
  enum class mail_type : int { IAP_CONDITION = 5, SHOP_BUY_PRODUCT = 105 };

  virtual ~mailbox_questions() = default;
  // Asks the server for a new mail holding the rewards, kept for
  // in_expire_hour hours (-1: until taken); whether the request went out.
  virtual bool message_add(mail_type /*in_type*/, const std::shared_ptr<ns_reward::reward_data_list>& /*in_list*/,
                           int /*in_expire_hour*/) {
    return false;
  }
  // Takes the mail of that number; whether the take started.
  virtual bool take(std::int64_t /*in_msg_no*/) { return false; }
};

}  // namespace ns_economy
