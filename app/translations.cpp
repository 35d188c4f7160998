/*
 * Loads the program's own catalogue first and Qt's only after it, so a locale without the former
 * gets neither.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QList<QTranslator *> installTranslations(const QLocale &locale)
{
    QList<QTranslator *> installed;
    auto own = std::make_unique<QTranslator>(QCoreApplication::instance());
    // For de_DE, load() tries the full name first, then falls back to tunecatch_de.
    if (!own->load(QStringLiteral("tunecatch_") + locale.name(), QStringLiteral(":/translations")))
        return installed;
    QCoreApplication::installTranslator(own.get());
    // From here the application, its parent, deletes it; a failed load leaves that to the
    // unique_ptr.
    installed << own.release();
    // Qt's catalogues, where Qt was installed.
    auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed << qt.release();
    }
    return installed;
}
