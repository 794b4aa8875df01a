#include "foundation/toolkit/pager/swipe_script.h"

#include "engine/time/easing.h"
#include "engine/widgets/label.h"
#include "foundation/toolkit/all_below.h"
#include "foundation/toolkit/pictures/picture_widget.h"

void SwipeScript::Init(std::function<void(int)> callback)
{
    m_callback = std::move(callback);
    isNeedToConcentrate = false;
    currentConcentration = 0;
    scrollScript->SetPosition(0, 0);
    DestroyAll();
}

Node* SwipeScript::spawnPage(QQmlComponent* pageTemplate)
{
    Node* page = scene().instantiate(pageTemplate, scrollScript->content);
    layOutPages();
    return page;
}

void SwipeScript::SpawnPicture(QQmlComponent* pageTemplate, const QString& url)
{
    Node* page = spawnPage(pageTemplate);
    if (auto* picture = page ? page->componentInChildren<LoadImage>() : nullptr)
        picture->Load(url);
}

void SwipeScript::SpawnElement(QQmlComponent* pageTemplate, const QString& address, const QString& distance)
{
    const Node* page = spawnPage(pageTemplate);
    const QList<Label*> labels = page ? allBelow<Label>(*page) : QList<Label*>();
    if (Label* label = labels.value(0))
        label->setText(address);
    if (Label* label = labels.value(1))
        label->setText(distance);
}

void SwipeScript::SelectElement(int id)
{
    currentConcentration = id;
    isNeedToConcentrate = true;
}

void SwipeScript::DestroyAll()
{
    scrollScript->content->destroyChildNodes();
    layOutPages();
}

void SwipeScript::onMade()
{
    connect(scrollScript, &ScrollAdvanced::onStartDrag, this, [this] { isNeedToConcentrate = false; });
    connect(scrollScript, &ScrollAdvanced::onStopDrag, this, &SwipeScript::choosePage);
    connect(node(), &QQuickItem::widthChanged, this, &SwipeScript::layOutPages);
    connect(node(), &QQuickItem::heightChanged, this, &SwipeScript::layOutPages);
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
    const int page = int(clampOrZero(currentConcentration + (pull < 0 ? 1 : -1), 0, pageCount - 1));
    if (page == currentConcentration)
        return;
    SelectElement(page);
    // A copy, since the owner may answer with Init.
    if (const auto callback = m_callback)
        callback(page);
}

void SwipeScript::layOutPages()
{
    const QList<Node*> pages = scrollScript->content->childNodes();
    double x = 0;
    for (Node* page : pages) {
        page->setWidth(node()->width());
        page->setHeight(node()->height());
        page->setX(x);
        x += node()->width();
    }
    scrollScript->content->setWidth(x);
    pageCount = int(pages.size());
}
