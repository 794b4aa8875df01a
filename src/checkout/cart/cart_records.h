#pragma once

#include "catalogue/menu/catalogue_records.h"

struct CartServerResponcePlateGift {
    int id = 0;
    QString name;
    QString picture_url;
    RECORD(id, name, picture_url)
};

/// A line of the cart. Edits name it by its dish, options, mass, price and origin; only a comment goes by `id`.
struct CartServerResponcePlate {
    int id = 0;
    int plateID = 0;
    int count = 0;
    /// Of one piece; in bonus points when `isForBonuses`.
    double price = 0;
    QString modifiers;
    QString mass;
    QString comment;
    bool needToDelete = false;
    bool cannotOrderNow = false;
    bool isForBonuses = false;
    bool isFromRecomendations = false;
    bool canHaveSale = false;
    int maxCount = 0;
    QString plateName;
    QString thumbnailPicture;
    QList<CartServerResponcePlateGift> gifts;
    RECORD(id, plateID, count, price, modifiers, mass, comment, needToDelete, cannotOrderNow, isForBonuses,
           isFromRecomendations, canHaveSale, maxCount, plateName, thumbnailPicture, gifts)
};

struct CartServerResponceTimeList {
    QString datetime;
    bool isNow = false;
    RECORD(datetime, isNow)
};

/// Something that is counted beside the dishes.
struct CartCounter {
    int id = 0;
    QString title;
    int maxCount = 0;
    int count = 0;
    RECORD(id, title, maxCount, count)
};
using CartServerResponceAdditions = CartCounter;
using CartServerResponceCutlery = CartCounter;

struct CartServerResponcePriceSteps {
    double minPrice = 0;
    double deliveryPrice = 0;
    RECORD(minPrice, deliveryPrice)
};

struct CartServerResponceRecomendation {
    int plateID = 0;
    bool isHaveInCart = false;
    QString name;
    QString thumbnailPicture;
    double price = 0;
    QString mass;
    RECORD(plateID, isHaveInCart, name, thumbnailPicture, price, mass)
};

struct CartServerResponceGift {
    int id = 0;
    QString name;
    /// The cart sum that earns it.
    int price = 0;
    bool is_always_show = false;
    RECORD(id, name, price, is_always_show)
};

struct CartServerResponceSavedCard {
    int id = 0;
    QString cardMask;
    QString cardType;
    RECORD(id, cardMask, cardType)
};

struct CartServerResponcePaymentType {
    /// 0 cash, 1 card on receipt, 2 online.
    int paymentType = 0;
    QString name;
    bool isNeedToChangeCash = false;
    bool isOnlinePayment = false;
    RECORD(paymentType, name, isNeedToChangeCash, isOnlinePayment)
};

/// The answer of most edits; only the check of a promo code fills more than `error`.
struct CartServerResponcePromocode {
    int minPrice = 0;
    bool isHave = false;
    bool isMaxLimit = false;
    Refusal error;
    RECORD(minPrice, isHave, isMaxLimit, error)
};

/// The cart as the server keeps and prices it.
struct CartServerResponce {
    /// When not 0, a total above it must be paid online.
    int onlyPayOnlineWhen = 0;
    Refusal error;
    /// "now" or "yyyy-MM-dd HH:mm".
    QString orderDateTime;
    QString orderComment;
    int deliveryType = 0;
    QString addressName;
    bool canOrderFromHere = false;
    bool isClosed = false;
    bool canPreorder = false;
    QList<CartServerResponceTimeList> allowedOrderTimeList;
    /// Shared with the line views, which change a count ahead of the server's answer.
    QList<std::shared_ptr<CartServerResponcePlate>> plates;
    double platesPrice = 0;
    QList<CartServerResponceAdditions> additions;
    int canAddForFree = 0;
    int additionsCount = 0;
    double additionsPrice = 0;
    bool isHaveMultipleGifts = false;
    QList<CartServerResponceCutlery> cutlery;
    double orderMinPrice = 0;
    /// The pick-up and the personal discount are percentages.
    double localOrderSale = 0;
    double personalSale = 0;
    QString personalSaleMessage;
    bool isOnlyForOnlinePayment = false;
    /// In minutes.
    int orderDeliveryTime = 0;
    double deliveryPrice = 0;
    QList<CartServerResponcePriceSteps> deliveryPriceSteps;
    QList<CartServerResponceRecomendation> recomendations;
    /// Cutlery that is sold like a dish.
    QList<CartServerResponceRecomendation> pelmarCutlery;
    bool isCanPayByBonuses = false;
    bool isCanGetBonuses = false;
    bool isPayingByBonuses = false;
    double bonusesToPay = 0;
    double maxBonusesToPay = 0;
    double bonusesToGet = 0;
    double userBonuses = 0;
    bool havePlateForBonuses = false;
    int giftLowestPrice = 0;
    bool canHaveGift = false;
    bool activatedGift = false;
    QString activatedGiftIDs;
    /// Names and pictures of several gifts are separated by '|', here and for the promo code.
    QString activatedGiftName;
    QString activatedGiftImages;
    int giftMinPrice = 0;
    QString availableGiftPicture;
    bool availableGifts = false;
    QList<CartServerResponceGift> availableGiftList;
    bool canHavePromocode = false;
    QString promocode;
    /// 0 none, 1 or 2 a discount, 3 a gift.
    int promocodeType = 0;
    double promocodeSale = 0;
    QString promocodeGift;
    QString promocodeGiftPicture;
    QString lastOrderName;
    QString lastOrderPhone;
    QString lastOrderEmail;
    int lastOrderPaymentType = 0;
    /// The merchant at the card provider.
    QString publicId;
    QString applePayUrl;
    QList<CartServerResponceSavedCard> savedCards;
    QList<CartServerResponcePaymentType> orderPaymentTypes;
    QString onlineBankType;
    QString onlineBankToken;
    bool canOrder = false;
    double totalPrice = 0;
    double saleTotalPrice = 0;
    QList<PlateRef> bonusesPlates;
    RECORD(onlyPayOnlineWhen, error, orderDateTime, orderComment, deliveryType, addressName, canOrderFromHere, isClosed,
           canPreorder, allowedOrderTimeList, plates, platesPrice, additions, canAddForFree, additionsCount,
           additionsPrice, isHaveMultipleGifts, cutlery, orderMinPrice, localOrderSale, personalSale,
           personalSaleMessage, isOnlyForOnlinePayment, orderDeliveryTime, deliveryPrice, deliveryPriceSteps,
           recomendations, pelmarCutlery, isCanPayByBonuses, isCanGetBonuses, isPayingByBonuses, bonusesToPay,
           maxBonusesToPay, bonusesToGet, userBonuses, havePlateForBonuses, giftLowestPrice, canHaveGift, activatedGift,
           activatedGiftIDs, activatedGiftName, activatedGiftImages, giftMinPrice, availableGiftPicture, availableGifts,
           availableGiftList, canHavePromocode, promocode, promocodeType, promocodeSale, promocodeGift,
           promocodeGiftPicture, lastOrderName, lastOrderPhone, lastOrderEmail, lastOrderPaymentType, publicId,
           applePayUrl, savedCards, orderPaymentTypes, onlineBankType, onlineBankToken, canOrder, totalPrice,
           saleTotalPrice, bonusesPlates)

    bool isDelivery() const { return deliveryType == 1; }
    bool isForNow() const { return orderDateTime == "now"; }
};
