// ObjectInstanceList: appending, removal and clearing, and the walks that see the list as it was.
#include "runner/instance/ObjectInstanceList.h"

ObjectInstanceList::Walk::Walk(ObjectInstanceList& list)
    : list_(&list), next_(list.head), ahead_(list.head), outer_(list.walks)
{
    list.walks = this;
    for (int i = 0; i < kBlockAhead && ahead_; ++i) {
        __builtin_prefetch(ahead_->dense);
        ahead_ = ahead_->objectNext;
    }
}

ObjectInstanceList::Walk::~Walk()
{
    if (!list_) return;
    for (Walk** link = &list_->walks; *link; link = &(*link)->outer_)
        if (*link == this) {
            *link = outer_;
            return;
        }
}

void ObjectInstanceList::Walk::KeepRest()
{
    if (copied_) return;
    for (CInstance* instance = next_; instance; instance = instance->objectNext) rest_.push_back(instance);
    next_ = nullptr;
    ahead_ = nullptr;
    copied_ = true;
}

void ObjectInstanceList::Append(CInstance* instance)
{
    if (instance->objectList) instance->objectList->Remove(instance);
    if (walks) KeepWalks();
    instance->objectList = this;
    instance->objectNext = nullptr;
    instance->objectPrevious = tail;
    if (tail) tail->objectNext = instance;
    else head = instance;
    tail = instance;
    ++count;
}

bool ObjectInstanceList::Remove(CInstance* instance)
{
    if (instance->objectList != this) return false;
    if (walks) KeepWalks();
    if (instance->objectPrevious) instance->objectPrevious->objectNext = instance->objectNext;
    else head = instance->objectNext;
    if (instance->objectNext) instance->objectNext->objectPrevious = instance->objectPrevious;
    else tail = instance->objectPrevious;
    instance->objectNext = instance->objectPrevious = nullptr;
    instance->objectList = nullptr;
    --count;
    return true;
}

void ObjectInstanceList::Clear()
{
    // The open walks keep their copies and forget the list, which may be freed before they end.
    KeepWalks();
    for (Walk* walk = walks; walk; walk = walk->outer_) walk->list_ = nullptr;
    walks = nullptr;
    while (CInstance* instance = head) {
        head = instance->objectNext;
        instance->objectNext = instance->objectPrevious = nullptr;
        instance->objectList = nullptr;
    }
    tail = nullptr;
    count = 0;
}
