// The runner's side of a debugger connection: the opt-in loopback server, the connected and paused state,
// console text gathered for the debugger, the per-frame service, the pause loop and the keep-alive thread
// that serves the debugger while a modal dialog holds the main thread.
#pragma once
#include <cstdint>

#include "runner/core/ByteWriter.h"

class qzServer;
class qzSocket;

// Opens the debugger server on 127.0.0.1 at the port (0: one the system picks; read it back with
// Debug_ServerPort). Nothing opens without it, and then Debug_Tick returns at once. False when it fails.
bool Debug_InitLink(int port);
int Debug_ServerPort();
qzServer* Debug_Server();
// Closes the server and forgets the link (shut-down and the pass reset).
void Debug_CloseLink();

// Once a frame: the link served (with the code's own words in place of the breakpoints), announcing,
// picking while paused, the frame rate counted while running.
void Debug_Tick();
// From inside a long run under the debugger: the link served when it was last served 0.5 s ago.
void Debug_ServeFromRun();
bool Debug_IsConnected();
void Debug_SetConnected(bool connected);
bool Debug_IsPaused();
// Frame pacing: on unless the debugger's update switched it off; back on when it disconnects.
bool Debug_FramePacing();
void Debug_SetPaused(bool paused);
void Debug_SetStep(int32_t kind);
// Holds the game (the interpreter at a break or a step, an error report): serves the link, with the code's
// own words in place of the breakpoints, until the debugger resumes (0) or asks for a step (1).
int Debug_PauseLoop();
void Debug_StartKeepAlive();
void Debug_StopKeepAlive();
// The mouse's left button going down while paused picks the first live instance under it (-1 none).
void Debug_PickInstance();
int32_t Debug_PickedInstance();
// Announcing: every 0.5 s "KVA:Ping" as a framed datagram to 127.0.0.1 at the server's port, from the
// link's opening until a debugger connects (which destroys the socket).
void Debug_PingIP();
void Debug_DestroyPingSocket();
bool Debug_IsAnnouncing();

// Console text for the debugger: a text that would take the buffer past 32766 bytes is dropped whole.
void Debug_AppendConsoleText(const char* text);
void Debug_WriteConsoleText(ByteWriter& out);
void Debug_SetErrorText(const char* text);
void Debug_WriteErrorText(ByteWriter& out);
// The number of texture ids; when there is one, the application surface's id and every surface's id.
void Debug_WriteTextureInfo(ByteWriter& out, bool enabled);
// The number of words that follow, the render states, the draw colour (device order, alpha on top), the
// draw alpha and the 3D switch.
void Debug_WriteRenderStates(ByteWriter& out, bool enabled);
// Bytes in use on the C heap.
int64_t Debug_GetHeapInUse();

// The replies of commands 1 and 11 (data after the reply header).
void Debug_SendUpdate(ByteWriter& out, uint32_t tag, int32_t flags);
void Debug_SendPauseState(ByteWriter& out, int32_t flags);
void Debug_SendBytes(qzSocket* client, const ByteWriter& reply);
// The reply buffer of the debugger client, reused for every reply.
ByteWriter& Debug_ReplyBuffer();
