// The loss panel, shown when a computer player won the level; its Retry button plays the level again.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Scripts/UI/ButtonPanel.h"

class GameOverPanel final : public Quarn::Kolvane::UI::ButtonPanel {
public:
    engine::Event<>& OnRetryClicked() const { return ButtonClicked(); }

    static void Fields(engine::FieldList<GameOverPanel>& f);
};
