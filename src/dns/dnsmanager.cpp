#include "dnsmanager.h"

#include <QNetworkReply>

namespace tarvo {

void registerDnsStateMetaType() { qRegisterMetaType<tarvo::DnsState>("tarvo::DnsState"); }

DnsManager::DnsManager(QObject* parent) : QObject(parent) { registerDnsStateMetaType(); }
DnsManager::~DnsManager() = default;

void DnsManager::configureDns(const QString&, const QString&) {}
void DnsManager::cancelConfigureDns() {}
void DnsManager::isConfigured() {}
void DnsManager::restore(const QString&, const QString&) {}
DnsState DnsManager::state() const { return dnsState; }
TarvoManager& DnsManager::tarvoManager() { return daemon; }
bool DnsManager::isTarvoDevBuildInstalled() { return daemon.isTarvoDevBuildInstalled(); }
bool DnsManager::isTarvoUpdateAvailable() { return daemon.isTarvoUpdateAvailable(); }
DnsState DnsManager::isConfiguredByApp() { return kNone; }
void DnsManager::onCheckIfPinRequired(QNetworkReply*) {}
void DnsManager::onRequestDnsProfileFinished(QNetworkReply*) {}
void DnsManager::onVerifyBrevaneUrlFinished(QNetworkReply*) {}
void DnsManager::configureDns() {}
void DnsManager::stopTarvo(const QString&) {}
void DnsManager::restoreFromNativeMode() {}
QNetworkReply* DnsManager::requestDnsProfile(int) { return nullptr; }
void DnsManager::parseDnsProfile(const QByteArray&) {}
QJsonObject DnsManager::parseError(const QJsonObject&) { return {}; }
void DnsManager::checkUserConfiguredDns() {}
void DnsManager::onStateQueryFinished() {}
void DnsManager::onStartFinished() {}
void DnsManager::onStopFinished() {}
void DnsManager::onNativeRestoreFinished() {}
void DnsManager::setSettledState(DnsState newState) { dnsState = newState; }

} // namespace tarvo
