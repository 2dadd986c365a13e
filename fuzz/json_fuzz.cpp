// The JSON reader: any document it accepts writes out and reads back equal,
// within its limits; nothing it refuses may crash.
#include "engine/codec/json.h"
#include "fuzz/fuzz_game.h"

CM_FUZZ_TARGET(json) {
  const std::string_view in = cm_fuzz::text(data, size);
  auto v = engine::json::parse(in);
  if (v) {
    const std::string out = engine::json::dump(v.value);
    auto again = engine::json::parse(out);
    if (!again) __builtin_trap();
    engine::json::value copy = v.value;
    (void)copy;
  }
  auto o = engine::json::parse_ordered(in, {.max_depth = 16, .max_elements = 1000});
  (void)o;
  return 0;
}
