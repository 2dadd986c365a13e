#include "engine/codec/unicode.h"

#include <unicode/locid.h>
#include <unicode/parseerr.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <climits>

namespace engine::unicode {
namespace {

icu::UnicodeString from_utf8(std::string_view text) {
  // ICU lengths are int32_t; longer texts are cut rather than wrapped.
  const auto n = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), n));
}

std::string to_utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

icu::Locale pick_locale(const char* name) {
  return name && *name ? icu::Locale(name) : icu::Locale::getRoot();
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const std::uint8_t b = s[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint32_t cp;
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
      cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      cp = b & 0x07u;
    } else {
      return false;  // continuation byte, C0/C1 overlong lead or F5..FF
    }
    if (n - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3Fu);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    i += len;
  }
  return true;
}

std::size_t code_point_count(std::string_view text) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto n = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::size_t count = 0;
  int32_t i = 0;
  while (i < n) {
    UChar32 c;
    U8_NEXT(s, i, n, c);  // a malformed sequence advances by its maximal bad prefix
    (void)c;
    ++count;
  }
  return count;
}

std::size_t utf16_length(std::string_view text) { return static_cast<std::size_t>(from_utf8(text).length()); }

std::string to_upper(std::string_view text, const char* locale) {
  icu::UnicodeString s = from_utf8(text);
  s.toUpper(pick_locale(locale));
  return to_utf8(s);
}

std::string to_lower(std::string_view text, const char* locale) {
  icu::UnicodeString s = from_utf8(text);
  s.toLower(pick_locale(locale));
  return to_utf8(s);
}

struct pattern::impl {
  std::unique_ptr<icu::RegexPattern> compiled;
};

pattern::pattern() = default;
pattern::pattern(pattern&&) noexcept = default;
pattern& pattern::operator=(pattern&&) noexcept = default;
pattern::~pattern() = default;

codec_result<pattern> pattern::compile(std::string_view utf8_pattern, options opt) {
  using result = codec_result<pattern>;
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  const uint32_t flags = opt.case_insensitive ? UREGEX_CASE_INSENSITIVE : 0;
  std::unique_ptr<icu::RegexPattern> p(icu::RegexPattern::compile(from_utf8(utf8_pattern), flags, where, status));
  if (U_FAILURE(status) || !p) {
    return result::failure("pattern: " + std::string(u_errorName(status)) + " at offset " +
                           std::to_string(where.offset));
  }
  pattern out;
  out.impl_ = std::make_unique<impl>();
  out.impl_->compiled = std::move(p);
  return result::success(std::move(out));
}

bool pattern::match_whole(std::string_view text) const {
  if (!impl_) return false;
  const icu::UnicodeString s = from_utf8(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(impl_->compiled->matcher(s, status));
  if (U_FAILURE(status)) return false;
  const bool hit = m->matches(status);
  return U_SUCCESS(status) && hit;
}

std::optional<match> pattern::search(std::string_view text) const {
  if (!impl_) return std::nullopt;
  const icu::UnicodeString s = from_utf8(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(impl_->compiled->matcher(s, status));
  if (U_FAILURE(status) || !m->find(status) || U_FAILURE(status)) return std::nullopt;
  const int32_t start = m->start(status);
  const int32_t end = m->end(status);
  if (U_FAILURE(status)) return std::nullopt;
  // Offsets come in UTF-16 units; measure the UTF-8 of the prefix and match.
  match out;
  out.offset = to_utf8(s.tempSubString(0, start)).size();
  out.text = to_utf8(s.tempSubString(start, end - start));
  out.length = out.text.size();
  return out;
}

std::string pattern::replace_all(std::string_view text, std::string_view replacement, bool literal) const {
  if (!impl_) return std::string(text);
  const icu::UnicodeString s = from_utf8(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(impl_->compiled->matcher(s, status));
  if (U_FAILURE(status)) return std::string(text);
  icu::UnicodeString rep = from_utf8(replacement);
  if (literal) {
    icu::UnicodeString quoted;
    for (int32_t i = 0; i < rep.length(); ++i) {
      const char16_t c = rep.charAt(i);
      if (c == u'$' || c == u'\\') quoted.append(u'\\');
      quoted.append(c);
    }
    rep = quoted;
  }
  const icu::UnicodeString out = m->replaceAll(rep, status);
  if (U_FAILURE(status)) return std::string(text);
  return to_utf8(out);
}

}  // namespace engine::unicode
