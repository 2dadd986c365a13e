// The commands of a script, in one table: each command's name, what it
// takes, one line of help and what it does. The script command `help`
// prints the table; the README's driver section points to it.
#pragma once

#include <span>
#include <sstream>
#include <string>

namespace app::script {

class driver;

// The words of a command line after the command's name.
class command_args {
 public:
  explicit command_args(const std::string& in_text) : in_(in_text) {}
  // The next word; empty when none is left.
  std::string word();
  // Everything not read yet, without the white space at either end.
  std::string rest();

 private:
  std::istringstream in_;
};

struct command {
  const char* name;
  const char* args;  // what it takes, as `help` writes it
  const char* help;  // one line
  // What it does; false after a failure (already reported). Null for the
  // lines that open, divide or close a block (the script's reader runs them).
  bool (*run)(driver& d, command_args& args);
};

// Every command, in the order `help` lists them.
std::span<const command> commands();
// The command called `name`, or null.
const command* find_command(const std::string& name);
// What a script is told of a command the table does not have.
std::string unknown_command(const std::string& name);
// The table as `help` prints it: one line a command, its name and what it
// takes, then its help.
std::string help_text();

}  // namespace app::script
