// cm_synth: renders one .snd source into a WAV or an Ogg Vorbis file (by
// the output's extension).
//   cm_synth IN.snd OUT.wav|OUT.ogg
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scripts/bake/synth/ogg.h"
#include "scripts/bake/synth/synth.h"

// Exits with 2 for a wrong argument count and with 1 once anything later fails. Parsing, encoding
// and writing all throw into one handler, which prefixes the message with the input path. The
// output's extension is looked at after rendering, so an error in the source is reported ahead of
// an unsupported extension.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cm_synth IN.snd OUT.wav|OUT.ogg\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cm_synth: %s: cannot open\n", argv[1]);
    return 1;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  try {
    const std::filesystem::path out_path(argv[2]);
    const auto sound = bake::synth::render_source(ss.str());
    std::vector<uint8_t> bytes;
    // The extension match is case-sensitive: ".WAV" is refused. For "out/hit.ogg" the encoder is
    // also handed the stem, "hit".
    if (out_path.extension() == ".ogg") bytes = bake::synth::ogg_bytes(sound, out_path.stem().string());
    else if (out_path.extension() == ".wav") bytes = bake::synth::wav_bytes(sound);
    else throw std::runtime_error(std::string(argv[2]) + ": the output is a .wav or an .ogg");
    const std::string tmp = std::string(argv[2]) + ".tmp";
    {
      // The inner block closes the file before the rename; a failed write throws first, leaving an
      // existing output untouched.
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      if (!out) throw std::runtime_error(tmp + ": cannot write");
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw std::runtime_error(tmp + ": write failed");
    }
    if (std::rename(tmp.c_str(), argv[2]) != 0) throw std::runtime_error(std::string(argv[2]) + ": cannot rename");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cm_synth: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
