/*
 * Tests pairs of area records for overlap or containment without keeping any state. The record
 * overloads check for null first, then many hand over to a shared form: centred rectangles become
 * edge rectangles, and both rectangle-circle overloads end in the one taking four edges. The
 * sector test works in steps, from apex to wedge to edges, and each step relies on the earlier
 * ones having failed.
 */
#include "game/core/geometry/util_collision.h"

#include <cmath>

util_collision& util_collision::instance() {
  static util_collision inst;
  return inst;
}

bool util_collision::is_collision(const lib_area::rect* a, const lib_area::rect* b) const {
  if (!a || !b) return false;
  return a->left() < b->right() && a->right() > b->left() && a->top() > b->bottom() && a->bottom() < b->top();
}

bool util_collision::is_collision(const lib_area::rect_center* a, const lib_area::rect_center* b) const {
  if (!a || !b) return false;
  const lib_area::rect ra = a->rect();
  const lib_area::rect rb = b->rect();
  return is_collision(&ra, &rb);
}

bool util_collision::is_inside(engine::vec3 p, const lib_area::rect* r) const {
  if (!r) return false;
  return r->left() <= p.x && p.x <= r->right() && r->bottom() <= p.y && p.y <= r->top();
}

bool util_collision::is_collision_horizontal(float left1, float right1, float left2, float right2) const {
  return left1 < right2 && right1 > left2;
}

bool util_collision::is_collision(engine::vec2 point, const lib_area::circle* c) const {
  if (!c || !c->is_valid()) return false;
  const float dx = point.x - c->x();
  const float dy = point.y - c->y();
  // Comparing squares avoids a square root; a point exactly on the rim does not count.
  return dx * dx + dy * dy < c->radius() * c->radius();
}

bool util_collision::is_collision(const lib_area::circle* a, const lib_area::circle* b) const {
  if (!a || !b || !a->is_valid() || !b->is_valid()) return false;
  const float dx = a->x() - b->x();
  const float dy = a->y() - b->y();
  const float r = a->radius() + b->radius();
  return dx * dx + dy * dy < r * r;
}

bool util_collision::is_collision_for_attack(const lib_area::rect_center* rc, const lib_area::circle* c,
                                             bool is_check_x) const {
  if (!rc || !c || !c->is_valid()) return false;
  const float r = c->radius();
  // Without the x check only the vertical ranges are compared, so a circle at any horizontal
  // distance can pass.
  if (is_check_x) {
    if (c->x() + r < rc->left()) return false;
    if (c->x() - r > rc->right()) return false;
  }
  if (c->y() - r > rc->top()) return false;
  if (c->y() + r < rc->bottom()) return false;
  return true;
}

bool util_collision::is_collision(const lib_area::rect_center* rc, const lib_area::circle* c) const {
  if (!rc) return false;
  return is_collision(rc->left(), rc->right(), rc->top(), rc->bottom(), c);
}

bool util_collision::is_collision(const lib_area::rect* r, const lib_area::circle* c) const {
  if (!r) return false;
  return is_collision(r->left(), r->right(), r->top(), r->bottom(), c);
}

bool util_collision::is_collision(float left, float right, float top, float bottom, const lib_area::circle* c) const {
  if (!c || !c->is_valid()) return false;
  const float r = c->radius();
  const float cx = c->x();
  const float cy = c->y();
  // Rejects centres outside the rectangle grown by the radius on each side. Past this, a centre
  // within the x span or the y span is a hit, a circle just touching a straight edge included.
  if (cx < left - r || cx > right + r || cy > top + r || cy < bottom - r) return false;
  if (left <= cx && cx <= right) return true;
  if (bottom <= cy && cy <= top) return true;
  // Only the diagonal regions remain, where the nearest point is a corner. For a rectangle from 0
  // to 4 both ways and a circle at (6, 6) with radius 2.5, the corner is (4, 4): 8 is not below
  // 6.25, so no hit.
  const float corner_x = cx < left ? left : right;
  const float corner_y = cy > top ? top : bottom;
  const float dx = cx - corner_x;
  const float dy = cy - corner_y;
  return dx * dx + dy * dy < r * r;
}

namespace {
// Whether the circle (centre offset q from the apex, radius rc) first meets
// the line along e within the segment from the apex to apex + e.
bool meets_edge(engine::vec3 e, float qx, float qy, float rc) {
  // This is the squared length. The roots s of |s * e - q| = rc are where the line crosses the
  // circle, and the smaller one is the entry. With e (10, 0), q (5, 3) and rc 5, disc is 1600 and
  // s is 0.1, so the edge is met.
  const float len = e.x * e.x + e.y * e.y;
  if (len <= 0.0f) return false;
  const float k = e.x * qx + e.y * qy;
  const float m = qx * qx + qy * qy - rc * rc;
  const float disc = k * k - len * m;
  if (disc < 0.0f) return false;
  const float s = (k - std::sqrt(disc)) / len;
  return s >= 0.0f && s <= 1.0f;
}
}  // namespace

bool util_collision::is_collision(const lib_area::circle* c, const lib_area::circular_sector* s) const {
  if (!c || !s || !c->is_valid() || !s->is_valid()) return false;
  const float rc = c->radius();
  const float qx = c->x() - s->x();
  const float qy = c->y() - s->y();
  const float d2 = qx * qx + qy * qy;
  // Must come before the edge tests: with the apex inside the circle the smaller root is negative,
  // and meets_edge() would miss the overlap.
  if (d2 < rc * rc) return true;
  const engine::vec3 e1 = s->v1();
  const engine::vec3 e2 = s->v2();
  const float cross = e1.x * e2.y - e1.y * e2.x;
  // Positive only when the second edge lies counter-clockwise from the first by less than half a
  // turn; other sectors end here with false.
  if (cross <= 0.0f) return false;
  // Writes the centre offset as a * e1 + b * e2; neither factor is negative when the centre lies
  // between the edges. With edges (2, 0) and (0, 2), offset (1, 3) gives 0.5 and 1.5, leaving only
  // the distance to the arc to compare.
  const float a = (e2.y * qx - e2.x * qy) / cross;
  const float b = (e1.x * qy - e1.y * qx) / cross;
  if (a >= 0.0f && b >= 0.0f) {
    const float reach = rc + s->radius();
    return d2 <= reach * reach;
  }
  if (e1.x * e1.x + e1.y * e1.y <= 0.0f) return false;
  if (meets_edge(e1, qx, qy, rc)) return true;
  return meets_edge(e2, qx, qy, rc);
}
