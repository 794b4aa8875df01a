#pragma once

#include "foundation/toolkit/rows/virtual_rows.h"

/// Turns a sideways scroll view into a pager: a swipe moves one page on or back. Its pages are the rows of a
/// horizontal `VirtualRows`, so that only those near the one in view are made, however many there are.
class SwipeScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollAdvanced, scrollScript)
    SCENE_REF(VirtualRows, pages)
    SCENE_VALUE(double, speed, 10)
    /// A drag that ends this close to the current page keeps it.
    SCENE_VALUE(double, pad, 2)
    /// The index of the current page.
    SCENE_STATE(int, currentConcentration)
    SCENE_STATE(int, pageCount)
public:
    /// Shows one page per entry in place of those before, and goes back to the first. `fillPage(Page&, entry)` runs
    /// each time a page is given an entry; `Page` is a component of the template, or Node. A page takes the pager's
    /// size. The callback hears of pages reached by a swipe.
    template <class Page, class Entries, class Fill>
    void fill(Entries entries, Fill fillPage, std::function<void(int)> callback = {});
    /// Pages whose remote picture loads the address.
    void ShowPictures(const QStringList& urls);
    /// Pages whose first two labels show the texts.
    void ShowTexts(const QList<std::pair<QString, QString>>& texts, std::function<void(int)> callback = {});
    /// Eases to that page without calling back.
    Q_INVOKABLE void SelectElement(int id);
    void DestroyAll();

protected:
    void onMade() override;
    void onFrame(double frameTime) override;

private:
    double targetPos() const { return -node()->width() * currentConcentration; }
    void start(std::function<void(int)> callback);
    void choosePage();

    std::function<void(int)> m_callback;
    /// Fills the pages again, as when the pager's size changes.
    std::function<void()> m_refill;
    bool isNeedToConcentrate = false;
};

template <class Page, class Entries, class Fill>
void SwipeScript::fill(Entries entries, Fill fillPage, std::function<void(int)> callback)
{
    start(std::move(callback));
    m_refill = [this, entries = std::move(entries), fillPage = std::move(fillPage)] {
        pages->fill<Node>(entries, [this, fillPage](Node& page, const auto& entry) {
            page.setSize(node()->size());
            if (Page* filled = page.componentInChildren<Page>())
                fillPage(*filled, entry);
        });
        pageCount = pages->count.value();
    };
    m_refill();
}
