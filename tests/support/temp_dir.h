// A fresh, uniquely named folder under the system's temporary folder,
// removed with everything in it afterwards. Unique per run, so the suites
// of two builds can run at the same time.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace cm_test {

class unique_temp_dir {
 public:
  explicit unique_temp_dir(const std::string& stem = "cm_test") {
    std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "_XXXXXX")).string();
    if (::mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~unique_temp_dir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  unique_temp_dir(const unique_temp_dir&) = delete;
  unique_temp_dir& operator=(const unique_temp_dir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // A path inside the folder.
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace cm_test
