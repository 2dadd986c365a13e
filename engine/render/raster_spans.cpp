#include "engine/render/raster_builds.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
// x / 255 rounded to nearest, for x <= 255 * 255 (exact).
inline u16x16 div255(u16x16 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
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
    using i64x4 = long long __attribute__((vector_size(32)));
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

// Nearest texels of one row, four at a time; the last group (whose spare
// lanes would step past the span) always clamps.
template <blend_op B, shading S, bool Clamp, class Colour>
void nearest_span(std::uint32_t* dst, int n, const source& s, row_coords rc, const span_colour& sc) {
  std::uint32_t tex[4];
  const std::uint32_t* px = s.px;
  const int stride = s.stride;
  Colour col(sc);
  std::int32_t u = rc.u, v = rc.v;
  int i = 0;
  if (rc.dv == 0 && !Clamp) {
    // Along a texel row (unturned): one row of the source.
    const std::uint32_t* row = px + static_cast<std::ptrdiff_t>(v >> 16) * stride;
    for (; i + 4 <= n; i += 4, col.next())
      put<B, S, false>(dst + i, 4, row_texels(row, u, rc.du), col.mul, col.add, col.solid);
  } else if (!Clamp) {
    // Turned: four texel coordinates and offsets at a time (every one of
    // them inside the source, so none is negative and none wraps).
    const std::uint32_t du = static_cast<std::uint32_t>(rc.du), dv = static_cast<std::uint32_t>(rc.dv);
    const std::uint32_t u0 = static_cast<std::uint32_t>(u), v0 = static_cast<std::uint32_t>(v);
    u32x4 uu = {u0, u0 + du, u0 + 2 * du, u0 + 3 * du};
    u32x4 vv = {v0, v0 + dv, v0 + 2 * dv, v0 + 3 * dv};
    const std::uint32_t rows = static_cast<std::uint32_t>(stride);
    for (; i + 4 <= n; i += 4, col.next()) {
      const u32x4 at = texel_offsets(uu >> 16, vv >> 16, rows);
      uu += 4 * du;
      vv += 4 * dv;
      put<B, S, false>(dst + i, 4, texels_at(px, at), col.mul, col.add, col.solid);
    }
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

// The loops for one blend, filter and shading: [clamped, unclamped].
struct span_pair {
  span_fn clamped, inside;
};

template <blend_op B, shading S, class Colour = flat_colour<S>>
span_pair pair_for(filter f) {
  switch (f) {
    case filter::bilinear:
      return {&bilinear_span<B, S, true, false, Colour>, &bilinear_span<B, S, false, false, Colour>};
    case filter::bilinear_clear_edges:
      return {&bilinear_span<B, S, true, true, Colour>, &bilinear_span<B, S, false, true, Colour>};
    case filter::nearest: break;
  }
  return {&nearest_span<B, S, true, Colour>, &nearest_span<B, S, false, Colour>};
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
// point exactly as to_fixed rounds a*X + b*Y + c: stepped from the last
// anchor in 32.32 fixed point, with a bound on how far the stepped value may
// be from the rounded one; where that leaves the rounding in doubt (a value
// close to halfway between two 16.16 steps) or the bound grows, the value is
// found afresh.
class anchor_steps {
 public:
  anchor_steps(const affine& m, const irect& clip, bool stepped) : m_(m) {
    // Stepping is exact enough while every term stays well inside 2^20
    // texels (the double sums then err by far less than one 2^-32 step).
    const double reach_x = std::max(std::fabs(double(clip.x)), std::fabs(double(clip.x) + clip.w)) + 2.0;
    const double reach_y = std::max(std::fabs(double(clip.y)), std::fabs(double(clip.y) + clip.h)) + 2.0;
    const double lim = 1048576.0;
    stepped_ = stepped && std::fabs(m.a) * reach_x + std::fabs(m.b) * reach_y + std::fabs(m.c) < lim &&
               std::fabs(m.d) * reach_x + std::fabs(m.e) * reach_y + std::fabs(m.f) < lim;
    if (stepped_) {
      ka_ = std::llround(m.a * k_unit);
      kb_ = std::llround(m.b * k_unit);
      kd_ = std::llround(m.d * k_unit);
      ke_ = std::llround(m.e * k_unit);
    }
  }

  // u and v (16.16) at pixel centre (anchor + 0.5, y + 0.5).
  void at(int anchor, int y, std::int64_t& u, std::int64_t& v) {
    if (seeded_) {
      const std::int64_t dx = anchor - x_, dy = y - y_;
      uf_ += ka_ * dx + kb_ * dy;
      vf_ += kd_ * dx + ke_ * dy;
      // Each step's two products err by at most half a unit each.
      err_ += (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
      x_ = anchor;
      y_ = y;
      if (err_ < k_err_cap && rounds(uf_, u) && rounds(vf_, v)) return;
    }
    const double px = anchor + 0.5, py = y + 0.5;
    const double ud = m_.a * px + m_.b * py + m_.c, vd = m_.d * px + m_.e * py + m_.f;
    u = to_fixed(ud);
    v = to_fixed(vd);
    if (!stepped_) return;
    uf_ = std::llround(ud * k_unit);
    vf_ = std::llround(vd * k_unit);
    err_ = 4;
    x_ = anchor;
    y_ = y;
    seeded_ = true;
  }

 private:
  static constexpr double k_unit = 4294967296.0;  // 2^32
  static constexpr std::int64_t k_err_cap = 1 << 12;
  // to_fixed's sum rounds to 2^-12 of a 16.16 step (2^4 units here), and
  // the double sum itself errs by a few units: kept clear of ties by more.
  static constexpr std::int64_t k_doubt = 64;

  // The 16.16 value of f (in 2^-32 units) rounded to nearest, when f is far
  // enough from halfway for the rounding to be sure.
  bool rounds(std::int64_t f, std::int64_t& out) const {
    const std::int64_t h = f + (std::int64_t{1} << 15);
    const std::int64_t frac = h & 0xFFFF;
    const std::int64_t band = err_ + k_doubt;
    if (frac < band || frac > 0xFFFF - band) return false;
    out = h >> 16;
    return true;
  }

  const affine& m_;
  bool stepped_ = false, seeded_ = false;
  std::int64_t ka_ = 0, kb_ = 0, kd_ = 0, ke_ = 0;
  std::int64_t uf_ = 0, vf_ = 0, err_ = 0;
  int x_ = 0, y_ = 0;
};

// trim_to_lit's four lines stepped from row to row in 32.32 fixed point.
// Each is taken a little further out than the line (by more than the steps
// and trim_to_lit's own double sums can err), so a row keeps every pixel
// trim_to_lit keeps and perhaps one more, which meets clear texels only. A
// line too steep or too far out for the steps is found as trim_to_lit
// finds it.
class lit_steps {
 public:
  lit_steps(const span_setup& ss, bool stepped) : ss_(ss), stepped_(stepped) {}
  bool stepped() const { return stepped_; }

  void trim(int y, int& x0, int& x1) {
    const std::int64_t dy = seeded_ ? static_cast<std::int64_t>(y) - y_ : 0;
    if (!seeded_ || dy < 0 || err_ + dy > k_err_cap) {
      seed(y);
    } else {
      err_ += dy;
      for (line* l : {&first_[0], &first_[1], &end_[0], &end_[1]}) l->at += l->step * dy;
    }
    y_ = y;
    const double py = y + 0.5;
    for (int k = 0; k < 2; ++k) {
      const int a = first_[k].on ? static_cast<int>((first_[k].at - k_out) >> 32)
                                 : floor_at(ss_.first_at[k], ss_.first_step[k], py);
      const int b = end_[k].on ? static_cast<int>((end_[k].at + k_out) >> 32)
                               : floor_at(ss_.end_at[k], ss_.end_step[k], py);
      x0 = std::max(x0, a);
      x1 = std::min(x1, b + 2);
    }
  }

 private:
  struct line {
    std::int64_t at = 0, step = 0;
    bool on = false;
  };
  static constexpr double k_unit = 4294967296.0;  // 2^32
  // How far out a line is taken (2^-20 pixel), and how much stepping error
  // (a unit a row at most) may build up before the lines are found afresh.
  static constexpr std::int64_t k_out = std::int64_t{1} << 12;
  static constexpr std::int64_t k_err_cap = std::int64_t{1} << 10;

  static int floor_at(double at, double step, double py) {
    constexpr double lim = 1.0e8;
    return static_cast<int>(fast_floor(std::clamp(at + step * py, -lim, lim)));
  }
  static line start(double at, double step, double py) {
    line l;
    const double v = at + step * py;
    if (!(std::fabs(v) < 1048576.0 && std::fabs(step) < 1048576.0)) return l;
    l.at = static_cast<std::int64_t>(v * k_unit);
    l.step = static_cast<std::int64_t>(step * k_unit);
    l.on = true;
    return l;
  }
  void seed(int y) {
    const double py = y + 0.5;
    for (int k = 0; k < 2; ++k) {
      first_[k] = start(ss_.first_at[k], ss_.first_step[k], py);
      end_[k] = start(ss_.end_at[k], ss_.end_step[k], py);
    }
    err_ = 0;
    seeded_ = true;
  }

  const span_setup& ss_;
  bool stepped_;
  line first_[2], end_[2];
  std::int64_t err_ = 0;
  int y_ = 0;
  bool seeded_ = false;
};

// How many rows ahead a span asks for the target pixels it will draw.
constexpr int k_prefetch_rows = 2;

// One row's pixels [x0, x1) at row y. The texel coordinates are found at
// `anchor` (where the row's span starts, whatever clips it) and stepped from
// there, so a pixel samples the same texel however the span is cut.
template <bool Shaded>
[[gnu::always_inline]] inline void draw_row(const span_setup& ss, anchor_steps& at, lit_steps& lit, int y,
                                            int anchor, int x0, int x1) {
  const target& t = ss.t;
  x0 = std::max(x0, t.clip.x);
  x1 = std::min(x1, t.clip.x + t.clip.w);
  if (x1 <= x0) return;
  const double px = anchor + 0.5, py = y + 0.5;
  if (ss.trim) {
    if (lit.stepped()) {
      lit.trim(y, x0, x1);
    } else {
      trim_to_lit(ss, py, x0, x1);
    }
    if (x1 <= x0) return;
  }
  const std::int64_t du = ss.du, dv = ss.dv;
  const std::int64_t skip = x0 - anchor;
  std::int64_t u, v;
  at.at(anchor, y, u, v);
  u += skip * du;
  v += skip * dv;
  span_colour shaded;
  if constexpr (Shaded) {
    // The channels at the first pixel drawn, stepped from the anchor as the
    // texel coordinates are.
    shaded.flash = ss.colour.flash;
    for (int k = 0; k < 4; ++k) {
      const affine& c = ss.channels[k];
      const std::int64_t step = std::clamp<std::int64_t>(to_fixed(c.a), -(1 << 24), 1 << 24);
      const std::int64_t at = to_fixed(c.a * px + c.b * py + c.c) + skip * step;
      shaded.step[k] = static_cast<std::int32_t>(step);
      shaded.at[k] = static_cast<std::int32_t>(std::clamp<std::int64_t>(at, -(1 << 28), 1 << 28));
    }
  }
  const std::int64_t umin = ss.umin, umax = ss.umax, vmin = ss.vmin, vmax = ss.vmax;
  const std::int64_t n = x1 - x0;
  const std::int64_t u_end = u + du * (n - 1), v_end = v + dv * (n - 1);
  const bool inside = u >= umin && u <= umax && v >= vmin && v <= vmax && u_end >= umin && u_end <= umax &&
                      v_end >= vmin && v_end <= vmax;
  // Coordinates far outside (a span that misses the source by a lot) are
  // pulled in before they are stepped in 32 bits.
  auto narrow32 = [](std::int64_t c) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(c, -(1ll << 30), 1ll << 30)); };
  const row_coords rc{narrow32(u),
                      narrow32(v),
                      narrow32(du),
                      narrow32(dv),
                      static_cast<std::int32_t>(umin),
                      static_cast<std::int32_t>(umax),
                      static_cast<std::int32_t>(vmin),
                      static_cast<std::int32_t>(vmax),
                      !inside};
  std::uint32_t* dst = t.px + static_cast<std::ptrdiff_t>(y - t.y0) * t.stride + (x0 - t.x0);
  // The rows below are drawn next, over nearly the same pixels: ask for
  // them now, so that the edge of the next span (whose target pixels are
  // read) does not wait for memory.
  // Only the ends are asked for: the middle of a span is the one its
  // neighbour row has just drawn or will stream through anyway.
  if (y + k_prefetch_rows < t.clip.y + t.clip.h) {
    const std::uint32_t* ahead = dst + static_cast<std::ptrdiff_t>(k_prefetch_rows) * t.stride;
    __builtin_prefetch(ahead, 1);
    __builtin_prefetch(ahead + n - 1, 1);
  }
  const span_fn fn = inside ? ss.fns.inside : ss.fns.clamped;
  if constexpr (Shaded) {
    fn(dst, static_cast<int>(n), ss.s, rc, shaded);
  } else {
    fn(dst, static_cast<int>(n), ss.s, rc, ss.colour);
  }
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

// Calls row(y, x0, x1) for each row of pixels [x0, x1) whose centres the
// convex polygon of `n` (3 or 4) corners holds, within the target's clip
// rows.
template <class Row>
void walk_rows(const target& t, const double* xs, const double* ys, int n, bool stepped, Row&& row) {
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
  const int row0 = std::max(t.clip.y, static_cast<int>(std::clamp(std::ceil(y_lo - 0.5), -1.0e7, 1.0e7)));
  const int row1 =
      std::min(t.clip.y + t.clip.h, static_cast<int>(std::clamp(std::floor(y_hi - 0.5) + 1.0, -1.0e7, 1.0e7)));
  if (row1 <= row0) return;
  // A point is inside when it lies left of every edge (for a positive
  // area): sign * cross(edge, point - edge start) > 0, written per edge as
  // A x + B y + C > 0.
  // Each edge is sorted once into the left edges (which bound a row's span
  // from the left), the right edges and the horizontal ones.
  struct slanted {
    double slope, at0;  // where the edge crosses a row: x = slope * y + at0
  };
  struct level {
    double b, c;  // b * y + c: above zero inside
    bool owns_row;  // a horizontal edge with the polygon below it owns its row
  };
  slanted left[4], right[4];
  level flat[4];
  int n_left = 0, n_right = 0, n_flat = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double dx = xs[j] - xs[i], dy = ys[j] - ys[i];
    const double ea = -sign * dy, eb = sign * dx, ec = sign * (dy * xs[i] - dx * ys[i]);
    if (ea == 0.0) {
      flat[n_flat++] = {eb, ec, eb > 0.0};
    } else if (ea > 0.0) {
      left[n_left++] = {-eb / ea, -ec / ea};
    } else {
      right[n_right++] = {-eb / ea, -ec / ea};
    }
  }
  // The edge crosses the row at x: a left edge owns the centres on it
  // (x + 0.5 >= x_edge), a right edge does not (x + 0.5 < x_edge); either
  // way the span ends at ceil(x_edge - 0.5).
  auto bound = [](const slanted& e, double yc) {
    return fast_ceil(std::clamp(e.slope * yc + e.at0, -1.0e8, 1.0e8) - 0.5);
  };
  // Each edge's x_edge - 0.5 stepped from row to row in 32.32 fixed point,
  // while it stays small enough for the steps to err by far less than one
  // unit a row; rows whose crossing lies too close to a pixel boundary for
  // the stepped value to settle it are found afresh.
  constexpr double unit = 4294967296.0;  // 2^32
  constexpr std::int64_t frac_mask = (std::int64_t{1} << 32) - 1;
  struct stepping {
    std::int64_t at, step;
    bool on;
  };
  stepping steps_left[4], steps_right[4];
  const double yc0 = row0 + 0.5, yc1 = row1 - 0.5;
  // Steps err by half a unit each, the first value by a few; fast_ceil
  // itself settles values within 2^-23 (2^9 units) above a whole number
  // onto it.
  const std::int64_t doubt = static_cast<std::int64_t>(row1 - row0) + 1024;
  auto start = [&](const slanted& e) {
    stepping st{0, 0, false};
    constexpr double lim = 1048576.0;  // 2^20
    const double reach = std::fabs(e.slope) * std::max(std::fabs(yc0), std::fabs(yc1)) + std::fabs(e.at0);
    if (!stepped || !(reach < lim)) return st;
    st.at = std::llround((e.slope * yc0 + e.at0 - 0.5) * unit);
    st.step = std::llround(e.slope * unit);
    st.on = true;
    return st;
  };
  for (int i = 0; i < n_left; ++i) steps_left[i] = start(left[i]);
  for (int i = 0; i < n_right; ++i) steps_right[i] = start(right[i]);
  // ceil of the edge's crossing on row y (at centre yc), from its steps
  // when they settle it.
  auto crossing = [&](const slanted& e, stepping& st, double yc) {
    const std::int64_t f = st.at;
    st.at += st.step;
    if (st.on) {
      const std::int64_t near_whole = (f + doubt) & frac_mask;
      if (near_whole > 2 * doubt) return static_cast<double>((f + frac_mask) >> 32);
    }
    return bound(e, yc);
  };
  for (int y = row0; y < row1; ++y) {
    const double yc = y + 0.5;
    bool empty = false;
    for (int i = 0; i < n_flat; ++i) {
      const double b = flat[i].b * yc + flat[i].c;
      empty = empty || b < 0.0 || (b == 0.0 && !flat[i].owns_row);
    }
    double lo = -1.0e8, hi = 1.0e8;
    for (int i = 0; i < n_left; ++i) lo = std::max(lo, crossing(left[i], steps_left[i], yc));
    for (int i = 0; i < n_right; ++i) hi = std::min(hi, crossing(right[i], steps_right[i], yc));
    if (empty || hi <= lo) continue;
    row(y, static_cast<int>(lo), static_cast<int>(hi));
  }
}

}  // namespace

void fill_polygon(const target& t, const double* xs, const double* ys, int n, const affine& m, const source& s,
                  colour_op op, blend_op blend, filter f, row_setup rs) {
  if (!usable(t, s) || n < 3 || n > 4) return;
  span_setup ss(t, m, s, op, blend, f);
  ss.cut_to_lit(xs, ys, n, width_of(xs, n));
  const bool stepped = rs == row_setup::stepped;
  anchor_steps at(m, t.clip, stepped);
  lit_steps lit(ss, stepped);
  walk_rows(t, xs, ys, n, stepped, [&](int y, int x0, int x1) { draw_row<false>(ss, at, lit, y, x0, x0, x1); });
}

void fill_shaded_triangle(const target& t, const double* xs, const double* ys, const std::uint32_t* colours,
                          std::uint32_t flash, const affine& m, const source& s, blend_op blend, filter f) {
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
  anchor_steps at(m, t.clip, true);
  lit_steps lit(ss, true);
  walk_rows(t, xs, ys, 3, true, [&](int y, int x0, int x1) { draw_row<true>(ss, at, lit, y, x0, x0, x1); });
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
  const int y0 = std::max(r.y, t.clip.y), y1 = std::min(r.y + r.h, t.clip.y + t.clip.h);
  span_setup ss(t, m, s, op, blend, f);
  const double xs[4] = {double(r.x), double(r.x + r.w), double(r.x + r.w), double(r.x)};
  const double ys[4] = {double(r.y), double(r.y), double(r.y + r.h), double(r.y + r.h)};
  ss.cut_to_lit(xs, ys, 4, r.w);
  anchor_steps at(m, t.clip, true);
  lit_steps lit(ss, true);
  for (int y = y0; y < y1; ++y) draw_row<false>(ss, at, lit, y, r.x, r.x, r.x + r.w);
}

const loop_set loops = {&fill_polygon, &fill_shaded_triangle, &fill_table, &fill_rect};

}  // namespace engine::raster::CM_RASTER_BUILD

#if defined(CM_RASTER_AVX2_BUILD)
#pragma GCC pop_options
#endif
#undef CM_RASTER_BUILD
