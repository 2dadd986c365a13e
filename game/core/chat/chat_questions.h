// What the modules below the chat ask and tell it: the player's chat channel
// changed or the chat was hidden, a scene change began (the chat line's poll
// pauses and the send window starts afresh), the channel of the system's
// language, a relogin or a deleted account (the chat and its ranks are
// forgotten), and the chat line a HUD carries. The chat answers in its
// install; unanswered, nobody hears, no channel is found and no HUD carries
// a chat line.
#pragma once

#include "engine/core/math.h"
#include "game/core/enums/chat_enum.h"

namespace engine {
class game_object;
}

namespace ns_chat {

class chat_questions {
 public:
  virtual ~chat_questions() = default;

  // The chat's channel-set event after the game record took a new channel.
  virtual bool dispatch_channel_set() { return false; }
  // A scene change resets the chat's per-scene state.
  virtual bool reset_for_scene_change() { return false; }
  // The chat's hidden-refresh event after the game record's hidden flag changed.
  virtual void dispatch_hidden_refresh() {}
  // The channel of the system's language; NONE without one.
  virtual chat_enum::channel find_channel_using_system() const { return chat_enum::channel::NONE; }
  // The messages, and the senders' ranks, forgotten.
  virtual void reset_chat() {}
  virtual void reset_chat_ranking() {}
  // The chat line made under a HUD's parent, anchored at in_anchor (both
  // corners) at in_position; null where there is no chat.
  virtual engine::game_object* make_chat_brief(engine::game_object& /*in_parent*/, engine::vec2 /*in_anchor*/,
                                               engine::vec2 /*in_position*/) {
    return nullptr;
  }
};

}  // namespace ns_chat
