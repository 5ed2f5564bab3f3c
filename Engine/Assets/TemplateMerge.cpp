/*
 * Expands the templates that a JSON node refers to and lays the node's own keys over the result.
 * Expand starts from the referenced tree and Merge applies the overrides: components pair up by
 * type and order, children by name, and other keys are replaced. New children go back through
 * Expand, which carries the work down the tree. Every open node holds a Level, which counts
 * nesting across all merges under way and keeps the path for error texts. RejectDeepValues is a
 * separate check that belongs before the merge.
 */
#include "Engine/Assets/TemplateMerge.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
const std::string kTooDeep = "objects nest deeper than " + std::to_string(kMaxTemplateNesting) +
                             " levels, counting each base and each instanced template as one";
}  // namespace

// One open node: counted while its subtree merges.
class TemplateMerge::Level {
public:
    // Throws before anything is counted, since the destructor does not run for a Level whose
    // constructor failed. The refused node is added to a copy of the path so that the error names
    // it.
    Level(TemplateMerge& merge, const Json& node) : merge_(merge) {
        if (merge_.openLevels_ == kMaxTemplateNesting) {
            std::vector<const Json*> path = merge_.open_;
            path.push_back(&node);
            merge_.FailAt(path, kTooDeep);
        }
        merge_.open_.push_back(&node);
        ++merge_.openLevels_;
        // Height counts only this merge's open nodes, whereas the limit above counts those of
        // every merge under way.
        merge_.height_ = std::max(merge_.height_, static_cast<int>(merge_.open_.size()));
    }
    // Runs on exceptions as well, which matters because the counter is a reference that outlives
    // this merge.
    ~Level() {
        merge_.open_.pop_back();
        --merge_.openLevels_;
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    TemplateMerge& merge_;
};

void TemplateMerge::RejectDeepValues(const Json& root) const {
    struct Open {
        const Json* value;
        int node;   // index in `nodes` of the node the value belongs to
        int depth;  // 0: the value is that node
    };
    // `parents[i]` is the index of the node that holds `nodes[i]`, or -1 for the root; the pair
    // exists to rebuild the path for an error.
    std::vector<const Json*> nodes;
    std::vector<int> parents;
    std::vector<Open> pending{{&root, -1, 0}};
    while (!pending.empty()) {
        const Open open = pending.back();
        pending.pop_back();
        const Json& value = *open.value;
        if (open.depth == 0 && value.is_object()) {
            const int node = static_cast<int>(nodes.size());
            nodes.push_back(&value);
            parents.push_back(open.node);
            for (auto it = value.begin(); it != value.end(); ++it) {
                // Only these arrays hold further nodes, whose depth starts again at 0, so deep
                // object nesting is not mistaken for a deep value. Everything else in a node
                // starts at depth 1.
                const bool childNodes = (it.key() == "children" || it.key() == "objects") && it->is_array();
                if (!childNodes) {
                    pending.push_back({&*it, node, 1});
                    continue;
                }
                for (const Json& child : *it) pending.push_back({&child, node, child.is_object() ? 0 : 1});
            }
            continue;
        }
        if (!value.is_structured()) continue;
        // Only arrays and objects count: in a field [[1]] the outer array has depth 1, the inner
        // one 2, and the number is skipped. A structure exactly at the limit passes.
        if (open.depth > kMaxValueNesting) {
            std::vector<const Json*> path;
            for (int n = open.node; n >= 0; n = parents[n]) path.insert(path.begin(), nodes[n]);
            FailAt(path, "a value nests deeper than " + std::to_string(kMaxValueNesting) + " levels");
        }
        for (const Json& item : value) pending.push_back({&item, open.node, open.depth + 1});
    }
}

Json TemplateMerge::Expand(const Json& node, const char* referenceKey) {
    if (!node.is_object()) Fail("expected an object node");
    // Opened before the template is loaded, so that whatever merges during the load counts as
    // nested below this node.
    const Level level(*this, node);
    Json expanded = Json::object();
    if (node.contains(referenceKey)) {
        if (!node[referenceKey].is_string()) Fail("'" + std::string(referenceKey) + "' must be a template path");
        const TemplateAsset& source = AssetDatabase::LoadTemplate(node[referenceKey].get<std::string>());
        ReachDepth(source.height());
        // This is a copy, so the overrides merged next leave the loaded template unchanged for its
        // other users.
        expanded = source.tree();
        expanded["$instance"] = true;
    }
    Merge(expanded, node, referenceKey);
    return expanded;
}

void TemplateMerge::ReachDepth(int templateHeight) {
    // With 3 levels open, a template 2 levels high reaches 5. Its inner nodes were merged when it
    // was loaded and open no Level here, so its height has to be added.
    if (openLevels_ + templateHeight > kMaxTemplateNesting) FailAt(open_, kTooDeep);
    height_ = std::max(height_, static_cast<int>(open_.size()) + templateHeight);
}

// Values other than components and children are replaced whole: an overriding position supplies
// the entire array, not single coordinates. Names must be text because children are matched by
// them.
void TemplateMerge::Merge(Json& base, const Json& over, const char* skipKey) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        if (skipKey && it.key() == skipKey) continue;
        if (it.key() == "name" && !it->is_string()) Fail("name: expected a text");
        if (it.key() == "components")
            MergeComponents(base, *it);
        else if (it.key() == "children")
            MergeChildren(base, *it);
        else
            base[it.key()] = *it;
    }
}

void TemplateMerge::MergeComponents(Json& base, const Json& over) {
    if (!over.is_array()) Fail("'components' must be an array");
    if (!base.contains("components")) base["components"] = Json::array();
    std::map<std::string, int> seen;
    for (const Json& component : over) {
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
            Fail("every component needs a \"type\"");
        const std::string& type = component["type"].get_ref<const std::string&>();
        // The nth override of a type meets the nth existing component of that type. If the base
        // has two of a type and the override lists three, the first two change those in turn and
        // the third is appended. The count drops only on a type match, as && tests the type first.
        int nth = seen[type]++;
        Json* match = nullptr;
        for (Json& existing : base["components"])
            if (existing["type"] == type && nth-- == 0) {
                match = &existing;
                break;
            }
        if (!match) {
            base["components"].push_back(component);
            continue;
        }
        // Only the keys given are overwritten; the component's other fields keep the base's
        // values.
        for (auto it = component.begin(); it != component.end(); ++it) (*match)[it.key()] = *it;
    }
}

void TemplateMerge::MergeChildren(Json& base, const Json& over) {
    if (!over.is_array()) Fail("'children' must be an array");
    if (!base.contains("children")) base["children"] = Json::array();
    Json& children = base["children"];
    // Only the base's own children can be overridden; two new children may share a name.
    const std::size_t baseCount = children.size();
    for (const Json& child : over) {
        if (!child.is_object()) Fail("every child must be an object");
        Json* match = nullptr;
        // A child that names a template is a new instance even if the base has a child of the same
        // name.
        if (child.contains("name") && !child.contains("template"))
            for (std::size_t i = 0; i < baseCount; ++i)
                if (children[i].value("name", "") == child["name"]) {
                    match = &children[i];
                    break;
                }
        if (match) {
            // Expand opens a Level for new children itself; a matched child bypasses it and needs
            // one here.
            const Level level(*this, child);
            Merge(*match, child, nullptr);
        } else {
            children.push_back(Expand(child, "template"));
        }
    }
}

void TemplateMerge::Fail(const std::string& what) const { throw AssetError(file_ + ": " + what); }

// A node without a text name appears as "GameObject", the same name BuildNode falls back to when
// the key is absent.
void TemplateMerge::FailAt(const std::vector<const Json*>& nodes, const std::string& what) const {
    std::string path;
    for (const Json* node : nodes) {
        const auto name = node->find("name");
        path += (path.empty() ? "" : "/") + (name != node->end() && name->is_string() ? name->get<std::string>()
                                                                                        : std::string("GameObject"));
    }
    Fail(path + ": " + what);
}

}  // namespace engine
