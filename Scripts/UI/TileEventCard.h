// One reward card of the ruins overlay: while enabled it listens to its button and raises Clicked with
// itself on every click. Its prize, when it has one, is a TileEventPrize on the card's own object.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}

namespace Quarn::Kolvane::UI {

class TileEventCard final : public engine::Component {
public:
    engine::Event<TileEventCard*>& Clicked() { return clicked; }
    // Raises Clicked with this card.
    void HandleClick();

    static void Fields(engine::FieldList<TileEventCard>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Ref<engine::Button> button;
    engine::Event<TileEventCard*> clicked;
};

}  // namespace Quarn::Kolvane::UI
