import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

Sheet {
    id: sheet
    readonly property alias script: rating
    name: "RatingSheet"
    speed: 7

    RateOrderSettings { id: settings }
    RateOrderScript {
        id: rating
        settings: settings
        sheet: sheet.movement
        stars: [one.glyph, two.glyph, three.glyph, four.glyph, five.glyph]
        options: options
        inputComment: comment
    }
    AdaptiveForKeyboard { selfRect: sheet.frame; coveredHeight: 76 }

    component Star: IconButton {
        required property int number
        name: "Star" + number
        width: 56
        icon: "star"
        iconSize: 48
        onClicked: rating.SelectStar(number)
    }

    Column {
        x: 16
        width: parent.width - 32
        topPadding: 8
        bottomPadding: 16
        spacing: 12

        SectionText { width: parent.width; align: Text.AlignHCenter; text: rating.titleText }
        BodyText { width: parent.width; align: Text.AlignHCenter; text: rating.subtitleText; color: Theme.textSecondary }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            Star { id: one; number: 1 }
            Star { id: two; number: 2 }
            Star { id: three; number: 3 }
            Star { id: four; number: 4 }
            Star { id: five; number: 5 }
        }
        Flow {
            visible: options.count > 0
            width: parent.width
            spacing: 8
            RowPool {
                id: options
                Chip {
                    text: option.text
                    selected: option.isSelected
                    onClicked: option.PressSelf()
                    RateOptionScript { id: option }
                }
            }
        }
        Field { id: comment; name: "RatingComment"; active: rating.targetStars > 0; multiline: true; height: 88; placeholderKey: "RateOrder/Comment" }
        ActionButton { name: "RateButton"; kind: rating.targetStars > 0 ? ActionButton.Primary : ActionButton.Secondary; text: rating.buttonText; busy: rating.isSending; onClicked: rating.PressRateButton() }
    }
}
