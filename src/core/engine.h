// Placeholder until the full interface object lands.
#pragma once

#include <QObject>
#include <QString>

namespace tarvo {

class Engine : public QObject {
    Q_OBJECT
public:
    explicit Engine(QObject* parent = nullptr);
    void init();

public slots:
    QString appVersion();

signals:
    void languageChanged();
};

} // namespace tarvo
