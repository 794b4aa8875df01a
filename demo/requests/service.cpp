/*
 * Turns a request into a reply: the path picks a route or, failing that, a media file; then the
 * method is checked, the token is matched to a customer and the handler runs. Requests share one
 * world, so the mutex is held from the customer lookup until the handler has returned.
 */
#include "demo/requests/service.h"

#include "demo/drawing/media.h"
#include "demo/requests/families.h"

namespace demo {
namespace {

const Route* findRoute(const QString& path)
{
    // Built on the first call and never changed, so the pointer handed back stays valid between
    // requests.
    static const Routes routes = accountRoutes() + addressRoutes() + billRoutes() + cartRoutes() + catalogueRoutes() +
                                 orderRoutes() + paymentRoutes() + placeRoutes() + signInRoutes() + storyRoutes();
    const auto found = std::ranges::find_if(routes, [&](const Route& route) {
        // A route ending in a slash matches as a prefix, so "bot/" takes "bot/bot7"; any other
        // must equal the whole path.
        return route.path.endsWith('/') ? path.startsWith(route.path) : path == route.path;
    });
    return found == routes.end() ? nullptr : &*found;
}

} // namespace

Reply Service::answer(const Request& request)
{
    const Route* route = findRoute(request.path);
    if (!route) {
        const QByteArray bytes = media(request.path);
        return bytes.isEmpty() ? Reply::failure(404) : Reply::file(request.path, bytes);
    }
    if (request.method != route->method)
        return Reply::failure(405);

    const std::lock_guard lock(m_mutex);
    // A route open to anyone ignores the sent token and runs as the guest.
    const QString token = route->access == Access::Anyone ? guestToken : request.header("Authorization");
    const auto customer = m_world.customers.find(token);
    if (customer == m_world.customers.end() || (route->access == Access::Customer && token == guestToken))
        return refusal("Аккаунт не найден");
    // The last value is what follows the route's path: "bot/bot7/123" leaves "bot7/123", and an
    // exact match leaves nothing.
    Call call{request, m_world, customer->second, request.path.mid(route->path.size())};
    return route->answer(call);
}

void Service::setNow(const QDateTime& now)
{
    const std::lock_guard lock(m_mutex);
    m_world.stoppedClock = now;
}

} // namespace demo
