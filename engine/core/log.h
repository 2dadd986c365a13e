// Diagnostic logging.
//
// Two kinds of line:
//   - the engine's own warnings and errors (a damaged file, a failed decode,
//     a missing resource, no audio device, a failed request): written in
//     every build, so a player's build still says what went wrong.
//     CM_ENGINE_WARNING / CM_ENGINE_ERROR.
//   - debug lines (CM_LOG, CM_LOG_WARNING, CM_LOG_ERROR, the game's logging
//     facade) and trace lines (CM_LOG_TRACE): in release builds (NDEBUG)
//     these compile to nothing and their arguments are not even evaluated.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class level { trace, info, warning, error };

// Where lines go; the default writes to stderr. Tests install their own sink.
using sink_fn = std::function<void(level, std::string_view tag, std::string_view text)>;
void set_sink(sink_fn sink);
void reset_sink();
// Every line is made safe before it reaches the sink (see safe_line).
void write(level lv, std::string_view tag, std::string_view text);

// Text made safe for one log line: control characters and bytes that are
// not UTF-8 written as \xNN (a line break as \n), the user info of any URL
// ("scheme://user:secret@host") left out, and anything past `max_bytes`
// cut, saying how much. Text from outside (a file's bytes, a server's
// answer) goes through it with a short cap before it joins a message.
std::string safe_line(std::string_view text, std::size_t max_bytes);
inline std::string outside(std::string_view text) { return safe_line(text, 160); }
// The longest line written.
inline constexpr std::size_t MAX_LINE_BYTES = 4096;

}  // namespace engine::log

#define CM_ENGINE_WARNING(tag, text) ::engine::log::write(::engine::log::level::warning, (tag), (text))
#define CM_ENGINE_ERROR(tag, text) ::engine::log::write(::engine::log::level::error, (tag), (text))

#ifdef NDEBUG
#define CM_LOG_TRACE(tag, text) ((void)0)
#define CM_LOG(tag, text) ((void)0)
#define CM_LOG_WARNING(tag, text) ((void)0)
#define CM_LOG_ERROR(tag, text) ((void)0)
#else
#define CM_LOG_TRACE(tag, text) ::engine::log::write(::engine::log::level::trace, (tag), (text))
#define CM_LOG(tag, text) ::engine::log::write(::engine::log::level::info, (tag), (text))
#define CM_LOG_WARNING(tag, text) ::engine::log::write(::engine::log::level::warning, (tag), (text))
#define CM_LOG_ERROR(tag, text) ::engine::log::write(::engine::log::level::error, (tag), (text))
#endif
