#include "tarvomanager.h"

namespace tarvo {

TarvoManager::TarvoManager(QObject* parent) : QObject(parent) {}

int TarvoManager::update() { return 0; }

} // namespace tarvo
