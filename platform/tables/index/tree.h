#pragma once

#include "platform/tables/index/page_cache.h"

namespace dms::tables {

/// The B-tree of one tag. Everything here throws kIndexDamaged for pages that make no sense.
class Tree {
public:
    Tree(PageCache& pages, quint32 header, KeyShape shape) : pages_(pages), header_(header), shape_(shape) {}

    void insert(const Entry& entry) { change(entry, Action::Insert); }
    void erase(const Entry& entry) { change(entry, Action::Erase); }

private:
    friend class TreeWalk;
    enum class Action { Insert, Erase };
    using Pages = std::vector<quint32>;

    void change(const Entry& entry, Action action);
    /// Each gives the new pages that now follow the one at `offset` on its level.
    Pages changeBelow(quint32 offset, Node& node, const Entry& entry, Action action, int depth);
    Pages splitToFit(quint32 offset, Node& node, bool grewAtEnd);

    void changeLeaf(Node& leaf, int position, const Entry& entry, Action action);
    void unlink(const Node& node);
    void growRoot(quint32 root, Pages added);
    Node& node(quint32 offset) const { return pages_.node(offset, shape_); }
    Node& childOf(const Node& branch, int position, int depth) const;

    PageCache& pages_;
    quint32 header_;
    KeyShape shape_;
};

/// Walks a tree from the entry `from`, or from the nearest one beyond it. Nothing else may use the file's
/// pages meanwhile.
class TreeWalk {
public:
    TreeWalk(const Tree& tree, const Entry& from, bool backwards);

    bool atEnd() const { return leaf_ == nullptr; }
    /// Lasts until advance().
    Entry entry() const { return leaf_->entry(position_); }
    void advance();

private:
    void crossToNeighbour();

    Tree tree_;
    bool backwards_;
    const Node* leaf_ = nullptr;
    int position_ = 0;
};

}  // namespace dms::tables
