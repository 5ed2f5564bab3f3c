// The four screen directions and the test for opposite ones.
#pragma once

namespace Quarn::Base {

enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

namespace DirectionHelper {

// True for Up and Down, and for Left and Right, in either order.
constexpr bool IsOpposite(Direction dir1, Direction dir2) {
    auto axisPair = [](Direction a, Direction b, Direction x, Direction y) { return (a == x && b == y) || (a == y && b == x); };
    return axisPair(dir1, dir2, Direction::Up, Direction::Down) || axisPair(dir1, dir2, Direction::Left, Direction::Right);
}

}  // namespace DirectionHelper
}  // namespace Quarn::Base
