#pragma once

#include <QList>
#include <QLocale>

class QTranslator;

// Installs the program's translation for the locale and, when there is one, Qt's own (the
// standard buttons, the file dialog), so that the window never mixes in a third language.
// The translators installed belong to the application; empty when the program has no
// translation for the locale.
QList<QTranslator *> installTranslations(const QLocale &locale);
