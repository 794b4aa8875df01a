#pragma once

#include "demo/options.h"
#include "demo/request.h"

#include <QDateTime>
#include <QJsonObject>

#include <chrono>
#include <memory>

namespace demo {

/// A brand's back end on a loopback port, with controls that let a test watch and spoil its answers.
///
/// A `path` below is any ending of a request's path: "AddPlateToCart.php", ".jpg", or "" for every request.
/// Every call is thread-safe. Pictures need a QGuiApplication.
class BackEnd {
public:
    explicit BackEnd(const Options& options = {});
    ~BackEnd();

    static bool servesBrand(const QString& name);

    /// The address with its trailing slash; empty if the port could not be taken.
    QString url() const;
    /// Stops the back end's clock at this moment. Until then it follows the system's.
    void setNow(const QDateTime& now);
    /// Ends every connection and refuses new ones.
    void stop();

    QList<Request> requests(const QString& path = {}) const;
    void forgetRequests();

    /// Requests are carried out as they arrive, but their answers wait.
    void hold(const QString& path);
    /// Sends every waiting answer and holds no more.
    void release(const QString& path);
    /// Sends one waiting answer (0 is the oldest) and goes on holding. False if there is no such answer.
    bool releaseOne(const QString& path, int index = 0);
    int heldCount(const QString& path = {}) const;

    /// Answers with an error status and does not carry the request out. The body is an error page, or these words.
    void fail(const QString& path, int status = 500, const QByteArray& words = {});
    /// Carries the request out, then closes the connection without a word.
    void drop(const QString& path);
    /// Carries the request out and keeps the answer back for `by`, then closes the connection without a word: a
    /// client that waits less has given up by then. It does not count as held.
    void answerLate(const QString& path, std::chrono::milliseconds by = std::chrono::seconds(10));
    /// Announces the whole answer and sends half of it.
    void cutShort(const QString& path);
    /// Sends the real answer, then blanks for as long as the client takes them, with no length announced.
    void sendEndlessly(const QString& path);
    /// Sends the real answer compressed, followed by blanks that inflate past any ceiling.
    void sendInflating(const QString& path);
    /// Sends the real answer a byte at a time, a few times a second. It counts as held while it is sent.
    void trickle(const QString& path);
    /// Answers with these bytes and does not carry the request out. The path need not exist.
    void replace(const QString& path, const QByteArray& body);
    /// Alters the real answer. The function runs on a server thread.
    void edit(const QString& path, std::function<void(QJsonObject&)> change);
    /// Undoes whichever of the nine calls above was made for this path; each of them also replaces the last.
    void restore(const QString& path);

private:
    struct Pieces;
    std::unique_ptr<Pieces> m_pieces;
};

} // namespace demo
