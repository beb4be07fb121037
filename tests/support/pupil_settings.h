#pragma once

#include "state/settings_table.h"

#include <QSettings>

// The user's own settings file, for a test to write settings into as a pupil would.
inline QSettings pupilSettings()
{
    return QSettings(tallowmere::pupilSettingsPath(), QSettings::IniFormat);
}
