/*
 * Collects a request and its handlers through chained calls, and sends it from the destructor. The
 * handlers are copied into the reply callback, since the request itself is gone by then. An answer
 * passes through handle, which drops it if nobody awaits it, and otherwise sends it to read and
 * deliver or to one of the failure endings: fail, refuse or reportLoss. A request marked by
 * changes ends in reportLoss wherever the server may already have acted.
 */
#include "foundation/server/request.h"

#include "engine/log.h"
#include "engine/time/worker.h"
#include "foundation/server/language_header.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"
#include "platform/network/http_client.h"
#include "platform/network/http_limits.h"

QString failureText(HttpFailure failure)
{
    switch (failure) {
    case HttpFailure::NoConnection:
        return localised("Errors/NoConnection");
    case HttpFailure::TimedOut:
        return localised("Errors/TimedOut");
    case HttpFailure::Untrusted:
        return localised("Errors/Untrusted");
    case HttpFailure::Interrupted:
        return localised("Errors/Interrupted");
    case HttpFailure::Status:
        return localised("Errors/Status");
    case HttpFailure::BadRequest:
        return localised("Errors/BadRequest");
    case HttpFailure::Redirect:
        return localised("Errors/Redirect");
    case HttpFailure::Disk:
        return localised("Errors/Disk");
    case HttpFailure::Cleartext:
        return localised("Errors/Cleartext");
    case HttpFailure::None:
    // handle sends an oversized answer to refuse, which uses this same text when it counts as a
    // failure.
    case HttpFailure::TooLarge:
        break;
    }
    return localised("Errors/Unreadable");
}

namespace {

/// An answer this long takes a millisecond or more to read, which a frame cannot spare.
constexpr qsizetype longAnswer = 64 << 10;

/// Whether the server may have carried the request out although no usable answer came.
bool mayHaveArrived(const HttpAnswer& answer)
{
    switch (answer.failure) {
    case HttpFailure::TimedOut:
    case HttpFailure::Interrupted:
        return true;
    case HttpFailure::Status:
        // A server error may come after the work was done, while other statuses count as a plain
        // failure: 503 gives true, 404 false.
        return answer.status >= 500;
    default:
        return false;
    }
}

QMap<QString, AfterLoss>& changing()
{
    static QMap<QString, AfterLoss> requests;
    return requests;
}

} // namespace

QMap<QString, AfterLoss> Request::changingRequests()
{
    return changing();
}

QByteArray JsonValidator::Validate(QByteArray text)
{
    const QByteArrayView mark("\xEF\xBB\xBF");
    // Marks may be repeated: two at the start take two turns and six bytes.
    while (text.startsWith(mark))
        text.remove(0, mark.size());
    while (text.endsWith(mark))
        text.chop(mark.size());
    return text;
}

// The default owner lets a request without then or thenText pass isAwaited, so its failure is
// still handled. With no parser set, a good answer is ignored.
Request::Request(HttpRequest::Method method, const QString& path)
    : m_request{.method = method, .url = Constaints::instance()->GetServerUrl() + path},
      m_handlers{.path = path, .owner = Constaints::instance()}
{}

Request::~Request()
{
    // Keyed by path, so a later request to the same path replaces the ending noted before.
    if (m_handlers.ending)
        changing().insert(m_handlers.path, *m_handlers.ending);
    // The token is read only now, so withoutToken works at any place in the chain.
    if (m_sendsToken)
        m_request.setHeader("Authorization", AuthScript::GetToken());
    service<HttpClient>().send(m_request, m_handlers.owner,
                               [handlers = m_handlers](const HttpAnswer& answer) { handlers.handle(answer); });
}

Request& Request::field(const QString& name, const QString& value)
{
    m_request.form.append({name, value});
    return *this;
}

Request& Request::field(const QString& name, double value)
{
    return field(name, numberText(value));
}

Request& Request::withLanguage()
{
    LanguageExtension::AddLanguageHeader(m_request);
    return *this;
}

Request& Request::withoutToken()
{
    m_sendsToken = false;
    return *this;
}

Request& Request::thenText(QObject* owner, std::function<void(const QByteArray&)> done)
{
    m_handlers.owner = owner;
    // The result has a value even for an empty text, so deliver never refuses it. The type put in
    // here must be the one that take casts to.
    m_handlers.parse = [](const QByteArray& text) { return std::any(text); };
    m_handlers.take = [done = std::move(done)](const std::any& text) { done(std::any_cast<const QByteArray&>(text)); };
    m_handlers.takesText = true;
    return *this;
}

Request& Request::failed(std::function<void()> handle)
{
    m_handlers.failed = [handle = std::move(handle)](const QString&) { handle(); };
    return *this;
}

Request& Request::failedWith(std::function<void(const QString&)> handle)
{
    // Shares one slot with failed, so the later call wins. The message stays off even if failed is
    // called afterwards.
    m_handlers.failed = std::move(handle);
    return silent();
}

Request& Request::failureShowsBody()
{
    m_handlers.failureShowsBody = true;
    return *this;
}

Request& Request::silent()
{
    m_handlers.showsMessage = false;
    return *this;
}

Request& Request::unreadable(std::function<void()> handle)
{
    m_handlers.unreadable = std::move(handle);
    return *this;
}

Request& Request::unreadableFails()
{
    m_handlers.unreadableFails = true;
    return *this;
}

Request& Request::unlessCustomerChanged()
{
    // A snapshot of the token, which isAwaited compares with the current one when the answer comes
    // and again after a read on the pool.
    m_handlers.customer = AuthScript::GetToken();
    return *this;
}

Request& Request::changes(AfterLoss ending, std::function<void()> handle)
{
    m_handlers.ending = ending;
    m_handlers.lost = std::move(handle);
    return *this;
}

void Request::Handlers::handle(const HttpAnswer& answer) const
{
    // Nothing runs from here on, not even the failure handlers, so state that they would reset has
    // to be reset elsewhere.
    if (!isAwaited())
        return;
    if (answer.failure == HttpFailure::TooLarge) {
        qCWarning(appLog).noquote() << "The answer to" << path << "is larger than" << largestAnswer << "bytes";
        refuse();
    } else if (!answer.ok) {
        qCInfo(appLog).noquote() << path << "failed:" << answer.errorText;
        // Decided before fail, so that the customer is not told that something failed which may
        // have been done. A marked request that times out ends here, while one that found no
        // connection goes on to fail.
        if (ending && mayHaveArrived(answer))
            return reportLoss();
        // Only a short sentence is the server's word to the customer; an error page is not.
        const QString words = failureShowsBody && answer.failure == HttpFailure::Status
                                  ? Refusal::sentenceIn(QString::fromUtf8(answer.body))
                                  : QString();
        fail(words.isEmpty() ? failureText(answer.failure) : words);
    } else if (parse) {
        read(JsonValidator::Validate(answer.body));
    }
}

void Request::Handlers::read(const QByteArray& text) const
{
    // The limit is 65536 bytes: an answer of 65535 is read at once, one of 65536 goes to the pool.
    if (takesText || text.size() < longAnswer)
        return deliver(parse(text));
    // The parser, the text and the handlers are all captured by value, as the answer and the
    // request may be gone before the pool is done.
    runOnPool([parse = parse, text] { return parse(text); },
              [handlers = *this](const std::any& answer) {
                  // Asked a second time, because the owner may have gone or the token changed
                  // during the parsing.
                  if (handlers.isAwaited())
                      handlers.deliver(answer);
              });
}

void Request::Handlers::deliver(const std::any& answer) const
{
    if (answer.has_value())
        return take(answer);
    // The text itself is not logged: it may hold a token.
    qCWarning(appLog).noquote() << "The answer to" << path << "is not a JSON object";
    refuse();
}

bool Request::Handlers::isAwaited() const
{
    return owner && (!customer || customer == AuthScript::GetToken());
}

void Request::Handlers::reportLoss() const
{
    if (lost)
        lost();
}

void Request::Handlers::refuse() const
{
    // The server did answer, so a marked change may have been made. This ending takes precedence
    // over both settings below.
    if (ending)
        return reportLoss();
    // The two settings are independent: with both, this handler runs first, then the message and
    // the failure handler.
    if (unreadable)
        unreadable();
    if (unreadableFails)
        fail(localised("Errors/Unreadable"));
}

void Request::Handlers::fail(const QString& errorText) const
{
    if (showsMessage)
        showError(errorText);
    if (failed)
        failed(errorText);
}
