// Waiting for the work that an object under test started to end, instead of sleeping for a
// guessed while.
#pragma once

#include <QString>

class QObject;

namespace tarvo::testsupport {

// Delivers events until nothing that `root` or its descendants started is still under way: no
// future watcher running (or with its finished call-out still queued), no network reply open,
// no task on the global thread pool. A reply for the URL path `heldPath` (one the test holds
// back on purpose) does not count. False when that does not happen within timeoutMs.
bool waitUntilIdle(QObject* root, int timeoutMs = 60000, const QString& heldPath = QString());

} // namespace tarvo::testsupport
