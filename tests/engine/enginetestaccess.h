// Test-only access to the Engine's state monitor: its timer and its manager, so that a test
// can run a monitor check at once instead of after 30 seconds.
#pragma once

#include "engine.h"

#include <QMetaObject>
#include <QTimer>

namespace tarvo {

class EngineTestAccess
{
public:
    static QTimer& monitorTimer(Engine& engine) { return engine.monitorTimer; }
    static DnsManager& dnsManager(Engine& engine) { return engine.dnsManager; }
    // What the single-shot timer does when its 30 seconds are up: it stops, and emits timeout
    // once (every connection to it runs).
    static void elapseMonitorTimer(Engine& engine)
    {
        engine.monitorTimer.stop();
        QMetaObject::invokeMethod(&engine.monitorTimer, "timeout", Qt::DirectConnection);
    }
};

} // namespace tarvo
