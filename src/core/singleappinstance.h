#pragma once

#include <QObject>

namespace tarvo {

class SingleAppInstancePrivate;

// Keeps one interactive instance per logon session through a named event.
class SingleAppInstance : public QObject
{
    Q_OBJECT
public:
    SingleAppInstance();
    ~SingleAppInstance() override;

    // True when this process must not go on: another instance holds the event, or it could
    // not be created.
    bool createSingleton();
    void close();

private:
    SingleAppInstancePrivate* d;
};

void writeGuardLog(const char* format, ...);

} // namespace tarvo
