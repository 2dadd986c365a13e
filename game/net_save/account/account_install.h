// Start-up of the account side of the server connection: the notification
// record joins the saved-data registry, the session's diagnostic lines go
// out as server debug logs, and the sign-in manager starts listening for the
// platform login.
#pragma once

namespace engine {
class runtime;
}

namespace ns_net_save {

// Call once before the saved-data manager is created (its registry reads
// the providers when it starts), e.g. before ns_startup::boot.
void install_account_services();

// The templates of the account, server-status and options screens. Calling
// it again replaces them.
void register_account_screens(engine::runtime& rt);

}  // namespace ns_net_save
