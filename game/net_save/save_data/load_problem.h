// What reading the saved records found wrong, in the terms the player is
// told: which records, and how. The login screens ask save_data_mgr for the
// list after the start-up load and show one dialog with the text of each
// kind present.
#pragma once

#include <string>
#include <vector>

#include "game/core/records/save_data_enum.h"

namespace ns_save_data {

struct load_problem {
  enum class kind {
    // The file (or its backup) could not be read: a permission or disk
    // error. Neither file was touched and the record is not written in this
    // run, so fixing the folder's rights brings everything back.
    cannot_read,
    // The file was written by a newer version of the game. Neither file was
    // touched and the record is not written in this run.
    newer,
    // The file and its backup were damaged: both were kept aside in the data
    // folder and the record starts again from its defaults.
    reset,
    // The file held another record's file (copied or moved to its name): it
    // was kept aside and the record was read from its backup.
    other_store,
  };
  // Whether the record is left alone for the rest of the run (the file is
  // as it was found, and must stay so).
  static bool stops_writes(kind in_kind) { return in_kind == kind::cannot_read || in_kind == kind::newer; }
  save_data_enum::type type = save_data_enum::type::NONE;
  kind what = kind::reset;
  std::string file;    // the record's file name, "save_data_pet.dat"
  std::string detail;  // the technical reason, for the log
};

// Language keys: the dialog's title, and the text of each kind; "{0}" in a
// text stands for the record files of that kind, joined by ", ".
inline constexpr const char* LOAD_PROBLEM_TITLE_KEY = "SAVE_PROBLEM_TITLE";
const char* load_problem_text_key(load_problem::kind in_kind);

// The player's text for a list of problems: one paragraph per kind present,
// in the current language; empty for an empty list.
std::string describe_load_problems(const std::vector<load_problem>& in_problems);

// Shows the problems of the start-up load in one common dialog (nothing
// when there were none). True when a dialog was asked for.
bool show_load_problems();

}  // namespace ns_save_data
