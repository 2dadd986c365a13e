#include "engine/render/raster_builds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

// The vector helpers below are internal (inlined), so the note that passing
// wide vectors by value without AVX changes the calling convention does not
// concern them.
#pragma GCC diagnostic ignored "-Wpsabi"

// This file is built twice (see raster_builds.h): as it is, and once more
// by raster_spans_avx2.cpp for x86-64 processors with AVX2, where each
// 16-lane step is one instruction instead of two. Only this file's own code
// is built for AVX2 (the library's inline functions stay portable, so the
// linker cannot pick an AVX2 copy of one for the rest of the program), and
// without FMA, so the double-precision set-up rounds as in the portable
// build; the pixel arithmetic is integer: both give the same pixels.
// (The target pragma does not set __AVX2__ and its kin in C++: the code
// below asks for CM_RASTER_AVX2_BUILD instead.)
#if defined(CM_RASTER_AVX2_BUILD)
#define CM_RASTER_BUILD avx2
#pragma GCC push_options
#pragma GCC target("avx2")
#else
#define CM_RASTER_BUILD portable
#endif

namespace engine::raster::CM_RASTER_BUILD {

namespace {

// Four pixels at a time, one 16-bit lane per channel: the compiler turns
// these into SSE2 or NEON instructions (or plain integer code elsewhere).
using u32x4 = std::uint32_t __attribute__((vector_size(16)));
using u8x16 = std::uint8_t __attribute__((vector_size(16)));
using u16x16 = std::uint16_t __attribute__((vector_size(32)));
using i8x16 = char __attribute__((vector_size(16)));
using i16x16 = std::int16_t __attribute__((vector_size(32)));
using i32x4 = std::int32_t __attribute__((vector_size(16)));
using i64x2 = long long __attribute__((vector_size(16)));

// Where a pixel's alpha byte sits in memory.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr int k_alpha = 0;
#else
constexpr int k_alpha = 3;
#endif

// std::bit_cast for this file's own code: a library template taking wide
// vectors would be one copy shared with the other build, whose way of
// passing them differs.
template <class To, class From>
inline To bits(const From& v) {
  return __builtin_bit_cast(To, v);
}

inline u16x16 widen(u32x4 p) {
#if defined(CM_RASTER_AVX2_BUILD)
  // (The generic conversion becomes two half-width ones and a join.)
  return bits<u16x16>(__builtin_ia32_pmovzxbw256(bits<i8x16>(p)));
#else
  return __builtin_convertvector(bits<u8x16>(p), u16x16);
#endif
}
// Each lane's low byte (every lane holds a channel, <= 255).
inline u32x4 narrow(u16x16 v) { return bits<u32x4>(__builtin_convertvector(v, u8x16)); }
inline u16x16 alpha_lanes(u16x16 v) {
  constexpr int a = k_alpha;
  return __builtin_shufflevector(v, v, a, a, a, a, 4 + a, 4 + a, 4 + a, 4 + a, 8 + a, 8 + a, 8 + a, 8 + a, 12 + a,
                                 12 + a, 12 + a, 12 + a);
}
// x / 255 rounded to nearest, for x <= 255 * 255 (exact): with t = x + 128,
// (t + (t >> 8)) >> 8, which for every 16-bit t is the high half of
// t * 257 (one multiply where the processor has it).
inline u16x16 div255(u16x16 x) {
  x += 128;
#if defined(CM_RASTER_AVX2_BUILD)
  return bits<u16x16>(__builtin_ia32_pmulhuw256(bits<i16x16>(x), bits<i16x16>(u16x16{} + 257)));
#elif defined(__SSE2__)
  using i16x8 = std::int16_t __attribute__((vector_size(16)));
  const i16x8 k = bits<i16x8>(__builtin_shufflevector(u16x16{} + 257, u16x16{}, 0, 1, 2, 3, 4, 5, 6, 7));
  const i16x8 lo = __builtin_ia32_pmulhuw128(bits<i16x8>(__builtin_shufflevector(x, x, 0, 1, 2, 3, 4, 5, 6, 7)), k);
  const i16x8 hi =
      __builtin_ia32_pmulhuw128(bits<i16x8>(__builtin_shufflevector(x, x, 8, 9, 10, 11, 12, 13, 14, 15)), k);
  return bits<u16x16>(__builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
#else
  return (x + (x >> 8)) >> 8;
#endif
}
inline u16x16 broadcast_pixel(std::uint32_t p) {
  const u32x4 v = {p, p, p, p};
  return widen(v);
}

// How a texel is coloured: as it is, times a colour, or times a colour
// plus a flash.
enum class shading { plain, mul, mul_add };

// The colour and blend of four source pixels onto four target pixels.
template <blend_op B, shading S>
inline u32x4 shade(u32x4 src, u32x4 dst, const u16x16& mul, const u16x16& add) {
  u16x16 s = widen(src);
  if constexpr (S == shading::mul) s = div255(s * mul);
  if constexpr (S == shading::mul_add) s = div255(s * mul + alpha_lanes(s) * add);
  const u16x16 d = widen(dst);
  if constexpr (B == blend_op::over) {
    const u16x16 inv = 255 - alpha_lanes(s);
    return narrow(s + div255(d * inv));
  } else {
    u16x16 sum = s + d;
    sum = sum > 255 ? 255 : sum;
    return narrow(sum);
  }
}

// The first `n` (1..4) pixels at p as four lanes (the spare ones zero), and
// back: a group cut short by the span's end touches no pixel past it.
inline u32x4 load_lanes(const std::uint32_t* p, int n) {
  u32x4 v;
  if (n == 4) {
    std::memcpy(&v, p, 16);
    return v;
  }
  v = u32x4{p[0], 0, 0, 0};
  if (n > 1) v[1] = p[1];
  if (n > 2) v[2] = p[2];
  return v;
}
inline void store_lanes(std::uint32_t* p, int n, u32x4 v) {
  if (n == 4) {
    std::memcpy(p, &v, 16);
    return;
  }
  p[0] = v[0];
  if (n > 1) p[1] = v[1];
  if (n > 2) p[2] = v[2];
}

// Whether the alpha of every lane is zero, and whether it is 255. `Lanes`:
// the texels were made in vector lanes (mixed), where one test of all four
// lanes is cheapest; else they were loaded one by one, and are tested as
// they are, in scalar registers.
template <bool Lanes>
inline bool all_clear(u32x4 t) {
#if defined(CM_RASTER_AVX2_BUILD) || defined(__SSE4_1__)
  if constexpr (Lanes) return __builtin_ia32_ptestz128(bits<i64x2>(t), bits<i64x2>(u32x4{} + 0xFF000000u));
#elif defined(__SSE2__)
  using f32x4 = float __attribute__((vector_size(16)));
  if constexpr (Lanes) return __builtin_ia32_movmskps(bits<f32x4>((t & 0xFF000000u) == 0)) == 15;
#endif
  return ((t[0] | t[1] | t[2] | t[3]) >> 24) == 0;
}
template <bool Lanes>
inline bool all_opaque(u32x4 t) {
#if defined(CM_RASTER_AVX2_BUILD) || defined(__SSE4_1__)
  if constexpr (Lanes) return __builtin_ia32_ptestc128(bits<i64x2>(t), bits<i64x2>(u32x4{} + 0xFF000000u));
#elif defined(__SSE2__)
  using f32x4 = float __attribute__((vector_size(16)));
  if constexpr (Lanes) return __builtin_ia32_movmskps(bits<f32x4>(t >= 0xFF000000u)) == 15;
#endif
  return (t[0] & t[1] & t[2] & t[3]) >= 0xFF000000u;
}

// Whether every lane of a mask (each all ones or zero) is set.
inline bool all_set(i32x4 m) {
#if defined(CM_RASTER_AVX2_BUILD) || defined(__SSE4_1__)
  return __builtin_ia32_ptestc128(bits<i64x2>(m), bits<i64x2>(i32x4{} - 1));
#elif defined(__SSE2__)
  using f32x4 = float __attribute__((vector_size(16)));
  return __builtin_ia32_movmskps(bits<f32x4>(m)) == 15;
#else
  return (m[0] & m[1] & m[2] & m[3]) != 0;
#endif
}

// Blends `n` (1..4) texels onto dst; a group of four clear texels changes
// nothing and is passed over. `solid`: the item's alpha is whole, so a
// group of four opaque texels covers what is under it, which is then not
// read (the same pixels: over an opaque texel the target's share is zero).
// `Lanes`: as all_clear takes it.
template <blend_op B, shading S, bool Lanes = true>
inline void put(std::uint32_t* dst, int n, u32x4 tex, const u16x16& mul, const u16x16& add, bool solid) {
  if (all_clear<Lanes>(tex)) return;  // premultiplied: clear texels are 0
  if constexpr (B == blend_op::over) {
    if (n == 4 && solid && all_opaque<Lanes>(tex)) {
      if constexpr (S == shading::plain) {
        std::memcpy(dst, &tex, 16);
      } else {
        u16x16 c = widen(tex);
        if constexpr (S == shading::mul) c = div255(c * mul);
        if constexpr (S == shading::mul_add) c = div255(c * mul + alpha_lanes(c) * add);
        const u32x4 d = narrow(c);
        std::memcpy(dst, &d, 16);
      }
      return;
    }
  }
  store_lanes(dst, n, shade<B, S>(tex, load_lanes(dst, n), mul, add));
}
template <blend_op B, shading S>
inline void put(std::uint32_t* dst, int n, const std::uint32_t* tex, const u16x16& mul, const u16x16& add,
                bool solid) {
  put<B, S, false>(dst, n, u32x4{tex[0], tex[1], tex[2], tex[3]}, mul, add, solid);
}

// The texels at four offsets from p (each inside the source). (AVX2's
// gathers take fewer instructions but no less time than four loads, and
// much more on processors whose gathers are slowed against data leaks.)
inline u32x4 texels_at(const std::uint32_t* p, u32x4 at) { return u32x4{p[at[0]], p[at[1]], p[at[2]], p[at[3]]}; }

#if defined(CM_RASTER_AVX2_BUILD)
// Eight pixels at a time, where one 256-bit step tests or stores them all.
using u32x8 = std::uint32_t __attribute__((vector_size(32)));
using i64x4 = long long __attribute__((vector_size(32)));
inline u32x8 texels_at(const std::uint32_t* p, u32x8 at) {
  return u32x8{p[at[0]], p[at[1]], p[at[2]], p[at[3]], p[at[4]], p[at[5]], p[at[6]], p[at[7]]};
}
inline bool all_clear(u32x8 t) {
  return __builtin_ia32_ptestz256(bits<i64x4>(t), bits<i64x4>(u32x8{} + 0xFF000000u));
}
inline bool all_opaque(u32x8 t) {
  return __builtin_ia32_ptestc256(bits<i64x4>(t), bits<i64x4>(u32x8{} + 0xFF000000u));
}
#endif

// Whether the item's colour keeps a texel's alpha whole.
template <shading S>
inline bool solid_item(const u16x16& mul) {
  if constexpr (S == shading::plain) {
    return true;
  } else {
    return mul[k_alpha] == 255;
  }
}

// The offsets of four texels from the source's first one: row v[k] times
// the stride plus column u[k]. Columns, rows and the stride below 32768 fit
// one 16-bit lane each, where SSE2 multiplies and adds a pair in one step;
// otherwise (or without SSE2) the lanes are multiplied out. (With AVX2
// they always are, in one step, and the stride is not tested.)
inline u32x4 texel_offsets(u32x4 u, u32x4 v, std::uint32_t stride) {
#if defined(__SSE2__) && !defined(CM_RASTER_AVX2_BUILD)
  using i16x8 = short __attribute__((vector_size(16)));
  if (stride < 32768u) {
    const u32x4 pairs = u32x4{} + (stride << 16 | 1u);
    return bits<u32x4>(
        __builtin_ia32_pmaddwd128(bits<i16x8>(u | v << 16), bits<i16x8>(pairs)));
  }
#endif
  return v * stride + u;
}

// What a span's texels are coloured by: the lanes of the item's colour op
// (the same along the span) or, for a triangle shaded across its corners,
// its straight channels at the span's first pixel and their steps from one
// pixel to the next, in 16.16 fixed point (blue, green, red, alpha: the
// order of a pixel's bytes from the lowest), with the flash's colour.
struct span_colour {
  u16x16 mul, add;
  std::int32_t at[4], step[4];
  std::uint32_t flash;
};

// The colour of one group of four pixels as the loops take it: `mul`, `add`
// and whether the item keeps a texel's alpha whole (`solid`); next() moves
// on to the next group.
template <shading S>
struct flat_colour {
  const u16x16& mul;
  const u16x16& add;
  bool solid;
  explicit flat_colour(const span_colour& c) : mul(c.mul), add(c.add), solid(solid_item<S>(c.mul)) {}
  void next() {}
};

// Shaded across a triangle: each pixel's colour op made from its own
// channels, as colour_op::of makes the op of a flat item, in the lanes the
// op is used in (channel c of pixel k at lane 4 k + c, as widen places a
// pixel's bytes).
struct shaded_colour {
  using u32x16 = std::uint32_t __attribute__((vector_size(64)));
  using i32x16 = std::int32_t __attribute__((vector_size(64)));
  u32x16 ch;     // each channel's value at the group's four pixels, 16.16
  u32x16 step4;  // from one group to the next
  u16x16 flash;  // the flash's channels (zero in the alpha lanes)
  u16x16 mul, add;
  bool solid = false;
  explicit shaded_colour(const span_colour& c) {
    for (int k = 0; k < 4; ++k) {
      for (int b = 0; b < 4; ++b) {
        // The lane of the pixel's byte b (b = 0 the lowest: blue).
        const int lane = 4 * k + (k_alpha == 3 ? b : 3 - b);
        const std::uint32_t at = static_cast<std::uint32_t>(c.at[b]), st = static_cast<std::uint32_t>(c.step[b]);
        ch[lane] = at + static_cast<std::uint32_t>(k) * st;
        step4[lane] = 4 * st;
        flash[lane] = static_cast<std::uint16_t>(b < 3 ? (c.flash >> (8 * b)) & 255u : 0u);
      }
    }
    make();
  }
  // Sixteen 32-bit lanes in 16-bit ones, for values inside the 16-bit
  // range (where packing with saturation changes none).
  static i16x16 pack(const i32x16& v) {
#if defined(CM_RASTER_AVX2_BUILD)
    // (Packs each 128-bit half: the middle quarters swap places.)
    using i32x8 = std::int32_t __attribute__((vector_size(32)));
    const i32x8 lo = __builtin_shufflevector(v, v, 0, 1, 2, 3, 4, 5, 6, 7);
    const i32x8 hi = __builtin_shufflevector(v, v, 8, 9, 10, 11, 12, 13, 14, 15);
    const i16x16 p = __builtin_ia32_packssdw256(lo, hi);
    return __builtin_shufflevector(p, p, 0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15);
#elif defined(__SSE2__)
    using i16x8 = short __attribute__((vector_size(16)));
    const i32x4 v0 = __builtin_shufflevector(v, v, 0, 1, 2, 3), v1 = __builtin_shufflevector(v, v, 4, 5, 6, 7);
    const i32x4 v2 = __builtin_shufflevector(v, v, 8, 9, 10, 11), v3 = __builtin_shufflevector(v, v, 12, 13, 14, 15);
    const i16x8 lo = __builtin_ia32_packssdw128(v0, v1), hi = __builtin_ia32_packssdw128(v2, v3);
    return __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
#else
    return __builtin_convertvector(v, i16x16);
#endif
  }
  void make() {
    // Each channel rounded to a whole step (inside [-2^15, 2^15)), with
    // each pixel's alpha in all four of its lanes, held to [0, 255].
    constexpr int k = k_alpha;
    const i32x16 v = bits<i32x16>(ch + 0x8000) >> 16;
    auto channel = [](i16x16 x) {
      x = x < 0 ? 0 : x;
      return bits<u16x16>(x > 255 ? 255 : x);
    };
    const u16x16 c = channel(pack(v));
#if defined(CM_RASTER_AVX2_BUILD)
    const u16x16 a = alpha_lanes(c);
#else
    // (Shuffled before packing: SSE2 has no one step for alpha_lanes of the
    // packed lanes here.)
    const i32x16 va = __builtin_shufflevector(v, v, k, k, k, k, 4 + k, 4 + k, 4 + k, 4 + k, 8 + k, 8 + k, 8 + k,
                                              8 + k, 12 + k, 12 + k, 12 + k, 12 + k);
    const u16x16 a = channel(pack(va));
#endif
    // The colour times the alpha (the alpha lanes times 255: the alpha).
    u16x16 alpha_255{};
    for (int p = 0; p < 4; ++p) alpha_255[4 * p + k] = 255;
    mul = div255((c | alpha_255) * a);
    // The flash never takes a channel past the alpha.
    const u16x16 room = a - mul, f = div255(flash * a);
    add = f < room ? f : room;
#if defined(CM_RASTER_AVX2_BUILD)
    // (Every lane holds its pixel's alpha, at most 255.)
    solid = __builtin_ia32_ptestc256(bits<i64x4>(a), bits<i64x4>(u16x16{} + 255));
#else
    solid = (a[k_alpha] & a[4 + k_alpha] & a[8 + k_alpha] & a[12 + k_alpha]) == 255;
#endif
  }
  void next() {
    ch += step4;
    make();
  }
};

// Texel coordinates along a row in 16.16 fixed point. When the row's first
// and last coordinates lie inside the source, so do all between (they step
// evenly), and the loops read texels without clamping; otherwise (a span
// grazing the source's edge) every coordinate is clamped into it.
struct row_coords {
  std::int32_t u, v, du, dv;
  std::int32_t umin, umax, vmin, vmax;
  bool clamp;
};

template <bool Clamp>
inline std::int32_t step(std::int32_t& c, std::int32_t d, std::int32_t lo, std::int32_t hi) {
  const std::int32_t out = Clamp ? std::clamp(c, lo, hi) : c;
  c += d;
  return out;
}

// Four texels along a texel row, from 16.16 column u on, du apart; u moves
// on past them.
inline u32x4 row_texels(const std::uint32_t* row, std::int32_t& u, std::int32_t du) {
  u32x4 t;
  for (int k = 0; k < 4; ++k, u += du) t[k] = row[u >> 16];
  return t;
}

// Nearest texels of one row, four at a time (with AVX2, eight where the
// span lies inside the source); the last group (whose spare lanes would
// step past the span) always clamps.
template <blend_op B, shading S, bool Clamp, class Colour>
void nearest_span(std::uint32_t* dst, int n, const source& s, row_coords rc, const span_colour& sc) {
  std::uint32_t tex[4];
  const std::uint32_t* px = s.px;
  const int stride = s.stride;
  Colour col(sc);
  std::int32_t u = rc.u, v = rc.v;
  int i = 0;
  // (Eight-pixel groups take texel rows as they take turned spans.)
#if defined(CM_RASTER_AVX2_BUILD)
  constexpr bool wide_groups = true;
#else
  constexpr bool wide_groups = false;
#endif
  if (rc.dv == 0 && !Clamp && !wide_groups) {
    // Along a texel row (unturned): one row of the source.
    const std::uint32_t* row = px + static_cast<std::ptrdiff_t>(v >> 16) * stride;
    for (; i + 4 <= n; i += 4, col.next())
      put<B, S, false>(dst + i, 4, row_texels(row, u, rc.du), col.mul, col.add, col.solid);
  } else if (!Clamp) {
    // Turned (or, in eight-pixel groups, along a texel row): the texel
    // coordinates and offsets of a group at a time (every one of them inside
    // the source, so none is negative and none wraps).
    const std::uint32_t du = static_cast<std::uint32_t>(rc.du), dv = static_cast<std::uint32_t>(rc.dv);
    const std::uint32_t u0 = static_cast<std::uint32_t>(u), v0 = static_cast<std::uint32_t>(v);
    const std::uint32_t rows = static_cast<std::uint32_t>(stride);
#if defined(CM_RASTER_AVX2_BUILD)
    // Eight at a time: one test passes over eight clear texels, one store
    // puts eight opaque ones; a group of both kinds is blended as two fours.
    const u32x8 lanes = {0, 1, 2, 3, 4, 5, 6, 7};
    u32x8 uu = u0 + lanes * du, vv = v0 + lanes * dv;
    auto put_eight = [&](int left, u32x8 t) {
      if (all_clear(t)) {
        col.next();
        col.next();
        return;
      }
      if constexpr (B == blend_op::over && S == shading::plain) {
        if (left == 8 && all_opaque(t)) {
          std::memcpy(dst + i, &t, 32);
          return;
        }
      }
      if (left == 8) {
        // Both fours blended as they are: over clear or opaque texels the
        // blend gives the pixels put's shortcuts give, and a test per four
        // costs more in missed branches than the blend it would save.
        const u32x4 lo = __builtin_shufflevector(t, t, 0, 1, 2, 3), hi = __builtin_shufflevector(t, t, 4, 5, 6, 7);
        u32x4 d0, d1;
        std::memcpy(&d0, dst + i, 16);
        std::memcpy(&d1, dst + i + 4, 16);
        d0 = shade<B, S>(lo, d0, col.mul, col.add);
        col.next();
        d1 = shade<B, S>(hi, d1, col.mul, col.add);
        col.next();
        std::memcpy(dst + i, &d0, 16);
        std::memcpy(dst + i + 4, &d1, 16);
        return;
      }
      put<B, S>(dst + i, std::min(left, 4), __builtin_shufflevector(t, t, 0, 1, 2, 3), col.mul, col.add, col.solid);
      col.next();
      if (left > 4)
        put<B, S>(dst + i + 4, left - 4, __builtin_shufflevector(t, t, 4, 5, 6, 7), col.mul, col.add, col.solid);
      col.next();
    };
    for (; i + 8 <= n; i += 8) {
      const u32x8 at = (vv >> 16) * rows + (uu >> 16);
      uu += 8 * du;
      vv += 8 * dv;
      put_eight(8, texels_at(px, at));
    }
    if (i < n) {
      // The lanes past the span take the last pixel's texel; they are not
      // written.
      using i32x8 = std::int32_t __attribute__((vector_size(32)));
      const i32x8 lane = bits<i32x8>(lanes);
      const i32x8 last = i32x8{} + (n - i - 1);
      const u32x8 at = (vv >> 16) * rows + (uu >> 16);
      put_eight(n - i, texels_at(px, bits<u32x8>(__builtin_ia32_permvarsi256(bits<i32x8>(at), lane < last ? lane : last))));
    }
    return;
#else
    u32x4 uu = {u0, u0 + du, u0 + 2 * du, u0 + 3 * du};
    u32x4 vv = {v0, v0 + dv, v0 + 2 * dv, v0 + 3 * dv};
    for (; i + 4 <= n; i += 4, col.next()) {
      const u32x4 at = texel_offsets(uu >> 16, vv >> 16, rows);
      uu += 4 * du;
      vv += 4 * dv;
      put<B, S, false>(dst + i, 4, texels_at(px, at), col.mul, col.add, col.solid);
    }
#endif
    u = static_cast<std::int32_t>(u0 + static_cast<std::uint32_t>(i) * du);
    v = static_cast<std::int32_t>(v0 + static_cast<std::uint32_t>(i) * dv);
  } else {
    for (; i + 4 <= n; i += 4, col.next()) {
      for (int k = 0; k < 4; ++k) {
        const std::int32_t tu = step<Clamp>(u, rc.du, 0, rc.umax), tv = step<Clamp>(v, rc.dv, 0, rc.vmax);
        tex[k] = px[static_cast<std::ptrdiff_t>(tv >> 16) * stride + (tu >> 16)];
      }
      put<B, S>(dst + i, 4, tex, col.mul, col.add, col.solid);
    }
  }
  if (i < n) {
    // The lanes past the span take the last pixel's texel (inside the
    // source when the whole row is); they are not written.
    const int last = n - i - 1;
    for (int k = 0; k < 4; ++k) {
      std::int32_t tu, tv;
      if constexpr (Clamp) {
        tu = step<true>(u, rc.du, 0, rc.umax);
        tv = step<true>(v, rc.dv, 0, rc.vmax);
      } else {
        const std::int32_t at = std::min(k, last);
        tu = u + at * rc.du;
        tv = v + at * rc.dv;
      }
      tex[k] = px[static_cast<std::ptrdiff_t>(tv >> 16) * stride + (tu >> 16)];
    }
    put<B, S>(dst + i, n - i, tex, col.mul, col.add, col.solid);
  }
}

// Sixteen lanes holding w[k] in the four channel lanes of pixel k (each
// w[k] < 256).
inline u16x16 weight_lanes(u32x4 v) {
  using u32x8 = std::uint32_t __attribute__((vector_size(32)));
  v |= v << 16;
  return bits<u16x16>(u32x8(__builtin_shufflevector(v, v, 0, 0, 1, 1, 2, 2, 3, 3)));
}
inline u16x16 weight_lanes(const std::uint32_t* w) {
  u32x4 v;
  std::memcpy(&v, w, 16);
  return weight_lanes(v);
}
// The weights of four sample points in 16.16 fixed point (the bits below
// the texel, from 1/256 up) as weight_lanes lays them out; with AVX2 one
// byte shuffle picks them straight from the coordinates.
inline u16x16 fraction_lanes(i32x4 c) {
#if defined(CM_RASTER_AVX2_BUILD)
  using i8x32 = char __attribute__((vector_size(32)));
  using i32x8 = std::int32_t __attribute__((vector_size(32)));
  constexpr char z = -128;  // a zero byte
  const i8x32 pick = {1,  z, 1,  z, 1,  z, 1,  z, 5,  z, 5,  z, 5,  z, 5,  z,
                      9,  z, 9,  z, 9,  z, 9,  z, 13, z, 13, z, 13, z, 13, z};
  const i32x8 both = __builtin_shufflevector(c, c, 0, 1, 2, 3, 0, 1, 2, 3);
  return bits<u16x16>(__builtin_ia32_pshufb256(bits<i8x32>(both), pick));
#else
  return weight_lanes(bits<u32x4>((c >> 8) & 255));
#endif
}

// (a (256 - w) + b w) >> 8 per lane, for channels a, b <= 255 and w <= 256,
// with one multiply: a 256 + (b - a) w wraps in 16 bits on the way but ends
// in [0, 65280], so the sum is exact.
inline u16x16 lerp(u16x16 a, u16x16 b, u16x16 w) { return ((a << 8) + (b - a) * w) >> 8; }

// The bilinear mix of four pixels' neighbours: top left, top right, bottom
// left, bottom right, with the horizontal and vertical weights.
inline u32x4 mix(u32x4 tl, u32x4 tr, u32x4 bl, u32x4 br, const u16x16& fx, const u16x16& fy) {
  return narrow(lerp(lerp(widen(tl), widen(tr), fx), lerp(widen(bl), widen(br), fx), fy));
}

// The four texels around each of four sample points: at base[at[k]] and
// its right neighbour (top left and top right), and the two `below`
// texels further on (bottom left and bottom right). A texel and its right
// neighbour are next to each other in memory, so each pair is one load.
inline void texel_quads(const std::uint32_t* base, u32x4 at, std::ptrdiff_t below, u32x4& tl, u32x4& tr,
                        u32x4& bl, u32x4& br) {
  using u64x2 = std::uint64_t __attribute__((vector_size(16)));
  auto pairs = [](const std::uint32_t* const p[4], u32x4& left, u32x4& right) {
    std::uint64_t q[4];
    for (int k = 0; k < 4; ++k) std::memcpy(&q[k], p[k], 8);
    const u32x4 q01 = bits<u32x4>(u64x2{q[0], q[1]}), q23 = bits<u32x4>(u64x2{q[2], q[3]});
    left = __builtin_shufflevector(q01, q23, 0, 2, 4, 6);
    right = __builtin_shufflevector(q01, q23, 1, 3, 5, 7);
  };
  const std::uint32_t* top[4];
  const std::uint32_t* bottom[4];
  for (int k = 0; k < 4; ++k) {
    top[k] = base + at[k];
    bottom[k] = top[k] + below;
  }
  pairs(top, tl, tr);
  pairs(bottom, bl, br);
}

// Bilinear: each pixel interpolates the four texels around its sample point
// with 8-bit weights (premultiplied texels, so edges stay clean). The
// neighbours past the source's edge are its edge texels or, `Clear`, clear
// (the picture fades out over the half texel beyond its edge). `Row`: the
// span runs along a texel row (unturned), so the two texel rows it samples,
// and their weight, are the same for every pixel.
template <blend_op B, shading S, bool Clamp, bool Clear, bool Row, class Colour>
void bilinear_loop(std::uint32_t* dst, int n, const source& s, row_coords rc, const span_colour& sc) {
  std::uint32_t tl[4], tr[4], bl[4], br[4];
  std::uint32_t wx[4], wy[4];
  Colour col(sc);
  const int last_x = s.w - 1, last_y = s.h - 1;
  std::int32_t u = rc.u, v = rc.v;
  // The rows sampled and whether each is a texel of the source (Row only).
  const std::uint32_t* row0 = s.px;
  const std::uint32_t* row1 = s.px;
  std::uint32_t row_in0 = ~0u, row_in1 = ~0u;
  u16x16 row_fy{};
  if constexpr (Row) {
    const std::int32_t sv = (Clamp ? std::clamp(v, rc.vmin, rc.vmax) : v) - 0x8000;
    const int y0 = sv >> 16;
    row0 = s.px + static_cast<std::ptrdiff_t>(std::max(y0, 0)) * s.stride;
    row1 = s.px + static_cast<std::ptrdiff_t>(std::min(y0 + 1, last_y)) * s.stride;
    row_in0 = 0u - static_cast<std::uint32_t>(y0 >= 0);
    row_in1 = 0u - static_cast<std::uint32_t>(y0 < last_y);
    const std::uint32_t w = static_cast<std::uint32_t>((sv >> 8) & 255);
    const std::uint32_t ws[4] = {w, w, w, w};
    row_fy = weight_lanes(ws);
  }
  int i = 0;
  if constexpr (!Clamp) {
    // Whole groups of four: every coordinate lies inside the source (or its
    // fringe), so the texel columns, rows, weights and edge masks are found
    // four at a time, with the same arithmetic as one at a time below.
    const std::uint32_t du = static_cast<std::uint32_t>(rc.du), dv = static_cast<std::uint32_t>(rc.dv);
    const std::uint32_t u0 = static_cast<std::uint32_t>(u), v0 = static_cast<std::uint32_t>(v);
    // Each pixel's sample point, half a texel back: the top left of the
    // texels it mixes.
    u32x4 uu = u32x4{u0, u0 + du, u0 + 2 * du, u0 + 3 * du} - 0x8000;
    u32x4 vv = u32x4{v0, v0 + dv, v0 + 2 * dv, v0 + 3 * dv} - 0x8000;
    const i32x4 zero = {0, 0, 0, 0};
    const i32x4 lx = zero + last_x, ly = zero + last_y;
    const std::int32_t stride = s.stride;
    // Columns (and, turned, rows) whose right (lower) neighbour is a texel
    // of the source, tested as unsigned so that -1 fails too.
    const u32x4 pair_x = u32x4{} + static_cast<std::uint32_t>(last_x);
    const u32x4 pair_y = u32x4{} + static_cast<std::uint32_t>(last_y);
    // Mixes one group's texels and blends them, unless all sixteen are clear.
    auto blend_group = [&](u32x4 a, u32x4 b, u32x4 c, u32x4 d, const u16x16& fx, const u16x16& fy) {
      const u32x4 any = a | b | c | d;
      if (all_clear<true>(any)) return;
      put<B, S>(dst + i, 4, mix(a, b, c, d, fx, fy), col.mul, col.add, col.solid);
    };
    for (; i + 4 <= n; i += 4, col.next()) {
      const i32x4 su = bits<i32x4>(uu);
      uu += 4 * du;
      const i32x4 x0 = su >> 16;
      const u16x16 fx = fraction_lanes(su);
      {
        // Away from the source's edges (most groups): no clamps, no edge
        // masks, and each texel comes with its right neighbour in one load.
        i32x4 y0{}, sv{};
        if constexpr (!Row) {
          sv = bits<i32x4>(vv);
          y0 = sv >> 16;
        }
        const i32x4 away = bits<i32x4>(bits<u32x4>(x0) < pair_x) &
                           (Row ? zero - 1 : bits<i32x4>(bits<u32x4>(y0) < pair_y));
        if (all_set(away)) {
          u32x4 a, b, c, d;
          u16x16 fy = row_fy;
          if constexpr (Row) {
            texel_quads(row0, bits<u32x4>(x0), row1 - row0, a, b, c, d);
          } else {
            vv += 4 * dv;
            const u32x4 at = texel_offsets(bits<u32x4>(x0), bits<u32x4>(y0),
                                           static_cast<std::uint32_t>(stride));
            texel_quads(s.px, at, stride, a, b, c, d);
            fy = fraction_lanes(sv);
          }
          if constexpr (Clear && Row) {
            a &= row_in0;
            b &= row_in0;
            c &= row_in1;
            d &= row_in1;
          }
          blend_group(a, b, c, d, fx, fy);
          continue;
        }
      }
      const i32x4 xa = x0 < zero ? zero : x0;
      const i32x4 xb = x0 + 1 > lx ? lx : x0 + 1;
      u32x4 a, b, c, d;
      i32x4 in_y0 = zero - 1, in_y1 = zero - 1;
      u16x16 fy = row_fy;
      if constexpr (Row) {
        for (int k = 0; k < 4; ++k) {
          a[k] = row0[xa[k]];
          b[k] = row0[xb[k]];
          c[k] = row1[xa[k]];
          d[k] = row1[xb[k]];
        }
        in_y0 = zero + static_cast<std::int32_t>(row_in0);
        in_y1 = zero + static_cast<std::int32_t>(row_in1);
      } else {
        const i32x4 sv = bits<i32x4>(vv);
        vv += 4 * dv;
        const i32x4 y0 = sv >> 16;
        const i32x4 oa = (y0 < zero ? zero : y0) * stride;
        const i32x4 ob = (y0 + 1 > ly ? ly : y0 + 1) * stride;
        const i32x4 ta = oa + xa, tb = oa + xb, tc = ob + xa, td = ob + xb;
        for (int k = 0; k < 4; ++k) {
          a[k] = s.px[ta[k]];
          b[k] = s.px[tb[k]];
          c[k] = s.px[tc[k]];
          d[k] = s.px[td[k]];
        }
        fy = fraction_lanes(sv);
        if constexpr (Clear) {
          in_y0 = y0 >= zero;
          in_y1 = y0 < ly;
        }
      }
      if constexpr (Clear) {
        // All ones where the neighbour is a texel of the source, else zero.
        const u32x4 in_x0 = bits<u32x4>(x0 >= zero), in_x1 = bits<u32x4>(x0 < lx);
        a &= in_x0 & bits<u32x4>(in_y0);
        b &= in_x1 & bits<u32x4>(in_y0);
        c &= in_x0 & bits<u32x4>(in_y1);
        d &= in_x1 & bits<u32x4>(in_y1);
      }
      blend_group(a, b, c, d, fx, fy);
    }
    u = static_cast<std::int32_t>(u0 + static_cast<std::uint32_t>(i) * du);
    v = static_cast<std::int32_t>(v0 + static_cast<std::uint32_t>(i) * dv);
  }
  for (; i < n; i += 4, col.next()) {
    const bool tail = n - i < 4;
    for (int k = 0; k < 4; ++k) {
      const std::int32_t cu = Clamp || tail ? step<true>(u, rc.du, rc.umin, rc.umax) : step<false>(u, rc.du, 0, 0);
      const std::int32_t su = cu - 0x8000;
      const int x0 = su >> 16;
      wx[k] = static_cast<std::uint32_t>((su >> 8) & 255);
      const int xa = std::max(x0, 0), xb = std::min(x0 + 1, last_x);
      const std::uint32_t* r0 = row0;
      const std::uint32_t* r1 = row1;
      std::uint32_t in_y0 = row_in0, in_y1 = row_in1;
      if constexpr (!Row) {
        const std::int32_t cv = Clamp || tail ? step<true>(v, rc.dv, rc.vmin, rc.vmax) : step<false>(v, rc.dv, 0, 0);
        const std::int32_t sv = cv - 0x8000;
        const int y0 = sv >> 16;
        wy[k] = static_cast<std::uint32_t>((sv >> 8) & 255);
        r0 = s.px + static_cast<std::ptrdiff_t>(std::max(y0, 0)) * s.stride;
        r1 = s.px + static_cast<std::ptrdiff_t>(std::min(y0 + 1, last_y)) * s.stride;
        in_y0 = 0u - static_cast<std::uint32_t>(y0 >= 0);
        in_y1 = 0u - static_cast<std::uint32_t>(y0 < last_y);
      }
      tl[k] = r0[xa];
      tr[k] = r0[xb];
      bl[k] = r1[xa];
      br[k] = r1[xb];
      if constexpr (Clear) {
        // All ones where the neighbour is a texel of the source, else zero.
        const std::uint32_t in_x0 = 0u - static_cast<std::uint32_t>(x0 >= 0);
        const std::uint32_t in_x1 = 0u - static_cast<std::uint32_t>(x0 < last_x);
        tl[k] &= in_x0 & in_y0;
        tr[k] &= in_x1 & in_y0;
        bl[k] &= in_x0 & in_y1;
        br[k] &= in_x1 & in_y1;
      }
    }
    if (((tl[0] | tl[1] | tl[2] | tl[3] | tr[0] | tr[1] | tr[2] | tr[3] | bl[0] | bl[1] | bl[2] | bl[3] | br[0] |
          br[1] | br[2] | br[3]) >>
         24) == 0)
      continue;
    u32x4 a, b, c, d;
    std::memcpy(&a, tl, 16);
    std::memcpy(&b, tr, 16);
    std::memcpy(&c, bl, 16);
    std::memcpy(&d, br, 16);
    const u32x4 texel = mix(a, b, c, d, weight_lanes(wx), Row ? row_fy : weight_lanes(wy));
    put<B, S>(dst + i, std::min(4, n - i), texel, col.mul, col.add, col.solid);
  }
}

template <blend_op B, shading S, bool Clamp, bool Clear, class Colour>
void bilinear_span(std::uint32_t* dst, int n, const source& s, row_coords rc, const span_colour& sc) {
  if (rc.dv == 0) {
    bilinear_loop<B, S, Clamp, Clear, true, Colour>(dst, n, s, rc, sc);
  } else {
    bilinear_loop<B, S, Clamp, Clear, false, Colour>(dst, n, s, rc, sc);
  }
}

using span_fn = void (*)(std::uint32_t*, int, const source&, row_coords, const span_colour&);

struct span_setup;
class row_spans;
// Draws the rows of one polygon with the loops it was made for, called
// directly (no call through a pointer per row).
using polygon_fn = void (*)(const span_setup&, const row_spans&, const double* xs, const double* ys, int n,
                            bool stepped);
template <span_fn Clamped, span_fn Inside, bool Shaded>
void draw_polygon(const span_setup& ss, const row_spans& rows, const double* xs, const double* ys, int n,
                  bool stepped);

// The loops for one blend, filter and shading: [clamped, inside], and the
// polygon's row walk that calls them.
struct span_pair {
  span_fn clamped, inside;
  polygon_fn draw;
};

template <span_fn Clamped, span_fn Inside, class Colour>
span_pair pair_of() {
  return {Clamped, Inside, &draw_polygon<Clamped, Inside, std::is_same_v<Colour, shaded_colour>>};
}

template <blend_op B, shading S, class Colour = flat_colour<S>>
span_pair pair_for(filter f) {
  switch (f) {
    case filter::bilinear:
      return pair_of<&bilinear_span<B, S, true, false, Colour>, &bilinear_span<B, S, false, false, Colour>, Colour>();
    case filter::bilinear_clear_edges:
      return pair_of<&bilinear_span<B, S, true, true, Colour>, &bilinear_span<B, S, false, true, Colour>, Colour>();
    case filter::nearest: break;
  }
  return pair_of<&nearest_span<B, S, true, Colour>, &nearest_span<B, S, false, Colour>, Colour>();
}

template <blend_op B>
span_pair pair_for(filter f, shading sh) {
  switch (sh) {
    case shading::plain: return pair_for<B, shading::plain>(f);
    case shading::mul: return pair_for<B, shading::mul>(f);
    case shading::mul_add: break;
  }
  return pair_for<B, shading::mul_add>(f);
}

span_pair pick(blend_op blend, filter f, colour_op op) {
  const shading sh = op.plain() ? shading::plain : op.add == 0 ? shading::mul : shading::mul_add;
  return blend == blend_op::over ? pair_for<blend_op::over>(f, sh) : pair_for<blend_op::add>(f, sh);
}

// The loops of a triangle shaded across its corners (every pixel its own
// colour and flash).
span_pair pick_shaded(blend_op blend, filter f) {
  return blend == blend_op::over ? pair_for<blend_op::over, shading::mul_add, shaded_colour>(f)
                                 : pair_for<blend_op::add, shading::mul_add, shaded_colour>(f);
}

constexpr double k_one = 65536.0;

// v in 16.16 fixed point, rounded to nearest (without a library call: the
// offset makes the value positive, where truncation is floor).
std::int64_t to_fixed(double v) {
  constexpr double offset = 1099511627776.0;  // 2^40
  const double x = std::clamp(v, -1.0e9, 1.0e9) * k_one + offset + 0.5;
  return static_cast<std::int64_t>(x) - static_cast<std::int64_t>(offset);
}

// llround(v) for |v| < 2^63, without a library call: the truncated value
// and the part cut off are exact (from 2^52 on, v is whole).
inline std::int64_t round_half_away(double v) {
  std::int64_t r = static_cast<std::int64_t>(v);
  const double cut = v - static_cast<double>(r);
  r += cut >= 0.5 ? 1 : cut <= -0.5 ? -1 : 0;
  return r;
}

// ceil(v) for |v| < 2^30, without a library call.
inline double fast_ceil(double v) {
  constexpr double offset = 1073741824.0;  // 2^30
  const double t = -v + offset;
  return -(static_cast<double>(static_cast<std::int64_t>(t)) - offset);
}

// What every row of one polygon shares: the loops, the colour, the texel
// steps along a row and the bounds the coordinates must stay within.
struct span_setup {
  const target& t;
  const affine& m;
  const source& s;
  span_pair fns;
  span_colour colour{};
  // Shaded across a triangle: each channel as a map of the pixel (value =
  // a X + b Y + c, in the order of span_colour::at).
  const affine* channels = nullptr;
  std::int64_t du, dv;
  std::int64_t umin, umax, vmin, vmax;
  // The texel coordinates a pixel must reach for its texels to be any but
  // clear ones (infinite where the lit rectangle meets the source's side:
  // there, coordinates past the side are clamped onto lit texels), and
  // whether any side is finite.
  double lit_u0, lit_u1, lit_v0, lit_v1;
  bool trim = false;
  // Where a row's pixels that may meet lit texels begin and end, as lines
  // X = at + step * (Y + 0.5), two for each axis (see cut_to_lit).
  double first_at[2], first_step[2], end_at[2], end_step[2];

  // Sets up the lines for a polygon at most `width` pixels wide whose
  // corners are xs, ys; rows stay whole when it reaches far off the source.
  void cut_to_lit(const double* xs, const double* ys, int n, double width);

  span_setup(const target& in_t, const affine& in_m, const source& in_s, span_pair in_fns, filter f)
      : t(in_t), m(in_m), s(in_s), fns(in_fns), du(to_fixed(in_m.a)), dv(to_fixed(in_m.d)) {
    // Coordinates stay inside the source, or within half a texel of it where
    // the picture fades out beyond its edges.
    const std::int64_t fringe = f == filter::bilinear_clear_edges ? 0x8000 : 0;
    umin = vmin = -fringe;
    umax = (static_cast<std::int64_t>(in_s.w) << 16) - 1 + fringe;
    vmax = (static_cast<std::int64_t>(in_s.h) << 16) - 1 + fringe;
    // A filtered pixel mixes the texels within one texel of its sample point.
    const irect& l = in_s.lit;
    const double reach = f == filter::nearest ? 0.0 : 1.0, far = 1.0e300;
    lit_u0 = lit_u1 = lit_v0 = lit_v1 = 0.0;
    if (l.w >= 0 && l.h >= 0) {
      lit_u0 = l.x > 0 ? l.x - reach : -far;
      lit_v0 = l.y > 0 ? l.y - reach : -far;
      lit_u1 = l.x + l.w < in_s.w ? l.x + l.w + reach : far;
      lit_v1 = l.y + l.h < in_s.h ? l.y + l.h + reach : far;
      trim = lit_u0 > -far || lit_v0 > -far || lit_u1 < far || lit_v1 < far;
    }
  }
  span_setup(const target& in_t, const affine& in_m, const source& in_s, colour_op op, blend_op blend, filter f)
      : span_setup(in_t, in_m, in_s, pick(blend, f, op), f) {
    colour.mul = broadcast_pixel(op.mul);
    colour.add = broadcast_pixel(op.add);
  }
};

void span_setup::cut_to_lit(const double* xs, const double* ys, int n, double width) {
  if (!trim) return;
  if (!(width < 1.0e7)) {
    trim = false;
    return;
  }
  // Far off the source, coordinates are pulled in before they are stepped
  // and would not follow the map: such polygons are drawn whole (every
  // point of a convex polygon maps within its corners' bounds).
  constexpr double far = 16000.0;
  for (int i = 0; i < n; ++i) {
    const double u = m.a * xs[i] + m.b * ys[i] + m.c, v = m.d * xs[i] + m.e * ys[i] + m.f;
    if (!(std::fabs(u) < far && std::fabs(v) < far)) {
      trim = false;
      return;
    }
  }
  // Each pixel's coordinates are stepped from its row's anchor in 16.16
  // fixed point, each step rounded by at most half a unit.
  const double slack = (width + 4.0) * (1.0 / 65536.0);
  const double ks[2] = {m.a, m.d}, bs[2] = {m.b, m.e}, cs[2] = {m.c, m.f};
  const double los[2] = {lit_u0, lit_v0}, his[2] = {lit_u1, lit_v1};
  constexpr double none = 1.0e9;
  for (int k = 0; k < 2; ++k) {
    first_at[k] = -none;
    end_at[k] = none;
    first_step[k] = end_step[k] = 0.0;
    // Along a row the coordinate k (X + 0.5) + b (Y + 0.5) + c reaches lo
    // and hi at X = (lo - c - b (Y + 0.5)) / k - 0.5 (and likewise for hi).
    // A coordinate that does not change along rows is not cut.
    if (!(std::fabs(ks[k]) > 1.0e-9)) continue;
    const double step = -bs[k] / ks[k];
    const double lo = los[k] - slack - cs[k], hi = his[k] + slack - cs[k];
    const double at_lo = lo / ks[k] - 0.5, at_hi = hi / ks[k] - 0.5;
    const bool up = ks[k] > 0.0;
    if (los[k] > -1.0e299) {
      (up ? first_at : end_at)[k] = at_lo;
      (up ? first_step : end_step)[k] = step;
    }
    if (his[k] < 1.0e299) {
      (up ? end_at : first_at)[k] = at_hi;
      (up ? end_step : first_step)[k] = step;
    }
  }
}

// floor(v) for |v| < 2^30, without a library call.
inline double fast_floor(double v) {
  constexpr double offset = 1073741824.0;  // 2^30
  return static_cast<double>(static_cast<std::int64_t>(v + offset)) - offset;
}

// Narrows the row's pixels [x0, x1) (at row centre py) to those that may
// meet texels which are not clear (a few more may stay): the others would
// blend clear texels, which leave the target as it is.
inline void trim_to_lit(const span_setup& ss, double py, int& x0, int& x1) {
  constexpr double lim = 1.0e8;
  for (int k = 0; k < 2; ++k) {
    const double a = std::clamp(ss.first_at[k] + ss.first_step[k] * py, -lim, lim);
    const double b = std::clamp(ss.end_at[k] + ss.end_step[k] * py, -lim, lim);
    x0 = std::max(x0, static_cast<int>(fast_floor(a)));
    x1 = std::min(x1, static_cast<int>(fast_floor(b)) + 2);
  }
}

// The texel coordinates at each row's anchor pixel centre, in 16.16 fixed
// point exactly as to_fixed rounds a*X + b*Y + c. Within one polygon they
// are worked out in 32.32 fixed point from one seed pixel: each pixel or row
// away from it adds at most half a unit to the error of each product, so
// the polygon's size bounds how far the value may be from the rounded one.
// Where that leaves the rounding in doubt (a value close to halfway between
// two 16.16 steps), the value is found afresh.
class anchor_steps {
 public:
  // For anchors within [x_lo - 1, x_hi + 1] on rows [row0, row1).
  anchor_steps(const affine& m, double x_lo, double x_hi, int row0, int row1, bool stepped) : m_(m) {
    if (!stepped || !(x_hi - x_lo < 1.0e6) || row1 - row0 > (1 << 20)) return;
    // Stepping is exact enough while every term stays well inside 2^20
    // texels (the double sums then err by far less than one 2^-32 step).
    const double reach_x = std::max(std::fabs(x_lo), std::fabs(x_hi)) + 2.0;
    const double reach_y = std::max(std::fabs(double(row0)), std::fabs(double(row1))) + 2.0;
    constexpr double lim = 1048576.0;
    if (!(std::fabs(m.a) * reach_x + std::fabs(m.b) * reach_y + std::fabs(m.c) < lim &&
          std::fabs(m.d) * reach_x + std::fabs(m.e) * reach_y + std::fabs(m.f) < lim))
      return;
    x0_ = static_cast<int>(fast_floor(x_lo));
    const double px = x0_ + 0.5, py = row0 + 0.5;
    // Half a 16.16 step added once here, so that a value rounds by a shift.
    constexpr std::int64_t half = std::int64_t{1} << 15;
    u0_ = round_half_away((m.a * px + m.b * py + m.c) * k_unit) + half;
    v0_ = round_half_away((m.d * px + m.e * py + m.f) * k_unit) + half;
    ka_ = round_half_away(m.a * k_unit);
    kb_ = round_half_away(m.b * k_unit);
    kd_ = round_half_away(m.d * k_unit);
    ke_ = round_half_away(m.e * k_unit);
    // The seed errs by a few units; each pixel and row away adds half a unit.
    const std::int64_t away = static_cast<std::int64_t>(x_hi - x0_) + 2 + (row1 - row0);
    band_ = k_doubt + 4 + away / 2 + 1;
    sure_ = static_cast<std::uint64_t>(0xFFFF - 2 * band_);
    stepped_ = band_ < k_band_cap;
  }

  // u and v (16.16) at pixel centre (anchor + 0.5, y + 0.5), `dy` rows
  // below the first.
  [[gnu::always_inline]] void at(int anchor, int y, std::int64_t dy, std::int64_t& u, std::int64_t& v) const {
    if (stepped_) {
      const std::int64_t dx = anchor - x0_;
      const std::int64_t hu = u0_ + ka_ * dx + kb_ * dy, hv = v0_ + kd_ * dx + ke_ * dy;
      // Sure of the rounding when the part below the 16.16 step lies in
      // [band, 0xFFFF - band], for both.
      if (static_cast<std::uint64_t>((hu & 0xFFFF) - band_) <= sure_ &&
          static_cast<std::uint64_t>((hv & 0xFFFF) - band_) <= sure_) {
        u = hu >> 16;
        v = hv >> 16;
        return;
      }
    }
    afresh(anchor, y, u, v);
  }

 private:
  static constexpr double k_unit = 4294967296.0;  // 2^32
  // to_fixed's sum rounds to 2^-12 of a 16.16 step (2^4 units here), and
  // the double sum itself errs by a few units: kept clear of ties by more.
  static constexpr std::int64_t k_doubt = 64;
  // Past this band (a polygon some thousands of pixels across) too many
  // values would be in doubt: such polygons find every one afresh.
  static constexpr std::int64_t k_band_cap = std::int64_t{1} << 12;

  [[gnu::noinline]] void afresh(int anchor, int y, std::int64_t& u, std::int64_t& v) const {
    const double px = anchor + 0.5, py = y + 0.5;
    u = to_fixed(m_.a * px + m_.b * py + m_.c);
    v = to_fixed(m_.d * px + m_.e * py + m_.f);
  }

  const affine& m_;
  bool stepped_ = false;
  int x0_ = 0;
  std::int64_t u0_ = 0, v0_ = 0, ka_ = 0, kb_ = 0, kd_ = 0, ke_ = 0, band_ = 0;
  std::uint64_t sure_ = 0;
};

// A triangle's channels (shaded across its corners) at each row's anchor,
// in 16.16 fixed point as to_fixed rounds them, found two at a time as the
// texel coordinates are, and their steps along a row.
class channel_steps {
 public:
  channel_steps(const affine* c, double x_lo, double x_hi, int row0, int row1, bool stepped)
      : pairs_{{c[0].a, c[0].b, c[0].c, c[1].a, c[1].b, c[1].c}, {c[2].a, c[2].b, c[2].c, c[3].a, c[3].b, c[3].c}},
        at_{anchor_steps(pairs_[0], x_lo, x_hi, row0, row1, stepped),
            anchor_steps(pairs_[1], x_lo, x_hi, row0, row1, stepped)} {
    for (int k = 0; k < 4; ++k) step_[k] = std::clamp<std::int64_t>(to_fixed(c[k].a), -(1 << 24), 1 << 24);
  }
  channel_steps(const channel_steps&) = delete;
  channel_steps& operator=(const channel_steps&) = delete;

  // The channels at the first pixel drawn, `skip` pixels on from the anchor.
  [[gnu::always_inline]] void at(int anchor, int y, std::int64_t dy, std::int64_t skip, span_colour& sc) const {
    std::int64_t v[4];
    at_[0].at(anchor, y, dy, v[0], v[1]);
    at_[1].at(anchor, y, dy, v[2], v[3]);
    for (int k = 0; k < 4; ++k) {
      sc.step[k] = static_cast<std::int32_t>(step_[k]);
      sc.at[k] = static_cast<std::int32_t>(std::clamp<std::int64_t>(v[k] + skip * step_[k], -(1 << 28), 1 << 28));
    }
  }

 private:
  affine pairs_[2];
  anchor_steps at_[2];
  std::int64_t step_[4];
};

// trim_to_lit's four lines in 32.32 fixed point, each found from its value
// on the polygon's first row. Each is taken a little further out than the
// line (by more than its rounding and trim_to_lit's own double sums can err
// over the polygon's rows), so a row keeps every pixel trim_to_lit keeps and
// perhaps one more, which meets clear texels only. Polygons with a line too
// steep or too far out, or too many rows, are trimmed by trim_to_lit.
class lit_steps {
 public:
  lit_steps(const span_setup& ss, int row0, int row1, bool stepped) : ss_(ss) {
    if (!ss.trim || !stepped || row1 - row0 > k_rows) return;
    const double py = row0 + 0.5;
    constexpr std::int64_t two = std::int64_t{2} << 32;
    for (int k = 0; k < 2; ++k) {
      if (!start(ss.first_at[k], ss.first_step[k], py, -k_out, first_[k]) ||
          !start(ss.end_at[k], ss.end_step[k], py, k_out + two, end_[k]))
        return;
    }
    first_switch_ = order(first_, true, row0, row1);
    end_switch_ = order(end_, false, row0, row1);
    stepped_ = true;
  }

  // Narrows row y's pixels [x0, x1) as trim_to_lit does (`dy` rows below
  // the first).
  [[gnu::always_inline]] void trim(int y, std::int64_t dy, int& x0, int& x1) const {
    if (!stepped_) {
      const std::pair<int, int> r = trim_afresh(y, x0, x1);
      x0 = r.first;
      x1 = r.second;
      return;
    }
    const std::int64_t first =
        y < first_switch_ ? first_[0].at + first_[0].step * dy : first_[1].at + first_[1].step * dy;
    const std::int64_t end = y < end_switch_ ? end_[0].at + end_[0].step * dy : end_[1].at + end_[1].step * dy;
    x0 = std::max(x0, static_cast<int>(first >> 32));
    x1 = std::min(x1, static_cast<int>(end >> 32));
  }

 private:
  struct line {
    std::int64_t at = 0, step = 0;
  };
  static constexpr double k_unit = 4294967296.0;  // 2^32
  // How far out a line is taken (2^-20 pixel), and over how many rows its
  // error (under a unit a row) stays well inside that.
  static constexpr std::int64_t k_out = std::int64_t{1} << 12;
  static constexpr int k_rows = 1 << 10;

  // The line at + step * py (+ out): false when it cannot be stepped. A line
  // that cuts nothing stays as far out as trim_to_lit takes it.
  static bool start(double at, double step, double py, std::int64_t out, line& l) {
    constexpr double lim = 1.0e8;
    if (step == 0.0 && !(std::fabs(at) < lim)) {
      l.at = (at < 0.0 ? -static_cast<std::int64_t>(lim) : static_cast<std::int64_t>(lim)) * (std::int64_t{1} << 32);
      l.step = 0;
      return true;
    }
    const double v = at + step * py;
    if (!(std::fabs(v) < 1048576.0 && std::fabs(step) < 1048576.0)) return false;
    l.at = static_cast<std::int64_t>(v * k_unit) + out;
    l.step = static_cast<std::int64_t>(step * k_unit);
    return true;
  }

  [[gnu::noinline]] std::pair<int, int> trim_afresh(int y, int x0, int x1) const {
    trim_to_lit(ss_, y + 0.5, x0, x1);
    return {x0, x1};
  }

  // Of a pair of lines only the larger (`larger`) or the smaller counts on
  // a row: puts the one that counts on the first row first and returns the
  // row from which the other counts. Where that row is a little off, the
  // line taken reaches less far in, so the row keeps more pixels.
  static int order(line* l, bool larger, int row0, int row1) {
    if (larger ? l[1].at > l[0].at : l[1].at < l[0].at) std::swap(l[0], l[1]);
    // l[0] - l[1] = (l[0].at - l[1].at) + ds * dy: overtaken when it turns.
    const double ds = static_cast<double>(l[0].step - l[1].step);
    if (larger ? !(ds < 0.0) : !(ds > 0.0)) return row1;
    const double dy = static_cast<double>(l[0].at - l[1].at) / -ds;
    if (!(dy < static_cast<double>(row1 - row0))) return row1;
    return row0 + static_cast<int>(std::ceil(dy));
  }

  const span_setup& ss_;
  bool stepped_ = false;
  line first_[2], end_[2];
  int first_switch_ = 0, end_switch_ = 0;
};

// How many rows ahead a span asks for the target pixels it will draw.
constexpr int k_prefetch_rows = 2;

// Whether every texel coordinate the polygon's rows step through lies
// within the bounds the loops must keep to, so that no row needs testing.
// A convex polygon's pixel centres map within the bounds of its corners'
// coordinates. Where rows are cut to the lit texels, a pixel kept reaches at
// most one pixel's change of the coordinate (and the cut's slack) past the
// lit rectangle on a side that is cut. A row's stepped coordinates stray
// from the map by half a 16.16 unit for the anchor's rounding and half a
// unit a pixel along the row, and a centre found inside may lie a hair
// (under 2^-21 pixel) outside an edge: the margin covers all three.
bool maps_inside(const span_setup& ss, const double* xs, const double* ys, int n, double width) {
  const affine& m = ss.m;
  if (!(width < 1.0e5)) return false;
  double lo[2] = {1.0e300, 1.0e300}, hi[2] = {-1.0e300, -1.0e300};
  for (int i = 0; i < n; ++i) {
    const double c[2] = {m.a * xs[i] + m.b * ys[i] + m.c, m.d * xs[i] + m.e * ys[i] + m.f};
    for (int k = 0; k < 2; ++k) {
      lo[k] = std::min(lo[k], c[k]);
      hi[k] = std::max(hi[k], c[k]);
    }
  }
  if (ss.trim) {
    // As cut_to_lit takes the lines, and a little more for the steps.
    const double slack = (width + 4.0) * (1.0 / 65536.0) + 1.0e-6;
    const double steps[2] = {std::fabs(m.a), std::fabs(m.d)};
    const double lit_lo[2] = {ss.lit_u0, ss.lit_v0}, lit_hi[2] = {ss.lit_u1, ss.lit_v1};
    for (int k = 0; k < 2; ++k) {
      if (!(steps[k] > 1.0e-9)) continue;
      const double past = slack + steps[k] * (1.0 + 1.0e-3);
      if (lit_lo[k] > -1.0e299) lo[k] = std::max(lo[k], lit_lo[k] - past);
      if (lit_hi[k] < 1.0e299) hi[k] = std::min(hi[k], lit_hi[k] + past);
    }
  }
  const double along = 16.0 + (width + 4.0) * 0.5;
  const double mu = along + std::fabs(m.a) * 0.0625, mv = along + std::fabs(m.d) * 0.0625;
  return lo[0] * k_one >= static_cast<double>(ss.umin) + mu && hi[0] * k_one <= static_cast<double>(ss.umax) - mu &&
         lo[1] * k_one >= static_cast<double>(ss.vmin) + mv && hi[1] * k_one <= static_cast<double>(ss.vmax) - mv;
}

// Coordinates far outside (a span that misses the source by a lot) are
// pulled in before they are stepped in 32 bits.
inline std::int32_t narrow32(std::int64_t c) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(c, -(1ll << 30), 1ll << 30));
}

// How far apart the polygon's corners lie across.
double width_of(const double* xs, int n) {
  const auto [lo, hi] = std::minmax_element(xs, xs + n);
  return *hi - *lo;
}

bool usable(const target& t, const source& s) {
  return t.px && s.px && s.w > 0 && s.h > 0 && s.w < 32768 && s.h < 32768 && !t.clip.empty();
}

}  // namespace

namespace {

// The rows of pixels a convex polygon of `n` (3 or 4) corners covers within
// the target's clip rows, and each row's span [lo, hi) of pixels whose
// centres the polygon holds; or a rectangle's rows, every one the same span.
class row_spans {
 public:
  row_spans(const target& t, const double* xs, const double* ys, int n, bool stepped) {
    // Winding: inside is to the left of every edge when the area is positive.
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      area += xs[i] * ys[j] - xs[j] * ys[i];
    }
    if (!(std::fabs(area) > 1e-9) || !std::isfinite(area)) return;
    const double sign = area > 0.0 ? 1.0 : -1.0;
    double y_lo = ys[0], y_hi = ys[0];
    for (int i = 1; i < n; ++i) {
      y_lo = std::min(y_lo, ys[i]);
      y_hi = std::max(y_hi, ys[i]);
    }
    // Rows whose centres lie within the polygon's height.
    row0_ = std::max(t.clip.y, static_cast<int>(std::clamp(std::ceil(y_lo - 0.5), -1.0e7, 1.0e7)));
    row1_ = std::min(t.clip.y + t.clip.h, static_cast<int>(std::clamp(std::floor(y_hi - 0.5) + 1.0, -1.0e7, 1.0e7)));
    if (row1_ <= row0_) return;
    // A point is inside when it lies left of every edge (for a positive
    // area): sign * cross(edge, point - edge start) > 0, written per edge as
    // A x + B y + C > 0.
    // Each edge is sorted once into the left edges (which bound a row's span
    // from the left), the right edges and the horizontal ones.
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      const double dx = xs[j] - xs[i], dy = ys[j] - ys[i];
      const double ea = -sign * dy, eb = sign * dx, ec = sign * (dy * xs[i] - dx * ys[i]);
      if (ea == 0.0) {
        flat_[n_flat_++] = {eb, ec, eb > 0.0};
      } else if (ea > 0.0) {
        left_[n_left_++] = {-eb / ea, -ec / ea};
      } else {
        right_[n_right_++] = {-eb / ea, -ec / ea};
      }
    }
    // Steps err by half a unit a row, the first value by a few; fast_ceil
    // itself settles values within 2^-23 (2^9 units) above a whole number
    // onto it.
    doubt_ = static_cast<std::int64_t>(row1_ - row0_) + 1024;
    doubt2_ = static_cast<std::uint64_t>(2 * doubt_);
    const double yc0 = row0_ + 0.5, yc1 = row1_ - 0.5;
    bool steps = stepped && n_left_ <= 2 && n_right_ <= 2;
    for (int i = 0; i < n_left_; ++i) steps = steps && start(left_[i], yc0, yc1);
    for (int i = 0; i < n_right_; ++i) steps = steps && start(right_[i], yc0, yc1);
    if (steps) {
      sides_ = true;
      bounding(left_, n_left_, true, lo_side_);
      bounding(right_, n_right_, false, hi_side_);
    }
  }

  // Rows [r.y, r.y + r.h) within the clip, each the span [r.x, r.x + r.w).
  row_spans(const target& t, const irect& r)
      : row0_(std::max(r.y, t.clip.y)), row1_(std::min(r.y + r.h, t.clip.y + t.clip.h)), lo0_(r.x), hi0_(r.x + r.w) {}

  int first() const { return row0_; }
  int end() const { return row1_; }
  bool empty() const { return row1_ <= row0_; }

  // Row y's span (y from first() up to end(), `dy` rows below the first).
  [[gnu::always_inline]] bool span(int y, std::int64_t dy, int& lo, int& hi) const {
    bool empty = false;
    if (n_flat_ > 0) {
      const double yc = y + 0.5;
      for (int i = 0; i < n_flat_; ++i) {
        const double b = flat_[i].b * yc + flat_[i].c;
        empty = empty || b < 0.0 || (b == 0.0 && !flat_[i].owns_row);
      }
    }
    if (sides_) {
      // (Stepped crossings lie well within lo0_ and hi0_.)
      lo = side_crossing<true>(lo_side_, y, dy);
      hi = side_crossing<false>(hi_side_, y, dy);
    } else {
      lo = lo0_;
      hi = hi0_;
      const double yc = y + 0.5;
      for (int i = 0; i < n_left_; ++i) lo = std::max(lo, crossing(left_[i], yc));
      for (int i = 0; i < n_right_; ++i) hi = std::min(hi, crossing(right_[i], yc));
    }
    return !empty && lo < hi;
  }

 private:
  static constexpr double k_unit = 4294967296.0;  // 2^32
  static constexpr std::int64_t k_frac = (std::int64_t{1} << 32) - 1;
  // An edge crossing rows at x = slope * y + at0. Its x - 0.5 on a row is
  // found in 32.32 fixed point from its value on the first row (`at`) and
  // its change a row (`step`) while it stays small enough for that to err by
  // far less than one unit a row; rows whose crossing lies too close to a
  // pixel boundary for that value to settle it are found afresh.
  struct slanted {
    double slope, at0;
    std::int64_t at = 0, step = 0;
  };
  struct level {
    double b, c;    // b * y + c: above zero inside
    bool owns_row;  // a horizontal edge with the polygon below it owns its row
  };
  // The one or two edges that bound one side of the spans: the polygon is
  // convex, so `e[0]` bounds the rows above `band0`, `e[1]` those from
  // `band1` on, and only between (near the corner they share) are both
  // found. Far enough from the corner the other edge's line lies outside by
  // much more than either crossing can err, so it would not change the
  // span.
  struct side {
    slanted e[2];
    int band0, band1;
  };

  bool start(slanted& e, double yc0, double yc1) const {
    constexpr double lim = 1048576.0;  // 2^20
    const double reach = std::fabs(e.slope) * std::max(std::fabs(yc0), std::fabs(yc1)) + std::fabs(e.at0);
    if (!(reach < lim)) return false;
    e.at = round_half_away((e.slope * yc0 + e.at0 - 0.5) * k_unit);
    e.step = round_half_away(e.slope * k_unit);
    return true;
  }

  // Sorts a side's edges (lower bounds when `left`, upper ones otherwise).
  void bounding(const slanted* edges, int n, bool left, side& sd) const {
    sd.e[0] = sd.e[1] = edges[0];
    sd.band0 = sd.band1 = row1_;
    if (n < 2) return;
    const slanted& p = edges[0];
    const slanted& q = edges[1];
    sd.e[1] = q;
    sd.band0 = row0_;
    const double ds = p.slope - q.slope;
    // Where the lines meet; above it p - q = ds (y - meet) has the sign of -ds.
    const double meet = (q.at0 - p.at0) / ds;
    // Within `near` rows of it the lines are within 2^-20 pixel of each other.
    const double near = 1.0 / (1048576.0 * std::fabs(ds)) + 1.0;
    if (!(std::fabs(meet) < 1.0e7 && near < 1.0e7)) return;
    const bool p_above = left ? ds < 0.0 : ds > 0.0;
    sd.e[0] = p_above ? p : q;
    sd.e[1] = p_above ? q : p;
    const int from = static_cast<int>(std::floor(meet - near - 0.5)) - 1;
    const int to = static_cast<int>(std::ceil(meet + near - 0.5)) + 1;
    sd.band0 = std::clamp(from, row0_, row1_);
    sd.band1 = std::clamp(to, sd.band0, row1_);
  }

  // The edge crosses the row at x: a left edge owns the centres on it
  // (x + 0.5 >= x_edge), a right edge does not (x + 0.5 < x_edge); either
  // way the span ends at ceil(x_edge - 0.5).
  static int crossing(const slanted& e, double yc) {
    return static_cast<int>(fast_ceil(std::clamp(e.slope * yc + e.at0, -1.0e8, 1.0e8) - 0.5));
  }
  [[gnu::always_inline]] int stepped_crossing(const slanted& e, int y, std::int64_t dy) const {
    const std::int64_t f = e.at + e.step * dy;
    if (static_cast<std::uint64_t>((f + doubt_) & k_frac) > doubt2_) return static_cast<int>((f + k_frac) >> 32);
    return crossing_afresh(e, y);
  }
  [[gnu::noinline]] static int crossing_afresh(const slanted& e, int y) { return crossing(e, y + 0.5); }
  template <bool Left>
  [[gnu::always_inline]] int side_crossing(const side& sd, int y, std::int64_t dy) const {
    if (y < sd.band0) return stepped_crossing(sd.e[0], y, dy);
    if (y >= sd.band1) return stepped_crossing(sd.e[1], y, dy);
    const int a = stepped_crossing(sd.e[0], y, dy), b = stepped_crossing(sd.e[1], y, dy);
    return Left ? std::max(a, b) : std::min(a, b);
  }

  int row0_ = 0, row1_ = 0;
  int lo0_ = -100000000, hi0_ = 100000000;
  slanted left_[4], right_[4];
  level flat_[4];
  int n_left_ = 0, n_right_ = 0, n_flat_ = 0;
  std::int64_t doubt_ = 0;
  std::uint64_t doubt2_ = 0;
  bool sides_ = false;
  side lo_side_{}, hi_side_{};
};

// Draws each row's pixels of the span the polygon holds, within the clip
// and, where the source tells its lit texels, cut to those that may meet
// them. The texel coordinates are found at the row's anchor (where its span
// starts, whatever clips it) and stepped from there, so a pixel samples the
// same texel however the span is cut. `all_inside`: every row's coordinates
// are known to lie inside the source, so no row is tested.
template <span_fn Clamped, span_fn Inside, bool Shaded>
void draw_rows(const span_setup& ss, const row_spans& rows, const anchor_steps& at, const lit_steps& lit,
               const channel_steps* channels, bool all_inside) {
  const target& t = ss.t;
  const source& s = ss.s;
  const int clip_x0 = t.clip.x, clip_x1 = t.clip.x + t.clip.w;
  const int ahead_end = t.clip.y + t.clip.h - k_prefetch_rows;
  const std::ptrdiff_t stride = t.stride;
  const std::int64_t du = ss.du, dv = ss.dv;
  const std::int64_t umin = ss.umin, umax = ss.umax, vmin = ss.vmin, vmax = ss.vmax;
  const std::uint64_t u_range = static_cast<std::uint64_t>(umax - umin);
  const std::uint64_t v_range = static_cast<std::uint64_t>(vmax - vmin);
  const bool trim = ss.trim;
  row_coords rc{0,
                0,
                narrow32(du),
                narrow32(dv),
                static_cast<std::int32_t>(umin),
                static_cast<std::int32_t>(umax),
                static_cast<std::int32_t>(vmin),
                static_cast<std::int32_t>(vmax),
                false};
  std::uint32_t* line = t.px + static_cast<std::ptrdiff_t>(rows.first() - t.y0) * stride;
  for (int y = rows.first(); y < rows.end(); ++y, line += stride) {
    const std::int64_t dy = y - rows.first();
    int lo, hi;
    if (!rows.span(y, dy, lo, hi)) continue;
    int x0 = std::max(lo, clip_x0), x1 = std::min(hi, clip_x1);
    if (x1 <= x0) continue;
    if (trim) {
      lit.trim(y, dy, x0, x1);
      if (x1 <= x0) continue;
    }
    std::int64_t u, v;
    at.at(lo, y, dy, u, v);
    const std::int64_t skip = x0 - lo;
    u += skip * du;
    v += skip * dv;
    const int n = x1 - x0;
    std::uint32_t* dst = line + (x0 - t.x0);
    // The rows below are drawn next, over nearly the same pixels: ask for
    // them now, so that the edge of the next span (whose target pixels are
    // read) does not wait for memory. Only the ends are asked for: the
    // middle of a span is the one its neighbour row has just drawn or will
    // stream through anyway.
    if (y < ahead_end) {
      const std::uint32_t* ahead = dst + k_prefetch_rows * stride;
      __builtin_prefetch(ahead, 1);
      __builtin_prefetch(ahead + n - 1, 1);
    }
    span_colour shaded;
    if constexpr (Shaded) {
      shaded.flash = ss.colour.flash;
      channels->at(lo, y, dy, skip, shaded);
    }
    const span_colour& colour = Shaded ? shaded : ss.colour;
    if (all_inside) {
      rc.u = static_cast<std::int32_t>(u);
      rc.v = static_cast<std::int32_t>(v);
      Inside(dst, n, s, rc, colour);
    } else {
      // When the row's first and last coordinates lie inside the source,
      // so do all between (each tested as unsigned: below the bound wraps
      // past the range).
      const std::int64_t u_end = u + du * (n - 1), v_end = v + dv * (n - 1);
      const bool inside = static_cast<std::uint64_t>(u - umin) <= u_range &&
                          static_cast<std::uint64_t>(u_end - umin) <= u_range &&
                          static_cast<std::uint64_t>(v - vmin) <= v_range &&
                          static_cast<std::uint64_t>(v_end - vmin) <= v_range;
      if (inside) {
        rc.u = static_cast<std::int32_t>(u);
        rc.v = static_cast<std::int32_t>(v);
        rc.clamp = false;
        Inside(dst, n, s, rc, colour);
      } else {
        rc.u = narrow32(u);
        rc.v = narrow32(v);
        rc.clamp = true;
        Clamped(dst, n, s, rc, colour);
      }
    }
  }
}

template <span_fn Clamped, span_fn Inside, bool Shaded>
void draw_polygon(const span_setup& ss, const row_spans& rows, const double* xs, const double* ys, int n,
                  bool stepped) {
  if (rows.empty()) return;
  const auto [x_lo, x_hi] = std::minmax_element(xs, xs + n);
  const anchor_steps at(ss.m, *x_lo, *x_hi, rows.first(), rows.end(), stepped);
  const lit_steps lit(ss, rows.first(), rows.end(), stepped);
  const bool all_inside = stepped && maps_inside(ss, xs, ys, n, *x_hi - *x_lo);
  if constexpr (Shaded) {
    const channel_steps channels(ss.channels, *x_lo, *x_hi, rows.first(), rows.end(), stepped);
    draw_rows<Clamped, Inside, Shaded>(ss, rows, at, lit, &channels, all_inside);
  } else {
    draw_rows<Clamped, Inside, Shaded>(ss, rows, at, lit, nullptr, all_inside);
  }
}

}  // namespace

void fill_polygon(const target& t, const double* xs, const double* ys, int n, const affine& m, const source& s,
                  colour_op op, blend_op blend, filter f, row_setup rs) {
  if (!usable(t, s) || n < 3 || n > 4) return;
  span_setup ss(t, m, s, op, blend, f);
  ss.cut_to_lit(xs, ys, n, width_of(xs, n));
  const bool stepped = rs == row_setup::stepped;
  row_spans rows(t, xs, ys, n, stepped);
  ss.fns.draw(ss, rows, xs, ys, n, stepped);
}

void fill_shaded_triangle(const target& t, const double* xs, const double* ys, const std::uint32_t* colours,
                          std::uint32_t flash, const affine& m, const source& s, blend_op blend, filter f,
                          row_setup rs) {
  if (!usable(t, s)) return;
  // Each channel (from the lowest byte up) as a map of the pixel through
  // the three corners.
  const double x1 = xs[1] - xs[0], y1 = ys[1] - ys[0], x2 = xs[2] - xs[0], y2 = ys[2] - ys[0];
  const double det = x1 * y2 - x2 * y1;
  if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return;
  affine channels[4];
  for (int k = 0; k < 4; ++k) {
    auto ch = [&](int i) { return static_cast<double>((colours[i] >> (8 * k)) & 255u); };
    const double c0 = ch(0), c1 = ch(1) - c0, c2 = ch(2) - c0;
    affine& c = channels[k];
    c.a = (c1 * y2 - c2 * y1) / det;
    c.b = (c2 * x1 - c1 * x2) / det;
    c.c = c0 - c.a * xs[0] - c.b * ys[0];
    if (!std::isfinite(c.a + c.b + c.c)) return;
  }
  span_setup ss(t, m, s, pick_shaded(blend, f), f);
  ss.channels = channels;
  ss.colour.flash = flash & 0xFFFFFFu;
  ss.cut_to_lit(xs, ys, 3, width_of(xs, 3));
  const bool stepped = rs == row_setup::stepped;
  row_spans rows(t, xs, ys, 3, stepped);
  ss.fns.draw(ss, rows, xs, ys, 3, stepped);
}

namespace {

// The texels row[cols[k]] of four columns.
inline u32x4 table_texels(const std::uint32_t* row, const int* cols) {
  return u32x4{row[cols[0]], row[cols[1]], row[cols[2]], row[cols[3]]};
}

template <shading S>
void table_rows(const target& t, const irect& r, const int* cols, const int* rows, const source& s, colour_op op) {
  const int x0 = std::max(r.x, t.clip.x), x1 = std::min(r.x + r.w, t.clip.x + t.clip.w);
  const int y0 = std::max(r.y, t.clip.y), y1 = std::min(r.y + r.h, t.clip.y + t.clip.h);
  if (x1 <= x0 || y1 <= y0) return;
  const u16x16 mul = broadcast_pixel(op.mul), add = broadcast_pixel(op.add);
  const bool solid = solid_item<S>(mul);
  const int* col = cols + (x0 - r.x);
  const int n = x1 - x0;
  std::uint32_t tex[4];
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* row = s.px + rows[y - r.y];
    std::uint32_t* dst = t.px + static_cast<std::ptrdiff_t>(y - t.y0) * t.stride + (x0 - t.x0);
    int i = 0;
#if defined(CM_RASTER_AVX2_BUILD)
    // Eight at a time, as nearest_span takes them: one test passes over
    // eight clear texels, one store puts eight opaque plain ones, and a
    // group of both kinds is blended as two fours (over a clear texel the
    // blend leaves the pixel, over an opaque one of a solid item it takes
    // the texel: what put's shortcuts give).
    for (; i + 8 <= n; i += 8) {
      u32x8 at;
      std::memcpy(&at, col + i, 32);
      const u32x8 t8 = texels_at(row, at);
      if (all_clear(t8)) continue;
      if constexpr (S == shading::plain) {
        if (all_opaque(t8)) {
          std::memcpy(dst + i, &t8, 32);
          continue;
        }
      }
      u32x4 d0, d1;
      std::memcpy(&d0, dst + i, 16);
      std::memcpy(&d1, dst + i + 4, 16);
      d0 = shade<blend_op::over, S>(__builtin_shufflevector(t8, t8, 0, 1, 2, 3), d0, mul, add);
      d1 = shade<blend_op::over, S>(__builtin_shufflevector(t8, t8, 4, 5, 6, 7), d1, mul, add);
      std::memcpy(dst + i, &d0, 16);
      std::memcpy(dst + i + 4, &d1, 16);
    }
#endif
    for (; i + 4 <= n; i += 4) {
      put<blend_op::over, S, false>(dst + i, 4, table_texels(row, col + i), mul, add, solid);
    }
    if (i < n) {
      for (int k = 0; k < 4; ++k) tex[k] = row[col[std::min(i + k, n - 1)]];
      put<blend_op::over, S>(dst + i, n - i, tex, mul, add, solid);
    }
  }
}

}  // namespace

void fill_table(const target& t, const irect& r, const int* cols, const int* rows, const source& s, colour_op op) {
  if (!usable(t, s)) return;
  if (op.plain()) {
    table_rows<shading::plain>(t, r, cols, rows, s, op);
  } else if (op.add == 0) {
    table_rows<shading::mul>(t, r, cols, rows, s, op);
  } else {
    table_rows<shading::mul_add>(t, r, cols, rows, s, op);
  }
}

void fill_rect(const target& t, const irect& r, const affine& m, const source& s, colour_op op, blend_op blend,
               filter f) {
  if (!usable(t, s)) return;
  span_setup ss(t, m, s, op, blend, f);
  const double xs[4] = {double(r.x), double(r.x + r.w), double(r.x + r.w), double(r.x)};
  const double ys[4] = {double(r.y), double(r.y), double(r.y + r.h), double(r.y + r.h)};
  ss.cut_to_lit(xs, ys, 4, r.w);
  row_spans rows(t, r);
  ss.fns.draw(ss, rows, xs, ys, 4, true);
}

const loop_set loops = {&fill_polygon, &fill_shaded_triangle, &fill_table, &fill_rect};

}  // namespace engine::raster::CM_RASTER_BUILD

#if defined(CM_RASTER_AVX2_BUILD)
#pragma GCC pop_options
#endif
#undef CM_RASTER_BUILD
