#pragma once

#include <QTranslator>

// The game's own texts and Qt's (the quit prompt's buttons, the help's
// headings) in the desktop's language, while this lives in a running
// application. English, and the C locale, are the texts as written.
class Translations {
public:
    Translations();

private:
    QTranslator game_;
    QTranslator qt_;
};
