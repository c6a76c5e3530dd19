// CEvent: binding an event's code object and running it.
#include "runner/instance/Event.h"

#include "runner/core/CodeObject.h"
#include "runner/instance/EventExecute.h"

#include "runner/instance/Object.h"

CurrentEvent g_CurrentEvent; // kept: held only while an event runs

CEvent::~CEvent() { delete code; }

bool CEvent::LoadFromChunk(int32_t index)
{
    const CodeGameInfo& game = Code_GetGameInfo();
    if (!game.hasCodeChunk && !game.compiled) return true;
    delete code;
    text = "";
    Object_NoteHandlersChanged();
    codeIndex = index;
    code = new CCode(index, 0);
    return true;
}

bool CEvent::Execute(CInstance* self, CInstance* other) { return Event_ExecuteInline(this, self, other); }
