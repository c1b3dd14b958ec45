#include "backend.h"

namespace platform {

const Platform& defaultPlatform()
{
    // A function-local static, so the table is built once, on first call.
    static const Platform p = [] {
        Platform q;
        q.services = standin::serviceManager();
        q.registry = standin::registry();
        q.shell = standin::shell();
        q.processes = standin::processes();
        q.events = standin::events();
        q.dialogs = standin::dialogs();
        q.fileVersion = standin::fileVersion();
        q.os = standin::osInfo();
        q.trust = standin::trust();
        q.ipHelper = standin::ipHelper();
        return q;
    }();
    return p;
}

} // namespace platform
