// What the core asks of the interface: popups, sound and list views.
#pragma once

namespace ns_ui {

// Answers what the core asks of the interface (the dialogs and popups, the
// sounds, the loading indicator). Start-up calls it once; calling it again
// installs the same answers.
void install_answers();

}  // namespace ns_ui
