#pragma once

#include <QString>

namespace demo {

/// The picture, map tile or video at this path; empty if there is none. Each is drawn once per process.
QByteArray media(const QString& path);

} // namespace demo
