#include "engine.h"

#include <QCoreApplication>

namespace tarvo {

Engine::Engine(QObject* parent) : QObject(parent) {}

void Engine::init() {}

QString Engine::appVersion() { return QCoreApplication::applicationVersion(); }

} // namespace tarvo
