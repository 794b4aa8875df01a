#include "checkout/payment/cryptogram.h"

#include "engine/data/record.h"
#include "engine/text/localisation.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"
#include "platform/network/cleartext.h"
#include "platform/web/web_view.h"

#include <QFile>

namespace {
constexpr auto CRYPTOGRAM_HTML = ":/pages/cryptogram.html";

/// The provider's complaint about each field; empty for a field that it took.
struct errorCryptogram {
    QString cvv;
    QString cardNumber;
    QString expDateMonth;
    QString expDateYear;
    RECORD(cvv, cardNumber, expDateMonth, expDateYear)
};

/// The content of a script string that can end neither the string nor the script element.
QString escapedForScript(const QString& value)
{
    static const QString unsafe = "\\'\"<\n\r\u2028\u2029";
    QString escaped;
    for (const QChar character : value)
        if (unsafe.contains(character))
            escaped += "\\u" + QString::number(character.unicode(), 16).rightJustified(4, '0');
        else
            escaped += character;
    return escaped;
}

} // namespace

void CryptogramGenerator::GenerateCryptogram(const QString& cvv, const QString& cardNumber, const QString& expDateMonth,
                                             const QString& expDateYear, const QString& publicId, Success onSuccess,
                                             Failure onError)
{
    // Without an instance in the scene the call does nothing, and neither callback runs.
    CryptogramGenerator* generator = instance();
    if (!generator)
        return;
    if (!isPermittedWebAddress(generator->scriptUrl())) {
        // The script that the card is handed to could be read or swapped on the way.
        showError(localised("Errors/CardCleartext"));
        if (onError)
            onError(std::nullopt);
        return;
    }
    // Both callbacks are stored before the page is loaded, as the page's answer finds them there.
    // Overwriting them is what drops an earlier request.
    generator->m_onSuccess = std::move(onSuccess);
    generator->m_onError = std::move(onError);
    generator->m_watch.watch(*generator, *generator->webview, PageWatch::Until::Stopped,
                             [generator] { generator->giveUp(); });
    generator->webview->loadHtml(
        generator->GenerateCryptogramHtml(cvv, cardNumber, expDateMonth, expDateYear, publicId));
}

void CryptogramGenerator::cancel()
{
    // Neither callback runs after this: the caller has to reset its own state. Blanking the page
    // also takes the card's data out of it.
    if (CryptogramGenerator* generator = instance()) {
        generator->m_watch.stop();
        generator->webview->blank();
        generator->m_onSuccess = {};
        generator->m_onError = {};
    }
}

QString CryptogramGenerator::GenerateCryptogramHtml(const QString& cvv, const QString& cardNumber,
                                                    const QString& expDateMonth, const QString& expDateYear,
                                                    const QString& publicId) const
{
    QFile page(CRYPTOGRAM_HTML);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // The values go into two kinds of place, so they are escaped in two ways: the script's address
    // as markup, the card's fields and the public ID as the content of script strings. A new
    // placeholder needs the escaping of the place it stands in.
    return filled(QString::fromUtf8(page.readAll()),
                  {{"script", scriptUrl().toString(QUrl::FullyEncoded).toHtmlEscaped()},
                   {"cvv", escapedForScript(cvv)},
                   {"cardNumber", escapedForScript(cardNumber)},
                   {"expDateMonth", escapedForScript(expDateMonth)},
                   {"expDateYear", escapedForScript(expDateYear)},
                   {"publicId", escapedForScript(publicId)}});
}

QUrl CryptogramGenerator::scriptUrl() const
{
    // An absolute `scriptAddress` comes out of this unchanged; a relative one takes its scheme and
    // host from the server's address. The cleartext check and the page both use this result, so
    // what is checked is what is loaded.
    return QUrl(Constaints::instance()->GetServerUrl()).resolved(QUrl(scriptAddress));
}

CryptogramError CryptogramGenerator::rejectedField(const QString& errorJson)
{
    // Depending on how the page left, its address is plain or percent-encoded.
    const QByteArray text = errorJson.toUtf8();
    // JSON with named fields has to contain a double quote, while a percent-encoded address has
    // `%22` in its place, so the quote tells the two forms apart. Text that cannot be parsed
    // counts as an object without complaints.
    const auto error = json::parse<errorCryptogram>(text.contains('"') ? text : QByteArray::fromPercentEncoding(text))
                           .value_or(errorCryptogram{});
    const std::pair<QString, CryptogramError> complaints[]{{error.cvv, CryptogramError::cvv},
                                                           {error.cardNumber, CryptogramError::cardNumber},
                                                           {error.expDateMonth, CryptogramError::expDateMonth},
                                                           {error.expDateYear, CryptogramError::expDateYear}};
    // The order of the list decides when several fields are rejected: with complaints about the
    // number and the year, the number is reported. Without any complaint the answer falls back to
    // the code field, so that the customer still sees a mark.
    for (const auto& [complaint, field] : complaints)
        if (!complaint.isEmpty())
            return field;
    return CryptogramError::cvv;
}

void CryptogramGenerator::onMade()
{
    webview = new WebView(node());
    webview->setVisible(false);
    // These two schemes are the page's only way to answer; they must match the marks in
    // `readAnswer`.
    webview->setSchemes({"cryptogram", "error"});
    connect(webview, &WebView::intercepted, this, &CryptogramGenerator::readAnswer);
}

void CryptogramGenerator::readAnswer(const QString& address)
{
    const QString successMark = "cryptogram://";
    const QString errorMark = "error://";
    const bool succeeded = address.startsWith(successMark);
    if (!succeeded && !address.startsWith(errorMark))
        return;

    // The watch ends first, so that it cannot give up on a request that has been answered.
    m_watch.stop();
    webview->blank();
    // Both are moved into locals before either runs, because a callback may come back here:
    // `CardCreationScript` hides its form on success, which leads to `cancel`, and that empties
    // the members. The function being run must not be destroyed under itself.
    const Success onSuccess = std::exchange(m_onSuccess, {});
    const Failure onError = std::exchange(m_onError, {});
    if (succeeded && onSuccess)
        onSuccess(QString(address).remove(successMark));
    else if (!succeeded && onError)
        onError(rejectedField(address.mid(errorMark.size())));
}

// The page is gone by now, so that an answer that came later could not charge a card that the customer has been told
// was not checked.
void CryptogramGenerator::giveUp()
{
    // Success is dropped before the message is shown, and failure is then reported without a
    // field, so the form stops waiting but marks nothing.
    m_onSuccess = {};
    showError(localised("Cards/NotChecked", "Не удалось проверить карту. Попробуйте ещё раз."));
    if (const Failure onError = std::exchange(m_onError, {}))
        onError(std::nullopt);
}
