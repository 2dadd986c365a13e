// Start-up of saved data and the server connection.
#pragma once

#include "engine/core/runtime.h"

namespace ns_net_save {

struct install_options {
  // Writes save files on a writer thread (the frame only makes the bytes).
  bool threaded_writes = true;
};

// Called by start-up once the persistent objects exist (ns_startup::boot):
// turns on threaded writes, fills the server address list from the
// configured address (none configured: nothing is ever sent), adds the
// packet channels and lets the session hear their disconnect. The core's
// game channel is answered with the other seams (install_answers).
void install(engine::runtime& rt, const install_options& in_options = {});

}  // namespace ns_net_save
