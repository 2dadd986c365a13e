// Build constants of the game. They are fixed when the game is built and read
// where they are used; the switches that are on select client-only play and
// the local language and data files.
#pragma once

#include <string>

#include "game/core/enums/platform_enum.h"

// Gathers the compile-time settings that other code reads as conf::name: version tags, the parts
// of the server address, the target platform and the on/off switches. Nothing here is mutable
// state: the values are constexpr, and the functions build a fresh string on each call. A changed
// value therefore takes effect only once the sources that include this header are rebuilt. The
// addresses build on one another, from SERVER_HOST through IP_DEFAULT to IP_MAIN_DEFAULT, so a new
// host is entered in one place.
class conf {
 public:
  static constexpr const char* TAG = "conf";

  // The application's version and product name.
  static std::string CLIENT_VERSION() { return "0.1.0"; }
  // Returned by value from a function, so there is no global string whose construction order could
  // matter to other static objects.
  static std::string APP_NAME() { return "Capsule Maze"; }

  // Version tags of the downloadable asset catalogue.
  static constexpr const char* ASSET_VERSION_CURRENT = "b1";
  // The beta tag has the same text as the current one, and the release tag differs. These are
  // character pointers, and == on them compares addresses; compare the text, for example through
  // std::string.
  static constexpr const char* ASSET_VERSION_BETA = "b1";
  static constexpr const char* ASSET_VERSION_RELEASE = "r1";

  // Game server addresses. The host is a deployment setting; this build has
  // none (client-only play), so it names a reserved domain that never resolves.
  static constexpr const char* SERVER_HOST = "game.capsule-maze.invalid";
  // The first piece is made a std::string because two character pointers cannot be joined with +.
  // The closing slash matters: callers append a path directly, as IP_MAIN_DEFAULT does to end in
  // "/game_server/game".
  static std::string IP_DEFAULT() { return std::string("https://") + SERVER_HOST + "/game_server/"; }
  static std::string IP_MAIN_DEFAULT() { return IP_DEFAULT() + "game"; }
  // Written without slashes, to follow a base that ends in one. IP_MAIN_DEFAULT spells out "game"
  // itself and does not read this constant, so a renamed path has to be changed in both places.
  static constexpr const char* SERVER_PATH_GAME = "game";
  static constexpr const char* SERVER_PATH_REDIS = "redis";
  static constexpr const char* SERVER_PATH_LANG = "data";
  static constexpr const char* SERVER_PATH_OP_TOOL = "";
  static constexpr const char* SERVER_PATH_OP_TOOL_DEV = "";
  static constexpr const char* REDIS_TYPE = "b";

  // One platform per build: code that reads this cannot switch at run time, and a build for
  // another platform needs another value here.
  static constexpr ns_platform::platform_enum::type platform_type = ns_platform::platform_enum::type::PLAY_STORE;
  static constexpr bool use_network_best = true;

  // Switches that are on.
  static constexpr bool is_test_client_only = true;
  // Each switch is a plain literal and none is computed from another, so turning one on or off
  // leaves the rest as they are.
  static constexpr bool is_test_server_temp = true;
  // Separate from is_test_window_mode_wide, which is off.
  static constexpr bool is_test_window_mode = true;
  static constexpr bool is_test_lang_local = true;
  static constexpr bool is_test_resolution_editor = true;
  static constexpr bool is_test_goods = true;
  // This and the redis switch below are on although is_debug is off; is_debug is no master switch
  // for the is_debug_ names.
  static constexpr bool is_debug_network = true;
  static constexpr bool is_debug_network_redis = true;

  // Switches that are off.
  static constexpr bool is_test = false;
  // is_test and is_release are both false here, so "not release" does not imply "test". Code has
  // to ask for the one it means.
  static constexpr bool is_release = false;
  static constexpr bool use_lang_asset_bundle = false;
  // These are C++ constants, not macros. In an #if the preprocessor would take the name as 0
  // whatever its value, so test it with if or if constexpr.
  static constexpr bool is_debug = false;
  static constexpr bool is_op_tool = false;
  // Not tied to is_op_tool; turning one on does not turn on the other.
  static constexpr bool is_op_tool_work_enable = false;
  static constexpr bool is_test_tuto_skip = false;
  static constexpr bool is_test_tuto = false;
  static constexpr bool is_test_hurt = false;
  static constexpr bool is_test_skill = false;
  static constexpr bool is_test_ability_prob = false;
  static constexpr bool is_test_window_mode_wide = false;
  static constexpr bool is_test_review = false;
  static constexpr bool is_test_critical = false;
  static constexpr bool is_test_memory = false;
  static constexpr bool is_test_ad_cooltime = false;
  static constexpr bool is_test_offline_mode = false;
  static constexpr bool is_test_font = false;
  static constexpr bool is_test_lang = false;
  static constexpr bool is_test_safe_area = false;
  static constexpr bool is_test_bg = false;
  static constexpr bool is_test_quest = false;
  static constexpr bool is_test_ios_judge = false;
  static constexpr bool is_test_ad_provider = false;
  static constexpr bool is_test_log_event = false;
  static constexpr bool is_test_battle_result = false;
  static constexpr bool is_test_balancing = false;
  static constexpr bool is_test_sound_mute = false;
  static constexpr bool is_test_reset_all = false;
  static constexpr bool is_test_capture = false;
  static constexpr bool is_test_escape = false;
  static constexpr bool is_test_pet_add = false;
  static constexpr bool is_test_enemy = false;
  static constexpr bool is_test_boss = false;
  static constexpr bool is_test_pc_only = false;
  static constexpr bool is_test_party_max = false;
  static constexpr bool is_test_dodge = false;
  static constexpr bool is_test_trainer_battle = false;
  static constexpr bool is_test_mobile = false;
  static constexpr bool is_test_data_local = false;
  static constexpr bool is_test_game_speed = false;
  static constexpr bool is_test_build = false;
  static constexpr bool is_test_contents_open = false;
  static constexpr bool is_test_dungeon_awakening = false;
  static constexpr bool is_test_dungeon_day = false;
  static constexpr bool is_debug_fps = false;
  static constexpr bool is_debug_loader = false;
  static constexpr bool is_debug_cooltime = false;
  static constexpr bool is_debug_unit_add = false;
  static constexpr bool is_debug_hp = false;
  static constexpr bool is_debug_mp = false;
  static constexpr bool is_debug_buff = false;
  static constexpr bool is_debug_ability = false;
  static constexpr bool is_debug_global_ability = false;
  static constexpr bool is_debug_stat = false;
  static constexpr bool is_debug_stat_detail = false;
  static constexpr bool is_debug_damage = false;
  static constexpr bool is_debug_tuto = false;
  // Independent of is_test_goods, which is on; the test and debug switches of a subject are set
  // separately.
  static constexpr bool is_debug_goods = false;
  static constexpr bool is_debug_sound = false;
  static constexpr bool is_debug_ad = false;
  static constexpr bool is_debug_offline_mode = false;
  static constexpr bool is_debug_game_time = false;
  static constexpr bool is_debug_exception = false;
  // Does not cover is_debug_save_auto, which has its own switch at the end of the list.
  static constexpr bool is_debug_save = false;
  static constexpr bool is_debug_log = false;
  static constexpr bool is_debug_scene_state = false;
  static constexpr bool is_debug_unit_state = false;
  static constexpr bool is_debug_quest = false;
  static constexpr bool is_debug_memory = false;
  static constexpr bool is_debug_chat = false;
  static constexpr bool is_debug_trophy = false;
  static constexpr bool is_debug_sleep_mode = false;
  static constexpr bool is_debug_formula = false;
  static constexpr bool is_debug_iap = false;
  static constexpr bool is_debug_pass = false;
  static constexpr bool is_debug_particle_layer_setting = false;
  static constexpr bool is_debug_performance_time = false;
  static constexpr bool is_debug_popup_reserve = false;
  static constexpr bool is_debug_skill_detail = false;
  static constexpr bool is_debug_turn_state = false;
  static constexpr bool is_debug_resolution = false;
  static constexpr bool is_debug_save_auto = false;
};
