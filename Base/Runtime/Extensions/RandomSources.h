// The three random sources of the collection helpers behind one draw each: the engine's global
// generator, a caller's xorshift state, and a generator object.
#pragma once
#include "Base/Runtime/Extensions/RandomGenerator.h"
#include "Base/Runtime/Extensions/Xorshift.h"
#include "Engine/Core/Random.h"

namespace Quarn::Base::Runtime::Extensions::detail {

struct EngineSource {
    int IndexIn(int min, int max) const { return engine::Random::Range(min, max); }
    float Key() const { return engine::Random::Value(); }
};

struct XorshiftSource {
    Xorshift& random;
    int IndexIn(int min, int max) const { return random.NextInRange(min, max); }
};

struct GeneratorSource {
    RandomGenerator& random;
    int IndexIn(int min, int max) const { return random.Next(min, max); }
    int Key() const { return random.Next(); }
};

}  // namespace Quarn::Base::Runtime::Extensions::detail
