#pragma once

#include "engine/time/pending_work.h"

#include <QObject>

#include <memory>
#include <utility>

/// Runs `call` from the event loop, unless the owner is gone by then.
template <typename Call>
void callSoon(QObject* owner, Call call)
{
    QMetaObject::invokeMethod(
        owner, [call = std::move(call), pending = std::make_shared<PendingWork>()] { call(); }, Qt::QueuedConnection);
}
