#include "catalogue/dish/halves_picker.h"

#include "engine/time/easing.h"
#include "foundation/text/formats.h"

void PizzaPartScript::Init(const QString& name, const QString& price, const QString& url)
{
    nameText = name;
    priceText = price;
    loadImage->Load(url);
}

void ScrollingPartsScript::onMade()
{
    connect(scrollScript, &ScrollAdvanced::onStartDrag, this, [this] { isNeedToConcentrate = false; });
    connect(scrollScript, &ScrollAdvanced::onStopMovement, this, [this] {
        if (!isNeedToConcentrate)
            snap();
    });
    connect(scrollScript, &ScrollAdvanced::wheeled, this, &ScrollingPartsScript::snap);
}

void ScrollingPartsScript::Init(const QList<ResponceGetCatalogModifiers>& pizzaParts, std::function<void(int)> callback)
{
    m_callback = std::move(callback);
    items->fill<PizzaPartScript>(pizzaParts, [](PizzaPartScript& item, const ResponceGetCatalogModifiers& half) {
        // A single-precision price has seven digits; more would show its rounding error.
        item.Init(half.name, moneyText(half.price), half.pictureUrl);
    });
    scrollScript->SetPosition(0, 0);
    centre(0);
}

void ScrollingPartsScript::onFrame(double frameTime)
{
    if (isNeedToConcentrate)
        scrollScript->SetPosition(0, ease(scrollScript->position().y(), targetPos(), speed * frameTime, 0.1));
}

void ScrollingPartsScript::snap()
{
    const double position = scrollScript->targetPos.y();
    const double pull = position - targetPos();
    double nearest = std::ceil(position / itemHeight - 0.5);
    if (nearest == currentConcentration && std::abs(pull) > pad)
        nearest += pull < 0 ? -1 : 1;
    centre(int(clampOrZero(nearest, 0, items->count - 1)));
}

void ScrollingPartsScript::centre(int index)
{
    currentConcentration = index;
    isNeedToConcentrate = true;
    for (PizzaPartScript* item : items->rows<PizzaPartScript>())
        item->isCentred = item == items->at<PizzaPartScript>(index);
    m_callback(index);
}
