/*
 * Packs text for transport and unpacks it again, strips separators and markup characters from
 * text, and lays out ids, lines and level labels. compress and decompress must agree on the
 * four-byte length in front of the GZip stream, so a change to one needs the same change in the
 * other. The check_exception methods share two helpers that remove a given prefix or suffix at
 * most once. Apart from add_str, which extends the caller's string, results are new strings and no
 * state is kept between calls.
 */
#include "game/core/text/util_string.h"

#include <cstring>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"
#include "engine/codec/unicode.h"
#include "engine/ui/utf8.h"
#include "game/core/core_env.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"

util_string& util_string::instance() {
  static util_string inst;
  return inst;
}

std::string util_string::compress(std::string_view source) const {
  // The length field is a signed 32-bit number, so a longer source could not be described. It
  // gives the same empty text as an empty source.
  if (source.empty() || source.size() > 0x7fffffffu) return {};
  const engine::byte_buffer packed = engine::gzip::compress(source);
  if (packed.empty()) return {};
  const auto n = static_cast<std::uint32_t>(source.size());
  engine::byte_buffer out;
  out.reserve(4 + packed.size());
  // Shifting writes the lowest byte first on any machine: a length of 300 is stored as 44, 1, 0,
  // 0.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((n >> (8 * i)) & 0xffu));
  out.insert(out.end(), packed.begin(), packed.end());
  return engine::base64::encode(out);
}

engine::codec_result<std::string> util_string::decompress(std::string_view source, std::size_t max_unpacked) const {
  using result = engine::codec_result<std::string>;
  if (source.empty()) return result::success({});
  auto bytes = engine::base64::decode(source);
  if (!bytes) return result::failure("packed text is not Base64: " + bytes.error);
  const engine::byte_buffer& b = bytes.value;
  if (b.size() < 4) return result::failure("packed text is shorter than its length field");
  // Each byte is widened to unsigned before its shift; as a plain int, a high fourth byte would be
  // shifted into the sign bit.
  const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                          (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  const auto n = static_cast<std::int32_t>(u);
  if (n < 0) return result::success({});
  // The negative case must be handled before this, because the cast would turn it into a huge
  // size. Taking the smaller limit means that a caller can lower the cap but not raise it.
  if (static_cast<std::size_t>(n) > std::min(max_unpacked, MAX_UNPACKED_BYTES)) {
    return result::failure("length field " + std::to_string(n) + " is above the limit of " +
                           std::to_string(std::min(max_unpacked, MAX_UNPACKED_BYTES)) + " bytes");
  }
  const engine::byte_view stream(b.data() + 4, b.size() - 4);
  auto text = engine::gzip::decompress_exact(stream, static_cast<std::size_t>(n));
  if (!text) return result::failure("packed stream: " + text.error);
  std::string out = engine::to_string(text.value);
  if (!engine::unicode::is_valid_utf8(out)) return result::failure("unpacked text is not UTF-8");
  return result::success(std::move(out));
}

namespace {
void drop_prefix(std::string& s, std::string_view p) {
  if (s.size() >= p.size() && s.compare(0, p.size(), p) == 0) s.erase(0, p.size());
}
void drop_suffix(std::string& s, std::string_view p) {
  // The size test must come first: for a shorter s the unsigned subtraction would wrap, and
  // compare would throw for a position past the end.
  if (s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0) s.erase(s.size() - p.size());
}
}  // namespace

// Each step removes at most one match, so the order matters: "\r\nabc|\r\n" loses its line ends
// first and then the bar, leaving "abc". In "abc\r\n|" only the bar goes, as the line-end steps
// have already run.
std::string util_string::check_exception_string(std::string_view in_str) const {
  std::string s(in_str);
  drop_prefix(s, "\r");
  drop_prefix(s, "\n");
  drop_prefix(s, "\n");
  drop_suffix(s, "\n");
  drop_suffix(s, "\r");
  drop_suffix(s, "|");
  return s;
}

// The endings come off in the order comma, slash, bar: "a|/," becomes "a", but "a,|" keeps its
// comma.
std::string util_string::check_exception_packet_item(std::string_view in_str) const {
  std::string s(in_str);
  drop_suffix(s, ",");
  drop_suffix(s, "/");
  drop_suffix(s, "|");
  return s;
}

std::string util_string::check_exception_string_first(std::string_view in_str, std::string_view in_str_check) const {
  std::string s(in_str);
  if (!in_str_check.empty()) drop_prefix(s, in_str_check);
  return s;
}

std::string util_string::check_exception_string_end(std::string_view in_str, std::string_view in_str_check) const {
  std::string s(in_str);
  if (!in_str_check.empty()) drop_suffix(s, in_str_check);
  return s;
}

std::string util_string::convert_input_str(std::string_view in_str) const {
  std::string out;
  out.reserve(in_str.size());
  for (char c : in_str) {
    // strchr also finds the terminating zero of its list, so the second test is what keeps a zero
    // byte in the text. The listed characters are all ASCII, so bytes of longer UTF-8 characters
    // are not touched.
    if (std::strchr("<>#&$*+=,.", c) && c != '\0') continue;
    out += c;
  }
  return out;
}

std::string util_string::str_uid_seperate(std::string_view in_uid) const {
  std::string out;
  for (std::size_t i = 0; i < in_uid.size(); i += 4) {
    if (!out.empty()) out += '-';
    out.append(in_uid.substr(i, 4));
  }
  return out;
}

bool util_string::add_str(std::string_view in_str, std::string& out_str) const {
  if (in_str.empty()) return false;
  if (out_str.empty()) {
    out_str = std::string(in_str);
  } else {
    out_str = core_text::format("{0}\n{1}", {out_str, std::string(in_str)});
  }
  return true;
}

std::string util_string::wrap_auto(std::string_view in_str, int in_size_per_line) const {
  if (in_str.empty() || in_size_per_line <= 0) return {};
  std::string out;
  int count = 0;
  std::size_t i = 0;
  while (i < in_str.size()) {
    if (in_str[i] == '<') {
      // A tag: "<", the shortest run up to ">", no line break inside.
      std::size_t j = i + 1;
      while (j < in_str.size() && in_str[j] != '>' && in_str[j] != '\n') ++j;
      // A "<" without a closing ">" on the same line is not a tag and falls through to be counted
      // as a character.
      if (j < in_str.size() && in_str[j] == '>') {
        out.append(in_str.substr(i, j - i + 1));
        i = j + 1;
        continue;
      }
    }
    // The break is added only when another character follows, so a full last line gets none:
    // "abcdef" with 4 per line gives "abcd\nef". Tags are copied before this test, so a closing
    // tag stays on the line it ends.
    if (count >= in_size_per_line) {
      out += '\n';
      count = 0;
    }
    // Steps over a whole UTF-8 character, so a break cannot split its bytes.
    const std::size_t next = engine::ui::utf8::next(in_str, i);
    out.append(in_str.substr(i, next - i));
    i = next;
    ++count;
  }
  return out;
}

std::string util_string::str_lv_max(std::string_view in_name, std::int64_t in_lv, std::int64_t in_lv_max) const {
  // The level text: "LV" with {0} as the grouped level; empty below 0.
  std::string lv;
  if (in_lv >= 0) {
    lv = core_text::replace_all(core_env::get_text("LV"), "{0}", util_mgr_format::instance().str_num(in_lv));
  }
  // Without a positive maximum only the level is shown. The name is passed as an argument, so
  // braces in it are not taken for placeholders.
  if (in_lv_max <= 0) return core_text::format("{0}({1})", {std::string(in_name), lv});
  return core_text::format("{0}({1}/{2})",
                           {std::string(in_name), lv, util_mgr_format::instance().str_num(in_lv_max)});
}
