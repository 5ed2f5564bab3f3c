/*
 * Turns the fields of a sample asset into the config a resource display reads; the second class
 * takes the first one's config and adds a transform.
 */
#include "Test/Sample/UI/ResourceSample.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Assets/Fields.h"

namespace Quarn::Base::Test::Samples::UI {

void ResourceSample::Fields(engine::FieldList<ResourceSample>& f) {
    f("icon", &ResourceSample::icon);
    f("backgroundColor", &ResourceSample::backgroundColor);
    f("amount", &ResourceSample::amount);
}

Quarn::Base::Runtime::UI::ResourceConfig ResourceSample::GetResourceConfig() const {
    return {icon, backgroundColor, amount};
}

// Passes on the inherited fields, since this class adds none.
void ResourceSampleWithSetup::Fields(engine::FieldList<ResourceSampleWithSetup>& f) { f.Base<ResourceSample>(); }

Quarn::Base::Runtime::UI::ResourceConfig ResourceSampleWithSetup::GetResourceConfig() const {
    // The qualified name matters: a plain call would reach this override again and never end.
    Quarn::Base::Runtime::UI::ResourceConfig config = ResourceSample::GetResourceConfig();
    config.TransformData = {glm::vec3(0.f, 15.f, 0.f), glm::angleAxis(glm::radians(180.f), glm::vec3(0.f, 0.f, 1.f)),
                            glm::vec3(0.75f)};
    return config;
}

}  // namespace Quarn::Base::Test::Samples::UI
