// The seams the running game leaves unanswered on purpose, and the check of
// every other one: start-up logs each unanswered seam once, and the start-up
// test fails on one that this table does not list.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace ns_startup {

struct seam_left_open {
  const char* name;    // as declared: "ns_net_save::progress_questions"
  const char* reason;  // why nothing answers it in this game
};

// The table (game/startup/seams_left_open.cpp).
std::span<const seam_left_open> seams_left_open();

// The reason a seam is left open; null for a seam the table does not list.
const char* reason_left_open(const std::string& in_name);

// The declared seams that nothing answers and the table does not list.
std::vector<std::string> seams_unanswered_unlisted();

// Writes one line for every unanswered seam: a warning for one the table does
// not list, an information line with its reason for one it does. Every build.
void log_unanswered_seams();

}  // namespace ns_startup
