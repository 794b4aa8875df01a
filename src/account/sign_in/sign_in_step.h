#pragma once

#include "engine/scene/component.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"

struct SendCodeResponce {
    Refusal error;
    QString status;
    QString status_text;
    RECORD(error, status, status_text)

    bool wasSent() const { return status == "OK" && !error; }
};

/// Why no SMS went, in the server's words, which are filtered as any refusal's; `fallback` when it gave none.
inline QString refusalText(const SendCodeResponce& answer, const QString& fallback)
{
    const QString words = answer.error.text.isEmpty() ? Refusal::sentenceIn(answer.status_text) : answer.error.text;
    return words.isEmpty() ? fallback : words;
}

/// What shows the server that the number is the customer's: the typed code, or the bot's token.
struct PhoneProof {
    static PhoneProof code(const QString& typed) { return {"Code", typed}; }
    static PhoneProof botToken(const QString& token) { return {"TelegramToken", token}; }
    bool isCode() const { return field == "Code"; }

    QString field;
    QString value;
};

/// What the three sign-in screens share. Back leaves the step, and answers that arrive after that are dropped.
class SignInStep : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// The action button's loading look.
    SCENE_STATE(bool, busy)
public:
    Q_INVOKABLE virtual void OnClickBack() = 0;

protected:
    void onShown() override;
    void onHidden() override;

    /// Owns the requests of this showing of the screen.
    QObject* visit() const { return m_visit.get(); }
    /// Ends the loading look and shows the error.
    virtual void fail(const QString& message);
    /// Every way in which a request can fail asks the customer to try again.
    void orAskToRetry(Request& request);
    virtual QString retryText() const;
    /// Keeps the answer's token and leaves the screen; false, after saying why, when it was a refusal.
    bool takeToken(const NewApiDefaultResponce& answer);
    /// The log-in whose answer the caller reads. A failure shows its text, unless `failed` takes it.
    void sendLogIn(const QString& phone, const PhoneProof& proof,
                   std::function<void(const NewApiDefaultResponce&)> answered,
                   std::function<void(const QString&)> failed = {});

private:
    std::unique_ptr<QObject> m_visit;
};
