// What the scenes answer to the modules below them.
#pragma once

namespace ns_scenes {

// Answers the scene questions (game/core/scene/scene_questions.h) and the
// scene frame's (game/turn_battle/frame/scene_questions.h) from the scene
// manager, the core's pointer-target reset and the stage battle's
// position questions. Start-up calls it
// once; calling it again installs the same answers.
void install_answers();

}  // namespace ns_scenes
