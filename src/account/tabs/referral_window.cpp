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
    bool error = false;
    QString referalCode;
    QString bonusScore;
    QString referalBonuses;
    RECORD(error, referalCode, bonusScore, referalBonuses)
};
} // namespace

void ReferalWindow::Open()
{
    node()->show();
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
    const QString text = formatted(localised("Referral/ShareText", "Мой реферальный код для приложения {0} - {1}"),
                                   {ModGetValue::GetFormByPattern("{officialName}"), referalCode.value()});
    if (service<ShareSheet>().share(text) == ShareSheet::Outcome::Copied)
        copiedNote->show();
}

void ReferalWindow::onCreated()
{
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] { referalCode = QString(); });
}

void ReferalWindow::LoadData()
{
    scroll->SetPosition(0, 0);
    loading = true;
    server()
        .get("NewApi/User/GetReferal.php")
        .unlessCustomerChanged()
        .then<ReferalResponce>(this, [this](const auto& answer) {
            if (answer.error)
                return showError(
                    localised("Referral/Failed", "Не удалось получить реферальный код. Пожалуйста попробуйте еще раз"));
            loading = false;
            referalCode = answer.referalCode;
            yourBonusText = answer.bonusScore;
            friendBonusText = answer.referalBonuses;
        });
}
