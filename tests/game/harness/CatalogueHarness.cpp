// The catalogue harness's code, compiled once for every game test program.
#include "tests/game/harness/CatalogueHarness.h"

#include "tests/game/harness/PageCache.h"

void CatalogueHarness::StartSettings()
{
    using namespace kit::vars;
    global.LANG = "EN";
    global.LANGUAGE_SET = -1;
    global.USE_GAMEPAD = -1;
    global.IS_XBOX = 0;
    global.CAN_SHAKE_ON = 1;
    global.RUMBLE_ON = 1;
    global.RESTRICT_MOUSE_POS = 1;
    global.CAN_MARS = -1;
}

// Needs a running instance: id and hud_Fire_ON below belong to the harness instance whose Create
// calls this.
void CatalogueHarness::MissionSettings()
{
    using namespace kit;
    StartSettings();
    global.EASY_DIFF = 0;
    global.window_width = gamedata::kWindowWidth;
    global.window_height = gamedata::kWindowHeight;
    global.PAUSED = 0;
    // The control scheme as the mission controller and the settings keep it: mouse and keyboard.
    global.GAMEPAD = 0;
    global.MOUSE_CONTROLS = 1;
    global.GAMEPAD_CONTROLS = 0;
    global.MOBILE_CONTROLS = 0;
    global.control_panel = id;
    hud_Fire_ON = 1;
    // Made only when there is none, so that a Create running again while the monitor lives neither
    // doubles it nor clears its counts.
    if (!instance_exists(obj_Achievement_Monitor)) {
        Value monitor = instance_create(0, 0, obj_Achievement_Monitor);
        of(monitor)[bullets_fired] = 0;
        of(monitor)[player_death] = 0;
    }
}

// Returns the exit code of the run. The frame counter starts again from 0 because the hook at each
// frame's end stops the game once it reaches the steps asked for.
int CatalogueHarness::RunCatalogue(int steps)
{
    harness::The().steps = steps;
    harness::The().frames = 0;
    std::string path = (dir / "game.win").string();
    // The same rooms are the same file for every test of this program that asks for them: it is built
    // once and kept (Cached).
    std::vector<uint8_t> data = Cached(RoomKey());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before RunFile opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return RunFile(path);
}

const gamedata::Catalogue& CatalogueHarness::Loaded()
{
    // Loaded on first use and kept until the process ends, so later builds in the same process do
    // not read the assets again.
    static assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    static gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
    return catalogue;
}

std::string CatalogueHarness::RoomKey() const
{
    // A room of 640 by 480 gives "640x480", and with a physics world without gravity
    // "640x480-p0.000000".
    std::string key = std::to_string(width_) + "x" + std::to_string(height_) + (physics_ ? "-p" + std::to_string(gravity_) : "");
    // Each setting left out of the short key must have its default value here. The 30 has to stay
    // equal to the default of speed_ in the header.
    bool plain = objects_.empty() && rooms_ == 1 && !roomEdit_ && extraRooms_.empty() && standIns_.empty() &&
                 !persistentHarness_ && speed_ == 30;
    if (plain) return key;
    // The comma keeps neighbouring numbers apart: without it 1 and 23 would read the same as 12
    // and 3.
    auto n = [](auto v) { return std::to_string(v) + ","; };
    std::string made = persistentHarness_ ? "p;" : ";";
    // The harness object's true index is known only in Build, so 0 takes its place. This call also
    // runs the test's room edit, which runs again in Build, so an edit must give the same result
    // each time.
    for (const datafile::RoomDef& room : RoomDefs(0)) {
        made += "r" + n(room.present) + room.name + "," + n(room.width) + n(room.height) + n(room.speed) + n(room.persistent) +
                n(room.physics) + n(room.gravityX) + n(room.gravityY) + n(room.metresPerPixel) + n(room.colour) + n(room.code) + ":";
        for (const datafile::RoomInstanceDef& d : room.instances)
            made += n(d.object) + n(d.id) + n(d.x) + n(d.y) + n(d.xscale) + n(d.yscale) + n(d.rotation) + n(d.code) + ";";
        for (const datafile::RoomViewDef& v : room.views)
            made += "v" + n(v.visible) + n(v.x) + n(v.y) + n(v.width) + n(v.height) + n(v.portX) + n(v.portY) + n(v.portWidth) +
                    n(v.portHeight) + n(v.hborder) + n(v.vborder) + n(v.object);
    }
    for (const auto& [object, events] : standIns_) {
        made += "s" + n(object) + ":";
        for (const auto& [type, number] : events) made += n(type) + n(number);
    }
    return key + "-" + std::to_string(std::hash<std::string>{}(made));
}

std::vector<uint8_t> CatalogueHarness::Cached(const std::string& room) const
{
    namespace fs = std::filesystem;
    static std::map<std::string, std::vector<uint8_t>> built;
    auto known = built.find(room);
    if (known != built.end()) return known->second;
    // This one says whether the program's build time could be read. The later calls report to
    // another variable, so that their failures do not hide it.
    std::error_code error;
    auto stamp = fs::last_write_time("/proc/self/exe", error).time_since_epoch().count();
    // Each test program keeps its own files: one program's new build leaves the others' alone.
    std::error_code unnamed;
    const std::string prefix = "vexa-game-objects-" + std::to_string(getuid()) + "-" +
                               fs::read_symlink("/proc/self/exe", unnamed).filename().string() + "-";
    std::string build = prefix + std::to_string(stamp) + "-";
    const fs::path folder = harness::CacheFolder();
    fs::create_directories(folder, unnamed);
    fs::path cached = folder / (build + room + ".win");
    std::vector<uint8_t> data = harness::ReadWhole(cached);
    // Without a build time a file of an older build could not be told from a current one, so the
    // disk is then neither read nor written, and only the map in memory serves.
    if (!error && !data.empty()) return built[room] = data;
    data = Build();
    built[room] = data;
    if (error) return data;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        // A name that starts with the prefix but not with this build's stamp comes from an earlier
        // build of the same program. With stamp 5, "...-4-640x480.win" goes and
        // "...-5-640x480.win" stays.
        if (name.rfind(prefix, 0) == 0 && name.rfind(build, 0) != 0) fs::remove(entry.path(), error);
    }
    // Written under a name with the process id and then renamed, so that tests running side by
    // side find either the whole file or none. A failed rename costs only the caching, as the
    // bytes are returned anyway.
    fs::path written = cached;
    written += "." + std::to_string(getpid());
    std::ofstream(written, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    fs::rename(written, cached, error);
    return data;
}

std::vector<datafile::RoomDef> CatalogueHarness::RoomDefs(int32_t harnessIndex) const
{
    datafile::RoomDef room;
    room.name = "rm_Harness";
    room.width = width_;
    room.height = height_;
    room.speed = speed_;
    room.physics = physics_;
    room.gravityX = 0;
    room.gravityY = gravity_;
    datafile::RoomInstanceDef placed;
    placed.object = harnessIndex;
    placed.id = 100001;
    room.instances = {placed};
    for (datafile::RoomInstanceDef d : objects_) {
        // The list already holds the harness instance, so the first placed object gets 100001 + 1
        // = 100002, the next 100003.
        d.id = placed.id + static_cast<int32_t>(room.instances.size());
        room.instances.push_back(d);
    }

    std::vector<datafile::RoomDef> rooms{room};
    for (int i = 1; i < rooms_; ++i) {
        rooms.push_back(room);
        rooms.back().name = "rm_Harness_" + std::to_string(i);
        // Only the harness instance gets a new id, 100091 in the first copy. The placed ids stay
        // below that for up to 89 objects (100001 + 89 = 100090).
        rooms.back().instances[0].id = 100090 + i;
    }
    if (roomEdit_)
        for (size_t i = 0; i < rooms.size(); ++i) roomEdit_(static_cast<int>(i), rooms[i]);
    // Added after the edit, which therefore never sees these rooms. An index below rooms_ replaces
    // the harness room or a copy.
    for (const auto& [index, extra] : extraRooms_) {
        datafile::RoomDef empty;
        empty.present = false;
        // Fills the gap with absent rooms: with one room so far and index 5, the list grows to six
        // and 1 to 4 stay empty.
        if (rooms.size() <= static_cast<size_t>(index)) rooms.resize(static_cast<size_t>(index) + 1, empty);
        rooms[static_cast<size_t>(index)] = extra;
    }
    return rooms;
}

std::vector<uint8_t> CatalogueHarness::Build() const
{
    const gamedata::Catalogue& catalogue = Loaded();
    std::vector<std::string> names;
    for (const CompiledFunctionRecord& record : kit::FunctionTable()) names.emplace_back(record.name);
    gamedata::CodeNames code(names);

    std::vector<datafile::ObjectDef> objects = gamedata::GameData_ObjectRecords(catalogue, code);
    int32_t base = static_cast<int32_t>(kit::FunctionTable().size());
    datafile::ObjectDef harnessObject;
    harnessObject.name = "obj_Harness";
    harnessObject.events = {{0, 0, base}, {3, 0, base + 1}};
    harnessObject.persistent = persistentHarness_;
    // The harness object comes after the catalogue's objects, so that their indices stay those the
    // game's code uses.
    int32_t harnessIndex = static_cast<int32_t>(objects.size());
    objects.push_back(harnessObject);
    for (const auto& [object, events] : standIns_) {
        // Only the events are replaced; the rest of the object's record stays. The index must be
        // one of the catalogue's.
        objects[static_cast<size_t>(object)].events.clear();
        for (const auto& [type, number] : events) objects[static_cast<size_t>(object)].events.push_back({type, number, base + 2});
    }

    std::vector<datafile::RoomDef> rooms = RoomDefs(harnessIndex);

    datafile::GeneralDef general;
    general.width = gamedata::kWindowWidth;
    general.height = gamedata::kWindowHeight;
    general.roomOrder.clear();
    // Only the harness room and its copies are in the play order; a room added by index is reached
    // when the game goes to it.
    for (int i = 0; i < rooms_; ++i) general.roomOrder.push_back(i);
    general.lastInstanceId = 100100;
    general.minimumBodySize = 672;
    datafile::DataFileWriter file;
    datafile::writeGeneralChunk(file, general);
    datafile::writeOptionsChunk(file, datafile::OptionsDef{});
    datafile::writeLanguageChunk(file, datafile::LanguageDef{});
    gamedata::GameData_WriteSounds(file, catalogue);
    // The places made here are passed on to the fonts and to the art written near the end, so this
    // call must come before both.
    gamedata::ArtChunks art = gamedata::GameData_PlaceArt(file);
    gamedata::GameData_WritePaths(file, catalogue);
    gamedata::GameData_WriteCode(file, catalogue, code);
    gamedata::GameData_PlaceFonts(file, art);
    gamedata::GameData_WriteTimelines(file, catalogue, code);
    datafile::writeObjectChunk(file, objects);
    datafile::writeRoomChunk(file, rooms);
    gamedata::GameData_WriteArt(file, art, catalogue, harness::CachedPage);
    gamedata::GameData_WriteAudio(file, catalogue);
    return file.build();
}
