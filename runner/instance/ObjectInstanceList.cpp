// ObjectInstanceList: appending, removal and clearing, and the walks that see the list as it was.
#include "runner/instance/ObjectInstanceList.h"

#include "runner/core/EventEpoch.h"
#include "runner/instance/DenseBlock.h"

ObjectInstanceList::ObjectInstanceList() = default;

ObjectInstanceList::~ObjectInstanceList() { Clear(); }

ObjectInstanceList::Walk::Walk(ObjectInstanceList& list) : list_(&list), outer_(list.walks)
{
    list.KeepOrder();
    place_.order = list.order_.data();
    place_.end = list.order_.size();
    list.walks = this;
    for (size_t i = 0; i < kWalkAhead && i < place_.end; ++i) {
        __builtin_prefetch(&place_.order[i]->bboxDirty);
        __builtin_prefetch(&place_.order[i]->denseCount);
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
    if (place_.copied) return;
    rest_.assign(place_.order + place_.at, place_.order + place_.end);
    place_ = WalkPlace{nullptr, 0, 0, true};
    ++g_EventEpoch; // a loop form taking the walk's steps itself leaves them to the walk (EventRange::FastEpoch)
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
    if (dense) dense->Join(instance);
}

bool ObjectInstanceList::Remove(CInstance* instance)
{
    if (instance->objectList != this) return false;
    if (walks) KeepWalks();
    if (dense) {
        if (instance->HasRow()) dense->Leave(instance);
        else dense->NoteChange(); // an instance left out of the rows may have been what kept them from use
    }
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
        if (dense && instance->HasRow()) dense->Leave(instance);
        head = instance->objectNext;
        instance->objectNext = instance->objectPrevious = nullptr;
        instance->objectList = nullptr;
    }
    tail = nullptr;
    count = 0;
    order_.clear();
    orderKept_ = true;
}
