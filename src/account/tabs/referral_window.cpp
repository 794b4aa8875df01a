/*
 * Fetches the customer's referral code at each opening and hands it to the share sheet. Open shows
 * the window and calls LoadData, which numbers its request so that a late answer to an earlier one
 * changes nothing. The loading and failed states and the code together decide what the window can
 * offer, and sharing needs a finished load with a code.
 */
#include "account/tabs/referral_window.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/settings/business_kind.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"
#include "platform/system/share_sheet.h"

namespace {
struct ReferalResponce {
    Refusal error;
    QString referalCode;
    QString bonusScore;
    QString referalBonuses;
    RECORD(error, referalCode, bonusScore, referalBonuses)
};
} // namespace

void ReferalWindow::Open()
{
    node()->show();
    // A note about an earlier sharing does not stay over this opening.
    copiedNote->hide();
    PressBackManager::OpenWindow(this, [this] { Close(); });
    LoadData();
}

void ReferalWindow::Close()
{
    node()->hide();
    PressBackManager::CloseLastWindow(this);
}

void ReferalWindow::ShareReferalCode()
{
    if (loading || referalCode.value().isEmpty())
        return;
    // {0} takes the app's name and {1} the code, so a translation has to keep both marks.
    const QString text = formatted(localised("Referral/ShareText", "Мой реферальный код для приложения {0} - {1}"),
                                   {ModGetValue::GetFormByPattern("{officialName}"), referalCode.value()});
    // The note appears only when the text was copied; after any other outcome it stays hidden.
    if (service<ShareSheet>().share(text) == ShareSheet::Outcome::Copied)
        copiedNote->show();
}

void ReferalWindow::onCreated()
{
    // The texts belong to one customer. Requests still under way are covered by
    // unlessCustomerChanged in LoadData.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        referalCode = QString();
        yourBonusText = QString();
        friendBonusText = QString();
    });
}

// Each call raises m_load and its handlers keep their own number. If the window is opened twice,
// the first request holds 1 and the second 2; when the first answer comes, 1 no longer equals
// m_load and it is dropped.
void ReferalWindow::LoadData()
{
    scroll->SetPosition(0, 0);
    loading = true;
    failed = false;
    referalCode = QString();
    // Only the answer to the latest opening fills the window.
    const auto isCurrent = [this, load = ++m_load] { return load == m_load; };
    // Shared by a refusal, an answer without a code and a failed request, so that each ends the
    // loading and marks the failure together.
    const auto fail = [this] {
        loading = false;
        failed = true;
    };
    server()
        .get("NewApi/User/GetReferal.php")
        .unlessCustomerChanged()
        .then<ReferalResponce>(this,
                               [this, isCurrent, fail](const auto& answer) {
                                   // This comes before the look at the answer, so that an outdated
                                   // refusal neither ends the newer loading nor shows its message.
                                   if (!isCurrent())
                                       return;
                                   // A code is what the window is for: an answer without one says nothing.
                                   if (answer.error || answer.referalCode.trimmed().isEmpty()) {
                                       fail();
                                       return showRefusal(answer, localised("Referral/FailedMessage",
                                                                            "Не удалось получить реферальный "
                                                                            "код. Пожалуйста попробуйте еще раз"));
                                   }
                                   loading = false;
                                   referalCode = answer.referalCode;
                                   yourBonusText = answer.bonusScore;
                                   friendBonusText = answer.referalBonuses;
                               })
        .unreadableFails()
        .failed([isCurrent, fail] {
            // The number is checked here too, because an earlier request can fail while a newer
            // one is still loading.
            if (isCurrent())
                fail();
        });
}
