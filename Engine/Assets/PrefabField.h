// Reading a Prefab<T> field: a template path; the template's root must carry a T.
#pragma once
#include <string>
#include <type_traits>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"

namespace engine {

template <class T>
struct FieldCodec<Prefab<T>> {
    static void Read(const Json& j, Prefab<T>& out, ReadContext& c) {
        if (j.is_null()) {
            out = Prefab<T>();
            return;
        }
        if (!j.is_string()) c.Fail("expected the path of a template");
        const TemplateAsset* source = nullptr;
        try {
            source = &AssetDatabase::LoadTemplate(j.get<std::string>());
        } catch (const AssetError& e) {
            // Fail adds the field's location to the loader's error and does not return, so
            // `source` is set from here on.
            c.Fail(e.what());
        }
        out = Prefab<T>(source);
        if constexpr (!std::is_same_v<T, SceneObject>) {
            // The location is taken now, because the context has moved on to other objects by the
            // time deferred work runs.
            const std::string where = c.Where();
            // The prototype is only asked for after the referring tree is built. A SceneObject
            // field queues no check, as it names no component class.
            c.Defer([source, where] {
                if (source->IsBuildingPrototype()) return;  // a template that refers to itself
                if (!source->Prototype().template GetComponent<T>())
                    throw AssetError(where + ": the root of '" + source->path() + "' has no component of the field's class");
            });
        }
    }
};

}  // namespace engine
