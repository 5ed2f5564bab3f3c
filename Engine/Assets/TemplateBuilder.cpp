/*
 * Turns an expanded JSON template into a detached object tree, and places such trees in the scene.
 * Builder walks the nodes depth first, making each object with its pose and components before its
 * children, while field readers queue work on one shared ReadContext. That queue runs once the
 * whole tree stands, so references may point anywhere in it. The functions at the end look up
 * objects, components and methods by path, class or name.
 */
#include "Engine/Assets/TemplateBuilder.h"

#include <set>

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/Scene.h"

namespace engine {
namespace {
// BuildNode fails on a key outside this set, so a new node key must be listed here as well as
// read. TemplateMerge writes "$instance" itself.
const std::set<std::string> kNodeKeys = {"name", "layer", "active", "position", "rotation", "scale",
                                         "components", "children", "$instance", "$file"};

class Builder {
public:
    Builder(const Json& tree, WiredCallbacks* wiring) : context_(tree.value("$file", std::string("template"))) {
        context_.wiring = wiring;
    }

    std::unique_ptr<SceneObject> Run(const Json& tree) {
        // A node of the wrong shape fails like any other bad data: naming the file and the object.
        std::unique_ptr<SceneObject> root;
        DecodeOrFail(context_, [&] { root = BuildNode(tree, ""); });
        // Deferred work belongs to no single node, so the last node's path is cleared first; work
        // that reports a location has to capture it when it is queued, as the Prefab field does.
        context_.SetObjectPath("");
        context_.RunDeferred();
        return root;
    }

private:
    std::unique_ptr<SceneObject> BuildNode(const Json& node, const std::string& parentPath) {
        const std::string name = node.value("name", std::string("GameObject"));
        // A child "Gun" of the root "Tank" gets the path "Tank/Gun"; an empty parent path marks
        // the root.
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        context_.SetObjectPath(path);
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!kNodeKeys.contains(it.key())) context_.Fail("unknown key '" + it.key() + "'");

        auto object = SceneObject::CreateDetached(name);
        SceneObject* raw = object.get();
        ReadPose(node, *raw);

        // Relative references inside an instanced template start at that instance's root, so a
        // "$instance" node becomes the root for its own subtree only. The previous one is kept for
        // the siblings that follow.
        SceneObject* savedRoot = context_.instanceRoot;
        if (!context_.outermostRoot) context_.outermostRoot = raw;
        if (!context_.instanceRoot || node.value("$instance", false)) context_.instanceRoot = raw;

        if (node.contains("components")) {
            for (const Json& component : node["components"]) {
                context_.SetObjectPath(path);
                const std::string type = component.value("type", std::string());
                const ClassInfo* info = ClassRegistry::Global().Find(type);
                if (!info || !info->isComponent) context_.Fail("no component class is named '" + type + "'");
                std::unique_ptr<Object> created = info->create();
                auto* typed = dynamic_cast<Component*>(created.get());
                created.release();
                Component* added = raw->AddComponent(std::unique_ptr<Component>(typed));
                // Fields are read after AddComponent, so the reader works on a component that
                // already belongs to its object.
                info->read(*added, component, context_);
            }
        }
        if (node.contains("children")) {
            // The recursion moves the context's object path to the descendants, so nothing after
            // this loop can count on it naming this node.
            for (const Json& child : node["children"]) SceneObject::Adopt(BuildNode(child, path), raw);
        }
        // For the outermost node there is no saved root, so its own object stays set and deferred
        // work still finds a root.
        context_.instanceRoot = savedRoot ? savedRoot : raw;
        return object;
    }

    // Every key is optional, and an absent one leaves the new object's value as it was. Each scope
    // is opened before its read and lasts to the end of its block, so the layer's range error
    // names the field too.
    void ReadPose(const Json& node, SceneObject& object) {
        if (node.contains("layer")) {
            int layer = 0;
            ReadContext::FieldScope scope(context_, "layer");
            FieldCodec<int>::Read(node["layer"], layer, context_);
            if (layer < 0 || layer > 31) context_.Fail("a layer index lies in 0..31");
            object.SetLayer(layer);
        }
        if (node.contains("active")) {
            bool active = true;
            ReadContext::FieldScope scope(context_, "active");
            FieldCodec<bool>::Read(node["active"], active, context_);
            object.SetActive(active);
        }
        Transform& t = object.transform();
        if (node.contains("position")) {
            glm::vec3 p;
            ReadContext::FieldScope scope(context_, "position");
            FieldCodec<glm::vec3>::Read(node["position"], p, context_);
            t.SetLocalPosition(p);
        }
        if (node.contains("rotation")) {
            glm::quat r;
            ReadContext::FieldScope scope(context_, "rotation");
            FieldCodec<glm::quat>::Read(node["rotation"], r, context_);
            t.SetLocalRotation(r);
        }
        if (node.contains("scale")) {
            glm::vec3 s;
            ReadContext::FieldScope scope(context_, "scale");
            FieldCodec<glm::vec3>::Read(node["scale"], s, context_);
            t.SetLocalScale(s);
        }
    }

    ReadContext context_;
};
}  // namespace

std::unique_ptr<SceneObject> TemplateBuilder::Build(const Json& tree, WiredCallbacks* wiring) {
    return Builder(tree, wiring).Run(tree);
}

SceneObject* Instantiate(const TemplateAsset& source, SceneObject* parent) {
    return SceneObject::Adopt(source.BuildDetached(), parent);
}

SceneObject* Instantiate(const TemplateAsset& source, glm::vec3 position, const glm::quat& rotation,
                         SceneObject* parent) {
    // The pose is set while the tree is still detached, because Adopt wakes it and the hooks
    // should already see the final position and rotation.
    std::unique_ptr<SceneObject> built = source.BuildDetached();
    Transform& t = built->transform();
    if (parent) {
        t.SetLocalPosition(parent->transform().InverseTransformPoint(position));
        // Position and rotation are given in world space and turned into the parent's. With a
        // parent turned 90 degrees about Y and the same rotation wanted, the local rotation comes
        // out as identity. Normalizing removes the rounding error of the product.
        t.SetLocalRotation(glm::normalize(glm::inverse(parent->transform().rotation()) * rotation));
    } else {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
    }
    return SceneObject::Adopt(std::move(built), parent);
}

// A leading slash starts at the outermost root, anything else at the instance root: "/Hull/Gun"
// looks for "Hull/Gun" below the outermost root, while "/" alone gives that root itself. Returns
// null when there is no starting object or nothing is found.
SceneObject* ResolveObjectPath(const std::string& path, SceneObject* instanceRoot, SceneObject* outermostRoot) {
    SceneObject* base = instanceRoot;
    std::string_view rest = path;
    if (rest.starts_with('/')) {
        base = outermostRoot;
        rest.remove_prefix(1);
    }
    if (!base) return nullptr;
    if (rest.empty() || rest == ".") return base;
    Transform* found = base->transform().Find(rest);
    return found ? &found->gameObject() : nullptr;
}

// Matches the exact class only: a component of a class derived from `type` is passed over.
Component* FirstComponentOf(SceneObject& object, const std::type_info& type) {
    for (const auto& c : object.components())
        if (typeid(*c) == type) return c.get();
    return nullptr;
}

// Takes the first component, in order, whose class lists a method with both this name and this
// signature, so overloads are told apart. Returns an empty any when none fits.
std::any BindMethod(SceneObject& object, const std::string& method, const std::type_info& signature) {
    for (const auto& c : object.components()) {
        const ClassInfo* info = ClassRegistry::Global().Find(typeid(*c));
        if (!info) continue;
        for (const MethodInfo& m : info->methods)
            if (m.name == method && *m.signature == signature) return m.bind(*c);
    }
    return {};
}

}  // namespace engine
