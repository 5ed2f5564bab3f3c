// Random picks, shuffles, random subsets and searches on lists (std::vector), with the engine's
// global generator, a caller's Xorshift state or a RandomGenerator object as the random source.
#pragma once
#include "Base/Runtime/Extensions/CollectionOperations.h"

namespace Quarn::Base::Runtime::Extensions::ListExtensions {

using CollectionExtensions::FirstIndexWhere;
using CollectionExtensions::GetRandom;
using CollectionExtensions::GetRandomItems;
using CollectionExtensions::IsNullOrEmpty;
using CollectionExtensions::Shuffle;
using CollectionExtensions::TryGetRandom;

}  // namespace Quarn::Base::Runtime::Extensions::ListExtensions
