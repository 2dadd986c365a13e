// What the modules below the economy ask of the goods front: the wallet after
// each change, after a refused spending and after a RUBY spending; the
// interface's buttons for the pictures of goods and rewards and whether
// enough is held. The economy answers in its install; unanswered, nobody
// hears a change, no notice is shown, no request goes out, there is no
// picture and nothing is held.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/enums/goods_enum.h"
#include "game/core/enums/reward_enum.h"

namespace ns_goods {

class goods_questions {
 public:
  virtual ~goods_questions() = default;

  // The goods refresh event after a change of an amount; whether anyone heard.
  virtual bool dispatch_goods_refresh(int /*in_goods_type*/, goods_enum::refresh_type /*in_refresh_type*/,
                                      bool /*in_is_direct*/) {
    return false;
  }
  // The shortage notice after a refused spending.
  virtual bool show_shortage_popup(ns_reward::reward_enum::type /*in_type*/, int /*in_index*/,
                                   std::int64_t /*in_value*/) {
    return false;
  }
  // The server report of a RUBY spending.
  virtual bool goods_sub(int /*in_goods_type*/, int /*in_value*/, const std::string& /*in_reason*/) { return false; }

  // Whether at least the amount of a reward (a goods type as index) is held.
  virtual bool has_goods(ns_reward::reward_enum::type /*in_type*/, int /*in_index*/, std::int64_t /*in_value*/) const {
    return false;
  }
  virtual std::shared_ptr<const engine::sprite> get_goods_pic(int /*in_goods_type*/) const { return nullptr; }
  virtual std::shared_ptr<const engine::sprite> get_reward_pic(ns_reward::reward_enum::type /*in_type*/,
                                                               int /*in_index*/) const {
    return nullptr;
  }
};

}  // namespace ns_goods
