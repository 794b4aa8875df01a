#pragma once

#include "engine/data/record.h"

struct UserInfoContactsResponce {
    enum Type { Phone, Telegram, WhatsApp, Instagram, Vk, TikTok };
    int type = Phone;
    /// The number, or the address that the button opens.
    QString data;
    QString additionalData;
    RECORD(type, data, additionalData)
};

/// The brand's contacts and articles. An article is a web address, or its text with "<br>" for line breaks.
struct UserInfoResponce {
    Refusal error;
    QString bonuses;
    QString deliveryAndPayment;
    QString privacyPolicy;
    QString bonusesInfo;
    QString reserveTableUrl;
    QList<UserInfoContactsResponce> contacts;
    RECORD(error, bonuses, deliveryAndPayment, privacyPolicy, bonusesInfo, reserveTableUrl, contacts)
};
