#include "foundation/shell/outside_links.h"

#include "engine/scene/component.h"
#include "engine/text/localisation.h"
#include "foundation/shell/message_pop_up.h"
#include "platform/system/opener.h"

bool openOutsideLink(const QString& address)
{
    if (service<Opener>().open(address))
        return true;
    // A call has words of its own.
    const bool isCall = address.trimmed().startsWith("tel:", Qt::CaseInsensitive);
    ShowMessage::instance()->Show(isCall ? localised("Errors/CallNotStarted", "Не удалось начать звонок")
                                         : localised("Errors/LinkNotOpened", "Не удалось открыть ссылку"),
                                  {});
    return false;
}
