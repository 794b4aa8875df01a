#pragma once

#include "demo/core/reply.h"
#include "demo/request.h"

#include <functional>
#include <memory>
#include <thread>

namespace demo {

/// Serves HTTP on the loopback interface, one request per connection and a thread for each, and stops at once.
class HttpServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpServer(int port);
    ~HttpServer();

    QString url() const { return m_url; }
    void start(Handler handler);
    void stop();

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
    QString m_url;
    std::thread m_thread;
};

} // namespace demo
