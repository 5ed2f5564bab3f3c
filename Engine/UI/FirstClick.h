// Awaits the first click among several buttons, the way a choice overlay offers its options:
//
//   const std::array<engine::Button*, 2> options{archer, swordsman};
//   int picked = co_await engine::FirstClick(options, token);   // 0 or 1
//
// The buttons are held by checked handle: a button destroyed during the wait is skipped when the
// listeners are removed, and once every button is gone the wait ends with MissingReferenceError
// instead of waiting for ever. The listeners are removed however the wait ends (click, token,
// failure, or the awaiting flow being dropped).
#pragma once
#include <span>

#include "Engine/Tasks/Tasks.h"
#include "Engine/UI/Button.h"

namespace engine {

// The index in `buttons` of the first one clicked. Empty entries count as destroyed buttons.
Task<int> FirstClick(std::span<Button* const> buttons, CancellationToken token = {});

}  // namespace engine
