#include "game/core/records/saved_data_converter_abstract.h"

#include <cstdint>

namespace ns_save_data {

bool saved_data_converter_abstract::can_convert(const std::type_info& in_type) const {
  // TODO(serializer): big numbers are converted here too once BBNumber's
  // text form is wired into the record serializer.
  return in_type == typeid(bool) || in_type == typeid(std::int32_t) || in_type == typeid(std::int64_t);
}

}  // namespace ns_save_data
