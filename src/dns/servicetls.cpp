#include "servicetls.h"

#include <QDebug>
#include <QSslCertificate>

#if defined(BREVANE_EXTRA_CA_HEADER)
#include BREVANE_EXTRA_CA_HEADER // defines kExtraCaPem
#endif

namespace tarvo {

namespace {

QSslConfiguration makeConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
#if defined(BREVANE_EXTRA_CA_HEADER)
    // Such a build points every service host at loopback, so its authority replaces the
    // system's store rather than joining it: loading the whole store would block the GUI
    // thread for a few hundred milliseconds at the first request.
    const QList<QSslCertificate> authority =
        QSslCertificate::fromData(QByteArray(kExtraCaPem), QSsl::Pem);
    configuration.setCaCertificates(authority);
    for (const QSslCertificate& certificate : authority)
        qWarning() << "This build trusts only its own certificate authority for the service:"
                   << certificate.subjectDisplayName();
#endif
    return configuration;
}

} // namespace

QSslConfiguration serviceTlsConfiguration()
{
    static const QSslConfiguration configuration = makeConfiguration();
    return configuration;
}

} // namespace tarvo
