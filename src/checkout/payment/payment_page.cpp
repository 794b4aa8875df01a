/*
 * Shows a bank's payment page and sorts the links that it intercepts: one that says `close` ends
 * the payment, one of a known scheme is handed to the system, the rest are refused. After a
 * successful hand-off, a change of focus also ends it, as the customer is taken to be back from
 * the bank. `end` is the single place that reports to the caller; its code tells how many times to
 * ask the server about the payment.
 */
#include "checkout/payment/payment_page.h"

#include "engine/log.h"
#include "engine/text/localisation.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "platform/operating_system.h"
#include "platform/system/android_plugins.h"

namespace {
constexpr auto plugin = "com.morvane.openintent.IntentOpen";

QStringList interceptedSchemes()
{
    constexpr qint64 firstBank = 100'000'000'000;
    constexpr int bankCount = 1000;
    QStringList schemes{"mirpay", "intent"};
    // Gives the thousand names from `bank100000000000` to `bank100000000999`.
    for (int bank = 0; bank < bankCount; ++bank)
        schemes << "bank" + QString::number(firstBank + bank);
    return schemes << "redirect";
}
} // namespace

bool WebViewPayment::handsOn(const QString& address)
{
    static const QStringList list = interceptedSchemes();
    static const QSet<QString> schemes(list.cbegin(), list.cend());
    return address.contains(':') && schemes.contains(address.section(':', 0, 0).toLower());
}

void WebViewPayment::OpenWebView(const QString& url, std::function<void(int)> callback)
{
    // Must be reset for each page: a hand-off left over from the last payment would end this one
    // at the first change of focus.
    isPayBySBP = false;
    m_callback = std::move(callback);
    PressBackManager::OpenWindow(this, [this] { PressBack(); });
    node()->show();
    webview->setSchemes(interceptedSchemes());
    // A page that failed or died may have taken the money before it did, so its way back is the customer's own
    // Back, which asks the server how the payment stands.
    openWatched(m_watch, this, QUrl(url));
}

// Does not run the callback; a close that the caller has to hear of goes through `end`.
void WebViewPayment::CloseWebView()
{
    PressBackManager::CloseLastWindow(this);
    node()->hide();
}

void WebViewPayment::onCreated()
{
    connect(webview, &WebView::intercepted, this, &WebViewPayment::intercept);
    followPage(webview, this);
}

void WebViewPayment::onHidden()
{
    m_watch.stop();
    webview->blank();
}

void WebViewPayment::onFocus(bool)
{
    if (isPayBySBP)
        end(Finished);
}

void WebViewPayment::intercept(const QString& address)
{
    // Tested before the schemes, because `redirect` is among those that are handed on: a closing
    // link of that scheme would otherwise be offered to the system as an app's.
    if (address.contains("close")) {
        end(Finished);
        return;
    }
    if (!handsOn(address)) {
        qCInfo(appLog, "A payment page's link was refused");
        return;
    }
    const bool opened = service<OperatingSystem>() == OperatingSystem::Android
                            ? service<AndroidPlugins>().openIntent(plugin, address)
                            : service<Opener>().openAppLink(address);
    // Only a hand-off that happened makes the next change of focus the customer's return from the bank.
    isPayBySBP = isPayBySBP || opened;
    if (!opened)
        ShowMessage::instance()->Show(
            localised("Order/BankAppNotOpened",
                      "Приложение банка не открылось. Оплатите на этой странице или выберите другой способ"),
            {});
}

void WebViewPayment::end(EndCode code)
{
    // Emptied before the call, so that when both a closing link and a change of focus end the
    // page, the caller hears of the first alone.
    if (const auto callback = std::exchange(m_callback, {}))
        callback(code);
    CloseWebView();
}
