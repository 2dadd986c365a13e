// A small deterministic synthesizer for the game's sound effects and music.
//
// Source format (one .snd text file per sound; '#' at the start of a line or
// after a space starts a comment):
//
//   Global keys (before the first block):
//     tempo <bpm>                 default 120; one step is a sixteenth note
//     bars <n>                    loop length in 4/4 bars (music)
//     loop                        render as a seamless loop of `bars` bars:
//                                 tails of late notes and echoes wrap to the start
//     length <seconds>            fixed output length (otherwise: until the last
//                                 sound has died away)
//     channels 1|2                default 1
//     peak <0..1>                 the output is scaled so its peak is this (default 0.8)
//     echo <delay> <feedback> <mix>   delay in seconds, or in beats with a 'b' suffix
//     seed <n>                    noise seed (default 1)
//
//   Blocks:
//     instrument <name>           a sound colour used by tracks
//     voice                       one sound event (an instrument with its own timing)
//     track <name> <instrument>   a note sequence; then lines of tokens
//
//   Instrument and voice keys:
//     wave sine|square|saw|triangle|noise
//     duty <0..1>                 pulse width of square (default 0.5)
//     adsr <a> <d> <s> <r>        seconds, seconds, level 0..1, seconds
//     gain <g>                    linear (default 1)
//     pan <-1..1>                 stereo position (default 0)
//     filter lowpass|highpass|bandpass <hz> [-> <hz>] [q <q>]
//     fsweep <seconds>            duration of the filter sweep (default: the note)
//     fixed <hz> [-> <hz>]        ignore the note's pitch (drums, hits)
//     sweep <seconds> [lin|exp]   duration and curve of a `fixed`/`freq` sweep (default exp)
//     bend <semitones> <seconds>  start this far from the note and glide to it
//     vibrato <hz> <depth> [<delay>]  depth as a fraction of the pitch
//     detune <cents>              add a second oscillator this far above
//     legato <0..1>               share of a step count that sounds (default 0.9)
//   Voice only:
//     start <seconds>  dur <seconds>  freq <hz> [-> <hz>]  note <name>
//
//   Track tokens (after the track line, any number of lines):
//     C4:4  F#3:2  Bb5:8         note name + octave, then length in steps
//     C4+E4+G4:16                chord
//     r:4                        rest
//     x:2                        a hit (for `fixed` instruments)
//     token@0.6                  velocity (default 1)
//     [ ... ]*N                  repeat a group N times; '|' is ignored
//   A track shorter than the loop repeats to fill it when its length divides
//   the loop evenly.
//
// Output is 16-bit PCM at 44100 Hz. The same source always gives the same
// bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake::synth {

constexpr int k_rate = 44100;

struct rendered {
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved
};

// Parses and renders a source text. Throws std::runtime_error("line N: ...")
// on bad input.
rendered render_source(const std::string& text);

// The bytes of a WAV file (RIFF, PCM 16-bit, 44100 Hz).
std::vector<uint8_t> wav_bytes(const rendered& r);

// 64-bit FNV-1a of a byte buffer (for checks and logs).
uint64_t fnv1a(const std::vector<uint8_t>& bytes);

}  // namespace bake::synth
