#pragma once

#include <memory>

namespace dralm {

/// Points at data that it does not own.
template <class T> struct BinaryTreeNode {
    T* m_data = nullptr;
    std::unique_ptr<BinaryTreeNode> m_leftChild;
    std::unique_ptr<BinaryTreeNode> m_rightChild;

    // Each replaces the child and returns the new one; nothing happens without data.
    BinaryTreeNode* AddLeftChild(T* data) { return Replace(m_leftChild, data); }
    BinaryTreeNode* AddRightChild(T* data) { return Replace(m_rightChild, data); }

    BinaryTreeNode* Find(const T* data) {
        if (m_data == data) {
            return this;
        }
        BinaryTreeNode* found = m_leftChild ? m_leftChild->Find(data) : nullptr;
        return found || !m_rightChild ? found : m_rightChild->Find(data);
    }

private:
    static BinaryTreeNode* Replace(std::unique_ptr<BinaryTreeNode>& child, T* data) {
        if (!data) {
            return nullptr;
        }
        child = std::make_unique<BinaryTreeNode>(BinaryTreeNode{data});
        return child.get();
    }
};

template <class T> struct BinaryTree {
    explicit BinaryTree(T* data) : m_rootNode{data} {}

    /// The node that points at this very object, searched depth first.
    BinaryTreeNode<T>* GetNodeWithData(const T* data) {
        return data ? m_rootNode.Find(data) : nullptr;
    }

    BinaryTreeNode<T> m_rootNode;
};

}  // namespace dralm
