import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// How and where the order will be received; a tap changes it.
Button {
    id: root
    required property HubDelivery delivery
    name: "DeliveryHeader"
    height: 52
    opacity: pressed ? 0.7 : 1
    onClicked: delivery.OpenDeliverySelector()

    Rectangle {
        y: 4
        width: 44; height: 44; radius: 22
        color: Theme.accent
        Icon { anchors.centerIn: parent; icon: root.delivery.isDelivery ? "delivery_dining" : "storefront"; color: Theme.accentContrast }
    }
    Caption {
        name: "DeliveryType"
        x: 56; y: 6
        width: root.width - x
        maxLines: 1
        text: [root.delivery.deliveryType, root.delivery.cityText].filter(part => part).join(" · ")
    }
    RowText {
        id: address
        name: "DeliveryAddress"
        visible: !root.delivery.loadingAddressBar
        x: 56; y: 24
        width: Math.min(implicitWidth, root.width - x - 24)
        size: 17
        maxLines: 1
        text: root.delivery.addressText
    }
    Icon { visible: address.visible && !!root.delivery.deliveryType; x: address.x + address.width + 2; y: 24; size: 22; icon: "expand_more"; color: Theme.accent }
    Spinner { active: root.delivery.loadingAddressBar; x: 56; y: 31; dot: 7 }
}
