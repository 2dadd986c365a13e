// The login scene: the second scene of the process and the way back after a
// relogin or a lost run. Its brain runs the start-up machine of twenty
// states (saved records, sounds, assets, data tables, languages, the other
// records, sprite atlases, sign-in, terms, login, the server copy, basic
// info, pre-processing, the title and the entry into the game). In
// client-only mode every server state passes at once and a new player gets
// a locally made account id. The machine raises global events that the
// gauge, the title and the buttons follow, and moves on when the success
// events come back.
//
// Saved records that could not be read at start-up are told here: a record
// that had to start again (damaged, no good backup) in a dialog the player
// closes before the start-up goes on; a record that cannot be read or comes
// from a newer game stops the start-up before anything is written, with a
// dialog that says what to do and closes the game.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/core/state/state.h"
#include "game/turn_battle/frame/scene_abstract.h"

namespace ns_scene_login {

class json_loader;
class lang_loader;
class scene_login;

struct enums {
  enum class state_type : int {
    NONE = -1,
    ACCOUNT_MAKE = 0,
    BASIC_INFO_GET = 1,
    DATA_LOAD = 2,
    ENTER_ANI = 3,
    ENTER_GAME = 4,
    PLATFORM_LOGIN = 5,
    RESOURCE_LOAD = 6,
    SOUND_LOAD = 7,
    LANG_LOAD = 8,
    SAVE_DATA_LOAD = 9,
    SAVE_DATA_BASIC_LOAD = 10,
    LOGIN = 11,
    REGISTER = 12,
    SERVICE_TERMS_CHECK = 13,
    NICKNAME_MAKE = 14,
    SERVER_SAVE_DATA_LOAD = 15,
    LANG_LOAD_AFTER_SERVER_SAVE_DATA_LOAD = 16,
    INPUT_READY = 17,
    ASSET_LOAD = 18,
    PRE_PROCESS = 19,
    END = 20,
  };
  static const char* state_name(int in_type);
};
using state_type = enums::state_type;

class brain {
 public:
  static constexpr const char* TAG = "ns_scene_login.brain";
  explicit brain(scene_login* in_scene) { init(in_scene); }
  void init(scene_login* in_scene);
  void init_state();
  static std::unique_ptr<state<scene_login>> make_state(state_type in_type);
  bool update_state(float in_time_elapsed);
  bool change_state(state_type in_type, state_type in_check_current_type);
  state<scene_login>* get_state(state_type in_type) const;
  state<scene_login>* current_state() const { return state_helper_ ? state_helper_->current_state() : nullptr; }
  int current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }
  int prev_state_type() const { return state_helper_ ? state_helper_->prev_type() : -1; }
  bool is_input_ready_state() const { return current_state_type() == static_cast<int>(state_type::INPUT_READY); }

 private:
  std::unique_ptr<state_helper<scene_login>> state_helper_;
};

class scene_login : public ns_scene::scene_abstract {
 public:
  const char* TAG() const override { return "ns_scene_login.scene_login"; }

  // Set by the scene's builder.
  json_loader* json_loader_ = nullptr;
  lang_loader* lang_loader_ = nullptr;

  void awake() override;
  void update() override;
  bool add_event() override;
  bool remove_event() override;

  brain* get_brain() const { return brain_.get(); }
  int current_state_type() const { return brain_ ? brain_->current_state_type() : -1; }
  bool change_state(state_type in_type, state_type in_check_current_type);
  bool change_state_after_server_data_load_succ();
  bool refresh_sound();
  bool json_asset_download();
  bool lood_json_data_addr();
  bool load_lang();
  bool load_lang_using_local(int in_lang_type);
  bool do_pre_process();
  virtual void onExitYes();
  void onExitNo() {}
  // The trainer level-up costs for diagnostics: nothing to list, it ends at
  // once; nothing starts it.
  static engine::routine log_hero_levelup_cost();

  // Shows what the loads of the saved records found wrong. True when the
  // start-up may go on at once; false when a dialog holds it: a reset
  // record's dialog raises in_then when closed, a record that cannot be
  // read or is newer stops the start-up for good.
  bool check_save_problems(void (*in_then)());
  // The start-up stopped on a saved record that must not be written.
  bool is_stopped_on_save_problem() const { return is_stopped_on_save_problem_; }

  // Listeners.
  void onSaveDataBasicLoadSucc();
  void onSoundLoadSucc();
  void onAssetLoadSucc();
  void onDataLoadSucc();
  void onLangLoadSucc();
  void onSaveDataLoadSucc();
  void onResourceLoadSucc();
  void onPlatformLoginSucc();
  void onServiceTermsSucc();
  void onAccountMake();
  void onAccountMakeSucc();
  void onLoginSucc();
  void onServerSaveDataLoadSucc();
  void onBasicInfoGetSucc();
  void onNicknameSetSucc();
  void onPreProcessSucc();
  void onLoginSkipClick();
  void onTitleAniComplete();
  void onTouchBackBtn();
  void onBgmSet();

 private:
  static engine::routine init_routine(engine::ref<scene_login> self);
  static engine::routine init_after_att(engine::ref<scene_login> self);
  static engine::routine pre_process(engine::ref<scene_login> self);
  bool listen(state_type in_from, state_type in_to);

  std::unique_ptr<brain> brain_;
  // How many save problems were told already (each is told once).
  std::size_t save_problems_told_ = 0;
  bool is_stopped_on_save_problem_ = false;
};

}  // namespace ns_scene_login
