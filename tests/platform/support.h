// Shared pieces of the tests above the platform seam: a log capture and facility stand-ins that
// answer what a test needs.
#pragma once

#include <platform/platform.h>

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

// Collects every message of Qt's message functions while it lives.
class LogCapture {
public:
    struct Entry {
        QtMsgType type;
        QString text;
    };

    LogCapture()
    {
        QMutexLocker lock(&mutex());
        entries().clear();
        previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }

    QList<Entry> all() const
    {
        QMutexLocker lock(&mutex());
        return entries();
    }
    QStringList texts(QtMsgType type) const
    {
        QStringList out;
        for (const Entry& e : all())
            if (e.type == type)
                out << e.text;
        return out;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Entry& e : all())
            if (e.type != QtDebugMsg)
                out << e.text;
        return out;
    }
    void clear()
    {
        QMutexLocker lock(&mutex());
        entries().clear();
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QList<Entry>& entries()
    {
        static QList<Entry> e;
        return e;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker lock(&mutex());
        entries().append({type, text});
    }

    QtMessageHandler previous = nullptr;
};

// Replaces facilities for the life of the object.
class ScopedPlatform {
public:
    explicit ScopedPlatform(const platform::Platform& replacement)
    {
        platform::setCurrent(replacement);
    }
    ~ScopedPlatform() { platform::resetCurrent(); }
};

// Forwards to the default backend's registry; tests override single calls and may count the
// keys left open.
class ForwardingRegistry : public platform::Registry {
public:
    platform::Registry& inner = *platform::defaultPlatform().registry;
    int openKeys = 0;

    uint32_t openKey(platform::RegRoot root, const std::wstring& path, uint32_t access,
                     platform::Handle& key) override
    {
        const uint32_t r = inner.openKey(root, path, access, key);
        if (r == 0)
            ++openKeys;
        return r;
    }
    uint32_t createKey(platform::RegRoot root, const std::wstring& path, uint32_t access,
                       platform::Handle& key) override
    {
        const uint32_t r = inner.createKey(root, path, access, key);
        if (r == 0)
            ++openKeys;
        return r;
    }
    uint32_t queryValue(platform::Handle key, const std::wstring& name, uint32_t* type,
                        uint8_t* data, uint32_t* size) override
    {
        return inner.queryValue(key, name, type, data, size);
    }
    uint32_t setValue(platform::Handle key, const std::wstring& name, uint32_t type,
                      const uint8_t* data, uint32_t size) override
    {
        return inner.setValue(key, name, type, data, size);
    }
    uint32_t deleteValue(platform::Handle key, const std::wstring& name) override
    {
        return inner.deleteValue(key, name);
    }
    uint32_t deleteKey(platform::Handle parent, const std::wstring& subKey) override
    {
        return inner.deleteKey(parent, subKey);
    }
    uint32_t queryInfoKey(platform::Handle key, uint32_t& subKeys, uint32_t& values) override
    {
        return inner.queryInfoKey(key, subKeys, values);
    }
    uint32_t enumKey(platform::Handle key, uint32_t index, uint32_t capacityChars,
                     std::wstring& name) override
    {
        return inner.enumKey(key, index, capacityChars, name);
    }
    uint32_t enumValue(platform::Handle key, uint32_t index, uint32_t capacityChars,
                       std::wstring& name) override
    {
        return inner.enumValue(key, index, capacityChars, name);
    }
    void closeKey(platform::Handle key) override
    {
        --openKeys;
        inner.closeKey(key);
    }
};
