#pragma once

#include "platform/web/page_watch.h"

/// The card field that the provider rejected.
enum class CryptogramError { cvv, cardNumber, expDateMonth, expDateYear };

/// Turns a card into a payment cryptogram with the provider's script, in a page that is never shown, so that the card
/// itself never goes to the back end.
class CryptogramGenerator : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(CryptogramGenerator)
    /// The provider's script; a relative address lies on the brand's server.
    SCENE_VALUE(QString, scriptAddress)
public:
    using Success = std::function<void(const QString& cryptogram)>;
    /// Given no field when the page could not be made.
    using Failure = std::function<void(std::optional<CryptogramError>)>;

    /// One of the two actions runs when the page answers. An earlier request is dropped. A script that would come
    /// over plain http from another machine is never handed the card, nor is a page waited on for longer than a
    /// request may take, or once it has died: the customer is told, and `onError` runs.
    static void GenerateCryptogram(const QString& cvv, const QString& cardNumber, const QString& expDateMonth,
                                   const QString& expDateYear, const QString& publicId, Success onSuccess,
                                   Failure onError);
    /// Drops the request, and the page with the card in it.
    static void cancel();

    QString GenerateCryptogramHtml(const QString& cvv, const QString& cardNumber, const QString& expDateMonth,
                                   const QString& expDateYear, const QString& publicId) const;
    /// The field that the provider's error object names first.
    static CryptogramError rejectedField(const QString& errorJson);

protected:
    void onMade() override;

private:
    QUrl scriptUrl() const;
    void readAnswer(const QString& address);
    void giveUp();

    WebView* webview = nullptr;
    Success m_onSuccess;
    Failure m_onError;
    PageWatch m_watch;
};
