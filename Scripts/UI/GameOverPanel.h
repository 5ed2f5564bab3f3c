// The loss panel, shown when a computer player won the level; its Retry button plays the level again.
#pragma once
#include "Scripts/UI/ButtonPanel.h"

namespace engine {
template <class T>
class FieldList;
}

class GameOverPanel final : public Quarn::Kolvane::UI::ButtonPanel {
public:
    engine::Event<>& OnRetryClicked() const { return ButtonClicked(); }

    static void Fields(engine::FieldList<GameOverPanel>& f);
};
