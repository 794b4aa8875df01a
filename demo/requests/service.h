#pragma once

#include "demo/core/reply.h"
#include "demo/model/world.h"
#include "demo/request.h"

#include <mutex>

namespace demo {

/// Checks a request's method and token and hands it to its handler, one request at a time.
class Service {
public:
    Service(const Options& options, const QString& url) : m_world(options, url) {}

    Reply answer(const Request& request);
    void setNow(const QDateTime& now);

private:
    std::mutex m_mutex;
    World m_world;
};

} // namespace demo
