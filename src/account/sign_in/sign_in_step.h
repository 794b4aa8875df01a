#pragma once

#include "engine/scene/component.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"

struct SendCodeResponce {
    QString status;
    QString status_text;
    RECORD(status, status_text)

    bool wasSent() const { return status == "OK"; }
};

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
    /// The server's explanation of a refusal; the general request to try again when it gave none.
    QString refusalText(const QString& explanation) const { return explanation.isEmpty() ? retryText() : explanation; }
    /// Keeps the answer's token and leaves the screen; false, after asking to try again, when it was a refusal.
    bool takeToken(const NewApiDefaultResponce& answer);
    void logIn(const QString& phone, const PhoneProof& proof, std::function<void(bool accepted)> done);

private:
    std::unique_ptr<QObject> m_visit;
};
