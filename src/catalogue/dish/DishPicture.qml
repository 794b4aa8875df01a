import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// A card's picture with the tags, the discount and the favourite mark on it.
RemotePicture {
    id: root
    required property PlateScript card
    property bool showsWords: card.tagsType === 0

    component Tag: Rectangle {
        id: tag
        property alias icon: glyph.icon
        property alias tint: glyph.color
        property alias key: word.key
        property bool showsWord
        width: showsWord ? word.x + word.width + 8 : height
        height: 22
        radius: 11
        color: Theme.surface

        Icon { id: glyph; x: tag.showsWord ? 6 : 4; y: 4; size: 14 }
        Label { id: word; visible: tag.showsWord; x: 23; y: 4; font: Theme.smallFont; color: Theme.text }
    }

    Column {
        x: 8; y: 8
        spacing: 4
        Tag { visible: root.card.isHit; showsWord: root.showsWords; icon: "star"; tint: Theme.accent; key: "Plate/Hit" }
        Tag { visible: root.card.isNew; showsWord: root.showsWords; icon: "auto_awesome"; tint: Theme.accent; key: "Plate/New" }
        Tag { visible: root.card.isSpicy; showsWord: root.showsWords; icon: "whatshot"; tint: Theme.accent; key: "Plate/Spicy" }
        Tag { visible: root.card.isSeason; showsWord: root.showsWords; icon: "eco"; tint: Theme.success; key: "Plate/Season" }
    }
    Panel {
        name: "FavouriteMark"
        visible: root.card.isFavorite
        x: root.width - 34; y: 8
        width: 26; height: 26; radius: 13
        Icon { x: 5; y: 6; size: 16; icon: "favorite"; color: Theme.accent }
    }
    Badge { visible: !!text; x: root.width - width - 8; y: root.height - 30; height: 22; text: root.card.saleText }
}
