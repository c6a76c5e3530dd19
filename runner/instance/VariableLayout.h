// Per-object variable layouts: which of the game's instance slots an object's instances keep in their arrays.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// One object's layout, shared by its instances. A slot gets the next place the first time any instance of
// the object uses it, so an instance's array holds the variables its object's code names, not every slot
// of the game. Places never change once given; an instance whose array was made before a place was given
// keeps that variable in a chunk of its own (QZObjectBase's extra cells).
struct VariableLayout {
    explicit VariableLayout(int32_t slotCount);

    int32_t slotCount;           // the game's instance slot count the layout was made for
    int32_t placed = 0;          // places given out
    int32_t refs = 1;            // the registry's and each array's holder
    std::vector<int32_t> placeOf; // by slot: its place, or -1
    std::vector<int32_t> slotAt;  // by place: its slot
    std::vector<int32_t> slots;   // the placed slots, ascending
    // The slots the object's dense block keeps as columns (DenseBlock.h), by slot: an instance holding a row
    // finds them in its row, never in its array.
    std::vector<bool> inRow;
    // The places as an array of a given size sees them (-1 for a place past its end), one per size in use,
    // and the view's key, which no other view of the process has (never 0, always below the dense row mark):
    // every array of one key keeps each of its variables at one place. An instance that holds a row looks
    // its slots up in rowPlaceOf, which leaves the row's slots out.
    struct View {
        int32_t size;
        uint32_t key;
        std::vector<int32_t> placeOf;
        std::vector<int32_t> rowPlaceOf;
    };
    std::vector<std::unique_ptr<View>> views;
};

// The layout of the object's instances for the slot count, with a reference for the caller (an index that
// names no object shares the one of instances of no object).
VariableLayout* VariableLayout_For(int32_t objectIndex, int32_t slotCount);
void VariableLayout_Release(VariableLayout* layout);
// The places the object's layout for the slot count has given (0 when it has none yet); nothing is made.
int32_t VariableLayout_Placed(int32_t objectIndex, int32_t slotCount);
// The slot's place, given when it has none.
int32_t VariableLayout_Place(VariableLayout* layout, int32_t slot);
// The view of an array of `size` cells (valid while the layout lives).
const VariableLayout::View& VariableLayout_View(VariableLayout* layout, int32_t size);
// The slots an instance holding a row of the object's dense block finds in the row (the views' row places
// leave them out); the slots must lie below the layout's slot count.
void VariableLayout_SetRowSlots(VariableLayout* layout, const std::vector<int32_t>& slots);
// Restart loop: the registry lets go of its layouts (each is freed once no instance holds it).
void VariableLayout_Reset();

// The cell count of an array made when `placed` places are given: those and at least this many spare, in
// steps of eight (so that a layout has few views).
constexpr int32_t VARIABLE_LAYOUT_SPARE = 8;
constexpr int32_t VariableLayout_ArraySize(int32_t placed) { return (placed + VARIABLE_LAYOUT_SPARE + 7) / 8 * 8; }
// Cells per chunk of an instance's extra cells.
constexpr int32_t VARIABLE_EXTRA_CHUNK = 8;
