/*
 * Encodes rendered samples into an Ogg Vorbis file held in memory, and decodes such a file back
 * into 16-bit samples, with libvorbis and libogg. Encoding keeps a fixed order: three header
 * packets, the audio in chunks, then an end mark, and each finished page is appended to one byte
 * vector. Decoding feeds libvorbisfile from the caller's bytes through a read callback.
 */
#include "scripts/bake/synth/ogg.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

#include <stdexcept>

namespace bake::synth {

std::vector<uint8_t> ogg_bytes(const rendered& r, const std::string& name) {
  // Checked first because the channel count divides the sample count on the next line.
  if (r.channels < 1 || r.channels > 2) throw std::runtime_error("ogg: 1 or 2 channels");
  const size_t frames = r.samples.size() / static_cast<size_t>(r.channels);
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, r.channels, k_rate, static_cast<float>(r.quality)) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("ogg: the encoder refused the settings");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", name.c_str());
  if (r.loop) {
    vorbis_comment_add_tag(&vc, "LOOPSTART", "0");
    vorbis_comment_add_tag(&vc, "LOOPLENGTH", std::to_string(frames).c_str());
  }
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // A serial number from the name: the same track always gets the same one.
  uint32_t serial = 2166136261u;
  for (unsigned char c : name) serial = (serial ^ c) * 16777619u;
  ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));

  std::vector<uint8_t> out;
  // The page points into memory owned by the stream state, so its bytes are copied out before the
  // next libogg call.
  auto put = [&](const ogg_page& og) {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  ogg_packet header, header_comm, header_code;
  vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &header_comm);
  ogg_stream_packetin(&os, &header_code);
  // Flushing ends the header pages here, since Vorbis audio has to begin on a fresh page.
  ogg_page og;
  while (ogg_stream_flush(&os, &og) != 0) put(og);

  ogg_packet op;
  // Moves every block the encoder has ready into pages. It runs after each write and once more
  // after the end mark, which releases the last blocks.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) put(og);
      }
    }
  };
  constexpr size_t k_chunk = 4096;
  for (size_t at = 0; at < frames; at += k_chunk) {
    const size_t n = std::min(k_chunk, frames - at);
    float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i)
      for (int c = 0; c < r.channels; ++c)
        buf[c][i] = static_cast<float>(r.samples[(at + i) * r.channels + c]) / 32768.0f;
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  vorbis_analysis_wrote(&vd, 0);  // the end of the stream
  drain();
  while (ogg_stream_flush(&os, &og) != 0) put(og);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

namespace {

struct memory_reader {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

// Returns 0 once the bytes are used up, which vorbisfile takes as the end of the file.
size_t read_cb(void* dst, size_t size, size_t count, void* src) {
  auto* m = static_cast<memory_reader*>(src);
  const size_t want = size * count;
  const size_t n = std::min(want, m->bytes->size() - m->at);
  std::memcpy(dst, m->bytes->data() + m->at, n);
  m->at += n;
  return size ? n / size : 0;
}

}  // namespace

rendered decode_ogg(const std::vector<uint8_t>& bytes) {
  memory_reader m{&bytes, 0};
  // Without a seek callback the stream is read front to back, and without a close callback
  // ov_clear leaves the caller's vector alone.
  ov_callbacks cb{read_cb, nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  if (ov_open_callbacks(&m, &vf, nullptr, 0, cb) != 0) throw std::runtime_error("ogg: not an Ogg Vorbis stream");
  rendered r;
  r.channels = ov_info(&vf, -1)->channels;
  char buf[8192];
  int section = 0;
  while (true) {
    // Asks for little-endian signed 16-bit samples; n counts bytes over all channels, and a
    // negative n reports a gap or bad data.
    const long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      throw std::runtime_error("ogg: damaged stream");
    }
    const size_t count = static_cast<size_t>(n) / 2;
    const size_t old = r.samples.size();
    r.samples.resize(old + count);
    std::memcpy(r.samples.data() + old, buf, count * 2);
  }
  ov_clear(&vf);
  return r;
}

}  // namespace bake::synth
