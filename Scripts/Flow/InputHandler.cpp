/*
 * Wires the tap chain on its own object: the detector's tap runs the selector, and the selector's
 * result reaches OnSelected, which passes the tile on to listeners.
 */
#include "Scripts/Flow/InputHandler.h"

#include "Base/Runtime/Extensions/LayerMaskExtensions.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Taps/TapDetector.h"
#include "Engine/Taps/TapSelector.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Config/Layers.h"

void InputHandler::Created() {
    auto* detector = gameObject().AddComponent<engine::TapDetector>();
    auto* selector = gameObject().AddComponent<engine::TapSelector>();
    selector->SetLayerMask(Quarn::Base::LayerMaskExtensions::Mask(Quarn::Base::Layers::Tile));
    detector->onTap().AddListener(engine::Bind(selector, &engine::TapSelector::Select));
    selector->onSelected().AddListener(engine::Bind(this, &InputHandler::OnSelected));
}

void InputHandler::OnSelected(engine::SceneObject* selected) {
    // A selected object without a Tile is dropped here, so listeners of tileSelected are not
    // called with null.
    if (auto* tile = selected->GetComponent<Quarn::Kolvane::Tile>()) tileSelected.Invoke(tile);
}
