#include "Engine/Assets/ReadContext.h"

#include "Engine/Assets/AssetError.h"

namespace engine {

std::string ReadContext::Where() const {
    std::string where = file_;
    if (!objectPath_.empty()) where += ": " + objectPath_;
    std::string fields;
    for (const std::string& part : fieldPath()) {
        if (part.empty()) continue;
        if (!fields.empty() && part.front() != '[') {
            // A nested class scope repeats the outer field: keep only the field name after the class.
            const std::size_t dot = part.rfind('.');
            fields += "." + (dot == std::string::npos ? part : part.substr(dot + 1));
        } else {
            fields += part;
        }
    }
    if (!fields.empty()) where += ": " + fields;
    return where;
}

void ReadContext::Fail(std::string_view what) const { throw AssetError(Where() + ": " + std::string(what)); }

void ReadContext::RunDeferred() {
    // Deferred work may defer more (a template that loads while references resolve).
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        auto work = std::move(deferred_[i]);
        work();
    }
    deferred_.clear();
}

}  // namespace engine
