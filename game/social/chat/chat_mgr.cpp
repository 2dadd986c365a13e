#include "game/social/chat/chat_mgr.h"

#include "engine/core/runtime.h"

namespace ns_chat {

chat_mgr& chat_mgr::instance() {
  static chat_mgr inst;
  return inst;
}

chat_enum::channel chat_mgr::find_channel_using_system() const {
  engine::runtime* rt = engine::runtime::current_or_null();
  return find_channel(rt ? std::string_view(rt->device().system_language) : std::string_view("English"));
}

chat_enum::channel chat_mgr::find_channel(std::string_view in_system_lang) const {
  if (in_system_lang == "Korean") return chat_enum::channel::KR;
  if (in_system_lang == "Chinese") return chat_enum::channel::CN;
  if (in_system_lang == "Japanese") return chat_enum::channel::JP;
  if (in_system_lang == "German") return chat_enum::channel::GER;
  if (in_system_lang == "French") return chat_enum::channel::FR;
  if (in_system_lang == "Portuguese") return chat_enum::channel::POR;
  if (in_system_lang == "Spanish") return chat_enum::channel::SPN;
  if (in_system_lang == "Thai") return chat_enum::channel::THAILAND;
  if (in_system_lang == "Vietnamese") return chat_enum::channel::VIETNAM;
  return chat_enum::channel::ENG;
}

chat_info_mgr& chat_info_mgr::instance() {
  static chat_info_mgr inst;
  return inst;
}

// TODO(chat): empty the message list once the chat store exists.
bool chat_info_mgr::reset() { return true; }

chat_ranking_info_mgr& chat_ranking_info_mgr::instance() {
  static chat_ranking_info_mgr inst;
  return inst;
}

// TODO(chat): empty the ranking entries once the chat ranking exists.
bool chat_ranking_info_mgr::reset() { return true; }

}  // namespace ns_chat
