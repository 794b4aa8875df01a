import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// All that a dish window scrolls: pictures, title, portions, options, facts and recommendations.
Node {
    id: root
    readonly property alias details: details
    readonly property alias look: look
    readonly property alias scroll: list.scroll
    readonly property alias offset: list.offset
    property real pictureHeight: 340
    // A picture with margins is a rounded card; one without runs under the text's rounded edge.
    property real pictureMargin: 0
    readonly property real overlap: pictureMargin ? 0 : 24
    // Where the text begins.
    readonly property real textTop: pager.pageCount ? pictureHeight - overlap : 48

    component Block: Node {
        default property alias content: inside.data
        property alias title: title.text
        property alias titleKey: title.key
        property real margin: 16
        property alias titleGap: title.y
        width: parent.width
        height: inside.y + inside.height

        RowText { id: title; active: !!text; x: 16; width: parent.width - 32; size: 18 }
        Column { id: inside; x: parent.margin; y: title.active ? title.y + title.height + 8 : 0; width: parent.width - 2 * x }
    }
    component Nutrient: Column {
        property alias value: value.text
        property alias key: unit.key
        width: parent.width / 4
        spacing: 2

        RowText { id: value; width: parent.width; height: 20; align: Text.AlignHCenter; maxLines: 1; shrinks: true }
        Caption { id: unit; width: parent.width; align: Text.AlignHCenter; size: 12; maxLines: 1; shrinks: true }
    }

    PlateWindowSettings { id: look }
    DishDetails {
        id: details
        settings: look
        scrollContent: list.scroll
        swipePictures: pager.swipe
        sizeSelectorScript: sizes.selector
        massSelectorScript: masses.selector
        compositionScript: composition
        modifiersScript: options
        caloriesScript: nutrition
        allergenesScript: allergens
        recomendationsScript: recommendations
    }

    ScrollView {
        id: list
        anchors.fill: parent

        Pager {
            id: pager
            name: "DishPictures"
            active: pageCount > 0
            x: root.pictureMargin
            width: root.width - 2 * x
            height: root.pictureHeight

            RemotePicture { radius: root.pictureMargin ? 20 : 0 }
        }
        Rectangle {
            visible: pager.pageCount > 1
            x: (root.width - width) / 2
            y: root.textTop - 28
            width: dots.width + 12
            height: 16
            radius: 8
            color: Theme.overlay

            Row {
                id: dots
                anchors.centerIn: parent
                spacing: 4

                Repeater {
                    model: pager.pageCount
                    Rectangle { required property int index; width: 6; height: 6; radius: 3; color: Theme.overlayText; opacity: index === pager.currentPage ? 1 : 0.45 }
                }
            }
        }
        Panel { y: root.textTop; width: root.width; height: 2 * radius; radius: 24 }
        // The cards are surfaces themselves, so they stand on the page.
        Rectangle { visible: recommended.active; y: blocks.y + recommended.y + 4; width: root.width; height: blocks.y + blocks.height - y; color: Theme.page }
        Column {
            id: blocks
            y: root.textTop
            width: root.width
            topPadding: 20
            bottomPadding: 24
            spacing: 20

            Item {
                x: 16
                width: parent.width - 32
                height: title.height + (mass.active ? mass.height + 4 : 0)

                TitleText {
                    id: title
                    name: "DishTitle"
                    y: look.massFollowsTitle ? 0 : parent.height - height
                    width: parent.width
                    align: look.titleAlignment
                    size: look.hasLargeTitle ? 26 : 22
                    text: details.plateTitle
                }
                BodyText {
                    id: mass
                    name: "DishMass"
                    active: !!text
                    y: look.massFollowsTitle ? title.height + 4 : 0
                    width: parent.width
                    align: look.titleAlignment
                    text: details.plateMass
                    color: Theme.textSecondary
                }
            }
            PortionBar { id: sizes; x: 16; width: parent.width - 32 }
            PortionBar { id: masses; x: 16; width: parent.width - 32 }
            Block {
                title: composition.compositionTitleText

                CompositionScript { id: composition }
                BodyText { width: parent.width; text: composition.compositionText; color: Theme.textSecondary; lineHeight: 1.15 }
            }
            Block {
                ModifiersBundleManager { id: options; plainGroups: plainGroups; pictureGroups: pictureGroups; modifiersList: [1, 2] }
                RowPool {
                    id: plainGroups
                    container: groups
                    OptionGroup { id: rows; optionTemplate: OptionRow { singleChoice: rows.singleChoice } }
                }
                RowPool {
                    id: pictureGroups
                    container: groups
                    OptionGroup { id: tiles; shownAtFirst: 6; spacing: 8; optionTemplate: OptionTile { singleChoice: tiles.singleChoice } }
                }
                Column { id: groups; width: parent.width; spacing: 20 }
            }
            Block {
                name: "Nutrition"

                CaloriesScript { id: nutrition }
                Card {
                    padding: 12
                    color: Theme.field

                    Row {
                        width: parent.width

                        Nutrient { key: "PlateWindow/Calories"; value: nutrition.caloriesText }
                        Nutrient { key: "PlateWindow/Proteins"; value: nutrition.proteinsText }
                        Nutrient { key: "PlateWindow/Fats"; value: nutrition.fatsText }
                        Nutrient { key: "PlateWindow/Carbohydrates"; value: nutrition.carbosText }
                    }
                }
            }
            Block {
                titleKey: "PlateWindow/Allergens"

                AllergenesScript { id: allergens; allergenesList: allergenChips }
                Flow {
                    width: parent.width
                    spacing: 8

                    RowPool {
                        id: allergenChips

                        Panel {
                            width: allergen.width + 24
                            height: 32
                            color: Theme.field
                            BodyText { id: allergen; anchors.centerIn: parent; size: 14 }
                        }
                    }
                }
            }
            Block {
                id: recommended
                name: "Recommendations"
                titleKey: "PlateWindow/Recommended"
                titleGap: 24
                margin: 0

                RecomendationsScript { id: recommendations; contentScroll: strip.scroll; platesList: cards.rows }
                ScrollView {
                    id: strip
                    width: parent.width
                    height: 280
                    horizontal: true
                    endPadding: 16

                    Row { x: 16; y: 4; LongList { id: cards; horizontal: true; scroll: strip.scroll; spacing: 8; DishCard {} } }
                }
            }
        }
    }
    Rectangle {
        id: cover
        anchors.fill: parent
        color: Theme.surface
        opacity: 0
        visible: opacity > 0
        states: State { name: "covering"; when: details.loadingBack; PropertyChanges { target: cover; opacity: 1 } }
        transitions: Transition { from: "covering"; Ease { property: "opacity"; duration: 220 } }
    }
}
