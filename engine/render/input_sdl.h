// The SDL feed of `input`: for the engine's platform code and its tests,
// never for game code (which reads input only through engine/render/input.h).
#pragma once

#include <SDL.h>

#include "engine/render/input.h"

namespace engine {

// Queues an event for the next frame (synthetic events in tests).
void push_event(input& in, const SDL_Event& e);
// Handles an event now, as the input system does each frame.
void handle_event(input& in, const SDL_Event& e);

}  // namespace engine
