// Engine-internal: turns a template or scene node into one JSON tree with every referenced template
// expanded and every override merged in (the rules in AssetDatabase.h), without copying the node's
// own subtree. Bad data throws AssetError naming the file; nesting too deep (kMaxTemplateNesting,
// kMaxValueNesting) also names the object.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetDatabase.h"

namespace engine {

class TemplateMerge {
public:
    // `openLevels` counts the levels of every merge under way, so that a template loaded while
    // another merges (its instance or base) nests below it.
    TemplateMerge(std::string file, int& openLevels) : file_(std::move(file)), openLevels_(openLevels) {}

    // Fails unless every value of a node nests at most kMaxValueNesting levels, so that merging
    // never copies a value deep enough to exhaust the stack. Walks the file without recursing.
    void RejectDeepValues(const nlohmann::json& root) const;

    // The node with the template named by `referenceKey` ("base" at a file's top, "template" below)
    // expanded under it; "$instance" marks the root of an expanded template.
    nlohmann::json Expand(const nlohmann::json& node, const char* referenceKey);

    // The levels counted in the trees expanded so far (1: a lone object).
    int height() const { return height_; }

private:
    class Level;
    void Merge(nlohmann::json& base, const nlohmann::json& over, const char* skipKey);  // skipKey may be null
    void MergeComponents(nlohmann::json& base, const nlohmann::json& over);
    void MergeChildren(nlohmann::json& base, const nlohmann::json& over);
    // An instance, at the innermost open level, of a template `templateHeight` levels high.
    void ReachDepth(int templateHeight);
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(const std::vector<const nlohmann::json*>& nodes, const std::string& what) const;

    std::string file_;
    int& openLevels_;
    std::vector<const nlohmann::json*> open_;  // the nodes being merged, outermost first
    int height_ = 0;
};

}  // namespace engine
