import Tiffin.Engine
import Tiffin.Foundation

Label {
    font: Theme.captionFont
    color: Theme.textSecondary
}
