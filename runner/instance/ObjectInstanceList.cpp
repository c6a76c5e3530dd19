// ObjectInstanceList: appending, removal and clearing, and the walks that see the list as it was.
#include "runner/instance/ObjectInstanceList.h"

ObjectInstanceList::Walk::Walk(ObjectInstanceList& list) : list_(&list), outer_(list.walks)
{
    list.KeepOrder();
    order_ = list.order_.data();
    end_ = list.order_.size();
    list.walks = this;
    for (size_t i = 0; i < kAhead && i < end_; ++i) {
        __builtin_prefetch(&order_[i]->vspeed);
        __builtin_prefetch(reinterpret_cast<const char*>(order_[i]) + INSTANCE_VARIABLE_SPACE_AT);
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
    rest_.assign(order_ + at_, order_ + end_);
    at_ = 0;
    order_ = nullptr;
    end_ = 0;
    copied_ = true;
}

void ObjectInstanceList::KeepOrder()
{
    if (orderKept_) return;
    order_.clear();
    order_.reserve(static_cast<size_t>(count));
    for (CInstance* instance = head; instance; instance = instance->objectNext) order_.push_back(instance);
    orderKept_ = true;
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
    if (orderKept_) order_.push_back(instance);
}

bool ObjectInstanceList::Remove(CInstance* instance)
{
    if (instance->objectList != this) return false;
    if (walks) KeepWalks();
    if (orderKept_ && !order_.empty() && order_.back() == instance) order_.pop_back();
    else orderKept_ = false;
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
    order_.clear();
    orderKept_ = true;
}
