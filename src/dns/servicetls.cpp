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
    const QList<QSslCertificate> extra =
        QSslCertificate::fromData(QByteArray(kExtraCaPem), QSsl::Pem);
    configuration.addCaCertificates(extra);
    for (const QSslCertificate& certificate : extra)
        qWarning() << "This build trusts an extra certificate authority for the service:"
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
