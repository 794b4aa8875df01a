/*
 * Answers a permission request through callSoon and emits no permissionChanged.
 */
#include "platform/system/push_client.h"

#include "platform/call_soon.h"

void DesktopPushClient::requestPermission(QObject* owner, std::function<void()> done)
{
    callSoon(owner, std::move(done));
}
