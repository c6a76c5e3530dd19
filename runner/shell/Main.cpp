// Process entry of the runner: prints the banner and hands over to the shell.
#include "runner/core/Console.h"

int main(int, char**)
{
    Console_Output("\n***************************************\n"
                   "*     Quenzel Labs Runner v%d.%d(%d)[r%d]    *\n"
                   "***************************************\t \n",
                   1, 0, 999, 32908);
    Console_Output("The runner shell is not built yet: no game can be loaded.\n");
    return 0;
}
