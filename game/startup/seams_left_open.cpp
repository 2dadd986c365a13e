/*
 * Splits the seams that nobody answers into expected and unexpected ones by looking each name up
 * in one constant table. The list of unlisted seams and the log both go through that lookup, so
 * they agree on every seam. Both read the registry at the moment of the call, so they are of use
 * only after the answers are installed.
 */
#include "game/startup/seams_left_open.h"

#include <array>

#include "engine/core/log.h"
#include "game/core/seam/seam.h"

namespace ns_startup {

namespace {

static constexpr const char* TAG = "ns_startup.seams";

// One row a seam, with the reason nothing above answers it yet.
constexpr std::array<seam_left_open, 1> k_left_open{{
    {"ns_ui::camera_size_questions",
     "the camera manager's fixed size is a dormant feature: nothing sets a size, so the portrait camera "
     "exception sizes the camera each time it checks"},
}};

}  // namespace

std::span<const seam_left_open> seams_left_open() { return k_left_open; }

// The text is compared in full: a row spelled without its namespace matches nothing.
const char* reason_left_open(const std::string& in_name) {
  for (const auto& row : k_left_open)
    if (in_name == row.name) return row.reason;
  return nullptr;
}

std::vector<std::string> seams_unanswered_unlisted() {
  std::vector<std::string> out;
  for (auto& name : ns_seam::registry::instance().unanswered())
    if (!reason_left_open(name)) out.push_back(std::move(name));
  return out;
}

void log_unanswered_seams() {
  for (const auto& name : ns_seam::registry::instance().unanswered()) {
    if (const char* reason = reason_left_open(name))
      engine::log::write(engine::log::level::info, TAG, "seam left open: " + name + " (" + reason + ")");
    else
      CM_ENGINE_WARNING(TAG, "seam not answered: " + name);
  }
}

}  // namespace ns_startup
