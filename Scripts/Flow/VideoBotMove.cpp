/*
 * Binds the marker's turn and label to named template fields and shows the turn on the label, if
 * any.
 */
#include "Scripts/Flow/VideoBotMove.h"

#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/UI/Label.h"

namespace Quarn::Kolvane {

void VideoBotMove::Fields(engine::FieldList<VideoBotMove>& f) {
    f("turn", &VideoBotMove::turn);
    f("text", &VideoBotMove::text);
}

void VideoBotMove::Created() {
    if (text) text->SetText(std::to_string(turn));
}

}  // namespace Quarn::Kolvane
