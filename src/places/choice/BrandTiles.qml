import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

// The sub-brands' logos, two to a row; `brands.Init` fills it.
ScrollView {
    readonly property alias brands: brands

    endPadding: 16

    BrandsScript { id: brands; tiles: tiles }

    Grid {
        x: 16
        width: parent.width - 32
        columns: 2
        spacing: 12

        RowPool {
            id: tiles

            Button {
                name: "BrandTile"
                width: (parent.width - 12) / 2
                height: width
                scale: pressed ? 0.96 : 1
                onClicked: tile.Select()

                Behavior on scale { Ease {} }
                BrandScript { id: tile; logoImage: logo.loader }
                RemotePicture { id: logo; anchors.fill: parent; radius: 16 }
            }
        }
    }
}
