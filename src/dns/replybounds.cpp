/*
 * Bounds are a child of the reply, attached as it is sent. Arriving bytes are moved into the kept
 * body up to kMaxAnswerBytes, and one extra byte is read to tell whether the answer is larger. A
 * larger answer is then aborted (Refuse) or read to its end while only its beginning is kept
 * (Skip). A single-shot timer aborts the reply at its deadline unless the reply finishes first,
 * and takeBody drains what is still buffered before handing over the body.
 */
#include "replybounds.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

namespace tarvo {

namespace {

// Qt's own buffer of a reply stays this small: what arrives is moved into the kept body at
// once, and the network is not read ahead of it.
constexpr qint64 kReadBufferBytes = 64 * 1024;

} // namespace

// Parented to the reply, so it is destroyed with it, and of() finds it as a direct child.
ReplyBounds::ReplyBounds(QNetworkReply* boundedReply, Overflow whenTooLarge)
    : QObject(boundedReply), reply(boundedReply), overflow(whenTooLarge)
{ }

void ReplyBounds::attach(QNetworkReply* reply, int deadlineMs, Overflow overflow)
{
    auto* bounds = new ReplyBounds(reply, overflow);
    reply->setReadBufferSize(kReadBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, bounds, &ReplyBounds::onMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, bounds, &ReplyBounds::onReadyRead);
    auto* deadline = new QTimer(bounds);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, bounds,
            [bounds, deadlineMs] { bounds->onDeadline(deadlineMs); });
    // A reply that finishes in time stops its deadline, so it is never aborted afterwards.
    connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(deadlineMs);
}

ReplyBounds* ReplyBounds::of(const QNetworkReply* reply)
{
    return reply->findChild<ReplyBounds*>(QString(), Qt::FindDirectChildrenOnly);
}

QByteArray ReplyBounds::takeBody()
{
    // Drains bytes still waiting in the reply first; kept is left empty, so a later call returns
    // only what arrived since.
    onReadyRead();
    return std::exchange(kept, QByteArray());
}

qint64 ReplyBounds::answerBytes() const
{
    // A refusal reads one byte beyond the limit, which shows only that the answer is larger.
    return answerSizeKnown() ? qMax(announced, received) : kMaxAnswerBytes;
}

bool ReplyBounds::answerSizeKnown() const
{
    // Skip reads to the end and counts every byte, so the size is known there even when oversized.
    return announced >= 0 || !oversized || overflow == Overflow::Skip;
}

void ReplyBounds::onMetaDataChanged()
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!length.isValid())
        return;
    announced = length.toLongLong();
    // Refused on the announced length alone, before any body byte is read.
    if (announced > kMaxAnswerBytes && overflow == Overflow::Refuse)
        refuse();
}

void ReplyBounds::onReadyRead()
{
    if (!reply->isOpen())
        return;
    while (reply->bytesAvailable() > 0) {
        // Example: with 1,048,000 bytes kept, room is 576 and 577 bytes are asked for; if all 577
        // arrive, 576 are kept and the answer is oversized.
        const qint64 room = kMaxAnswerBytes - kept.size();
        if (room <= 0 && overflow == Overflow::Refuse) {
            refuse();
            return;
        }
        // One byte beyond the limit shows that the answer is larger.
        const QByteArray chunk = reply->read(qMax<qint64>(room, 0) + 1);
        if (chunk.isEmpty())
            return;
        received += chunk.size();
        if (kept.size() + chunk.size() > kMaxAnswerBytes) {
            kept += chunk.left(qMax<qint64>(room, 0));
            oversized = true;
            if (overflow == Overflow::Refuse) {
                refuse();
                return;
            }
            // The skipped rest is still counted, so answerBytes reports the whole size.
            received += reply->skip(reply->bytesAvailable());
        } else {
            kept += chunk;
        }
    }
}

void ReplyBounds::onDeadline(int deadlineMs)
{
    if (reply->isFinished())
        return;
    deadlinePassed = true;
    qWarning() << "ReplyBounds - no complete answer within" << deadlineMs << "ms from"
               << reply->url().toString(QUrl::RemoveQuery);
    reply->abort();
}

void ReplyBounds::refuse()
{
    // Set even when the reply already finished, so tooLarge still reports it.
    oversized = true;
    if (reply->isFinished())
        return;
    qWarning() << "ReplyBounds - refusing an answer larger than" << kMaxAnswerBytes << "bytes from"
               << reply->url().toString(QUrl::RemoveQuery);
    reply->abort();
}

} // namespace tarvo
