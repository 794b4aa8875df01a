#pragma once

#include "checkout/bill/bill_records.h"
#include "engine/time/worker.h"
#include "engine/widgets/picture.h"
#include "foundation/settings/universal_settings.h"

/// Shows the camera's picture, reads a table's QR code from it and looks the bill up.
class QRScanner : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(QRScanner)
public:
    /// `Found` lasts until the look-up is answered; `Stopped` until the next start.
    enum State { Unavailable, Scanning, Found, Stopped };
    Q_ENUM(State)

    SCENE_REF(Picture, renderer)
    /// Holds the number "QRScanType".
    SCENE_REF(UniversalSettings, settings)
    SCENE_STATE(State, state, Unavailable)
    /// Why the camera is unavailable.
    SCENE_STATE(QString, warningLable)

    Q_INVOKABLE void Restart();

signals:
    void OnQRScanEnd(const QString& text);
    void billFound(const GetOrderCrmResponse& bill);

protected:
    void onShown() override { Restart(); }
    void onFrame(double frameTime) override;
    void onHidden() override { stop(); }

private:
    Routine GetQRCode();
    void GoNext();
    void refuse(const QString& reason);
    void stop();

    QString QrCode;
    Worker m_decoder;
    /// Tells the answer for this scan from that for one which the customer has left.
    int m_scan = 0;
};
