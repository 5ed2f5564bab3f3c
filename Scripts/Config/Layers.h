// The project's scene layers that the game names, by layer index. Each value is an index, not a
// one-bit mask: Quarn::Base::LayerMaskExtensions::Mask(Layers::Tile) gives the mask (1024).
#pragma once

namespace Quarn::Base {

class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int Ignore_Raycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Tile = 10;
    static constexpr int Wall = 11;
    static constexpr int UiCoinCounter = 30;
    static constexpr int FXCollision = 31;
};

}  // namespace Quarn::Base
