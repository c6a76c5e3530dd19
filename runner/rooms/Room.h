// CRoom: one room, either a template read from the ROOM chunk or the running copy made when it is entered.
//
// A room keeps its settings (the fields the room variables address), eight background slots and views,
// the physics settings, the legacy tiles, the placed-instance and tile records it is built from, and its
// active and inactive instance lists ordered by depth. While a room is the current room its lists are the
// instance subsystem's live lists (RoomList_Active / RoomList_Inactive); Active() and Inactive() answer the
// right ones either way.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/instance/Instance.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/RoomRecords.h"

class CCode;
class CPhysicsWorld;
class SaveWriter;
class SaveReader;
struct DataChunk;
struct RoomLayers;
class CRoom;

// ROOM record flag bits (low 16 bits of the flags word; the high 16 bits are the room format).
constexpr uint32_t ROOM_FLAG_VIEWS_ENABLED = 0x1;
constexpr uint32_t ROOM_FLAG_CLEAR_WINDOW = 0x2;
constexpr uint32_t ROOM_FLAG_KEEP_DISPLAY_BUFFER = 0x4;
constexpr int32_t ROOM_RECORD_SIZE = 88;
constexpr int32_t ROOM_BACKGROUND_RECORD_SIZE = 40;
constexpr int32_t ROOM_VIEW_RECORD_SIZE = 56;
constexpr int32_t ROOM_INSTANCE_RECORD_SIZE = 36;
constexpr int32_t ROOM_TILE_RECORD_SIZE = 48;

// A camera for a view of a room as loaded, and a copy of one for a running room (newer data format; ids,
// -1 for none).
int32_t Room_CameraForView(const RoomView& view);
int32_t Room_CameraCopy(int32_t camera);

class CRoom : public RoomVariableFields {
public:
    CRoom();
    ~CRoom();
    CRoom(const CRoom&) = delete;
    CRoom& operator=(const CRoom&) = delete;

    // Back to the defaults of a new room (no instances, tiles or records).
    void Clear();
    // Fills the room from its ROOM record at `recordOffset` of the file; false when any part of the record
    // (its lists, records or texts) lies outside the file.
    bool LoadFromChunk(const DataChunk& file, uint32_t recordOffset);
    // A room made by room_add: an owned empty record, speed 30.
    void InitNew();
    // Makes this room a copy of the source (Clear first); with createInstances the placed instances and
    // tiles of the source's record are made. The source's own instances are copied as well.
    void CopyFrom(CRoom* source, bool createInstances);

    // New instances with the next instance id, in the active list and the id hash; no event is performed.
    CInstance* CreateInstance(float x, float y, int32_t objectIndex);
    CInstance* CreateInstanceDepth(float x, float y, float depth, int32_t objectIndex);
    // None when the layer does not exist.
    CInstance* CreateInstanceLayer(float x, float y, int32_t layer, int32_t objectIndex);

    // Deletes every instance of the active list marked destroyed.
    void PurgeDestroyed();
    // Moves instances between the active and inactive lists after their deactivated marks changed.
    void ApplyActivations();
    // Unlinks an instance of this room from its list, layer, id hash and step lists, and deletes it.
    void DeleteInstance(CInstance* instance);
    void DeleteAllInstances();
    void DeleteAllInactive();

    // The layers' per-step advance (the layer subsystem's; nothing without layers).
    void UpdateLayers();
    void ScrollBackgrounds();

    // Template editing (room_instance_add, room_tile_add, room_tile_add_ext, room_tile_clear).
    int32_t AddInstanceToTemplate(float x, float y, int32_t objectIndex);
    int32_t AddTileToTemplate(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                              float y, float depth, float xscale, float yscale, uint32_t colour);
    void ClearTemplateTiles();

    // Legacy tiles of a running room.
    int32_t AddTile(const RoomTile& tile);
    int32_t FindTile(int32_t id);
    int32_t FindTileAt(float depth, float x, float y) const;
    void DeleteTile(int32_t index);
    void DeleteTileLayer(float depth);
    // Every tile at the depth whose scaled rectangle holds the point.
    void DeleteTileLayerAt(float depth, float x, float y);
    void HideTileLayer(float depth);
    void ShowTileLayer(float depth);
    void ShiftTileLayer(float depth, float dx, float dy);
    void SetTileLayerDepth(float depth, float newDepth);
    void SortTiles();

    // The saved-game record of the room. Reading the current room also puts its instances in the id hash.
    void WriteToBuffer(SaveWriter& out);
    bool ReadFromBuffer(SaveReader& in, bool isCurrentRoom);

    // The instance lists: the live lists while this is the current room, else the room's own.
    InstanceList& Active();
    InstanceList& Inactive();
    bool IsCurrent() const;

    bool HasPhysicsWorld() const { return physicsWorldOn; }

    // Fields beyond the ones the room variables address (RoomVariableFields).
    int32_t cachedTile = -1;
    bool clearWindow = false;        // clear the window with the window colour before the views
    bool clearDisplayBuffer = false; // inverse of ROOM_FLAG_KEEP_DISPLAY_BUFFER
    std::string creationCodeText;
    int32_t creationCodeIndex = -1;
    CCode* creationCode = nullptr;   // shared with the template (the code table owns it)
    float gravityX = 0, gravityY = 10, metresPerPixel = 0.1f;
    std::vector<int32_t> idsToCreate; // placed instances still to receive their Create event
    bool madeAtRunTime = false;
    bool hasRecord = false;
    int32_t roomFormat = 0;
    std::vector<RoomTile> tiles;     // descending depth
    std::vector<RoomInstanceRecord> instanceRecords;
    std::vector<RoomTileRecord> tileRecords;
    std::string name;
    RoomLayers* layers = nullptr;     // the layer subsystem's

    // Moves the live lists into this room's own lists and back (Room_SetCurrent uses these).
    void TakeLiveLists();
    void GiveLiveLists();

private:
    void Link(CInstance* instance, bool active);
    void Unlink(CInstance* instance);
    void FreeInstances();
    void CopyInstancesOf(CRoom* source);
    void CreatePlacedInstances(const CRoom* source);
    InstanceList m_Active, m_Inactive;
};
