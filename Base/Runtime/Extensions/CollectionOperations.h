// The operations that lists and arrays share, written once over any collection with size() and
// indexed elements; ListExtensions and ArrayExtensions expose them.
#pragma once
#include <algorithm>
#include <cstddef>
#include <ranges>
#include <utility>
#include <vector>

#include "Base/Runtime/Extensions/RandomSources.h"

namespace Quarn::Base::Runtime::Extensions::detail {

template <class C>
concept Indexable = std::ranges::random_access_range<C> && std::ranges::sized_range<C>;

template <Indexable C>
using ElementOf = std::ranges::range_value_t<C>;

// A uniformly chosen element, or the default value when empty (no draw then).
template <Indexable C, class Source>
ElementOf<C> PickRandom(const C& list, Source source) {
    const auto count = static_cast<int>(std::ranges::size(list));
    if (count == 0) return ElementOf<C>{};
    return list[static_cast<std::size_t>(source.IndexIn(0, count))];
}

template <Indexable C, class Source>
bool TryPickRandom(const C& list, Source source, ElementOf<C>& result) {
    result = PickRandom(list, source);
    return std::ranges::size(list) > 0;
}

// Forward Fisher-Yates; the last step still draws, so n elements make n draws.
template <Indexable C, class Source>
void ShuffleInPlace(C& list, Source source) {
    const auto count = static_cast<int>(std::ranges::size(list));
    for (int i = 0; i < count; ++i) {
        auto remembered = list[static_cast<std::size_t>(i)];
        const auto j = static_cast<std::size_t>(source.IndexIn(i, count));
        list[static_cast<std::size_t>(i)] = list[j];
        list[j] = std::move(remembered);
    }
}

// Up to `count` elements from distinct positions: one key per element, all drawn before any is taken,
// then the elements ordered by key (equal keys keep list order).
template <Indexable C, class Source>
std::vector<ElementOf<C>> PickRandomItems(const C& list, Source source, int count) {
    if (count <= 0) return {};
    using Key = decltype(source.Key());
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(std::ranges::size(list));
    for (std::size_t i = 0; i < std::ranges::size(list); ++i) keyed.emplace_back(source.Key(), i);
    std::ranges::stable_sort(keyed, {}, &std::pair<Key, std::size_t>::first);
    const std::size_t taken = std::min(keyed.size(), static_cast<std::size_t>(count));
    std::vector<ElementOf<C>> items;
    items.reserve(taken);
    for (std::size_t k = 0; k < taken; ++k) items.push_back(list[keyed[k].second]);
    return items;
}

}  // namespace Quarn::Base::Runtime::Extensions::detail

namespace Quarn::Base::Runtime::Extensions::CollectionExtensions {

using detail::Indexable;

template <Indexable C>
detail::ElementOf<C> GetRandom(const C& list) {
    return detail::PickRandom(list, detail::EngineSource{});
}
template <Indexable C>
detail::ElementOf<C> GetRandom(const C& list, Xorshift& random) {
    return detail::PickRandom(list, detail::XorshiftSource{random});
}
template <Indexable C>
detail::ElementOf<C> GetRandom(const C& list, RandomGenerator& random) {
    return detail::PickRandom(list, detail::GeneratorSource{random});
}

template <Indexable C>
bool TryGetRandom(const C& list, detail::ElementOf<C>& result) {
    return detail::TryPickRandom(list, detail::EngineSource{}, result);
}
template <Indexable C>
bool TryGetRandom(const C& list, Xorshift& random, detail::ElementOf<C>& result) {
    return detail::TryPickRandom(list, detail::XorshiftSource{random}, result);
}
template <Indexable C>
bool TryGetRandom(const C& list, RandomGenerator& random, detail::ElementOf<C>& result) {
    return detail::TryPickRandom(list, detail::GeneratorSource{random}, result);
}

template <Indexable C>
void Shuffle(C& list) {
    detail::ShuffleInPlace(list, detail::EngineSource{});
}
template <Indexable C>
void Shuffle(C& list, Xorshift& random) {
    detail::ShuffleInPlace(list, detail::XorshiftSource{random});
}
template <Indexable C>
void Shuffle(C& list, RandomGenerator& random) {
    detail::ShuffleInPlace(list, detail::GeneratorSource{random});
}

template <Indexable C>
std::vector<detail::ElementOf<C>> GetRandomItems(const C& list, int count) {
    return detail::PickRandomItems(list, detail::EngineSource{}, count);
}
template <Indexable C>
std::vector<detail::ElementOf<C>> GetRandomItems(const C& list, RandomGenerator& random, int count) {
    return detail::PickRandomItems(list, detail::GeneratorSource{random}, count);
}

// The index of the first element meeting `condition`, else -1; the condition runs up to the match.
template <Indexable C, class Condition>
int FirstIndexWhere(const C& list, Condition condition) {
    for (std::size_t i = 0; i < std::ranges::size(list); ++i)
        if (condition(list[i])) return static_cast<int>(i);
    return -1;
}

template <Indexable C>
bool IsNullOrEmpty(const C* list) {
    return !list || std::ranges::empty(*list);
}

}  // namespace Quarn::Base::Runtime::Extensions::CollectionExtensions
