#pragma once

#include <QString>

/// Whoever answers a tap on a button of the category strip.
class ICategorySelectable {
public:
    /// `value` is the position among the categories shown.
    virtual void SelectCategory(int value, bool needLerp) = 0;

protected:
    ~ICategorySelectable() = default;
};

/// Whoever answers a tap on a dish card.
class IPlateSelectable {
public:
    virtual void OpenPlate(int targetID) = 0;
    virtual void OpenSubCategory(int targetID, const QString& title) = 0;
    virtual void OpenPizzaPart(int targetID) = 0;

protected:
    ~IPlateSelectable() = default;
};
