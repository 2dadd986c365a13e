#include "scripts/bake/atlas/pack.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

struct rect {
  int x, y, w, h;
};

bool contains(const rect& a, const rect& b) {
  return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

// One page of free space tracked as maximal free rectangles.
class maxrects {
 public:
  maxrects(int w, int h) { free_.push_back({0, 0, w, h}); }

  // Finds the best position for a w x h block; false when nothing fits.
  bool insert(int w, int h, rect& out) {
    int best_short = std::numeric_limits<int>::max();
    int best_long = std::numeric_limits<int>::max();
    bool found = false;
    for (const rect& f : free_) {
      if (f.w < w || f.h < h) continue;
      const int dw = f.w - w;
      const int dh = f.h - h;
      const int s = std::min(dw, dh);
      const int l = std::max(dw, dh);
      // Ties go to the top-most, then left-most spot: stable and compact.
      if (s < best_short || (s == best_short && l < best_long) ||
          (s == best_short && l == best_long && found &&
           (f.y < out.y || (f.y == out.y && f.x < out.x)))) {
        out = {f.x, f.y, w, h};
        best_short = s;
        best_long = l;
        found = true;
      }
    }
    if (!found) return false;
    place(out);
    return true;
  }

 private:
  void place(const rect& used) {
    std::vector<rect> next;
    next.reserve(free_.size() + 4);
    for (const rect& f : free_) {
      const bool overlaps = used.x < f.x + f.w && used.x + used.w > f.x &&
                            used.y < f.y + f.h && used.y + used.h > f.y;
      if (!overlaps) {
        next.push_back(f);
        continue;
      }
      if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
      if (used.x + used.w < f.x + f.w)
        next.push_back({used.x + used.w, f.y, f.x + f.w - (used.x + used.w), f.h});
      if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h)
        next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - (used.y + used.h)});
    }
    // Drop rectangles contained in another one (keep the first of equals).
    std::vector<rect> pruned;
    pruned.reserve(next.size());
    for (size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      for (size_t j = 0; j < next.size() && !inside; ++j) {
        if (i == j) continue;
        if (contains(next[j], next[i])) {
          const bool same = contains(next[i], next[j]);
          inside = !same || j < i;
        }
      }
      if (!inside) pruned.push_back(next[i]);
    }
    free_ = std::move(pruned);
  }

  std::vector<rect> free_;
};

// Tries to place all items on one page of the given size; returns how many
// leading items (in order) were placed. Items that do not fit are skipped and
// reported through `left`.
std::vector<pack_place> fill_page(const std::vector<pack_item>& items, int pw, int ph,
                                  int pad, int page, std::vector<pack_item>& left) {
  // The page is shrunk by the padding on the right and bottom so that every
  // block (sprite + padding on its right/bottom) also keeps `pad` from the
  // top/left edges thanks to the offset below.
  maxrects mr(pw - pad, ph - pad);
  std::vector<pack_place> placed;
  left.clear();
  for (const pack_item& it : items) {
    rect r{};
    if (mr.insert(it.w + pad, it.h + pad, r)) {
      placed.push_back({it.name, page, r.x + pad, r.y + pad, it.w, it.h});
    } else {
      left.push_back(it);
    }
  }
  return placed;
}

}  // namespace

std::vector<pack_item> pack_order(std::vector<pack_item> items) {
  std::sort(items.begin(), items.end(), [](const pack_item& a, const pack_item& b) {
    if (a.h != b.h) return a.h > b.h;
    if (a.w != b.w) return a.w > b.w;
    return a.name < b.name;
  });
  return items;
}

pack_result pack(const std::vector<pack_item>& input, const pack_options& opt) {
  if (opt.padding < 0 || opt.min_page <= 0 || opt.max_page < opt.min_page)
    throw std::runtime_error("pack: bad options");
  std::set<std::string> names;
  for (const pack_item& it : input) {
    if (it.w <= 0 || it.h <= 0)
      throw std::runtime_error("pack: sprite '" + it.name + "' has an empty size");
    if (it.w + 2 * opt.padding > opt.max_page || it.h + 2 * opt.padding > opt.max_page)
      throw std::runtime_error("pack: sprite '" + it.name + "' is larger than a page");
    if (!names.insert(it.name).second)
      throw std::runtime_error("pack: sprite name '" + it.name + "' repeats");
  }

  pack_result res;
  std::vector<pack_item> todo = pack_order(input);
  const int pad = opt.padding;
  while (!todo.empty()) {
    long long area = 0;
    for (const pack_item& it : todo)
      area += static_cast<long long>(it.w + pad) * (it.h + pad);
    // Smallest power-of-two page (square or 2:1) that holds everything left;
    // if even the largest page cannot, fill a largest page and go on.
    int pw = opt.min_page, ph = opt.min_page;
    std::vector<pack_item> left;
    std::vector<pack_place> placed;
    for (;;) {
      if (static_cast<long long>(pw) * ph >= area) {
        placed = fill_page(todo, pw, ph, pad, static_cast<int>(res.pages.size()), left);
        if (left.empty()) break;
      }
      if (pw == opt.max_page && ph == opt.max_page) {
        placed = fill_page(todo, pw, ph, pad, static_cast<int>(res.pages.size()), left);
        break;
      }
      if (pw == ph) pw = std::min(pw * 2, opt.max_page);
      else ph = std::min(ph * 2, opt.max_page);
    }
    if (placed.empty()) throw std::runtime_error("pack: no progress");  // cannot happen
    res.pages.push_back({pw, ph});
    res.places.insert(res.places.end(), placed.begin(), placed.end());
    todo = pack_order(left);
  }
  std::sort(res.places.begin(), res.places.end(),
            [](const pack_place& a, const pack_place& b) { return a.name < b.name; });
  return res;
}

}  // namespace bake
