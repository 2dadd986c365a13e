// What the modules below the chat tell it: the player's chat channel
// changed, and a scene change began (the chat line's poll pauses and the
// send window starts afresh). The chat answers in its install; unanswered,
// nobody hears.
#pragma once

namespace ns_chat {

class chat_questions {
 public:
  virtual ~chat_questions() = default;

  // The chat's channel-set event after the game record took a new channel.
  virtual bool dispatch_channel_set() { return false; }
  // A scene change resets the chat's per-scene state.
  virtual bool reset_for_scene_change() { return false; }
};

}  // namespace ns_chat
