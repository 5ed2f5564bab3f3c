/*
 * Builds a reversed gradient by mirroring the colour keys and the alpha keys separately, leaving
 * the source unchanged.
 */
#include "Base/Runtime/Extensions/GradientExtensions.h"

#include <vector>

namespace Quarn::Base::GradientExtensions {
namespace {

template <class Key>
std::vector<Key> Reversed(const std::vector<Key>& keys) {
    std::vector<Key> reversed(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Filling from the back keeps ascending times ascending: keys at 0, 0.2 and 1 end up at 0,
        // 0.8 and 1.
        Key& key = reversed[keys.size() - 1 - i];
        key = keys[i];
        key.time = 1.f - keys[i].time;
    }
    return reversed;
}

}  // namespace

engine::Gradient Reverse(const engine::Gradient& gradient) {
    engine::Gradient result;
    result.SetKeys(Reversed(gradient.colorKeys()), Reversed(gradient.alphaKeys()));
    return result;
}

}  // namespace Quarn::Base::GradientExtensions
