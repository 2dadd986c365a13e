/*
 * Turns reported events into lines of JSON text and hands them to the trace file and the
 * listeners. The detail functions pack their arguments into ordered fields and pass them to
 * write(), which adds the frame and the event name. The file and the listener list share one
 * recursive mutex. Changes to either are followed by refresh_on(), which keeps the flag read by
 * on() in step with them.
 */
#include "game/core/trace/event_trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/runtime.h"

namespace ns_trace {

event_trace& event_trace::instance() {
  static event_trace inst;
  return inst;
}

bool event_trace::open(const std::string& in_path, std::string* out_error) {
  // close() locks the same mutex again on this thread, which only works because the mutex is
  // recursive.
  std::lock_guard lock(mutex_);
  // The old file is closed before the new path is looked at, so a failed open leaves no file open.
  close();
  if (in_path.empty()) {
    if (out_error) *out_error = "no trace file named";
    return false;
  }
  if (in_path == "-") {
    file_ = stderr;
    // Standard error is borrowed, not owned: close() must let go of it without calling fclose.
    owns_file_ = false;
  } else {
    file_ = std::fopen(in_path.c_str(), "w");
    if (!file_) {
      if (out_error) *out_error = "cannot write \"" + in_path + "\": " + std::strerror(errno);
      refresh_on();
      return false;
    }
    owns_file_ = true;
  }
  refresh_on();
  return true;
}

void event_trace::close() {
  std::lock_guard lock(mutex_);
  if (file_ && owns_file_) std::fclose(file_);
  file_ = nullptr;
  owns_file_ = false;
  refresh_on();
}

bool event_trace::is_file_open() const {
  std::lock_guard lock(mutex_);
  return file_ != nullptr;
}

int event_trace::add_listener(listener in_listener) {
  // An empty function is refused with 0, which is never a real id because ids count up from 1.
  if (!in_listener) return 0;
  std::lock_guard lock(mutex_);
  const int id = next_listener_id_++;
  listeners_.emplace_back(id, std::move(in_listener));
  refresh_on();
  return id;
}

void event_trace::remove_listener(int in_id) {
  std::lock_guard lock(mutex_);
  std::erase_if(listeners_, [in_id](const auto& e) { return e.first == in_id; });
  refresh_on();
}

// Call with the mutex held, since it reads both the file and the list. Relaxed order is enough
// because the flag only says whether to bother; the data itself is read under the mutex.
void event_trace::refresh_on() { detail::on.store(file_ != nullptr || !listeners_.empty(), std::memory_order_relaxed); }

void event_trace::write(std::string_view in_event, const engine::json::ordered& in_fields) {
  if (!on()) return;
  engine::json::ordered line = engine::json::ordered::object();
  line["frame"] = current_frame();
  line["event"] = std::string(in_event);
  if (in_fields.is_object())
    for (const auto& [key, value] : in_fields.items()) {
      // Assigning one of these keys would overwrite the value set above, so a field with either
      // name is dropped.
      if (key == "frame" || key == "event") continue;
      line[key] = value;
    }
  const std::string text = engine::json::dump(line);
  std::lock_guard lock(mutex_);
  if (file_) {
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    // Flushed line by line so that a reader following the file sees the event at once.
    std::fflush(file_);
  }
  // A listener may add or remove listeners: call a copy.
  const auto listeners = listeners_;
  // Listeners run with the mutex still held, so other threads that trace wait for them. One
  // removed during this loop still gets this line, and one added gets its first line from the next
  // event.
  for (const auto& [id, fn] : listeners) fn(text);
}

std::int64_t current_frame() {
  const engine::runtime* rt = engine::runtime::current_or_null();
  return rt ? static_cast<std::int64_t>(rt->time().frame_count) : -1;
}

namespace detail {

void scene_loaded(std::string_view in_file, int in_index) {
  event_trace::instance().write("scene", engine::json::ordered{{"file", std::string(in_file)}, {"index", in_index}});
}

void popup(bool in_shown, int in_index) {
  event_trace::instance().write(in_shown ? "popup_show" : "popup_hide", engine::json::ordered{{"index", in_index}});
}

void state_changed(std::string_view in_machine, int in_type, std::string_view in_name) {
  event_trace::instance().write(
      "state",
      engine::json::ordered{{"machine", std::string(in_machine)}, {"type", in_type}, {"name", std::string(in_name)}});
}

void number(std::string_view in_event, std::string_view in_field, std::int64_t in_value) {
  engine::json::ordered fields = engine::json::ordered::object();
  fields[std::string(in_field)] = in_value;
  event_trace::instance().write(in_event, fields);
}

void record_saved(int in_save_type, std::string_view in_type_name, std::string_view in_record_json) {
  engine::json::ordered fields{{"type", in_save_type}, {"name", std::string(in_type_name)}};
  auto parsed = engine::json::parse_ordered(in_record_json);
  if (parsed)
    fields["record"] = std::move(parsed.value);
  else
    fields["record"] = std::string(in_record_json);
  event_trace::instance().write("save", fields);
}

}  // namespace detail

}  // namespace ns_trace
