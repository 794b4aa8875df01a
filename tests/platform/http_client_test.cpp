/*
 * Runs the HTTP client against small servers on this machine and checks what goes over the wire,
 * what comes back and what is left on disk. Most tests set the server's handler, send a request or
 * start a download through the fixture, and turn the event loop until the answer is in. The
 * handler decides how the server misbehaves: it cuts an answer short, stays silent, trickles,
 * redirects or never ends. Requests that the server has recorded show what the client sent and how
 * often, and the cache folder shows whether a failed download left anything behind.
 */
#include "platform/network/cleartext.h"
#include "platform/network/http_client.h"
#include "platform/network/http_exchange.h"
#include "platform/storage/files.h"
#include "support/file_size_limit.h"
#include "support/raw_http_server.h"
#include "support/waiting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QtEndian>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Gives each test a fresh folder, server and client. Members are destroyed from the last to the
// first, so the client goes before the server it talks to and the folder goes last. The client
// sits in an optional because its limit on silence is set when it is built: a test that needs
// another limit builds a new one in place with emplace.
class Http : public testing::Test {
protected:
    HttpRequest order() const { return {HttpRequest::Method::Post, server.url("/order"), {{"Dish", "7"}}}; }

    // Turns the event loop until the callback has come and hands its answer back. When none comes
    // in time the test fails and an empty answer is returned, so that the checks after it can
    // still run.
    HttpAnswer send(const HttpRequest& request)
    {
        std::optional<HttpAnswer> answer;
        client->send(request, &owner, [&](const HttpAnswer& given) { answer = given; });
        EXPECT_FALSE(answer) << "the callback must come from the event loop";
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpAnswer{});
    }

    // The signal is connected after the download has started, so an answer given inside the call
    // itself would be missed. The handle is kept until no work is pending, because destroying it
    // would abort the download.
    HttpAnswer download(const QString& url)
    {
        HttpAnswer answer;
        const auto running = client->download(url, files.path("cache/picture"));
        QObject::connect(running.get(), &HttpDownload::finished, [&](const HttpAnswer& given) { answer = given; });
        EXPECT_TRUE(waitUntil([] { return PendingWork::count() == 0; }));
        return answer;
    }

    // Lists files under whatever name, so that the partial file of a failed download would show up
    // beside the finished one. Folders are left out.
    QStringList cacheEntries() const { return QDir(files.path("cache")).entryList(QDir::Files); }

    // Leaves off the last four bytes, so that "half o" arrives of "half of it" before the
    // connection closes.
    static void cutShort(QTcpSocket& socket, const QByteArray&)
    {
        socket.write(RawHttpServer::answer(200, "half of it").chopped(4));
        socket.disconnectFromHost();
    }

    QTemporaryDir folder;
    Files files{folder.path()};
    RawHttpServer server{RawHttpServer::always(RawHttpServer::answer(200, "fine"))};
    std::optional<HttpClient> client{std::in_place};
    QObject owner;
};

TEST_F(Http, FormKeepsItsOrderAndIsFullyEncoded)
{
    HttpRequest request = order();
    // Each value tries one trap of the encoding: the plus must not come out as a space, the letter
    // outside ASCII goes as its UTF-8 bytes D1 8F, the percent sign of "%41" becomes %25 so that
    // it is not read back as "A", and a field without a value keeps its name and equals sign.
    request.form = {{"Phone", "+7 701"}, {"A&B", "я=%41"}, {"Empty", ""}};
    request.setHeader("lang", "ru");
    // Header names are the same whatever their case, so this replaces the line before, spelling
    // included.
    request.setHeader("Lang", "kz");
    request.setHeader("Authorization", "two words");

    const HttpAnswer answer = send(request);

    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.body, "fine");
    const QByteArray sent = server.requests.value(0);
    EXPECT_TRUE(sent.endsWith("\r\n\r\nPhone=%2B7%20701&A%26B=%D1%8F%3D%2541&Empty="));
    // A form longer than the network takes in one go.
    const QString comment = QString("0123456789").repeated(20'000);
    EXPECT_TRUE(send({HttpRequest::Method::Post, server.url("/order"), {{"Comment", comment}}}).ok);
    EXPECT_TRUE(server.requests.value(1).endsWith("\r\n\r\nComment=" + comment.toLatin1()));
    EXPECT_TRUE(sent.contains("\nLang: kz\r") && !sent.contains("\nlang:"));
    EXPECT_TRUE(sent.contains("\nAuthorization: two words\r"));
    EXPECT_TRUE(sent.contains("\nContent-Type: application/x-www-form-urlencoded\r"));
}

TEST_F(Http, PostIsNotRepeatedWhenTheConnectionDrops)
{
    // The request has reached the server by then and may have been carried out, so sending it
    // again could order twice.
    server.handler = [](QTcpSocket& socket, const QByteArray&) { socket.disconnectFromHost(); };
    // A POST with an empty body must be held to the same rule as one with a form.
    HttpRequest withoutFields = order();
    withoutFields.form.clear();
    for (const HttpRequest& request : {order(), withoutFields}) {
        server.requests.clear();
        EXPECT_EQ(send(request).failure, HttpFailure::Interrupted);
        EXPECT_EQ(server.requests.size(), 1);
    }
}

TEST_F(Http, AnEncryptedRequestDoesNotOfferToShareItsConnection)
{
    // Under HTTP/2 one connection carries many requests, and the form of one that breaks could be lost or sent twice.
    QTcpServer tls;
    // A plain TCP server is enough: the client speaks first, and its greeting is readable before
    // any encryption starts.
    ASSERT_TRUE(tls.listen(QHostAddress::LocalHost));
    QByteArray hello;
    QObject::connect(&tls, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = tls.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            hello += socket->readAll();
            // A record's head is its type, two bytes of version and two of length.
            if (hello.size() >= 5 && hello.size() >= 5 + qFromBigEndian<quint16>(hello.constData() + 3))
                socket->abort();
        });
    });

    EXPECT_FALSE(send({HttpRequest::Method::Post, QString("https://127.0.0.1:%1/order").arg(tls.serverPort())}).ok);
    // 0x16 is the TLS record type of a handshake. Without this check, the next one would also pass
    // on an empty greeting.
    ASSERT_TRUE(hello.startsWith('\x16')) << "a handshake";
    // Protocols are offered by name with a length byte before each, so HTTP/2 would appear as 2
    // and then "h2".
    EXPECT_FALSE(hello.contains(QByteArray("\x02h2")));
}

TEST_F(Http, ServerThatGaveUpAnIdleConnectionDoesNotFailTheNextPost)
{
    // A second request on the same connection is cut off, as happens when the server has closed it
    // meanwhile. The rounds succeed only if each POST comes on a connection of its own.
    server.handler = [this](QTcpSocket& socket, const QByteArray&) {
        if (server.sockets.count(&socket) > 1)
            socket.abort();
        else
            socket.write(RawHttpServer::answer(200));
    };
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(send(order()).ok);
    // Three rounds and three requests: no success was owed to a second try.
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(Http, FailuresAreToldApartAndQuoteNothing)
{
    HttpRequest request = order();
    // The word is put into the address, the answers and a header in turn, and the error text may
    // repeat none of them.
    request.url += "?secret";
    const auto expectFailure = [&](HttpFailure failure) {
        const HttpAnswer answer = send(request);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.failure, failure);
        EXPECT_FALSE(answer.errorText.isEmpty() || answer.errorText.contains("secret"));
    };

    // Success is 200 to 299, so the values just outside both ends are tried too. The 300 names no
    // place to go and is therefore a final answer.
    for (const int status : {500, 400, 300, 199}) {
        SCOPED_TRACE(status);
        server.handler = RawHttpServer::always(RawHttpServer::answer(status, "secret"));
        expectFailure(HttpFailure::Status);
    }
    server.handler = cutShort;
    expectFailure(HttpFailure::Interrupted);
    request.url = "http://127.0.0.1:1/?secret";
    expectFailure(HttpFailure::NoConnection);
    request.url = "file:///etc/passwd";
    expectFailure(HttpFailure::BadRequest);
    request = order();
    // A line break in the value would start a header of its own, here X-Admin, so the request must
    // be refused and not sent.
    request.setHeader("Authorization", "secret\r\nX-Admin: 1");
    expectFailure(HttpFailure::BadRequest);
    // Refused on its announcement, before any of it has come and long before the server has been silent too long.
    client.emplace(10s);
    request = order();
    // Only the head is sent, with 40,000,000 bytes announced. A client that waited for them would
    // run into the 10 s of silence, which the bound of 5 s below rules out.
    server.handler = RawHttpServer::always("HTTP/1.1 200 OK\r\nContent-Length: 40000000\r\n\r\n");
    QElapsedTimer clock;
    clock.start();
    expectFailure(HttpFailure::TooLarge);
    EXPECT_EQ(download(server.url()).failure, HttpFailure::TooLarge);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(cacheEntries().isEmpty());
    // An empty handler takes the request and never answers, and 20 ms keeps the wait for that
    // short.
    server.handler = {};
    client.emplace(20ms);
    expectFailure(HttpFailure::TimedOut);
    EXPECT_EQ(download(server.url()).failure, HttpFailure::TimedOut);
}

TEST_F(Http, CeilingsHoldAfterARedirectAndForAnswersWithoutEnd)
{
    // Every answer but the one at /moved sends the client there.
    const auto movedAnswers = [&](const QByteArray& head, const QByteArray& bytes) {
        server.handler = [=](QTcpSocket& socket, const QByteArray& request) {
            if (!request.contains(" /moved ")) {
                socket.write(RawHttpServer::answer(302, {}, "Location: /moved\r\n"));
                return;
            }
            socket.write(head);
            // Far more than the ceiling, without a length and without end.
            auto* pump = new QTimer(&socket);
            // The timer belongs to the socket and dies with the connection. It tops up only while
            // less than a megabyte is waiting, so an endless answer does not pile up in the test's
            // own memory.
            QObject::connect(pump, &QTimer::timeout, &socket, [&socket, bytes] {
                if (socket.bytesToWrite() < (1 << 20))
                    socket.write(bytes);
            });
            pump->start(0);
        };
    };
    const QByteArray block(1 << 20, 'x');
    // Nothing follows the head here, so the announced length alone must be enough, also when it
    // comes only after a redirect.
    movedAnswers("HTTP/1.1 200 OK\r\nContent-Length: 40000000\r\n\r\n", {});
    EXPECT_EQ(download(server.url()).failure, HttpFailure::TooLarge);
    // Without a length the size is unknown until it has been counted, so the limit must be applied
    // while reading.
    movedAnswers("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", block);
    EXPECT_EQ(download(server.url()).failure, HttpFailure::TooLarge);
    EXPECT_EQ(send({.url = server.url()}).failure, HttpFailure::TooLarge);
    EXPECT_TRUE(cacheEntries().isEmpty()) << "nor a part of one";
}

TEST_F(Http, WhileTheAppIsBusyADownloadReadsOnlyALittleAhead)
{
    // A server on a thread of its own, which sends without end as fast as the connection takes it.
    std::atomic<quint16> port = 0;
    // Bytes that have left the server's own buffer, which is what the client and the connection
    // between them have taken in.
    std::atomic<qint64> taken = 0;
    std::atomic<bool> isOver = false;
    std::thread fast([&] {
        QTcpServer listener;
        listener.listen(QHostAddress::LocalHost);
        port = listener.serverPort();
        if (!listener.waitForNewConnection(30'000))
            return;
        QTcpSocket* socket = listener.nextPendingConnection();
        socket->waitForReadyRead(30'000);
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const QByteArray block(64 << 10, 'x');
        qint64 written = 0;
        // Three ways out, so that the thread ends even if the client reads everything: the test is
        // over, 128 MB are written, or the connection is gone.
        while (!isOver && written < (128 << 20) && socket->state() == QAbstractSocket::ConnectedState) {
            if (socket->bytesToWrite() < block.size())
                written += socket->write(block);
            socket->waitForBytesWritten(20);
            taken = written - socket->bytesToWrite();
        }
    });
    ASSERT_TRUE(waitUntil([&] { return port > 0; }));
    const auto running = client->download(QString("http://127.0.0.1:%1/").arg(port), files.path("cache/endless"));
    ASSERT_TRUE(waitUntil([&] { return taken > 0; }));

    // Held up by a long frame, say: only the network's own thread runs, and the ceiling is not checked meanwhile.
    std::this_thread::sleep_for(2s);
    EXPECT_LT(taken, 32 << 20) << "a megabyte ahead, and what the connection itself holds";
    // Must come before the join, since the download is still alive and its open connection would
    // keep the server's loop running.
    isOver = true;
    fast.join();
}

TEST_F(Http, ADownloadAtItsCeilingIsTakenAndOneByteMoreIsNot)
{
    for (const auto& [size, isTaken] : {std::pair(1000, true), std::pair(1001, false)}) {
        server.handler = RawHttpServer::always(RawHttpServer::answer(200, QByteArray(size, 'x')));
        HttpAnswer answer;
        const auto running = client->download(server.url(), files.path("cache/picture"));
        // Set before the event loop turns again, so no part of the answer has been handled under
        // the usual ceiling.
        running->limitSize(1000);
        QObject::connect(running.get(), &HttpDownload::finished, [&](const HttpAnswer& given) { answer = given; });
        EXPECT_TRUE(waitUntil([] { return PendingWork::count() == 0; }));
        EXPECT_EQ(answer.ok, isTaken) << size;
        EXPECT_EQ(answer.failure, isTaken ? HttpFailure::None : HttpFailure::TooLarge) << size;
    }
}

TEST_F(Http, SilenceEndsAnAnswerAtItsLimitAndATrickleAtTheWholeLimit)
{
    // A byte at a time, each well within the limit on silence: the whole would take ten minutes.
    const auto trickle = [](QTcpSocket& socket, const QByteArray&) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 30000\r\n\r\n");
        auto* drip = new QTimer(&socket);
        // Each byte starts the wait for silence anew, so only the limit on the whole can end this
        // answer.
        QObject::connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        drip->start(20);
    };
    // Both limits run in real time, with no frames to count them; a timer may ring a little early, and a busy machine
    // hears it late.
    const auto endsAt = [&](int silences, const std::function<HttpFailure()>& take) {
        // Allows a tenth less than the expected time and three quarters of a second more. One
        // silence must thus end between 0.9 s and 1.75 s, which a limit of two silences would
        // miss.
        constexpr std::chrono::milliseconds silence = 1s;
        client.emplace(silence);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(take(), HttpFailure::TimedOut);
        const std::chrono::milliseconds taken(clock.elapsed());
        EXPECT_GE(taken, silence * silences * 9 / 10);
        EXPECT_LT(taken, silence * silences + silence * 3 / 4);
    };
    server.handler = {};
    endsAt(1, [&] { return send(order()).failure; });
    endsAt(1, [&] { return download(server.url()).failure; });
    server.handler = trickle;
    endsAt(HttpExchange::wholeInSilences, [&] { return send(order()).failure; });
    endsAt(HttpDownload::wholeInSilences, [&] { return download(server.url()).failure; });
    EXPECT_TRUE(cacheEntries().isEmpty());
}

TEST_F(Http, SelfSignedServerIsRefused)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    // The certificate names the very address that is asked for, so a wrong name cannot be the
    // reason for the refusal. What remains is that nobody trusted has signed it.
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key -out cert "
                         "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(files.read("cert").value()));
    identity.setPrivateKey(QSslKey(files.read("key").value(), QSsl::Ec));
    QSslServer impostor;
    impostor.setSslConfiguration(identity);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    EXPECT_EQ(send({.url = QString("https://127.0.0.1:%1/").arg(impostor.serverPort())}).failure,
              HttpFailure::Untrusted);
}

TEST_F(Http, RedirectsNeverCarrySecretsToAnotherOrigin)
{
    // Another port on the same machine is already another origin.
    RawHttpServer elsewhere(server.handler);
    HttpAnswer last;
    const auto redirected = [&](int status, const QString& target, bool withToken) {
        // The values are copied into the handler, which stays in place after this call has
        // returned. Only /order redirects, so a target of /order goes round in circles.
        server.handler = [=](QTcpSocket& socket, const QByteArray& request) {
            socket.write(request.contains(" /order ")
                             ? RawHttpServer::answer(status, "Moved", "Location: " + target.toUtf8() + "\r\n")
                             : RawHttpServer::answer(200, "done"));
        };
        HttpRequest request = order();
        if (withToken)
            request.setHeader("Authorization", "token");
        last = send(request);
        return last.ok;
    };

    // A 302 turns the POST into a GET without its form. The token goes along because the origin is
    // the same.
    EXPECT_TRUE(redirected(302, "/done", true));
    EXPECT_TRUE(server.requests.last().startsWith("GET /done") && server.requests.last().contains("token"));
    EXPECT_EQ(last.body, "done") << "nothing of the redirect's own page";
    // These two keep the method and the form, so the whole order must arrive again at the new
    // place.
    for (const int status : {307, 308}) {
        EXPECT_TRUE(redirected(status, "/moved", true)) << status;
        EXPECT_TRUE(server.requests.last().startsWith("POST /moved") && server.requests.last().endsWith("Dish=7"));
    }
    EXPECT_FALSE(redirected(302, "/order", true)) << "a loop";
    EXPECT_FALSE(redirected(302, elsewhere.url(), true));
    // No token here, but a 307 would hand the form to the other server, so it is refused as well.
    EXPECT_FALSE(redirected(307, elsewhere.url(), false));
    EXPECT_TRUE(elsewhere.requests.isEmpty());
    // With neither token nor form there is nothing to give away, and the redirect is followed.
    EXPECT_TRUE(redirected(302, elsewhere.url(), false));
    // A port left out counts as the scheme's own, 443 for https and 80 for http. Another scheme on
    // the same host is another origin, even when the port is written to match.
    const std::tuple<const char*, const char*, bool> origins[] = {
        {"https://a.b/x", "https://a.b:443/y", true},   {"http://a.b:80/x", "http://a.b/y", true},
        {"https://a.b/x", "https://a.b:8443/y", false}, {"https://a.b/x", "http://a.b/y", false},
        {"http://a.b/x", "http://a.b:443/y", false},    {"https://a.b/x", "https://c.b/x", false},
    };
    for (const auto& [from, to, isSame] : origins)
        EXPECT_EQ(isSameOrigin(QUrl(from), QUrl(to)), isSame) << from << " " << to;

    // Each of /1 to /N sends the client one step on; a chain of eight is followed and one of nine is not.
    const auto chain = [&](int steps) {
        server.handler = [=](QTcpSocket& socket, const QByteArray& request) {
            // The path is the second word of the request line: "GET /3 HTTP/1.1" gives "/3", and
            // without its slash the step 3. With eight steps, /0 to /7 redirect and /8 answers.
            const int step = QString::fromLatin1(request).section(' ', 1, 1).mid(1).toInt();
            const QByteArray next = "Location: /" + QByteArray::number(step + 1) + "\r\n";
            socket.write(step < steps ? RawHttpServer::answer(302, {}, next) : RawHttpServer::answer(200));
        };
        return send({.url = server.url("/0")}).ok;
    };
    EXPECT_TRUE(chain(8));
    EXPECT_FALSE(chain(9));
}

TEST_F(Http, PlainHttpGoesToThisMachineAlone)
{
    // The whole 127 block and the name in any case count as this machine, but not names that
    // merely begin like it, nor 0.0.0.0. Encrypted addresses may lead anywhere, and other schemes
    // nowhere.
    const std::pair<const char*, bool> addresses[] = {
        {"http://127.0.0.1:8080/", true},    {"http://127.8.9.10/", true},         {"http://[::1]/", true},
        {"http://LocalHost/", true},         {"https://api.example/", true},       {"http://api.example/", false},
        {"http://10.0.0.1/", false},         {"http://0.0.0.0/", false},           {"http://[::2]/", false},
        {"http://127.0.0.1.nip.io/", false}, {"http://localhost.example/", false}, {"ftp://127.0.0.1/", false},
    };
    for (const auto& [address, permitted] : addresses)
        EXPECT_EQ(isPermittedWebAddress(QUrl(address)), permitted) << address;

    // Names under .invalid never resolve, so a failure other than NoConnection shows that the
    // address was refused before it was looked up.
    EXPECT_EQ(send({.url = "http://api.invalid/order"}).failure, HttpFailure::Cleartext);
    EXPECT_EQ(download("http://pictures.invalid/dish.png").failure, HttpFailure::Cleartext);

    const auto redirectTo = [&](const QByteArray& target) {
        server.handler = [=](QTcpSocket& socket, const QByteArray& request) {
            socket.write(request.contains(" /moved ") ? RawHttpServer::answer(200, "moved")
                                                      : RawHttpServer::answer(302, {}, "Location: " + target + "\r\n"));
        };
    };
    // The first address is permitted and the second is not, so every step has to be checked. The
    // failure then names the redirect and not the address.
    redirectTo("http://api.invalid/moved");
    EXPECT_EQ(send(order()).failure, HttpFailure::Redirect);
    EXPECT_EQ(download(server.url()).failure, HttpFailure::Redirect);
    redirectTo("/moved");
    EXPECT_TRUE(download(server.url()).ok);
    EXPECT_EQ(files.read("cache/picture"), "moved");
}

TEST_F(Http, AnAnsweredRequestLeavesNoThreadBehind)
{
    // Linux keeps one folder here for each thread of the process.
    const auto threads = [] { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    // The first request may start threads that stay for good, so it is sent before the count is
    // taken. After that, eight requests leaving a thread each would exceed the room of two.
    EXPECT_TRUE(send(order()).ok);
    const qsizetype before = threads();
    for (int round = 0; round < 8; ++round)
        EXPECT_TRUE(send(order()).ok);
    // Some room for a thread of Qt's own pools, which come and go as they please.
    EXPECT_TRUE(waitUntil([&] { return threads() <= before + 2; }, 10s)) << threads() - before << " more";
}

TEST_F(Http, RequestOutlivesItsOwnerButTheCallbackDoesNot)
{
    {
        // Gone before the event loop turns, so the answer finds no owner. The order itself must
        // still reach the server, and pending work tells when it is done.
        QObject screen;
        client->send(order(), &screen, [](const HttpAnswer&) { ADD_FAILURE(); });
    }
    ASSERT_TRUE(waitUntil([] { return PendingWork::count() == 0; }));
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(Http, OnlyAWholeSuccessfulDownloadReplacesTheFile)
{
    files.write("cache/picture", "old");
    EXPECT_TRUE(download(server.url()).ok);
    EXPECT_EQ(files.read("cache/picture"), "fine");
    // The file is the partial one renamed, so what comes in is the customer's alone from the first byte.
    EXPECT_EQ(QFileInfo(files.path("cache/picture")).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // Three failures follow, by status, by a cut connection and by a refused address, and none may
    // touch the good file or leave a part beside it.
    server.handler = RawHttpServer::always(RawHttpServer::answer(404, "no such picture"));
    EXPECT_EQ(download(server.url()).status, 404);
    server.handler = cutShort;
    EXPECT_FALSE(download(server.url()).ok);
    EXPECT_FALSE(download("file:///etc/passwd").ok);

    EXPECT_EQ(files.read("cache/picture"), "fine");
    EXPECT_EQ(cacheEntries(), QStringList{"picture"});
}

TEST_F(Http, ADownloadThatCannotBeStoredComesWholeInMemory)
{
    // The first byte, then the rest a moment later, so that a piece of the file is already stored when the disk fills.
    const QByteArray whole = '<' + QByteArray(64 << 10, 'x') + '>';
    server.handler = [=](QTcpSocket& socket, const QByteArray&) {
        // Drops all of the body but its first byte.
        socket.write(RawHttpServer::answer(200, whole).chopped(whole.size() - 1));
        QTimer::singleShot(200, &socket, [&socket, whole] { socket.write(whole.mid(1)); });
    };
    // A file that cannot take the old one's place is as good as one that could not be written.
    for (const bool isFolder : {false, true}) {
        SCOPED_TRACE(isFolder ? "the old file is a folder" : "the disk fills");
        std::optional<FileSizeLimit> nearlyFull;
        // The folder has something in it, so a file cannot be renamed over it. In the other round
        // files may grow to 16 KB, less than the answer needs, and the optional lifts that limit
        // at the end of the round.
        if (isFolder)
            QDir().mkpath(files.path("cache/picture/inside"));
        else
            nearlyFull.emplace(16 << 10);
        const HttpAnswer answer = download(server.url());
        // The failure tells of the disk, yet the body is complete: the part already stored and the
        // part still to come are both in it.
        EXPECT_EQ(answer.failure, HttpFailure::Disk);
        EXPECT_TRUE(answer.body == whole) << answer.body.size() << " bytes";
        EXPECT_TRUE(cacheEntries().isEmpty()) << "nor a part of it";
    }
}

TEST_F(Http, StalledDownloadsHoldUpNoRequestAndAbortCleanly)
{
    // A GET lacks its last four bytes and its connection stays open, so downloads hang while a
    // POST is answered in full.
    server.handler = [](QTcpSocket& socket, const QByteArray& request) {
        socket.write(RawHttpServer::answer(200, "12345678").chopped(request.startsWith("GET") ? 4 : 0));
    };
    std::vector<std::unique_ptr<HttpDownload>> downloads;
    for (int index = 0; index < 10; ++index)
        downloads.push_back(client->download(server.url(), files.path(QString("cache/%1").arg(index))));
    // Qt opens at most six connections to one host for each access manager, so six of the ten
    // downloads are stuck and the others queue. A request waiting in the same queue would not get
    // through.
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() >= 6; }));

    EXPECT_TRUE(send(order()).ok);

    // Destroying a download aborts it. The count is read without turning the event loop, so the
    // work must be taken off at once and not later.
    downloads.clear();
    EXPECT_EQ(PendingWork::count(), 0);
    EXPECT_TRUE(cacheEntries().isEmpty());

    // Nor does the network keep the reply of one.
    QNetworkAccessManager network;
    const qsizetype asked = server.requests.size();
    // Built on a network manager of the test's own, whose children can be searched: a reply is a
    // child of its manager until it is deleted.
    std::optional<HttpDownload> stalled(std::in_place, network, QUrl(server.url()), files.path("cache/last"), 1s);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() > asked; }));
    stalled.reset();
    // Qt objects are often deleted from the event loop, so the reply is given time to go.
    EXPECT_TRUE(waitUntil([&] { return network.findChildren<QNetworkReply*>().isEmpty(); }, 10s));
}

} // namespace
