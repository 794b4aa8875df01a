/*
 * Exercises the web view against a local HTTP server and inline pages. The fixture registers a few
 * address schemes and collects the addresses that the view intercepts, while spies count finished
 * and failed loads. Tests load a page, let pending work settle, then compare addresses, signals,
 * script results and pixels. Much of it is about what must not arrive: reports of a replaced page,
 * of another view, or beyond the length limit.
 */
#include "platform/item_window.h"
#include "platform/web/web_view.h"
#include "support/raw_http_server.h"

#include <QSignalSpy>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WebViewTest : public ItemWindow<WebView> {
protected:
    WebViewTest()
    {
        view.setSchemes({"cryptogram", "error", "redirect", "bank100000000999", "Touch"});
        QObject::connect(&view, &WebView::intercepted, [this](const QString& address) { addresses << address; });
    }

    void show(const QString& html)
    {
        view.loadHtml(html);
        settle();
    }

    QVariant run(const QString& script)
    {
        QVariant result;
        // The result arrives later through the callback, so settle() comes before the return. It
        // stays invalid if the script gives no value.
        view.runScript(script, &view, [&](const QVariant& value) { result = value; });
        settle();
        return result;
    }

    bool waitForAddresses(int count)
    {
        return waitUntil([&] { return addresses.size() >= count; });
    }

    bool waitForColor(QPoint point, const QColor& color)
    {
        // Polled, because a page may be painted only some time after its load has finished.
        return waitUntil([&] { return colorAt(point) == color.rgb(); });
    }

    static QByteArray page(const QByteArray& html)
    {
        return RawHttpServer::answer(200, html, "Content-Type: text/html\r\n");
    }

    WebView& view = *item;
    RawHttpServer server;
    QStringList addresses;
    QSignalSpy finished{&view, &WebView::loadFinished};
    QSignalSpy failed{&view, &WebView::loadFailed};
};

TEST_F(WebViewTest, ShowsAPageRunsScriptsInItAndBlanksIt)
{
    // The engine's view is not created until something is loaded.
    EXPECT_THAT(view.childItems(), IsEmpty());
    server.handler = RawHttpServer::always(page("<body style='background: #00f'><script>alert('hello')</script>"));
    view.load(server.url());
    settle();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(waitForColor({200, 200}, Qt::blue));
    EXPECT_EQ(run("innerWidth + '?' + innerHeight").toString(), "400?400");
    // A script that throws gives an invalid value and does not hang the caller.
    EXPECT_FALSE(run("missing()").isValid());
    EXPECT_EQ(server.requests.size(), 1) << "no icon is looked up";
    const QQuickItem* engineView = view.childItems().value(0)->childItems().value(0);
    EXPECT_TRUE(engineView->property("profile").value<QObject*>()->property("offTheRecord").toBool());
    view.clearCache();

    view.blank();
    // Checked without waiting: blank() has to hide the page at once.
    EXPECT_EQ(colorAt({200, 200}), QColor(Qt::magenta).rgb());

    view.setTransparent(true);
    show("<div style='width: 50px; height: 50px; background: #0f0'></div>");
    EXPECT_TRUE(waitForColor({30, 30}, Qt::green));
    // The page has no background of its own, so the window shows through beside the green square.
    EXPECT_EQ(colorAt({200, 200}), QColor(Qt::magenta).rgb());
}

TEST_F(WebViewTest, InterceptedAddressesArriveOnceAndExactlyAsWritten)
{
    // Mixed case, "+", "==", braces and quotes are what URL parsing would change; the addresses
    // have to arrive as the page wrote them.
    const QStringList written{"cryptogram://01AbC+d/EfG==", R"(error://{"cvv":"Bad x"})", "redirect://ABC123",
                              "redirect://123456", "bank100000000999://Pay?Sum=1"};
    show("<a id=link></a>");
    for (const QString way : {"location.href = '%1'", "window.open('%1')", "link.href = '%1'; link.click()"}) {
        for (const QString& address : written)
            run(way.arg(address));
        // Neither a scheme that was not registered nor a console message that looks like a report
        // may add an address.
        run("location.href = 'bank100000001000://other'; console.log('redirect://logged')");
        // Taking the list out with exchange leaves it empty for the next way.
        EXPECT_EQ(std::exchange(addresses, {}), written) << way.toStdString();
    }

    // Each assignment replaces a navigation that has hardly begun, yet none of the 500 reports may
    // be lost.
    run("for (let move = 0; move < 500; ++move) location.href = 'touch://' + move");
    EXPECT_TRUE(waitForAddresses(500));
    EXPECT_EQ(failed.count(), 0);

    // Beyond the ceiling a report is dropped, however it is made; the next one arrives.
    addresses.clear();
    const QString longest = "cryptogram://" + QString(WebView::longestReport - 13, 'A');
    for (const QString way : {"location.href = '%1'", "window.open('%1')"})
        run(way.arg(longest + "A"));
    // The 20 MiB text is built inside the page, so the script itself stays short.
    run(QString("window.open('cryptogram://' + 'B'.repeat(%1))").arg(20 << 20));
    run(QString("location.href = '%1'").arg(longest));
    EXPECT_TRUE(waitForAddresses(1));
    settle();
    // Compared as a plain bool, so that a failure prints the number of reports and not their huge
    // text.
    EXPECT_TRUE(addresses == QStringList{longest}) << addresses.size() << " reports";
}

TEST_F(WebViewTest, AViewOutsideAnyWindowAnswersFromAFetchedScriptAndToItsOwnListenerOnly)
{
    show("");
    auto hidden = makeItem();
    hidden->setParentItem(nullptr);
    hidden->setSize({0, 0});
    hidden->setSchemes({"cryptogram"});
    QString answer;
    QObject::connect(hidden.get(), &WebView::intercepted, [&](const QString& address) {
        answer = address;
        // The listener destroys the view in the middle of its own signal, which the view has to
        // survive.
        hidden.reset();
    });
    server.handler = RawHttpServer::always(RawHttpServer::answer(200, "const secret = 'AbC'"));
    // Scripts run in order, so the inline one waits for the fetched one and can use its constant.
    hidden->loadHtml("<script src='" + server.url() +
                     "'></script><script>location = 'cryptogram://' + secret</script>");
    settle();
    EXPECT_EQ(answer, "cryptogram://AbC");
    // The fixture's view has registered the same scheme, but must hear nothing of it.
    EXPECT_THAT(addresses, IsEmpty());
}

TEST_F(WebViewTest, AnHttpRedirectToAnInterceptedSchemeIsReportedToo)
{
    server.handler = RawHttpServer::always(RawHttpServer::answer(302, {}, "Location: redirect://close/AbC\r\n"));
    view.setVisible(false);
    view.load(server.url());
    settle();
    EXPECT_THAT(addresses, ElementsAre("redirect://close/AbC"));
    // The navigation ends without a page, but an intercepted address does not count as a failed
    // load.
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(WebViewTest, APageThatWasReplacedReportsNothingMore)
{
    show("first");
    // The page is replaced before the script can report, so neither its callback nor its address
    // may arrive.
    view.runScript("location = 'redirect://first'", &view, [](const QVariant&) { ADD_FAILURE(); });
    view.load(server.url("/never-answered"));
    ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
    // The old page is gone already, although the new one has not been answered.
    EXPECT_EQ(colorAt({200, 200}), QColor(Qt::magenta).rgb());

    finished.clear();
    show("<script>location = 'redirect://Last'</script>");
    EXPECT_THAT(addresses, ElementsAre("redirect://Last"));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(WebViewTest, ReportsWhatCannotBeLoaded)
{
    // Closes the connection without an answer, so the first address fails on the network. The
    // others are not web addresses, and each must still report exactly one failure.
    server.handler = [](QTcpSocket& socket, const QByteArray&) { socket.close(); };
    for (const QString& address : QStringList{server.url(), "file:///etc/passwd", "javascript:1", ""}) {
        failed.clear();
        view.load(address);
        settle();
        EXPECT_EQ(failed.count(), 1) << address.toStdString();
    }
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(WebViewTest, LinksOpenInTheViewUnlessTheyAreExternal)
{
    server.handler = RawHttpServer::always(page("linked"));
    QSignalSpy external(&view, &WebView::externalLinkRequested);
    for (const bool leaves : {true, false}) {
        for (const QString target : {"_self", "_blank"}) {
            view.setExternalLinks(leaves);
            show("<a id=link href='" + server.url() + "' target=" + target + ">link</a>");
            external.clear();
            finished.clear();
            view.runScript("link.click()");
            // Either outcome ends the wait: the link is handed out, or its page is loaded here.
            ASSERT_TRUE(waitUntil([&] { return external.count() + finished.count() > 0; }));
            // The text tells which page is shown: "link" is the one with the link, "linked" is the
            // server's.
            EXPECT_EQ(run("document.body.innerText").toString(), leaves ? "link" : "linked");
            EXPECT_EQ(external.count(), leaves ? 1 : 0);
        }
    }
}

TEST_F(WebViewTest, TheMouseCanReachThePageAsAFinger)
{
    view.setTouchFromMouse(true);
    view.setPosition({50, 100});
    show(R"(<script>
        for (const type of ['touchstart', 'touchmove', 'touchend'])
            addEventListener(type, ({changedTouches: [touch]}) =>
                location = `touch://${type}?${touch.clientX}&${touch.clientY}`)
        </script>)");

    // The view stands at (50, 100), so the window's (60, 120) is (10, 20) in the page. The later
    // point (20, 220) becomes (-30, 120): the finger is followed beyond the view's edge.
    QTest::mousePress(&window, Qt::LeftButton, {}, {60, 120});
    // Waiting after each step lets the page report one event before the next is sent.
    ASSERT_TRUE(waitForAddresses(1));
    QTest::mouseMove(&window, {20, 220});
    ASSERT_TRUE(waitForAddresses(2));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {20, 220});
    ASSERT_TRUE(waitForAddresses(3));
    EXPECT_THAT(addresses,
                ElementsAre("touch://touchstart?10&20", "touch://touchmove?-30&120", "touch://touchend?-30&120"));
}

} // namespace
