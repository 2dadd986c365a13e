/*
 * Fills a sample list with numbered entries, writes each entry's index and name into its row, and
 * logs the shown index on a click.
 */
#include "engine/ui/text.h"
#include "game/ui/list_view/list_view_recycle.h"

namespace ns_list_view {

bool list_view_test::refresh(const list_view_test_data* in_data) {
  if (!list_view_recycle_item::refresh(in_data)) return false;
  auto& u = util_mgr::instance();
  u.set_text(nIndex, std::to_string(in_data->index), "");
  u.set_text(txtName, in_data->name, "");
  return true;
}

void list_view_test::onClick() {
  log_mgr::instance().log(tag(), "onClick : " + (nIndex ? nIndex->get_text() : std::string{}));
}

bool list_view_test_controller::init() {
  if (!list_view_recycle_controller_v::init()) return false;
  // Emptied first so only the 101 entries 0 to 100 remain; one refresh follows them all.
  data_list_.clear();
  for (int i = 0; i <= 100; ++i) add_data({i, std::to_string(i)});
  refresh_view();
  return true;
}

}  // namespace ns_list_view
