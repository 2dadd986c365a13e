// Ogg Vorbis encoding of rendered sound, for the music: a fraction of the
// size of the PCM, decoded by the game's mixer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scripts/bake/synth/synth.h"

namespace bake::synth {

// The bytes of an Ogg Vorbis file of `r` at its quality (variable bit rate).
// The same input always gives the same bytes: the stream's serial number
// comes from `name`, and nothing else varies. A loop carries the comments
// LOOPSTART=0 and LOOPLENGTH=<frames>, which players that loop music read.
std::vector<uint8_t> ogg_bytes(const rendered& r, const std::string& name);

// Decodes an Ogg Vorbis file into 16-bit samples (for checks and the
// listening sheets). Throws std::runtime_error on a damaged stream.
rendered decode_ogg(const std::vector<uint8_t>& bytes);

}  // namespace bake::synth
