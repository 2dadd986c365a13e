// The saved forms of a creature record: fields in the versioned binary
// record format, and the JSON object of the server copy (every saved field
// under its own name, trailing underscore included).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/records/saved_record.h"
#include "game/units/pet/pet_info.h"

namespace ns_unit::pet::record_io {

void write(record_writer& out, const pet_info& in_record);
// Null (with the reader failed) for a record whose fields do not check out:
// more than four skills, a skill index held twice, a team outside the sides.
std::shared_ptr<pet_info> read(record_reader& in);

nlohmann::ordered_json to_json(const pet_info& in_record);
// Null for an object that is not a record; the reason goes to `out_error`.
std::shared_ptr<pet_info> from_json(const nlohmann::ordered_json& in, std::string& out_error);

}  // namespace ns_unit::pet::record_io
