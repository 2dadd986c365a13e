/*
 * Converts the steady clock's ticks to seconds, keeping the fraction.
 */
#include "engine/core/time.h"

namespace engine {

double steady_clock_source::seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
