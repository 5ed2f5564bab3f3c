// A debug aid: hides the children of its object when it wakes and shows them while a key is held.
#pragma once
#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"
#include "Engine/Input/Input.h"

class ActivateOnKeypress final : public engine::Component {
public:
    static void Fields(engine::FieldList<ActivateOnKeypress>& f);

protected:
    void Created() override;
    void Tick() override;

private:
    void SetActive(bool active);

    engine::Key ActivationKey = engine::Key::Space;
};
