// The win panel, shown when the human won the level; its Next button plays the level again.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Scripts/UI/ButtonPanel.h"

class GameDonePanel final : public Quarn::Kolvane::UI::ButtonPanel {
public:
    engine::Event<>& OnNextClicked() const { return ButtonClicked(); }

    static void Fields(engine::FieldList<GameDonePanel>& f);
};
