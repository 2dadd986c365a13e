/*
 * Turns rig JSON text into a skeleton_data and answers lookups on the result. skeleton_data::parse
 * builds the JSON tree, then skeleton_parser fills bones, slots, skins, events and animations in
 * that order, because later sections turn names into indices through maps the earlier ones filled.
 * A failed check writes the shared error string, and false travels up the calls until parse
 * returns null. resolve_skins then stores pointers into the finished skins, so skins_ must not
 * change afterwards. load runs all this as a resource cache loader and adds the sprites, where a
 * missing one gives a warning and not a failure.
 */
#include "engine/motion/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"

namespace engine {

using json = nlohmann::json;

// --- curves ---------------------------------------------------------------------

float key_curve::evaluate(float t) const {
  // The ends are answered exactly here, for each kind of curve. A stepped curve therefore reaches
  // 1 only at t = 1, and the bezier search below sees only fractions strictly between 0 and 1.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (k) {
    case kind::linear: return t;
    case kind::stepped: return 0.0f;
    case kind::bezier: break;
  }
  // Find s with bx(s) = t by bisection (bx is monotonic for cx in 0..1),
  // then return by(s).
  auto bez = [](float p1, float p2, float s) {
    const float u = 1.0f - s;
    // One coordinate of a cubic whose end points are fixed at 0 and 1, so the term in u * u * u
    // drops out and the last one has no factor. The same formula serves x with cx1, cx2 and y with
    // cy1, cy2.
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
  };
  float lo = 0.0f, hi = 1.0f, s = t;
  // Each round halves the interval, so 24 rounds narrow s to about 6e-8, close to float precision.
  // With cx1 = cx2 = 0.5 and t = 0.5 the search settles at s = 0.5; if cy1 = cy2 = 0, the result
  // is then 0.125.
  for (int i = 0; i < 24; ++i) {
    s = 0.5f * (lo + hi);
    if (bez(cx1, cx2, s) < t)
      lo = s;
    else
      hi = s;
  }
  return bez(cy1, cy2, 0.5f * (lo + hi));
}

// Returns null both for a slot index out of range and for a name the slot does not have. The
// pointer refers to the map's own entry, so it lasts only as long as that entry does.
const attachment_data* skin_data::find(int slot, const std::string& attachment) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return nullptr;
  const auto& m = slots[static_cast<std::size_t>(slot)];
  auto it = m.find(attachment);
  return it == m.end() ? nullptr : &it->second;
}

bool animation_data::has_events() const {
  for (const auto& t : timelines)
    if (t.type == timeline_type::event && !t.events.empty()) return true;
  return false;
}

// --- parsing ----------------------------------------------------------------------

struct skeleton_parser {
  // The parser writes straight into the caller's object, so after a failure it is left half filled
  // and must be dropped, as skeleton_data::parse does.
  skeleton_data& d;
  std::string& error;

  // Returns false so that a caller can report and leave in one statement. Callers that get false
  // from a method that has already reported pass it on without calling this again, which keeps the
  // most precise location in the message.
  bool fail(const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
  }

  // A missing key and an explicit null both give the default. A wrong type leaves out untouched,
  // while a non-finite number has already been written to it when false is returned, so out must
  // not be used after a failure.
  static bool number(const json& j, const char* key, float& out, float def) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
      out = def;
      return true;
    }
    if (!it->is_number()) return false;
    out = it->get<float>();
    // A number that is valid JSON can still be too large for a float: 1e39 becomes infinity in the
    // conversion and is refused here.
    return std::isfinite(out);
  }

  bool num(const json& j, const char* key, float& out, float def, const std::string& where) {
    if (number(j, key, out, def)) return true;
    return fail(where, std::string("\"") + key + "\" must be a finite number");
  }

  // With required set, a missing, null or empty string is an error. Otherwise missing and null
  // clear out, so callers test for empty() to see that the key was not given.
  bool str(const json& j, const char* key, std::string& out, const std::string& where, bool required) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
      if (required) return fail(where, std::string("missing \"") + key + "\"");
      out.clear();
      return true;
    }
    if (!it->is_string()) return fail(where, std::string("\"") + key + "\" must be a string");
    out = it->get<std::string>();
    if (required && out.empty()) return fail(where, std::string("\"") + key + "\" must not be empty");
    return true;
  }

  // Accepts six or eight hex digits in either case, with or without a leading '#'. The result is
  // written only after all digits have passed, so out keeps its old value on failure.
  static bool parse_hex_color(const std::string& text, color& out) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Alpha starts at 255 so that a six-digit colour is opaque: the loop then fills only three
    // entries. "#ff8000" gives 255, 128, 0 and 255.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
      unsigned byte = 0;
      for (int k = 0; k < 2; ++k) {
        const char c = s[i * 2 + static_cast<std::size_t>(k)];
        unsigned nib;
        if (c >= '0' && c <= '9')
          nib = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
          nib = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
          nib = static_cast<unsigned>(c - 'A' + 10);
        else
          return false;
        // The first digit of a pair is the high one: "80" goes from 0 to 8, then to 8 * 16 + 0 =
        // 128.
        byte = byte * 16 + nib;
      }
      v[i] = byte;
    }
    out = color::from_rgba8(static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
                            static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3]));
    return true;
  }

  // A colour that is missing or null means white, while text that does not parse is an error and
  // not a silent white.
  bool col(const json& j, const char* key, color& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
      out = color::white();
      return true;
    }
    if (!it->is_string() || !parse_hex_color(it->get<std::string>(), out))
      return fail(where, std::string("\"") + key + "\" must be a colour \"rrggbb\" or \"rrggbbaa\"");
    return true;
  }

  bool parse(const json& root) {
    if (!root.is_object()) return fail("rig", "the file must hold a JSON object");
    std::string format;
    if (!str(root, "format", format, "rig", true)) return false;
    if (format != "cm-rig") return fail("rig", "\"format\" must be \"cm-rig\", not \"" + format + "\"");
    auto v = root.find("version");
    if (v == root.end() || !v->is_number_integer()) return fail("rig", "missing integer \"version\"");
    // The range test accepts versions from 1 up to k_format_version, so raising that constant
    // makes the reader accept the newer number while still taking the older ones.
    if (v->get<long long>() > skeleton_data::k_format_version || v->get<long long>() < 1)
      return fail("rig", "version " + std::to_string(v->get<long long>()) + " is not supported (reader knows " +
                             std::to_string(skeleton_data::k_format_version) + ")");
    if (auto sk = root.find("skeleton"); sk != root.end()) {
      if (!sk->is_object()) return fail("skeleton", "must be an object");
      if (!str(*sk, "name", d.name_, "skeleton", false)) return false;
      if (!str(*sk, "atlas", d.atlas_, "skeleton", false)) return false;
    }
    // The order matters: slots look up bones, skins look up slots and bones, and animations look
    // up bones, slots and events. The && stops at the first section that fails, so its message is
    // not overwritten.
    return bones(root) && slots(root) && skins(root) && events(root) && animations(root);
  }

  // Fills bones_ and bone_index_ together. A parent must already be in the index, so each parent
  // has a lower index than its children, cycles cannot occur, and one pass in index order meets
  // parents first.
  bool bones(const json& root) {
    auto it = root.find("bones");
    if (it == root.end() || !it->is_array() || it->empty()) return fail("bones", "need a non-empty array");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& b = (*it)[i];
      const std::string where = "bones[" + std::to_string(i) + "]";
      if (!b.is_object()) return fail(where, "must be an object");
      bone_data bd;
      if (!str(b, "name", bd.name, where, true)) return false;
      if (d.bone_index_.count(bd.name)) return fail(where, "duplicate bone \"" + bd.name + "\"");
      std::string parent;
      if (!str(b, "parent", parent, where, false)) return false;
      if (!parent.empty()) {
        auto p = d.bone_index_.find(parent);
        if (p == d.bone_index_.end()) return fail(where, "parent \"" + parent + "\" is not an earlier bone");
        bd.parent = p->second;
      } else if (i != 0) {
        // Bone 0 is the single root. It cannot name a parent either, since the index is still
        // empty when it is read.
        return fail(where, "only the first bone may have no parent");
      }
      if (!num(b, "x", bd.x, 0, where) || !num(b, "y", bd.y, 0, where) ||
          !num(b, "rotation", bd.rotation, 0, where) || !num(b, "scale_x", bd.scale_x, 1, where) ||
          !num(b, "scale_y", bd.scale_y, 1, where) || !num(b, "length", bd.length, 0, where))
        return false;
      // The index entry is made before the push, while size() is still the new bone's position and
      // bd.name has not been moved away.
      d.bone_index_[bd.name] = static_cast<int>(d.bones_.size());
      d.bones_.push_back(std::move(bd));
    }
    return true;
  }

  // Slots are optional, but their array order is significant: it becomes the slot index and the
  // setup draw order that draw_order timelines fall back on.
  bool slots(const json& root) {
    auto it = root.find("slots");
    if (it == root.end()) return true;
    if (!it->is_array()) return fail("slots", "must be an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& s = (*it)[i];
      const std::string where = "slots[" + std::to_string(i) + "]";
      if (!s.is_object()) return fail(where, "must be an object");
      slot_data sd;
      if (!str(s, "name", sd.name, where, true)) return false;
      if (d.slot_index_.count(sd.name)) return fail(where, "duplicate slot \"" + sd.name + "\"");
      std::string bone;
      if (!str(s, "bone", bone, where, true)) return false;
      auto b = d.bone_index_.find(bone);
      if (b == d.bone_index_.end()) return fail(where, "unknown bone \"" + bone + "\"");
      sd.bone = b->second;
      if (!col(s, "color", sd.setup_color, where)) return false;
      // Only the name is kept. Skins are read later, so it cannot be checked here against the
      // attachments that exist.
      if (!str(s, "attachment", sd.attachment, where, false)) return false;
      std::string blend;
      if (!str(s, "blend", blend, where, false)) return false;
      if (blend.empty() || blend == "normal")
        sd.blend = slot_blend::normal;
      else if (blend == "additive")
        sd.blend = slot_blend::additive;
      else
        return fail(where, "\"blend\" must be \"normal\" or \"additive\"");
      // As with bones, the name must be indexed before sd is moved into the vector.
      d.slot_index_[sd.name] = static_cast<int>(d.slots_.size());
      d.slots_.push_back(std::move(sd));
    }
    return true;
  }

  // A missing key succeeds and leaves out as it was, so callers must check the size themselves.
  // Unlike num and str, this treats an explicit null as an error.
  bool float_array(const json& j, const char* key, std::vector<float>& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array()) return fail(where, std::string("\"") + key + "\" must be an array of numbers");
    out.clear();
    for (const auto& v : *it) {
      if (!v.is_number()) return fail(where, std::string("\"") + key + "\" must be an array of numbers");
      out.push_back(v.get<float>());
      if (!std::isfinite(out.back())) return fail(where, std::string("\"") + key + "\" has a non-finite number");
    }
    return true;
  }

  // Reads one region or mesh into ad. The caller must have set ad.name already, because it is the
  // fallback for the sprite name.
  bool attachment(const json& a, attachment_data& ad, const std::string& where) {
    if (!a.is_object()) return fail(where, "must be an object");
    std::string type;
    if (!str(a, "type", type, where, false)) return false;
    if (!str(a, "sprite", ad.sprite_name, where, false)) return false;
    if (ad.sprite_name.empty()) ad.sprite_name = ad.name;
    if (!col(a, "color", ad.tint, where)) return false;
    if (type.empty() || type == "region") {
      ad.type = attachment_type::region;
      // Presence is tested separately because num would quietly turn a missing size into 0.
      if (!a.contains("width") || !a.contains("height")) return fail(where, "a region needs \"width\" and \"height\"");
      return num(a, "x", ad.x, 0, where) && num(a, "y", ad.y, 0, where) && num(a, "rotation", ad.rotation, 0, where) &&
             num(a, "scale_x", ad.scale_x, 1, where) && num(a, "scale_y", ad.scale_y, 1, where) &&
             num(a, "width", ad.width, 0, where) && num(a, "height", ad.height, 0, where);
    }
    if (type != "mesh") return fail(where, "\"type\" must be \"region\" or \"mesh\"");
    ad.type = attachment_type::mesh;
    std::vector<float> uvs, verts;
    if (!float_array(a, "uvs", uvs, where) || !float_array(a, "vertices", verts, where)) return false;
    if (uvs.empty() || uvs.size() % 2) return fail(where, "\"uvs\" must hold pairs");
    // The uv pairs fix the vertex count n, and triangles, weights and vertices are all checked
    // against it. They must therefore be read first.
    const std::size_t n = uvs.size() / 2;
    for (std::size_t i = 0; i < n; ++i) ad.uvs.push_back({uvs[2 * i], uvs[2 * i + 1]});
    auto tri = a.find("triangles");
    if (tri == a.end() || !tri->is_array() || tri->empty() || tri->size() % 3)
      return fail(where, "\"triangles\" must hold vertex indices in threes");
    for (const auto& t : *tri) {
      if (!t.is_number_integer()) return fail(where, "\"triangles\" must hold integers");
      const long long idx = t.get<long long>();
      // The index is tested as a long long before it is narrowed to int. With four vertices, 0 to
      // 3 pass and 4 is refused, so stored triangles can index the vertex lists directly.
      if (idx < 0 || static_cast<std::size_t>(idx) >= n)
        return fail(where, "triangle index " + std::to_string(idx) + " names no vertex");
      ad.triangles.push_back(static_cast<int>(idx));
    }
    auto w = a.find("weights");
    if (w != a.end()) {
      // A mesh keeps its positions in one form. For a weighted mesh they sit in the influences,
      // each relative to its bone, and vertices stays empty.
      if (!verts.empty()) return fail(where, "a mesh has either \"vertices\" or \"weights\"");
      if (!w->is_array() || w->size() != n) return fail(where, "\"weights\" needs one entry per uv pair");
      for (std::size_t i = 0; i < n; ++i) {
        const json& list = (*w)[i];
        const std::string vw = where + ".weights[" + std::to_string(i) + "]";
        if (!list.is_array() || list.empty()) return fail(vw, "must be a non-empty array of influences");
        // Records where this vertex's influences begin in the flat list. Two influences for vertex
        // 0 and one for vertex 1 give starts 0 and 2.
        ad.influence_start.push_back(static_cast<int>(ad.influences.size()));
        for (const auto& inf : list) {
          if (!inf.is_object()) return fail(vw, "an influence must be an object");
          std::string bone;
          if (!str(inf, "bone", bone, vw, true)) return false;
          auto b = d.bone_index_.find(bone);
          if (b == d.bone_index_.end()) return fail(vw, "unknown bone \"" + bone + "\"");
          attachment_data::influence in;
          in.bone = b->second;
          if (!num(inf, "x", in.pos.x, 0, vw) || !num(inf, "y", in.pos.y, 0, vw) ||
              !num(inf, "weight", in.weight, 1, vw))
            return false;
          ad.influences.push_back(in);
        }
      }
      // The end marker lets vertex i use the range from influence_start[i] up to influence_start[i
      // + 1] without a special case for the last one; the example becomes 0, 2, 3. A non-empty
      // influence_start is also what weighted() tests.
      ad.influence_start.push_back(static_cast<int>(ad.influences.size()));
      return true;
    }
    // Both arrays are flat pairs, so equal sizes mean equal vertex counts. A mesh with neither
    // vertices nor weights fails here too, since uvs is not empty.
    if (verts.size() != uvs.size()) return fail(where, "\"vertices\" must hold one pair per uv pair");
    for (std::size_t i = 0; i < n; ++i) ad.vertices.push_back({verts[2 * i], verts[2 * i + 1]});
    return true;
  }

  bool skins(const json& root) {
    auto it = root.find("skins");
    if (it == root.end()) return true;
    if (!it->is_object()) return fail("skins", "must be an object of skins by name");
    // The json type keeps its objects sorted by key, so skins are numbered by name order and not
    // by their order in the file. The same holds for events and animations.
    for (auto s = it->begin(); s != it->end(); ++s) {
      const std::string where = "skins." + s.key();
      if (!s.value().is_object()) return fail(where, "must be an object of slots");
      skin_data skin;
      skin.name = s.key();
      // Gives each slot of the rig a map, empty if the skin does not mention it, so slot indices
      // from slot_index_ are valid here. This needs slots_ to be complete.
      skin.slots.resize(d.slots_.size());
      for (auto sl = s.value().begin(); sl != s.value().end(); ++sl) {
        auto idx = d.slot_index_.find(sl.key());
        if (idx == d.slot_index_.end()) return fail(where, "unknown slot \"" + sl.key() + "\"");
        if (!sl.value().is_object()) return fail(where + "." + sl.key(), "must be an object of attachments");
        for (auto a = sl.value().begin(); a != sl.value().end(); ++a) {
          attachment_data ad;
          // Must come before the attachment call, which uses the name when no sprite is given.
          ad.name = a.key();
          if (!attachment(a.value(), ad, where + "." + sl.key() + "." + a.key())) return false;
          skin.slots[static_cast<std::size_t>(idx->second)].emplace(a.key(), std::move(ad));
        }
      }
      d.skins_.push_back(std::move(skin));
    }
    return true;
  }

  // Stores each event with its default values. Animations copy these into their keys, so this must
  // run before them.
  bool events(const json& root) {
    auto it = root.find("events");
    if (it == root.end()) return true;
    if (!it->is_object()) return fail("events", "must be an object of events by name");
    for (auto e = it->begin(); e != it->end(); ++e) {
      const std::string where = "events." + e.key();
      if (!e.value().is_object()) return fail(where, "must be an object");
      event_data ed;
      ed.name = e.key();
      if (!event_values(e.value(), ed.int_value, ed.float_value, ed.string_value, where)) return false;
      d.event_index_[ed.name] = static_cast<int>(d.events_.size());
      d.events_.push_back(std::move(ed));
    }
    return true;
  }

  // Writes only the values that are present and leaves the others alone. That lets it serve both
  // the event definitions, which start from zero and empty, and event keys, which start from the
  // definition's values.
  bool event_values(const json& j, int& i, float& f, std::string& s, const std::string& where) {
    if (auto it = j.find("int"); it != j.end()) {
      if (!it->is_number_integer()) return fail(where, "\"int\" must be an integer");
      i = it->get<int>();
    }
    if (auto it = j.find("float"); it != j.end()) {
      if (!number(j, "float", f, 0)) return fail(where, "\"float\" must be a finite number");
    }
    if (auto it = j.find("string"); it != j.end()) {
      if (!it->is_string()) return fail(where, "\"string\" must be a string");
      s = it->get<std::string>();
    }
    return true;
  }

  // Leaves c at its linear default when the curve is missing, null or "linear", so c must be
  // freshly made by the caller.
  bool curve(const json& k, key_curve& c, const std::string& where) {
    auto it = k.find("curve");
    if (it == k.end() || it->is_null()) return true;
    if (it->is_string()) {
      const auto s = it->get<std::string>();
      if (s == "linear") return true;
      if (s == "stepped") {
        c.k = key_curve::kind::stepped;
        return true;
      }
      return fail(where, "\"curve\" must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    }
    if (!it->is_array() || it->size() != 4) return fail(where, "a bezier curve needs four numbers");
    float v[4];
    for (int i = 0; i < 4; ++i) {
      if (!(*it)[static_cast<std::size_t>(i)].is_number()) return fail(where, "a bezier curve needs four numbers");
      v[i] = (*it)[static_cast<std::size_t>(i)].get<float>();
      if (!std::isfinite(v[i])) return fail(where, "a bezier curve needs finite numbers");
    }
    // With both x control points in 0..1 the x curve never turns back, which the bisection in
    // key_curve::evaluate relies on. The y values are free, so progress may go below 0 or above 1.
    if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) return fail(where, "bezier cx1 and cx2 must be in 0..1");
    c.k = key_curve::kind::bezier;
    c.cx1 = v[0];
    c.cy1 = v[1];
    c.cx2 = v[2];
    c.cy2 = v[3];
    return true;
  }

  // Reads one timeline in three steps: the type chooses the target kind and value layout, the
  // target name becomes an index, and then the keys are checked and stored. The timeline joins the
  // animation only if all its keys pass.
  bool timeline(const json& t, animation_data& anim, const std::string& where) {
    if (!t.is_object()) return fail(where, "must be an object");
    std::string type;
    if (!str(t, "type", type, where, true)) return false;
    timeline_data tl;
    // Floats stored per key in tl.values. It stays 0 for attachment, draw order and event
    // timelines, whose keys go into vectors of their own.
    int stride = 0;
    bool bone_target = false, slot_target = false;
    if (type == "rotate") {
      tl.type = timeline_type::rotate, stride = 1, bone_target = true;
    } else if (type == "translate") {
      tl.type = timeline_type::translate, stride = 2, bone_target = true;
    } else if (type == "scale") {
      tl.type = timeline_type::scale, stride = 2, bone_target = true;
    } else if (type == "color") {
      tl.type = timeline_type::color, stride = 4, slot_target = true;
    } else if (type == "attachment") {
      tl.type = timeline_type::attachment, slot_target = true;
    } else if (type == "draw_order") {
      tl.type = timeline_type::draw_order;
    } else if (type == "event") {
      tl.type = timeline_type::event;
    } else {
      return fail(where, "unknown timeline type \"" + type + "\"");
    }
    // Draw order and event timelines skip both lookups and keep target at -1, because they concern
    // the whole rig.
    if (bone_target) {
      std::string bone;
      if (!str(t, "bone", bone, where, true)) return false;
      auto b = d.bone_index_.find(bone);
      if (b == d.bone_index_.end()) return fail(where, "unknown bone \"" + bone + "\"");
      tl.target = b->second;
    }
    if (slot_target) {
      std::string slot;
      if (!str(t, "slot", slot, where, true)) return false;
      auto s = d.slot_index_.find(slot);
      if (s == d.slot_index_.end()) return fail(where, "unknown slot \"" + slot + "\"");
      tl.target = s->second;
    }
    auto keys = t.find("keys");
    if (keys == t.end() || !keys->is_array() || keys->empty()) return fail(where, "needs a non-empty \"keys\" array");
    // Starts below any allowed time, so a first key at 0 passes the strict comparison.
    float last_time = -1.0f;
    for (std::size_t i = 0; i < keys->size(); ++i) {
      const json& k = (*keys)[i];
      const std::string kw = where + ".keys[" + std::to_string(i) + "]";
      if (!k.is_object()) return fail(kw, "must be an object");
      float time = 0.0f;
      if (!num(k, "time", time, 0, kw)) return false;
      if (time < 0.0f) return fail(kw, "\"time\" must not be negative");
      // Several events may fire at one moment, so two event keys at 0.5 are accepted. For the
      // other types equal times would leave a segment of zero length with two competing values.
      const bool equal_ok = tl.type == timeline_type::event;
      if (time < last_time || (!equal_ok && time == last_time)) return fail(kw, "keys must be in ascending time order");
      last_time = time;
      // The last key of the longest timeline sets the minimum duration; animations() can then
      // extend it.
      anim.duration = std::max(anim.duration, time);
      if (tl.type == timeline_type::event) {
        event_key ek;
        ek.time = time;
        std::string name;
        if (!str(k, "name", name, kw, true)) return false;
        auto e = d.event_index_.find(name);
        if (e == d.event_index_.end()) return fail(kw, "unknown event \"" + name + "\"");
        ek.event = e->second;
        const event_data& ed = d.events_[static_cast<std::size_t>(e->second)];
        // Copies the event's defaults first, so the key overrides only what it names. An event
        // with int 5 and a key that gives only "float" yields 5 with the new float.
        ek.int_value = ed.int_value;
        ek.float_value = ed.float_value;
        ek.string_value = ed.string_value;
        if (!event_values(k, ek.int_value, ek.float_value, ek.string_value, kw)) return false;
        tl.events.push_back(std::move(ek));
        // Event keys carry their own time, so times and curves stay empty for this timeline. Code
        // that walks tl.times will not see them.
        continue;
      }
      // times and curves grow together, one entry per key, and the branches below add that key's
      // value, so key i has the same place in each list.
      tl.times.push_back(time);
      key_curve c;
      if (!curve(k, c, kw)) return false;
      // Names and slot orders cannot be blended, so these keys hold until the next one whatever
      // curve was given. The curve has still been checked for errors.
      if (tl.type == timeline_type::attachment || tl.type == timeline_type::draw_order) c.k = key_curve::kind::stepped;
      tl.curves.push_back(c);
      auto v = k.find("value");
      if (tl.type == timeline_type::attachment) {
        // A missing or null value is a key that empties the slot, which differs from a name that
        // no skin has, though both resolve to a null pointer.
        if (v == k.end() || v->is_null()) {
          tl.attachments.emplace_back(std::nullopt);
        } else if (v->is_string()) {
          tl.attachments.emplace_back(v->get<std::string>());
        } else {
          return fail(kw, "\"value\" must be an attachment name or null");
        }
      } else if (tl.type == timeline_type::draw_order) {
        std::vector<int> order;
        // Null or missing leaves the order empty, which stands for setup order. Otherwise the list
        // is completed to hold each slot once: with slots a, b, c the value ["c"] gives 2, 0, 1.
        if (v != k.end() && !v->is_null()) {
          if (!v->is_array()) return fail(kw, "\"value\" must be a list of slot names or null");
          std::vector<bool> seen(d.slots_.size(), false);
          for (const auto& n : *v) {
            if (!n.is_string()) return fail(kw, "\"value\" must be a list of slot names");
            auto s = d.slot_index_.find(n.get<std::string>());
            if (s == d.slot_index_.end()) return fail(kw, "unknown slot \"" + n.get<std::string>() + "\"");
            // Refusing repeats, together with adding the unnamed slots, makes a non-empty order a
            // true permutation of the slots.
            if (seen[static_cast<std::size_t>(s->second)]) return fail(kw, "slot \"" + s->first + "\" is listed twice");
            seen[static_cast<std::size_t>(s->second)] = true;
            order.push_back(s->second);
          }
          // Slots not named follow in setup order.
          for (std::size_t si = 0; si < d.slots_.size(); ++si)
            if (!seen[si]) order.push_back(static_cast<int>(si));
        }
        tl.orders.push_back(std::move(order));
      } else if (tl.type == timeline_type::color) {
        if (v == k.end() || !v->is_string()) return fail(kw, "\"value\" must be a colour string");
        color c4;
        if (!parse_hex_color(v->get<std::string>(), c4)) return fail(kw, "\"value\" must be a colour string");
        // Four floats per key in r, g, b, a order, so key i starts at values[4 * i].
        tl.values.insert(tl.values.end(), {c4.r, c4.g, c4.b, c4.a});
      } else if (stride == 1) {
        if (v == k.end() || !v->is_number()) return fail(kw, "\"value\" must be a number");
        tl.values.push_back(v->get<float>());
        if (!std::isfinite(tl.values.back())) return fail(kw, "\"value\" must be finite");
      } else {
        // The size is tested before the elements are reached, and the short-circuit keeps [0] and
        // [1] within the array. Only translate and scale get here.
        if (v == k.end() || !v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
          return fail(kw, "\"value\" must be [x, y]");
        tl.values.push_back((*v)[0].get<float>());
        tl.values.push_back((*v)[1].get<float>());
        if (!std::isfinite(tl.values[tl.values.size() - 1]) || !std::isfinite(tl.values[tl.values.size() - 2]))
          return fail(kw, "\"value\" must be finite");
      }
    }
    anim.timelines.push_back(std::move(tl));
    return true;
  }

  bool animations(const json& root) {
    auto it = root.find("animations");
    if (it == root.end()) return true;
    if (!it->is_object()) return fail("animations", "must be an object of animations by name");
    for (auto a = it->begin(); a != it->end(); ++a) {
      const std::string where = "animations." + a.key();
      if (!a.value().is_object()) return fail(where, "must be an object");
      animation_data anim;
      anim.name = a.key();
      // An animation without timelines is valid. Its duration then comes from the "duration" key
      // alone, or is 0.
      auto tls = a.value().find("timelines");
      if (tls != a.value().end()) {
        if (!tls->is_array()) return fail(where, "\"timelines\" must be an array");
        for (std::size_t i = 0; i < tls->size(); ++i)
          if (!timeline((*tls)[i], anim, where + ".timelines[" + std::to_string(i) + "]")) return false;
      }
      float dur = 0.0f;
      if (!num(a.value(), "duration", dur, 0, where)) return false;
      if (dur < 0.0f) return fail(where, "\"duration\" must not be negative");
      // The stated duration can lengthen an animation but not cut its keys off: with a last key at
      // 1.5, a duration of 2 gives 2 and a duration of 1 gives 1.5.
      anim.duration = std::max(anim.duration, dur);
      d.animations_.push_back(std::move(anim));
    }
    return true;
  }
};

std::shared_ptr<skeleton_data> skeleton_data::parse(const std::string& json_text, std::string& error) {
  // The false argument turns exceptions off, so a syntax error comes back as a discarded value and
  // is reported through error like the others.
  json root = json::parse(json_text, nullptr, false);
  if (root.is_discarded()) {
    error = "rig: not valid JSON";
    return nullptr;
  }
  auto d = std::make_shared<skeleton_data>();
  skeleton_parser p{*d, error};
  if (!p.parse(root)) return nullptr;
  // Must wait until parsing is complete, because it takes pointers into the skins and needs the
  // full skin count for its table.
  d->resolve_skins();
  error.clear();
  return d;
}

// Builds the table that key_attachment reads, so that choosing an attachment during playback needs
// no lookup by name.
void skeleton_data::resolve_skins() {
  default_skin_ = -1;
  for (std::size_t i = 0; i < skins_.size(); ++i) {
    if (skins_[i].name == "default") {
      default_skin_ = static_cast<int>(i);
      break;
    }
  }
  // Valid only after the loop above has set default_skin_; null when the rig has no skin of that
  // name.
  const skin_data* def = default_skin();
  for (auto& anim : animations_) {
    for (auto& tl : anim.timelines) {
      tl.attachment_refs.clear();
      if (tl.type != timeline_type::attachment) continue;
      // Each key takes a row of one entry for no skin plus one per skin. With two skins, key 1
      // starts at 1 * 3 = 3, and skin 0 is at 3 + 0 + 1 = 4. key_attachment uses the same formula,
      // so both must change together.
      tl.attachment_refs.reserve(tl.attachments.size() * (skins_.size() + 1));
      for (const auto& name : tl.attachments) {
        // A key without a name yields null across its whole row, so the default skin cannot fill a
        // slot that the key empties.
        const attachment_data* in_default = name && def ? def->find(tl.target, *name) : nullptr;
        tl.attachment_refs.push_back(in_default);
        for (const auto& skin : skins_) {
          const attachment_data* a = name ? skin.find(tl.target, *name) : nullptr;
          // A skin that lacks the attachment borrows the default skin's, so a skin needs to hold
          // only what differs.
          tl.attachment_refs.push_back(a ? a : in_default);
        }
      }
    }
  }
}

// Works out the index from the skin's address within skins_, so s must be a pointer into this rig
// and not a copy of a skin. The -1 for none is the value key_attachment takes as no skin.
int skeleton_data::skin_index(const skin_data* s) const {
  if (!s || skins_.empty() || s < skins_.data() || s >= skins_.data() + skins_.size()) return -1;
  return static_cast<int>(s - skins_.data());
}

load_result<skeleton_data> skeleton_data::load(runtime& rt, const std::string& path) {
  auto& cache = rt.resources();
  register_render_loaders(cache);
  // The loader holds the cache by reference because resolve_sprites loads the atlas or the sprites
  // through the same cache.
  cache.register_loader<skeleton_data>([&cache](const std::string& p, std::string& error) -> std::shared_ptr<skeleton_data> {
    auto file = cache.resolve(p, {".json"});
    if (!file) {
      error = "no rig file for \"" + p + "\"";
      return nullptr;
    }
    std::string text;
    if (!resource_cache::read_file(*file, text, error)) return nullptr;
    auto d = parse(text, error);
    if (!d) {
      // Puts the requested path in front of the parser's message, which by itself names only the
      // place inside the rig.
      error = p + ": " + error;
      return nullptr;
    }
    const auto missing = d->resolve_sprites(cache);
    if (!missing.empty()) {
      // A missing sprite is drawn as nothing; the rig still animates.
      std::string list;
      for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
      CM_ENGINE_WARNING("motion", p + ": sprites not found: " + list);
    }
    return d;
  });
  return cache.load<skeleton_data>(path);
}

// Sets spr on each attachment of each skin again, so a repeated call replaces earlier sprites,
// with null where find has no answer. An empty find clears them all.
std::vector<std::string> skeleton_data::resolve_sprites(
    const std::function<std::shared_ptr<const sprite>(const std::string&)>& find) {
  std::vector<std::string> missing;
  for (auto& skin : skins_) {
    for (auto& slot : skin.slots) {
      for (auto& [name, att] : slot) {
        att.spr = find ? find(att.sprite_name) : nullptr;
        // A name shared by several attachments is reported once, in the order it was first met.
        if (!att.spr && std::find(missing.begin(), missing.end(), att.sprite_name) == missing.end())
          missing.push_back(att.sprite_name);
      }
    }
  }
  return missing;
}

std::vector<std::string> skeleton_data::resolve_sprites(resource_cache& cache) {
  std::shared_ptr<atlas> at;
  // at stays null when the rig names no atlas, and is also null when the load gives no asset. In
  // both cases each sprite name is then loaded as a path of its own.
  if (!atlas_.empty()) at = cache.load<atlas>(atlas_).asset;
  return resolve_sprites([&](const std::string& name) -> std::shared_ptr<const sprite> {
    if (at) return at->find(name);
    return cache.load<sprite>(name).asset;
  });
}

// Bone, slot and event lookups give an index into the matching vector, or -1 for an unknown name,
// so check the result before indexing with it.
int skeleton_data::find_bone(const std::string& name) const {
  auto it = bone_index_.find(name);
  return it == bone_index_.end() ? -1 : it->second;
}

int skeleton_data::find_slot(const std::string& name) const {
  auto it = slot_index_.find(name);
  return it == slot_index_.end() ? -1 : it->second;
}

// Searches in order and returns a pointer into skins_, which skin_index can turn back into an
// index. It is valid while this object lives.
const skin_data* skeleton_data::find_skin(const std::string& name) const {
  for (const auto& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

// A linear search by name, so a caller that plays the same animation often can keep the pointer
// while it holds the skeleton_data.
const animation_data* skeleton_data::find_animation(const std::string& name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

int skeleton_data::find_event(const std::string& name) const {
  auto it = event_index_.find(name);
  return it == event_index_.end() ? -1 : it->second;
}

}  // namespace engine
