// A hexagonal board for the physics and navigation benchmarks: tiles 1.5 apart in x and 1.6 in z,
// filled outward ring by ring, with thin walls on some tile edges.
#pragma once
#include <cstdlib>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Colliders.h"

namespace bench {

constexpr int kTileLayer = 10;
constexpr int kWallLayer = 11;

inline glm::vec3 TilePosition(int q, int r) { return {1.5f * q, 0.f, 1.6f * (r + q * 0.5f)}; }

// Tile centres, nearest rings first, `count` of them.
inline std::vector<glm::vec3> TileCentres(int count) {
    std::vector<glm::vec3> centres;
    for (int ring = 0; static_cast<int>(centres.size()) < count; ++ring)
        for (int q = -ring; q <= ring; ++q)
            for (int r = -ring; r <= ring; ++r)
                if (std::max({std::abs(q), std::abs(r), std::abs(q + r)}) == ring &&
                    static_cast<int>(centres.size()) < count)
                    centres.push_back(TilePosition(q, r));
    return centres;
}

// The board under a new root object: `tiles` hexagonal prisms with their tops at y = 0 and, when
// asked, a thin wall along the north edge of every third tile.
inline engine::SceneObject* Board(int tiles, bool walls) {
    engine::SceneObject* root = engine::SceneObject::Create("Board");
    const auto prism = engine::ConvexCollider::Prism(engine::ConvexCollider::Hexagon(1.f, 0.8f), -0.2f, 0.f);
    int n = 0;
    for (glm::vec3 centre : TileCentres(tiles)) {
        engine::SceneObject* tile = engine::SceneObject::Create("Tile", root);
        tile->SetLayer(kTileLayer);
        tile->transform().SetPosition(centre);
        tile->AddComponent<engine::ConvexCollider>()->SetPoints(prism);
        if (walls && n++ % 3 == 0) {
            engine::SceneObject* wall = engine::SceneObject::Create("Wall", tile);
            wall->SetLayer(kWallLayer);
            wall->transform().SetLocalPosition({0.f, 0.15f, 0.78f});
            wall->AddComponent<engine::BoxCollider>()->SetSize({1.f, 0.3f, 0.04f});
        }
    }
    return root;
}

}  // namespace bench
