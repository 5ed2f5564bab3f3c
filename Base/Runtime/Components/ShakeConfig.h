// The designer's settings of one named camera shake, and the designer-made list of them.
#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/FieldList.h"

namespace Quarn::Base {

struct ShakeConfig {
    std::string key;
    float fullDuration = 1.f;
    glm::vec3 fullStrength{1.f, 1.f, 1.f};
    int vibrato = 90;
    float randomness = 90.f;
    bool fadeOut = true;

    static void Fields(engine::FieldList<ShakeConfig>& f);
};

// Enumerates its shakes in list order.
class CameraShakeCollection final : public engine::Asset {
public:
    auto begin() const { return shakes.begin(); }
    auto end() const { return shakes.end(); }

    static void Fields(engine::FieldList<CameraShakeCollection>& f);

private:
    std::vector<ShakeConfig> shakes;
};

}  // namespace Quarn::Base
