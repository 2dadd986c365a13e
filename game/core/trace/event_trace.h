// The event trace: one JSON line for each thing that happens in the running
// game, with the frame it happened in, so that tests and playthroughs can wait
// on what happened instead of counting frames.
//
//   {"frame":212,"event":"state","machine":"battle","type":5,"name":"TURN_MY"}
//
// The managers report their own events through the functions below (one
// spelling per event, so every reader matches the same text). The trace is
// off unless a file (`capsule_maze ... --trace FILE`, "-" for standard error)
// or an in-process listener (the script driver's wait_event) asks for it;
// while it is off a report is one test of a flag and builds nothing. A
// caller whose payload costs something to make (a record's JSON) tests on()
// itself before making it.
//
// Events of the game:
//   scene           an engine scene was loaded: "file" (engine scene name),
//                   "index" (the scene table's index, -1 for a scene outside it)
//   popup_show      a popup opened: "index"
//   popup_hide      a popup closed: "index"
//   state           a state machine changed state: "machine", "type", "name"
//                   (see state_helper::set_trace)
//   loading         a loading-progress value: "value" (percent)
//   tutorial_start  a tutorial started: "index"
//   tutorial_end    a tutorial ended: "index"
//   ranking         a ranking request went out: "stage"
//   save            a registered record was written: "type", "name" (the save
//                   type's number and name), "record" (the record's JSON)
//   capture_rolled  a thrown capsule's draw: "chance", "held"
//   escape          an escape's draw: "chance", "succ"
//   pet_change      a pet change ended: "result" ("succ" with "team", "pet"
//                   (the species), "replaced_dead"; "fail" with "reason")
// A subsystem with an event of its own reports it with emit(), and names it
// here:
//   command_visible the command menu is asked to show or hide: "visible"
//   command         a side's command on the battle event bus: "team", "type"
//                   (battle_enum::command_type), "skill" (its index, -1 for none)
//   timeout         a battle state stopped waiting: "by", "what"
//   reward_grant    a reward was granted: "type" (its kind's name), "index",
//                   "amount", "reason"
//   preview_ready   a preview sheet stands as it is meant to be seen: "scene"
//   bgm             a music track started: "group" (its group's name), "type"
//                   (the track's number), "file", "playing"
//   screen_fit      the layout was fitted to the screen's size: "width",
//                   "height" (pixels), "turned" (the shape turned between
//                   landscape and portrait, so the screen is entered again)
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/codec/json.h"

namespace ns_trace {

namespace detail {
inline std::atomic<bool> on{false};
}

// Whether anything reads the trace.
inline bool on() { return detail::on.load(std::memory_order_relaxed); }

class event_trace {
 public:
  static constexpr const char* TAG = "ns_trace.event_trace";
  static event_trace& instance();

  using listener = std::function<void(const std::string& in_line)>;

  // Writes the trace to a file ("-": standard error), replacing any file
  // opened before. False, with the reason, when the file cannot be made.
  bool open(const std::string& in_path, std::string* out_error = nullptr);
  // Stops writing to the file (listeners stay).
  void close();
  bool is_file_open() const;

  // Every line also goes to the listener, as written; an id for remove.
  int add_listener(listener in_listener);
  void remove_listener(int in_id);

  // One line: the frame, the event's name, then the fields in their order.
  // Nothing while the trace is off.
  void write(std::string_view in_event, const engine::json::ordered& in_fields);

 private:
  event_trace() = default;
  void refresh_on();

  mutable std::recursive_mutex mutex_;
  std::FILE* file_ = nullptr;
  bool owns_file_ = false;
  std::vector<std::pair<int, listener>> listeners_;
  int next_listener_id_ = 1;
};

// The frame number a line carries: the running game's frame count, or -1
// with no game running.
std::int64_t current_frame();

// --- the events of the game --------------------------------------------------------------------
// Each is a test of the flag while the trace is off.
namespace detail {
void scene_loaded(std::string_view in_file, int in_index);
void popup(bool in_shown, int in_index);
void state_changed(std::string_view in_machine, int in_type, std::string_view in_name);
void number(std::string_view in_event, std::string_view in_field, std::int64_t in_value);
void record_saved(int in_save_type, std::string_view in_type_name, std::string_view in_record_json);
}  // namespace detail

inline void scene_loaded(std::string_view in_file, int in_index) {
  if (on()) detail::scene_loaded(in_file, in_index);
}
inline void popup_shown(int in_index) {
  if (on()) detail::popup(true, in_index);
}
inline void popup_hidden(int in_index) {
  if (on()) detail::popup(false, in_index);
}
inline void state_changed(std::string_view in_machine, int in_type, std::string_view in_name) {
  if (on()) detail::state_changed(in_machine, in_type, in_name);
}
inline void loading_progress(int in_value) {
  if (on()) detail::number("loading", "value", in_value);
}
inline void tutorial_started(int in_index) {
  if (on()) detail::number("tutorial_start", "index", in_index);
}
inline void tutorial_ended(int in_index) {
  if (on()) detail::number("tutorial_end", "index", in_index);
}
inline void ranking_request(int in_stage) {
  if (on()) detail::number("ranking", "stage", in_stage);
}
// The record's JSON text goes in as JSON when it parses, else as a string.
// Make the text only when on() is true.
inline void record_saved(int in_save_type, std::string_view in_type_name, std::string_view in_record_json) {
  if (on()) detail::record_saved(in_save_type, in_type_name, in_record_json);
}
// Any other event: its name, and its fields in order, made only while the
// trace is on:
//   ns_trace::emit("timeout", [&] { return engine::json::ordered{{"state", name}, {"after", seconds}}; });
inline void emit(std::string_view in_event) {
  if (on()) event_trace::instance().write(in_event, engine::json::ordered());
}
template <class F>
  requires std::is_invocable_r_v<engine::json::ordered, F>
inline void emit(std::string_view in_event, F&& in_make_fields) {
  if (on()) event_trace::instance().write(in_event, std::forward<F>(in_make_fields)());
}

}  // namespace ns_trace
