#pragma once

#include <QString>

/// The markup that labels understand: <color=#RRGGBB[AA]>, <size=N> or <size=N%>, <space=N>, <sprite name="Bonus">
/// and <link="id">. Anything else, HTML included, is ordinary text.
namespace richText {

bool hasTags(const QString& text);
/// The text as it reads, without its tags.
QString plain(const QString& text);
/// A size tag makes text no larger than a screen's title, or than the label itself where that is larger: a server's
/// text cannot blow a letter up to fill the screen.
constexpr int largestTitle = 24;

/// The same for Qt's rich text engine, given the label's size in pixels.
QString toHtml(const QString& text, int fontSize);

} // namespace richText
