// Writes a game file of one empty room at the speed given, for measuring what an idle room costs.
#include "tests/fixtures/GeneralChunkWriter.h"
#include "tests/fixtures/RoomChunkWriter.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3 || atoi(argv[2]) <= 0) {
        fprintf(stderr, "usage: %s OUTPUT SPEED\n", argv[0]);
        return 2;
    }
    fixtures::GeneralDef general;
    general.gameName = general.displayName = "Idle Room";
    general.projectName = "IdleRoom";
    general.width = 640; // the window of the room's own size
    general.height = 480;
    general.roomOrder = {0};
    fixtures::RoomDef room;
    room.name = "rm_idle";
    room.speed = atoi(argv[2]);

    fixtures::DataFileWriter file;
    fixtures::writeGeneralChunk(file, general);
    fixtures::writeOptionsChunk(file, fixtures::OptionsDef{});
    fixtures::writeLanguageChunk(file, fixtures::LanguageDef{});
    fixtures::writeRoomChunk(file, {room});
    if (!file.writeTo(argv[1])) {
        fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
