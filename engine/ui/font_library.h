// Fonts per language: the CJK face of the language for Korean, Japanese and
// Chinese (those faces include Latin glyphs), Noto Sans for the Latin-script
// languages, each with fallback faces for characters it lacks.
//
// The family table comes from <assets>/fonts/font_table.json when present
// (see load_table for the form); until then, or for a language the table
// lacks, the system's Noto fonts are used. Font files named by the table are
// looked for next to it, in the baked fonts folder and in the system's Noto
// folders.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

struct font_face_ref {
  std::string file;  // path
  int face = 0;      // face inside a .ttc collection
  bool empty() const { return file.empty(); }
};

struct font_family {
  font_face_ref regular;
  font_face_ref bold;         // optional; synthetic bold when empty
  font_face_ref italic;       // optional; synthetic slant when empty
  font_face_ref bold_italic;  // optional
  // Faces tried in order for characters the main face lacks (Hangul in an
  // English text): SDL_ttf has no fallback of its own, so the layout splits
  // runs by the face that has each character.
  std::vector<font_face_ref> fallback;
  std::string script;  // HarfBuzz script tag, e.g. "Hang", "Latn"
  bool cjk = false;    // the main face draws Hangul / kana / Han
};

class font_library {
 public:
  static font_library& instance();

  // The language used by texts that do not name one (ISO 639-1 code, or the
  // game's code such as "ko", "en", "ja", "zh-Hans").
  void set_language(std::string code) { language_ = std::move(code); }
  const std::string& language() const { return language_; }

  void set_family(const std::string& language, font_family f);
  // The family for a language (the default family for unknown ones).
  const font_family& family_for(std::string_view language);

  // Reads a font table:
  //   { "languages": {
  //       "ko": { "script": "Hang",
  //               "regular": {"file": "NotoSansCJK-Regular.ttc", "face": 1},
  //               "bold": {"file": "NotoSansCJK-Bold.ttc", "face": 1},
  //               "fallback": [{"file": "...", "face": 0}] }, ... },
  //     "default": "en" }
  // A style may also be a plain file name. False with `error` on bad input.
  bool load_table(const std::string& json_file, std::string* error = nullptr);
  // Looks for font_table.json under the asset folders (baked first); true
  // when one was loaded.
  bool load_default_table();

  // An open font for a family at a pixel size; bold / italic use the
  // family's files, or SDL_ttf's synthetic styles. Null when no file opens.
  TTF_Font* font(const font_family& f, int pixel_size, bool bold, bool italic);
  // Fallback face `index` of the family, styled synthetically.
  TTF_Font* fallback_font(const font_family& f, std::size_t index, int pixel_size, bool bold, bool italic);

  // The language code a table entry gives for the game's numeric language
  // type ("lang_type"), or empty when the table has none.
  std::string language_for_type(int lang_type);

  // Closes every open font (before TTF_Quit, or to free memory).
  void close_all();
  std::size_t open_count() const { return fonts_.size(); }

 private:
  font_library();
  ~font_library();
  bool ttf_owned_ = false;
  std::string language_ = "en";
  std::string default_language_ = "en";
  std::map<std::string, font_family> families_;
  std::map<int, std::string> type_codes_;
  TTF_Font* open(const font_face_ref& ref, int px, int synthetic, const std::string& script);
  std::map<std::tuple<std::string, int, int, int>, TTF_Font*> fonts_;
  bool table_tried_ = false;
};

// True for code points the Latin family cannot draw (Hangul, kana, Han, CJK
// punctuation and full-width forms).
bool needs_cjk_font(std::string_view text);

}  // namespace engine::ui
