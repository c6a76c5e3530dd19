// The out-of-memory box's own process: forked while the runner is still one thread, it holds no lock and has
// an address space of its own, and waits for the one request to show the box. A run out of memory asks it and
// waits for the box to close, so neither a lock held where the allocation failed nor the memory used up can
// keep the box from opening or the process from ending after it.
#pragma once
#include <sys/types.h>

// The runner's end of the link (g_Process.outOfMemoryBox); none until started.
struct OutOfMemoryBoxLink {
    int socket = -1;   // a stream socket to the box's process
    pid_t process = 0; // the box's process, the leader of its own process group (its box's process with it)
};

// Starts the box's process once for the process, and only while this process has one thread: a box forked
// from a process with others could find a lock one of them held. The box it shows is Error_ShowBox's
// "Out of Memory!" titled "Fatal Memory Error". It is no child of this process: it ends when the link closes,
// with the process.
void OutOfMemoryBox_Start();
// Has the box's process show the box and waits until the box is closed. False at once when there is no such
// process (or it has ended); a quit signal meanwhile closes the box, with the same answer. Allocates nothing
// and takes no lock.
bool OutOfMemoryBox_Show();
