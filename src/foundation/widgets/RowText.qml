import Tiffin.Engine
import Tiffin.Foundation

Label {
    font: Theme.rowFont
    color: Theme.text
}
