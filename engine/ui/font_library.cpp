/*
 * Maps a language code to a font_family and hands out open SDL_ttf fonts for it. family_for
 * normalizes the code and, on first use, reads the JSON table over the built-in Noto families;
 * font and fallback_font then choose a file and style and go through open, which caches by file,
 * face, size and style. The library owns the fonts it returns, and their pointers hold until
 * close_all, which a successful load_table also runs. The shared instance has no locking, so its
 * calls must not overlap between threads.
 */
#include "engine/ui/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

namespace {

constexpr const char* k_tag = "engine.ui.font_library";
constexpr const char* k_noto = "/usr/share/fonts/truetype/noto/";
constexpr const char* k_cjk = "/usr/share/fonts/opentype/noto/";

// Brings the spellings of a language to one key, the form in which families_ is indexed. "ko_KR"
// becomes "ko-kr" and then "ko"; a code with no rule here comes back only lowercased and with
// dashes.
std::string normalize(std::string_view code) {
  std::string s(code);
  for (char& c : s) {
    if (c == '_') c = '-';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (s == "korean" || s == "kor" || s.rfind("ko-", 0) == 0) return "ko";
  if (s == "japanese" || s == "jpn" || s.rfind("ja-", 0) == 0) return "ja";
  // Must come before the next test, whose "zh-" prefix would also match "zh-tw" and "zh-hk" and
  // turn them into simplified Chinese.
  if (s == "zh-hant" || s == "zh-tw" || s == "zh-hk" || s == "cht" || s == "chinesetraditional") return "zh-hant";
  if (s == "zh" || s.rfind("zh-", 0) == 0 || s == "chs" || s == "chinesesimplified") return "zh-hans";
  if (s == "english" || s == "eng") return "en";
  return s;
}

font_face_ref cjk_face(const char* file, int face) { return {std::string(k_cjk) + file, face}; }

font_family latin() {
  font_family f;
  f.regular = {std::string(k_noto) + "NotoSans-Regular.ttf", 0};
  f.bold = {std::string(k_noto) + "NotoSans-Bold.ttf", 0};
  f.italic = {std::string(k_noto) + "NotoSans-Italic.ttf", 0};
  f.bold_italic = {std::string(k_noto) + "NotoSans-BoldItalic.ttf", 0};
  f.fallback = {cjk_face("NotoSansCJK-Regular.ttc", 1)};
  f.script = "Latn";
  return f;
}

// Leaves the italic faces empty, so font() slants these families synthetically. The face number
// picks the language's variant inside the shared collection file.
font_family cjk(int face, const char* script) {
  font_family f;
  f.regular = cjk_face("NotoSansCJK-Regular.ttc", face);
  f.bold = cjk_face("NotoSansCJK-Bold.ttc", face);
  if (face != 1) f.fallback = {cjk_face("NotoSansCJK-Regular.ttc", 1)};
  f.script = script;
  f.cjk = true;
  return f;
}

// HarfBuzz script for a fallback face, from what it is.
std::string script_of(const font_face_ref& r) {
  if (r.file.find("CJK") != std::string::npos) {
    // Faces are taken to repeat in groups of five, so face 6 counts as 6 % 5 = 1 and gives "Hang".
    switch (r.face % 5) {
      case 0: return "Hira";
      case 1: return "Hang";
      default: return "Hani";
    }
  }
  if (r.file.find("Thai") != std::string::npos) return "Thai";
  return "Latn";
}

bool is_cjk_cp(char32_t cp) {
  return utf8::is_hangul(cp) || (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
         (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xD7B0 && cp <= 0xD7FF);
}

}  // namespace

bool needs_cjk_font(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const char32_t cp = utf8::decode(text, i, &n);
    if (is_cjk_cp(cp)) return true;
    // Steps at least one byte, since a decoded length of zero would keep the loop on the same spot
    // for ever.
    i += n ? n : 1;
  }
  return false;
}

font_library& font_library::instance() {
  static font_library lib;
  return lib;
}

font_library::font_library() {
  // Built-in families, so that lookups work without a table. The keys must be in normalized form,
  // and "en" has to exist because family_for falls back on it last.
  families_["en"] = latin();
  families_["ko"] = cjk(1, "Hang");
  families_["ja"] = cjk(0, "Kana");
  families_["zh-hans"] = cjk(2, "Hani");
  families_["zh-hant"] = cjk(3, "Hani");
}

font_library::~font_library() {
  // At exit: fonts are closed only while SDL_ttf is still up (someone else
  // may have shut it down already, taking the fonts with it).
  if (TTF_WasInit() > 0) {
    // Fonts have to be closed before TTF_Quit, and that is called only when font() was the one to
    // start SDL_ttf.
    close_all();
    if (ttf_owned_) TTF_Quit();
  }
}

void font_library::set_family(const std::string& language, font_family f) {
  // Replaces the family already held under the same normalized code. Fonts opened for the old one
  // stay in the cache.
  families_[normalize(language)] = std::move(f);
}

const font_family& font_library::family_for(std::string_view language) {
  // The table is read lazily, at the first lookup, and tried once whatever the outcome.
  if (!table_tried_) load_default_table();
  const std::string code = normalize(language.empty() ? std::string_view(language_) : language);
  auto it = families_.find(code);
  // An unknown code falls to the default language and then to "en". Nothing here erases families,
  // so the last search finds the constructor's entry and the iterator can be dereferenced.
  if (it == families_.end()) it = families_.find(normalize(default_language_));
  if (it == families_.end()) it = families_.find("en");
  return it->second;
}

bool font_library::load_table(const std::string& json_file, std::string* error) {
  std::string text, err;
  if (!resource_cache::read_file(json_file, text, err)) {
    if (error) *error = err;
    return false;
  }
  // Parses with exceptions off: bad JSON gives a discarded value, which the next test turns into
  // an error return.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = json_file + ": not a JSON object";
    return false;
  }
  // Font files sit next to the table once baked; a table read from the
  // sources finds them in the baked folder or among the system's fonts.
  std::vector<std::filesystem::path> dirs = {std::filesystem::path(json_file).parent_path(),
                                             std::filesystem::path(CM_BAKED_ASSETS_DIR) / "fonts", k_noto, k_cjk,
                                             "/usr/share/fonts/truetype/noto-cjk/"};
  // Returns the first existing match in the order of dirs, so a file beside the table wins over a
  // system one. An empty result means not found.
  auto resolve = [&](const std::string& name) -> std::string {
    std::filesystem::path p(name);
    std::error_code ec;
    if (p.is_absolute()) return std::filesystem::exists(p, ec) ? name : std::string();
    for (const auto& d : dirs) {
      if (std::filesystem::exists(d / p, ec)) return (d / p).string();
    }
    return {};
  };
  // Accepts a plain file name or an object with a file and an optional face number, which defaults
  // to 0. False means a malformed entry or a file that was not found.
  auto face_of = [&](const nlohmann::json& e, font_face_ref& out) {
    if (e.is_string()) {
      out.file = resolve(e.get<std::string>());
      out.face = 0;
    } else if (e.is_object()) {
      auto f = e.find("file");
      if (f == e.end() || !f->is_string()) return false;
      out.file = resolve(f->get<std::string>());
      out.face = 0;
      // The last key present wins, so "index" overrides "face" when both are given.
      for (const char* k : {"face", "face_index", "index"}) {
        if (auto it = e.find(k); it != e.end() && it->is_number_integer()) out.face = it->get<int>();
      }
    } else {
      return false;
    }
    return !out.file.empty();
  };
  const nlohmann::json* map = nullptr;
  // Either name is accepted for the map; with both present, "fonts" is used.
  for (const char* k : {"languages", "fonts"}) {
    if (auto it = j.find(k); it != j.end() && it->is_object()) map = &*it;
  }
  if (!map) {
    if (error) *error = json_file + ": no \"languages\" map";
    return false;
  }
  if (auto it = j.find("default"); it != j.end() && it->is_string()) default_language_ = it->get<std::string>();
  int loaded = 0;
  std::string missing;
  std::vector<std::pair<std::string, std::string>> aliases;
  for (auto it = map->begin(); it != map->end(); ++it) {
    const nlohmann::json& e = it.value();
    if (!e.is_object()) continue;
    font_family f;
    auto reg = e.find("regular");
    // An entry without a usable regular face is skipped whole, so the family already held for that
    // language stays. The skipped keys are gathered into one warning.
    if (reg == e.end() || !face_of(*reg, f.regular)) {
      missing += " " + it.key();
      continue;
    }
    const std::pair<const char*, font_face_ref*> styles[] = {
        {"bold", &f.bold}, {"italic", &f.italic}, {"bold_italic", &f.bold_italic}};
    for (const auto& [key, ref] : styles) {
      // The result can be ignored: a style whose file is not found keeps an empty name, and font()
      // then fakes that style.
      if (auto st = e.find(key); st != e.end()) face_of(*st, *ref);
    }
    if (auto fb = e.find("fallback"); fb != e.end() && fb->is_array()) {
      for (const auto& x : *fb) {
        font_face_ref r;
        if (face_of(x, r)) f.fallback.push_back(std::move(r));
      }
    }
    const std::string code = normalize(it.key());
    if (auto sc = e.find("script"); sc != e.end() && sc->is_string()) f.script = sc->get<std::string>();
    if (f.script.empty()) f.script = script_of(f.regular);
    f.cjk = f.regular.file.find("CJK") != std::string::npos;
    // The table's Latin families gain the system italics when the table
    // names none (the baked set has no italic files).
    if (f.italic.empty() && f.regular.file.find("NotoSans-Regular") != std::string::npos) {
      const font_family sys = latin();
      std::error_code ec;
      // Taken only when the file exists; otherwise the face stays empty and font() slants
      // synthetically, without trying to open a missing file.
      if (std::filesystem::exists(sys.italic.file, ec)) f.italic = sys.italic;
      if (std::filesystem::exists(sys.bold_italic.file, ec)) f.bold_italic = sys.bold_italic;
    }
    // Keeps the key as the table spells it; family_for normalizes it when it is passed back in.
    if (auto lt = e.find("lang_type"); lt != e.end() && lt->is_number_integer()) type_codes_[lt->get<int>()] = it.key();
    // The game's own short name ("KR", "ENG") finds the family too.
    if (auto nm = e.find("name"); nm != e.end() && nm->is_string()) {
      const std::string alias = normalize(nm->get<std::string>());
      // Under the key "ko", the name "KR" becomes "kr" and is queued as an alias. For "en", the
      // name "ENG" normalizes to "en" itself and is dropped.
      if (alias != code && !families_.count(alias)) aliases.emplace_back(alias, code);
    }
    families_[code] = std::move(f);
    ++loaded;
  }
  // Aliases are full copies of the family, so a later set_family on the main code does not change
  // them.
  for (const auto& [alias, code] : aliases) families_[alias] = families_[code];
  if (!missing.empty()) CM_ENGINE_WARNING(k_tag, json_file + ": no usable regular face for" + missing);
  if (loaded == 0) {
    if (error) *error = json_file + ": no usable font entries";
    return false;
  }
  // Cached fonts may belong to families just replaced. Any TTF_Font pointer handed out earlier is
  // invalid from here on and must be fetched again.
  close_all();
  return true;
}

bool font_library::load_default_table() {
  // Set before the search, so a missing or bad table does not send each later lookup back to the
  // disk.
  table_tried_ = true;
  std::vector<std::filesystem::path> roots;
  // The running game's asset roots come first, then the baked and the source folders. A table that
  // fails to load is logged and the search goes on.
  if (runtime* rt = runtime::current_or_null()) roots = rt->resources().roots();
  roots.emplace_back(CM_BAKED_ASSETS_DIR);
  roots.emplace_back(CM_SOURCE_ASSETS_DIR);
  for (const auto& r : roots) {
    const auto file = r / "fonts" / "font_table.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    std::string err;
    if (load_table(file.string(), &err)) return true;
    CM_ENGINE_WARNING(k_tag, err);
  }
  return false;
}

TTF_Font* font_library::open(const font_face_ref& ref, int px, int synthetic, const std::string& script) {
  auto key = std::make_tuple(ref.file, ref.face, px, synthetic);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = ref.file.empty() ? nullptr : TTF_OpenFontIndex(ref.file.c_str(), px, ref.face);
  if (!font) {
    if (!ref.file.empty()) CM_ENGINE_ERROR(k_tag, "cannot open font " + ref.file + ": " + TTF_GetError());
    // Failures are cached as null too, so a file that cannot be opened is tried and logged once
    // per size and style until close_all.
    fonts_[key] = nullptr;
    return nullptr;
  }
  TTF_SetFontStyle(font, synthetic);
  if (!script.empty()) TTF_SetFontScriptName(font, script.c_str());
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  fonts_[key] = font;
  return font;
}

TTF_Font* font_library::font(const font_family& f, int px, bool bold, bool italic) {
  // The same clamp is used in fallback_font, so main and fallback faces keep matching sizes: a
  // request for 600 gives 512 in both.
  px = std::clamp(px, 1, 512);
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      CM_ENGINE_ERROR(k_tag, std::string("TTF_Init failed: ") + TTF_GetError());
      return nullptr;
    }
    // Stays false when other code had already started SDL_ttf; shutting it down is then left to
    // that code.
    ttf_owned_ = true;
  }
  const font_face_ref* ref = &f.regular;
  // Holds only the styles the chosen file does not supply. For bold italic with just a bold file,
  // that file is opened and the slant is added by SDL_ttf.
  int synthetic = TTF_STYLE_NORMAL;
  if (bold && italic) {
    if (!f.bold_italic.empty()) {
      ref = &f.bold_italic;
    } else if (!f.bold.empty()) {
      ref = &f.bold;
      synthetic = TTF_STYLE_ITALIC;
    } else if (!f.italic.empty()) {
      ref = &f.italic;
      synthetic = TTF_STYLE_BOLD;
    } else {
      synthetic = TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    }
  } else if (bold) {
    if (!f.bold.empty()) ref = &f.bold; else synthetic = TTF_STYLE_BOLD;
  } else if (italic) {
    if (!f.italic.empty()) ref = &f.italic; else synthetic = TTF_STYLE_ITALIC;
  }
  if (TTF_Font* font = open(*ref, px, synthetic, f.script)) return font;
  // A missing style file falls back to the regular face, styled by SDL_ttf.
  if (ref != &f.regular)
    return open(f.regular, px, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0), f.script);
  return nullptr;
}

TTF_Font* font_library::fallback_font(const font_family& f, std::size_t index, int px, bool bold, bool italic) {
  if (index >= f.fallback.size()) return nullptr;
  // The regular face is requested for its side effect of starting SDL_ttf. Its own failure to open
  // does not matter, as the fallback may still work once the library is up.
  if (!font(f, px, false, false) && !TTF_WasInit()) return nullptr;  // makes sure SDL_ttf is up
  const font_face_ref& r = f.fallback[index];
  // The script comes from the fallback file, not from the family, because this face draws
  // characters of another script.
  return open(r, std::clamp(px, 1, 512), (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0), script_of(r));
}

std::string font_library::language_for_type(int lang_type) {
  if (!table_tried_) load_default_table();
  auto it = type_codes_.find(lang_type);
  return it == type_codes_.end() ? std::string() : it->second;
}

void font_library::close_all() {
  for (auto& [k, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  // Also drops the cached failures, so files that could not be opened before are tried again.
  fonts_.clear();
}

}  // namespace engine::ui
