/*
 * Copies a live object tree in two passes. The first creates every object and component and
 * records each original beside its copy; the second runs each class's field copy against that
 * complete record, so a field can refer to a part created after its owner. The tree stays detached
 * until Adopt places it, once all fields are filled in. Callbacks are carried over through the
 * same record, by finding the original's method and binding it to the copy.
 */
#include "Engine/Assets/ObjectCopy.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/TreeCopy.h"

namespace engine {
namespace {
struct CopiedComponent {
    const Component* original;
    Component* copy;
    const ClassInfo* info;
};

// The class of every component of the tree, checked before anything is built.
void CheckRegistered(const SceneObject& original) {
    for (const auto& component : original.components())
        if (!ClassRegistry::Global().Find(typeid(*component)))
            throw std::logic_error(std::string("the component class '") + typeid(*component).name() +
                                   "' of '" + original.name() + "' is not registered, so it cannot be copied");
    for (const auto& child : original.children()) CheckRegistered(*child);
}

// The tree's objects and components without their fields, which may refer to any part of it.
std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CopyMap::Copies& copies,
                                           std::vector<CopiedComponent>& components) {
    std::unique_ptr<SceneObject> copy = SceneObject::CreateDetached(original.name());
    copies.emplace_back(&original, copy.get());
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    for (const auto& component : original.components()) {
        const ClassInfo* info = ClassRegistry::Global().Find(typeid(*component));
        std::unique_ptr<Object> created = info->create();
        // Ownership passes from an Object pointer to a Component pointer: release stops `created`
        // from deleting the component, and the unique_ptr built from `typed` takes it over.
        auto* typed = dynamic_cast<Component*>(created.get());
        created.release();
        Component* added = copy->AddComponent(std::unique_ptr<Component>(typed));
        added->SetEnabled(component->enabled());
        copies.emplace_back(component.get(), added);
        components.push_back({component.get(), added, info});
    }
    for (const auto& child : original.children())
        SceneObject::Adopt(CopyStructure(*child, copies, components), copy.get());
    return copy;
}
}  // namespace

// Precondition: every component class in the tree is registered, since CopyStructure uses the
// class it finds without a check. Instantiate ensures this through CheckRegistered.
std::unique_ptr<SceneObject> CopyDetached(const SceneObject& original, const WiredCallbacks* wiring) {
    CopyMap::Copies copies;
    std::vector<CopiedComponent> components;
    std::unique_ptr<SceneObject> copy = CopyStructure(original, copies, components);
    // The map is made only when the structure is complete; `copies` is moved from here and must
    // not be read again.
    const CopyMap map(std::move(copies), wiring);
    for (const CopiedComponent& c : components) c.info->copy(*c.original, *c.copy, map);
    return copy;
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    CheckRegistered(original);
    return SceneObject::Adopt(CopyDetached(original), parent);
}

std::any CopyMap::RebindToCopy(const std::type_info& signature,
                               const std::function<bool(const std::any&)>& isCallback) const {
    // The signature is compared first, so `isCallback` only sees callables of the type it expects.
    // The first match is bound to the copy's object; with no match the result is an empty any.
    for (const auto& [original, copy] : copies_) {
        const ClassInfo* info = ClassRegistry::Global().Find(typeid(*original));
        if (!info) continue;
        // Binding calls nothing: the original is only compared, never changed.
        for (const MethodInfo& method : info->methods)
            if (*method.signature == signature && isCallback(method.bind(const_cast<Object&>(*original))))
                return method.bind(*copy);
    }
    return {};
}

}  // namespace engine
