// Captures the warning and error lines of the engine log while alive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

struct log_capture {
  struct line {
    engine::log::level level;
    std::string text;
  };
  std::vector<line> lines;

  log_capture() {
    engine::log::set_sink([this](engine::log::level lv, std::string_view, std::string_view text) {
      if (lv != engine::log::level::info) lines.push_back({lv, std::string(text)});
    });
  }
  ~log_capture() { engine::log::reset_sink(); }
  log_capture(const log_capture&) = delete;
  log_capture& operator=(const log_capture&) = delete;

  // Lines of that level holding the part.
  int count(engine::log::level lv, std::string_view part) const {
    int n = 0;
    for (const auto& l : lines) n += (l.level == lv && l.text.find(part) != std::string::npos) ? 1 : 0;
    return n;
  }
  // An error line holds the part.
  bool has(std::string_view part) const { return count(engine::log::level::error, part) > 0; }
  // An error line starts with the prefix.
  bool has_prefix(std::string_view prefix) const {
    for (const auto& l : lines)
      if (l.level == engine::log::level::error && l.text.rfind(prefix, 0) == 0) return true;
    return false;
  }
};
