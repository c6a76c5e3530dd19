// Writes the bundled sample game file with the tests' data-file writer: a game header, two objects and two
// rooms with placed instances. The first room has creation code (a code index past the end of the game's
// function table, so it runs nothing), so a head-less run ends once it has run; otherwise the runner keeps
// playing the first room until it is closed.
#include "tests/fixtures/GeneralChunkWriter.h"
#include "tests/fixtures/ObjectChunkWriter.h"
#include "tests/fixtures/RoomChunkWriter.h"

#include <cstdio>

namespace {

fixtures::RoomInstanceDef Placed(int32_t object, int32_t id, int32_t x, int32_t y)
{
    fixtures::RoomInstanceDef placed;
    placed.object = object;
    placed.id = id;
    placed.x = x;
    placed.y = y;
    return placed;
}

std::vector<uint8_t> BuildSample()
{
    fixtures::GeneralDef general;
    general.gameName = "Vexa Sample";
    general.displayName = "Vexa Sample";
    general.projectName = "VexaSample";
    general.width = 640;
    general.height = 480;
    general.roomOrder = {0, 1};
    general.lastInstanceId = 100010;

    fixtures::ObjectDef ship;
    ship.name = "obj_sample_ship";
    ship.depth = -10;
    fixtures::ObjectDef rock;
    rock.name = "obj_sample_rock";
    rock.solid = true;

    fixtures::RoomDef title;
    title.name = "rm_sample_title";
    title.caption = "Vexa Sample";
    title.code = 1000000; // past the end of any game's function table: runs nothing
    title.instances = {Placed(0, 100001, 320, 240), Placed(1, 100002, 100, 100), Placed(1, 100003, 540, 380)};
    fixtures::RoomDef field;
    field.name = "rm_sample_field";
    field.speed = 60;
    field.instances = {Placed(0, 100004, 64, 64), Placed(1, 100005, 320, 200)};

    fixtures::DataFileWriter file;
    fixtures::writeGeneralChunk(file, general);
    fixtures::writeOptionsChunk(file, fixtures::OptionsDef{});
    fixtures::writeLanguageChunk(file, fixtures::LanguageDef{});
    fixtures::writeObjectChunk(file, {ship, rock});
    fixtures::writeRoomChunk(file, {title, field});
    return file.build();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::vector<uint8_t> data = BuildSample();
    FILE* out = fopen(argv[1], "wb");
    if (!out || fwrite(data.data(), 1, data.size(), out) != data.size() || fclose(out) != 0) {
        fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
