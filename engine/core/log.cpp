#include "engine/core/log.h"

#include <algorithm>
#include <cstdint>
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
  const std::string line = safe_line(text, MAX_LINE_BYTES);
  const std::string safe_tag = safe_line(tag, 80);
  std::lock_guard<std::mutex> lock(sink_mutex());
  current_sink()(lv, safe_tag, line);
}

namespace {

// The length of the UTF-8 sequence starting at s[i] (1..4), or 0 when the
// bytes there are not a whole, shortest-form sequence.
std::size_t utf8_length(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  std::uint32_t cp = 0;
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2;
    cp = c & 0x1f;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    cp = c & 0x0f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3f);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)) || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
  return n;
}

}  // namespace

std::string safe_line(std::string_view text, std::size_t max_bytes) {
  std::string out;
  out.reserve(std::min(text.size(), max_bytes) + 16);
  static const char* hex = "0123456789abcdef";
  std::size_t i = 0;
  for (; i < text.size() && out.size() < max_bytes;) {
    // "scheme://user@host": the user info is left out.
    if (text[i] == ':' && text.substr(i, 3) == "://") {
      const std::size_t auth = i + 3;
      std::size_t end = auth;
      while (end < text.size() && std::string_view("/?# \t\r\n\"'<>").find(text[end]) == std::string_view::npos) ++end;
      const std::size_t at = text.substr(auth, end - auth).rfind('@');
      out += "://";
      i = at == std::string_view::npos ? auth : auth + at + 1;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
      ++i;
      continue;
    }
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
      ++i;
      continue;
    }
    const std::size_t n = utf8_length(text, i);
    if (n == 0) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
      ++i;
      continue;
    }
    out.append(text.substr(i, n));
    i += n;
  }
  if (i < text.size()) out += "... (" + std::to_string(text.size() - i) + " bytes cut)";
  return out;
}

}  // namespace engine::log
