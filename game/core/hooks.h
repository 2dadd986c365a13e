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

  // --- saved data -------------------------------------------------------------------
  // A delayed (or, when direct, immediate) local save of one record.
  std::function<bool(const std::string& in_save_id, ns_save_data::save_data_enum::type in_type, bool in_is_direct,
                     bool in_is_force)>
      save_local;
  // Writes the records waiting for their delayed write now.
  std::function<void()> save_local_pending;
  // Every record back to its defaults.
  std::function<void()> reset_all_saves;
  // One second more of play time on the record of play.
  std::function<void()> count_play_second;

  // --- session, platform, settings ------------------------------------------------------
  std::function<bool(bool in_is_redis)> is_online;
  std::function<bool()> is_session_reset_ing;
  std::function<void()> reset_session;
  std::function<std::string()> str_db_index;
  std::function<bool()> is_platform_mobile;
  std::function<std::string()> str_current_platform_name;
  std::function<bool()> is_mode_horizontal;
  // The player is a tester (a maintenance master).
  std::function<bool()> is_master;

  // --- scenes (the scene questions are in game/core/scene/scene_questions.h) --------------
  // The pointer targets of the interface, forgotten after a scene is set up.
  std::function<void()> reset_raycast;

  // --- interface: popups, lists (the sounds: sound/sound_questions.h) ------------------------------------------------------
  std::function<bool(const std::string& in_str_title, const std::string& in_str_desc)> show_common_popup;
  std::function<bool(ns_popup::popup_enum::index in_index, obj_list in_args)> show_popup;
  std::function<bool(ns_popup::popup_enum::index in_index, ns_popup::popup_enum::layer in_layer, obj_arr in_params)>
      show_popup_using_params2;
  std::function<bool(ns_popup::popup_enum::index in_index, bool in_use_tween, bool in_use_esc)> hide_popup;
  std::function<bool(ns_popup::popup_enum::layer in_layer)> is_popup_layer_show;
  // A list view is being dragged.
  std::function<bool()> is_list_scrolling;

  // --- battle, effects, collection, economy -------------------------------------------------
  std::function<bool()> is_battle_sleep_ing;
  std::function<void()> camera_stop_shake;
  std::function<void()> camera_re_init;
  // The trainer's experience (a newbie has none).
  std::function<int()> trainer_exp;
  // The trophy pick and its animation are over (a relogin).
  std::function<void()> reset_trophy_pick;

  // --- social -------------------------------------------------------------------------------
  std::function<void()> reset_chat;
  std::function<void()> reset_chat_ranking;
  std::function<ns_chat::chat_enum::channel()> find_chat_channel_using_system;
  std::function<void()> dispatch_chat_hidden_refresh;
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
