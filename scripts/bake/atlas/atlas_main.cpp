// cm_atlas_baker: bakes SVG sprite folders into atlas pages and an index.
//   cm_atlas_baker --name NAME --out DIR --src DIR [--src DIR ...]
//                  [--scale S] [--max-page N] [--padding P] [--single]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "scripts/bake/atlas/atlas.h"

namespace {

// Returns the exit code so that callers can print the help and leave in one statement. Code 2
// marks a wrong command line, as opposed to 1 for a failed bake.
int usage() {
  std::fprintf(stderr,
               "usage: cm_atlas_baker --name NAME --out DIR --src DIR [--src DIR ...]\n"
               "                      [--scale S] [--max-page N] [--padding P] [--single]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bake::atlas_job job;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i on to the argument it consumes, so the loop does not read it again as an option. If
    // an option stands last without a value, this returns false, the remaining comparisons fail
    // too, and the chain ends in usage.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    try {
      if (a == "--name" && value(v)) job.name = v;
      else if (a == "--out" && value(v)) job.out_dir = v;
      else if (a == "--src" && value(v)) job.src_dirs.push_back(v);
      else if (a == "--scale" && value(v)) job.scale = std::stod(v);
      else if (a == "--max-page" && value(v)) job.pack.max_page = std::stoi(v);
      else if (a == "--padding" && value(v)) job.pack.padding = std::stoi(v);
      else if (a == "--single") job.single = true;
      else return usage();
    } catch (const std::exception&) {
      return usage();
    }
  }
  if (job.name.empty() || job.out_dir.empty() || job.src_dirs.empty()) return usage();
  try {
    bake::bake_atlas(job);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cm_atlas_baker: %s\n", e.what());
    return 1;
  }
  return 0;
}
