#pragma once

#include <QObject>

#include <functional>

/// The device's subscription to push notifications.
class PushClient : public QObject {
    Q_OBJECT
public:
    virtual void initialise(const QString& appId) = 0;
    /// `done` runs when the customer has answered; a grant is told by permissionChanged.
    virtual void requestPermission(QObject* owner, std::function<void()> done) = 0;
    /// Empty while the device is not subscribed.
    virtual QString subscriptionId() const = 0;

signals:
    void permissionChanged(bool granted);
};

/// A desktop has no push service, so it never subscribes.
class DesktopPushClient : public PushClient {
public:
    void initialise(const QString&) override {}
    void requestPermission(QObject* owner, std::function<void()> done) override;
    QString subscriptionId() const override { return {}; }
};
