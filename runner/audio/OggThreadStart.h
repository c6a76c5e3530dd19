// Starting a streaming thread (the streams' and the sync groups'): the running mark, the thread, the failure said.
#pragma once
#include <atomic>
#include <functional>
#include <thread>

// Starts `body` on `thread` with `running` set first; when no thread can be made, says so on the console
// ("Error %d creating ogg thread"), clears `running` and answers false.
bool Ogg_StartThread(std::thread& thread, std::atomic<bool>& running, std::function<void()> body);
