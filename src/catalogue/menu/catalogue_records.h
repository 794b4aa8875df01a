#pragma once

#include "engine/data/record.h"

/// One portion of a dish.
struct ResponceGetCatalogValues {
    int id = 0;
    QString mass;
    /// What is charged.
    double price = 0;
    /// The price before the discount; 0 when there is none.
    double salePrice = 0;
    RECORD(id, mass, price, salePrice)
};

/// One option of a dish, or one half of a pizza.
struct ResponceGetCatalogModifiers {
    int id = 0;
    QString name;
    QString pictureUrl;
    float price = 0;
    RECORD(id, name, pictureUrl, price)
};

/// A group of options.
struct ResponceGetCatalogModifierBundles {
    QString title;
    int id = 0;
    int type = 0;
    bool isRequired = false;
    QList<ResponceGetCatalogModifiers> modifiers;
    RECORD(title, id, type, isRequired, modifiers)
};

/// One size of a dish, which is ordered under its own `plateID`.
struct ResponceGetCatalogSizes {
    int id = 0;
    int plateID = 0;
    QString size;
    QString mass;
    double price = 0;
    double salePrice = 0;
    QStringList pictures;
    QString name;
    QString composition;
    QString calories;
    QString carbohydrates;
    QString fats;
    QString proteins;
    QList<ResponceGetCatalogModifierBundles> modifierBundles;
    RECORD(id, plateID, size, mass, price, salePrice, pictures, name, composition, calories, carbohydrates, fats,
           proteins, modifierBundles)
};

/// One entry of the menu: a dish, or a sub-category that stands in the list like one.
struct ResponceGetCatalogPlates {
    int id = 0;
    bool is_only_for_stories = false;
    int itemOrder = 0;
    /// The sub-category that holds it; 0 at the level of its category.
    int parentID = 0;
    int categoryID = 0;
    /// Set by the index: the answer has a category with this `categoryID`.
    bool isHaveCategory = false;
    int maxCount = 0;
    bool isSubCategory = false;
    bool isForBonuses = false;
    bool IsPartPizza = false;
    QString name;
    QString thumbnailPicture;
    QList<ResponceGetCatalogValues> values;
    QList<ResponceGetCatalogSizes> sizes;
    bool isHit = false;
    bool isNew = false;
    bool isSpicy = false;
    bool isSeason = false;
    QString composition;
    QString calories;
    QString carbohydrates;
    QString fats;
    QString proteins;
    QStringList pictures;
    QStringList allergenes;
    QList<int> recomendations;
    QList<ResponceGetCatalogModifierBundles> modifierBundles;
    int countInCart = 0;
    bool isFavorite = false;
    RECORD(id, is_only_for_stories, itemOrder, parentID, categoryID, isHaveCategory, maxCount, isSubCategory,
           isForBonuses, IsPartPizza, name, thumbnailPicture, values, sizes, isHit, isNew, isSpicy, isSeason,
           composition, calories, carbohydrates, fats, proteins, pictures, allergenes, recomendations, modifierBundles,
           countInCart, isFavorite)
};

/// Every list and window shares the entries of one answer, so a changed count or mark is seen by all of them.
using PlateRef = std::shared_ptr<ResponceGetCatalogPlates>;

struct ResponceGetCatalogCategories {
    int id = 0;
    int itemOrder = 0;
    QString name;
    RECORD(id, itemOrder, name)
};

/// One slide of a story.
struct ResponceGetCatalogStories {
    int id = 0;
    QString pictureThumbnail;
    QString picture;
    /// A JSON text that the story viewer reads.
    QString options;
    RECORD(id, pictureThumbnail, picture, options)
};

/// A story with its slides, its button and its page of dishes.
struct ResponceGetCatalogStoriesBundles {
    int id = 0;
    int org_id = 0;
    int itemOrder = 0;
    QString pictureThumbnail;
    QString buttonText;
    /// 0 no button; 1 a category, 2 a sub-category, 3 a dish, by `buttonActionItemID`; 4 the address `buttonAction`.
    int buttonTypeAction = 0;
    bool isSeen = false;
    int buttonActionItemID = 0;
    QString buttonAction;
    QString textBundle;
    QString titleTextBundle;
    QString namePreview;
    QString categoryList;
    QString lastFrame;
    QList<ResponceGetCatalogStories> stories;
    RECORD(id, org_id, itemOrder, pictureThumbnail, buttonText, buttonTypeAction, isSeen, buttonActionItemID,
           buttonAction, textBundle, titleTextBundle, namePreview, categoryList, lastFrame, stories)

    /// The numbers in the comma-separated `categoryList`; other pieces are skipped.
    QList<int> CategoryList() const
    {
        QList<int> ids;
        for (const QString& piece : categoryList.split(',')) {
            bool isNumber = false;
            if (const int number = piece.trimmed().toInt(&isNumber); isNumber)
                ids.append(number);
        }
        return ids;
    }
};

/// An organisation that has a catalogue page of its own.
struct ResponceZelkOrgs {
    int id = 0;
    int polygonId = 0;
    QString name;
    QString time;
    QString logo;
    QString headerLogo;
    QString brandName;
    QList<int> categories;
    RECORD(id, polygonId, name, time, logo, headerLogo, brandName, categories)
};

/// The whole menu.
struct ResponceGetCatalog {
    /// A refused menu holds no dishes, and must not replace the one shown or stored.
    Refusal error;
    QString messagePopUp;
    /// The server asks the app to start the menu screen over instead of showing this answer.
    bool isReload = false;
    QList<ResponceGetCatalogStoriesBundles> storiesBundles;
    QList<ResponceGetCatalogCategories> categories;
    QList<PlateRef> plates;
    QList<ResponceZelkOrgs> zelkOrgs;
    RECORD(error, messagePopUp, isReload, storiesBundles, categories, plates, zelkOrgs)
};

struct ResponceGetFavoritePlates {
    Refusal error;
    QList<PlateRef> plates;
    RECORD(error, plates)
};
