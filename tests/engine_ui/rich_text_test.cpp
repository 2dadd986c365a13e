// The rich-text tag parser.
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A compact form of a parse: text runs as "[text|b i size #rrggbbaa]",
// breaks as "/".
std::string describe(const std::vector<text_run>& runs) {
  std::string out;
  for (const auto& r : runs) {
    if (r.line_break) {
      out += "/";
      continue;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "|%s%s%g", r.style.bold ? "b" : "", r.style.italic ? "i" : "",
                  static_cast<double>(r.style.size));
    out += "[" + r.text + buf;
    if (r.style.colored) {
      std::snprintf(buf, sizeof buf, " #%02x%02x%02x%02x", static_cast<int>(r.style.col.r * 255 + 0.5f),
                    static_cast<int>(r.style.col.g * 255 + 0.5f), static_cast<int>(r.style.col.b * 255 + 0.5f),
                    static_cast<int>(r.style.col.a * 255 + 0.5f));
      out += buf;
    }
    out += "]";
  }
  return out;
}

TEST(rich_text, tags_nest_and_unknown_ones_stay_literal) {
  struct parse_case {
    const char* in;
    const char* out;
  };
  const parse_case cases[] = {
      {"plain", "[plain|10]"},
      {"<b>bold</b> x", "[bold|b10][ x|10]"},
      {"<b=1>also bold</b>", "[also bold|b10]"},
      {"<i>it<b>both</b></i>", "[it|i10][both|bi10]"},
      {"<color=#FF0000>red</color>", "[red|10 #ff0000ff]"},
      {"<color=#00FF0080>half</color>", "[half|10 #00ff0080]"},
      {"<color=red>n<color=#0000ff>b</color>r</color>", "[n|10 #ff0000ff][b|10 #0000ffff][r|10 #ff0000ff]"},
      {"<size=20>big</size><size=50%>half</size>", "[big|20][half|5]"},
      {"a\nb<br>c\\nd", "[a|10]/[b|10]/[c|10]/[d|10]"},
      {"<color=#XYZ>bad</color>", "[<color=#XYZ>bad</color>|10]"},
      {"</b>a<u>b</u>", "[</b>a<u>b</u>|10]"},
      {"a < b > c", "[a < b > c|10]"},
      {"<b>unclosed", "[unclosed|b10]"},
      {"강<b>한</b>", "[강|10][한|b10]"},
  };
  run_style base;
  base.size = 10.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(describe(parse_rich_text(c.in, base, true)), c.out);
  }
  // Rich text off: tags are text, only newline characters break.
  EXPECT_EQ(describe(parse_rich_text("<b>x</b>\\n\ny", base, false)), "[<b>x</b>\\n|10]/[y|10]");
  EXPECT_EQ(strip_rich_text("<color=#123456>HP</color> <b>10</b><br>x"), "HP 10\nx");
}

TEST(rich_text, colour_values) {
  EXPECT_EQ(parse_color("#fff"), color::white());
  EXPECT_EQ(parse_color("\"#000000\""), color::black());
  EXPECT_EQ(parse_color("#12345678")->a, 0x78 / 255.0f);
  EXPECT_FALSE(parse_color("#12345"));
  EXPECT_FALSE(parse_color("notacolour"));
}

}  // namespace

namespace {

using namespace engine::ui;

// Text from outside (a server's name for the player) is escaped before it
// joins a rich text: every tag shows as written, and so does "\n".
TEST(RichText, EscapedTextShowsExactlyAsWritten) {
  run_style base;
  for (std::string hostile :
       {std::string("<color=red>Ash</color>"), std::string("<size=999%><size=999%>big</size></size>"),
        std::string("line\\nbreak<br>"), std::string("back\\\\slash\\<b\\>"), std::string("a<b>c</b>d>e<")}) {
    const auto runs = parse_rich_text(escape_rich_text(hostile), base, true);
    ASSERT_EQ(runs.size(), 1u) << hostile;
    EXPECT_EQ(runs[0].text, hostile);
    EXPECT_EQ(runs[0].style, base) << hostile;
  }
}

// A size tag nested five times at 999% asked for a run a million times the
// base size; sizes stay within bounds however the tags nest.
TEST(RichText, NestedSizeTagsAreBounded) {
  run_style base;
  base.size = 20.0f;
  std::string s;
  for (int i = 0; i < 12; ++i) s += "<size=999%>";
  s += "x";
  for (int i = 0; i < 12; ++i) s += "</size>";
  s += "<size=0.001>y</size>";
  const auto runs = parse_rich_text(s, base, true);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "x");
  EXPECT_LE(runs[0].style.size, max_run_size(base.size));
  EXPECT_GE(runs[1].style.size, MIN_RUN_SIZE);
  // An ordinary size tag is untouched.
  EXPECT_EQ(parse_rich_text("<size=150%>z</size>", base, true)[0].style.size, 30.0f);
}

}  // namespace
