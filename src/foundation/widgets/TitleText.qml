import Tiffin.Engine
import Tiffin.Foundation

Label {
    font: Theme.titleFont
    color: Theme.text
}
