// Random picks, shuffles and searches on fixed-length arrays (std::array), with the same random
// sources as ListExtensions.
#pragma once
#include "Base/Runtime/Extensions/CollectionOperations.h"

namespace Quarn::Base::Runtime::Extensions::ArrayExtensions {

using CollectionExtensions::FirstIndexWhere;
using CollectionExtensions::GetRandom;
using CollectionExtensions::IsNullOrEmpty;
using CollectionExtensions::Shuffle;
using CollectionExtensions::TryGetRandom;

}  // namespace Quarn::Base::Runtime::Extensions::ArrayExtensions
