#include "Scripts/TileEvents/TileEvent.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/Tile.h"
#include "Scripts/Board/TileHelper.h"

namespace Quarn::Kolvane {

namespace {
constexpr const char* kGreyscale = "GREYSCALE_ON";
}

void TileEvent::Fields(engine::FieldList<TileEvent>& f) { f("sprite", &TileEvent::sprite); }

void TileEvent::Started() {
    Quarn::Kolvane::Tile* host = nullptr;
    if (TileHelper::TryGetTile(transform().position(), host)) {
        tile = host;
        host->SetTileObject(this);
    }
    OnStart();
}

void TileEvent::Blink() { engine::Forget(this, Grey()); }

engine::Task<> TileEvent::Grey() {
    if (!sprite) co_return;
    sprite->material().EnableKeyword(kGreyscale);
    co_await engine::Delay(100);
    if (sprite) sprite->material().DisableKeyword(kGreyscale);
}

}  // namespace Quarn::Kolvane
