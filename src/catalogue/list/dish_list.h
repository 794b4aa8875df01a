#pragma once

#include "catalogue/dish/dish_card.h"
#include "catalogue/menu/catalogue_index.h"
#include "foundation/shell/pool.h"
#include "foundation/toolkit/rows/virtual_list.h"

/// One place in a list: a card, or a category's title.
struct VirtualPlatesPosition {
    /// The middle of its upper edge, from the middle of the list's, y up.
    double xPos = 0;
    double yPos = 0;
    /// Null for a title.
    PlateRef plateVirtual;
    QString title;
    /// Null while the place is far from the screen.
    Node* view = nullptr;
};

/// A list of dish cards of any length: places are worked out once, and only those near the screen have a card.
class DishList : public VirtualList {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, templatePlate)
    SCENE_REF(QQmlComponent, templatePlateOneLine)
    /// A node with a label inside.
    SCENE_REF(QQmlComponent, categoryTemplate)
    /// Read at the next layout.
    SCENE_VALUE(bool, isOneLine)
public:
    /// Whom the cards ask to open things.
    IPlateSelectable* owner = nullptr;
    /// When set, it fills each card that comes into view, in place of `Init(plate, owner)`.
    std::function<void(PlateScript&, const PlateRef&)> fillCard;

    DishList();

    /// Lays the entries out, under titles or without, and gives the node their height.
    void MakeOrderInList(const QList<ReadyCategoriesDatabase>& categories);
    void MakeOrderInList(const ReadyPlatesDatabase& entries);
    /// How far below the list's top each category's title starts.
    const QList<double>& categoryTops() const { return m_categoryTops; }
    /// The cards that are filled now.
    QList<PlateScript*> cards() const;
    /// The cards take their counts and favourite marks from the records again; this also happens at every showing.
    Q_INVOKABLE void Reinit();

protected:
    void onShown() override { Reinit(); }
    qsizetype placeCount() const override { return m_places.size(); }
    double topOf(qsizetype index) const override { return -m_places[index].yPos; }
    /// Titles are lower than cards; they are taken to be as high, which keeps the edges in order.
    double bottomOf(qsizetype index) const override { return topOf(index) + m_cardHeight; }
    Node* viewOf(qsizetype index) const override { return m_places[index].view; }
    void bind(qsizetype index) override;
    void release(qsizetype index) override;
    double reach() const override;
    void whenIdle() override;

private:
    Pool<Node*> poolOf(const SceneRef<QQmlComponent>& sceneTemplate);
    Pool<Node*>& cardPool() { return m_isLaidInOneLine ? m_lineCards : m_columnCards; }
    double gap() const { return m_isLaidInOneLine ? 10 : 20; }
    void startLayout();
    /// Returns where the rows end.
    double addRows(const ReadyPlatesDatabase& entries, double top);
    /// How many cards a band away from the list's ends can hold.
    qsizetype cardsInFullBand() const;

    QList<VirtualPlatesPosition> m_places;
    QList<double> m_categoryTops;
    qsizetype m_cardCount = 0;
    Pool<Node*> m_columnCards;
    Pool<Node*> m_lineCards;
    Pool<Node*> m_titles;
    double m_cardHeight = 276;
    bool m_isLaidInOneLine = false;
};
