#include "catalog/catalogstation.h"

#include "stream/weburl.h"

#include <QUrl>

bool isStreamAddress(const QString &text)
{
    return isWebUrl(QUrl(text, QUrl::StrictMode));
}
