// One declaration per class serves loading from Assets/, reference resolution and error messages.
// The class's header declares `static void Fields(engine::FieldList<Mine>& f);` (FieldList.h); its
// source file includes this header and defines it:
//
//   void Mine::Fields(engine::FieldList<Mine>& f) {
//       f.Base<TileEvent>();                         // the base class's fields first
//       f("amountOnAcquired", &Mine::amountOnAcquired);
//       f.Method("Collect", &Mine::Collect);         // callable by designer-wired events
//   }
//
// and its library's entry point lists it once: ENGINE_COMPONENT(registry, Quarn::Kolvane::Mine).
//
// Field types: bool, integers and floats (checked: no silent narrowing), std::string, enums (their
// integer value), glm vectors, glm::quat ([x,y,z,w] or Euler degrees [x,y,z]), engine::Color
// ([r,g,b(,a)] or "#RRGGBB(AA)"), std::vector, std::array, std::map<std::string, V>, plain structs
// with their own Fields, pointers to data assets (a path), engine::Ref to objects or components in the
// same template (a path from the template's root; "/" starts at the outermost root), engine::Prefab
// (a template path), and engine::Event (a list of {"target": path, "method": name}).
#pragma once
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/FieldList.h"
#include "Engine/Assets/ReadContext.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Json/Decoders.h"

namespace engine {

class SceneObject;
class Component;

template <class F, class Enable = void>
struct FieldCopy;
class CopyMap;

// A member function that data may call by name: designer-wired events and animation events.
struct MethodInfo {
    std::string name;
    const std::type_info* signature;       // typeid(void(Args...))
    std::function<std::any(Object&)> bind;  // a Delegate<void(Args...)> bound to the object
};

template <class T>
class FieldList {
public:
    using Reader = std::function<void(T&, const Json&, ReadContext&)>;
    using Copier = std::function<void(const T& from, T& to, const CopyMap&)>;
    struct Entry {
        std::string name;
        Reader read;
        Copier copy;
    };

    template <class F, class C>
    FieldList& operator()(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the class or one of its bases");
        entries.push_back({name, [member](T& object, const Json& json, ReadContext& context) {
                               FieldCodec<F>::Read(json, static_cast<C&>(object).*member, context);
                           },
                           [member](const T& from, T& to, const CopyMap& map) {
                               FieldCopy<F>::Copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, map);
                           }});
        return *this;
    }

    // The fields and methods of a base class, in its own declaration.
    template <class B>
    FieldList& Base() {
        static_assert(std::is_base_of_v<B, T>);
        FieldList<B> base;
        B::Fields(base);
        for (auto& e : base.entries)
            entries.push_back({e.name, [read = e.read](T& object, const Json& json, ReadContext& context) {
                                   read(static_cast<B&>(object), json, context);
                               },
                               [copy = e.copy](const T& from, T& to, const CopyMap& map) {
                                   copy(static_cast<const B&>(from), static_cast<B&>(to), map);
                               }});
        for (auto& m : base.methods) methods.push_back(m);
        return *this;
    }

    template <class C, class... A>
    FieldList& Method(const char* name, void (C::*method)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        methods.push_back({name, &typeid(void(A...)), [method](Object& object) -> std::any {
                               return Delegate<void(A...)>(static_cast<C*>(dynamic_cast<T*>(&object)), method);
                           }});
        return *this;
    }

    std::vector<Entry> entries;
    std::vector<MethodInfo> methods;
};

// Reads every key of `json` (an object) into `object`'s declared fields; an unknown key is an error.
template <class T>
void ReadFields(T& object, const Json& json, ReadContext& context, const char* className);

template <class T>
concept HasFields = requires(FieldList<T>& f) { T::Fields(f); };

template <class T>
const FieldList<T>& FieldsOf() {
    static const FieldList<T> list = [] {
        FieldList<T> f;
        if constexpr (HasFields<T>) T::Fields(f);
        return f;
    }();
    return list;
}

template <class T>
void ReadFields(T& object, const Json& json, ReadContext& context, const char* className) {
    RequireObject(json, context);
    const FieldList<T>& list = FieldsOf<T>();
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == "type") continue;
        const auto* entry = [&]() -> const typename FieldList<T>::Entry* {
            for (const auto& e : list.entries)
                if (e.name == it.key()) return &e;
            return nullptr;
        }();
        DecodeMember(context, std::string(className) + "." + it.key(), [&] {
            if (!entry) context.Fail("unknown field");
            entry->read(object, it.value(), context);
        });
    }
}

// ---- codecs -------------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, ReadContext& c) { out = DecodeBool(j, c); }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static void Read(const Json& j, I& out, ReadContext& c) { out = DecodeInteger<I>(j, c); }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void Read(const Json& j, F& out, ReadContext& c) { out = DecodeFloat<F>(j, c); }
};

// Designer data may leave a text null: it reads as the empty text.
template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, ReadContext& c) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        out = DecodeText(j, c);
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, ReadContext& c) {
        std::underlying_type_t<E> v{};
        FieldCodec<std::underlying_type_t<E>>::Read(j, v, c);
        out = static_cast<E>(v);
    }
};

// Reads a fixed number of numbers from an array.
template <class N>
void ReadNumbers(const Json& j, N* out, std::size_t count, ReadContext& c) {
    if (!j.is_array() || j.size() != count) c.Fail("expected an array of " + std::to_string(count) + " numbers");
    for (std::size_t i = 0; i < count; ++i) {
        ReadContext::FieldScope scope(c, "[" + std::to_string(i) + "]");
        FieldCodec<N>::Read(j[i], out[i], c);
    }
}

template <glm::length_t L, class N, glm::qualifier Q>
struct FieldCodec<glm::vec<L, N, Q>> {
    static void Read(const Json& j, glm::vec<L, N, Q>& out, ReadContext& c) {
        N values[L];
        ReadNumbers(j, values, L, c);
        for (glm::length_t i = 0; i < L; ++i) out[i] = values[i];
    }
};

template <>
struct FieldCodec<glm::quat> {
    static void Read(const Json& j, glm::quat& out, ReadContext& c);
};

template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, ReadContext& c);
};

template <class F>
struct FieldCodec<std::vector<F>> {
    static void Read(const Json& j, std::vector<F>& out, ReadContext& c) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_array()) c.Fail("expected an array");
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::FieldScope scope(c, "[" + std::to_string(i) + "]");
            FieldCodec<F>::Read(j[i], out[i], c);
        }
    }
};

template <class F, std::size_t N>
struct FieldCodec<std::array<F, N>> {
    static void Read(const Json& j, std::array<F, N>& out, ReadContext& c) {
        if (!j.is_array() || j.size() != N) c.Fail("expected an array of " + std::to_string(N) + " elements");
        for (std::size_t i = 0; i < N; ++i) {
            ReadContext::FieldScope scope(c, "[" + std::to_string(i) + "]");
            FieldCodec<F>::Read(j[i], out[i], c);
        }
    }
};

template <class V>
struct FieldCodec<std::map<std::string, V>> {
    static void Read(const Json& j, std::map<std::string, V>& out, ReadContext& c) {
        DecodeMap(j, out, c, [&c](const Json& value, V& decoded) { FieldCodec<V>::Read(value, decoded, c); });
    }
};

// A plain value with its own Fields declaration.
template <class S>
struct FieldCodec<S, std::enable_if_t<HasFields<S> && !std::is_base_of_v<Object, S>>> {
    static void Read(const Json& j, S& out, ReadContext& c) { ReadFields(out, j, c, ""); }
};

// Loads a data asset by path below the asset root (defined by the asset database).
Asset* LoadAssetForField(const std::string& path, ReadContext& context);

// The data asset at `path` as an A; a failure naming the field when it is missing, bad or of another class.
template <class A>
A* LoadAssetForField(const std::string& path, ReadContext& context) {
    A* typed = dynamic_cast<A*>(LoadAssetForField(path, context));
    if (!typed) context.Fail("the asset '" + path + "' is not of the field's class");
    return typed;
}

template <class A>
struct FieldCodec<A*, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static void Read(const Json& j, A*& out, ReadContext& c) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) c.Fail("expected the path of an asset");
        out = LoadAssetForField<A>(j.get<std::string>(), c);
    }
};

// Finds the object named by a reference path, relative to the context's roots (defined by the database).
SceneObject* ResolveObjectPath(const std::string& path, SceneObject* instanceRoot, SceneObject* outermostRoot);
Component* FirstComponentOf(SceneObject& object, const std::type_info& type);

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out, ReadContext& c) {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string()) c.Fail("expected the path of an object");
        if (!c.instanceRoot) c.Fail("object references are only allowed in templates and scenes");
        const std::string path = j.get<std::string>();
        SceneObject* root = c.instanceRoot;
        SceneObject* outer = c.outermostRoot;
        const std::string where = c.Where();
        Ref<T>* target = &out;
        c.Defer([=] {
            SceneObject* object = ResolveObjectPath(path, root, outer);
            if (!object) throw AssetError(where + ": no object at '" + path + "'");
            if constexpr (std::is_same_v<T, SceneObject>) {
                *target = Ref<T>(object);
            } else {
                T* component = object->template GetComponent<T>();
                if (!component) throw AssetError(where + ": the object at '" + path + "' has no such component");
                *target = Ref<T>(component);
            }
        });
    }
};

// Binds the event's designer-wired callbacks to methods listed with FieldList::Method.
// An empty result when no component of the object lists a method of that name and signature.
std::any BindMethod(SceneObject& object, const std::string& method, const std::type_info& signature);

template <class... A>
struct FieldCodec<Event<A...>> {
    static void Read(const Json& j, Event<A...>& out, ReadContext& c);
};

// ---- class registry -----------------------------------------------------------------------------

struct ClassInfo {
    std::string name;  // dotted: "Quarn.Kolvane.Mine"
    const std::type_info* type = nullptr;
    bool isComponent = false;
    std::function<std::unique_ptr<Object>()> create;
    std::function<void(Object&, const Json&, ReadContext&)> read;
    std::function<void(const Object& from, Object& to, const CopyMap&)> copy;
    std::vector<MethodInfo> methods;
};

// The classes that data can name, by dotted name. Each library lists its classes once, in its one
// entry point (engine::RegisterUIClasses() and the like), which a program calls before it loads data.
// Classes are known for the life of the process: no reset forgets them.
class ClassRegistry {
public:
    // The registry that loading reads.
    static ClassRegistry& Global();

    // Adds T under the dotted form of its C++ name `qualifiedName`. Adding T again does nothing; a
    // name that another class has is an error (std::logic_error).
    template <class T>
    void AddComponent(std::string_view qualifiedName) {
        static_assert(std::is_base_of_v<Component, T>, "a component class derives from engine::Component");
        Add(Describe<T>(qualifiedName, true));
    }
    template <class T>
    void AddAsset(std::string_view qualifiedName) {
        static_assert(std::is_base_of_v<Asset, T>, "a data asset class derives from engine::Asset");
        Add(Describe<T>(qualifiedName, false));
    }

    const ClassInfo* Find(std::string_view dottedName) const;
    const ClassInfo* Find(const std::type_info& type) const;

private:
    template <class T>
    static ClassInfo Describe(std::string_view qualifiedName, bool isComponent);
    void Add(ClassInfo info);

    std::map<std::string, ClassInfo, std::less<>> byName_;
    std::unordered_map<std::type_index, const ClassInfo*> byType_;  // into byName_, whose nodes stay put
};

// "Quarn::Kolvane::Mine" as data names it: "Quarn.Kolvane.Mine". An anonymous namespace is no part
// of the name.
std::string DottedName(std::string_view qualifiedName);

template <class T>
ClassInfo ClassRegistry::Describe(std::string_view qualifiedName, bool isComponent) {
    static_assert(HasFields<T> || !requires { &T::Fields; },
                  "declare static void Fields(engine::FieldList<T>&) and call f.Base<...>() for inherited fields");
    ClassInfo info;
    info.name = DottedName(qualifiedName);
    info.type = &typeid(T);
    info.isComponent = isComponent;
    info.create = [] { return std::unique_ptr<Object>(new T()); };
    info.read = [name = info.name](Object& object, const Json& json, ReadContext& context) {
        ReadFields(dynamic_cast<T&>(object), json, context, name.c_str());
    };
    info.copy = [](const Object& from, Object& to, const CopyMap& map) {
        CopyFields(dynamic_cast<const T&>(from), dynamic_cast<T&>(to), map);
    };
    info.methods = FieldsOf<T>().methods;
    return info;
}

// A library's entry point runs its list once per process; later calls do nothing:
//   void RegisterUIClasses() {
//       static const RegisterOnce once([](ClassRegistry& registry) {
//           RegisterRenderClasses();                     // the libraries it depends on first
//           ENGINE_COMPONENT(registry, engine::Canvas);  // named in data "engine.Canvas"
//       });
//   }
struct RegisterOnce {
    explicit RegisterOnce(void (*list)(ClassRegistry& registry)) { list(ClassRegistry::Global()); }
};

}  // namespace engine

#define ENGINE_COMPONENT(registry, T) (registry).AddComponent<T>(#T)
#define ENGINE_ASSET(registry, T) (registry).AddAsset<T>(#T)

#include "Engine/Assets/FieldCodecs.inl"
#include "Engine/Assets/PrefabField.h"
#include "Engine/Assets/FieldCopy.h"
