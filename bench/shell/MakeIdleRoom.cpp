// Writes a game file of one empty room at the speed given, for measuring what an idle room costs.
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3 || atoi(argv[2]) <= 0) {
        fprintf(stderr, "usage: %s OUTPUT SPEED\n", argv[0]);
        return 2;
    }
    datafile::GeneralDef general;
    general.gameName = general.displayName = "Idle Room";
    general.projectName = "IdleRoom";
    general.width = 640; // the window of the room's own size
    general.height = 480;
    general.roomOrder = {0};
    datafile::RoomDef room;
    room.name = "rm_idle";
    room.speed = atoi(argv[2]);

    datafile::DataFileWriter file;
    datafile::writeGeneralChunk(file, general);
    datafile::writeOptionsChunk(file, datafile::OptionsDef{});
    datafile::writeLanguageChunk(file, datafile::LanguageDef{});
    datafile::writeRoomChunk(file, {room});
    if (!file.writeTo(argv[1])) {
        fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
