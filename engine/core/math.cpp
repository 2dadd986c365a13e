/*
 * Builds, composes and inverts the 2D affine transforms that apply() in the header maps points
 * through.
 */
#include "engine/core/math.h"

namespace engine {

mat2d mat2d::trs(vec2 t, float rotation_deg, vec2 s) {
  mat2d m;
  // With no rotation, b and c keep their default 0 and the trigonometry is skipped.
  if (rotation_deg == 0.0f) {
    m.a = s.x;
    m.d = s.y;
  } else {
    const float r = rotation_deg * k_deg2rad;
    const float cs = std::cos(r), sn = std::sin(r);
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
  }
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

mat2d mat2d::operator*(const mat2d& o) const {
  mat2d m;
  m.a = a * o.a + c * o.b;
  m.b = b * o.a + d * o.b;
  m.c = a * o.c + c * o.d;
  m.d = b * o.c + d * o.d;
  m.tx = a * o.tx + c * o.ty + tx;
  m.ty = b * o.tx + d * o.ty + ty;
  return m;
}

mat2d mat2d::inverse() const {
  const float det = a * d - b * c;
  // A zero determinant (a zero scale, say) returns identity instead of dividing by it.
  if (det == 0.0f) return {};
  const float inv = 1.0f / det;
  mat2d m;
  m.a = d * inv;
  m.b = -b * inv;
  m.c = -c * inv;
  m.d = a * inv;
  // Uses the inverted a to d just set: scale 2 with tx 6 gives tx -3.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

}  // namespace engine
