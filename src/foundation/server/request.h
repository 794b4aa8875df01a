#pragma once

#include "engine/data/record.h"
#include "platform/network/http_messages.h"

#include <QMap>
#include <QPointer>

#include <any>
#include <functional>

/// How a request that changes something on the server ends when its answer is lost, so that the change may or may not
/// have been made.
enum class AfterLoss {
    /// The caller asks the server again for what the request changed, and shows what the server now holds.
    ReadAgain,
    /// Nothing can be read back: the caller says that the thing may have been done and how to make sure, and sends it
    /// again only when the customer asks.
    SayItMayBeDone,
};

/// What a customer reads of a failed request: what did not happen, and whether trying again may help. The detail,
/// such as a status, goes to the log.
QString failureText(HttpFailure failure);

struct JsonValidator {
    /// The UTF-8 text without the byte-order marks at its start and end.
    static QByteArray Validate(QByteArray text);
};

/// A request to the back end. It is sent at the end of the statement that describes it:
///
///     server().post("NewApi/Cart/AddGift.php").field("GiftID", id)
///         .then<DefaultServerResponce>(this, [this](const auto& answer) { ... })
///         .failed([this] { ... });
///
/// It carries the user token, and a transport failure (no answer, or an error status) shows the standard message. An
/// answer that is not a JSON object, or larger than `largestAnswer`, is logged and goes no further. Callbacks are
/// dropped when their owner is gone.
class Request {
public:
    Request(HttpRequest::Method method, const QString& path);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request();

    Request& field(const QString& name, const QString& value);
    Request& field(const QString& name, const char* value) { return field(name, QString(value)); }
    Request& field(const QString& name, double value);
    Request& field(const QString& name, int value) { return field(name, QString::number(value)); }
    Request& field(const QString& name, qint64 value) { return field(name, QString::number(value)); }
    /// Sent as 1 or 0.
    Request& field(const QString& name, bool value) { return field(name, value ? 1 : 0); }
    Request& withLanguage();
    Request& withoutToken();

    /// A long answer is read on the worker pool, so that reading it costs the screen no frames.
    template <json::Record Answer>
    Request& then(QObject* owner, std::function<void(const Answer&)> done)
    {
        m_handlers.owner = owner;
        m_handlers.parse = [](const QByteArray& text) {
            std::optional<Answer> answer = json::parse<Answer>(text);
            return answer ? std::any(std::move(*answer)) : std::any();
        };
        m_handlers.take = [done = std::move(done)](const std::any& answer) {
            done(std::any_cast<const Answer&>(answer));
        };
        return *this;
    }
    /// For an answer that is read elsewhere, or not at all: the cleaned text.
    Request& thenText(QObject* owner, std::function<void(const QByteArray&)> done);

    /// Runs after the standard message.
    Request& failed(std::function<void()> handle);
    /// Runs, with the error text, in place of the standard message.
    Request& failedWith(std::function<void(const QString&)> handle);
    /// The error text is what the server wrote with its error status, if it wrote anything.
    Request& failureShowsBody();
    /// A transport failure shows no message.
    Request& silent();
    /// Runs when the answer is not a JSON object, or too large to be taken.
    Request& unreadable(std::function<void()> handle);
    /// An answer that is not a JSON object, or too large, counts as a transport failure.
    Request& unreadableFails();
    /// No callback runs when the customer has signed in or out meanwhile.
    Request& unlessCustomerChanged();
    /// Marks the request as one that changes something on the server. When it reached the server but its answer was
    /// lost (the connection broke, the server was too slow or failed, or what came was no answer), `handle` runs in
    /// place of the standard message and of `failed`, and ends the way that `ending` names. Without a handler nothing
    /// on screen depends on the change, and the next reading of what it changed shows whether it was made.
    Request& changes(AfterLoss ending, std::function<void()> handle = {});

    /// The requests marked as changing something that have been sent since the start, by path.
    static QMap<QString, AfterLoss> changingRequests();

private:
    struct Handlers {
        void handle(const HttpAnswer& answer) const;
        void read(const QByteArray& text) const;
        /// Hands the answer on, or refuses it when it could not be read.
        void deliver(const std::any& answer) const;
        /// Whether the owner is there and the customer is the one who asked.
        bool isAwaited() const;
        void fail(const QString& errorText) const;
        /// An answer that cannot be used, as it is not a JSON object or too large.
        void refuse() const;
        void reportLoss() const;

        QString path;
        QPointer<QObject> owner;
        /// Touches nothing but the text, so that it may run on the worker pool. Empty when the text is no answer.
        std::function<std::any(const QByteArray&)> parse;
        std::function<void(const std::any&)> take;
        std::function<void(const QString&)> failed;
        std::function<void()> unreadable;
        std::function<void()> lost;
        std::optional<AfterLoss> ending;
        std::optional<QString> customer;
        bool showsMessage = true;
        bool failureShowsBody = false;
        bool unreadableFails = false;
        /// The text is handed on as it is, which is no work to move off the main thread.
        bool takesText = false;
    };

    HttpRequest m_request;
    Handlers m_handlers;
    bool m_sendsToken = true;
};

/// The brand's back end.
struct Server {
    Request get(const QString& path) const { return {HttpRequest::Method::Get, path}; }
    Request post(const QString& path) const { return {HttpRequest::Method::Post, path}; }
};

inline Server server()
{
    return {};
}
