// Reads the event trace while alive: every line, parsed, in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json.h"
#include "game/core/trace/event_trace.h"

struct trace_capture {
  std::vector<std::string> lines;

  trace_capture() {
    id_ = ns_trace::event_trace::instance().add_listener([this](const std::string& l) { lines.push_back(l); });
  }
  ~trace_capture() { ns_trace::event_trace::instance().remove_listener(id_); }
  trace_capture(const trace_capture&) = delete;
  trace_capture& operator=(const trace_capture&) = delete;

  // The lines of one event, parsed.
  std::vector<engine::json::ordered> events(std::string_view in_event) const {
    std::vector<engine::json::ordered> out;
    for (const auto& l : lines) {
      auto j = engine::json::parse_ordered(l);
      if (j && j.value.value("event", std::string()) == in_event) out.push_back(std::move(j.value));
    }
    return out;
  }
  // The names of a machine's states, in the order it entered them.
  std::vector<std::string> states(std::string_view in_machine) const {
    std::vector<std::string> out;
    for (const auto& e : events("state"))
      if (e.value("machine", std::string()) == in_machine) out.push_back(e.value("name", std::string()));
    return out;
  }
  void clear() { lines.clear(); }

 private:
  int id_ = 0;
};
