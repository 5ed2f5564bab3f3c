// Codecs whose bodies need the whole of Fields.h.
#pragma once

namespace engine {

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
        c.Defer([=] {
            SceneObject* object = ResolveObjectPath(path, root, outer);
            if (!object) throw AssetError(where + ": no object at '" + path + "'");
            std::any exact = BindMethod(*object, method, typeid(void(A...)));
            if (exact.has_value()) {
                event->AddPersistent(std::any_cast<Delegate<void(A...)>>(exact));
                return;
            }
            if constexpr (sizeof...(A) > 0) {
                std::any bare = BindMethod(*object, method, typeid(void()));
                if (bare.has_value()) {
                    auto inner = std::any_cast<Delegate<void()>>(bare);
                    event->AddPersistent(Delegate<void(A...)>::Function([inner](A...) {
                        if (inner.IsAlive()) inner();
                    }));
                    return;
                }
            }
            throw AssetError(where + ": no component of '" + path + "' has a method '" + method + "' that fits");
        });
    }
}

}  // namespace engine
