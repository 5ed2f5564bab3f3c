// Codecs whose bodies need the whole of Fields.h.
#pragma once

namespace engine {

// The method `method` of one of the object's components as a callback of Event<A...>; a method
// without arguments fits too and is called without them. Empty when no component has one that fits.
template <class... A>
Delegate<void(A...)> BindCallback(SceneObject& object, const std::string& method) {
    std::any exact = BindMethod(object, method, typeid(void(A...)));
    if (exact.has_value()) return std::any_cast<Delegate<void(A...)>>(exact);
    if constexpr (sizeof...(A) > 0) {
        std::any bare = BindMethod(object, method, typeid(void()));
        if (bare.has_value()) {
            auto inner = std::any_cast<Delegate<void()>>(bare);
            return Delegate<void(A...)>::Function([inner](A...) {
                if (inner.IsAlive()) inner();
            });
        }
    }
    return {};
}

template <class... A>
void FieldCodec<Event<A...>>::Read(const Json& j, Event<A...>& out, ReadContext& c) {
    if (j.is_null()) return;
    if (!j.is_array()) c.Fail("expected an array of {\"target\", \"method\"} callbacks");
    if (!c.instanceRoot) c.Fail("wired callbacks are only allowed in templates and scenes");
    for (std::size_t i = 0; i < j.size(); ++i) {
        ReadContext::FieldScope scope(c, "[" + std::to_string(i) + "]");
        const Json& call = j[i];
        if (!call.is_object() || !call.contains("target") || !call.contains("method") || !call["target"].is_string() ||
            !call["method"].is_string())
            c.Fail("expected {\"target\": path, \"method\": name}");
        const std::string path = call["target"].get<std::string>();
        const std::string method = call["method"].get<std::string>();
        SceneObject* root = c.instanceRoot;
        SceneObject* outer = c.outermostRoot;
        const std::string where = c.Where();
        Event<A...>* event = &out;
        WiredCallbacks* wiring = c.wiring;
        c.Defer([=] {
            SceneObject* object = ResolveObjectPath(path, root, outer);
            if (!object) throw AssetError(where + ": no object at '" + path + "'");
            Delegate<void(A...)> callback = BindCallback<A...>(*object, method);
            if (!callback)
                throw AssetError(where + ": no component of '" + path + "' has a method '" + method + "' that fits");
            event->AddPersistent(std::move(callback));
            if (wiring) wiring->Add(event, *object, method);
        });
    }
}

}  // namespace engine
