// Every record reader of the saved data, in the JSON form the server copy
// carries: parsed within the limits of a server record, then applied.
#include "fuzz/fuzz_game.h"
#include "game/net_save/save_data/save_data_mgr.h"

CM_FUZZ_TARGET(record_json) {
  cm_fuzz::game();
  auto* mgr = ns_save_data::save_data_mgr::instance();
  const auto types = mgr->index_list();
  if (types.empty() || size < 1) return 0;
  const auto t = types[data[0] % types.size()];
  const std::string text(cm_fuzz::text(data + 1, size - 1));
  std::string why;
  std::any parsed = mgr->parse_server_record(t, text, why);
  if (parsed.has_value()) {
    auto* item = mgr->get_item(t);
    if (item->load_from_parsed(parsed, true)) {
      // What was applied writes out and reads back.
      const std::string again = item->save_to_str();
      if (!again.empty() && !item->load_save_data_from_str(again).has_value()) __builtin_trap();
    }
  }
  return 0;
}
