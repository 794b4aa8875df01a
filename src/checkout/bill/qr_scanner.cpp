/*
 * Runs one scan as a coroutine: wait for camera permission, start the camera, decode frames until
 * a text is found, then look the bill up. Progress lives in `state`, which also decides whether
 * the frame handler refreshes the picture. Leaving or restarting goes through one stop routine
 * that raises the scan number, so a late answer to an earlier look-up is dropped. A refusal shows
 * a message whose button starts a new scan.
 */
#include "checkout/bill/qr_scanner.h"

#include "checkout/bill/bill_connector.h"
#include "checkout/bill/table_code.h"
#include "engine/text/localisation.h"
#include "foundation/shell/message_pop_up.h"
#include "platform/media/camera.h"
#include "platform/media/qr_decoder.h"

namespace {
constexpr QSize wantedFrameSize(1024, 1024);
constexpr double focusSeconds = 1;
constexpr double foundSeconds = 1.2;
constexpr int framesPerDecoding = 60;
} // namespace

void QRScanner::Restart()
{
    stop();
    renderer->setTexture({});
    startRoutine(GetQRCode());
}

Routine QRScanner::GetQRCode()
{
    Camera& camera = service<Camera>();
    state = Unavailable;
    if (!camera.hasPermission()) {
        warningLable = localised("QRScan/NeedPermission", "Необходимо предоставить доступ к камере устройства");
        camera.requestPermission();
        while (!camera.hasPermission())
            co_await nextFrame();
    }
    camera.start(wantedFrameSize);
    if (!camera.isPlaying()) {
        warningLable = localised("QRScan/NoCam", "Камера на устройстве не найдена");
        co_return;
    }
    warningLable = QString();
    state = Scanning;
    co_await waitSeconds(focusSeconds);

    // Frames 0, 60, 120 and so on start a decoding, provided the previous one has ended. The
    // decoder's callback fills QrCode, and that ends the loop.
    for (int frame = 0; QrCode.isEmpty(); ++frame) {
        if (frame % framesPerDecoding == 0 && !m_decoder.isBusy())
            m_decoder.run([picture = camera.frame()] { return decodeQrCode(picture); },
                          [this](const QString& text) { QrCode = text; });
        co_await nextFrame();
    }
    state = Found;
    emit OnQRScanEnd(QrCode);
    co_await waitSeconds(foundSeconds);
    camera.stop();
    GoNext();
}

void QRScanner::onFrame(double)
{
    if (state != Scanning)
        return;
    const QImage frame = service<Camera>().frame();
    // Equal cache keys mean the same image, so a screen that refreshes faster than the camera does
    // not set the texture again.
    if (frame.cacheKey() != renderer->texture().cacheKey())
        renderer->setTexture(frame);
}

void QRScanner::GoNext()
{
    const TableCode code = TableCode::parse(QrCode);
    const auto* scanType = settings->GetSetting<SettingInt>("QRScanType");
    if (scanType && code.orgId.isEmpty()) {
        refuse({});
        return;
    }
    const auto dataType = QRDataType(scanType ? scanType->targetInt : -1);
    if (dataType != QRDataType::NoTableId && dataType != QRDataType::withTableID) {
        state = Stopped;
        return;
    }
    ApiConnector::CRMGetOrder(
        this, dataType, code.orgId, code.orderId, code.tableId,
        [this, scan = m_scan](const GetOrderCrmResponse& bill) {
            // stop() has raised m_scan if the customer left or restarted meanwhile; this answer
            // must then change neither the state nor the screen.
            if (scan != m_scan)
                return;
            state = Stopped;
            emit billFound(bill);
        },
        [this, scan = m_scan](const QString& reason) {
            if (scan == m_scan)
                refuse(reason);
        });
}

void QRScanner::refuse(const QString& reason)
{
    state = Stopped;
    ShowMessage::instance()->Show(reason.isEmpty() ? localised("QRScan/IncorrectQR", "Неверный QR") : reason,
                                  localised("Comon/Error", "Ошибка"), localised("Comon/Ok", "ОК"),
                                  [this] { Restart(); });
}

void QRScanner::stop()
{
    ++m_scan;
    stopAllRoutines();
    m_decoder.cancel();
    service<Camera>().stop();
    // An old text left here would end the next scan's loop before its first decoding.
    QrCode.clear();
}
