#pragma once

#include "demo/core/reply.h"
#include "demo/request.h"

#include <QSet>

#include <chrono>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace demo {

/// Stands between the wire and the service: records requests, and holds or spoils answers as a test has asked.
class Controls {
public:
    struct Fault {
        std::optional<Reply> replacement;
        std::function<void(QJsonObject&)> change;
        Delivery delivery = Delivery::Whole;
        /// The answer waits this long and is then dropped, unless the back end closes first.
        std::chrono::milliseconds lateBy{0};
    };

    /// Blocks while the answer is held. One that trickles counts as held while it is sent.
    Reply pass(const Request& request, const std::function<Reply()>& carryOut);
    /// Drops the waiting answers and all later ones.
    void close();

    QList<Request> requests(const QString& path) const;
    void forgetRequests();

    void hold(const QString& path);
    void release(const QString& path);
    bool releaseOne(const QString& path, int index);
    int heldCount(const QString& path) const;

    void setFault(const QString& path, const Fault& fault);
    void clearFault(const QString& path);

private:
    Fault faultFor(const QString& path) const;
    bool isHeld(const QString& path) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    QList<Request> m_requests;
    QMap<QString, Fault> m_faults;
    QSet<QString> m_holds;
    QList<const Request*> m_waiting;
    /// The paths of the answers that are trickling out.
    QStringList m_trickling;
    bool m_closed = false;
};

} // namespace demo
