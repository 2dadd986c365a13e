// The base of every record's JSON converter. The base handles the truth
// values and whole numbers of a record; big numbers join it with the
// serializer. Each saving manager derives its own `saved_data_converter`.
#pragma once

#include <string>
#include <typeinfo>

namespace ns_save_data {

class saved_data_converter_abstract {
 public:
  virtual ~saved_data_converter_abstract() = default;
  // Whether this converter writes and reads values of that type itself.
  virtual bool can_convert(const std::type_info& in_type) const;
  virtual std::string TAG() const = 0;
};

}  // namespace ns_save_data
