// The address of one cell of the hex board: cube coordinates Q, R, S that always sum to zero.
// Immutable; a hash-map key (std::hash below). Arithmetic wraps around in 32 bits.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class HexCoord {
public:
    // (0, 0, 0).
    constexpr HexCoord() = default;
    // Throws std::invalid_argument "Cube coordinates must sum to 0" unless q + r + s wraps to 0.
    HexCoord(std::int32_t q, std::int32_t r, std::int32_t s);

    constexpr std::int32_t Q() const { return q_; }
    constexpr std::int32_t R() const { return r_; }
    constexpr std::int32_t S() const { return s_; }

    static const HexCoord Zero;
    static const HexCoord North;
    static const HexCoord NorthEast;
    static const HexCoord SouthEast;
    static const HexCoord South;
    static const HexCoord SouthWest;
    static const HexCoord NorthWest;

    // N, NE, SE, S, SW, NW: a direction's index here is its direction index; the opposite of i is (i + 3) % 6.
    static const std::array<HexCoord, 6>& DirectionsClockwise();
    // Zero followed by the six directions in clockwise order.
    static const std::array<HexCoord, 7>& DirectionsAndSelf();

    friend HexCoord operator+(const HexCoord& a, const HexCoord& b);
    friend HexCoord operator-(const HexCoord& a, const HexCoord& b);

    // (|dQ| + |dR| + |dS|) / 2 of the difference; saturates at the int32 maximum.
    static std::int32_t Distance(const HexCoord& a, const HexCoord& b);
    static bool AreNeighbors(const HexCoord& a, const HexCoord& b);
    // Element i of the result is coordinates[i] + offset.
    static std::vector<HexCoord> Offset(std::span<const HexCoord> coordinates, const HexCoord& offset);

    // "(q:1, r:-1, s:0)".
    std::string ToString() const;
    bool Equals(const HexCoord& other) const { return q_ == other.q_ && r_ == other.r_ && s_ == other.s_; }
    friend bool operator==(const HexCoord& a, const HexCoord& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

private:
    struct Unchecked {};
    constexpr HexCoord(std::int32_t q, std::int32_t r, std::int32_t s, Unchecked) : q_(q), r_(r), s_(s) {}

    std::int32_t q_ = 0;
    std::int32_t r_ = 0;
    std::int32_t s_ = 0;
};

inline constexpr HexCoord HexCoord::Zero{0, 0, 0, Unchecked{}};
inline constexpr HexCoord HexCoord::North{0, -1, 1, Unchecked{}};
inline constexpr HexCoord HexCoord::NorthEast{1, -1, 0, Unchecked{}};
inline constexpr HexCoord HexCoord::SouthEast{1, 0, -1, Unchecked{}};
inline constexpr HexCoord HexCoord::South{0, 1, -1, Unchecked{}};
inline constexpr HexCoord HexCoord::SouthWest{-1, 1, 0, Unchecked{}};
inline constexpr HexCoord HexCoord::NorthWest{-1, 0, 1, Unchecked{}};

template <>
struct std::hash<HexCoord> {
    std::size_t operator()(const HexCoord& c) const noexcept { return c.GetHashCode(); }
};
