// A small deterministic synthesizer for the game's sound effects and music.
//
// Source format (one .snd text file per sound; '#' at the start of a line or
// after a space starts a comment):
//
//   Global keys (before the first block):
//     tempo <bpm>                 default 120; one step is a sixteenth note
//     bars <n>                    loop length in 4/4 bars (music without
//                                 sections; with sections it is their sum)
//     loop                        render as a seamless loop: tails of late
//                                 notes, echoes and the reverb wrap to the start
//     length <seconds>            fixed output length (otherwise: until the last
//                                 sound has died away)
//     channels 1|2                default 1
//     peak <0..1>                 the output is scaled so its peak is this (default 0.8)
//     limit <dB>                  before that scaling, peaks more than this far
//                                 above the loud parts are held down by a
//                                 look-ahead limiter (default 0: off), so a
//                                 single hit does not make the whole mix quiet
//     echo <delay> <feedback> <mix>   delay in seconds, or in beats with a 'b' suffix
//     reverb <room> <damp> <mix>  a stereo room (room and damp 0..1) fed by
//                                 each instrument's reverb send
//     quality <-0.1..1>           Ogg Vorbis quality when baked to .ogg (default 0.3)
//     seed <n>                    noise seed (default 1)
//     key <tonic> <mode>          the key a piece is in ("D major", "E dorian"):
//                                 a note for readers and checks, it changes no sound
//     arrange <section> ...       the order sections play in (more lines add
//                                 more sections); see "Music in sections"
//
//   Blocks:
//     instrument <name>           a sound colour used by tracks and patterns
//     voice                       one sound event (an instrument with its own timing)
//     track <name> <instrument>   a note sequence over the whole loop; then lines of tokens
//     pattern <name> <instrument> [arp up|down|updown|alt <steps> [<octaves>]]
//                                 a note sequence placed by sections; with `arp`
//                                 every chord is played as a broken chord, one
//                                 note each <steps> sixteenths
//     section <name> <bars>       then lines "play <pattern> ..." (see below)
//
//   Instrument and voice keys:
//     wave sine|square|saw|triangle|noise|fm|pluck|additive|metal|kit
//                                 fm: a sine carrier phase-modulated by a sine
//                                 (bells, keys); pluck: a plucked string;
//                                 additive: sines at whole multiples of the
//                                 pitch (organs, flutes); metal: six detuned
//                                 squares (cymbals); kit: the drum kit below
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
//     unison <n> <cents>          n oscillators spread over that many cents
//     fm <ratio> <index> [-> <index>] [<seconds>]
//                                 modulator at ratio x the pitch; the index
//                                 falls from the first to the second value
//                                 with that time constant (default 0.3 s)
//     harmonics <a1> <a2> ...     additive: level of each multiple of the pitch
//     pluck <seconds> [<brightness 0..1>]  pluck: time to fall by 60 dB
//     send <echo> <reverb>        levels into the echo (default 1) and the
//                                 reverb (default 0)
//     kit <piece> <gain>          kit: a piece's level (default 1 each)
//     legato <0..1>               share of a step count that sounds (default 0.9)
//   Voice only:
//     start <seconds>  dur <seconds>  freq <hz> [-> <hz>]  note <name>
//
//   Track and pattern tokens (after the header line, any number of lines):
//     C4:4  F#3:2  Bb5:8         note name + octave, then length in steps
//     C4+E4+G4:16                notes sounding together
//     %Am7/3:16                  a chord: root, quality, root's octave; the
//                                qualities are "" m 5 6 m6 7 maj7 m7 9 m9 add9
//                                sus2 sus4 7sus4 dim dim7 m7b5 aug; chords
//                                and notes mix with '+'
//     r:4                        rest
//     x:2                        a hit (for `fixed` instruments)
//     k:4  s+h:2                 kit pieces: k kick, s snare, h closed hat,
//                                oh open hat, cr crash, rd ride, tl tm th toms,
//                                cp clap, sh shaker, rim rim shot
//     token@0.6                  velocity (default 1)
//     [ ... ]*N                  repeat a group N times; '|' is ignored
//   A track shorter than the loop repeats to fill it when its length divides
//   the loop evenly.
//
//   Music in sections: each `section` lists the patterns it plays, as
//     play <pattern>[/<semitones>][*<gain>][@<bar>] ...
//   A pattern repeats to fill its section (its length must divide the
//   section's); with @<bar> it plays once from that bar of the section (a
//   fill, a crash). /+2 transposes (not the kit), *0.7 scales the velocity.
//   `arrange` lists the sections in order (a section may come back); the
//   piece is their sum, and with `loop` its end leads back into its start.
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
  bool loop = false;             // the end joins the start
  double quality = 0.3;          // for an Ogg Vorbis bake
};

// Parses and renders a source text. Throws std::runtime_error("line N: ...")
// on bad input.
rendered render_source(const std::string& text);

// Where the sections of an arranged piece fall (empty for a sound without
// sections), from the source alone.
struct section_mark {
  std::string name;
  int first_bar = 0;
  int bars = 0;
};
struct piece_layout {
  double tempo = 120;
  std::string key;  // "D major"; empty when the source names none
  int bars = 0;
  std::vector<section_mark> sections;  // in playing order
};
piece_layout layout_of(const std::string& text);

// The instruments of a source, in name order, and one of them rendered alone
// (the rest silent, echo and reverb as in the mix, no limiter and no
// scaling to the peak): the level of each part, to balance a mix.
std::vector<std::string> instrument_names(const std::string& text);
std::vector<double> render_stem(const std::string& text, const std::string& instrument);

// The bytes of a WAV file (RIFF, PCM 16-bit, 44100 Hz).
std::vector<uint8_t> wav_bytes(const rendered& r);

// 64-bit FNV-1a of a byte buffer (for checks and logs).
uint64_t fnv1a(const std::vector<uint8_t>& bytes);

}  // namespace bake::synth
