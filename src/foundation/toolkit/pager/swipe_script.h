#pragma once

#include "foundation/toolkit/scroll/scroll_advanced.h"

/// Turns a sideways scroll view into a pager: a swipe moves one page on or back.
class SwipeScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Its content's children are the pages.
    SCENE_REF(ScrollAdvanced, scrollScript)
    SCENE_VALUE(double, speed, 10)
    /// A drag that ends this close to the current page keeps it.
    SCENE_VALUE(double, pad, 2)
    /// The index of the current page.
    SCENE_STATE(int, currentConcentration)
    SCENE_STATE(int, pageCount)
public:
    /// Destroys every page and goes back to the start. The callback hears of pages reached by a swipe.
    void Init(std::function<void(int)> callback = {});
    /// Adds a page, which is given the pager's size; null when the template is broken.
    Node* spawnPage(QQmlComponent* pageTemplate);
    /// Adds a page whose remote picture loads the address.
    void SpawnPicture(QQmlComponent* pageTemplate, const QString& url);
    /// Adds a page whose first two labels show the texts.
    void SpawnElement(QQmlComponent* pageTemplate, const QString& address, const QString& distance);
    /// Eases to that page without calling back.
    Q_INVOKABLE void SelectElement(int id);
    void DestroyAll();

protected:
    void onMade() override;
    void onFrame(double frameTime) override;

private:
    double targetPos() const { return -node()->width() * currentConcentration; }
    void choosePage();
    void layOutPages();

    std::function<void(int)> m_callback;
    bool isNeedToConcentrate = false;
};
