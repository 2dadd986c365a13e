// The narrow hooks through which the core reaches the subsystems above it.
// The core is the base of the game and includes no other game folder; where
// one of its operations needs saved data, a popup, a scene change, a sound,
// the chat or the session, it calls one of these. Start-up installs every
// hook (game/startup); a hook not installed does what the operation does
// when that subsystem is absent: nothing, and false or empty answers.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "game/core/enums/chat_enum.h"
#include "game/core/enums/popup_enum.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/obj_list.h"
#include "game/core/records/save_data_enum.h"

struct core_hooks {
  static core_hooks& instance();
  // Every hook back to not installed.
  void clear() { *this = core_hooks(); }

  // The saving questions are in records/save_questions.h.

  // The session and platform questions are in network/session_questions.h.
  // --- settings -----------------------------------------------------------------------------
  std::function<bool()> is_mode_horizontal;

  // The scene questions are in scene/scene_questions.h.

  // The interface's questions are in interface/interface_questions.h.

  // --- battle, effects, collection, economy -------------------------------------------------
  // The trophy pick and its animation are over (a relogin).
  std::function<void()> reset_trophy_pick;

  // --- social -------------------------------------------------------------------------------
  // The chat's questions are in chat/chat_questions.h.
  // Caches of texts in the current language (mail texts) are emptied.
  std::function<void()> reset_text_caches;
};

// The hook's answer, or the fallback when it is not installed.
template <class R, class... P, class... A>
R hook_or(const std::function<R(P...)>& in_hook, std::type_identity_t<R> in_fallback, A&&... in_args) {
  return in_hook ? in_hook(std::forward<A>(in_args)...) : std::move(in_fallback);
}

// Calls the hook when it is installed.
template <class... P, class... A>
void hook_call(const std::function<void(P...)>& in_hook, A&&... in_args) {
  if (in_hook) in_hook(std::forward<A>(in_args)...);
}
