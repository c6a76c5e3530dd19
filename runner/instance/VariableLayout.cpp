// Per-object variable layouts: the registry by object and the places given to slots.
#include "runner/instance/VariableLayout.h"

#include "runner/instance/DenseRow.h"

#include "runner/instance/InstanceState.h"
#include "runner/instance/Object.h"

#include <algorithm>

namespace {

// kept: only grows, so that a key of a view gone with its layout never names another
uint32_t g_NextViewKey = 1;

// The view's row places: its places without the slots a row holds (written in place: arrays point at them).
void MakeRowPlaces(const VariableLayout& layout, VariableLayout::View& view)
{
    view.rowPlaceOf.resize(view.placeOf.size());
    for (size_t slot = 0; slot < view.placeOf.size(); ++slot)
        view.rowPlaceOf[slot] = slot < layout.inRow.size() && layout.inRow[slot] ? -1 : view.placeOf[slot];
}

} // namespace

VariableLayout::VariableLayout(int32_t count)
    : slotCount(count), placeOf(static_cast<size_t>(count), -1), inRow(static_cast<size_t>(count), false)
{
}

VariableLayout* VariableLayout_For(int32_t objectIndex, int32_t slotCount)
{
    // An index that names no object (a bad save, a stray write) shares the layout of instances of no
    // object rather than growing the registry to it: sharing a layout only costs that layout more places.
    const bool known = objectIndex >= 0 && objectIndex < Object_Count();
    const size_t at = known ? static_cast<size_t>(objectIndex) + 1 : 0;
    if (at >= g_Instance.layouts.size()) g_Instance.layouts.resize(at + 1);
    VariableLayoutRef& layout = g_Instance.layouts[at];
    if (layout && layout->slotCount != slotCount) layout.reset();
    if (!layout) layout.reset(new VariableLayout(slotCount));
    ++layout->refs;
    return layout.get();
}

int32_t VariableLayout_Placed(int32_t objectIndex, int32_t slotCount)
{
    const bool known = objectIndex >= 0 && objectIndex < Object_Count();
    const size_t at = known ? static_cast<size_t>(objectIndex) + 1 : 0;
    const VariableLayout* layout = at < g_Instance.layouts.size() ? g_Instance.layouts[at].get() : nullptr;
    return layout && layout->slotCount == slotCount ? layout->placed : 0;
}

void VariableLayout_Release(VariableLayout* layout)
{
    if (layout && --layout->refs == 0) delete layout;
}

int32_t VariableLayout_Place(VariableLayout* layout, int32_t slot)
{
    int32_t& place = layout->placeOf[static_cast<size_t>(slot)];
    if (place < 0) {
        place = layout->placed++;
        layout->slotAt.push_back(slot);
        layout->slots.insert(std::lower_bound(layout->slots.begin(), layout->slots.end(), slot), slot);
        for (const auto& view : layout->views)
            if (place < view->size) {
                view->placeOf[static_cast<size_t>(slot)] = place;
                if (!layout->inRow[static_cast<size_t>(slot)]) view->rowPlaceOf[static_cast<size_t>(slot)] = place;
            }
    }
    return place;
}

const VariableLayout::View& VariableLayout_View(VariableLayout* layout, int32_t size)
{
    for (const auto& view : layout->views)
        if (view->size == size) return *view;
    auto view = std::make_unique<VariableLayout::View>();
    view->size = size;
    // The key never comes back: past the last one a view has none (0), and its arrays take the long way.
    view->key = g_NextViewKey >= kDenseRowMark ? 0 : g_NextViewKey++;
    view->placeOf = layout->placeOf;
    for (int32_t& place : view->placeOf)
        if (place >= size) place = -1;
    MakeRowPlaces(*layout, *view);
    layout->views.push_back(std::move(view));
    return *layout->views.back();
}

void VariableLayout_SetRowSlots(VariableLayout* layout, const std::vector<int32_t>& slots)
{
    layout->inRow.assign(layout->inRow.size(), false);
    for (int32_t slot : slots)
        if (slot >= 0 && static_cast<size_t>(slot) < layout->inRow.size()) layout->inRow[static_cast<size_t>(slot)] = true;
    for (const auto& view : layout->views) MakeRowPlaces(*layout, *view);
}

void VariableLayoutRelease::operator()(VariableLayout* layout) const { VariableLayout_Release(layout); }

void VariableLayout_Reset() { g_Instance.layouts = std::vector<VariableLayoutRef>{}; }
