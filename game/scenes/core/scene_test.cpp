/*
 * Logs a running count of the network answers passed to its two handlers.
 */
#include "game/scenes/core/scene_test.h"

#include <string>

#include "game/core/log_mgr.h"

namespace ns_scene_test {

void scene_test::count_answer() {
  // The count starts at -1, so the first answer logs 0.
  ++packet_recieve_count;
  log_mgr::instance().log(LOG_TAG, "packet recieve count : " + std::to_string(packet_recieve_count));
}

void scene_test::onGetPacketAns(const str_arr&) { count_answer(); }

void scene_test::onGetPacket3Ans(const str_arr&) { count_answer(); }

engine::routine scene_test::waiting() { co_await engine::wait_seconds(1.0); }

}  // namespace ns_scene_test
