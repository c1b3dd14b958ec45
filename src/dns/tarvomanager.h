// Placeholder until the daemon manager lands: only the update step used by the update-only mode.
#pragma once

#include <QObject>

namespace tarvo {

class TarvoManager : public QObject {
    Q_OBJECT
public:
    explicit TarvoManager(QObject* parent = nullptr);
    int update();
};

} // namespace tarvo
