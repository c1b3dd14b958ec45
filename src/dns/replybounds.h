// Bounds on one answer of the service: it ends, as a time-out, at the latest its deadline
// after it was sent, however slowly it trickles in (the transfer time-out counts only
// silence), and no more than kMaxAnswerBytes of its body are ever held.
#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;

namespace tarvo {

class ReplyBounds : public QObject
{
    Q_OBJECT
public:
    // Far above any profile or verification answer.
    static constexpr qint64 kMaxAnswerBytes = 1024 * 1024;

    enum class Overflow {
        Refuse, // a larger answer is aborted at once, unread
        Skip, // a larger answer runs to its end; only its beginning is kept
    };

    // Bounds `reply`, which was sent just now; the bounds live as long as the reply.
    static void attach(QNetworkReply* reply, int deadlineMs, Overflow overflow);
    // The bounds of `reply`; null when none were attached.
    static ReplyBounds* of(const QNetworkReply* reply);

    // The body kept so far (the whole body once the reply finished within the bounds).
    QByteArray takeBody();
    bool timedOut() const { return deadlinePassed; }
    // The answer was larger than kMaxAnswerBytes.
    bool tooLarge() const { return oversized; }
    // How large the answer is, as far as known: its announced length, else what arrived; for
    // an answer refused before its length was known, the size it is known to exceed.
    qint64 answerBytes() const;
    // False when the answer was refused before its length was known.
    bool answerSizeKnown() const;

private:
    ReplyBounds(QNetworkReply* reply, Overflow overflow);
    void onMetaDataChanged();
    void onReadyRead();
    void onDeadline(int deadlineMs);
    void refuse();

    QNetworkReply* reply;
    Overflow overflow;
    QByteArray kept;
    qint64 received = 0;
    qint64 announced = -1;
    bool deadlinePassed = false;
    bool oversized = false;
};

} // namespace tarvo
