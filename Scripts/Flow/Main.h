// The start-up singleton of the main scene. For now only the configuration it holds for everyone
// else (Main::Instance()->Variables()).
#pragma once
#include "Base/Runtime/Singleton.h"
#include "Engine/Assets/FieldList.h"
#include "Scripts/Config/Variables.h"

class Main final : public Quarn::Base::Singleton<Main> {
public:
    ::Variables* Variables() const { return variables; }

    static void Fields(engine::FieldList<Main>& f);

private:
    ::Variables* variables = nullptr;
};

// The game variables of Main's configuration; nullptr without Main (the lookup logs it) or without
// a configuration.
inline const GameVars* CurrentGameVars() {
    const Main* main = Main::Instance();
    return main && main->Variables() ? &main->Variables()->game : nullptr;
}
