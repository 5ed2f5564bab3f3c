/*
 * Lists the members of a shake's settings and of the shake collection under text names; these are
 * plain strings, so renaming a member does not rename its field.
 */
#include "Base/Runtime/Components/ShakeConfig.h"

#include "Engine/Assets/Fields.h"

namespace Quarn::Base {

void ShakeConfig::Fields(engine::FieldList<ShakeConfig>& f) {
    f("key", &ShakeConfig::key);
    f("fullDuration", &ShakeConfig::fullDuration);
    f("fullStrength", &ShakeConfig::fullStrength);
    f("vibrato", &ShakeConfig::vibrato);
    f("randomness", &ShakeConfig::randomness);
    f("fadeOut", &ShakeConfig::fadeOut);
}

void CameraShakeCollection::Fields(engine::FieldList<CameraShakeCollection>& f) {
    f("shakes", &CameraShakeCollection::shakes);
}

}  // namespace Quarn::Base
