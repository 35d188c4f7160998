/*
 * Defines the logging category that the media player service writes to.
 */
#include "desktop/desktoplogging.h"

Q_LOGGING_CATEGORY(lcDesktop, "tunecatch.desktop")
