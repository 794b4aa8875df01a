#pragma once

#include "catalogue/list/dish_list.h"
#include "engine/time/worker.h"

/// Lists the dishes that the customer has marked, and loads them again whenever a dish opened from it closes.
class FavoritePlatesWindow : public Component, public IPlateSelectable {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(FavoritePlatesWindow)
    SCENE_REF(DishList, list)
public:
    /// Failed: the list could not be loaded, which says nothing about whether there are favourites.
    enum State { Loading, Listed, Empty, Failed };
    Q_ENUM(State)

    SCENE_STATE(State, state, Loading)
    /// The server's words when it refused the list.
    SCENE_STATE(QString, refusal)

    /// `parent` is hidden meanwhile.
    Q_INVOKABLE void Open(Node* parent);
    Q_INVOKABLE void Close();
    Q_INVOKABLE void LoadData();
    /// The catalogue's record of the dish, else the favourites answer's own, else null.
    PlateRef GetPlateRefByID(int id) const;

    void OpenPlate(int targetID) override;
    void OpenPizzaPart(int targetID) override { OpenPlate(targetID); }
    /// Only dishes can be marked.
    void OpenSubCategory(int, const QString&) override {}

protected:
    void onMade() override { list->owner = this; }

private:
    void loadCatalogue(int load);
    void loadFavourites(int load);
    void show(const ReadyPlatesDatabase& favourites);
    void showFailure(const QString& words);

    QPointer<Node> m_parentObject;
    ReadyPlatesDatabase m_readyDatabase;
    ReadyPlatesDatabase m_favourites;
    Worker m_worker;
    int m_latestLoad = 0;
};
