#pragma once

#include <QtGlobal>

class QNetworkReply;

/// The largest answer to a request that is taken: a menu of 5,000 dishes is some 6.4 MB, so this leaves room for five
/// times as large a menu, and a server that sends without end cannot fill the memory.
constexpr qint64 largestAnswer = 32 << 20;

/// Aborts the reply as soon as its answer is announced as, or has grown, larger than `largest` bytes. Called again, it
/// replaces the ceiling.
void limitAnswerSize(QNetworkReply& reply, qint64 largest);
/// Whether the reply was aborted for its size.
bool wasTooLarge(const QNetworkReply& reply);
