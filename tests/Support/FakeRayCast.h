// A scene ray cast for tests that do not need physics: axis-aligned boxes around chosen objects,
// honouring layers and active state. Installed for the lifetime of the object.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Query/RayQuery.h"

namespace testing_support {

// Replaces the registered ray cast while it lives and puts the previous one back at the end, so
// nested instances must be destroyed in reverse order of creation.
class FakeRayCast {
public:
    FakeRayCast() {
        previous = engine::RayQuery::Register(
            [this](const engine::Ray& ray, float maxDistance, engine::LayerMask mask) { return Cast(ray, maxDistance, mask); });
    }
    ~FakeRayCast() { engine::RayQuery::Register(previous); }
    // The registered function holds this object's address, so a copy would not be the one that is
    // called.
    FakeRayCast(const FakeRayCast&) = delete;
    FakeRayCast& operator=(const FakeRayCast&) = delete;

    // A box of the given half size around the object's position.
    void AddBox(engine::SceneObject& object, glm::vec3 halfExtents) { boxes.push_back({&object, halfExtents}); }

private:
    struct Box {
        engine::Ref<engine::SceneObject> object;
        glm::vec3 half;
    };

    // Clips the ray against each box axis by axis and keeps the nearest hit. Distances are
    // multiples of the direction's length, so callers should pass a unit direction. From (0, 5, 0)
    // straight down onto a box of half size 0.5 at the origin, y gives 4.5 to 5.5: a hit at 4.5
    // with normal (0, 1, 0), or a miss if maxDistance is 4.
    std::optional<engine::RayHit> Cast(const engine::Ray& ray, float maxDistance, engine::LayerMask mask) const {
        std::optional<engine::RayHit> best;
        for (const Box& box : boxes) {
            engine::SceneObject* o = box.object.Get();
            if (!o || !o->activeInHierarchy() || !engine::Layers::InMask(o->layer(), mask)) continue;
            // Read at each cast, so a box follows its object.
            const glm::vec3 centre = o->transform().position();
            float enter = 0.f, exit = maxDistance;
            int axis = -1;
            bool miss = false;
            for (int i = 0; i < 3 && !miss; ++i) {
                const float lo = centre[i] - box.half[i], hi = centre[i] + box.half[i];
                // A ray parallel to this pair of faces never crosses them: it misses if it starts
                // outside, otherwise the axis sets no limit. This also avoids dividing by zero.
                if (std::abs(ray.direction[i]) < 1e-9f) {
                    miss = ray.origin[i] < lo || ray.origin[i] > hi;
                    continue;
                }
                float a = (lo - ray.origin[i]) / ray.direction[i], b = (hi - ray.origin[i]) / ray.direction[i];
                if (a > b) std::swap(a, b);
                if (a > enter) {
                    enter = a;
                    axis = i;
                }
                exit = std::min(exit, b);
                miss = enter > exit;
            }
            // At equal distances the box added first wins.
            if (miss || (best && best->distance <= enter)) continue;
            glm::vec3 normal{0.f};
            // The normal points against the ray. When the ray starts inside the box, no axis was
            // entered: the distance is 0 and the normal stays zero.
            if (axis >= 0) normal[axis] = ray.direction[axis] > 0.f ? -1.f : 1.f;
            best = engine::RayHit{o, ray.GetPoint(enter), normal, enter};
        }
        return best;
    }

    std::vector<Box> boxes;
    engine::RayCastFunction previous;
};

}  // namespace testing_support
