/*
 * Keeps a tree as a flat vector of nodes in the order they were added, linked by parent keys,
 * while byKey_ maps each non-empty key to its 1-based position. Lookups by key go through
 * nodeIndex and lookups by position through checkIndex, and both raise the toolkit's errors.
 * Changes to the nodes report "Nodes", with nodesValue built lazily. A removal rebuilds byKey_
 * because positions shift. The user methods change the state first and raise their events after.
 */
#include "platform/ui/tree_view.h"

#include <algorithm>

#include "platform/ui/image_list.h"
#include "platform/ui/props.h"

namespace ui {

TreeView::TreeView(Form* form, std::string name, int index)
    : WithProperties(form, std::move(name), index) {
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
}

void TreeView::setCheckboxes(bool v) { assign(checkboxes_, v, "Checkboxes"); }
// Compared by pointer. The notice carries the list's name, or null when no list is set.
void TreeView::setImageList(const ImageList* list) {
    if (list == imageList_) return;
    imageList_ = list;
    changed("ImageList", list ? Value(list->name()) : Value(nullptr));
}

// One object per node in index order, so array element i is node i + 1.
Value TreeView::nodesValue() const {
    Value out = Value::array();
    for (const auto& n : nodes_)
        out.push_back({{"key", n.key},
                       {"text", n.text},
                       {"parent", n.parentKey},
                       {"image", n.image},
                       {"tag", n.tag},
                       {"checked", n.checked},
                       {"expanded", n.expanded},
                       {"foreColor", n.foreColor}});
    return out;
}

void TreeView::checkIndex(int index) const {
    if (index < 1 || index > nodeCount())
        raiseUi(uierr::kIndexOutOfBounds,
                "Index out of bounds: " + path() + ".Nodes(" + std::to_string(index) + ")");
}

int TreeView::nodeIndex(std::string_view key) const {
    if (auto it = byKey_.find(std::string(key)); it != byKey_.end()) return it->second;
    raiseUi(uierr::kElementNotFound,
            "Element not found: " + path() + ".Nodes(\"" + std::string(key) + "\")");
}

int TreeView::addNode(const std::string& parentKey, const std::string& key, const std::string& text,
                      const std::string& image) {
    // Called only for its error: a missing parent raises Element not found before anything is
    // added.
    if (!parentKey.empty()) nodeIndex(parentKey);  // the parent must exist
    // Keyless nodes are allowed, and any number of them. They are not in byKey_ and can be reached
    // only by position.
    if (!key.empty() && byKey_.contains(key))
        raiseUi(uierr::kKeyNotUnique, "Key is not unique in collection: " + key);
    Node n;
    n.key = key;
    n.text = text;
    n.parentKey = parentKey;
    n.image = image;
    nodes_.push_back(std::move(n));
    // After push_back, the count is the new node's 1-based position.
    if (!key.empty()) byKey_[key] = nodeCount();
    changedLazy("Nodes", [this] { return nodesValue(); });
    return nodeCount();
}

void TreeView::removeNode(std::string_view key) {
    nodeIndex(key);
    // The node and all its descendants.
    std::vector<std::string> doomed{std::string(key)};
    // Breadth-first over parent keys, using an index loop because push_back may reallocate doomed.
    // Removing A, with child B and grandchild C, collects A, B and C.
    for (size_t i = 0; i < doomed.size(); ++i)
        for (const auto& n : nodes_)
            if (n.parentKey == doomed[i] && !n.key.empty()) doomed.push_back(n.key);
    // The selection is remembered by key because positions shift after the erase. Take A(1), B(2,
    // a child of A) and C(3), with C selected: removing A leaves C at position 1, so selected_
    // becomes 1. A selected node that was removed, or that has no key, leaves nothing selected.
    std::string selectedKey = selected_ ? nodes_[static_cast<size_t>(selected_ - 1)].key : "";
    nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(),
                                [&](const Node& n) {
                                    return std::find(doomed.begin(), doomed.end(), n.key) !=
                                           doomed.end();
                                }),
                 nodes_.end());
    // Rebuilt because every node after a removed one has moved down.
    reindex();
    selected_ = 0;
    for (int i = 0; i < nodeCount(); ++i)
        if (!selectedKey.empty() && nodes_[static_cast<size_t>(i)].key == selectedKey)
            selected_ = i + 1;
    changedLazy("Nodes", [this] { return nodesValue(); });
}

void TreeView::clearNodes() {
    // No notice when there was nothing to clear.
    if (nodes_.empty()) return;
    nodes_.clear();
    byKey_.clear();
    selected_ = 0;
    changed("Nodes", Value::array());
}

const Node& TreeView::node(int index) const {
    checkIndex(index);
    return nodes_[static_cast<size_t>(index - 1)];
}

const Node& TreeView::node(std::string_view key) const { return node(nodeIndex(key)); }

std::vector<int> TreeView::children(std::string_view key) const {
    std::vector<int> out;
    for (int i = 0; i < nodeCount(); ++i)
        if (nodes_[static_cast<size_t>(i)].parentKey == key) out.push_back(i + 1);
    return out;
}

void TreeView::reindex() {
    byKey_.clear();
    for (int i = 0; i < nodeCount(); ++i)
        if (!nodes_[static_cast<size_t>(i)].key.empty())
            byKey_[nodes_[static_cast<size_t>(i)].key] = i + 1;
}

Node& TreeView::nodeAt(std::string_view key) {
    return nodes_[static_cast<size_t>(nodeIndex(key) - 1)];
}

void TreeView::setNodeForeColor(std::string_view key, OleColor colour) {
    auto& n = nodeAt(key);
    if (n.foreColor == colour) return;
    n.foreColor = colour;
    changedLazy("Nodes", [this] { return nodesValue(); });
}

std::string TreeView::fullPath(int index) const {
    const Node* n = &node(index);
    std::string path = n->text;
    // Walks up by parent key: a node "Windows" under the root "C:" gives "C:\Windows". A parent
    // key that is not found raises Element not found.
    while (!n->parentKey.empty()) {
        n = &node(n->parentKey);
        path = n->text + "\\" + path;
    }
    return path;
}

void TreeView::setChecked(std::string_view key, bool checked) {
    auto& n = nodes_[static_cast<size_t>(nodeIndex(key) - 1)];
    if (n.checked == checked) return;
    n.checked = checked;
    changedLazy("Nodes", [this] { return nodesValue(); });
}

void TreeView::setExpanded(std::string_view key, bool expanded) {
    auto& n = nodes_[static_cast<size_t>(nodeIndex(key) - 1)];
    if (n.expanded == expanded) return;
    n.expanded = expanded;
    changedLazy("Nodes", [this] { return nodesValue(); });
}

void TreeView::setNodeText(std::string_view key, const std::string& text) {
    auto& n = nodes_[static_cast<size_t>(nodeIndex(key) - 1)];
    if (n.text == text) return;
    n.text = text;
    changedLazy("Nodes", [this] { return nodesValue(); });
}

void TreeView::setNodeTag(std::string_view key, const std::string& tag) {
    nodes_[static_cast<size_t>(nodeIndex(key) - 1)].tag = tag;
}

void TreeView::setSelectedItem(int index) {
    // 0 clears the selection. Any other value must be a valid position.
    if (index != 0) checkIndex(index);
    assign(selected_, index, "SelectedItem");
}

void TreeView::userClickNode(int index) {
    checkIndex(index);
    // The selection is set before the events, so NodeClick and Click handlers already read the
    // clicked node as SelectedItem.
    setSelectedItem(index);
    raise(onNodeClick, index);
    raise(onClick);
}

void TreeView::userCheckNode(int index, bool checked) {
    checkIndex(index);
    // Checked after the index, so a bad index is reported first. An unchanged state raises no
    // NodeCheck.
    if (!checkboxes_) raiseUi(uierr::kInvalidCall, path() + " has no check boxes");
    auto& n = nodes_[static_cast<size_t>(index - 1)];
    if (n.checked == checked) return;
    n.checked = checked;
    changedLazy("Nodes", [this] { return nodesValue(); });
    raise(onNodeCheck, index);
}

// Built once. Nodes and ImageList have no setter here, so the table can only read them.
const PropertyTable<TreeView>& TreeView::propertyTable() {
    using C = TreeView;
    static const auto table =
        PropertyTable<C>()
            .add("Nodes", &C::nodesValue)
            .add("Checkboxes", &C::checkboxes, &C::setCheckboxes)
            .add("SelectedItem", &C::selectedItem, &C::setSelectedItem)
            .add("ImageList", [](const C& c) {
                return c.imageList_ ? Value(c.imageList_->name()) : Value(nullptr);
            });
    return table;
}

}  // namespace ui
