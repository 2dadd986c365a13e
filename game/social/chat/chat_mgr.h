// The chat manager, the chat message store and the chat ranking store.
#pragma once

#include <string_view>

#include "game/core/event/event.h"
#include "game/core/enums/chat_enum.h"

namespace ns_chat {

class chat_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_mgr";
  static chat_mgr& instance();

  // The chat window's hidden flag changed.
  ns_event::event<> event_hidden_refresh;
  bool dispatch_hidden_refresh() { return event_hidden_refresh.raise(); }

  // The channel of the device's system language; channel ENG for anything
  // unmapped.
  chat_enum::channel find_channel_using_system() const;
  chat_enum::channel find_channel(std::string_view in_system_lang) const;

 private:
  chat_mgr() = default;
};

class chat_info_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_info_mgr";
  static chat_info_mgr& instance();
  // Empties the list of normal chat messages.
  bool reset();

 private:
  chat_info_mgr() = default;
};

class chat_ranking_info_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_ranking_info_mgr";
  static chat_ranking_info_mgr& instance();
  // Empties the chat ranking entries.
  bool reset();

 private:
  chat_ranking_info_mgr() = default;
};

}  // namespace ns_chat
