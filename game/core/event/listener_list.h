// A component that joins several events names its listeners in one list,
// a function taking a callable `(event, method)`: add_event hands that list
// `joining(this)` and remove_event hands it `leaving(this)`, so the two can
// never drift apart.
#pragma once

namespace ns_event {

template <class C>
auto joining(C* in_self) {
  return [in_self](auto& in_event, auto in_method) { in_event.add(in_self, in_method); };
}

template <class C>
auto leaving(C* in_self) {
  return [in_self](auto& in_event, auto in_method) { in_event.remove(in_self, in_method); };
}

}  // namespace ns_event
