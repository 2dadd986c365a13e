// The data-table reader: the input as the file of one registered table
// (the first byte picks it).
#include "engine/core/resources.h"
#include "fuzz/fuzz_game.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/json/local_data_registry.h"

CM_FUZZ_TARGET(data_table) {
  cm_fuzz::game();
  const auto& tables = local_json_data::local_data_registry::instance().tables();
  if (tables.empty() || size < 1) return 0;
  auto* table = tables[data[0] % tables.size()];
  const engine::text_asset text{std::string(cm_fuzz::text(data + 1, size - 1))};
  table->load_data(&text);
  table->item_count();
  return 0;
}
