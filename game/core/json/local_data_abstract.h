// The base of every local data table: it knows the table's file, reads it
// through json_helper, turns each JSON row into the feature's row object and
// keeps the rows keyed by their position in the file. A row that is skipped
// leaves a gap: later rows keep their file positions as keys.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "game/core/data_struct.h"
#include "game/core/json/json_helper.h"
#include "game/core/json/local_data_registry.h"

namespace local_json_data {

// What every table offers whatever its row types, so that a loader can take
// any table. Every table is in the registry while it exists.
class local_data_base {
 public:
  virtual ~local_data_base() { local_data_registry::instance().remove(this); }
  local_data_base(const local_data_base&) = delete;
  local_data_base& operator=(const local_data_base&) = delete;

  virtual bool load_data(bool in_use_streaming_asset) = 0;
  virtual bool load_data(const engine::text_asset* in_text_asset) = 0;
  virtual void dispose() = 0;
  virtual int item_count() const = 0;
  virtual const char* TAG() const = 0;
  // Rebuilds the language texts of every row; false when the table has no
  // texts or no rows.
  virtual bool reset_str() { return false; }

  // False for a table whose file does not exist yet: it stays empty and
  // start-up does not try to load it.
  bool has_file() const { return !filename_addr_.empty(); }
  // The resource path, "data/" followed by the table name.
  const std::string& filename() const { return filename_; }
  // The bare table name ("data_lang_forbidden").
  const std::string& filename_addr() const { return filename_addr_; }
  // True once the rows were read from the file, even when they were dropped
  // since (a table read only to build others): a loader that finds the table
  // read takes those rows and reads nothing again.
  bool was_read() const { return was_read_; }

 protected:
  explicit local_data_base(const std::string& in_filename)
      : filename_(in_filename.empty() ? std::string() : "data/" + in_filename), filename_addr_(in_filename) {
    local_data_registry::instance().add(this);
  }
  void mark_read() { was_read_ = true; }

 private:
  std::string filename_;
  std::string filename_addr_;
  bool was_read_ = false;
};

template <class data_T, class json_T>
class local_data_abstract : public local_data_base {
 public:
  using data_ptr = std::shared_ptr<data_T>;
  using table = data_struct<int, data_ptr>;

  // From the resource at filename (false) or from the streaming-assets file
  // "{streaming folder}/{filename}.json" (true).
  bool load_data(bool in_use_streaming_asset) override {
    if (filename().empty()) return false;
    if (in_use_streaming_asset) {
      engine::runtime* rt = engine::runtime::current_or_null();
      if (!rt || rt->resources().roots().empty()) return false;
      const auto path = rt->resources().roots().front() / "streaming" / (filename() + ".json");
      return store(json_helper::instance().from_file_local<json_T>(path));
    }
    return store(json_helper::instance().from_file<json_T>(filename()));
  }

  bool load_data(const engine::text_asset* in_text_asset) override {
    if (!in_text_asset) return false;
    return store(json_helper::instance().from_json<json_T>(in_text_asset->text()));
  }

  // The row at a file position; null for a negative index, a skipped row or
  // nothing loaded.
  data_ptr get_data_using_index(int in_index) const {
    if (in_index < 0 || !data_) return nullptr;
    return data_->get_item(in_index);
  }

  void dispose() override { data_.reset(); }

  // The stored keys in ascending file order; null when not loaded.
  const std::vector<int>* index_list() const { return data_ ? &data_->index_list() : nullptr; }
  int item_count() const override { return data_ ? data_->count() : 0; }
  int index_last() const { return data_ ? item_count() - 1 : -1; }
  const table* data() const { return data_.get(); }

 protected:
  explicit local_data_abstract(const std::string& in_filename) : local_data_base(in_filename) {}

  // One JSON row to a row object, or null to skip it. Every table overrides it.
  virtual data_ptr make_data(const json_T& /*in_data*/) { return nullptr; }
  // Called once after the rows are stored.
  virtual bool load_complete() { return true; }
  // Rebuilds the language texts of every row, for a table whose rows have
  // their own reset_str(); false when nothing is loaded.
  bool reset_str_of_rows() {
    if (!data_ || data_->index_list().empty()) return false;
    for (int pos : data_->index_list())
      if (auto d = get_data_using_index(pos)) d->reset_str();
    return true;
  }

 private:
  bool store(std::optional<json_helper::rows<json_T>> in_rows) {
    // A failed or empty read leaves the rows loaded before as they were.
    if (!in_rows || in_rows->empty()) return false;
    data_ = std::make_unique<table>();
    for (std::size_t k = 0; k < in_rows->size(); ++k) {
      const auto& row = (*in_rows)[k];
      if (!row) continue;
      if (auto d = make_data(*row)) data_->add(static_cast<int>(k), std::move(d));
    }
    mark_read();
    load_complete();
    return true;
  }

  std::unique_ptr<table> data_;
};

// A table whose rows and file come with its feature: it is registered like
// every table and holds no rows until then.
class local_data_without_rows : public local_data_base {
 public:
  bool load_data(bool /*in_use_streaming_asset*/) override { return false; }
  bool load_data(const engine::text_asset* /*in_text_asset*/) override { return false; }
  void dispose() override {}
  int item_count() const override { return 0; }
  const char* TAG() const override { return tag_.c_str(); }

 protected:
  explicit local_data_without_rows(std::string in_tag) : local_data_base(std::string()), tag_(std::move(in_tag)) {}

 private:
  std::string tag_;
};

}  // namespace local_json_data
