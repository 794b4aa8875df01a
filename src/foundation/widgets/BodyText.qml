import Tiffin.Engine
import Tiffin.Foundation

Label {
    font: Theme.bodyFont
    color: Theme.text
}
