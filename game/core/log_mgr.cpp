/*
 * Passes each message straight to the engine's log macros at the plain, warning or error level;
 * the overloads without a title use the fixed title "game".
 */
#include "game/core/log_mgr.h"

#include "engine/core/log.h"

// Built on first use; it has no fields, so callers share no state through it.
log_mgr& log_mgr::instance() {
  static log_mgr inst;
  return inst;
}

// In release builds the CM_LOG macros evaluate nothing, so the parameters
// are deliberately unused there.
void log_mgr::log([[maybe_unused]] std::string_view in_message) { CM_LOG("game", in_message); }

void log_mgr::log([[maybe_unused]] std::string_view in_title, [[maybe_unused]] std::string_view in_message) {
  CM_LOG(in_title, in_message);
}

void log_mgr::log_warning([[maybe_unused]] std::string_view in_title, [[maybe_unused]] std::string_view in_message) {
  CM_LOG_WARNING(in_title, in_message);
}

void log_mgr::log_error([[maybe_unused]] std::string_view in_message) { CM_LOG_ERROR("game", in_message); }

void log_mgr::log_error([[maybe_unused]] std::string_view in_title, [[maybe_unused]] std::string_view in_message) {
  CM_LOG_ERROR(in_title, in_message);
}
