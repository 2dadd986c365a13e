/*
 * Drives the start-up from the login scene as a state machine that is moved on by events. A state
 * starts its work in on_enter or on_execute; the work ends in an event on the global bus or a
 * signal of the session, and the scene's listener for it changes to the next state. In a
 * client-only game the login states raise those session signals themselves, so the same path runs
 * without a server. init_routine builds the brain and picks the first state, and
 * check_save_problems can hold or stop the machine when a saved record did not load properly.
 */
#include "game/scenes/startup/scene_login.h"

#include <clocale>
#include <locale>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/event/listener_list.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/seam/seam.h"
#include "game/core/state/state_table.h"
#include "game/economy/ad/ad_mgr.h"
#include "game/economy/iap/iap_connect_mgr.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/net_save/account/account_packets.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/notification/noti_local.h"
#include "game/net_save/save_data/load_problem.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/session/session.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/startup/entry_questions.h"
#include "game/scenes/startup/loaders.h"
#include "game/scenes/startup/scene_entry.h"
#include "game/scenes/startup/story.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/ui/sound/sound_loader.h"

namespace ns_scene_login {

namespace {

using ns_scene::scene_enum;
using save_type = ns_save_data::save_data_enum::type;

game_event_mgr& bus() { return game_event_mgr::instance(); }
ns_network::session& net() { return ns_network::session::instance(); }
// The percentages are fixed numbers for each step and not measured: 5 for the first record, 36 to
// 42 for the pictures, 100 when the game is entered.
bool progress(int in_percent) { return bus().dispatch_loading_progress(in_percent); }

// The texts made from the language table are made again once, when a load
// asked for it.
void reset_str_once_asked() {
  auto& gm = game_mgr::instance();
  if (!gm.need_reset_str()) return;
  // The flag goes down before the texts are made, so a later state that asks finds nothing left to
  // do.
  gm.set_need_reset_str(false);
  gm.reset_str();
}

// The state classes: each does nothing for an owner that is not a login scene.
class state_login_base : public state<scene_login> {
 public:
  void enter(scene_login* o) override {
    if (o) on_enter(*o);
  }
  void execute(scene_login* o, float t) override {
    if (o) on_execute(*o, t);
  }
  void exit(scene_login* o) override {
    if (o) on_exit(*o);
  }
  virtual const char* TAG() const = 0;

 protected:
  virtual void on_enter(scene_login&) {}
  virtual void on_execute(scene_login&, float) {}
  virtual void on_exit(scene_login&) {}
};

// Loads the GAME record ahead of the others and sets up the base texts, so that a dialog about a
// broken record can already be shown in a language.
class state_save_data_basic_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_save_data_basic_load"; }

 protected:
  void on_enter(scene_login& o) override {
    progress(5);
    if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->load(save_type::GAME);
    auto& info = game_info_mgr::instance();
    auto lang = info.lang_type();
    // NONE means no language has been chosen yet; the system's language then stands in for it. The
    // record is loaded above this, before the language is read.
    if (lang == lang_enum::lang_type::NONE) lang = lang_mgr::instance().convert_system_to_lang_type();
    lang_mgr::instance().init_base(true, lang);
    total_time_ = 0.0f;
    did_dispatch_ = false;
    // A settings or game record that started again holds the machine until
    // its dialog is closed; one that must not be written stops it here.
    may_go_on_ = o.check_save_problems([] { bus().dispatch_save_data_basic_load_succ(); });
  }
  void on_execute(scene_login&, float) override {
    // While a problem dialog is up may_go_on_ is false and the dialog's own callback raises the
    // event. Raising it here as well would move the machine on behind the open dialog.
    if (did_dispatch_ || !may_go_on_) return;
    // The time is taken from the game manager's origin clock and not from the argument. With time_
    // at 0 the test 0 >= 0 already holds, so the first update after entry raises the event.
    total_time_ += game_mgr::instance().time_elapsed_origin();
    if (total_time_ >= time_) {
      did_dispatch_ = true;
      bus().dispatch_save_data_basic_load_succ();
    }
  }

 private:
  float time_ = 0.0f;
  float total_time_ = 0.0f;
  bool did_dispatch_ = false;
  bool may_go_on_ = true;
};

// Spreads the work over two updates: index 0 loads the sounds, index 1 raises the event, and -1
// means there is nothing left to do.
class state_sound_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_sound_load"; }

 protected:
  void on_enter(scene_login&) override {
    progress(10);
    current_index_ = 0;
  }
  void on_execute(scene_login&, float) override {
    if (current_index_ == 0) {
      if (auto* loader = ns_sound::sound_loader::instance()) loader->load();
      current_index_ = 1;
    } else if (current_index_ == 1) {
      // Set before the event goes out, so a further update of this state cannot raise it a second
      // time.
      current_index_ = -1;
      bus().dispatch_sound_load_succ();
    }
  }
  // The title music is started on the way out, when the sounds have been loaded; asked for
  // earlier, it could find nothing to play.
  void on_exit(scene_login& o) override { o.refresh_sound(); }

 private:
  int current_index_ = -1;
};

class state_asset_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_asset_load"; }

 protected:
  void on_enter(scene_login& o) override {
    progress(20);
    // The loader raises its success one frame later, which is what moves the machine on. When the
    // loader is missing or inactive the call answers false and no event follows.
    o.json_asset_download();
  }
};

class state_data_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_data_load"; }

 protected:
  void on_enter(scene_login& o) override {
    progress(25);
    // The tables load within this call and the success is raised before it returns, so the
    // listener asks for LANG_LOAD while this on_enter is still running. Code added after this line
    // would run after that request.
    o.lood_json_data_addr();
  }
  void on_exit(scene_login&) override {
    // Unlike reset_str_once_asked, this leaves the flag as it is. When it is set, the texts are
    // made here from the new data and once more when LANG_LOAD is left, with the language table
    // loaded; that second time clears it.
    if (game_mgr::instance().need_reset_str()) game_mgr::instance().reset_str();
  }
};

class state_lang_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_lang_load"; }

 protected:
  void on_enter(scene_login& o) override {
    progress(30);
    o.load_lang();
  }
  void on_exit(scene_login&) override { reset_str_once_asked(); }
};

class state_save_data_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_save_data_load"; }

 protected:
  void on_enter(scene_login& o) override {
    progress(35);
    if (auto* saves = ns_save_data::save_data_mgr::instance()) {
      // GAME was already loaded by the first state, and loading it again would overwrite what
      // start-up has set in it since. SETTING is passed over here too.
      const std::vector<save_type> except = {save_type::GAME, save_type::SETTING};
      saves->load_all(&except);
    }
    // True means there is nothing to tell and the event is raised here. On false the dialog's
    // callback raises it, or the start-up stays stopped for good.
    if (o.check_save_problems([] { bus().dispatch_save_data_load_succ(); })) bus().dispatch_save_data_load_succ();
  }
};

// Loads one group of pictures for each update, so that the screen can be redrawn and the progress
// bar moves between them. The seven groups report 36 to 42, and the eighth update finds no group
// left and raises the event.
class state_resource_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_resource_load"; }

 protected:
  void on_enter(scene_login&) override { current_index_ = 0; }
  void on_execute(scene_login&, float) override {
    using A = ns_atlas::atlas_enum::type;
    // Built on the first use and kept, since the list is the same on each update. Adding groups
    // moves the progress up by one each, and the next state reports 60.
    static const std::vector<std::vector<A>> groups = {
        {A::COMMON},
        {A::SKILL_PIC},
        {A::HERO_BIG_PIC, A::MONSTER_PIC},
        {A::SOLDIER_PIC, A::SOLDIER_BIG_PIC, A::SOLDIER_WEAPON},
        {A::EQUIPMENT_WEAPON_PIC, A::EQUIPMENT_ACC_PIC, A::EQUIPMENT_ARMOR_PIC, A::EQUIPMENT_RING_PIC},
        {A::TROPHY_PIC, A::PROFILE_PIC, A::SHOP_GOODS},
        {A::FISHING, A::RELIC},
    };
    if (current_index_ < 0) return;
    // The index is below zero before entry and after the event, which the test above sorts out, so
    // the cast to an unsigned number here cannot wrap.
    if (current_index_ < static_cast<int>(groups.size())) {
      progress(36 + current_index_);
      for (A a : groups[static_cast<std::size_t>(current_index_)])
        if (is_atlas_shipped(a)) ns_atlas::atlas_mgr::instance().load(a);
      ++current_index_;
      return;
    }
    current_index_ = -1;
    bus().dispatch_resource_load_succ();
  }
  // The title appears when this state is left, with the pictures loaded; state_enter_ani hides it
  // again before the title animation.
  void on_exit(scene_login&) override { bus().dispatch_login_title_visible(true); }

 private:
  // The game ships art for some kinds of picture only: the others are passed
  // over without a load (and without a warning at every start).
  static bool is_atlas_shipped(ns_atlas::atlas_enum::type in_type) {
    auto& info = ns_atlas::atlas_info_mgr::instance();
    const std::string file = info.get_filename(in_type);
    engine::runtime* rt = engine::runtime::current_or_null();
    // Without a file name there is nothing to look for, and without a runtime nowhere to look;
    // both count as not shipped, so the load is passed over.
    if (file.empty() || !rt) return false;
    const std::string dir = info.get_path(in_type);
    // The folder is optional: a file "a" in the folder "b" gives "atlas/b/a", and with no folder
    // "atlas/a". The ending is left to resolve, which tries ".json".
    const std::string path = dir.empty() ? "atlas/" + file : "atlas/" + dir + "/" + file;
    if (rt->resources().resolve(path, {".json"})) return true;
    log_mgr::instance().log("ns_scene_login.state_resource_load", "no art for the atlas \"" + path + "\"; passed over");
    return false;
  }
  int current_index_ = -1;
};

// In a client-only game this state passes at once; otherwise it waits for the session to raise
// platform_login_succ.
class state_platform_login final : public state_login_base {
 public:
  static constexpr float MAX_TIME = 60.0f;
  const char* TAG() const override { return "ns_scene_login.state_platform_login"; }

 protected:
  void on_enter(scene_login&) override {
    time_ = 0.0f;
    did_next_state_ = false;
    progress(60);
    auto& info = game_info_mgr::instance();
    if (game_mgr::instance().is_client_only()) {
      // A new player's account id, made here from the system's secure source.
      if (info.is_new_user()) info.set_uid(ns_network::session::make_uid(false));
      // A new player's id is set before this signal, since it lets the machine go on to the steps
      // that act for that account.
      net().platform_login_succ.raise();
    }
  }
  void on_execute(scene_login&, float in_time) override {
    if (did_next_state_) return;
    time_ += in_time;
    if (time_ >= MAX_TIME) did_next_state_ = true;
  }
  void on_exit(scene_login&) override { did_next_state_ = true; }

 private:
  float time_ = 0.0f;
  bool did_next_state_ = false;
};

class state_service_terms_check final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_service_terms_check"; }

 protected:
  void on_enter(scene_login&) override {
    progress(65);
    // With no server there are no terms to wait for, so the success is raised here and the
    // listener goes on to LOGIN.
    if (game_mgr::instance().is_client_only()) net().service_terms_succ.raise();
  }
};

class state_login final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_login"; }

 protected:
  void on_enter(scene_login&) override {
    if (game_mgr::instance().is_client_only()) {
      // onLoginSucc takes this straight from LOGIN to SERVER_SAVE_DATA_LOAD, so a client-only
      // start passes over ACCOUNT_MAKE and REGISTER and never reports 70.
      net().login_succ.raise();
      return;
    }
    progress(70);
  }
};

class state_account_make final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_account_make"; }

 protected:
  void on_enter(scene_login&) override {
    progress(73);
    // A new account starts without a nickname, so one left from an earlier account in memory does
    // not carry over.
    game_info_mgr::instance().set_nickname("");
    if (game_mgr::instance().is_client_only()) net().account_make_succ.raise();
  }
};

class state_register final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_register"; }

 protected:
  void on_enter(scene_login&) override {
    progress(75);
    // The same signal as in state_login: onLoginSucc accepts it from REGISTER too, so a new and a
    // known account meet again at SERVER_SAVE_DATA_LOAD.
    if (game_mgr::instance().is_client_only()) net().login_succ.raise();
  }
};

class state_server_save_data_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_server_save_data_load"; }

 protected:
  void on_enter(scene_login&) override {
    progress(78);
    if (game_mgr::instance().is_client_only()) net().dispatch_server_save_data_load_succ();
  }
  void on_exit(scene_login&) override {
    auto& info = game_info_mgr::instance();
    // Copied on leaving and not on entry, because the server's count is known only when its save
    // data has arrived.
    info.set_login_count(info.login_count_from_server());
  }
};

// Loads the language again when the save data from the server brought another one than the texts
// are in. It shares lang_load_succ with state_lang_load, and onLangLoadSucc tells the two apart by
// the current state.
class state_lang_load_after_server_save_data_load final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_lang_load_after_server_save_data_load"; }

 protected:
  void on_enter(scene_login& o) override {
    progress(80);
    auto& texts = lang_mgr::instance();
    // The language has to match and the full table has to be loaded; a match with just the base
    // table in place still goes on to the load.
    if (texts.is_lang_type_same(game_info_mgr::instance().lang_type()) && texts.did_init_asset()) {
      bus().dispatch_lang_load_succ();
      return;
    }
    // The flag is raised before the load, because load_lang can raise its success at once when the
    // table is already there, and on_exit has to find the flag set to make the texts again.
    game_mgr::instance().set_need_reset_str(true);
    o.load_lang();
  }
  void on_exit(scene_login&) override { reset_str_once_asked(); }
};

class state_basic_info_get final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_basic_info_get"; }

 protected:
  void on_enter(scene_login&) override {
    progress(85);
    if (game_mgr::instance().is_client_only()) {
      // A client-only game asks for nothing, so the success is raised directly and the requests
      // below are not sent.
      net().dispatch_basic_info_get_succ();
      return;
    }
    // The session raises basic_info_get_succ once every answer asked here is in.
    net().reset_basic_info();
    // The resets come ahead of the requests. An answer that arrived before its reset would be
    // wiped, and the session would go on waiting for it.
    ns_iap::iap_info_mgr::instance().reset();
    ns_network::account_utils::instance().login.login_count_add();
    game_connect_mgr::instance().time_get(nullptr, nullptr);
    ns_iap::iap_connect_mgr::instance().purchase_info_get(true);
  }
};

class state_nickname_make final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_nickname_make"; }

 protected:
  void on_enter(scene_login&) override {
    progress(82);
    // The waiting indicator is taken away first so that the player can type into the dialog. The
    // machine then rests here until the session raises nickname_set_succ.
    loading_helper::instance().hide_indicator();
    ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::NICKNAME_MAKE, nullptr);
  }
};

class state_pre_process final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_pre_process"; }

 protected:
  void on_enter(scene_login& o) override {
    progress(90);
    // Moves on when pre_process raises its event a frame later; if the scene is inactive, no
    // routine starts and the machine stays here.
    o.do_pre_process();
  }
};

class state_input_ready final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_input_ready"; }

 protected:
  // The machine rests here until the player's click on the login screen is heard by
  // onLoginSkipClick.
  void on_enter(scene_login&) override { bus().dispatch_input_ready(); }
};

class state_enter_ani final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_enter_ani"; }

 protected:
  void on_enter(scene_login&) override {
    // The still title goes before the animation is started, so the two are not seen together. The
    // next step comes with the title animation's completion event.
    bus().dispatch_login_title_visible(false);
    bus().dispatch_title_ani_start();
  }
};

// Leaves the login scene. The first update just passes, which puts one more update between
// entering this state and the change of scene; the second does the work, and -1 keeps it from
// being done again.
class state_enter_game final : public state_login_base {
 public:
  const char* TAG() const override { return "ns_scene_login.state_enter_game"; }

 protected:
  void on_enter(scene_login&) override { current_index_ = 0; }
  void on_execute(scene_login&, float) override {
    if (current_index_ == 0) {
      current_index_ = 1;
      return;
    }
    if (current_index_ != 1) return;
    current_index_ = -1;
    progress(100);
    auto& entry = ns_seam::ask<ns_scene_startup::entry_questions>();
    // A player who has not finished the intro is sent to it. For others the entry code chooses the
    // next scene, the same question the intro asks at its own end.
    if (!entry.is_intro_complete()) {
      if (!ns_scene_startup::enter_intro()) log_mgr::instance().log_error(TAG(), "the intro scene did not open");
      return;
    }
    entry.next_scene_after_intro_end();
  }

 private:
  int current_index_ = -1;
};

// Every listener of the login scene, in joining order: add_event joins each
// one and remove_event makes each one leave, from this one list.
template <class Join>
void each_listener(Join&& in_join) {
  // in_join gets an event and the member function for it, so joining and leaving run over the same
  // pairs. A listener added here is also taken away again; one joined elsewhere would not be.
  auto& b = bus();
  in_join(b.event_save_data_basic_load_succ, &scene_login::onSaveDataBasicLoadSucc);
  in_join(b.event_sound_load_succ, &scene_login::onSoundLoadSucc);
  in_join(b.event_asset_load_succ, &scene_login::onAssetLoadSucc);
  in_join(b.event_data_load_succ, &scene_login::onDataLoadSucc);
  in_join(b.event_lang_load_succ, &scene_login::onLangLoadSucc);
  in_join(b.event_save_data_load_succ, &scene_login::onSaveDataLoadSucc);
  in_join(b.event_resource_load_succ, &scene_login::onResourceLoadSucc);
  in_join(b.event_pre_process_succ, &scene_login::onPreProcessSucc);
  in_join(b.event_login_skip_click, &scene_login::onLoginSkipClick);
  in_join(b.event_title_ani_complete, &scene_login::onTitleAniComplete);
  in_join(b.event_touch_back_btn, &scene_login::onTouchBackBtn);
  in_join(b.event_bgm_set, &scene_login::onBgmSet);
  auto& s = net();
  in_join(s.platform_login_succ, &scene_login::onPlatformLoginSucc);
  in_join(s.service_terms_succ, &scene_login::onServiceTermsSucc);
  in_join(s.account_make, &scene_login::onAccountMake);
  in_join(s.account_make_succ, &scene_login::onAccountMakeSucc);
  in_join(s.login_succ, &scene_login::onLoginSucc);
  in_join(s.server_save_data_load_succ, &scene_login::onServerSaveDataLoadSucc);
  in_join(s.basic_info_get_succ, &scene_login::onBasicInfoGetSucc);
  in_join(s.nickname_set_succ, &scene_login::onNicknameSetSucc);
}

// The machine's table: every state, its name in the event trace and its class.
constexpr auto login_states = make_state_table<scene_login, state_type>({
    {state_type::ACCOUNT_MAKE, "ACCOUNT_MAKE", make_state_of<state_account_make>},
    {state_type::BASIC_INFO_GET, "BASIC_INFO_GET", make_state_of<state_basic_info_get>},
    {state_type::DATA_LOAD, "DATA_LOAD", make_state_of<state_data_load>},
    {state_type::ENTER_ANI, "ENTER_ANI", make_state_of<state_enter_ani>},
    {state_type::ENTER_GAME, "ENTER_GAME", make_state_of<state_enter_game>},
    {state_type::PLATFORM_LOGIN, "PLATFORM_LOGIN", make_state_of<state_platform_login>},
    {state_type::RESOURCE_LOAD, "RESOURCE_LOAD", make_state_of<state_resource_load>},
    {state_type::SOUND_LOAD, "SOUND_LOAD", make_state_of<state_sound_load>},
    {state_type::LANG_LOAD, "LANG_LOAD", make_state_of<state_lang_load>},
    {state_type::SAVE_DATA_LOAD, "SAVE_DATA_LOAD", make_state_of<state_save_data_load>},
    {state_type::SAVE_DATA_BASIC_LOAD, "SAVE_DATA_BASIC_LOAD", make_state_of<state_save_data_basic_load>},
    {state_type::LOGIN, "LOGIN", make_state_of<state_login>},
    {state_type::REGISTER, "REGISTER", make_state_of<state_register>},
    {state_type::SERVICE_TERMS_CHECK, "SERVICE_TERMS_CHECK", make_state_of<state_service_terms_check>},
    {state_type::NICKNAME_MAKE, "NICKNAME_MAKE", make_state_of<state_nickname_make>},
    {state_type::SERVER_SAVE_DATA_LOAD, "SERVER_SAVE_DATA_LOAD", make_state_of<state_server_save_data_load>},
    {state_type::LANG_LOAD_AFTER_SERVER_SAVE_DATA_LOAD, "LANG_LOAD_AFTER_SERVER_SAVE_DATA_LOAD", make_state_of<state_lang_load_after_server_save_data_load>},
    {state_type::INPUT_READY, "INPUT_READY", make_state_of<state_input_ready>},
    {state_type::ASSET_LOAD, "ASSET_LOAD", make_state_of<state_asset_load>},
    {state_type::PRE_PROCESS, "PRE_PROCESS", make_state_of<state_pre_process>},
});
// The build stops when a state is added to the enumeration without its row or when two rows change
// places, so a number cannot bring up the wrong state.
static_assert(login_states.follows_enum(), "one row for each state_type, in the enumeration's order");

}  // namespace

const char* enums::state_name(int in_type) { return login_states.name(in_type); }

// --- brain -------------------------------------------------------------------------------------------

void brain::init(scene_login* in_scene) {
  if (!in_scene) return;
  // The helper is made before init_state, which does nothing without it. For a null scene no
  // helper exists, and the brain's other calls answer false or null.
  state_helper_ = std::make_unique<state_helper<scene_login>>(in_scene);
  state_helper_->set_trace("login", &enums::state_name);
  init_state();
}

void brain::init_state() {
  if (state_helper_) login_states.add_to(*state_helper_);
}

std::unique_ptr<state<scene_login>> brain::make_state(state_type in_type) {
  // Makes a new state from the table's row and gives it to the caller; it is not the one the
  // running machine uses, which get_state returns.
  return login_states.make(static_cast<int>(in_type));
}

bool brain::update_state(float in_time_elapsed) {
  return state_helper_ && state_helper_->update(in_time_elapsed);
}

bool brain::change_state(state_type in_type, state_type in_check_current_type) {
  return state_helper_ &&
         state_helper_->change_state(static_cast<int>(in_type), static_cast<int>(in_check_current_type));
}

state<scene_login>* brain::get_state(state_type in_type) const {
  return state_helper_ ? state_helper_->get_state(static_cast<int>(in_type)) : nullptr;
}

// --- scene ----------------------------------------------------------------------------------------------

void scene_login::awake() {
  // Two routines run side by side and neither waits for the other, so a slow answer to the
  // notification question does not hold up the loading.
  start_routine(init_routine(engine::ref<scene_login>(this)));
  start_routine(init_after_att(engine::ref<scene_login>(this)));
}

// Sets the scene up over several frames and picks the first state. A first arrival goes through
// the whole machine from SAVE_DATA_BASIC_LOAD; a return from another scene skips the first record
// and the sounds, which the earlier visit went through. The scene can be destroyed during a wait,
// so self is tested again after each co_await before it is used.
engine::routine scene_login::init_routine(engine::ref<scene_login> self) {
  if (!self) co_return;
  log_mgr::instance().log(self->TAG(), "init");
  auto* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) {
    log_mgr::instance().log_error(self->TAG(), "init error. scene_mgr null!");
    co_return;
  }
  if (self->json_loader_) self->json_loader_->init();
  if (self->lang_loader_) self->lang_loader_->init();
  co_await engine::next_frame();
  if (!self) co_return;

  // What an earlier run left in the game manager, the session and the loading screens is put back
  // before a brain exists, so no state can run on the old values.
  game_mgr::instance().reset_after_scene_init();
  net().reset();
  loading_helper::instance().hide_all();
  auto& info = game_info_mgr::instance();
  info.set_login_scene_show_count(info.login_scene_show_count() + 1);
  progress(1);
  // Asked for again after the wait, since the pointer from before the frame may no longer hold. A
  // missing manager counts as a first arrival, so the full path is taken.
  scenes = ns_scene::scene_mgr::instance();
  const bool is_first_arrival = !scenes || scenes->scene_index_prev() == scene_enum::index::NONE;
  if (!is_first_arrival) {
    self->brain_ = std::make_unique<brain>(self.get());
    self->check_exception();
    bus().dispatch_login_title_visible(true);
    self->refresh_sound();
    // With the full language table in place the machine starts at ASSET_LOAD, otherwise one step
    // further on at DATA_LOAD. From there both follow the same events.
    self->change_state(lang_mgr::instance().did_init_asset() ? state_type::ASSET_LOAD : state_type::DATA_LOAD,
                       state_type::NONE);
    co_return;
  }
  game_mgr::instance().refresh_framerate();
  if (scenes) scenes->reset_scene(scene_enum::index::LOGIN_M);
  // Numbers are written and read the same way whatever the system's language.
  std::setlocale(LC_NUMERIC, "C");
  // Up to this point brain_ is empty, so update does nothing and an event heard early changes no
  // state. On this path the first state is entered two frames later.
  self->brain_ = std::make_unique<brain>(self.get());
  co_await engine::next_frame();
  if (!self) co_return;

  net().check_add_event();
  progress(3);
  co_await engine::next_frame();
  if (!self) co_return;

  // The last step, when the session has its events and the progress has been shown; the rest of
  // the start-up is moved on by the listeners.
  self->change_state(state_type::SAVE_DATA_BASIC_LOAD, state_type::NONE);
}

engine::routine scene_login::init_after_att(engine::ref<scene_login> self) {
  co_await engine::next_frame();
  if (!self) co_return;
  // The device is asked once whether the game may send local notifications.
  if (auto* noti = lib_noti::noti_local_mgr::instance()) co_await noti->check_permission();
  // The player may take long over the permission question, so the scene is tested again before the
  // log entry is sent and the ads are set up.
  if (!self) co_return;
  ns_log::log_event_mgr::instance().send("start_app");
  // Rewarded ads run on phones only.
  if (game_mgr::instance().is_mobile()) ns_ad::ad_watch_mgr::instance().init();
}

void scene_login::update() {
  scene_abstract::update();
  // No brain exists until init_routine has made it, and updates come before that. The base class
  // is updated in either case.
  if (brain_) brain_->update_state(game_mgr::instance().time_elapsed());
}

bool scene_login::add_event() {
  // When the base answers false the listeners are left alone here and in remove_event, which keeps
  // joining and leaving in pairs.
  if (!scene_abstract::add_event()) return false;
  each_listener(ns_event::joining(this));
  return true;
}

bool scene_login::remove_event() {
  if (!scene_abstract::remove_event()) return false;
  each_listener(ns_event::leaving(this));
  return true;
}

bool scene_login::change_state(state_type in_type, state_type in_check_current_type) {
  return brain_ && brain_->change_state(in_type, in_check_current_type);
}

bool scene_login::change_state_after_server_data_load_succ() {
  // Goes to BASIC_INFO_GET from whichever state the machine is in, since NONE asks for no
  // particular one.
  return change_state(state_type::BASIC_INFO_GET, state_type::NONE);
}

bool scene_login::refresh_sound() { return ns_sound::sound_helper::instance().play_bgm(ns_sound::sound_enum::group_type::TITLE); }

bool scene_login::json_asset_download() { return json_loader_ && json_loader_->asset_download(); }
bool scene_login::lood_json_data_addr() { return json_loader_ && json_loader_->lood_json_data_addr(); }
bool scene_login::load_lang() { return lang_loader_ && lang_loader_->load_lang(); }
bool scene_login::load_lang_using_local(int in_lang_type) {
  // The number is cast as it stands, with no test that it names a language; the caller has to pass
  // a value of lang_type.
  return lang_loader_ && lang_loader_->load_lang_using_local(static_cast<lang_enum::lang_type>(in_lang_type));
}

bool scene_login::do_pre_process() {
  // Answers false while inactive, and pre_process_succ is then not raised.
  if (!is_active_and_enabled()) return false;
  start_routine(pre_process(engine::ref<scene_login>(this)));
  return true;
}

engine::routine scene_login::pre_process(engine::ref<scene_login> self) {
  // Popups left over are cleared before the first chapter's story is handed on, so the reset
  // cannot remove what that may bring up.
  ns_popup::popup_mgr::instance().reset();
  ns_story::story_info_mgr::instance().push_data(ns_story::story_enum::index::CHAPTER_1, true);
  // The frame's wait lets state_pre_process finish its on_enter before the event asks for
  // INPUT_READY.
  co_await engine::next_frame();
  if (!self) co_return;
  bus().dispatch_pre_process_succ();
}

void scene_login::onExitYes() { game_mgr::instance().quit(); }

engine::routine scene_login::log_hero_levelup_cost() { co_return; }

// Tells the player of load problems not yet told. True lets the caller go on by itself; false
// means a dialog is open, and in_then runs when it is answered, or not at all when a problem stops
// the game. It is called after each of the two load steps, so the same list is looked through
// twice.
bool scene_login::check_save_problems(void (*in_then)()) {
  auto* saves = ns_save_data::save_data_mgr::instance();
  if (!saves) return true;
  const auto& all = saves->load_problems();
  // save_problems_told_ counts the entries already shown. With 1 told and 3 in the list, entries 1
  // and 2 (from 0) are new and the count becomes 3. This holds as long as the list grows at its
  // end.
  if (save_problems_told_ >= all.size()) return true;
  const std::vector<ns_save_data::load_problem> fresh(all.begin() + static_cast<long>(save_problems_told_), all.end());
  // Counted as told before the dialog opens, so a later call does not show the same entries again.
  save_problems_told_ = all.size();
  bool is_blocking = false;
  // One problem that stops writing makes the whole batch blocking, even when the others could be
  // passed over with a notice.
  for (const auto& p : fresh)
    if (ns_save_data::load_problem::stops_writes(p.what)) is_blocking = true;
  auto& texts = lang_mgr::instance();
  const std::string title = texts.get_text(ns_save_data::LOAD_PROBLEM_TITLE_KEY);
  std::string desc = ns_save_data::describe_load_problems(fresh);
  auto& popups = ns_popup::popup_mgr::instance();
  if (is_blocking) {
    // Nothing more is loaded or written: the player is told what to do and
    // the only way on is to close the game.
    is_stopped_on_save_problem_ = true;
    log_mgr::instance().log_error(TAG(), "start-up stopped: a saved record cannot be used by this game");
    desc += "\n\n" + texts.get_text("SAVE_PROBLEM_STOP");
    loading_helper::instance().hide_all();
    // The same function is handed over in both callback places, so neither of them leads back into
    // the start-up; in_then is not used on this path.
    const auto quit = [](const obj_list&) { game_mgr::instance().quit(); };
    popups.show_common_confirm_popup(title, desc, quit, nullptr, quit, nullptr, texts.get_text("SAVE_PROBLEM_QUIT"),
                                     false);
    return false;
  }
  log_mgr::instance().log(TAG(), "a saved record started again or came from its backup; the player is told");
  // The dialog may be answered after the scene has gone, so the callback tests the ref first and
  // then leaves in_then alone.
  engine::ref<scene_login> self(this);
  popups.show_common_popup(
      title, desc,
      [self, in_then](const obj_list&) {
        if (self && in_then) in_then();
      },
      nullptr, nullptr, nullptr, false, false);
  // With a callback the answer is false and the caller waits for the dialog. Without one nothing
  // could wake the caller later, so it is told to go on at once with the dialog still open.
  return in_then == nullptr;
}

// --- listeners ----------------------------------------------------------------------------------------------

bool scene_login::listen(state_type in_from, state_type in_to) { return change_state(in_to, in_from); }

// Each of these names the state it belongs to, and change_state gets it as the state to check. An
// event that comes late or twice, such as a second sound success during ASSET_LOAD, therefore does
// not pull the machine back.
void scene_login::onSaveDataBasicLoadSucc() { listen(state_type::SAVE_DATA_BASIC_LOAD, state_type::SOUND_LOAD); }
void scene_login::onSoundLoadSucc() { listen(state_type::SOUND_LOAD, state_type::ASSET_LOAD); }
void scene_login::onAssetLoadSucc() { listen(state_type::ASSET_LOAD, state_type::DATA_LOAD); }
void scene_login::onDataLoadSucc() { listen(state_type::DATA_LOAD, state_type::LANG_LOAD); }
void scene_login::onLangLoadSucc() {
  // The same event ends two different states. After the server's save data the records and
  // pictures are already loaded, so the way goes to BASIC_INFO_GET and not through SAVE_DATA_LOAD
  // again.
  if (current_state_type() == static_cast<int>(state_type::LANG_LOAD_AFTER_SERVER_SAVE_DATA_LOAD)) {
    change_state(state_type::BASIC_INFO_GET, state_type::NONE);
    return;
  }
  listen(state_type::LANG_LOAD, state_type::SAVE_DATA_LOAD);
}
void scene_login::onSaveDataLoadSucc() { listen(state_type::SAVE_DATA_LOAD, state_type::RESOURCE_LOAD); }
void scene_login::onResourceLoadSucc() { listen(state_type::RESOURCE_LOAD, state_type::PLATFORM_LOGIN); }
void scene_login::onPlatformLoginSucc() { listen(state_type::PLATFORM_LOGIN, state_type::SERVICE_TERMS_CHECK); }
void scene_login::onServiceTermsSucc() { listen(state_type::SERVICE_TERMS_CHECK, state_type::LOGIN); }
void scene_login::onAccountMake() { listen(state_type::LOGIN, state_type::ACCOUNT_MAKE); }
void scene_login::onAccountMakeSucc() { listen(state_type::ACCOUNT_MAKE, state_type::REGISTER); }
void scene_login::onLoginSucc() {
  // The signal is valid from two states, which a single listen call cannot express, so the current
  // state is tested here by hand. In other states it is ignored.
  const int t = current_state_type();
  if (t == static_cast<int>(state_type::LOGIN) || t == static_cast<int>(state_type::REGISTER))
    change_state(state_type::SERVER_SAVE_DATA_LOAD, state_type::NONE);
}
void scene_login::onServerSaveDataLoadSucc() {
  if (current_state_type() != static_cast<int>(state_type::SERVER_SAVE_DATA_LOAD)) return;
  // Compares the language now in the player's data with the one the texts are in. When they match,
  // the second language load is left out.
  const bool same = lang_mgr::instance().is_lang_type_same(game_info_mgr::instance().lang_type());
  change_state(same ? state_type::BASIC_INFO_GET : state_type::LANG_LOAD_AFTER_SERVER_SAVE_DATA_LOAD,
               state_type::NONE);
}
void scene_login::onBasicInfoGetSucc() { listen(state_type::BASIC_INFO_GET, state_type::PRE_PROCESS); }
// A new nickname leads back to BASIC_INFO_GET, so the requests are sent again before PRE_PROCESS.
void scene_login::onNicknameSetSucc() { listen(state_type::NICKNAME_MAKE, state_type::BASIC_INFO_GET); }
void scene_login::onPreProcessSucc() { listen(state_type::PRE_PROCESS, state_type::INPUT_READY); }
void scene_login::onLoginSkipClick() {
  // A click counts in INPUT_READY alone, so clicks during loading or a second click during the
  // animation change nothing.
  if (is_active_and_enabled()) listen(state_type::INPUT_READY, state_type::ENTER_ANI);
}
void scene_login::onTitleAniComplete() {
  if (is_active_and_enabled()) listen(state_type::ENTER_ANI, state_type::ENTER_GAME);
}

void scene_login::onTouchBackBtn() {
  auto& popups = ns_popup::popup_mgr::instance();
  // A second press closes the question and leaves the game running. The callback below tests its
  // ref because the popup may still be open when this scene is gone.
  if (popups.is_show(ns_popup::popup_enum::index::EXIT_CONFIRM)) {
    popups.hide(ns_popup::popup_enum::index::EXIT_CONFIRM, true, false);
    return;
  }
  auto& texts = lang_mgr::instance();
  engine::ref<scene_login> self(this);
  popups.show_exit_popup(texts.get_text("EXIT"), texts.get_text("EXIT_CONFIRM"), texts.get_text("YES"), [self] {
    if (self) self->onExitYes();
  });
}

void scene_login::onBgmSet() {
  // The event can also reach this scene while its object is switched off; the title music must not
  // start then over another scene's.
  if (owner().active_in_hierarchy()) refresh_sound();
}

}  // namespace ns_scene_login
