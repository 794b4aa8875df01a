/*
 * Fills a horizontal pager and moves it between pages. Selecting a page only records it and sets
 * isNeedToConcentrate; onFrame then eases the scroll position there. A drag clears that flag so
 * that the easing does not fight the finger, and its end may choose a neighbouring page.
 */
#include "foundation/toolkit/pager/swipe_script.h"

#include "engine/time/easing.h"
#include "engine/widgets/label.h"
#include "foundation/toolkit/all_below.h"
#include "foundation/toolkit/pictures/picture_widget.h"

void SwipeScript::start(std::function<void(int)> callback)
{
    m_callback = std::move(callback);
    isNeedToConcentrate = false;
    currentConcentration = 0;
    scrollScript->SetPosition(0, 0);
}

void SwipeScript::ShowPictures(const QStringList& urls)
{
    fill<LoadImage>(urls, [](LoadImage& picture, const QString& url) { picture.Load(url); });
}

void SwipeScript::ShowTexts(const QList<std::pair<QString, QString>>& texts, std::function<void(int)> callback)
{
    const auto showTexts = [](const Node& page, const std::pair<QString, QString>& shown) {
        const QList<Label*> labels = allBelow<Label>(page);
        // value gives null past the end, so a page with one label or none is fine.
        if (Label* label = labels.value(0))
            label->setText(shown.first);
        if (Label* label = labels.value(1))
            label->setText(shown.second);
    };
    fill<Node>(texts, showTexts, std::move(callback));
}

void SwipeScript::SelectElement(int id)
{
    currentConcentration = id;
    isNeedToConcentrate = true;
}

void SwipeScript::DestroyAll()
{
    start({});
    // Dropped along with the pages, or the next size change would fill the pager again.
    m_refill = {};
    pages->clear();
    pageCount = 0;
}

void SwipeScript::onMade()
{
    connect(scrollScript, &ScrollAdvanced::onStartDrag, this, [this] { isNeedToConcentrate = false; });
    connect(scrollScript, &ScrollAdvanced::onStopDrag, this, &SwipeScript::choosePage);
    const auto refill = [this] {
        if (m_refill)
            m_refill();
    };
    connect(node(), &QQuickItem::widthChanged, this, refill);
    connect(node(), &QQuickItem::heightChanged, this, refill);
}

void SwipeScript::onFrame(double frameTime)
{
    if (isNeedToConcentrate)
        scrollScript->SetPosition(ease(scrollScript->position().x(), targetPos(), speed * frameTime, 0.1), 0);
}

void SwipeScript::choosePage()
{
    const double pull = scrollScript->position().x() - targetPos();
    if (std::abs(pull) <= pad)
        return;
    // However far the drag went, it turns one page: from page 2 a negative pull leads to 3 and a
    // positive one to 1.
    const int page = int(clampOrZero(currentConcentration + (pull < 0 ? 1 : -1), 0, pageCount - 1));
    if (page == currentConcentration)
        return;
    // Comes before the callback, so whatever the owner selects in its answer has the last word.
    // Only this path reports a page; SelectElement itself calls nobody.
    SelectElement(page);
    // A copy, since the owner may answer with Init.
    if (const auto callback = m_callback)
        callback(page);
}
