#pragma once

#include "demo/core/content.h"
#include "demo/core/reply.h"
#include "demo/model/world.h"
#include "demo/request.h"

namespace demo {

/// A request being answered, with what its handler needs at hand.
struct Call {
    const Request& request;
    World& world;
    Customer& customer; ///< the guest where no token is asked for
    QString rest;       ///< what follows the path of a route that ends in a slash

    QString field(const QString& name) const { return request.field(name); }
    int number(const QString& name) const { return field(name).toInt(); }
    bool flag(const QString& name) const { return field(name) == "1"; }

    QString language() const;
    QString text(const QJsonValue& forms) const { return translate(forms, language()); }
    /// A choice's name: a place's in the language asked for, an address as it was written.
    QString choiceName(const DeliveryChoice& choice) const;
    double money(const QJsonValue& roubles) const { return world.brand.money(roubles.toDouble()); }
    /// The address of a picture described as "style hue emoji…".
    QString picture(const QJsonValue& art) const;
    /// Half-hour slots within opening hours, from an hour from now, over this many days.
    QJsonArray timeSlots(int days) const;
    /// A page of the data folder inside the common frame, with its {{marks}} filled in.
    Reply page(const QString& name, const QMap<QString, QString>& marks = {}) const;
};

enum class Access { Anyone, GuestOrCustomer, Customer };

struct Route {
    QString method;
    QString path;
    std::function<Reply(Call&)> answer;
    Access access = Access::GuestOrCustomer;
};

using Routes = QList<Route>;

QJsonObject done();
QJsonObject refusal(const QString& message = {});

} // namespace demo
