// Process entry of the runner.
#include "runner/core/ProcessExit.h"
#include "runner/shell/RestartLoop.h"

int main(int argc, char** argv) { Process_Exit(Runner_Main(argc, argv)); }
