// What every saving manager implements. The manager keeps its persisted
// state in a nested record `saved_data`, builds one from its state with
// make_save_data and applies one with load_from_save_data.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/bytes.h"

namespace ns_save_data {

class save_data_interface {
 public:
  virtual ~save_data_interface() = default;

  // Default state (empty or starting values).
  virtual void init() = 0;
  // Default state again, then a direct, forced save.
  virtual bool reset() = 0;
  // The record as JSON text; empty when no record could be made.
  virtual std::string save_to_str() = 0;
  virtual bool load_from_str(const std::string& in_str, bool in_is_from_server) = 0;
  // The parsed record (empty when the text does not parse into one).
  virtual std::any load_save_data_from_str(const std::string& in_str) = 0;
  // Applies a record that load_save_data_from_str gave (so that a text is
  // parsed once); false for an empty or foreign one.
  virtual bool load_from_parsed(const std::any& in_record, bool in_is_from_server) = 0;
  // The record as bytes; none when no record could be made.
  virtual std::optional<engine::byte_buffer> save_to_data() = 0;
  virtual bool load_from_data(engine::byte_view in_bytes, bool in_is_from_server) = 0;
  // Whether bytes from save_to_data would load, without applying them: the
  // check a file must pass to be read, and to be kept as the backup. The
  // default accepts any bytes (the file's own checksum still applies).
  virtual bool check_data(engine::byte_view in_bytes, std::string& out_why) const {
    (void)in_bytes;
    (void)out_why;
    return true;
  }
  virtual bool save(bool in_is_direct, bool in_is_force) = 0;
  virtual std::string save_to_log() = 0;
  // A language record: left out of the passes over all records.
  virtual bool is_lang() const = 0;
  // Whether the server copy carries the record; a record kept on this
  // device only is written to its local file and nothing else.
  virtual bool is_server_copy() const { return true; }
};

}  // namespace ns_save_data
