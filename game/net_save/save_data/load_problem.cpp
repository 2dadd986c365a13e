/*
 * Turns the problems found while loading records into one dialog for the player.
 * show_load_problems takes the list from save_data_mgr, and describe_load_problems groups it by
 * kind and fills in the translated texts.
 */
#include "game/net_save/save_data/load_problem.h"

#include "game/core/lang/lang_mgr.h"
#include "game/core/text/text_form.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_save_data {

const char* load_problem_text_key(load_problem::kind in_kind) {
  switch (in_kind) {
    case load_problem::kind::cannot_read: return "SAVE_PROBLEM_CANNOT_READ";
    case load_problem::kind::newer: return "SAVE_PROBLEM_NEWER";
    case load_problem::kind::reset: return "SAVE_PROBLEM_RESET";
    case load_problem::kind::other_store: return "SAVE_PROBLEM_OTHER_STORE";
  }
  // Reached only by a value outside the enum, since the switch covers its four kinds.
  return "SAVE_PROBLEM_RESET";
}

// The order of the kinds here fixes the order of the paragraphs, whatever the order of the list.
// With a.dat reset, b.dat newer and c.dat reset, the text names b.dat first, then "a.dat, c.dat"
// after a blank line.
std::string describe_load_problems(const std::vector<load_problem>& in_problems) {
  std::string out;
  for (auto k : {load_problem::kind::cannot_read, load_problem::kind::newer, load_problem::kind::reset,
                 load_problem::kind::other_store}) {
    std::string files;
    for (const auto& p : in_problems) {
      if (p.what != k) continue;
      if (!files.empty()) files += ", ";
      files += p.file;
    }
    if (files.empty()) continue;
    if (!out.empty()) out += "\n\n";
    out += core_text::format(lang_mgr::instance().get_text(load_problem_text_key(k)), {files});
  }
  return out;
}

bool show_load_problems() {
  auto* mgr = save_data_mgr::instance();
  if (!mgr || mgr->load_problems().empty()) return false;
  return ns_popup::popup_mgr::instance().show_common_popup(lang_mgr::instance().get_text(LOAD_PROBLEM_TITLE_KEY),
                                                           describe_load_problems(mgr->load_problems()));
}

}  // namespace ns_save_data
