#include "platform/web/web_setup.h"

#include <QCoreApplication>
#include <QSurfaceFormat>

#include <unistd.h>

void prepareForWebViews()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The shared context is made with the default format; the scene's window, which draws through it, clips by the
    // stencil.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);

    // The engine refuses to start its sandbox as root; everyone else keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    const QByteArrayList flags{
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
        // A page may report every move of a finger by navigating; the engine would stop after 200 quick ones.
        "--disable-ipc-flooding-protection",
        // A page with no text or picture would ignore touches for its first half second.
        "--disable-features=PaintHolding",
        "--disable-pinch",
    };
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(' ').trimmed());
}
