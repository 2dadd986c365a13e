// Rich text: any text splits into runs with bounded sizes, and an escaped
// text shows exactly as written, tags and all.
#include "engine/ui/rich_text.h"
#include "fuzz/fuzz_game.h"

CM_FUZZ_TARGET(rich_text) {
  const std::string_view in = cm_fuzz::text(data, size);
  engine::ui::run_style base;
  base.size = 20.0f;
  for (const auto& r : engine::ui::parse_rich_text(in, base, true))
    if (!(r.style.size >= engine::ui::MIN_RUN_SIZE && r.style.size <= engine::ui::max_run_size(base.size))) __builtin_trap();
  engine::ui::strip_rich_text(in);
  // Escaped, a text without line breaks is one run of exactly itself.
  std::string plain;
  for (char c : in)
    if (c != '\n' && c != '\r') plain.push_back(c);
  const auto runs = engine::ui::parse_rich_text(engine::ui::escape_rich_text(plain), base, true);
  std::string shown;
  for (const auto& r : runs) {
    if (r.line_break || r.style != base) __builtin_trap();
    shown += r.text;
  }
  if (shown != plain) __builtin_trap();
  return 0;
}
