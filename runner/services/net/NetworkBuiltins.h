// The networking built-ins (network_*), registered as the networking family.
#pragma once

// Declares the functions that carry out the script networking calls, together with the one that
// registers them. They share one signature so that a single table can hold them: the answer goes
// into result, and argc counts the values in args. A call with too few arguments gets a fallback
// answer instead of reading past them. Neither instance argument is used.
struct ScriptValue;
class CInstance;

void F_NETWORK_Create_Socket(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Create_Socket_Ext(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Create_Server(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Create_Server_Raw(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Connect(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Connect_Raw(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Send_Packet(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Send_Raw(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Send_Broadcast(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Send_Udp(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Send_Udp_Raw(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Resolve(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Destroy(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Set_Timeout(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);
void F_NETWORK_Set_Config(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args);


// Empties the socket table before registering, so calling it during a game closes the sockets and
// servers that are open.
void InitNetworkingFunctions();
