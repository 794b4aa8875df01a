import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

Screen {
    readonly property alias window: article
    name: "ArticleScreen"

    ArticleWindow { id: article; scrollPanel: page.scroll }

    Header { id: header; title: article.backButtonText; onBack: article.Close() }
    ScrollView {
        id: page
        anchors { fill: parent; topMargin: header.height }
        endPadding: 24
        Column {
            x: 16
            width: parent.width - 32
            spacing: 12
            LoyaltyLevels { active: article.showsLoyalityLevels }
            Card {
                BodyText { name: "ArticleBody"; width: parent.width; text: article.bodyText; lineHeight: 1.25; OpenHyperlinks {} }
            }
            ActionButton { active: !!text; text: article.buttonText; onClicked: article.OpenURL() }
        }
    }
}
