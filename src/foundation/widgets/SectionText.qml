import Tiffin.Engine
import Tiffin.Foundation

Label {
    font: Theme.sectionFont
    color: Theme.text
}
