#include "demo/back_end.h"

#include "demo/core/content.h"
#include "demo/core/controls.h"
#include "demo/core/http_server.h"
#include "demo/requests/service.h"

namespace demo {

struct BackEnd::Pieces {
    explicit Pieces(const Options& options) : server(options.port), service(options, server.url()) {}

    HttpServer server;
    Service service;
    Controls controls;
};

BackEnd::BackEnd(const Options& options) : m_pieces(std::make_unique<Pieces>(options))
{
    m_pieces->server.start([this](const Request& request) {
        return m_pieces->controls.pass(request, [&] { return m_pieces->service.answer(request); });
    });
}

BackEnd::~BackEnd()
{
    stop();
}

bool BackEnd::servesBrand(const QString& name)
{
    return content("brands").contains(name);
}

QString BackEnd::url() const
{
    return m_pieces->server.url();
}

void BackEnd::setNow(const QDateTime& now)
{
    m_pieces->service.setNow(now);
}

void BackEnd::stop()
{
    m_pieces->controls.close();
    m_pieces->server.stop();
}

QList<Request> BackEnd::requests(const QString& path) const
{
    return m_pieces->controls.requests(path);
}

void BackEnd::forgetRequests()
{
    m_pieces->controls.forgetRequests();
}

void BackEnd::hold(const QString& path)
{
    m_pieces->controls.hold(path);
}

void BackEnd::release(const QString& path)
{
    m_pieces->controls.release(path);
}

bool BackEnd::releaseOne(const QString& path, int index)
{
    return m_pieces->controls.releaseOne(path, index);
}

int BackEnd::heldCount(const QString& path) const
{
    return m_pieces->controls.heldCount(path);
}

void BackEnd::fail(const QString& path, int status, const QByteArray& words)
{
    Reply reply = words.isEmpty() ? Reply::failure(status) : Reply::file("words.txt", words);
    reply.status = status;
    m_pieces->controls.setFault(path, {.replacement = reply});
}

void BackEnd::drop(const QString& path)
{
    m_pieces->controls.setFault(path, {.delivery = Delivery::Dropped});
}

void BackEnd::answerLate(const QString& path, std::chrono::milliseconds by)
{
    m_pieces->controls.setFault(path, {.lateBy = by});
}

void BackEnd::cutShort(const QString& path)
{
    m_pieces->controls.setFault(path, {.delivery = Delivery::CutShort});
}

void BackEnd::sendEndlessly(const QString& path)
{
    m_pieces->controls.setFault(path, {.delivery = Delivery::Endless});
}

void BackEnd::sendInflating(const QString& path)
{
    m_pieces->controls.setFault(path, {.delivery = Delivery::Inflating});
}

void BackEnd::trickle(const QString& path)
{
    m_pieces->controls.setFault(path, {.delivery = Delivery::Trickle});
}

void BackEnd::replace(const QString& path, const QByteArray& body)
{
    m_pieces->controls.setFault(path, {.replacement = Reply::file(path, body)});
}

void BackEnd::edit(const QString& path, std::function<void(QJsonObject&)> change)
{
    m_pieces->controls.setFault(path, {.change = std::move(change)});
}

void BackEnd::restore(const QString& path)
{
    m_pieces->controls.clearFault(path);
}

} // namespace demo
