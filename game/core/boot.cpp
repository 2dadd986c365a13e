#include "game/core/boot.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_enum.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/time_updater.h"
#include "game/core/timer/timer.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/scene/scene_mgr.h"

namespace ns_core {

namespace {

template <class T>
void make_persistent(engine::runtime& rt, const char* in_name) {
  engine::game_object* obj = rt.create_object(in_name);
  rt.dont_destroy_on_load(obj);
  obj->add_component<T>();
}

}  // namespace

void boot(engine::runtime& rt) {
  if (time_updater::instance()) return;
  make_persistent<time_updater>(rt, "time_updater");
  make_persistent<ns_timer::timer>(rt, "timer");
  make_persistent<ns_delay_timer::delay_timer>(rt, "delay_timer");
  make_persistent<play_time_updater>(rt, "play_time_updater");
  make_persistent<ns_save_data::save_data_mgr>(rt, "save_data_mgr");
  make_persistent<ns_scene::scene_mgr>(rt, "scene_mgr");

  engine::game_object* forever = rt.create_object(tag_enum::CONTENTS_FOREVER);
  forever->set_tag(tag_enum::CONTENTS_FOREVER);
  rt.dont_destroy_on_load(forever);

  // The run state sets the engine's time scale; the frame rate follows the
  // low-spec option.
  game_info_mgr::instance().refresh_time_scale();
  game_mgr::instance().refresh_framerate();
}

}  // namespace ns_core
