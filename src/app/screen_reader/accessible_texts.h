// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "interface/controls.h"

class QWidget;

// What a screen reader says a control is and does, in the player's language.
// The announcer box, the score boxes and the timeout caption are named by what
// they show, so that a change of their text is a change of their name.
// While a person plays blue, blue's controls are named and described after Player 2.
QString accessibleName(Control c, const QString& shown, bool bluePerson);
QString accessibleDescription(Control c, bool bluePerson);
// The records picture is described by the records it shows, the words of its page.
QString accessibleDescription(Control c, const QString& shown, bool bluePerson);
bool nameFollowsText(Control c);

// Gives a text box, button or picture box its name and description: `shown`
// is the text it shows.
void nameForScreenReader(QWidget& widget, Control c, const QString& shown, bool bluePerson);
