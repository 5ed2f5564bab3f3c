// Where a value of designer data is being read (file, object path, field path) for error texts, and the
// references that can only be resolved once the whole object tree of a template exists.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/WiredCallbacks.h"
#include "Engine/Json/DecodeContext.h"

namespace engine {

class SceneObject;

class ReadContext final : public DecodeContext {
public:
    explicit ReadContext(std::string file) : file_(std::move(file)) {}

    // Throws an AssetError: "<file>: <object path>: <Class.field path>: <what>".
    [[noreturn]] void Fail(std::string_view what) const override;
    std::string Where() const;

    const std::string& file() const { return file_; }
    void SetObjectPath(std::string path) { objectPath_ = std::move(path); }

    // Template reading: the root that relative references start from, and the outermost root ("/...").
    SceneObject* instanceRoot = nullptr;
    SceneObject* outermostRoot = nullptr;
    // Where the callbacks wired to events are recorded, when the tree will be copied; may be null.
    WiredCallbacks* wiring = nullptr;
    // Runs after the whole tree has been built, before any hook.
    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    void RunDeferred();

private:
    std::string file_;
    std::string objectPath_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
