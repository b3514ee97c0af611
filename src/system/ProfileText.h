#pragma once

#include <QByteArray>
#include <QSettings>

namespace pandolin {

// The profile's INI text, read as text: the form Qt's own INI format writes
// ([section], key=value, its escapes, comma-separated lists, @ByteArray(…)
// for bytes), so that a profile Qt wrote reads the same, but no value is
// ever taken for a stored type: "@Variant(…)" and every other '@' value is
// the text it is, never handed to Qt's type system, so that nothing of it
// reaches a warning. A line that is no section, key or comment is passed
// over.
QSettings::SettingsMap readProfileText(const QByteArray& text);
QByteArray writeProfileText(const QSettings::SettingsMap& settings);

// The QSettings format of that text, registered on first use.
QSettings::Format profileTextFormat();

} // namespace pandolin
