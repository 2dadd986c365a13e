// Diagnostic logging facade. In release builds (NDEBUG) every macro compiles
// to nothing: its arguments are not even evaluated.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class level { info, warning, error };

// Where lines go; the default writes to stderr. Tests install their own sink.
using sink_fn = std::function<void(level, std::string_view tag, std::string_view text)>;
void set_sink(sink_fn sink);
void reset_sink();
void write(level lv, std::string_view tag, std::string_view text);

}  // namespace engine::log

#ifdef NDEBUG
#define CM_LOG(tag, text) ((void)0)
#define CM_LOG_WARNING(tag, text) ((void)0)
#define CM_LOG_ERROR(tag, text) ((void)0)
#else
#define CM_LOG(tag, text) ::engine::log::write(::engine::log::level::info, (tag), (text))
#define CM_LOG_WARNING(tag, text) ::engine::log::write(::engine::log::level::warning, (tag), (text))
#define CM_LOG_ERROR(tag, text) ::engine::log::write(::engine::log::level::error, (tag), (text))
#endif
