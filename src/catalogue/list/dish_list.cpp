#include "catalogue/list/dish_list.h"

namespace {
constexpr double titleHeight = 53;
constexpr double columnCentre = 89;
/// How many card heights beyond each edge of the screen are filled ahead, so that their pictures are there in time.
constexpr double cardsAhead = 2;
} // namespace

DishList::DishList()
    : m_columnCards(poolOf(templatePlate)), m_lineCards(poolOf(templatePlateOneLine)),
      m_titles(poolOf(categoryTemplate))
{}

void DishList::MakeOrderInList(const QList<ReadyCategoriesDatabase>& categories)
{
    startLayout();
    double bottom = 0;
    for (const ReadyCategoriesDatabase& category : categories) {
        m_categoryTops.append(bottom);
        m_places.append({.yPos = -bottom, .title = category.title});
        bottom = addRows(category.childrenPlates, bottom + titleHeight + gap());
    }
    node()->setHeight(bottom);
}

void DishList::MakeOrderInList(const ReadyPlatesDatabase& entries)
{
    startLayout();
    node()->setHeight(addRows(entries, 0));
}

QList<PlateScript*> DishList::cards() const
{
    QList<PlateScript*> found;
    for (qsizetype i = band().first; i < band().last; ++i)
        if (auto* card = m_places[i].view ? m_places[i].view->component<PlateScript>() : nullptr)
            found.append(card);
    return found;
}

void DishList::Reinit()
{
    for (PlateScript* card : cards())
        card->Reinit();
}

/// Takes the member itself, which the scene wires after construction.
Pool<Node*> DishList::poolOf(const SceneRef<QQmlComponent>& sceneTemplate)
{
    const auto reset = [](Node* view) {
        if (auto* card = view->component<PlateScript>())
            card->DisablePlate();
        view->hide();
    };
    return {[this, &sceneTemplate] { return scene().instantiate(sceneTemplate, node()); }, reset, 0};
}

void DishList::startLayout()
{
    releaseAll();
    m_places.clear();
    m_categoryTops.clear();
    m_cardCount = 0;
    m_isLaidInOneLine = isOneLine;
    if (Node* sample = cardPool().Take()) {
        m_cardHeight = sample->height();
        cardPool().Return(sample);
    }
}

double DishList::addRows(const ReadyPlatesDatabase& entries, double top)
{
    const qsizetype columns = m_isLaidInOneLine ? 1 : 2;
    const double step = m_cardHeight + gap();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const double x = m_isLaidInOneLine ? 0 : i % 2 == 0 ? -columnCentre : columnCentre;
        m_places.append({.xPos = x, .yPos = -(top + step * (i / columns)), .plateVirtual = entries[i]});
    }
    m_cardCount += entries.size();
    return top + step * ((entries.size() + columns - 1) / columns);
}

double DishList::reach() const
{
    return cardsAhead * m_cardHeight;
}

// Making a card takes longer than a frame has to spare, so those that a scroll will need are made beforehand, in
// frames that have nothing else to do, one at a time. Near the list's ends the band is shorter than in the middle.
void DishList::whenIdle()
{
    qsizetype cardsInUse = 0;
    for (qsizetype i = band().first; i < band().last; ++i)
        cardsInUse += m_places[i].view && m_places[i].plateVirtual ? 1 : 0;
    if (cardsInUse + qsizetype(cardPool().freeCount()) < cardsInFullBand())
        cardPool().Grow();
    else if (!m_categoryTops.isEmpty() && m_titles.freeCount() == 0)
        m_titles.Grow();
}

qsizetype DishList::cardsInFullBand() const
{
    const double step = m_cardHeight + gap();
    // The band reaches that far beyond the screen, and takes in a card that its edge cuts.
    const double depth = screenDepth() + 2 * reach() + m_cardHeight;
    const qsizetype columns = m_isLaidInOneLine ? 1 : 2;
    const qsizetype cards = qsizetype(std::ceil(depth / step)) * columns;
    return std::min(cards, m_cardCount);
}

void DishList::bind(qsizetype index)
{
    VirtualPlatesPosition& place = m_places[index];
    Node* view = place.view = (place.plateVirtual ? cardPool() : m_titles).Take();
    if (!view)
        return;
    view->setPosition({std::floor((node()->width() - view->width()) / 2 + place.xPos), -place.yPos});
    if (auto* card = view->component<PlateScript>())
        fillCard ? fillCard(*card, place.plateVirtual) : card->Init(place.plateVirtual, owner);
    else if (auto* label = view->componentInChildren<Label>())
        label->setText(place.title);
    view->show();
}

void DishList::release(qsizetype index)
{
    VirtualPlatesPosition& place = m_places[index];
    if (Node* view = std::exchange(place.view, nullptr))
        (place.plateVirtual ? cardPool() : m_titles).Return(view);
}
