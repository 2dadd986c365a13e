/*
 * Logs the warning first and then emits the trace event, whose two fields are string copies of the
 * views, built inside the lambda handed to emit.
 */
#include "game/turn_battle/frame/battle_trace.h"

#include <string>

#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"

namespace ns_scene_ingame {

void trace_wait_timeout(std::string_view in_tag, std::string_view in_what) {
  log_mgr::instance().log_warning(in_tag, std::string("wait timed out: ") + std::string(in_what));
  ns_trace::emit("timeout", [&] {
    return engine::json::ordered{{"by", std::string(in_tag)}, {"what", std::string(in_what)}};
  });
}

}  // namespace ns_scene_ingame
