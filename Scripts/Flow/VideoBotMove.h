// A move marker of the level template: placed above the tile that a computer player takes on the
// marker's turn (the first computer player to start follows the markers in turn order).
#pragma once
#include <cstdint>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Label;
}  // namespace engine

namespace Quarn::Kolvane {

class VideoBotMove final : public engine::Component {
public:
    int Turn() const { return turn; }

    static void Fields(engine::FieldList<VideoBotMove>& f);

protected:
    // Templates carry no editing preview: the label is brought in step with the turn here.
    void Created() override;

private:
    std::int32_t turn = 0;
    engine::Ref<engine::Label> text;
};

}  // namespace Quarn::Kolvane
