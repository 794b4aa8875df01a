/*
 * Gives the sign-in screens one lifetime for their requests and one way to report failure. onShown
 * creates a visit object that owns the requests of this showing, and onHidden destroys it, so a
 * late answer has no screen to act on; an override of onHidden must therefore call this one.
 */
#include "account/sign_in/sign_in_step.h"

#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"

void SignInStep::onShown()
{
    m_visit = std::make_unique<QObject>();
    PressBackManager::OpenWindow(this, [this] { OnClickBack(); });
}

void SignInStep::onHidden()
{
    m_visit.reset();
    busy = false;
    PressBackManager::CloseLastWindow(this);
}

void SignInStep::fail(const QString& message)
{
    busy = false;
    showError(message);
}

void SignInStep::orAskToRetry(Request& request)
{
    request.withoutToken().unreadableFails().failedWith([this](const QString& text) { fail(text); });
}

QString SignInStep::retryText() const
{
    return localised("Vantrel/PlsTryAgain", "Пожалуйста, попробуйте еще раз");
}

bool SignInStep::takeToken(const NewApiDefaultResponce& answer)
{
    // An answer with no error but an empty token counts as a refusal too, so an empty token is not
    // saved.
    if (answer.error || answer.token.isEmpty()) {
        fail(::refusalText(answer, retryText()));
        return false;
    }
    AuthScript::instance()->SaveToken(answer.token);
    node()->hide();
    return true;
}

void SignInStep::sendLogIn(const QString& phone, const PhoneProof& proof,
                           std::function<void(const NewApiDefaultResponce&)> answered,
                           std::function<void(const QString&)> failed)
{
    Request request = server().post("NewApi/Auth/LogIn.php");
    request.field("Phone", phone).field(proof.field, proof.value).then<NewApiDefaultResponce>(visit(), answered);
    orAskToRetry(request);
    // Set after orAskToRetry, so that the caller's handler takes the place of the general one; the
    // other way round it would be lost.
    if (failed)
        request.failedWith(std::move(failed));
}
