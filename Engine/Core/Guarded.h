// Runs a call and logs anything it throws: how the engine calls hooks, handlers and systems, so that
// one failing call never stops the frame loop.
#pragma once
#include <exception>
#include <utility>

#include "Engine/Core/Log.h"

namespace engine {

template <class F>
void Guarded(F&& call) {
    try {
        std::forward<F>(call)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace engine
