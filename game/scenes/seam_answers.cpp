#include "game/scenes/seam_answers.h"

#include <memory>

#include "game/battle/stage_run_questions.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/economy/quest/quest_questions.h"
#include "game/net_save/save_data/progress_questions.h"
#include "game/scenes/raycast/ui_raycast_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/scenes/tutorial/tutorial_mgr.h"
#include "game/turn_battle/frame/battle_mode_questions.h"
#include "game/turn_battle/frame/scene_questions.h"
#include "game/ui/services/tutorial_questions.h"
#include "game/ui/sleep_mode/sleep_stage_questions.h"

namespace ns_scenes {

namespace {

using ns_scene::scene_mgr;

// Every answer reads the one scene manager of the process; before it exists
// (and after it is gone) the answers are those of a game without scenes.
class scene_answers final : public ns_scene::scene_questions {
 public:
  bool has_scene_mgr() const override { return scene_mgr::instance() != nullptr; }
  index scene_index_current() const override {
    const auto* m = scene_mgr::instance();
    return m ? m->scene_index_current() : index::NONE;
  }
  type get_scene_type(index in_index) const override {
    const auto* m = scene_mgr::instance();
    return m ? m->get_scene_type(in_index) : type::NONE;
  }
  index get_scene_index(type in_type) const override {
    const auto* m = scene_mgr::instance();
    return m ? m->get_scene_index(in_type) : index::NONE;
  }
  bool is_battle_scene(type in_type) const override {
    const auto* m = scene_mgr::instance();
    return m && m->is_battle_scene(in_type);
  }
  std::string str_name(index in_index) const override {
    const auto* m = scene_mgr::instance();
    return m ? m->str_name(in_index) : std::string();
  }
  bool is_changing() const override {
    const auto* m = scene_mgr::instance();
    return m && m->is_changing();
  }
  void reset_raycast() override { ns_raycast::ui_raycast_mgr::instance().reset(); }
  bool is_pc() const override {
    const auto* m = scene_mgr::instance();
    return m && m->is_pc();
  }
  bool change_scene(index in_index, bool in_use_loading_scene, bool in_use_transition_tween,
                    bool in_is_init_load_time, bool in_use_loading) override {
    auto* m = scene_mgr::instance();
    return m && m->change_scene(in_index, in_use_loading_scene, in_use_transition_tween, in_is_init_load_time,
                                in_use_loading);
  }
  void set_scene_index_reserved(index in_index) override {
    if (auto* m = scene_mgr::instance()) m->set_scene_index_reserved(in_index);
  }
};

// What the scene bases and the battle scene frame ask of the scene manager.
class scene_frame_answers final : public ns_scene::scene_frame_questions {
 public:
  bool is_collision_current_pos() const override {
    return ns_raycast::ui_raycast_mgr::instance().is_collision_current_pos();
  }
  float wait_delay() override {
    auto* m = scene_mgr::instance();
    return m ? m->wait_delay() : 0.0f;
  }
  bool sleep_mode_reserved() const override {
    const auto* m = scene_mgr::instance();
    return m && m->sleep_mode_reserved();
  }
  void set_sleep_mode_reserved(bool in_value) override {
    if (auto* m = scene_mgr::instance()) m->set_sleep_mode_reserved(in_value);
  }
};

// What the turn battle asks of the game modes: the trainers' talk is the
// tutorial of that index, played by the scene's tutorial overlay; a lost
// stage-mode battle asks the stage mode's retry question. (The maze's lost
// run is the ranking's to show.)
class battle_mode_answers final : public ns_scene_control::battle_mode_questions {
 public:
  bool start_talk(int in_tutorial_index) override {
    auto& tutorials = ns_tutorial::tutorial_mgr::instance();
    const auto index = static_cast<ns_tutorial::tutorial_enum::index>(in_tutorial_index);
    // The end of this talk, however it comes (the last line, the skip
    // question, or a start that nothing could show), moves the battle on.
    // (The listener's key and flag are the process's, not this object's,
    // so a listener left waiting never outlives what it points at.)
    static bool ended = false;
    static const char key = 0;
    ended = false;
    tutorials.event_end.remove(&key);
    tutorials.event_end.add(&key, [index](ns_tutorial::tutorial_enum::index in_index, bool in_is_skip) {
      if (in_index != index) return;
      ns_tutorial::tutorial_mgr::instance().event_end.remove(&key);
      ended = true;
      ns_scene_control::talk_events::instance().dispatch_talk_end(static_cast<int>(in_index), in_is_skip);
    });
    if (tutorials.start(index, true) || ended) return true;
    // Refused without an end (another tutorial plays): the battle speaks itself.
    tutorials.event_end.remove(&key);
    return false;
  }
  bool show_stage_retry() override { return ns_stage::stage_mgr::instance().show_retry(); }
};

// The sleep screen's stage line shows the stage record's region.
class sleep_stage_answers final : public ns_sleep_mode::sleep_stage_questions {
 public:
  int current_region() const override { return ns_stage::stage_info_mgr::instance().current_region(); }
};

// The saved data asks whether the player is still new; the stage mode knows.
class progress_answers final : public ns_net_save::progress_questions {
 public:
  bool is_newbie() const override { return ns_stage::stage_mgr::instance().is_newbie(); }
};

// What the quest chain asks: the stage battle's boss.
class quest_answers final : public ns_quest::quest_questions {
 public:
  bool is_current_boss_battle() const override { return ns_stage::stage_info_mgr::instance().is_current_boss_battle(); }
};

// The tutorials: the deferred popups wait while one plays, the quest guide
// markers give way to them.
class tutorial_answers final : public ns_ui::tutorial_questions {
 public:
  bool is_playing() const override { return ns_tutorial::tutorial_mgr::instance().is_playing_anything(); }
  void join(const void* in_key, std::function<void()> in_on_start, std::function<void()> in_on_end) override {
    auto& tutorials = ns_tutorial::tutorial_mgr::instance();
    tutorials.event_start.add(in_key, [in_on_start](ns_tutorial::tutorial_enum::index) { in_on_start(); });
    tutorials.event_end.add(in_key, [in_on_end](ns_tutorial::tutorial_enum::index, bool) { in_on_end(); });
  }
  void leave(const void* in_key) override {
    auto& tutorials = ns_tutorial::tutorial_mgr::instance();
    tutorials.event_start.remove(in_key);
    tutorials.event_end.remove(in_key);
  }
};

// The stage mode's position, for the stage battle's enemy.
class stage_run_answers final : public ns_battle::stage_run_questions {
 public:
  int current_stage() const override { return ns_stage::stage_info_mgr::instance().current_stage(); }
  bool current_region_exists() const override {
    auto& r = ns_stage::stage_info_mgr::instance();
    return r.get_item(r.current_region()) != nullptr;
  }
};

}  // namespace

void install_answers() {
  ns_seam::answer<ns_scene::scene_questions>(std::make_unique<scene_answers>());
  ns_seam::answer<ns_scene::scene_frame_questions>(std::make_unique<scene_frame_answers>());
  ns_seam::answer<ns_ui::tutorial_questions>(std::make_unique<tutorial_answers>());
  // The stage battle's enemy reads the stage mode's position.
  ns_seam::answer<ns_battle::stage_run_questions>(std::make_unique<stage_run_answers>());
  ns_seam::answer<ns_scene_control::battle_mode_questions>(std::make_unique<battle_mode_answers>());
  ns_seam::answer<ns_net_save::progress_questions>(std::make_unique<progress_answers>());
  ns_seam::answer<ns_sleep_mode::sleep_stage_questions>(std::make_unique<sleep_stage_answers>());
  ns_seam::answer<ns_quest::quest_questions>(std::make_unique<quest_answers>());
  ns_input_checker::install_back_key_answers();
}

}  // namespace ns_scenes
