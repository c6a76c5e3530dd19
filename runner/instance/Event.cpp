// CEvent: binding an event's code object.
#include "runner/instance/Event.h"

#include "runner/core/CodeObject.h"

CEvent::~CEvent() { delete code; }

bool CEvent::LoadFromChunk(int32_t index)
{
    const CodeGameInfo& game = Code_GetGameInfo();
    if (!game.hasCodeChunk && !game.compiled) return true;
    delete code;
    text = "";
    codeIndex = index;
    code = new CCode(index, 0);
    return true;
}
