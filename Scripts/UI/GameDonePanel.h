// The win panel, shown when the human won the level; its Next button plays the level again.
#pragma once
#include "Scripts/UI/ButtonPanel.h"

namespace engine {
template <class T>
class FieldList;
}

class GameDonePanel final : public Quarn::Kolvane::UI::ButtonPanel {
public:
    engine::Event<>& OnNextClicked() const { return ButtonClicked(); }

    static void Fields(engine::FieldList<GameDonePanel>& f);
};
