/*
 * Enters the game's component and asset classes into the engine's class registry, after asking the
 * base and engine libraries to register theirs. All of it hangs on one RegisterOnce object, whose
 * lambda calls the library functions and then lists the script classes by hand. A class named in
 * the list needs its header included here, so adding one means changing both places.
 */
#include "Scripts/ScriptClasses.h"

#include "Base/Runtime/BaseRuntimeClasses.h"
#include "Base/Runtime/UI/BaseUIClasses.h"
#include "Engine/Animation/AnimationClasses.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Navigation/NavigationClasses.h"
#include "Engine/Physics/PhysicsClasses.h"
#include "Engine/Render/RenderClasses.h"
#include "Engine/Taps/TapClasses.h"
#include "Engine/UI/UIClasses.h"
#include "Scripts/Board/FogOfWar.h"
#include "Scripts/Board/Level.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Board/TileEnemyClaim.h"
#include "Scripts/Board/Wall.h"
#include "Scripts/Config/EconomyManager.h"
#include "Scripts/Config/GameStateValue.h"
#include "Scripts/Config/LayerTable.h"
#include "Scripts/Config/Model.h"
#include "Scripts/Config/PlayerConfig.h"
#include "Scripts/Config/PlayerDB.h"
#include "Scripts/Config/SaveManager.h"
#include "Scripts/Config/Variables.h"
#include "Scripts/Flow/GameDirector.h"
#include "Scripts/Flow/InputHandler.h"
#include "Scripts/Flow/LevelGenerator.h"
#include "Scripts/Flow/LevelMode.h"
#include "Scripts/Flow/LoadScene.h"
#include "Scripts/Flow/Main.h"
#include "Scripts/Flow/PlayerAgentBotVideo.h"
#include "Scripts/Flow/PlayerAgentHuman.h"
#include "Scripts/Flow/VideoBotMove.h"
#include "Scripts/Test/TestManager.h"
#include "Scripts/TileEvents/TileEventCastle.h"
#include "Scripts/TileEvents/TileEventHamlet.h"
#include "Scripts/TileEvents/TileEventLookout.h"
#include "Scripts/TileEvents/TileEventMine.h"
#include "Scripts/TileEvents/TileEventPrize.h"
#include "Scripts/TileEvents/TileEventPrizeCurrency.h"
#include "Scripts/TileEvents/TileEventRuins.h"
#include "Scripts/TileEvents/TileEventRuinsSimple.h"
#include "Scripts/Test/TestVariables.h"
#include "Scripts/Units/FightTile.h"
#include "Scripts/UI/CurrencyCounter.h"
#include "Scripts/UI/CurrencyCounterNew.h"
#include "Scripts/UI/CurrencyCounterOverlay.h"
#include "Scripts/UI/CurrencyExplosion.h"
#include "Scripts/UI/DownloadNowOverlay.h"
#include "Scripts/UI/GameDonePanel.h"
#include "Scripts/UI/GameOverPanel.h"
#include "Scripts/UI/HandOverlay.h"
#include "Scripts/UI/IngamePanel.h"
#include "Scripts/UI/IngameTurnBanner.h"
#include "Scripts/UI/MainPanel.h"
#include "Scripts/UI/TabView/TabView.h"
#include "Scripts/UI/TabView/TabViewNavigation.h"
#include "Scripts/UI/TabView/TabViewToggle.h"
#include "Scripts/UI/TechUpCard.h"
#include "Scripts/UI/TechUpOverlay.h"
#include "Scripts/UI/TileEventCard.h"
#include "Scripts/UI/TileEventHamletOverlay.h"
#include "Scripts/UI/TileEventRuinsOverlay.h"
#include "Scripts/Units/HealthBar.h"
#include "Scripts/Units/Projectile.h"
#include "Scripts/Units/Unit.h"
#include "Scripts/Units/UnitCombatBehavior.h"
#include "Scripts/Units/UnitSprite.h"
#include "Scripts/Units/UnitTileBehavior.h"

namespace Quarn::Kolvane {

void RegisterScriptClasses() {
    // A function-local static is constructed on the first call only, and later calls pass it by.
    // C++ also makes a second thread wait until that construction is done. If the construction
    // throws, the static counts as not built and the next call tries again.
    static const engine::RegisterOnce once([](engine::ClassRegistry& registry) {
        // The library groups take no registry argument, unlike the entries below. The script
        // classes lean on them: Main looks up a GameModeController from the base runtime, and
        // VideoBotMove holds a handle to a UI label.
        Quarn::Base::RegisterBaseRuntimeClasses();
        Quarn::Base::RegisterBaseUIClasses();
        engine::RegisterAnimationClasses();
        engine::RegisterNavigationClasses();
        engine::RegisterPhysicsClasses();
        engine::RegisterRenderClasses();
        engine::RegisterTapClasses();
        engine::RegisterUIClasses();
        // Components are grouped by how their names are qualified and sorted alphabetically within
        // each group; keeping to that makes a missing or doubled entry easy to spot.
        ENGINE_COMPONENT(registry, CurrencyCounter);
        ENGINE_COMPONENT(registry, CurrencyCounterOverlay);
        ENGINE_COMPONENT(registry, CurrencyExplosion);
        ENGINE_COMPONENT(registry, GameDonePanel);
        ENGINE_COMPONENT(registry, GameOverPanel);
        ENGINE_COMPONENT(registry, HandOverlay);
        ENGINE_COMPONENT(registry, InputHandler);
        ENGINE_COMPONENT(registry, LevelMode);
        ENGINE_COMPONENT(registry, LoadScene);
        ENGINE_COMPONENT(registry, Main);
        ENGINE_COMPONENT(registry, MainPanel);
        ENGINE_COMPONENT(registry, SaveManager);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::EconomyManager);
        // MoveFightResolver::PlaceArena throws when the template it instantiates yields no
        // FightTile, so fight moves rely on this component.
        ENGINE_COMPONENT(registry, Quarn::Kolvane::FightTile);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::FogOfWar);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::GameDirector);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::HealthBar);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::Level);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::Model);
        // The base class PlayerAgent has no entry: its PickTile is pure virtual, so no object of
        // it can be created, and the concrete agents are listed instead.
        ENGINE_COMPONENT(registry, Quarn::Kolvane::PlayerAgentBotVideo);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::PlayerAgentHuman);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::Projectile);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::Tile);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEnemyClaim);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEventCastle);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEventHamlet);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEventLookout);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEventMine);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEventPrize);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEventPrizeCurrency);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEventRuins);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::TileEventRuinsSimple);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::Unit);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UnitCombatBehavior);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UnitSprite);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UnitTileBehavior);
        // PlayerAgentBotVideo collects these components from the level when it starts; if it finds
        // none, it plays random frontier moves throughout.
        ENGINE_COMPONENT(registry, Quarn::Kolvane::VideoBotMove);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::Wall);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::CurrencyCounterNew);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::DownloadNowOverlay);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::IngamePanel);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::IngameTurnBanner);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::TechUpCard);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::TechUpOverlay);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::TileEventCard);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::TileEventHamletOverlay);
        ENGINE_COMPONENT(registry, Quarn::Kolvane::UI::TileEventRuinsOverlay);
        // The leading colons matter: this function sits in Quarn::Kolvane, which has its own
        // nested Test and UI namespaces. Without them, lookup of Test or UI would stop at the
        // nested namespace and not reach the global one meant here.
        ENGINE_COMPONENT(registry, ::Test::TestManager);
        ENGINE_COMPONENT(registry, ::UI::TabView::TabView);
        ENGINE_COMPONENT(registry, ::UI::TabView::TabViewNavigation);
        ENGINE_COMPONENT(registry, ::UI::TabView::TabViewToggle);
        // Assets go through their own macro because they are not components on a scene object:
        // PlayerConfig derives from engine::Asset, VideoBotMove from engine::Component. A new
        // class belongs in the list that matches its base.
        ENGINE_ASSET(registry, GameStateValue);
        ENGINE_ASSET(registry, LevelGenerator);
        ENGINE_ASSET(registry, PlayerConfig);
        ENGINE_ASSET(registry, PlayerDB);
        ENGINE_ASSET(registry, Variables);
        ENGINE_ASSET(registry, Quarn::Kolvane::LayerTable);
        // This is the nested Test namespace, a different one from the global Test that holds
        // TestManager above.
        ENGINE_ASSET(registry, Quarn::Kolvane::Test::TestVariables);
    });
}

}  // namespace Quarn::Kolvane
