/*
 * Turns a tap into the result of a waiting coroutine. PickTile first checks that some tile may be
 * taken, then registers a SelectionListener and waits on a CompletionSource that the listener's
 * handler fulfils. MayTake decides both the early exit and the fate of each tap, so a tap on a
 * tile that may not be taken leaves the wait running.
 */
#include "Scripts/Flow/PlayerAgentHuman.h"

#include <algorithm>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tasks/Tasks.h"
#include "Scripts/Board/Level.h"

namespace Quarn::Kolvane {

namespace {

using TileHandler = engine::Delegate<void(Tile*)>;

// Listens to the input handler's selections for as long as it lives, so that a pick that ends, or
// that is dropped where it waits, leaves no listener behind.
class SelectionListener {
public:
    SelectionListener(engine::Ref<InputHandler> input, TileHandler handler)
        : input(std::move(input)), handler(std::move(handler)) {
        // The members are named through this because the parameters of the same names have already
        // been moved from.
        if (InputHandler* target = this->input.Get()) target->TileSelected().AddListener(this->handler);
    }
    ~SelectionListener() {
        // The input handler may be gone before the listener, and then there is nothing to remove.
        if (InputHandler* target = input.Get()) target->TileSelected().RemoveListener(handler);
    }
    SelectionListener(const SelectionListener&) = delete;
    SelectionListener& operator=(const SelectionListener&) = delete;

private:
    engine::Ref<InputHandler> input;
    TileHandler handler;
};

}  // namespace

void PlayerAgentHuman::Created() {
    SetType(PlayerType::Human);
    engine::SceneObject* object = engine::SceneObject::Create("InputHandler", &gameObject());
    inputHandler = object->AddComponent<InputHandler>();
}

bool PlayerAgentHuman::MayTake(const Level& level, const Tile& tile) const {
    const PlayerConfig::PlayerId self = Config()->Id();
    if (tile.OwnedBy() == self) return false;
    if (engine::Application::isEditor()) return true;
    return std::ranges::any_of(level.GetNeighbours(tile), [self](const Tile* n) { return n->OwnedBy() == self; });
}

engine::Task<HexCoord> PlayerAgentHuman::PickTile(Level* level) {
    const std::vector<Tile*> tiles = level->Tiles();
    if (std::ranges::none_of(tiles, [&](const Tile* t) { return MayTake(*level, *t); })) co_return NoMove();
    engine::CompletionSource<HexCoord> picked;
    const engine::Ref<Level> board(level);
    const SelectionListener listener(inputHandler, TileHandler::Owned(this, [this, board, picked](Tile* tile) mutable {
        // The try form is used because another valid tap may arrive before the coroutine resumes
        // and the listener goes away.
        if (board && MayTake(*board, *tile)) picked.TrySetResult(tile->Coord());
    }));
    co_return co_await picked;
}

}  // namespace Quarn::Kolvane
