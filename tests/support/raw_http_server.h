#pragma once

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

/// A loopback server that answers with whatever bytes a test writes, and so can stall, lie and hang up.
class RawHttpServer {
public:
    using Handler = std::function<void(QTcpSocket& socket, const QByteArray& request)>;

    explicit RawHttpServer(Handler handler = {}) : handler(std::move(handler))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { serve(m_server.nextPendingConnection()); });
    }

    QString url(const QString& path = "/") const
    {
        return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
    }

    static QByteArray answer(int status, const QByteArray& body = {}, const QByteArray& headers = {})
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    /// A handler that writes the same bytes to every request.
    static Handler always(const QByteArray& bytes)
    {
        return [bytes](QTcpSocket& socket, const QByteArray&) { socket.write(bytes); };
    }

    Handler handler; ///< Without one, requests stay unanswered.
    QByteArrayList requests;
    QList<QTcpSocket*> sockets; ///< The connection of each request.

private:
    void serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
            received += socket->readAll();
            const qsizetype headEnd = received.indexOf("\r\n\r\n");
            const int length = QRegularExpression("Content-Length: (\\d+)").match(received).captured(1).toInt();
            if (headEnd < 0 || received.size() < headEnd + 4 + length)
                return;
            requests.append(std::exchange(received, {}));
            sockets.append(socket);
            if (handler)
                handler(*socket, requests.last());
        });
    }

    QTcpServer m_server;
};
