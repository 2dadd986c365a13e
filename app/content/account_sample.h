// The sample screen of the account and settings dialogs: a button for each
// server-status dialog, the nickname dialog, the options button and the
// full options, and a level-up row paid from a sample wallet, so each can be
// opened, used and closed by hand or by a script.
#pragma once

namespace engine {
class runtime;
}

namespace ns_ui {

// Registers the scene "ui_account_sample".
void register_account_sample_scene(engine::runtime& rt);

}  // namespace ns_ui
