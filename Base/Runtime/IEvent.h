// The marker of every record that travels through the central event hub.
#pragma once
#include <concepts>

namespace Quarn::Events {

struct IEvent {};

template <class T>
concept EventRecord = std::derived_from<T, IEvent> && std::copy_constructible<T>;

}  // namespace Quarn::Events
