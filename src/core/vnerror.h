// Error codes of the DNS and daemon operations, the exception that carries one inside an
// operation, and the only producers of the user texts for them.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace tarvo {

// Plain integers: they travel as task results, signal arguments and the update step's exit code.
enum VN_ERROR_CODE : int {
    VN_SUCCESS = 0,
    VN_SERVER_API_ERROR = 1,
    VN_SERVER_MESSAGE = 2,
    VN_INVALID_RESOLVER_ID = 3,
    VN_EXTRACT_FAILED = 4,
    VN_SIGNATURE_FAILED = 5,
    VN_START_FAILED = 6,
    VN_STOP_FAILED = 7,
    VN_PIN_REQUIRED = 8,
    VN_ADMIN_REQUIRED = 9,
};

class vn_exception : public std::exception
{
public:
    explicit vn_exception(VN_ERROR_CODE code);
    // A failure described by text alone: code VN_SUCCESS, the message decoded from UTF-8.
    explicit vn_exception(const char* text);
    vn_exception(VN_ERROR_CODE code, const QString& message);
    vn_exception(const vn_exception& other) = default;
    vn_exception& operator=(const vn_exception& other) = default;
    ~vn_exception() override;

    // The message in UTF-8; valid as long as this object (or a copy sharing it) exists.
    const char* what() const noexcept override;

    VN_ERROR_CODE code() const noexcept { return m_code; }
    QString message() const { return m_message; }

private:
    VN_ERROR_CODE m_code;
    QString m_message;
    QByteArray m_utf8; // made once, so what() never allocates
};

// The translated user text of a code (context "QObject"); any integer is accepted.
QString errorText(int code);
// The service's own message for VN_SERVER_MESSAGE, otherwise errorText of the code.
QString exceptionText(const vn_exception& exception);

} // namespace tarvo
