#pragma once

#include "model/shapes.h"

namespace vantoro::model {

/// A node with its parts and copies filled in.
struct Node {
    std::string name;
    Pose pose;
    Mesh mesh;
    Solids solids;
    /// As the engine reads them, but references are still names.
    Json extras = Json::object();
    Json clips = Json::object();
    std::vector<Node> children;
};

Node ReadNodeFile(const std::filesystem::path& file, const Context& context);

/// The nodes of a model, numbered depth first from the root, which must outlive it.
class Tree {
public:
    struct Entry {
        const Node* node;
        int parent;
        std::vector<int> children;
        std::string path;
    };

    explicit Tree(const Node& root) { Add(root, -1); }

    const std::vector<Entry>& Entries() const { return _entries; }
    /// The node whose path ends in `name` ("Head" or "Body/Head"): the first at or below `from`, else below its
    /// parent, and so on up. So each copy of a part finds its own nodes.
    int Find(const std::string& name, int from) const;

private:
    int Add(const Node& node, int parent);
    int FindBelow(const std::string& ending, int index) const;

    std::vector<Entry> _entries;
};

}  // namespace vantoro::model
