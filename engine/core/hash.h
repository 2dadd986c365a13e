// A 64-bit hash of words for telling apart what was drawn or built before
// (FNV-1a steps with a final mix per word). Not for security.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

struct hasher {
  std::uint64_t h = 14695981039346656037ull;
  void add(std::uint64_t v) {
    h = (h ^ v) * 1099511628211ull;
    h ^= h >> 31;
  }
  // A float by its bits (so -0 and 0 differ, as their pixels may not).
  void add_float(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    add(static_cast<std::uint64_t>(u));
  }
  void add_bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; n >= 8; n -= 8, p += 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      add(w);
    }
    std::uint64_t w = 0;
    std::memcpy(&w, p, n);
    add(w ^ n);
  }
};

}  // namespace engine
