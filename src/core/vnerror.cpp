/*
 * Implements the exception that carries an error code, and the mapping from codes to translated
 * user texts. Each constructor that takes a message encodes it to UTF-8 once, so what() only hands
 * out the stored bytes. exceptionText shows the service's own message for VN_SERVER_MESSAGE and
 * the fixed text of errorText for every other code.
 */
#include "vnerror.h"

#include <QObject>

namespace tarvo {

// Code only: the message and what() are both empty.
vn_exception::vn_exception(VN_ERROR_CODE code) : m_code(code) { }

vn_exception::vn_exception(const char* text)
    : m_code(VN_SUCCESS), m_message(QString::fromUtf8(text ? text : "")), m_utf8(m_message.toUtf8())
{ }

vn_exception::vn_exception(VN_ERROR_CODE code, const QString& message)
    : m_code(code), m_message(message), m_utf8(message.toUtf8())
{ }

vn_exception::~vn_exception() = default;

const char* vn_exception::what() const noexcept
{
    // constData of an empty QByteArray is a valid empty string.
    return m_utf8.constData();
}

QString errorText(int code)
{
    const char* text = nullptr;
    switch (code) {
    case VN_SERVER_API_ERROR:
        // QT_TRANSLATE_NOOP only marks each text for extraction; the lookup happens once, at the
        // tr call after the switch.
        text = QT_TRANSLATE_NOOP(
            "QObject", "An unexpected server API error occurred. Please see the log for details.");
        break;
    case VN_EXTRACT_FAILED:
        text = QT_TRANSLATE_NOOP("QObject",
                                 "The app was unable to extract the DNS manager utility. Please "
                                 "see the log for details.");
        break;
    case VN_SIGNATURE_FAILED:
        text = QT_TRANSLATE_NOOP("QObject",
                                 "The app could not verify the authenticity of the DNS manager "
                                 "utility. Please report this failure to Brevane support.");
        break;
    case VN_START_FAILED:
        text = QT_TRANSLATE_NOOP("QObject",
                                 "The app was unable to start the DNS manager utility. Please see "
                                 "the log for details.");
        break;
    case VN_STOP_FAILED:
        text = QT_TRANSLATE_NOOP("QObject",
                                 "The app was unable to stop the DNS manager utility. Please see "
                                 "the log for details.");
        break;
    case VN_ADMIN_REQUIRED:
        text = QT_TRANSLATE_NOOP(
            "QObject",
            "Administrative privileges are required to configure or restore DNS settings.");
        break;
    default:
        // VN_SUCCESS, VN_SERVER_MESSAGE without an exception, VN_INVALID_RESOLVER_ID,
        // VN_PIN_REQUIRED and unknown values: the latter two are answered by signals.
        text = QT_TRANSLATE_NOOP(
            "QObject", "An unexpected application error occurred. Please see the log for details.");
        break;
    }
    // Looks the chosen source text up in the loaded translations under the QObject context, and
    // falls back to the English text when none matches.
    return QObject::staticMetaObject.tr(text, nullptr);
}

QString exceptionText(const vn_exception& exception)
{
    // Any other code ignores the message: vn_exception("disk full") has code VN_SUCCESS and so
    // shows the generic application error text.
    if (exception.code() == VN_SERVER_MESSAGE)
        return QString::fromUtf8(exception.what());
    return errorText(exception.code());
}

} // namespace tarvo
