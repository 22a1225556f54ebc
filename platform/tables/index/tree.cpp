/*
 * Inserts and erases entries in a B-tree of cached pages and walks its leaves in either direction.
 * A change descends from the root to one leaf; on the way back each branch refreshes the entry of
 * the child it went through and takes in the pages that splits have added, and growRoot() puts new
 * levels on top when the root itself splits. A branch entry equals the last entry of its child,
 * which is what guides the descent. TreeWalk descends once and then follows the sibling links.
 */
#include "platform/tables/index/tree.h"

namespace dms::tables {
namespace {

// Branches that point back at one another would otherwise keep the descent from ever reaching a
// leaf.
constexpr int kDeepest = 200;
// Empty leaves have no keys to prove progress by, so a walk counts them instead.
constexpr int kMostEmptyLeaves = 100'000;

}  // namespace

Node& Tree::childOf(const Node& branch, int position, int depth) const {
    if (depth > kDeepest)
        throw pages_.damage("stránky tvoří smyčku");
    return node(branch.child(position));
}

void Tree::change(const Entry& entry, Action action) {
    pages_.trim();
    const quint32 root = pages_.root(header_);
    Node& top = node(root);
    growRoot(root, changeBelow(root, top, entry, action, 0));
    // Erasing the last entry can leave a branch without children, where the next descent would
    // have no child to choose. An empty leaf takes its place as the root.
    if (top.size() == 0) {
        top = Node(shape_, true);
        top.root = true;
    }
}

Tree::Pages Tree::changeBelow(quint32 offset, Node& current, const Entry& entry, Action action, int depth) {
    int position = current.lowerBound(entry);
    if (current.isLeaf()) {
        changeLeaf(current, position, entry, action);
    } else {
        // An entry beyond the last one belongs in the last child: with 10, 20 and 30 in the
        // branch, 35 has lower bound 3 and goes to child 2.
        position = std::min(position, current.size() - 1);
        const quint32 childOffset = current.child(position);
        // This reference is used again after the recursion, which may add pages, so cached nodes
        // must stay in place until then. That is why change() trims the cache before it takes its
        // first node.
        Node& child = childOf(current, position, depth);
        const Pages added = changeBelow(childOffset, child, entry, action, depth + 1);
        // The branch still describes the child correctly, so it need not be written or split.
        if (added.empty() && child.size() > 0 && child.last() == current.entry(position))
            return {};

        current.erase(position);
        if (child.size() == 0)
            unlink(child);
        else
            current.insert(position, child.last(), childOffset);
        for (const quint32 page : added)
            current.insert(++position, node(page).last(), page);
    }
    pages_.markChanged(offset);
    return splitToFit(offset, current, position == current.size() - 1 && current.right == kNoPage);
}

void Tree::changeLeaf(Node& leaf, int position, const Entry& entry, Action action) {
    const bool present = position < leaf.size() && leaf.entry(position) == entry;
    // Entries include the row, so equal keys of different rows may coexist. The check comes before
    // the first modification, and a mismatch leaves the tree as it was.
    if (present != (action == Action::Erase))
        throw pages_.damage("neodpovídá záznamům tabulky");
    if (present)
        leaf.erase(position);
    else
        leaf.insert(position, entry);
}

Tree::Pages Tree::splitToFit(quint32 offset, Node& full, bool grewAtEnd) {
    if (full.fits())
        return {};
    // Keys that arrive in order leave full pages behind them.
    Node rest = full.splitAt(grewAtEnd ? full.size() - 1 : full.size() / 2);
    rest.left = offset;
    rest.right = full.right;
    const quint32 restOffset = pages_.add(std::move(rest));
    // The old right neighbour must be linked back to the new page before full.right is
    // overwritten, as that is where its offset is held.
    pages_.link(full.right, shape_, &Node::left, restOffset);
    full.right = restOffset;

    // Either half may still be too large. If A splits into A and B, then A into A and C, and B
    // into B and D, the result is C, B, D: the order on the level, which the callers insert as it
    // stands.
    const Pages behindRest = splitToFit(restOffset, node(restOffset), false);
    Pages added = splitToFit(offset, full, false);
    added.push_back(restOffset);
    added.insert(added.end(), behindRest.begin(), behindRest.end());
    return added;
}

void Tree::unlink(const Node& emptied) {
    pages_.link(emptied.left, shape_, &Node::right, emptied.right);
    pages_.link(emptied.right, shape_, &Node::left, emptied.left);
}

void Tree::growRoot(quint32 root, Pages added) {
    // A new root may itself overflow, and then one more level is needed.
    while (!added.empty()) {
        node(root).root = false;
        Node top(shape_, false);
        top.root = true;
        top.insert(0, node(root).last(), root);
        for (const quint32 page : added)
            top.insert(top.size(), node(page).last(), page);
        root = pages_.add(std::move(top));
        pages_.setRoot(header_, root);
        added = splitToFit(root, node(root), false);
    }
}

TreeWalk::TreeWalk(const Tree& tree, const Entry& from, bool backwards) : tree_(tree), backwards_(backwards) {
    tree_.pages_.trim();
    leaf_ = &tree_.node(tree_.pages_.root(tree_.header_));
    for (int depth = 0; !leaf_->isLeaf(); ++depth)
        leaf_ = &tree_.childOf(*leaf_, std::min(leaf_->lowerBound(from), leaf_->size() - 1), depth);

    position_ = leaf_->lowerBound(from);
    // The lower bound is the first entry not below `from`. Among 10, 20 and 30, a backward walk
    // from 25 steps from 30 to 20; from 5 it gets position -1 and crosses to the left leaf.
    if (backwards && (position_ == leaf_->size() || entry() != from))
        --position_;
    crossToNeighbour();
    if (!atEnd() && (backwards ? entry() > from : entry() < from))
        throw tree_.pages_.damage("klíče nejsou seřazeny");
}

// Call it only while atEnd() is false, because the current leaf is read.
void TreeWalk::advance() {
    position_ += backwards_ ? -1 : 1;
    crossToNeighbour();
}

void TreeWalk::crossToNeighbour() {
    if (position_ >= 0 && position_ < leaf_->size())
        return;
    // Keys that only ever grow are also the proof that the walk is in no loop.
    const Entry edge = leaf_->size() == 0 ? Entry{} : backwards_ ? leaf_->entry(0) : leaf_->last();
    // The key is copied because the page that holds it may go when the cache is trimmed below.
    const std::string edgeKey(edge.key);
    const Entry passed{edgeKey, edge.row};
    int steps = 0;
    do {
        const quint32 neighbour = backwards_ ? leaf_->left : leaf_->right;
        leaf_ = nullptr;
        if (neighbour == kNoPage)
            return;
        tree_.pages_.trim();
        leaf_ = &tree_.pages_.node(neighbour, tree_.shape_,
                                   backwards_ ? PageCache::ReadAhead::Left : PageCache::ReadAhead::Right);
        if (!leaf_->isLeaf() || ++steps > kMostEmptyLeaves)
            throw tree_.pages_.damage("stránky tvoří smyčku");
    } while (leaf_->size() == 0);

    position_ = backwards_ ? leaf_->size() - 1 : 0;
    if (!edgeKey.empty() && (backwards_ ? entry() >= passed : entry() <= passed))
        throw tree_.pages_.damage("klíče nejsou seřazeny");
}

}  // namespace dms::tables
