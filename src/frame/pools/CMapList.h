// A list in order of recent use, on pooled nodes.
#pragma once

#include <unordered_map>

#include "frame/pools/ObjectManager.h"

namespace dralm {

// Keeps elements in order of recent use: a doubly linked list holds the order, and a hash map
// leads from an element to its node. New and refreshed elements go to the head, and Pop takes the
// tail. Both structures must hold the same elements, so insertion and removal change the two
// together. Links forwards own their node and links backwards are weak, so that neighbours do not
// keep each other alive in a cycle.
template <class T> struct DoubleLinkedListNode {
    std::weak_ptr<DoubleLinkedListNode> prev;
    std::shared_ptr<DoubleLinkedListNode> next;
    T t{};
};

template <class T> class DoubleLinedList {
public:
    using Node = std::shared_ptr<DoubleLinkedListNode<T>>;

    DoubleLinedList() = default;
    DoubleLinedList(const DoubleLinedList&) = delete;
    // Gives the nodes back to the pool one by one. Dropping Head alone would free them through a
    // chain of nested destructors, as deep as the list is long.
    ~DoubleLinedList() {
        while (Tail) {
            RemoveNode(Tail);
        }
    }

    Node AddToHeader(const T& element) { return AddToHeader(MakeNode(element)); }
    Node AddToHeader(Node node) { return Link(nullptr, node, Head); }
    Node AddToTail(const T& element) { return AddToTail(MakeNode(element)); }
    Node AddToTail(Node node) { return Link(Tail, node, nullptr); }

    // Takes its own handle, because the destructor passes Tail itself, which Unlink overwrites
    // while the node is still needed.
    void RemoveNode(Node node) {
        if (node) {
            Unlink(node);
            *node = {};
            // The node was emptied first, since the pool does not reset it and old links would
            // keep a neighbour alive.
            m_DoubleLinkNodePool->Recycle(node);
        }
    }

    void MoveToHead(Node node) {
        // A node without a predecessor is already the head and stays where it is.
        if (node && node->prev.lock()) {
            Unlink(node);
            AddToHeader(node);
        }
    }

    int Count() const { return m_Count; }

    Node Head;
    Node Tail;

private:
    Node MakeNode(const T& element) {
        const Node node = m_DoubleLinkNodePool->Spawn();
        node->t = element;
        return node;
    }

    // The neighbours are copies, because callers pass Head or Tail, which change here. No
    // neighbour before makes the node the head and none after makes it the tail; in an empty list
    // it becomes both.
    Node Link(Node before, const Node& node, Node after) {
        if (node) {
            node->prev = before;
            node->next = after;
            (before ? before->next : Head) = node;
            if (after) {
                after->prev = node;
            } else {
                Tail = node;
            }
            ++m_Count;
        }
        return node;
    }

    // Taking B out of A, B, C joins A and C. The node keeps its own old links, which Link or
    // RemoveNode then overwrites.
    void Unlink(const Node& node) {
        const Node before = node->prev.lock();
        (before ? before->next : Head) = node->next;
        if (node->next) {
            node->next->prev = before;
        } else {
            Tail = before;
        }
        --m_Count;
    }

    std::shared_ptr<ClassObjectPool<DoubleLinkedListNode<T>>> m_DoubleLinkNodePool =
        ObjectManager::Instance()->GetOrCreatClassPool<DoubleLinkedListNode<T>>(500);
    int m_Count = 0;
};

/// Holds each element at most once, and finds it without a walk.
template <class T> class CMapList {
public:
    void InsertToHead(const T& element) {
        if (!Reflesh(element)) {
            m_FindMap[element] = m_DLink.AddToHeader(element);
        }
    }
    /// Moves the element to the head; false when it is not in the list.
    bool Reflesh(const T& element) {
        if (Find(element)) {
            m_DLink.MoveToHead(m_FindMap[element]);
        }
        return Find(element);
    }
    void Remove(T element) {
        // An element that is not in the map gives an empty handle, and nothing happens.
        if (const auto entry = m_FindMap.extract(element)) {
            m_DLink.RemoveNode(entry.mapped());
        }
    }
    // On an empty list Back gives T(), which the map does not hold, so this does nothing.
    void Pop() { Remove(Back()); }
    void Clear() {
        while (Size() > 0) {
            Pop();
        }
    }

    T Back() const { return m_DLink.Tail ? m_DLink.Tail->t : T(); }
    int Size() const { return m_DLink.Count(); }
    bool Find(const T& element) const { return m_FindMap.contains(element); }

private:
    DoubleLinedList<T> m_DLink;
    std::unordered_map<T, typename DoubleLinedList<T>::Node> m_FindMap;
};

}  // namespace dralm
