// Which build of the pixel loops draws, and the colour op's own arithmetic.
#include "engine/render/raster_builds.h"

#include <algorithm>
#include <atomic>

namespace engine::raster {

namespace {

bool avx2_usable() {
#if defined(CM_RASTER_HAS_AVX2)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// Without the AVX2 build compiled in, either value gives the portable loops.
const loop_set& loops_of(loop_build b) {
#if defined(CM_RASTER_HAS_AVX2)
  if (b == loop_build::avx2) return avx2::loops;
#endif
  (void)b;
  return portable::loops;
}

// active() reads only `loops` and loops_in_use() only `build`, so drawing never needs the two
// stores seen together.
struct choice {
  std::atomic<const loop_set*> loops;
  std::atomic<loop_build> build;
  choice() {
    const loop_build b = avx2_usable() ? loop_build::avx2 : loop_build::portable;
    loops.store(&loops_of(b));
    build.store(b);
  }
};

// Made on first use, so a fill called during static initialisation still finds its loops.
choice& chosen() {
  static choice c;
  return c;
}

const loop_set& active() { return *chosen().loops.load(std::memory_order_relaxed); }

inline std::uint32_t div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

}  // namespace

loop_build loops_in_use() { return chosen().build.load(); }

loop_build use_loops(loop_build b) {
  // Lowered before anything is stored, so the returned value is the build now in use.
  if (b == loop_build::avx2 && !avx2_usable()) b = loop_build::portable;
  choice& c = chosen();
  c.loops.store(&loops_of(b));
  c.build.store(b);
  return b;
}

// The loops draw nothing when n is not 3 or 4.
void fill_polygon(const target& t, const double* xs, const double* ys, int n, const affine& m, const source& s,
                  colour_op op, blend_op blend, filter f, row_setup rs) {
  active().polygon(t, xs, ys, n, m, s, op, blend, f, rs);
}

void fill_shaded_triangle(const target& t, const double* xs, const double* ys, const std::uint32_t* colours,
                          std::uint32_t flash, const affine& m, const source& s, blend_op blend, filter f,
                          row_setup rs) {
  active().shaded_triangle(t, xs, ys, colours, flash, m, s, blend, f, rs);
}

// `cols` and `rows` are indexed from r's own corner even when the clip cuts it. `rows` holds pixel
// offsets already multiplied by the stride: source row 3 at stride 64 is 192.
void fill_table(const target& t, const irect& r, const int* cols, const int* rows, const source& s, colour_op op) {
  active().table(t, r, cols, rows, s, op);
}

void fill_rect(const target& t, const irect& r, const affine& m, const source& s, colour_op op, blend_op blend,
               filter f) {
  active().rect(t, r, m, s, op, blend, f);
}

colour_op colour_op::of(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, std::uint8_t fr,
                        std::uint8_t fg, std::uint8_t fb) {
  const std::uint32_t mr = div255(std::uint32_t{r} * a), mg = div255(std::uint32_t{g} * a),
                      mb = div255(std::uint32_t{b} * a);
  // The flash never takes a channel past the item's alpha: the result stays
  // a valid premultiplied colour.
  const std::uint32_t ar = std::min(div255(std::uint32_t{fr} * a), a - mr),
                      ag = std::min(div255(std::uint32_t{fg} * a), a - mg),
                      ab = std::min(div255(std::uint32_t{fb} * a), a - mb);
  colour_op op;
  op.mul = std::uint32_t{a} << 24 | mr << 16 | mg << 8 | mb;
  // The top byte stays zero: a flash adds no alpha.
  op.add = ar << 16 | ag << 8 | ab;
  return op;
}

std::uint32_t apply(colour_op op, std::uint32_t p) {
  if (op.plain()) return p;
  const std::uint32_t sa = p >> 24;
  std::uint32_t out = 0;
  for (int sh = 0; sh < 32; sh += 8) {
    const std::uint32_t c = (p >> sh) & 255u, m = (op.mul >> sh) & 255u, a = (op.add >> sh) & 255u;
    // For a premultiplied texel (c <= sa) and an op made by of(), the sum stays within 255 * 255,
    // so each result fits its byte. Mul 100 and add 28 on an opaque white texel give (25500 +
    // 7140) / 255 = 128, the item's alpha.
    out |= div255(c * m + sa * a) << sh;
  }
  return out;
}

}  // namespace engine::raster
