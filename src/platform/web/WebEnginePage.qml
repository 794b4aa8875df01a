import QtQuick
import QtWebEngine

// The only file that names the web engine, so that the engine is loaded with the first page and no sooner.
// The default profile is off the record: nothing reaches the disk.
WebEngineView {
    required property var page // the WebPage that takes every decision

    function openAddress(address) { url = address }
    function openHtml(html, base) { loadHtml(html, base) }
    function run(script, ticket) { runJavaScript(script, result => page.finishScript(ticket, result)) }
    function clearCache() { profile.clearHttpCache() }
    function inject(source) {
        const script = WebEngine.script()
        script.sourceCode = source
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = WebEngineScript.MainWorld
        script.runsOnSubFrames = true
        userScripts.insert(script)
    }
    function refuse(dialog) {
        dialog.accepted = true
        dialog.dialogReject()
    }

    anchors.fill: parent
    settings.autoLoadIconsForPage: false
    settings.javascriptCanOpenWindows: true
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadStartedStatus)
            page.startLoad()
        else if (load.status === WebEngineView.LoadSucceededStatus)
            page.finishLoad()
        else
            page.failLoad(load.errorCode, load.errorString)
    }
    onRenderProcessTerminated: page.crash()
    onJavaScriptConsoleMessage: (level, message) => page.readConsole(message)
    onNavigationRequested: request => {
        if (!page.allowsNavigation(request.url, request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation,
                                   request.isMainFrame))
            request.reject()
    }
    onUrlChanged: page.moveTo(url)
    onNewWindowRequested: request => page.openWindow(request.requestedUrl)

    // A browser's own menus and dialogs have no place inside the app.
    onContextMenuRequested: request => request.accepted = true
    onTouchSelectionMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    onJavaScriptDialogRequested: request => refuse(request)
    onAuthenticationDialogRequested: request => refuse(request)
    onFileDialogRequested: request => refuse(request)
    onColorDialogRequested: request => refuse(request)
}
