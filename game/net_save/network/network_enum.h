// Constants and types of the packet channels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lib_network {

struct network_enum {
  static constexpr int MAX_TRY_COUNT = 3;
  static constexpr float PACKET_WAIT_MAX_TIME = 20.0f;
  static constexpr float DELAY_AFTER_ERROR = 3.0f;
  static constexpr float DELAY_SEND = 0.01f;
  static constexpr char STR_SEPERATOR_SPLIT = ',';
  // The longest answer a channel accepts; a larger one counts as a failure.
  static constexpr std::size_t MAX_ANSWER_BYTES = 8u << 20;
  // The most fields an answer may split into.
  static constexpr std::size_t MAX_ANSWER_FIELDS = 200000;

  enum class state : int { IDLE = 0, SEND = 1, ERROR = 2 };

  // The answer callback: the answer's fields, or null for an empty answer.
  using fields = std::vector<std::string>;
  using callback_with_obj = std::function<void(const std::shared_ptr<const fields>& in_fields)>;
};

}  // namespace lib_network
