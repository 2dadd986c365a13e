// Where tests read their reference files and write what they produce.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cm_test {

#ifdef CM_TEST_SOURCE_DIR
// The source folder of this test binary (golden images and other inputs).
inline std::filesystem::path source_dir() { return CM_TEST_SOURCE_DIR; }
#endif

// A folder of this test process under the system's temporary folder, made on
// first use and removed when the process ends (set CM_KEEP_TEST_OUTPUT to
// keep it and look at what the tests drew). Tests write nowhere else.
std::filesystem::path output_dir();
inline std::string output_path(std::string_view name) { return (output_dir() / std::string(name)).string(); }

}  // namespace cm_test
