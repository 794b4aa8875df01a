/*
 * Queues menu texts from the cache file and the server, parses them one at a time on the worker
 * and keeps the last accepted menu. A request first queues the cached text, then posts to the
 * server, and both texts go through LoadMenuFromJson, readNext and apply. The front entry of
 * m_waiting belongs to the running task and stays there until the task ends or is cancelled. A
 * text equal to m_currentJson is confirmed without parsing.
 */
#include "catalogue/hub/catalogue_source.h"

#include "engine/log.h"
#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/shell/message_pop_up.h"
#include "platform/network/http_limits.h"
#include "platform/storage/preferences.h"

namespace {

constexpr auto cacheFile = "mv/catalog";
constexpr auto cachedOrganisationKey = "lastOrg";

bool isCachedFor(int organisation)
{
    // An absent key is checked apart, so it matches no organisation, not even 0, which OpenCatalog
    // sends for all organisations.
    const auto& preferences = service<Preferences>();
    return preferences.has(cachedOrganisationKey) && preferences.integer(cachedOrganisationKey) == organisation;
}

void cache(const QByteArray& json, int organisation)
{
    auto& preferences = service<Preferences>();
    // Removed first, so that a kill half-way cannot leave one organisation's menu under another's id.
    if (!isCachedFor(organisation))
        preferences.remove(cachedOrganisationKey);
    // The id is set only after a successful write. If 3 was cached and writing 5 fails, no id is
    // left and loadCached(5) returns at once.
    if (service<Files>().write(cacheFile, json))
        preferences.set(cachedOrganisationKey, organisation);
}

} // namespace

void CatalogueSource::loadCached(int organisation)
{
    if (!isCachedFor(organisation))
        return;
    if (const std::optional<QByteArray> json = service<Files>().read(cacheFile, largestAnswer))
        LoadMenuFromJson({JsonValidator::Validate(*json), organisation, true});
    else // earlier versions kept answers of any size
        service<Files>().remove(cacheFile);
}

void CatalogueSource::request(int organisation)
{
    const auto isOutdated = [=](const Load& load) { return !load.isCached || load.organisation != organisation; };
    // A waiting cached text of the same organisation may stay: if only one for 5 waits, request(5)
    // keeps it, while request(3) empties the queue.
    if (std::ranges::any_of(m_waiting, isOutdated))
        cancel();
    loadCached(organisation);

    // Once the customer has changed the records in place, the same text no longer means the same menu.
    const bool wasChanged = customersMarks() != m_marksAsRead;
    // Each callback compares its copy with m_latestRequest; after request 4, a late answer to
    // request 3 is ignored.
    const int number = ++m_latestRequest;
    server()
        .post(path)
        .field("OrganisationID", organisation)
        .withLanguage()
        .thenText(this,
                  [=, this](const QByteArray& json) {
                      if (number != m_latestRequest)
                          return;
                      if (wasChanged)
                          forgetText();
                      LoadMenuFromJson({json, organisation});
                  })
        .unreadable([=, this] {
            if (number == m_latestRequest)
                emit unreadable();
        })
        .failedWith([=, this](const QString& errorText) {
            if (number != m_latestRequest)
                return;
            showError(errorText);
            emit failed();
        });
}

void CatalogueSource::cancel()
{
    ++m_latestRequest;
    // Task and queue go together, because a finished task takes its load from the front of
    // m_waiting.
    m_worker.cancel();
    m_waiting.clear();
}

void CatalogueSource::forgetAll()
{
    cancel();
    forgetText();
    service<Preferences>().remove(cachedOrganisationKey);
    service<Files>().remove(cacheFile);
}

void CatalogueSource::LoadMenuFromJson(const Load& load)
{
    emit loadStarted(load.json);
    m_waiting.append(load);
    readNext();
}

void CatalogueSource::readNext()
{
    while (!m_waiting.isEmpty() && !m_worker.isBusy()) {
        const Load load = m_waiting.constFirst();
        if (!m_currentJson.isEmpty() && load.json == m_currentJson) {
            // Removed before the signal, because MainMenuScript opens a waiting dish only once
            // isReading() is false.
            m_waiting.removeFirst();
            if (!isCachedFor(load.organisation))
                cache(load.json, load.organisation);
            emit confirmed();
            continue;
        }
        m_worker.run([json = load.json] { return CatalogueIndex::read(json); },
                     [this](std::optional<CatalogueIndex> read) {
                         const Load done = m_waiting.takeFirst();
                         if (read) {
                             apply(done, std::move(*read));
                         } else {
                             qCWarning(appLog) << "The menu is not a JSON object";
                             if (!done.isCached)
                                 emit unreadable();
                         }
                         readNext();
                         if (!isReading())
                             emit readingEnded();
                     });
    }
}

void CatalogueSource::apply(const Load& load, CatalogueIndex read)
{
    if (read.dataCatalog().error) {
        if (!load.isCached) {
            showError(refusalText(read.dataCatalog(), localised("Menu/Failed")));
            emit failed();
        }
        return;
    }
    // A message is news from the server; the cached one may have been true only yesterday.
    if (const QString& message = read.dataCatalog().messagePopUp; !message.isEmpty() && !load.isCached)
        showError(message);
    // Returns before caching, or the stored text would ask for a restart at each load.
    if (read.dataCatalog().isReload) {
        emit restartAsked();
        return;
    }
    if (!load.isCached)
        cache(load.json, load.organisation);
    m_currentJson = load.json;
    m_catalogue = std::move(read);
    // Taken after m_catalogue is set, since the marks are read from it and request() later
    // compares them.
    m_marksAsRead = customersMarks();
    emit replaced();
}

QList<int> CatalogueSource::customersMarks() const
{
    // Two plates with counts 2 and 0, the second a favourite, give 2, 0, 0, 1.
    QList<int> marks;
    for (const PlateRef& plate : m_catalogue.readyDatabase())
        marks << plate->countInCart << plate->isFavorite;
    return marks;
}
