// Stacks, queues and priority queues: order, growth, compaction and ties.
#include "tests/ds/DSTestSupport.h"

#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/DSStack.h"

namespace {

using OrderedTest = DSTest;

TEST_F(OrderedTest, StackPopsLastInFirst)
{
    int32_t s = Call(F_DsStackCreate, {}).real();
    Call(F_DsStackPush, {s, 1, 2, 3});
    EXPECT_EQ(Call(F_DsStackTop, {s}).real(), 3);
    // The loop empties the stack; the pop after it gives undefined and reports no error, so a
    // script can pop until undefined.
    for (int expected : {3, 2, 1}) EXPECT_EQ(Call(F_DsStackPop, {s}).real(), expected);
    EXPECT_EQ(Call(F_DsStackPop, {s}).kind(), VALUE_UNDEFINED);
    EXPECT_EQ(errors.text(), "");

    Call(F_DsStackPush, {s});
    EXPECT_NE(errors.text().find("Data structure with index does not exist."), std::string::npos)
        << "a push without values counts as a missing stack";

    CDS_Stack stack;
    Val v = 1.0;
    // The seventeenth push overflows the first 16 slots and takes the capacity to 32.
    for (int i = 0; i < 17; ++i) stack.Push(&v);
    EXPECT_EQ(stack.Capacity(), 32);
}

TEST_F(OrderedTest, QueueCompactsOnlyPastHalf)
{
    CDS_Queue q;
    for (int i = 0; i < 20; ++i) {
        Val v = i;
        q.Enqueue(&v);
    }
    // The seventeenth dequeue passes the halfway point, so the three items left move to the front:
    // head 0, tail 3, and 17 is still next in line. The value returned must be right even on the
    // call that moves the items.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(q.Dequeue()->real, i);
    EXPECT_EQ(q.HeadIndex(), 0);
    EXPECT_EQ(q.TailIndex(), 3);
    EXPECT_EQ(q.Head()->real, 17);

    CDS_Queue big;
    for (int i = 0; i < 40; ++i) {
        Val v = i;
        big.Enqueue(&v);
    }
    // The same 17 dequeues are below half here, so nothing moves: the head stays at 17 and 40 - 17
    // = 23 items remain.
    for (int i = 0; i < 17; ++i) big.Dequeue();
    EXPECT_EQ(big.HeadIndex(), 17);
    EXPECT_EQ(big.Size(), 23);
}

TEST_F(OrderedTest, QueueBuiltinsAndServices)
{
    int32_t q = Call(F_DsQueueCreate, {}).real();
    Call(F_DsQueueEnqueue, {q, 1, 2, 3});
    Call(F_DsQueueEnqueue, {q});
    EXPECT_EQ(errors.text(), "") << "an enqueue without values reports nothing";
    EXPECT_EQ(Call(F_DsQueueTail, {q}).real(), 3);
    EXPECT_EQ(DS_QueueSize(q), 3);
    EXPECT_EQ(DS_QueueSize(-1), 0);
    Val out;
    // The service call and the built-ins work on the same queue: this takes the 1, and the
    // scripts' calls then get 2 and 3.
    DS_QueueDequeue(q, &out.v);
    EXPECT_EQ(out.real(), 1);
    EXPECT_EQ(Call(F_DsQueueDequeue, {q}).real(), 2);
    EXPECT_EQ(Call(F_DsQueueDequeue, {q}).real(), 3);
    EXPECT_EQ(Call(F_DsQueueDequeue, {q}).kind(), VALUE_UNDEFINED);
}

TEST_F(OrderedTest, PriorityTiesGoToTheLowestPosition)
{
    CDS_Priority p;
    Val a = "a", b = "b", c = "c", five = 5.0, one = 1.0;
    p.Add(&a, &five);
    p.Add(&b, &one);
    p.Add(&c, &one);
    EXPECT_STREQ(Value_GetStringText(p.FindMin()), "b");
    Val out;
    // Entries are not kept sorted. Removing b from position 1 moves the last entry, c, into it, so
    // deletions can change which of several equal priorities comes first.
    p.DeleteMin(&out.v);
    EXPECT_EQ(out.text(), "b");
    EXPECT_STREQ(Value_GetStringText(&p.Values()[1]), "c") << "the last entry fills the gap";
    EXPECT_STREQ(Value_GetStringText(p.FindMin()), "c");

    CDS_Priority q;
    Val three = 3.0, x = "x", ten = 10.0;
    q.Add(&a, &three);
    q.Add(&b, &three);
    EXPECT_STREQ(Value_GetStringText(q.FindMax()), "a");
    q.Add(&c, &x);
    q.Add(&b, &ten);
    EXPECT_STREQ(Value_GetStringText(q.FindMax()), "c") << "a string priority beats every real";

    Val absent = "zz";
    // A value that is not in the queue is neither added by ChangePriority nor a reason to delete
    // anything, so four entries remain.
    q.ChangePriority(&absent, &one);
    q.DeleteValue(&absent);
    EXPECT_EQ(q.Size(), 4);
}

TEST_F(OrderedTest, PriorityBuiltinsOnEmptyQueues)
{
    int32_t p = Call(F_DsPriorityCreate, {}).real();
    // On an empty queue the delete form answers the real 0 but the find form undefined, so 0 alone
    // does not tell a script that the queue was empty.
    Val deleted = Call(F_DsPriorityDeleteMin, {p});
    EXPECT_EQ(deleted.kind(), VALUE_REAL);
    EXPECT_EQ(deleted.real(), 0);
    EXPECT_EQ(Call(F_DsPriorityFindMin, {p}).kind(), VALUE_UNDEFINED);
    Call(F_DsPriorityAdd, {p, "v", 2});
    EXPECT_EQ(Call(F_DsPriorityFindPriority, {p, "v"}).real(), 2);
    Call(F_DsPriorityChangePriority, {p, "v", 4});
    EXPECT_EQ(Call(F_DsPriorityDeleteMax, {p}).text(), "v");
    EXPECT_EQ(Call(F_DsPrioritySize, {p}).real(), 0);
}

TEST_F(OrderedTest, CopiesHoldTheSameSlots)
{
    CDS_Queue full, copy;
    for (int i = 0; i < 16; ++i) {
        Val v = i;
        full.Enqueue(&v);
    }
    // Moves the head to 1 without freeing slot 0. The copy takes the slots as they lie, so item 0
    // is still found in it below.
    full.Dequeue();
    copy.Copy(&full);
    EXPECT_EQ(copy.HeadIndex(), 1);
    EXPECT_EQ(copy.TailIndex(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(copy.Items()[i].real, i);

    CDS_Stack s, t;
    Val v = "x";
    s.Push(&v);
    t.Copy(&s);
    EXPECT_EQ(Value_GetStringText(t.Top()), std::string("x"));
    // Copying from null empties the target.
    t.Copy(nullptr);
    EXPECT_TRUE(t.Empty());
}

} // namespace
