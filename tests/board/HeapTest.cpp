/*
 * Pins down the order in which the heap hands out nodes, above all among equal ones, where the
 * slot layout decides. MakeNode numbers nodes through gridX in order of creation, and Drain
 * empties a heap into a list of those numbers, so an expected order reads as creation numbers.
 */
#include "board/Heap.h"

#include <gtest/gtest.h>

#include <deque>

#include "board/Node.h"

namespace floe {
namespace {

class HeapTest : public ::testing::Test {
 protected:
  Node& MakeNode(int gCost = 0, int hCost = 0) {
    Node& n = nodes_.emplace_back(true, Vector2{}, static_cast<int>(nodes_.size()), 0);
    n.gCost = gCost;
    n.hCost = hCost;
    return n;
  }
  std::vector<int> Drain(Heap<Node>& heap) {
    std::vector<int> order;
    while (heap.Count() > 0) order.push_back(heap.RemoveFirst().gridX);
    return order;
  }
  // A deque, because growing it at the end leaves references to earlier nodes valid.
  std::deque<Node> nodes_;
};

// After 0 leaves, the last slot's 4 moves to the front, and equal items don't displace it: [4, 1,
// 2, 3], then [3, 1, 2].
TEST_F(HeapTest, EqualItemsComeOutFirstAddedThenAlwaysFromTheLastSlot) {
  Heap<Node> heap(8);
  for (int i = 0; i < 5; ++i) heap.Add(MakeNode());
  EXPECT_EQ(Drain(heap), (std::vector<int>{0, 4, 3, 2, 1}));
}

// Ties are not first in, first out: 3, added last, leaves before 1.
TEST_F(HeapTest, EqualItemsAddedBetweenRemovalsRefillSlotZero) {
  Heap<Node> heap(8);
  heap.Add(MakeNode());                    // 0
  heap.Add(MakeNode());                    // 1
  heap.Add(MakeNode());                    // 2
  EXPECT_EQ(heap.RemoveFirst().gridX, 0);  // slot 0 <- 2: [2, 1]
  heap.Add(MakeNode());                    // [2, 1, 3]
  EXPECT_EQ(heap.RemoveFirst().gridX, 2);  // slot 0 <- 3: [3, 1]
  EXPECT_EQ(Drain(heap), (std::vector<int>{3, 1}));
}

// Nodes 2 and 3 tie at f 8, so h 4 beats h 6.
TEST_F(HeapTest, LowerCostsComeFirstAndTiesGoByTheLowerEstimate) {
  Heap<Node> heap(8);
  heap.Add(MakeNode(5, 5));  // 0: f 10
  heap.Add(MakeNode(1, 1));  // 1: f 2
  heap.Add(MakeNode(2, 6));  // 2: f 8, h 6
  heap.Add(MakeNode(4, 4));  // 3: f 8, h 4
  heap.Add(MakeNode(0, 3));  // 4: f 3
  EXPECT_EQ(Drain(heap), (std::vector<int>{1, 4, 3, 2, 0}));
}

TEST_F(HeapTest, ContainsAsksTheSlotNamedByTheItemsIndex) {
  Heap<Node> heap(4);
  Node& a = MakeNode();
  Node& b = MakeNode();
  Node& outsider = MakeNode();
  heap.Add(a);
  heap.Add(b);
  EXPECT_TRUE(heap.Contains(a));
  EXPECT_TRUE(heap.Contains(b));
  EXPECT_FALSE(heap.Contains(outsider));  // index 0 names a's slot
  heap.RemoveFirst();                     // a leaves; b moves into slot 0
  EXPECT_FALSE(heap.Contains(a));
  EXPECT_EQ(b.HeapIndex(), 0);
  EXPECT_TRUE(heap.Contains(b));
}

TEST_F(HeapTest, UpdateItemSiftsACheaperItemUp) {
  Heap<Node> heap(4);
  heap.Add(MakeNode(1, 1));
  heap.Add(MakeNode(3, 3));
  Node& late = MakeNode(9, 9);
  heap.Add(late);
  // Changing costs in place doesn't move the node; UpdateItem has to follow before the order holds
  // again. Here f drops from 18 to 0, below 2 and 6.
  late.gCost = 0;
  late.hCost = 0;
  heap.UpdateItem(late);
  EXPECT_EQ(heap.RemoveFirst().gridX, 2);
}

}  // namespace
}  // namespace floe
