#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

void default_sink(level lv, std::string_view tag, std::string_view text) {
  const char* prefix = lv == level::error ? "E" : lv == level::warning ? "W" : lv == level::info ? "I" : "T";
  std::fprintf(stderr, "[%s] %.*s: %.*s\n", prefix, static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(text.size()), text.data());
}

// Lines may come from worker threads (the HTTP client's): one at a time.
std::mutex& sink_mutex() {
  static std::mutex m;
  return m;
}

sink_fn& current_sink() {
  static sink_fn sink = default_sink;
  return sink;
}

}  // namespace

void set_sink(sink_fn sink) {
  std::lock_guard<std::mutex> lock(sink_mutex());
  current_sink() = sink ? std::move(sink) : sink_fn(default_sink);
}
void reset_sink() {
  std::lock_guard<std::mutex> lock(sink_mutex());
  current_sink() = default_sink;
}
void write(level lv, std::string_view tag, std::string_view text) {
  std::lock_guard<std::mutex> lock(sink_mutex());
  current_sink()(lv, tag, text);
}

}  // namespace engine::log
