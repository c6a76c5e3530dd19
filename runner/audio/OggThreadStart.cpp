// Starting a streaming thread.
#include "runner/audio/OggThreadStart.h"

#include <system_error>
#include <utility>

#include "runner/core/Console.h"

// Marks the thread as running before it exists, so this store cannot overwrite a false that a
// quickly finished body may have written.
bool Ogg_StartThread(std::thread& thread, std::atomic<bool>& running, std::function<void()> body)
{
    running = true;
    try {
        thread = std::thread(std::move(body));
    } catch (const std::system_error& e) {
        Console_Output("Error %d creating ogg thread\n", e.code().value());
        running = false;
        return false;
    }
    return true;
}
