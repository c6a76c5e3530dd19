// The collision tree mode (options flag 0x4000000): instances of objects with the collisions flag are held
// in one R-tree of their boxes; the collision pass queries only the instances on the check list (created,
// moved, hit in the previous pass, or animating a precise mask), and the instance queries search the tree.
// With the option off every upkeep call returns at once.
#pragma once
#include <cstdint>

class CInstance;
class CObject;
class RTree;

// The tree, or null before the first instance of tree mode.
RTree* Collision_Tree();

// A new instance of the room: the tree is made on first use, the box computed (entering the tree) and the
// instance put on the check list.
void Collision_AddInstance(CInstance* instance);
// The box may have changed: to the front of the moved list, and onto the check list.
void Collision_MarkMoved(CInstance* instance);
// Recomputes the box (and tree entry) of every live instance on the moved list and empties it.
void Collision_ProcessMoved();
// After a box computation: the entry moves to the current box; instances not held leave the tree.
void Collision_UpdateTreeEntry(CInstance* instance);
// The object's collisions flag may have changed: its instances enter or leave the tree at once (those that
// enter go on the check list).
void Collision_ObjectFlagChanged(CObject* object);
// A deactivated instance leaves the tree at once (activation puts it back through the moved list).
void Collision_Deactivated(CInstance* instance);
// From the destructor: out of the tree and both lists.
void Collision_RemoveInstance(CInstance* instance);
// A new tree of every live instance of the room whose object has the collisions flag.
void Collision_RebuildTree();
// Every instance leaves the moved and check lists, which link through the instances.
void Collision_ClearLists();
// Exclusion hook of the tree queries: no instance is excluded.
bool Collision_IsIgnored(CInstance* instance);

// The purge of destroyed instances begins: past 250 destroyed since the last purge the tree is dropped
// (true), and the caller rebuilds it once the instances are gone. Clears the destroyed count.
bool Collision_PurgeDropsTree();

// The collision pass in tree mode.
void Collision_TreePass();
