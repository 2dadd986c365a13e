// The language keys of the command menu and the skill page.
#pragma once

namespace ns_scene_control::command {

// Holds the key strings for the menu's texts, so that a key is spelled in one place. build_menu()
// passes COMMAND_BACK through txt() to caption the back button, for example. The values are lookup
// keys and not display text, so changing one also means changing the language entry it has to
// match.
struct command_lang {
  static constexpr const char* SKILL = "SKILL";
  static constexpr const char* COMMAND_DEFENSE = "COMMAND_DEFENSE";
  static constexpr const char* COMMAND_DODGE = "COMMAND_DODGE";
  static constexpr const char* COMMAND_WAIT = "COMMAND_WAIT";
  static constexpr const char* COMMAND_CHANGE = "COMMAND_CHANGE";
  static constexpr const char* COMMAND_ESCAPE = "COMMAND_ESCAPE";
  static constexpr const char* WARNING = "WARNING";
  static constexpr const char* MP_SHORTAGE_WARNING = "MP_SHORTAGE_WARNING";
  static constexpr const char* TALK_ADVICE_SKILL = "TALK_ADVICE_SKILL";
  static constexpr const char* SKILL_INFO_HELP = "SKILL_INFO_HELP";
  static constexpr const char* SKILL_INFO_HELP_MOBILE = "SKILL_INFO_HELP_MOBILE";
  static constexpr const char* SKILL_LOCK_HELP = "SKILL_LOCK_HELP";
  static constexpr const char* COMMAND_BACK = "COMMAND_BACK";
};

}  // namespace ns_scene_control::command
