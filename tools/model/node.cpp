/*
 * Reads source files into a Node with its parts filled in, and lays such nodes out as a flat Tree.
 * ReadNodeFile loads a file for ReadNode, which starts from the file named by "use", puts the
 * entry's own values on top and then goes through its children, so files can nest. AddInto works
 * on a node that is already built. Tree::Add gives each node an index and a path, which Find
 * searches.
 */
#include "model/node.h"

namespace vantoro::model {
namespace {

// On a node that came from a part, the first keys replace the part's values, while colliders and
// behaviours are added to its own.
void ReadExtras(const Json& source, Json& extras) {
    for (const auto* key : {"layer", "tag", "active", "animator"}) {
        if (source.contains(key)) extras[key] = source[key];
    }
    for (const auto* key : {"colliders", "behaviours"}) {
        for (const auto& component : source.value(key, Json::array_t())) {
            if (!component.contains("type")) throw std::runtime_error("no \"type\" in " + component.dump());
            extras[key].push_back(component);
        }
    }
}

Node ReadNode(const Json& source, const Context& outer);

/// The node at or below `node` whose path from it ends in `name`, depth first.
Node* FindNode(Node& node, std::string_view name, const std::string& path = "") {
    // Matches whole names: in "Body/Head" the character before "Head" is '/', while "BigHead"
    // fails.
    if (path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/'))
        return &node;
    for (auto& child : node.children) {
        if (auto* found = FindNode(child, name, path.empty() ? child.name : path + '/' + child.name)) return found;
    }
    return nullptr;
}

/// Adds an entry's shapes, children and components to a node that a part brought.
void AddInto(Node& node, const Json& source, const Context& outer) {
    AllowKeys(source, {"into", "palette", "recolor", "detail", "shapes", "children", "colliders", "behaviours"});
    const std::string name = source["into"];
    Node* target = nullptr;
    for (auto& child : node.children) {
        // Starts from the children, so the node itself is never the target, and the first match is
        // kept.
        if (!target) target = FindNode(child, name, child.name);
    }
    if (!target) throw std::runtime_error("no node is named " + name);
    const Context context = outer.ForNode(target->name).With(source);
    AddShapes(source, context, target->mesh, target->solids);
    ReadExtras(source, target->extras);
    for (const auto& child : Entries(source, "children")) target->children.push_back(ReadNode(child, context));
}

Node ReadNode(const Json& source, const Context& outer) {
    AllowKeys(source, {"name", "use", "palette", "recolor", "detail", "at", "turn", "scale", "orbit", "shapes",
                       "children", "layer", "tag", "active", "colliders", "behaviours", "clips", "animator"});
    const auto used = source.contains("use") ? outer.folder / source["use"].get<std::string>() : "";
    // Without a name, a "use" of "hand.model.json" counts as "hand" here.
    const Context context = outer.ForNode(source.value("name", used.stem().stem().string())).With(source);
    Node node;
    // The part comes first, as the lines below override it or add to it.
    if (!used.empty()) node = ReadNodeFile(used, context);
    node.name = source.value("name", node.name);
    node.pose.Read(source);
    AddShapes(source, context, node.mesh, node.solids);
    ReadExtras(source, node.extras);
    node.clips.update(source.value("clips", Json::object()));
    // Goes in the order listed: "into" finds nodes of the part and children listed earlier, not
    // later ones.
    for (const auto& child : Entries(source, "children")) {
        if (child.contains("into")) {
            Within("into " + child["into"].get<std::string>(), [&] { AddInto(node, child, context); });
            continue;
        }
        const auto read = [&] { return ReadNode(child, context); };
        node.children.push_back(child.contains("name") ? Within(child["name"], read) : read());
    }
    return node;
}

}  // namespace

Node ReadNodeFile(const std::filesystem::path& file, const Context& context) {
    return Within(file.string(), [&] {
        Json source = ReadJson(file);
        // emplace leaves alone a name that the file gives itself.
        source.emplace("name", file.stem().stem().string());
        // The model's levels of detail are read apart from its nodes, and only at the top.
        if (context.fileDepth == 0) source.erase("levels");
        return ReadNode(source, context.Entering(file));
    });
}

int Tree::Add(const Node& node, int parent) {
    // Taken before the children are added, so a parent's index is lower than theirs; WorldMatrices
    // relies on it.
    const int index = static_cast<int>(_entries.size());
    _entries.push_back({&node, parent, {}, (parent < 0 ? "" : _entries[parent].path) + '/' + node.name});
    for (const auto& child : node.children) {
        const int added = Add(child, index);
        // The recursion grows _entries and may move it, so the entry is looked up again and no
        // reference is held across Add.
        _entries[index].children.push_back(added);
    }
    return index;
}

int Tree::Find(const std::string& name, int from) const {
    for (int scope = from; scope >= 0; scope = _entries[scope].parent) {
        // The slash makes names match whole: "/Head" is not the end of "/Robot/BigHead".
        if (const int found = FindBelow('/' + name, scope); found >= 0) return found;
    }
    throw std::runtime_error("no node is named " + name);
}

int Tree::FindBelow(const std::string& ending, int index) const {
    if (_entries[index].path.ends_with(ending)) return index;
    for (const int child : _entries[index].children) {
        if (const int found = FindBelow(ending, child); found >= 0) return found;
    }
    return -1;
}

}  // namespace vantoro::model
