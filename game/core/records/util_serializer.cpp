/*
 * Converts records to bytes or Base64 through saved_record::encode, and big numbers to and from
 * JSON strings. The two record operations catch exceptions, log them and return an empty result;
 * the big-number functions let exceptions through to their caller.
 */
#include "game/core/records/util_serializer.h"

void util_serializer::log_error(std::string_view prefix, std::string_view what) {
  std::string line(prefix);
  line += what;
  CM_LOG_ERROR(TAG, line);
  (void)line;
}

std::optional<engine::byte_buffer> util_serializer::ObjectToByteArraySerialize(const saved_record_interface* obj) {
  if (!obj) return std::nullopt;
  try {
    return saved_record::encode(*obj);
  } catch (const std::exception& e) {
    log_error("ObjectToByteArraySerialize error : ", e.what());
    return std::nullopt;
  }
}

std::string util_serializer::ObjectToStringSerialize(const saved_record_interface* obj) {
  if (!obj) return {};
  try {
    return engine::base64::encode(saved_record::encode(*obj));
  } catch (const std::exception& e) {
    log_error("ObjectToStringSerialize error : ", e.what());
    return {};
  }
}

bool util_serializer::serialize_value_infinity(json* in_writer, const json_serializer* in_serializer,
                                               const BBNumber* in_obj) {
  if (!in_writer || !in_serializer || !in_obj) return false;
  *in_writer = in_obj->ToString();
  return true;
}

// Zero comes back only for a missing argument. A JSON value that is not a string, null included,
// makes get throw.
BBNumber util_serializer::deserialize_value_infinity(const json* in_reader, const json_serializer* in_serializer) {
  if (!in_reader || !in_serializer) return BBNumber::Zero;
  return BBNumber(in_reader->get<std::string>());
}
