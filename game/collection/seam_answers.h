// What the modules below ask of the collection: the trainer and the party.
#pragma once

namespace ns_collection {

// Answers the core's player questions (the trainer's experience, the skin)
// and the party seam (ns_unit::pet::party_questions: the party,
// its presets and the trainer). Start-up calls it once; calling it again
// installs the same answers.
void install_answers();

}  // namespace ns_collection
