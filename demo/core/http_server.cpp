/*
 * Runs httplib's server on a thread of its own, turns each HTTP request into a Request, hands it
 * to the handler and sends the Reply in the way its delivery asks. The constructor binds the port,
 * start() begins accepting, and stop() shuts the sockets down and joins the thread. A worker looks
 * after one connection from admit() until it is closed, including the handler's call. stop() waits
 * for the workers, so handlers that block must be let go first, as Controls::close() does for held
 * answers.
 */
#include "demo/core/http_server.h"

#include <QThreadPool>
#include <httplib.h>

#include <set>
#include <thread>

namespace demo {
namespace {

constexpr auto host = "127.0.0.1";
constexpr int mostConnections = 256;
constexpr time_t socketTimeoutSeconds = 60;
/// Never so long that the client's limit on silence would end it.
constexpr auto trickleStep = std::chrono::milliseconds(50);

/// The library does not tell a handler which socket it is answering.
thread_local socket_t currentSocket = INVALID_SOCKET;

/// Grows with demand, so held answers starve nobody. Its threads are Qt's, which drawing text needs.
class Workers : public httplib::TaskQueue {
public:
    Workers() { m_pool.setMaxThreadCount(mostConnections); }
    void enqueue(std::function<void()> job) override { m_pool.start(std::move(job)); }
    void shutdown() override { m_pool.waitForDone(); }

private:
    QThreadPool m_pool;
};

Request read(const httplib::Request& from)
{
    // The leading slash is dropped: "/api/menu" becomes "api/menu".
    Request request{.method = QString::fromStdString(from.method),
                    .path = QString::fromStdString(from.path).mid(1),
                    .body = QByteArray::fromStdString(from.body)};
    for (const auto& [name, value] : from.headers)
        request.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    // Only the beginning is compared, since a charset may follow the type.
    if (request.header("Content-Type").startsWith("application/x-www-form-urlencoded"))
        request.fields = Request::decodeForm(request.body);
    return request;
}

void write(const Reply& reply, httplib::Response& to)
{
    to.status = reply.status;
    switch (reply.delivery) {
    case Delivery::Whole:
        // Sent from the answer's own bytes: copying a long list twice over cost more than sending it.
        to.set_content_provider(reply.body.size(), reply.type.toStdString(),
                                [body = reply.body](size_t offset, size_t length, httplib::DataSink& sink) {
                                    return sink.write(body.constData() + offset, length);
                                });
        break;
    // The full length is announced but half is sent: of 1000 bytes the client gets 500, then the
    // connection ends.
    case Delivery::CutShort:
        to.set_content_provider(reply.body.size(), reply.type.toStdString(),
                                [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(body.constData(), body.size() / 2);
                                    return false;
                                });
        break;
    // The socket is only shut down here and closed later by process_and_close_socket(), so its
    // number cannot be reused while the library still writes to it.
    case Delivery::Dropped:
        ::shutdown(currentSocket, SHUT_RDWR);
        break;
    case Delivery::Endless:
        // Nothing here ever tells the sink that it is done, so the answer ends when a write fails.
        to.set_chunked_content_provider(reply.type.toStdString(),
                                        [body = reply.body](size_t offset, httplib::DataSink& sink) {
                                            static const QByteArray blanks(64 << 10, ' ');
                                            const QByteArray& next = offset == 0 ? body : blanks;
                                            return sink.write(next.constData(), next.size());
                                        });
        break;
    case Delivery::Inflating: {
        // Some 40 KB on the wire, 40 MB once inflated.
        QByteArray packed = qCompress(reply.body + QByteArray(40 << 20, ' '));
        to.set_header("Content-Encoding", "deflate");
        // qCompress puts four bytes of length before the zlib stream, and HTTP's deflate wants the
        // stream alone.
        to.set_content(packed.mid(4).toStdString(), reply.type.toStdString());
        break;
    }
    case Delivery::Trickle:
        // Captures the whole reply, not just the body, to keep whileSent alive until sending ends;
        // 100 bytes take about five seconds.
        to.set_content_provider(reply.body.size(), reply.type.toStdString(),
                                [reply](size_t offset, size_t, httplib::DataSink& sink) {
                                    std::this_thread::sleep_for(trickleStep);
                                    return sink.write(reply.body.constData() + offset, 1);
                                });
        break;
    }
}

} // namespace

/// The library's server, made to end its open connections instead of waiting for them.
class HttpServer::Listener : public httplib::Server {
public:
    ~Listener() override
    {
        // interrupt() takes the socket away from the library, which leaves closing it to this
        // destructor.
        if (m_socket != INVALID_SOCKET)
            ::close(m_socket);
    }

    /// Returns the port taken, or -1.
    int bind(int port)
    {
        new_task_queue = [] { return new Workers; };
        set_tcp_nodelay(true);
        // The default options would let two servers share one port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // Port 0 lets the system choose a free one.
        const int taken = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        m_socket = svr_sock_;
        if (taken >= 0)
            ::listen(m_socket, mostConnections); // the default backlog of five stalls a burst of pictures
        return taken;
    }

    void interrupt()
    {
        const std::lock_guard lock(m_mutex);
        // Cleared before the shutdown, so that the accept loop takes its failure for a stop.
        svr_sock_ = INVALID_SOCKET;
        ::shutdown(m_socket, SHUT_RDWR);
        for (const socket_t socket : m_connections)
            ::shutdown(socket, SHUT_RDWR);
    }

private:
    // Registering and checking under one lock leaves no gap: either interrupt() finds this socket
    // in the set, or this returns false and the socket is closed unserved.
    bool admit(socket_t socket)
    {
        const std::lock_guard lock(m_mutex);
        m_connections.insert(socket);
        return svr_sock_ != INVALID_SOCKET;
    }

    bool serve(httplib::Stream& stream)
    {
        bool closed = false;
        // Compressing a large menu would take longer than sending it.
        return process_request(stream, true, closed,
                               [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); });
    }

    bool process_and_close_socket(socket_t socket) override
    {
        currentSocket = socket;
        const bool served = admit(socket) && httplib::detail::process_client_socket(
                                                 socket, socketTimeoutSeconds, 0, socketTimeoutSeconds, 0,
                                                 [this](httplib::Stream& stream) { return serve(stream); });
        // Erased and closed under the lock, so interrupt() cannot shut down a number that the
        // system has meanwhile given to another connection.
        const std::lock_guard lock(m_mutex);
        m_connections.erase(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    socket_t m_socket = INVALID_SOCKET;
    std::mutex m_mutex;
    std::set<socket_t> m_connections;
};

HttpServer::HttpServer(int port) : m_listener(std::make_unique<Listener>())
{
    // If binding fails, the URL stays empty.
    if (const int taken = m_listener->bind(port); taken >= 0)
        m_url = QString("http://%1:%2/").arg(host, QString::number(taken));
}

HttpServer::~HttpServer()
{
    stop();
}

void HttpServer::start(Handler handler)
{
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        write(handler(read(request)), response);
    };
    m_listener->Get(".*", serve).Post(".*", serve);
    m_thread = std::thread([this] { m_listener->listen_after_bind(); });
}

void HttpServer::stop()
{
    // Never started, or already stopped, as when the destructor follows stop().
    if (!m_thread.joinable())
        return;
    m_listener->interrupt();
    m_thread.join();
}

} // namespace demo
