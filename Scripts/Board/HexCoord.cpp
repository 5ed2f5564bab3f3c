/*
 * Implements hex arithmetic on coordinate triples whose sum is zero modulo 2^32. Adding or
 * subtracting two such triples component by component keeps that sum, so the checked constructor
 * accepts the results even after wrap-around. Distance and neighbour tests build on the
 * subtraction, and Offset on the addition.
 */
#include "Scripts/Board/HexCoord.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace {
// Two's-complement wrap-around without signed overflow: the arithmetic is done on unsigned values.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Widened first because the absolute value of -2147483648 does not fit in 32 bits.
std::uint64_t Magnitude(std::int32_t v) { return static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(v))); }
}  // namespace

HexCoord::HexCoord(std::int32_t q, std::int32_t r, std::int32_t s) : q_(q), r_(r), s_(s) {
    if (WrappingAdd(WrappingAdd(q, r), s) != 0) throw std::invalid_argument("Cube coordinates must sum to 0");
}

const std::array<HexCoord, 6>& HexCoord::DirectionsClockwise() {
    // The order is a contract: callers use the position in this array as the direction index.
    static constexpr std::array<HexCoord, 6> directions{North, NorthEast, SouthEast, South, SouthWest, NorthWest};
    return directions;
}

const std::array<HexCoord, 7>& HexCoord::DirectionsAndSelf() {
    static constexpr std::array<HexCoord, 7> directions{Zero, North, NorthEast, SouthEast, South, SouthWest, NorthWest};
    return directions;
}

HexCoord operator+(const HexCoord& a, const HexCoord& b) {
    return HexCoord(WrappingAdd(a.q_, b.q_), WrappingAdd(a.r_, b.r_), WrappingAdd(a.s_, b.s_));
}

HexCoord operator-(const HexCoord& a, const HexCoord& b) {
    return HexCoord(WrappingSubtract(a.q_, b.q_), WrappingSubtract(a.r_, b.r_), WrappingSubtract(a.s_, b.s_));
}

std::int32_t HexCoord::Distance(const HexCoord& a, const HexCoord& b) {
    const HexCoord d = a - b;
    // A step changes two components by one each, hence the halving: (2, -1, -1) gives (2 + 1 + 1)
    // / 2 = 2. The cap matters for wrapped values: (-2147483648, -2147483648, 0) gives 2147483648,
    // one above the maximum.
    const std::uint64_t distance = (Magnitude(d.q_) + Magnitude(d.r_) + Magnitude(d.s_)) / 2;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(distance < kMax ? distance : kMax);
}

bool HexCoord::AreNeighbors(const HexCoord& a, const HexCoord& b) { return Distance(a, b) == 1; }

std::vector<HexCoord> HexCoord::Offset(std::span<const HexCoord> coordinates, const HexCoord& offset) {
    std::vector<HexCoord> result;
    result.reserve(coordinates.size());
    for (const HexCoord& c : coordinates) result.push_back(c + offset);
    return result;
}

std::string HexCoord::ToString() const { return fmt::format("(q:{}, r:{}, s:{})", q_, r_, s_); }

std::size_t HexCoord::GetHashCode() const {
    // The casts to unsigned 32 bits keep negative components from being sign-extended into a wider
    // hash.
    std::size_t hash = static_cast<std::uint32_t>(q_);
    for (std::int32_t v : {r_, s_}) hash = hash * 1000003u ^ static_cast<std::uint32_t>(v);
    return hash;
}
