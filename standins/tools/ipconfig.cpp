// ipconfig.exe of the stand-in machine: notes each run in the journal and answers
// "/registerdns" the way Windows does; it changes nothing.
#include "standin/control.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    namespace sb = platform::standin;
    std::string line = "ipconfig";
    for (int i = 1; i < argc; ++i)
        line += std::string(" [") + argv[i] + "]";
    sb::appendJournal(line);

    std::printf("\nWindows IP Configuration\n\n");
    if (argc == 1)
        return 0;
    if (argc == 2 && strcasecmp(argv[1], "/registerdns") == 0) {
        std::printf("Registration of the DNS resource records for all adapters of this computer "
                    "has been initiated. Any errors will be reported in the Event Viewer in 15 "
                    "minutes.\n");
        return 0;
    }
    std::printf("Error: unrecognized or incomplete command line.\n");
    return 1;
}
